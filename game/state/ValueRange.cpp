/*
 * Clamps a number into a range and logs a warning when that changed it: 12 in 0 to 10 gives 10.
 */
#include "game/state/ValueRange.h"

#include "platform/core/Debug.h"

#include <algorithm>

int32_t ClampToRange(const std::string& what, int32_t value, int32_t lo, int32_t hi) {
    const int32_t clamped = std::clamp(value, lo, hi);
    if (clamped != value) {
        engine::Debug::LogWarning(what + " is out of range (" + std::to_string(value) + "); " +
                                  std::to_string(clamped) + " used");
    }
    return clamped;
}

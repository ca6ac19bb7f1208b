/*
 * Medium raises one file-level pulse count, which MediumCount reads and Reset sets back to zero.
 */
#include "platform/device/Haptics.h"

#include "platform/core/Debug.h"

namespace engine {
namespace {
int g_mediumCount = 0;
}

void Haptics::Medium() {
    ++g_mediumCount;
    Debug::Log("Haptics: medium pulse");
}

int Haptics::MediumCount() {
    return g_mediumCount;
}

void Haptics::Reset() {
    g_mediumCount = 0;
}

} // namespace engine

#pragma once
// The wall clock the game reads ("now" for offline earnings, daily resets, event windows). Tests and
// the debug menu freeze it, step it and pick the local offset, so every date the game computes is
// reproducible.

#include "platform/services/DateTime.h"

namespace engine {

class Clock {
public:
    // Local time at UtcOffsetMinutes(), kind Local.
    static DateTime Now();
    // Kind Utc.
    static DateTime UtcNow();
    // Midnight of Now().
    static DateTime Today() { return Now().Date(); }

    // Freezes the clock at `utc`. A Local value is first converted at the current offset;
    // Unspecified is taken as UTC. Clears any earlier Advance.
    static void SetFixed(DateTime utc);
    // Moves the clock by `seconds` (negative goes back). Frozen, the fixed time moves; otherwise the
    // step is added to the machine clock until UseSystem. A NaN or infinite step is refused with a log.
    static void Advance(double seconds);
    // Back to the machine clock with no step added.
    static void UseSystem();
    static bool IsFixed();

    // The local offset in minutes east of UTC, -840..840 (-14:00..+14:00). Out of range is refused
    // with a log and the offset stays as it was. Default: the machine's offset when first asked.
    static void SetUtcOffsetMinutes(int minutes);
    static int UtcOffsetMinutes();
    // Back to the machine's offset.
    static void UseMachineUtcOffset();
};

} // namespace engine

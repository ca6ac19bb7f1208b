#pragma once
// Haptic feedback. The desktop has no motor: each pulse is counted and logged, so tests can
// check that a button gave its feedback (and that the haptic setting switched it off).
//
// Main thread only.

namespace engine {

class Haptics {
public:
    // One medium pulse: counted, and logged as "Haptics: medium pulse".
    static void Medium();
    // Pulses since the start or the last Reset.
    static int MediumCount();
    static void Reset();
};

} // namespace engine

#pragma once
// The game's shared random generator. One sequence for the whole run; seeding it makes every draw
// after that reproducible (tests, replays). A small PCG32 of our own, so a seed gives the same
// numbers on every compiler and standard library.

#include <cstdint>
#include <utility>

namespace engine {

class Random {
public:
    // Where the sequence stands; save and restore it to replay draws.
    struct State {
        uint64_t state = 0;
    };

    // Restarts the sequence. Until the first call the generator is seeded from the machine.
    static void Seed(uint32_t seed);

    // An int in [minInclusive, maxExclusive), every value equally likely; minInclusive when
    // maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A float between min and max, both ends included; the order of the two does not matter.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();
    // A point inside or on the unit circle, uniform over its area.
    static std::pair<float, float> InsideUnitCircleXY();
    // 32 raw bits.
    static uint32_t NextUInt();

    static State GetState();
    static void SetState(State state);
};

} // namespace engine

#include "game/state/RandomSelector.h"

#include "platform/services/Random.h"

#include <random>

int RandomSelector::NextIndex(int size) {
    // Its own sequence, seeded once from the engine's seeded generator, so a run with the same
    // seed picks the same.
    static std::mt19937 generator(engine::Random::NextUInt());
    return std::uniform_int_distribution<int>(0, size - 1)(generator);
}

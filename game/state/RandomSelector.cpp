#include "game/state/RandomSelector.h"

#include <chrono>
#include <random>

int RandomSelector::NextIndex(int size) {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, size - 1)(generator);
}

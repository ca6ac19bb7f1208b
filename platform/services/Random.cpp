#include "platform/services/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace engine {
namespace {

// PCG32 (XSH RR output) with one fixed stream.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;

struct Generator {
    std::mutex mutex;
    uint64_t state = 0;
    bool seeded = false;
};

Generator& Shared() {
    static Generator generator;
    return generator;
}

uint32_t Step(uint64_t& state) {
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

uint64_t StateForSeed(uint32_t seed) {
    uint64_t state = 0;
    Step(state);
    state += seed;
    Step(state);
    return state;
}

void EnsureSeeded(Generator& g) {
    if (!g.seeded) {
        std::random_device device;
        g.state = StateForSeed(device());
        g.seeded = true;
    }
}

uint32_t NextLocked(Generator& g) {
    EnsureSeeded(g);
    return Step(g.state);
}

uint32_t Next() {
    Generator& g = Shared();
    std::lock_guard<std::mutex> lock(g.mutex);
    return NextLocked(g);
}

} // namespace

void Random::Seed(uint32_t seed) {
    Generator& g = Shared();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.state = StateForSeed(seed);
    g.seeded = true;
}

uint32_t Random::NextUInt() {
    return Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the few low products that would favour some values.
    const uint64_t threshold = ((uint64_t{1} << 32) - span) % span;
    Generator& g = Shared();
    std::lock_guard<std::mutex> lock(g.mutex);
    for (;;) {
        const uint64_t product = static_cast<uint64_t>(NextLocked(g)) * span;
        if ((product & 0xFFFFFFFFULL) >= threshold) {
            return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
        }
    }
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max) {
    const float result = min + (max - min) * value();
    // Rounding may step just past an end; keep the promise that both ends bound the result.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

std::pair<float, float> Random::InsideUnitCircleXY() {
    // Rejection from the square keeps the spread uniform; about 4 in 5 tries land inside.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) {
            return {x, y};
        }
    }
}

Random::State Random::GetState() {
    Generator& g = Shared();
    std::lock_guard<std::mutex> lock(g.mutex);
    EnsureSeeded(g);
    return State{g.state};
}

void Random::SetState(State state) {
    Generator& g = Shared();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.state = state.state;
    g.seeded = true;
}

} // namespace engine

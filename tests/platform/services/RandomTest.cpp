/*
 * Tests a random generator that is reached through static calls and keeps its state between them.
 * Each test therefore seeds first, so its draws do not depend on what ran before. Some tests
 * compare whole sequences exactly, others draw thousands of values and check bounds or spread;
 * with a fixed seed even those give the same result on each run.
 */
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// A mixed run of draws, so every entry point takes part in the sequence.
std::vector<double> Draws() {
    // 50 rounds of five values give 250. The ints and floats fit a double without loss, so two
    // runs can be compared with plain equality.
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
        values.push_back(Random::Range(0, 1000));
        values.push_back(Random::Range(-2.0f, 2.0f));
        values.push_back(Random::value());
        const auto [x, y] = Random::InsideUnitCircleXY();
        values.push_back(x);
        values.push_back(y);
    }
    return values;
}

TEST(RandomTest, ASeedGivesTheSameSequenceEveryTime) {
    Random::Seed(12345);
    const std::vector<double> first = Draws();
    Random::Seed(12345);
    EXPECT_EQ(Draws(), first);
    Random::Seed(12346);
    EXPECT_NE(Draws(), first);
}

// Pinned numbers: a change here changes every seeded replay and test of the game.
TEST(RandomTest, SequenceForASeedIsPinned) {
    Random::Seed(42);
    const uint32_t expected[] = {0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu,
                                 0x44215383u, 0xf5af5eadu, 0x68beb632u};
    for (const uint32_t value : expected) {
        EXPECT_EQ(Random::NextUInt(), value);
    }
    // A ranged draw after a new seed also pins how raw bits become a number in a range.
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 100), 29);
}

TEST(RandomTest, SavedStateReplaysTheSameDraws) {
    Random::Seed(99);
    // One draw moves the state past its freshly seeded value, so the save is taken in
    // mid-sequence.
    Random::Range(0, 10);
    const Random::State saved = Random::GetState();
    const std::vector<double> first = Draws();
    Random::SetState(saved);
    EXPECT_EQ(Draws(), first);
}

TEST(RandomTest, IntRangeStaysInBoundsAndReachesEveryValue) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 10}, {-5, 5}, {7, 8}, {-3, -1}, {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MIN + 4}};
    Random::Seed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // The upper bound is exclusive: -5..5 has 10 slots, with -5 in slot 0 and 4 in slot 9.
        // Widening before the subtraction keeps a large span from overflowing int.
        std::vector<int> seen(static_cast<size_t>(static_cast<int64_t>(c.max) - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.max);
            // These must be ASSERTs: a value out of bounds would index outside `seen` below.
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++seen[static_cast<size_t>(static_cast<int64_t>(value) - c.min)];
        }
        // The widest range has 10 values, so each expects about 200 of the 2000 draws, and an
        // empty slot is not bad luck.
        for (const int count : seen) {
            EXPECT_GT(count, 0);
        }
    }
}

TEST(RandomTest, IntRangeEdges) {
    Random::Seed(2);
    // An empty range and a reversed one both give the first argument back.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(10, 3), 10);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // This span does not fit in an int, so a range computed in int would overflow.
        const int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, IntRangeIsEvenlySpread) {
    Random::Seed(3);
    int buckets[10] = {};
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        ++buckets[Random::Range(0, 10)];
    }
    for (const int count : buckets) {
        // Each bucket expects 2000 and may be off by 200.
        EXPECT_NEAR(count, draws / 10, draws / 10 * 0.1);
    }
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random::Seed(4);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        const float reversed = Random::Range(3.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 3.0f);
        // The ends are only about a dozen float steps apart, so rounding could easily carry a
        // result past one of them.
        const float tiny = Random::Range(0.1f, 0.1000001f);
        ASSERT_GE(tiny, 0.1f);
        ASSERT_LE(tiny, 0.1000001f);
    }
}

TEST(RandomTest, InsideUnitCircleIsUniformOverTheDisc) {
    Random::Seed(5);
    const int draws = 20000;
    int innerHalfRadius = 0;
    int leftHalf = 0;
    for (int i = 0; i < draws; ++i) {
        const auto [x, y] = Random::InsideUnitCircleXY();
        ASSERT_LE(x * x + y * y, 1.0f);
        // Squared distance against 0.5 squared saves a root. Drawing the radius evenly would put
        // half the points in here instead of a quarter.
        innerHalfRadius += x * x + y * y <= 0.25f ? 1 : 0;
        leftHalf += x < 0 ? 1 : 0;
    }
    // Uniform over the area: a quarter of the points lie within half the radius.
    EXPECT_NEAR(innerHalfRadius / static_cast<double>(draws), 0.25, 0.02);
    EXPECT_NEAR(leftHalf / static_cast<double>(draws), 0.5, 0.02);
}

} // namespace
} // namespace engine

/*
 * Pins the numeric behaviour of the scalar helpers at the points where plausible implementations
 * differ: ties, the int32 limits, NaN, angle wrap and zero-length ranges. Most tests walk a table
 * of inputs and expected results and print the failing entry. The spring tests instead feed
 * position and velocity from one step into the next, because SmoothDamp keeps its state in the
 * caller's velocity variable.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One input and its expected integer, shared by the rounding tables; the same input may have a
// different answer in each.
struct RoundCase {
    float value;
    int32_t expected;
};

// Money rounds halves to the even neighbour; a promotion to double or a "+0.5 then floor" would
// break the halves and 0.49999997 (the float just below 0.5, which floor(x + 0.5f) sends to 1).
TEST(MathfRounding, RoundToIntTiesToEven) {
    // 2.5 goes down to 2 and 3.5 up to 4, both even. At 8388609, which is 2^23 + 1, floats are a
    // whole unit apart, so adding 0.5 would already land on 8388610.
    const RoundCase cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},        {3.5f, 4},
                               {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},      {2.4f, 2},
                               {2.6f, 3},  {-2.6f, -3}, {0.49999997f, 0}, {8388609.0f, 8388609},
                               {-7.0f, -7}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        // For -0.5 the float result may be negative zero, which compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
        EXPECT_EQ(Mathf::RoundToIntSaturating(c.value), c.expected) << c.value;
    }
}

TEST(MathfRounding, RoundHalfAwayFromZero) {
    // Differs from the table above only at ties: 2.5 gives 3 here and 2 there. This variant also
    // turns NaN into 0 and stops at the int32 limits.
    const RoundCase cases[] = {{0.5f, 1},   {1.5f, 2}, {2.5f, 3},         {-0.5f, -1},
                               {-2.5f, -3}, {2.4f, 2}, {0.49999997f, 0},  {-2.6f, -3},
                               {0.0f, 0},   {kNaN, 0}, {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}};
    for (const RoundCase& c : cases)
        EXPECT_EQ(Mathf::RoundHalfAwayFromZero(c.value), c.expected) << c.value;
}

TEST(MathfRounding, SaturatingConversionNeverOverflows) {
    const float inf = std::numeric_limits<float>::infinity();
    // INT32_MAX has no exact float and becomes 2^31 when converted, so a limit check must already
    // catch equality. Floats are 128 apart just below 2^31 and 256 apart above it, which gives the
    // neighbours listed here.
    const RoundCase cases[] = {
        {kNaN, 0},
        {-kNaN, 0},
        {3e9f, INT32_MAX},
        {-3e9f, INT32_MIN},
        {inf, INT32_MAX},
        {-inf, INT32_MIN},
        {2147483648.0f, INT32_MAX},  // 2^31: first float past the range
        {2147483520.0f, 2147483520}, // largest float below 2^31 still converts exactly
        {-2147483648.0f, INT32_MIN}, // -2^31 is in range
        {-2147483904.0f, INT32_MIN}, // next float below it
        {std::numeric_limits<float>::max(), INT32_MAX},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(Mathf::RoundToIntSaturating(c.value), c.expected) << c.value;
}

TEST(MathfRounding, FloorAndCeilToInt) {
    struct Case {
        float value;
        int32_t floor;
        int32_t ceil;
    };
    // Negative fractions tell these apart from a plain cast: -1.5 floors to -2, while truncation
    // would give -1.
    const Case cases[] = {{1.5f, 1, 2}, {-1.5f, -2, -1}, {-0.5f, -1, 0}, {3.0f, 3, 3}, {-3.0f, -3, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
}

// Outside int32 the plain conversions give a fixed value instead of undefined behaviour.
TEST(MathfRounding, PlainConversionsOutOfRangeGiveIndefinite) {
    // Unlike the saturating version, large positive values and NaN also give INT32_MIN, so the
    // sign of the input is lost.
    for (const float value : {kNaN, 3e9f, -3e9f, 2147483648.0f, std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(Mathf::RoundToInt(value), INT32_MIN) << value;
        EXPECT_EQ(Mathf::FloorToInt(value), INT32_MIN) << value;
        EXPECT_EQ(Mathf::CeilToInt(value), INT32_MIN) << value;
    }
    // Here INT32_MIN is the true answer, since -2^31 is in range. The next line checks the largest
    // float that fits.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT32_MIN);
    EXPECT_EQ(Mathf::CeilToInt(2147483520.0f), 2147483520);
}

TEST(MathfAngles, WrapAndDeltaTable) {
    // The call is evaluated while the table is built; its text is kept only to name the entry that
    // fails.
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // DeltaAngle takes the short way round: 350 to 10 is -340, wrapped to 20, and a half turn
    // comes out as +180. LerpAngle adds a share of that to the start without wrapping, so 350 + 20
    // * 0.5 is 360. MoveTowardsAngle returns the target as given once the step reaches it, hence
    // 10 and not 370. PingPong with length 2 repeats every 4, so 5 and 1 agree.
    const Case cases[] = {
        {"Repeat(-1, 360)", Mathf::Repeat(-1.0f, 360.0f), 359.0f},
        {"Repeat(725, 360)", Mathf::Repeat(725.0f, 360.0f), 5.0f},
        {"Repeat(360, 360)", Mathf::Repeat(360.0f, 360.0f), 0.0f},
        // Rounds up to exactly 360, which must read as the start of the next lap.
        {"Repeat(-1e-7, 360)", Mathf::Repeat(-1e-7f, 360.0f), 0.0f},
        {"Repeat(5, 0)", Mathf::Repeat(5.0f, 0.0f), 0.0f},
        {"PingPong(3, 2)", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong(5, 2)", Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {"PingPong(-1, 2)", Mathf::PingPong(-1.0f, 2.0f), 1.0f},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
        {"DeltaAngle(720, -30)", Mathf::DeltaAngle(720.0f, -30.0f), -30.0f},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle(350, 10, 2)", Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle(350, 10, 30)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
        {"MoveTowardsAngle(10, 350, 5)", Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.what;
}

TEST(MathfInterpolation, ClampedAndSteppedTable) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // SmoothStep at 0.25 is 0.25^2 * (3 - 2 * 0.25) = 0.15625, times 10. InverseLerp also works on
    // a falling range: (15 - 20) / (10 - 20) is 0.5, and an empty range gives 0 instead of a
    // division by zero. A negative step in MoveTowards moves away from the target.
    const Case cases[] = {
        {"Lerp(0, 10, 1.5)", Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f},
        {"Lerp(0, 10, -1)", Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f},
        {"LerpUnclamped(0, 10, 1.5)", Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f},
        {"InverseLerp(20, 10, 15)", Mathf::InverseLerp(20.0f, 10.0f, 15.0f), 0.5f},
        {"InverseLerp(10, 20, 25)", Mathf::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f},
        {"InverseLerp(5, 5, 7)", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"MoveTowards(0, 10, 3)", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards(0, -10, 3)", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowards(0, 10, 20)", Mathf::MoveTowards(0.0f, 10.0f, 20.0f), 10.0f},
        {"MoveTowards(0, 10, -2)", Mathf::MoveTowards(0.0f, 10.0f, -2.0f), -2.0f},
        {"SmoothStep(0, 10, 0.25)", Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f},
        {"SmoothStep(0, 10, 3)", Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f},
        {"Min({3, -1, 2})", Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f},
        {"Max({3, -1, 7})", Mathf::Max({3.0f, -1.0f, 7.0f}), 7.0f},
        {"Min({})", Mathf::Min(std::initializer_list<float>{}), 0.0f},
        {"Sign(0)", Mathf::Sign(0.0f), 1.0f},
        {"Sign(-0.0)", Mathf::Sign(-0.0f), 1.0f},
        {"Sign(-3)", Mathf::Sign(-3.0f), -1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(Mathf::Max({4, 9, -2}), 9);
    // The positive counterpart of INT32_MIN does not fit in int32, so the result stops at
    // INT32_MAX.
    EXPECT_EQ(Mathf::Abs(INT32_MIN), INT32_MAX);
}

// The allowed gap grows with the values: 0.5 is close enough at a million, while 0.001 is too much
// at 1. Near zero the allowance is tiny, so even 1e-6 differs from 0.
TEST(MathfInterpolation, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

// Runs the spring for `seconds` of frames and records what a follower would show.
struct DampRun {
    // Has no default, so a run starts by giving the position first and, optionally, the velocity.
    float position;
    // Passed to SmoothDamp by reference on every frame; resetting it between frames would restart
    // the spring each time.
    float velocity = 0.0f;
    bool overshot = false;
    bool reversed = false;
    float fastest = 0.0f;

    // Steps the spring at a fixed frame length and updates the flags and top speed. They are not
    // reset, so a second call would add to the first.
    void Run(float target, float smoothTime, float maxSpeed, float deltaTime, float seconds) {
        const float start = position;
        // Multiplying by this sign lets one comparison serve rising and falling runs. If start
        // equals target it is -1, but a spring at rest sets no flag because both comparisons are
        // strict.
        const float direction = target > start ? 1.0f : -1.0f;
        for (float t = 0.0f; t < seconds; t += deltaTime) {
            const float previous = position;
            position = Mathf::SmoothDamp(position, target, velocity, smoothTime, maxSpeed, deltaTime);
            if ((position - target) * direction > 0.0f) overshot = true;
            if ((position - previous) * direction < 0.0f) reversed = true;
            // Speed is taken from the distance actually covered, not from the spring's own
            // velocity, so it tests what the limit really does.
            fastest = Mathf::Max(fastest, Mathf::Abs(position - previous) / deltaTime);
        }
    }
};

TEST(MathfSmoothDamp, ConvergesWithoutOvershootTable) {
    struct Case {
        float start, target, smoothTime, maxSpeed, deltaTime;
        float velocity = 0.0f;
    };
    // The limited case covers 100 units at no more than 20 per second, so it needs at least 5 of
    // the 8 seconds run below.
    const Case cases[] = {
        {0.0f, 10.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
        {10.0f, -5.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
        {0.0f, 1.0f, 0.05f, Mathf::Infinity, 0.5f}, // frames far longer than the smoothing
        {0.0f, 100.0f, 0.2f, 20.0f, 1.0f / 30.0f},
        {3.0f, 3.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
        {0.0f, 1.0f, 0.0f, Mathf::Infinity, 1.0f / 60.0f}, // smooth time raised to the minimum
        // Arriving fast: the spring alone would swing past the target by about 2.
        {0.0f, 1.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f, 50.0f},
        {0.0f, -1.0f, 0.1f, Mathf::Infinity, 0.1f, -50.0f},
    };
    for (const Case& c : cases) {
        // Fills position and velocity in declaration order, so the order of DampRun's first two
        // fields matters.
        DampRun run{c.start, c.velocity};
        run.Run(c.target, c.smoothTime, c.maxSpeed, c.deltaTime, 8.0f);
        EXPECT_NEAR(run.position, c.target, 1e-3f) << c.start << " -> " << c.target;
        EXPECT_NEAR(run.velocity, 0.0f, 1e-2f) << c.start << " -> " << c.target;
        EXPECT_FALSE(run.overshot) << c.start << " -> " << c.target;
        EXPECT_FALSE(run.reversed) << c.start << " -> " << c.target;
        // Only a finite limit can be checked. The extra 0.1 percent allows for rounding when a
        // small step is divided by the frame time.
        if (c.maxSpeed < Mathf::Infinity) {
            EXPECT_LE(run.fastest, c.maxSpeed * 1.001f);
        }
    }
}

// One step pinned by hand: omega 2, x 0.2, decay 1 / (1 + x + 0.48 x^2 + 0.235 x^3). A true exp
// would give 0.01752 here, so this pins the polynomial the game's feel was tuned with.
TEST(MathfSmoothDamp, SingleStepUsesThePolynomialDecay) {
    float velocity = 0.0f;
    // The decay is 1 / 1.22108 = 0.81895. The output is 1 - 1.2 * 0.81895 = 0.01726, and the
    // velocity is 0.4 * 0.81895 = 0.32758.
    const float output = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(output, 0.01726346f, 1e-6f);
    EXPECT_NEAR(velocity, 0.32757884f, 1e-6f);
}

TEST(MathfSmoothDamp, VelocityIsCarriedAndZeroedOnArrival) {
    // Moving away from the target at speed: the spring first keeps going, then turns back.
    float velocity = -5.0f;
    const float first = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.5f, Mathf::Infinity, 0.02f);
    EXPECT_LT(first, 0.0f);
    EXPECT_LT(velocity, 0.0f);

    // A step that would pass the target stops on it with no velocity left.
    velocity = 50.0f;
    // The comparison is exact because arrival must give the target itself, not a value near it.
    EXPECT_EQ(Mathf::SmoothDamp(0.9f, 1.0f, velocity, 0.5f, Mathf::Infinity, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);

    // No time passing changes nothing.
    velocity = 2.0f;
    // With a zero step, position and velocity must both come back untouched, so a paused frame
    // does not disturb the spring.
    EXPECT_EQ(Mathf::SmoothDamp(0.25f, 1.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 0.25f);
    EXPECT_EQ(velocity, 2.0f);
}

} // namespace
} // namespace engine

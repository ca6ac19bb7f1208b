/*
 * Checks vector arithmetic, partly at compile time and partly through tables of small cases with
 * results worked by hand. Exact equality is used where a function must return an input or a simple
 * value unchanged, and a tolerance where rounding is expected. The damping tests differ: they feed
 * position and velocity back in frame after frame and check the path as well as the end point.
 */
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The constants and operators are usable at compile time (level defaults, constexpr tables).
static_assert(Vector3::up + 2.0f * Vector3::right == Vector3(2.0f, 1.0f, 0.0f));
// The operand order carries the left-handed convention; swapped, the result would be down.
static_assert(Vector3::Cross(Vector3::forward, Vector3::right) == Vector3::up);
static_assert(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward);
static_assert(ToVector2(Vector3(1.0f, 2.0f, 3.0f)) == Vector2(1.0f, 2.0f));

TEST(Vector3Math, NormalizedKeepsDirectionAndZeroesTinyVectors) {
    EXPECT_TRUE(Approximately(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f), 1e-6f));
    EXPECT_FLOAT_EQ(Vector3(1e3f, -2e3f, 5e2f).normalized().magnitude(), 1.0f);
    // Vectors this short become zero instead of being divided by a length that is mostly noise;
    // 5e-6 below is still under the limit.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(0.0f, 5e-6f).normalized(), Vector2::zero);
    Vector3 v(0.0f, -7.0f, 0.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector3::down);
}

TEST(Vector3Math, AnglesFollowTheLeftHandedConvention) {
    struct Case {
        Vector3 from, to, axis;
        float signedAngle;
    };
    // The opposite pair has a zero cross product, so the sign can't come from it, and +180 is
    // expected. A zero vector gives 0 instead of NaN.
    const Case cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90.0f}, // turning right is positive about up
        {Vector3::right, Vector3::forward, Vector3::up, -90.0f},
        {Vector3::forward, Vector3::down, Vector3::right, 90.0f}, // pitching down is positive about right
        {Vector3::forward, Vector3(1.0f, 0.0f, 1.0f), Vector3::up, 45.0f},
        {Vector3::forward, Vector3(0.0f, 0.0f, -3.0f), Vector3::up, 180.0f},
        {Vector3::forward, Vector3(0.0f, 0.0f, 8.0f), Vector3::up, 0.0f},
        {Vector3::zero, Vector3::right, Vector3::up, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
        // The unsigned angle needs no axis and must match the signed one in size.
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), Mathf::Abs(c.signedAngle), 1e-3f);
    }
    // Counter-clockwise is positive in 2D.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2(1.0f, -1.0f)), -45.0f, 1e-4f);
}

TEST(Vector3Math, ProjectionsSplitAVector) {
    const Vector3 v(3.0f, 4.0f, 5.0f);
    // Its length of 2 shows whether Project divides by the squared length: 8 / 4 * 2 = 4, whereas
    // leaving out the division would give 16.
    const Vector3 normal(0.0f, 2.0f, 0.0f); // not unit on purpose
    EXPECT_TRUE(Approximately(Vector3::Project(v, normal), Vector3(0.0f, 4.0f, 0.0f)));
    EXPECT_TRUE(Approximately(Vector3::ProjectOnPlane(v, normal), Vector3(3.0f, 0.0f, 5.0f)));
    const Vector3 slanted(1.0f, 1.0f, 0.0f);
    // Here the parts are (3.5, 3.5, 0) and (-0.5, 0.5, 5), which add up to v.
    EXPECT_TRUE(Approximately(Vector3::Project(v, slanted) + Vector3::ProjectOnPlane(v, slanted), v));
    EXPECT_NEAR(Vector3::Dot(Vector3::ProjectOnPlane(v, slanted), slanted), 0.0f, 1e-5f);
    // Nothing can be projected onto a zero vector, so all of v stays in the plane part.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
}

TEST(Vector3Math, MoveTowardsAndClampMagnitudeNeverPassTheLimit) {
    const Vector3 from(1.0f, 2.0f, 3.0f);
    const Vector3 to(1.0f, 2.0f, 13.0f);
    EXPECT_TRUE(Approximately(Vector3::MoveTowards(from, to, 4.0f), Vector3(1.0f, 2.0f, 7.0f)));
    EXPECT_EQ(Vector3::MoveTowards(from, to, 10.0f), to);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 50.0f), to);
    // A negative step moves away from the target, so z goes from 3 to 2. When already at the
    // target there is no direction to move away in, and the next check expects no movement.
    EXPECT_TRUE(Approximately(Vector3::MoveTowards(from, to, -1.0f), Vector3(1.0f, 2.0f, 2.0f)));
    EXPECT_EQ(Vector3::MoveTowards(to, to, -1.0f), to);

    // The length is 5, so a limit of 2.5 halves each component and keeps the direction.
    EXPECT_TRUE(
        Approximately(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 2.5f), Vector3(1.5f, 2.0f, 0.0f)));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 10.0f), Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_TRUE(Approximately(Vector2::ClampMagnitude(Vector2(0.0f, -9.0f), 3.0f), Vector2(0.0f, -3.0f)));
}

TEST(Vector3Math, LerpClampsOnlyWhenAsked) {
    const Vector3 a(0.0f, 10.0f, -2.0f);
    const Vector3 b(4.0f, 20.0f, 2.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(2.0f, 15.0f, 0.0f));
    // Goes one full span past b: y = 10 + 2 * 10 = 30.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(8.0f, 30.0f, 6.0f));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2::one, 3.0f), Vector2::one);
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4::one, 0.25f), Vector4(0.25f, 0.25f, 0.25f, 0.25f));
}

TEST(Vector3Math, IndexingReadsAndWritesTheComponents) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    v[1] = 9.0f;
    v[2] += 1.0f;
    EXPECT_EQ(v, Vector3(1.0f, 9.0f, 4.0f));
    EXPECT_EQ(v[0], 1.0f);
    Vector4 h(Vector3(5.0f, 6.0f, 7.0f), 1.0f);
    h[3] = 0.0f;
    EXPECT_EQ(h, Vector4(5.0f, 6.0f, 7.0f, 0.0f));
    // The conversion drops w and does not divide by it, which matters here as w is 0.
    EXPECT_EQ(ToVector3(h), Vector3(5.0f, 6.0f, 7.0f));
    Vector2 p(1.0f, 2.0f);
    p[0] = -1.0f;
    EXPECT_EQ(ToVector3(p), Vector3(-1.0f, 2.0f, 0.0f));
}

// Distance to the target must never grow, and the speed limit applies to the vector's length.
TEST(Vector3Math, SmoothDampConvergesAlongTheLineWithinTheSpeedLimit) {
    struct Case {
        Vector3 start, target;
        float smoothTime, maxSpeed, deltaTime;
        float initialSpeed = 0.0f; // towards the target
    };
    // The second row takes steps of five smoothing times each, so a coarse step must not overshoot
    // either.
    const Case cases[] = {
        {Vector3::zero, Vector3(10.0f, -4.0f, 3.0f), 0.25f, Mathf::Infinity, 1.0f / 60.0f},
        {Vector3(5.0f, 5.0f, 5.0f), Vector3(-5.0f, 0.0f, 1.0f), 0.1f, Mathf::Infinity, 0.5f},
        {Vector3::zero, Vector3(30.0f, 40.0f, 0.0f), 0.3f, 10.0f, 1.0f / 30.0f},
        // Arriving fast: the spring alone would swing past the target.
        {Vector3::zero, Vector3(0.0f, 1.0f, 1.0f), 0.3f, Mathf::Infinity, 1.0f / 60.0f, 60.0f},
    };
    for (const Case& c : cases) {
        Vector3 position = c.start;
        // Zero unless the row sets an initial speed, and otherwise aimed straight at the target so
        // that the no-drift check still holds.
        Vector3 velocity = (c.target - c.start).normalized() * c.initialSpeed;
        float distance = Vector3::Distance(position, c.target);
        // Runs for about 10 simulated seconds whatever the step, so 20 frames at 0.5 s but around
        // 600 at 1/60 s. The speed-limited row needs at least 5 of them for its 50 units at 10 per
        // second.
        for (int frame = 0; frame * c.deltaTime < 10.0f; ++frame) {
            const Vector3 previous = position;
            // SmoothDamp updates velocity in place; it must be carried from frame to frame, or the
            // motion would restart from rest each time.
            position =
                Vector3::SmoothDamp(position, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
            const float now = Vector3::Distance(position, c.target);
            ASSERT_LE(now, distance + 1e-5f) << "frame " << frame;
            distance = now;
            if (c.maxSpeed < Mathf::Infinity) {
                // At 10 per second and 1/30 s a frame may cover about 0.333; the extra 0.1 percent
                // allows for rounding.
                ASSERT_LE(Vector3::Distance(position, previous) / c.deltaTime, c.maxSpeed * 1.001f);
            }
            // Straight towards the target, no sideways drift.
            const Vector3 line = c.target - c.start;
            // What remains after removing the part along the line is the sideways offset.
            ASSERT_LT(Vector3::ProjectOnPlane(position - c.start, line).magnitude(), 1e-3f);
        }
        EXPECT_TRUE(Approximately(position, c.target, 1e-3f));
        // Coming to rest is checked apart from arriving, since a leftover velocity would carry the
        // next call off the target.
        EXPECT_TRUE(Approximately(velocity, Vector3::zero, 1e-2f));
    }
}

TEST(Vector2Math, SmoothDampReachesTargetAndStops) {
    Vector2 position(-3.0f, 8.0f);
    Vector2 velocity;
    const Vector2 target(2.0f, 2.0f);
    // Ten seconds is 50 smoothing times, ample to settle.
    for (int frame = 0; frame < 600; ++frame)
        position = Vector2::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_TRUE(Approximately(position, target, 1e-3f));
    EXPECT_TRUE(Approximately(velocity, Vector2::zero, 1e-2f));
    // With no time passed the position must stay exactly as it was, without a division by the zero
    // step.
    EXPECT_EQ(Vector2::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 0.0f), position);
}

} // namespace
} // namespace engine

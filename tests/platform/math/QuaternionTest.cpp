/*
 * Checks rotations against hand-worked tables and against second routes to the same result. The
 * first two tests pin Euler down on its own, through rotated vectors and through AngleAxis
 * products, because later tests use Euler as their yardstick for LookRotation, RotateTowards and
 * Slerp. The conversion back to angles is mostly judged by rebuilding the rotation, since
 * different angle triples can describe one orientation. Inputs without a direction, such as a zero
 * axis, are expected to give exactly the identity.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

// Readable failures.
void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
// GoogleTest finds PrintTo through the namespace of the printed type, so both overloads must stay
// in engine; inside the unnamed namespace below that lookup would miss them.
void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

namespace {

// Same angle modulo 360.
bool SameAngle(float a, float b, float eps = 1e-3f) {
    // Plain subtraction would put 359.9999 and 0 almost a full turn apart; the wrapped difference
    // is about 0.0001 and passes.
    return Mathf::Abs(Mathf::DeltaAngle(a, b)) <= eps;
}

TEST(QuaternionMath, RotatesVectorsInTheLeftHandedConvention) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The 30 degree row follows from y = -sin 30 = -0.5 and z = cos 30 = 0.866. The rows with two
    // angles catch a swapped order: with {90, 90, 0}, yaw before pitch would turn forward to the
    // right, and pitch would then leave it there.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right}, // yaw right
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 90, 0}, Vector3::right, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down}, // pitch down
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        {{0, 0, 90}, Vector3::right, Vector3::up}, // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{30, 0, 0}, Vector3::forward, {0.0f, -0.5f, 0.8660254f}},
        // Order: Z, then X, then Y.
        {{90, 90, 0}, Vector3::forward, Vector3::down},  // pitched down, the yaw leaves it down
        {{0, 90, 90}, Vector3::up, Vector3::forward},    // up -> left by roll, left -> forward by yaw
        {{90, 0, 90}, Vector3::right, Vector3::forward}, // right -> up by roll, up -> forward by pitch
        {{0, 180, 0}, {1.0f, 2.0f, 3.0f}, {-1.0f, 2.0f, -3.0f}},
        {{0, 0, 0}, {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 actual = Quaternion::Euler(c.euler) * c.input;
        EXPECT_TRUE(Approximately(actual, c.expected, 1e-5f))
            << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ") gave "
            << testing::PrintToString(actual);
    }
}

TEST(QuaternionMath, EulerIsYawTimesPitchTimesRoll) {
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 5}, {89, -33, 270}, {123, 456, -789}};
    for (const Vector3& e : angles) {
        // A product applies its right factor first, so this reads roll, then pitch, then yaw.
        // Angles beyond a full turn, such as 456 and -789, must agree too.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up) *
                                    Quaternion::AngleAxis(e.x, Vector3::right) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(Approximately(Quaternion::Euler(e), expected, 1e-6f)) << testing::PrintToString(e);
    }
}

TEST(QuaternionMath, EulerAnglesRoundTripTable) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Pitch comes back within 90 degrees of level, so 100 becomes 80 seen from the other side,
    // with yaw and roll both turned by 180. At pitch 90 only yaw minus roll counts, 30 - 20 = 10;
    // at -90 only their sum, 30 + 20 = 50.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 360, 0}, {0, 0, 0}},
        {{45, 270, 180}, {45, 270, 180}},
        {{100, 0, 0}, {80, 180, 180}}, // pitch beyond vertical flips yaw and roll
        {{-89, 10, 20}, {271, 10, 20}},
        // Straight up or down: the roll folds into the yaw.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 out = Quaternion::Euler(c.input).eulerAngles();
        // Compared modulo 360 because rounding can bring an expected 0 back as just under 360.
        EXPECT_TRUE(SameAngle(out.x, c.expected.x) && SameAngle(out.y, c.expected.y) &&
                    SameAngle(out.z, c.expected.z))
            << testing::PrintToString(c.input) << " gave " << testing::PrintToString(out);
    }
}

// Every orientation on a grid, the poles included, comes back as the same rotation, with each
// angle in [0, 360).
TEST(QuaternionMath, EulerAnglesRebuildTheSameRotation) {
    // The steps are exact in float, so the loops hit -90, 90 and both ends of the range precisely
    // instead of passing close by.
    for (float x = -180.0f; x <= 180.0f; x += 7.5f)
        for (float y = -180.0f; y <= 180.0f; y += 22.5f)
            for (float z = -180.0f; z <= 180.0f; z += 22.5f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                // The strict upper bound matters: adding 360 to a tiny negative angle such as
                // -1e-6 rounds to exactly 360 in float, which must not be returned.
                for (const float a : {e.x, e.y, e.z})
                    ASSERT_TRUE(a >= 0.0f && a < 360.0f) << a;
                // The rotations are compared, not the angles, because a pitch of 100 rightly comes
                // back as a different triple.
                ASSERT_LT(Quaternion::Angle(q, Quaternion::Euler(e)), 1e-3f) << x << " " << y << " " << z;
            }
}

// Just off straight up or down, where yaw and roll nearly share an axis and precision is easily lost.
TEST(QuaternionMath, EulerAnglesStayPreciseNearThePoles) {
    // The pitches close in on the pole from 1 degree down to 0.0005 degrees; 270.01 is -89.99
    // written as a positive angle.
    for (const float x : {89.0f, 89.9f, 89.99f, 89.999f, 90.0f, -89.97f, -89.9995f, 270.01f})
        for (float y = 0.0f; y < 360.0f; y += 15.0f)
            for (float z = 0.0f; z < 360.0f; z += 15.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                // Here a small error in yaw can be offset by one in roll, so only the rebuilt
                // rotation says whether precision was kept.
                ASSERT_LT(Quaternion::Angle(q, Quaternion::Euler(q.eulerAngles())), 1e-3f)
                    << x << " " << y << " " << z;
            }
}

TEST(QuaternionMath, LookRotationPointsForwardAndKeepsUp) {
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));
    // The direction is not of unit length; one down for one ahead is a pitch of 45, positive
    // because pitching down is positive.
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3(0, -1, 1)), Quaternion::Euler(45, 0, 0)));
    // A zero vector has no direction to look in, and the result is exactly the identity instead of
    // NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);

    struct Case {
        Vector3 forward, up;
    };
    // Lengths vary on purpose, and the last two rows leave the up vector unable to settle the
    // roll. Forward (0, 0, 5) with up along right is a pure roll of -90.
    const Case cases[] = {
        {{1, 1, 0}, Vector3::up},   {{-3, 0.5f, -2}, Vector3::up}, {{0, 0, 5}, Vector3::right},
        {{1, 2, 3}, {0, 1, 1}},     {Vector3::down, Vector3::up}, // up parallel to forward
        {Vector3::up, Vector3::up},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Approximately(q * Vector3::forward, c.forward.normalized(), 1e-5f))
            << testing::PrintToString(c.forward);
        // The local up leans towards the wanted up, and the local right is level with it.
        if (Vector3::Cross(c.up, c.forward).sqrMagnitude() > 1e-6f) {
            // Left out when up is parallel to forward, as no roll is then better than another. The
            // test asks only for a positive dot product because up can't always be met fully:
            // forward (1, 1, 0) tilts the local up to (-0.707, 0.707, 0), which gives 0.707.
            EXPECT_GT(Vector3::Dot(q * Vector3::up, c.up), 0.0f);
            EXPECT_NEAR(Vector3::Dot(q * Vector3::right, c.up), 0.0f, 1e-5f);
        }
    }
}

TEST(QuaternionMath, RotateTowardsStepsByAngleAndStopsOnTarget) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
    EXPECT_TRUE(Approximately(step, Quaternion::Euler(0, 30, 0)));
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
    // A step of 120 over a gap of 90 must return the target itself, so equality is exact here.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 120.0f), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);

    // Turning in steps arrives exactly and never passes.
    Quaternion current = Quaternion::Euler(10, 200, -30);
    const Quaternion target = Quaternion::Euler(-40, 20, 60);
    float remaining = Quaternion::Angle(current, target);
    // The loop ends early only on exact equality. At most 180 degrees at 7 per step takes 26
    // steps, so the limit of 100 just keeps a failure from running forever.
    for (int i = 0; i < 100 && current != target; ++i) {
        current = Quaternion::RotateTowards(current, target, 7.0f);
        const float now = Quaternion::Angle(current, target);
        // Each step takes 7 degrees off the gap until the last one is cut short: 10 left becomes
        // 3, then 0.
        ASSERT_NEAR(now, Mathf::Max(0.0f, remaining - 7.0f), 1e-2f);
        remaining = now;
    }
    EXPECT_EQ(current, target);
}

TEST(QuaternionMath, SlerpTakesTheShortArc) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Approximately(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(Approximately(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Slerp clamps the factor, so 7 acts as 1, while SlerpUnclamped below carries on past b to
    // twice the angle.
    EXPECT_TRUE(Approximately(Quaternion::Slerp(a, b, 7.0f), b));
    EXPECT_TRUE(Approximately(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // The same rotation written with the opposite sign still goes the short way.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(Approximately(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    // 170 to -170 passes through 180, not through 0.
    EXPECT_TRUE(
        Approximately(Quaternion::Slerp(Quaternion::Euler(0, 170, 0), Quaternion::Euler(0, -170, 0), 0.5f),
                      Quaternion::Euler(0, 180, 0)));
    // Halfway along, the normalised straight line meets the arc by symmetry, so Lerp and Slerp
    // agree at 0.5; at other factors between the ends they would differ slightly.
    EXPECT_TRUE(Approximately(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Nearly equal rotations take the linear path without dividing by a vanishing sine.
    const Quaternion near = Quaternion::Euler(0, 0.01f, 0);
    // The tolerance must be this tight: the expected y is only about 4.4e-5, so with 1e-4 even the
    // identity would pass.
    EXPECT_TRUE(Approximately(Quaternion::Slerp(a, near, 0.5f), Quaternion::Euler(0, 0.005f, 0), 1e-6f));
}

TEST(QuaternionMath, AngleInverseAndComposition) {
    const Quaternion q = Quaternion::Euler(30, -70, 15);
    // The axis is not of unit length; ToAngleAxis below must give back its normalised form and the
    // full 50 degrees.
    const Quaternion p = Quaternion::AngleAxis(50, Vector3(1, 2, -1));
    const Vector3 v(0.3f, -2.0f, 4.0f);

    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // Negating all four components leaves the rotation unchanged, so the angle must be 0 and not
    // 360.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
    // Small differences are not lost to acos near 1.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0.05f, 0)), 0.05f, 1e-3f);

    EXPECT_TRUE(Approximately(q * Quaternion::Inverse(q), Quaternion::identity));
    EXPECT_TRUE(Approximately(Quaternion::Inverse(q) * (q * v), v));
    // (p * q) applies q first.
    EXPECT_TRUE(Approximately((p * q) * v, p * (q * v)));
    EXPECT_NEAR((q * v).magnitude(), v.magnitude(), 1e-5f);

    float angle = 0.0f;
    Vector3 axis;
    p.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 50.0f, 1e-3f);
    EXPECT_TRUE(Approximately(axis, Vector3(1, 2, -1).normalized()));

    // With no axis, or no length to divide by, these calls fall back to the identity.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
    EXPECT_EQ(Quaternion::Inverse({0, 0, 0, 0}), Quaternion::identity);
}

TEST(QuaternionMath, FromToRotationTurnsOneDirectionIntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    // For opposite directions the cross product is zero and many axes would do, so the checks
    // below ask only for the result, not for a certain axis.
    const Case cases[] = {
        {Vector3::forward, Vector3::right}, {{1, 2, 3}, {-2, 0.5f, 1}},      {{0, 0, 2}, {0, 0, 7}},
        {Vector3::up, Vector3::down},       {Vector3::right, Vector3::left}, {{1, 1, 1}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Approximately(q * c.from.normalized(), c.to.normalized(), 1e-5f))
            << testing::PrintToString(c.from) << " -> " << testing::PrintToString(c.to);
        // Turning by no more than the angle between the vectors proves there is no added twist
        // about the target, which the check above can't see.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

} // namespace
} // namespace engine

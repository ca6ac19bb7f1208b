/*
 * Steps rigid bodies through known situations and compares their position, velocity and spin with
 * values worked out by hand or in closed form. The engine runs one fixed step per frame, so n
 * steps stand for n * 0.02 seconds. Moves to a target take effect at the next step, and pushes are
 * read back after one. Tests that loop over cases keep one engine for all of them, so each round
 * takes its body out of play before the next begins.
 */
#include "tests/platform/physics/PhysicsTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

class RigidbodyTest : public ::testing::Test {
protected:
    RigidbodyTest() : engine(OneFixedStepPerFrame()) {}

    // The body has no collider and keeps its default fields, so it falls freely until a test
    // changes that.
    Rigidbody& MakeBody(const Vector3& position) {
        GameObject& go = GameObject::Create("Goods");
        go.transform().SetPosition(position);
        return go.AddComponent<Rigidbody>();
    }
    // Passes the same kStep the engine was set up with, so each call is exactly one fixed step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kStep);
    }

    Engine engine;
};

// Height and vertical speed after `n` steps from rest at height `y0`, for the recurrence
// v[k+1] = (v[k] + g dt) / (1 + d dt), y[k+1] = y[k] + v[k+1] dt, in closed form: with
// a = 1 / (1 + d dt), v[k] = g dt a (1 - a^k) / (1 - a), and the heights sum those speeds.
struct Fall {
    double y, v;
};
// g is signed, so a negative value pulls down and v comes out negative.
Fall ExpectedFall(double y0, double g, double d, double dt, int n) {
    const double a = 1.0 / (1.0 + d * dt);
    // Without drag a is 1 and the general form would divide by zero. The speed is updated before
    // the height, so the weights run from 1 to n: 50 steps fall 9.81 * 0.0004 * 1275 = 5.0031, a
    // little more than the 4.905 of continuous motion.
    if (d == 0.0) return {y0 + g * dt * dt * n * (n + 1) / 2.0, g * dt * n};
    // The final speed, which works out to g / d: with drag 0.5 it is -19.62.
    const double c = g * dt * a / (1.0 - a);
    const double an = std::pow(a, n);
    // Sums c (1 - a^k) for k from 1 to n; the geometric part adds up to a (1 - a^n) / (1 - a).
    const double sumV = c * (n - a * (1.0 - an) / (1.0 - a));
    return {y0 + dt * sumV, c * (1.0 - an)};
}

TEST_F(RigidbodyTest, AFallingBodyFollowsTheDampedEulerRecurrence) {
    struct Case {
        float drag;
        int steps;
    };
    const Case cases[] = {{0.0f, 1}, {0.0f, 50}, {0.5f, 50}, {2.0f, 100}, {10.0f, 200}, {0.1f, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE("drag " + std::to_string(c.drag) + ", steps " + std::to_string(c.steps));
        Rigidbody& body = MakeBody(Vector3(3, 50, -2));
        body.drag = c.drag;
        Steps(c.steps);
        const Fall expected = ExpectedFall(50.0, -9.81, c.drag, kStep, c.steps);
        EXPECT_NEAR(body.position().y, expected.y, 1e-3);
        EXPECT_NEAR(body.velocity.y, expected.v, 1e-3);
        EXPECT_FLOAT_EQ(body.position().x, 3.0f);
        EXPECT_FLOAT_EQ(body.position().z, -2.0f);
        // An inactive body is not integrated, so the bodies of earlier cases do not fall along
        // with the next one.
        body.gameObject().SetActive(false);
    }
}

// The two continuous modes are scaled by the step and the two instant ones are not; Force and
// Impulse are also divided by the mass. A push of 10 on mass 2 thus gives 0.1, 0.2, 5 and 10, in
// the order of the table.
TEST_F(RigidbodyTest, EachForceModeChangesTheVelocityByItsOwnRule) {
    struct Case {
        ForceMode mode;
        float expectedVx; // after one step with mass 2, a push of 10 along x, dt 0.02
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody& body = MakeBody(Vector3::zero);
        body.mass = 2.0f;
        body.useGravity = false;
        body.AddForce(Vector3(10, 0, 0), c.mode);
        engine.Step(kStep);
        EXPECT_FLOAT_EQ(body.velocity.x, c.expectedVx);
        // The position moves by the new speed within the same step: for Force that is 0.1 * 0.02 =
        // 0.002.
        EXPECT_FLOAT_EQ(body.position().x, c.expectedVx * kStep);
        // Applied once: the next step keeps the speed.
        engine.Step(kStep);
        EXPECT_FLOAT_EQ(body.velocity.x, c.expectedVx);
        body.gameObject().SetActive(false);
    }
}

TEST_F(RigidbodyTest, GravityIsSettableAndCanBeSwitchedOffPerBody) {
    // A pull along Z cannot be mistaken for the default one along Y.
    Physics::SetGravity(Vector3(0, 0, 5));
    Rigidbody& falling = MakeBody(Vector3::zero);
    Rigidbody& floating = MakeBody(Vector3::zero);
    floating.useGravity = false;
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(falling.velocity.z, 5.0f * kStep);
    EXPECT_EQ(floating.velocity, Vector3::zero);
    EXPECT_EQ(floating.position(), Vector3::zero);

    LogCapture log;
    // A gravity that is not finite is refused with an error and the earlier value stays in force.
    Physics::SetGravity(Vector3(0, NAN, 0));
    EXPECT_EQ(Physics::gravity(), Vector3(0, 0, 5));
    EXPECT_EQ(log.CountOfType(LogType::Error), 1);
}

TEST_F(RigidbodyTest, AKinematicBodyIgnoresForcesAndMovesOnlyWhereItIsSent) {
    Rigidbody& body = MakeBody(Vector3(1, 2, 3));
    body.isKinematic = true;
    // Neither the push nor the velocity set by hand may move the body, and the position is
    // compared exactly, so even a tiny drift fails.
    body.AddForce(Vector3(100, 0, 0), ForceMode::VelocityChange);
    body.velocity = Vector3(5, 0, 0);
    Steps(3);
    EXPECT_EQ(body.position(), Vector3(1, 2, 3));
    body.MovePosition(Vector3(4, 0, 0));
    body.MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(body.position(), Vector3(1, 2, 3)); // applied at the step
    engine.Step(kStep);
    EXPECT_EQ(body.position(), Vector3(4, 0, 0));
    EXPECT_TRUE(Approximately(body.rotation(), Quaternion::Euler(0, 90, 0)));
}

TEST_F(RigidbodyTest, ADynamicBodyMovedByMovePositionFallsOnFromThere) {
    Rigidbody& body = MakeBody(Vector3::zero);
    body.MovePosition(Vector3(0, 10, 0));
    engine.Step(kStep);
    // The jump to y = 10 and the fall happen in the same step, giving 9.996076. The jump must not
    // turn into velocity, or the body would be thrown far beyond that.
    EXPECT_FLOAT_EQ(body.position().y, 10.0f - 9.81f * kStep * kStep);
}

// The body must land only if its own collider is solid, its collisions are on and the ground is
// solid; each later case breaks one of these.
TEST_F(RigidbodyTest, AFallingBodyWithASolidColliderComesToRestOnTheGround) {
    struct Case {
        const char* name;
        bool trigger; // the body's own collider
        bool detectCollisions;
        bool groundIsTrigger;
        bool lands;
    };
    const Case cases[] = {
        {"solid on solid ground", false, true, false, true},
        {"trigger-only body", true, true, false, false},
        {"collisions off", false, false, false, false},
        {"trigger ground", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& floor = MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), c.groundIsTrigger);
        Rigidbody& body = MakeBody(Vector3(0, 3, 0));
        AddBox(body.gameObject(), Vector3(0.4f, 0.2f, 0.4f), c.trigger);
        body.detectCollisions = c.detectCollisions;
        body.AddForce(Vector3(2, 4, 0), ForceMode::VelocityChange);
        // Three seconds are ample: the upward push peaks near y = 3.8 and the body lands after
        // about 1.3 s. One that falls through is near y = -29 by then. The sideways push of 2
        // carries it at most 6, so it stays over the floor, which reaches to x = 10.
        Steps(150);
        if (c.lands) {
            EXPECT_NEAR(body.position().y, 0.1f, 1e-5f); // half its height above the floor's top
            EXPECT_TRUE(body.resting());
            EXPECT_EQ(body.velocity, Vector3::zero);
            const float x = body.position().x;
            Steps(20);
            EXPECT_EQ(body.position().x, x); // lies where it landed
            EXPECT_NEAR(body.position().y, 0.1f, 1e-5f);
        } else {
            EXPECT_LT(body.position().y, -10.0f);
        }
        // A solid floor left over from an earlier case would catch the bodies that have to fall
        // through.
        Object::Destroy(&floor);
        Object::Destroy(&body.gameObject());
        engine.Step(kStep);
    }
}

TEST_F(RigidbodyTest, LandingRespectsTheLayerMatrix) {
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), false);
    Rigidbody& body = MakeBody(Vector3(0, 1, 0));
    AddBox(body.gameObject(), Vector3(0.2f, 0.2f, 0.2f), false);
    body.gameObject().SetLayer(9);
    Physics::IgnoreLayerCollision(9, 0);
    // One second of free fall takes the body from y = 1 to about -4; had it landed, it would rest
    // at 0.1.
    Steps(50);
    EXPECT_LT(body.position().y, -1.0f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeTheChosenAxes) {
    Rigidbody& body = MakeBody(Vector3::zero);
    body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    body.AddForce(Vector3(1, 1, 1), ForceMode::VelocityChange);
    body.AddTorque(Vector3(0, 3, 0), ForceMode::VelocityChange);
    // Gravity stays on, so the frozen Y axis has to hold against both the push and the pull. X is
    // free and covers 10 steps * 0.02 * 1 = 0.2.
    Steps(10);
    EXPECT_EQ(body.position().y, 0.0f);
    EXPECT_NEAR(body.position().x, 10 * kStep, 1e-5f);
    EXPECT_EQ(body.rotation(), Quaternion::identity);
}

TEST_F(RigidbodyTest, ATorqueSpinsTheBodyUpToItsAngularSpeedLimit) {
    Rigidbody& body = MakeBody(Vector3::zero);
    body.useGravity = false;
    // Angular drag would slow the spin and spoil the exact angle expected below.
    body.angularDrag = 0.0f;
    body.AddTorque(Vector3(0, 2, 0), ForceMode::VelocityChange);
    Steps(25); // 2 rad/s for 0.5 s
    EXPECT_NEAR(body.angularVelocity.y, 2.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, body.rotation()), 1.0f * Mathf::Rad2Deg, 0.01f);
    // The angle alone does not tell the axis; this shows that the turn is about +Y.
    EXPECT_NEAR(body.rotation().eulerAngles().y, 1.0f * Mathf::Rad2Deg, 0.01f);

    // A strong continuous torque, as on spinning goods, is capped at maxAngularVelocity.
    AddBox(body.gameObject(), Vector3(0.3f, 0.3f, 0.3f), true);
    for (int i = 0; i < 20; ++i) {
        body.AddTorque(Vector3(800, 0, 0));
        engine.Step(kStep);
    }
    // The limit applies to the length of the whole angular velocity, which includes the spin about
    // Y from before.
    EXPECT_NEAR(body.angularVelocity.magnitude(), body.maxAngularVelocity, 1e-4f);
}

TEST_F(RigidbodyTest, ATorqueActsThroughTheInertiaOfTheBodysShape) {
    Rigidbody& body = MakeBody(Vector3::zero);
    body.useGravity = false;
    body.angularDrag = 0.0f;
    body.mass = 3.0f;
    AddBox(body.gameObject(), Vector3(1, 2, 3), false);
    // For a solid box each axis takes mass * (sum of the squares of the other two sides) / 12,
    // here 3.25, 2.5 and 1.25. Three different sides make swapped axes show up. The angular
    // impulse of 5 about Y then gives 5 / 2.5 = 2 rad/s.
    const Vector3 inertia = body.inertiaTensor();
    EXPECT_NEAR(inertia.x, 3.0f * (4 + 9) / 12.0f, 1e-5f);
    EXPECT_NEAR(inertia.y, 3.0f * (1 + 9) / 12.0f, 1e-5f);
    EXPECT_NEAR(inertia.z, 3.0f * (1 + 4) / 12.0f, 1e-5f);
    body.AddTorque(Vector3(0, 5, 0), ForceMode::Impulse);
    engine.Step(kStep);
    EXPECT_NEAR(body.angularVelocity.y, 5.0f / inertia.y, 1e-4f);
}

TEST_F(RigidbodyTest, BadValuesAreRefusedOrReplacedWithALogLine) {
    Rigidbody& body = MakeBody(Vector3::zero);
    body.useGravity = false;
    LogCapture log;
    body.AddForce(Vector3(NAN, 0, 0), ForceMode::Impulse);
    body.AddTorque(Vector3(0, INFINITY, 0));
    body.MovePosition(Vector3(0, NAN, 0));
    EXPECT_EQ(log.CountOfType(LogType::Error), 3);
    body.mass = 0.0f;
    body.AddForce(Vector3(4, 0, 0), ForceMode::Impulse);
    // Two steps with a zero mass must still log a single warning.
    Steps(2);
    EXPECT_EQ(log.CountOfType(LogType::Warning), 1); // once per body
    EXPECT_FLOAT_EQ(body.velocity.x, 4.0f);          // counted as 1 kg
    EXPECT_EQ(body.position().y, 0.0f);
}

TEST_F(RigidbodyTest, AnInactiveBodyIsNotIntegrated) {
    Rigidbody& body = MakeBody(Vector3(0, 5, 0));
    body.gameObject().SetActive(false);
    Steps(10);
    EXPECT_EQ(body.position(), Vector3(0, 5, 0));
    // The body leaves the world's count as soon as its object is inactive, and one step after it
    // is active again it falls.
    EXPECT_EQ(Phys().bodyCount(), 0);
    body.gameObject().SetActive(true);
    engine.Step(kStep);
    EXPECT_LT(body.position().y, 5.0f);
}

} // namespace
} // namespace physics_test

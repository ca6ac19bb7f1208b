// The on-screen stick: dead zone, length limit, pointer mapping.

#include "platform/input/VirtualJoystick.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class VirtualJoystickTest : public ::testing::Test {
protected:
    // The stick is reached through static calls, while gtest builds a new fixture, and with it a
    // new engine, for each test. PointerMappingAndRelease relies on the default dead zone and a
    // released stick even when it runs after the first test, whose last case asks for a dead zone
    // of 5.
    Engine engine;
};

TEST_F(VirtualJoystickTest, DeadZoneAndLengthLimit) {
    struct Case {
        const char* what;
        float deadZone;
        Vector2 deflection;
        Vector2 direction;
    };
    // (3, 4) is 5 long and shrinks to (0.6, 0.8), keeping its direction. (0, 0.2) stays as it is,
    // where stretching the range left over by the dead zone would give about 0.11.
    const Case cases[] = {
        {"inside the default dead zone", 0.1f, {0.05f, 0.05f}, {0, 0}},
        {"just outside it, not rescaled", 0.1f, {0.0f, 0.2f}, {0.0f, 0.2f}},
        {"longer than the stick", 0.1f, {3.0f, 4.0f}, {0.6f, 0.8f}},
        {"larger dead zone", 0.5f, {0.3f, 0.3f}, {0, 0}},
        {"no dead zone", 0.0f, {0.01f, 0.0f}, {0.01f, 0.0f}},
        {"dead zone clamped below 1", 5.0f, {1.0f, 0.0f}, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualJoystick::SetDeadZone(c.deadZone);
        VirtualJoystick::SetInput(c.deflection);
        EXPECT_TRUE(Approximately(VirtualJoystick::Direction(), c.direction, 1e-5f));
        EXPECT_NEAR(VirtualJoystick::Horizontal(), c.direction.x, 1e-5f);
        EXPECT_NEAR(Input::GetAxisRaw("Vertical"), c.direction.y, 1e-5f);
        EXPECT_LE(VirtualJoystick::Direction().magnitude(), 1.0f + 1e-6f);
    }
}

TEST_F(VirtualJoystickTest, PointerMappingAndRelease) {
    EXPECT_EQ(VirtualJoystick::deadZone(), 0.1f);
    EXPECT_FALSE(VirtualJoystick::isHeld());
    // The pointer is 50 to the right of the centre and the radius is 100, so the deflection is
    // 0.5.
    VirtualJoystick::SetFromPointer({200, 200}, {250, 200}, 100.0f);
    EXPECT_TRUE(VirtualJoystick::isHeld());
    EXPECT_TRUE(Approximately(VirtualJoystick::Direction(), {0.5f, 0.0f}));

    LogCapture log;
    // A radius of 0 gives nothing to divide by, so the call warns and keeps the last deflection.
    VirtualJoystick::SetFromPointer({0, 0}, {10, 0}, 0.0f);
    EXPECT_EQ(log.CountOfType(LogType::Warning), 1);
    EXPECT_TRUE(Approximately(VirtualJoystick::Direction(), {0.5f, 0.0f})); // unchanged

    VirtualJoystick::Release();
    EXPECT_EQ(VirtualJoystick::Direction(), Vector2::zero);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

} // namespace

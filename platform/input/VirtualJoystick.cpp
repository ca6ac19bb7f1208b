/*
 * Writes the on-screen stick's state straight into the public joystick fields of the current
 * InputSystem and reads it back from there. Pointer input is reduced to a deflection and goes
 * through SetInput, so both ways in share its checks. Writes warn when no engine runs, while reads
 * quietly return neutral values.
 */
#include "platform/input/VirtualJoystick.h"

#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

InputSystem* Target() {
    InputSystem* input = InputSystem::Current();
    if (!input) Debug::LogWarning("VirtualJoystick: no engine is running; input ignored");
    return input;
}

} // namespace

void VirtualJoystick::SetInput(const Vector2& deflection) {
    if (std::isnan(deflection.x) || std::isnan(deflection.y)) {
        Debug::LogWarning("VirtualJoystick: deflection NaN ignored");
        return;
    }
    if (InputSystem* input = Target()) {
        input->joystickHeld = true;
        // Too long a deflection keeps its direction: (3, 4) becomes (0.6, 0.8).
        input->joystickRaw = Vector2::ClampMagnitude(deflection, 1.0f);
    }
}

void VirtualJoystick::SetFromPointer(const Vector2& centre, const Vector2& pointer, float radius) {
    // Written as a negated comparison so that a NaN radius is refused as well.
    if (!(radius > 0.0f)) {
        Debug::LogWarning("VirtualJoystick: radius " + std::to_string(radius) + " must be above 0; ignored");
        return;
    }
    // A pointer 30 pixels right of centre with radius 60 gives (0.5, 0).
    SetInput((pointer - centre) / radius);
}

void VirtualJoystick::Release() {
    if (InputSystem* input = Target()) {
        input->joystickHeld = false;
        input->joystickRaw = Vector2::zero;
    }
}

bool VirtualJoystick::isHeld() {
    InputSystem* input = InputSystem::Current();
    return input && input->joystickHeld;
}

Vector2 VirtualJoystick::Direction() {
    InputSystem* input = InputSystem::Current();
    return input ? input->JoystickDirection() : Vector2::zero;
}

float VirtualJoystick::deadZone() {
    InputSystem* input = InputSystem::Current();
    return input ? input->joystickDeadZone : 0.1f;
}

void VirtualJoystick::SetDeadZone(float deadZone) {
    if (std::isnan(deadZone)) {
        Debug::LogWarning("VirtualJoystick: dead zone NaN ignored");
        return;
    }
    // Staying below 1 lets a full deflection always get past the dead zone.
    if (InputSystem* input = Target()) input->joystickDeadZone = Mathf::Clamp(deadZone, 0.0f, 0.999f);
}

} // namespace engine

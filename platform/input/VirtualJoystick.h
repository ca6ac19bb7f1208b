#pragma once
// The on-screen stick the player steers with. The window (or a test) holds it with a deflection;
// the game reads its direction here or through the "Horizontal" / "Vertical" axes (see Input).
// Takes effect at once. The state lives with the running engine (neutral without one).

#include "platform/math/Vector2.h"

namespace engine {

class VirtualJoystick {
public:
    // Holds the stick at `deflection` (clamped to length 1).
    static void SetInput(const Vector2& deflection);
    // Holds the stick where a pointer at `pointer` puts a knob whose rest is `centre` and whose
    // travel is `radius` pixels (> 0; otherwise reported and ignored).
    static void SetFromPointer(const Vector2& centre, const Vector2& pointer, float radius);
    // Lets go: the stick reads zero.
    static void Release();
    static bool isHeld();

    // The deflection, zero when released or shorter than the dead zone (not rescaled beyond it).
    static Vector2 Direction();
    static float Horizontal() { return Direction().x; }
    static float Vertical() { return Direction().y; }

    // In [0, 1); default 0.1. Values outside are clamped.
    static float deadZone();
    static void SetDeadZone(float deadZone);
};

} // namespace engine

#pragma once
// What the game reads of the player's input: named axes, keys, mouse and touches. Reads come from
// the running engine's InputSystem (neutral values without an engine). See InputInjector for how
// the window and tests feed it.
//
// Axes: "Horizontal" and "Vertical" come from an injected value when one is set, else from the
// virtual joystick while it is held, else from the keys (D / right arrow and A / left arrow; W / up
// arrow and S / down arrow): GetAxisRaw gives -1, 0 or 1, GetAxis moves towards that at 3 units per
// second of real time and falls back to 0 at the same rate (snapping through 0 on a reversal).
// "Mouse X" / "Mouse Y" are the pointer's movement this frame in pixels times 0.1, "Mouse
// ScrollWheel" the lines scrolled this frame times 0.1; GetAxis and GetAxisRaw agree for them.

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"

#include <string>

namespace engine {

class Input {
public:
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName);

    // Held now / went down this frame / went up this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 (left), 1 (right), 2 (middle); other numbers read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pointer position in screen pixels, origin bottom left (z is 0).
    static Vector3 mousePosition();
    // Lines scrolled this frame (y; x is 0).
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // `index` in [0, touchCount()); out of range is reported and gives a default touch.
    static Touch GetTouch(int index);

    // Whether the pointer (any finger or the mouse) is over a UI element; the UI layer sets it
    // every frame before the game's Update.
    static bool IsPointerOverUI(int pointerId = -1);
    static void SetPointerOverUI(bool over);
};

} // namespace engine

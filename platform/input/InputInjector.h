#pragma once
// How the window and tests feed input to the running engine. Key, button, touch, pointer-movement
// and scroll events take effect at the start of the next frame (a key pressed before frame N reads
// GetKeyDown during frame N only); axes take effect at once and stay until cleared. Without a
// running engine every call is reported and ignored.

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <string>

namespace engine {

class InputInjector {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Pressed and released before the next frame: that frame sees it go down and up.
    static void TapKey(KeyCode key);
    // Buttons 0 (left), 1 (right), 2 (middle); others are reported and ignored.
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    // Screen pixels, origin bottom left. The first position given is not a movement.
    static void SetMousePosition(const Vector2& position);
    // Lines scrolled (positive away from the user), summed until the next frame.
    static void Scroll(float lines);

    // An axis value that overrides what the keys, mouse or joystick give, until cleared.
    static void SetAxis(const std::string& axisName, float value);
    static void ClearAxis(const std::string& axisName);
    static void ClearAxes();

    // Fingers. A finger shows Began in the next frame, then Moved or Stationary each frame, then
    // Ended (or Canceled) once, after which it is gone. Calls for a finger in the wrong state
    // (beginning twice, moving or ending one that is not down) are reported and ignored.
    static void BeginTouch(int fingerId, const Vector2& position);
    static void MoveTouch(int fingerId, const Vector2& position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);

    // Lets go of every key, button and finger and clears axes and joystick (on focus loss).
    static void ReleaseAll();
};

} // namespace engine

#pragma once
// Turns the window's keyboard and mouse into engine input. Keys go to Input (so its axes follow
// WASD and the arrows) and also hold the virtual joystick; a left press on a screen element goes
// to the UI event system (down, move, up: a click), anywhere else it grabs the joystick, whose
// knob then follows the pointer until release. Pointer and wheel positions are window pixels
// (top-left origin) and are turned into screen pixels (bottom-left) here. Internal to the window.

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <SDL.h>

namespace engine {

class InputFeed {
public:
    // Pixels of pointer travel that deflect the joystick fully.
    static constexpr float kStickRadius = 90.0f;

    // The window's height in pixels (screen y runs up from its bottom edge).
    void SetHeight(int height) { height_ = height; }

    void OnKey(SDL_Keycode key, bool down);
    void OnMouseMotion(int x, int y);
    // `captured`: the press landed on a window panel (the engine overlay) and is not the game's.
    void OnMouseButton(int sdlButton, bool down, int x, int y, bool captured);
    // Sends a wheel step to the game; returns true when a screen element under the pointer took it
    // (otherwise the window zooms).
    bool OnWheel(float lines, int x, int y);
    // Delivers the last pointer movement (moves are merged per batch of events).
    void Flush();
    // Lets go of everything (focus loss).
    void ReleaseAll();

    // The pointer in window pixels and whether it was over a screen element at its last move.
    bool mouseKnown() const { return mouseKnown_; }
    int mouseX() const { return mouseX_; }
    int mouseY() const { return mouseY_; }
    bool pointerOverUi() const { return overUi_; }
    bool stickHeld() const { return floorDrag_ || keyStick_; }

    // The engine key for an SDL key; KeyCode::None for keys the engine does not know.
    static KeyCode KeyFromSdl(SDL_Keycode key);

private:
    Vector2 ToScreen(int x, int y) const {
        return Vector2(static_cast<float>(x), static_cast<float>(height_ - y));
    }
    void UpdateKeyStick();

    int height_ = 720;
    int mouseX_ = 0, mouseY_ = 0;
    bool mouseKnown_ = false;
    bool motionPending_ = false;
    bool overUi_ = false;
    bool uiPress_[3] = {false, false, false}; // a press the UI took, per button
    bool gamePress_[3] = {false, false, false};
    bool floorDrag_ = false;
    Vector2 dragCentre_;
    bool keyStick_ = false;
    bool up_ = false, down_ = false, left_ = false, right_ = false;
};

} // namespace engine

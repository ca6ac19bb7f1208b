/*
 * Passes the window's events on to the engine and remembers who took each button's press, so that
 * the release goes to the same receiver. Pointer moves are only stored by OnMouseMotion and
 * delivered by Flush; OnMouseButton flushes first, so a press finds the pointer already at its
 * spot. The joystick has two users, a drag on the floor and the direction keys: the drag wins
 * while it lasts. Without a running engine nothing is delivered, but the pointer position is still
 * stored and ReleaseAll still clears the held state.
 */
#include "platform/window/InputFeed.h"

#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {

bool EngineRuns() {
    return Engine::TryCurrent() != nullptr;
}

// The result indexes uiPress_ and gamePress_ and is cast to PointerButton, so it has to stay
// within 0 to 2; OnMouseButton drops a press that gives -1.
int ButtonIndex(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

KeyCode InputFeed::KeyFromSdl(SDL_Keycode key) {
    // The plain cast relies on KeyCode numbering letters and digits as SDL does, by their ASCII
    // codes.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<KeyCode>(key);
    // F1 to F12 are consecutive in SDL, so the offset carries over: SDLK_F3 becomes KeyCode::F1 +
    // 2.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    default:
        return KeyCode::None;
    }
}

// Opposite keys cancel out, and W with D gives (1, 1), normalised to about (0.71, 0.71), so a
// diagonal is no stronger than a straight push. keyStick_ records that the keys hold the stick, so
// letting go of them releases it once.
void InputFeed::UpdateKeyStick() {
    const float x = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    const float y = (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f);
    if (floorDrag_) return; // the pointer has the stick
    if (x != 0.0f || y != 0.0f) {
        VirtualJoystick::SetInput(Vector2(x, y).normalized());
        keyStick_ = true;
    } else if (keyStick_) {
        VirtualJoystick::Release();
        keyStick_ = false;
    }
}

void InputFeed::OnKey(SDL_Keycode key, bool down) {
    if (!EngineRuns()) return;
    const KeyCode code = KeyFromSdl(key);
    if (code != KeyCode::None) {
        if (down)
            InputInjector::PressKey(code);
        else
            InputInjector::ReleaseKey(code);
    }
    switch (key) {
    case SDLK_w:
    case SDLK_UP:
        up_ = down;
        break;
    case SDLK_s:
    case SDLK_DOWN:
        down_ = down;
        break;
    case SDLK_a:
    case SDLK_LEFT:
        left_ = down;
        break;
    case SDLK_d:
    case SDLK_RIGHT:
        right_ = down;
        break;
    default:
        return;
    }
    UpdateKeyStick();
}

void InputFeed::OnMouseMotion(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    mouseKnown_ = true;
    motionPending_ = true;
}

void InputFeed::Flush() {
    // Without an engine the pending mark stays set, so the last position is delivered once one
    // runs.
    if (!motionPending_ || !EngineRuns()) return;
    motionPending_ = false;
    const Vector2 p = ToScreen(mouseX_, mouseY_);
    InputInjector::SetMousePosition(p);
    EventSystem& events = EventSystem::Of();
    events.PointerMove(p);
    overUi_ = !events.RaycastAll(p).empty();
    if (floorDrag_) VirtualJoystick::SetFromPointer(dragCentre_, p, kStickRadius);
}

void InputFeed::OnMouseButton(int sdlButton, bool down, int x, int y, bool captured) {
    const int b = ButtonIndex(sdlButton);
    if (b < 0 || !EngineRuns()) return;
    if (x != mouseX_ || y != mouseY_ || !mouseKnown_) OnMouseMotion(x, y);
    Flush();
    const Vector2 p = ToScreen(x, y);
    const PointerButton button = static_cast<PointerButton>(b);
    EventSystem& events = EventSystem::Of();
    if (down) {
        // A captured press leaves no mark in gamePress_, so its release is dropped below as well;
        // a second press without a release between is ignored.
        if (captured || gamePress_[b]) return;
        gamePress_[b] = true;
        InputInjector::PressMouseButton(b);
        if (!events.RaycastAll(p).empty()) {
            uiPress_[b] = true;
            events.PointerDown(p, button);
        } else if (b == 0) {
            // The stick's centre is where the press landed, so the drag starts with no deflection.
            floorDrag_ = true;
            dragCentre_ = p;
            VirtualJoystick::SetFromPointer(dragCentre_, p, kStickRadius);
        }
        return;
    }
    if (!gamePress_[b]) return;
    gamePress_[b] = false;
    InputInjector::ReleaseMouseButton(b);
    if (uiPress_[b]) {
        uiPress_[b] = false;
        events.PointerUp(p, button);
    }
    if (b == 0 && floorDrag_) {
        floorDrag_ = false;
        VirtualJoystick::Release();
        UpdateKeyStick(); // keys still held take the stick back
    }
}

bool InputFeed::OnWheel(float lines, int x, int y) {
    if (!EngineRuns()) return false;
    InputInjector::Scroll(lines);
    const Vector2 p = ToScreen(x, y);
    EventSystem& events = EventSystem::Of();
    if (events.RaycastAll(p).empty()) return false;
    events.Scroll(p, Vector2(0.0f, lines));
    return true;
}

void InputFeed::ReleaseAll() {
    if (EngineRuns()) {
        // Far off screen, so a press held while the focus goes never turns into a click.
        EventSystem& events = EventSystem::Of();
        const Vector2 away(-100000.0f, -100000.0f);
        for (int b = 0; b < 3; ++b)
            if (uiPress_[b]) events.PointerUp(away, static_cast<PointerButton>(b));
        InputInjector::ReleaseAll();
    }
    // Done with or without an engine, since the releases of keys held at this moment may go to
    // another window.
    for (int b = 0; b < 3; ++b)
        uiPress_[b] = gamePress_[b] = false;
    floorDrag_ = keyStick_ = false;
    up_ = down_ = left_ = right_ = false;
}

} // namespace engine

#pragma once
// The input state of the running engine, fed by the window or by tests (through InputInjector and
// VirtualJoystick) and read through Input. Key, mouse-button, touch, mouse-movement and scroll
// events given between frames take effect at the start of the next frame, so "pressed this
// frame" holds for exactly one frame; axes set directly and the joystick take effect at once.
// The state lives with the engine: a new engine starts with nothing pressed.

#include "platform/core/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

#include <bitset>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class InputSystem : public EngineSystem {
public:
    // Units per second at which key-driven axes move towards their raw value and back to 0.
    static constexpr float kAxisSensitivity = 3.0f;
    // Axis units per pixel of mouse movement, and per line of scrolling.
    static constexpr float kMouseSensitivity = 0.1f;

    // The system of the running engine, created on first use; null without an engine.
    static InputSystem* Current();

    void BeginFrame() override;

    // ---- reads ----
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel" or an injected name;
    // another name is reported once and reads 0.
    float GetAxis(const std::string& name, bool raw);
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scrollFrame_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool pointerOverUI() const { return pointerOverUI_; }

    // ---- injection ----
    void QueueKey(KeyCode key, bool pressed);
    void SetAxis(const std::string& name, float value) { injectedAxes_[name] = value; }
    void ClearAxis(const std::string& name) { injectedAxes_.erase(name); }
    void ClearAxes() { injectedAxes_.clear(); }
    void SetMousePosition(const Vector2& position);
    void AddScroll(float lines) { scrollPending_ += lines; }
    void BeginTouch(int fingerId, const Vector2& position);
    void MoveTouch(int fingerId, const Vector2& position);
    void EndTouch(int fingerId, bool canceled);
    void SetPointerOverUI(bool over) { pointerOverUI_ = over; }
    // Releases every key and finger and clears axes, scroll and joystick (a focus loss).
    void ReleaseAll();

    // ---- virtual joystick ----
    bool joystickHeld = false;
    Vector2 joystickRaw;           // stick deflection, length at most 1
    float joystickDeadZone = 0.1f; // deflections shorter than this read as zero
    // The stick as the game reads it: zero when not held or inside the dead zone, else the
    // deflection (length at most 1; not rescaled past the dead zone).
    Vector2 JoystickDirection() const;

private:
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 pending;
        bool moved = false;
        bool begun = false; // Began not shown yet
        bool ending = false;
        bool canceled = false;
    };
    Finger* FindFinger(int fingerId);
    float KeyAxis(KeyCode positive, KeyCode alternatePositive, KeyCode negative,
                  KeyCode alternateNegative) const;
    static float Smooth(float current, float target, float delta);
    void RollTouches();

    std::bitset<kKeyCodeLimit> held_, down_, up_;
    std::vector<std::pair<KeyCode, bool>> keyQueue_;
    std::map<std::string, float> injectedAxes_;
    std::set<std::string> reportedAxes_;
    float smoothHorizontal_ = 0.0f;
    float smoothVertical_ = 0.0f;
    Vector2 mousePosition_;
    Vector2 mouseAtFrame_;
    Vector2 mouseDelta_;
    bool mouseSeen_ = false;
    float scrollPending_ = 0.0f;
    Vector2 scrollFrame_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool pointerOverUI_ = false;
};

} // namespace engine

/*
 * Collects input between frames and turns it into a steady picture for each frame. Events go into
 * pending storage: the key queue, the scroll sum, the latest pointer position and the finger list.
 * BeginFrame then folds them into the held, down and up sets, the smoothed axes, the movement
 * deltas and the touch list that the reads return. Injected axes and the joystick skip this step
 * and are read directly by GetAxis.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Gives the key's bit position, or -1 for None, negatives and numbers from kKeyCodeLimit up. The
// bitset's test throws when out of range, so the reads check for -1 first.
int IndexOf(KeyCode key) {
    const int index = static_cast<int>(key);
    return index > 0 && index < kKeyCodeLimit ? index : -1;
}

} // namespace

InputSystem* InputSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->System<InputSystem>() : nullptr;
}

bool InputSystem::GetKey(KeyCode key) const {
    const int i = IndexOf(key);
    return i >= 0 && held_.test(static_cast<size_t>(i));
}

bool InputSystem::GetKeyDown(KeyCode key) const {
    const int i = IndexOf(key);
    return i >= 0 && down_.test(static_cast<size_t>(i));
}

bool InputSystem::GetKeyUp(KeyCode key) const {
    const int i = IndexOf(key);
    return i >= 0 && up_.test(static_cast<size_t>(i));
}

// Unknown keys are turned away here so that BeginFrame can use queued keys as bit positions
// without checking again.
void InputSystem::QueueKey(KeyCode key, bool pressed) {
    if (IndexOf(key) < 0) {
        Debug::LogWarning("Input: key " + std::to_string(static_cast<int>(key)) +
                          " is not a known key; ignored");
        return;
    }
    keyQueue_.emplace_back(key, pressed);
}

void InputSystem::SetMousePosition(const Vector2& position) {
    mousePosition_ = position;
    if (!mouseSeen_) {
        // The first position known is where the pointer starts, not a movement.
        mouseSeen_ = true;
        mouseAtFrame_ = position;
    }
}

InputSystem::Finger* InputSystem::FindFinger(int fingerId) {
    for (Finger& f : fingers_) {
        if (f.id == fingerId) return &f;
    }
    return nullptr;
}

// An id stays taken until the frame after its Ended or Canceled was shown, so a finger cannot
// reuse it sooner.
void InputSystem::BeginTouch(int fingerId, const Vector2& position) {
    if (FindFinger(fingerId)) {
        Debug::LogWarning("Input: finger " + std::to_string(fingerId) + " is already down; begin ignored");
        return;
    }
    Finger f;
    f.id = fingerId;
    f.position = f.pending = position;
    f.begun = true;
    fingers_.push_back(f);
}

void InputSystem::MoveTouch(int fingerId, const Vector2& position) {
    Finger* f = FindFinger(fingerId);
    if (!f || f->ending) {
        Debug::LogWarning("Input: finger " + std::to_string(fingerId) + " is not down; move ignored");
        return;
    }
    // Only the latest position is kept. Several moves between two frames become one delta in
    // RollTouches.
    f->pending = position;
    f->moved = true;
}

void InputSystem::EndTouch(int fingerId, bool canceled) {
    Finger* f = FindFinger(fingerId);
    if (!f || f->ending) {
        Debug::LogWarning("Input: finger " + std::to_string(fingerId) + " is not down; end ignored");
        return;
    }
    f->ending = true;
    f->canceled = canceled;
}

// Keys and fingers go through the normal end-of-press path, so the next frame still reports
// GetKeyUp and Canceled for them. Axes, scroll and joystick are cleared at once.
void InputSystem::ReleaseAll() {
    for (int i = 1; i < kKeyCodeLimit; ++i) {
        if (held_.test(static_cast<size_t>(i))) keyQueue_.emplace_back(static_cast<KeyCode>(i), false);
    }
    for (Finger& f : fingers_) {
        // A finger already lifting keeps its own ending, so a normal Ended is not turned into
        // Canceled.
        if (!f.ending) {
            f.ending = true;
            f.canceled = true;
        }
    }
    injectedAxes_.clear();
    scrollPending_ = 0.0f;
    joystickHeld = false;
    joystickRaw = Vector2::zero;
}

void InputSystem::RollTouches() {
    // Fingers shown as ended or canceled last frame are gone now.
    std::erase_if(fingers_, [this](const Finger& f) {
        // touches_ still holds last frame's list here, which is how a finger's final phase is
        // known to have been shown. It must not be cleared before this check.
        for (const Touch& t : touches_) {
            if (t.fingerId == f.id && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
                return true;
        }
        return false;
    });
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        if (f.begun) {
            // A finger that also lifted before this frame still shows Began first, Ended next frame.
            f.begun = false;
            // Moves made before the first frame are absorbed into the starting position, so Began
            // carries a zero delta.
            f.position = f.pending;
            f.moved = false;
            t.phase = TouchPhase::Began;
        } else {
            // The last move is applied even when the finger is ending, so Ended and Canceled
            // report where it lifted and can carry a delta.
            const Vector2 next = f.moved ? f.pending : f.position;
            t.deltaPosition = next - f.position;
            f.position = next;
            f.moved = false;
            if (f.ending) {
                t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            } else {
                t.phase = t.deltaPosition == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        t.position = f.position;
        touches_.push_back(t);
    }
}

// Opposite keys cancel to 0, and holding both keys of one direction still counts as 1.
float InputSystem::KeyAxis(KeyCode positive, KeyCode alternatePositive, KeyCode negative,
                           KeyCode alternateNegative) const {
    float value = 0.0f;
    if (GetKey(positive) || GetKey(alternatePositive)) value += 1.0f;
    if (GetKey(negative) || GetKey(alternateNegative)) value -= 1.0f;
    return value;
}

// With current 1, target -1 and delta 0.06, the value drops to 0 and then moves to -0.06 in the
// same step. A target of 0 does not snap, so releasing the keys lets the axis glide back.
float InputSystem::Smooth(float current, float target, float delta) {
    // Reversing snaps through zero at once, as a stick would.
    if (target != 0.0f && current != 0.0f && Mathf::Sign(target) != Mathf::Sign(current)) current = 0.0f;
    return Mathf::MoveTowards(current, target, delta);
}

// The queue has to be applied before the axes are smoothed, because KeyAxis reads the held keys.
void InputSystem::BeginFrame() {
    down_.reset();
    up_.reset();
    for (const auto& [key, pressed] : keyQueue_) {
        const size_t i = static_cast<size_t>(IndexOf(key));
        // Events that do not change the held state are dropped, so a repeated press gives no
        // second GetKeyDown. Press and release in one batch set both the down and up bits.
        if (pressed && !held_.test(i)) {
            held_.set(i);
            down_.set(i);
        } else if (!pressed && held_.test(i)) {
            held_.reset(i);
            up_.set(i);
        }
    }
    keyQueue_.clear();

    // A 0.02 second frame gives a step of 0.06, so 0 to 1 takes about a third of a second. The
    // floor at 0 keeps a negative time from pushing an axis away from its target.
    const float step = kAxisSensitivity * Mathf::Max(0.0f, Time::unscaledDeltaTime);
    smoothHorizontal_ = Smooth(
        smoothHorizontal_, KeyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow), step);
    smoothVertical_ =
        Smooth(smoothVertical_, KeyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow), step);

    // Movement is measured between frame starts: from x 100 to 130 the delta is 30, and "Mouse X"
    // reads 3.
    mouseDelta_ = mousePosition_ - mouseAtFrame_;
    mouseAtFrame_ = mousePosition_;
    scrollFrame_ = Vector2(0.0f, scrollPending_);
    scrollPending_ = 0.0f;

    RollTouches();
}

Vector2 InputSystem::JoystickDirection() const {
    if (!joystickHeld) return Vector2::zero;
    // joystickRaw is a public field, so its length is limited again here.
    const Vector2 stick = Vector2::ClampMagnitude(joystickRaw, 1.0f);
    // With the default dead zone, a length of 0.05 reads zero while 0.3 stays 0.3.
    return stick.magnitude() < joystickDeadZone ? Vector2::zero : stick;
}

// The first source that applies wins: injected value, held joystick, then keys. A held stick
// inside its dead zone therefore reads 0 even while a direction key is down.
float InputSystem::GetAxis(const std::string& name, bool raw) {
    if (auto it = injectedAxes_.find(name); it != injectedAxes_.end()) return it->second;
    const bool horizontal = name == "Horizontal";
    if (horizontal || name == "Vertical") {
        if (joystickHeld) {
            const Vector2 stick = JoystickDirection();
            return horizontal ? stick.x : stick.y;
        }
        if (raw) {
            return horizontal ? KeyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow)
                              : KeyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
        }
        return horizontal ? smoothHorizontal_ : smoothVertical_;
    }
    if (name == "Mouse X") return mouseDelta_.x * kMouseSensitivity;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseSensitivity;
    if (name == "Mouse ScrollWheel") return scrollFrame_.y * kMouseSensitivity;
    // insert reports true only for a new name, so a query repeated each frame logs a single error.
    if (reportedAxes_.insert(name).second) Debug::LogError("Input axis '" + name + "' is not set up");
    return 0.0f;
}

} // namespace engine

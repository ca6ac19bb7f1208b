/*
 * Passes input events from outside the game to the current InputSystem. Each call looks the system
 * up through one helper, which warns and yields null when there is none, so the forwarding methods
 * only test the pointer. Mouse buttons are translated to key codes and join the same queue as
 * keys, which keeps their relative order.
 */
#include "platform/input/InputInjector.h"

#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"

namespace engine {
namespace {

InputSystem* Target() {
    InputSystem* input = InputSystem::Current();
    if (!input) Debug::LogWarning("InputInjector: no engine is running; input ignored");
    return input;
}

// Writes `key` only when it returns true; button 2 gives 323 + 2 = 325. On false the caller's
// variable stays uninitialized and must not be read.
bool MouseKey(int button, KeyCode& key) {
    if (button < 0 || button > 2) {
        Debug::LogWarning("InputInjector: mouse button " + std::to_string(button) +
                          " does not exist; ignored");
        return false;
    }
    key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
    return true;
}

} // namespace

void InputInjector::PressKey(KeyCode key) {
    if (InputSystem* input = Target()) input->QueueKey(key, true);
}

void InputInjector::ReleaseKey(KeyCode key) {
    if (InputSystem* input = Target()) input->QueueKey(key, false);
}

// Both events land in the queue in this order, and the next frame applies both: the key reads down
// and up in that frame but not held. For a key already held, the press changes nothing and only
// the release shows.
void InputInjector::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void InputInjector::PressMouseButton(int button) {
    KeyCode key;
    if (MouseKey(button, key)) PressKey(key);
}

void InputInjector::ReleaseMouseButton(int button) {
    KeyCode key;
    if (MouseKey(button, key)) ReleaseKey(key);
}

void InputInjector::SetMousePosition(const Vector2& position) {
    if (InputSystem* input = Target()) input->SetMousePosition(position);
}

void InputInjector::Scroll(float lines) {
    if (InputSystem* input = Target()) input->AddScroll(lines);
}

void InputInjector::SetAxis(const std::string& axisName, float value) {
    if (InputSystem* input = Target()) input->SetAxis(axisName, value);
}

void InputInjector::ClearAxis(const std::string& axisName) {
    if (InputSystem* input = Target()) input->ClearAxis(axisName);
}

void InputInjector::ClearAxes() {
    if (InputSystem* input = Target()) input->ClearAxes();
}

void InputInjector::BeginTouch(int fingerId, const Vector2& position) {
    if (InputSystem* input = Target()) input->BeginTouch(fingerId, position);
}

void InputInjector::MoveTouch(int fingerId, const Vector2& position) {
    if (InputSystem* input = Target()) input->MoveTouch(fingerId, position);
}

void InputInjector::EndTouch(int fingerId) {
    if (InputSystem* input = Target()) input->EndTouch(fingerId, false);
}

// Shares EndTouch with a normal lift; the flag alone decides whether the last phase shown is
// Canceled or Ended.
void InputInjector::CancelTouch(int fingerId) {
    if (InputSystem* input = Target()) input->EndTouch(fingerId, true);
}

void InputInjector::ReleaseAll() {
    if (InputSystem* input = Target()) input->ReleaseAll();
}

} // namespace engine

/*
 * Answers the game's static input queries by looking up the current InputSystem on each call and
 * forwarding to it. Nothing is cached here, so a change of engine is picked up by the next call.
 * Mouse buttons are first turned into key codes and then take the same path as keys.
 */
#include "platform/input/Input.h"

#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"

namespace engine {
namespace {

// Button 1 becomes 323 + 1 = 324, Mouse1. Numbers outside 0 to 2 become None, which InputSystem
// has no slot for, so the button queries read false without a check of their own.
KeyCode MouseKey(int button) {
    return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
                                      : KeyCode::None;
}

} // namespace

float Input::GetAxis(const std::string& axisName) {
    // The flag passed on is `raw`: false reads the smoothed key value here, true in GetAxisRaw
    // reads the immediate one.
    InputSystem* input = InputSystem::Current();
    return input ? input->GetAxis(axisName, false) : 0.0f;
}

float Input::GetAxisRaw(const std::string& axisName) {
    InputSystem* input = InputSystem::Current();
    return input ? input->GetAxis(axisName, true) : 0.0f;
}

bool Input::GetKey(KeyCode key) {
    InputSystem* input = InputSystem::Current();
    return input && input->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputSystem* input = InputSystem::Current();
    return input && input->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputSystem* input = InputSystem::Current();
    return input && input->GetKeyUp(key);
}

bool Input::anyKey() {
    InputSystem* input = InputSystem::Current();
    return input && input->anyKey();
}

bool Input::anyKeyDown() {
    InputSystem* input = InputSystem::Current();
    return input && input->anyKeyDown();
}

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

Vector3 Input::mousePosition() {
    InputSystem* input = InputSystem::Current();
    return input ? ToVector3(input->mousePosition()) : Vector3::zero;
}

Vector2 Input::mouseScrollDelta() {
    InputSystem* input = InputSystem::Current();
    return input ? input->mouseScrollDelta() : Vector2::zero;
}

int Input::touchCount() {
    InputSystem* input = InputSystem::Current();
    return input ? static_cast<int>(input->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputSystem* input = InputSystem::Current();
    // A missing engine counts as zero touches, so the range check below also rejects every index
    // then, and the dereference after it never sees null.
    const int count = input ? static_cast<int>(input->touches().size()) : 0;
    if (index < 0 || index >= count) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of bounds (" +
                        std::to_string(count) + " touches)");
        return Touch{};
    }
    return input->touches()[static_cast<size_t>(index)];
}

// There is one flag for all pointers, so the id makes no difference to the answer.
bool Input::IsPointerOverUI(int /*pointerId*/) {
    InputSystem* input = InputSystem::Current();
    return input && input->pointerOverUI();
}

// The flag keeps its value until the next call; starting a frame does not reset it.
void Input::SetPointerOverUI(bool over) {
    if (InputSystem* input = InputSystem::Current()) input->SetPointerOverUI(over);
}

} // namespace engine

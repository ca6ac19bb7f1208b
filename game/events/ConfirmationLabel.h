#pragma once
// The question asked before the festival switch: one text inside the event level, another
// elsewhere, and an OK button that runs the action it is given.

#include "platform/core/Component.h"

#include <functional>

namespace engine {
class Animator;
class Button;
} // namespace engine

class ConfirmationLabel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _inText;           // shown in the event level
    engine::Ref<engine::GameObject> _outText;          // shown elsewhere
    engine::Ref<engine::Animator> _animatorController; // optional
    engine::Ref<engine::Button> _oKButton;

    // Replaces every click listener of the OK button by `action`.
    void InitButton(std::function<void()> action);
    // Shows or hides the label with the in- or out-text.
    void SetActive(bool active, bool isIn);
};

#pragma once
// Shows and hides a screen element through one boolean of its animator.

#include "platform/core/Component.h"

#include <string>

namespace engine {
class Animator;
}

class AnimatorUIStateController : public engine::Behaviour {
public:
    // ---- level data ----
    std::string parameterBoolName;
    engine::Ref<engine::Animator> animator; // the object's own when unset

    void Awake() override;
    // The boolean := true / false. Nothing without an animator.
    void Show();
    void Hide();
};

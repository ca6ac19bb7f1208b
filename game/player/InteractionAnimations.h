#pragma once
// Plays the "use" trigger on a station's animators; bound in level data.

#include "platform/core/Component.h"
#include "platform/present/Animator.h"

#include <vector>

class InteractionAnimations : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Animator>> animators;

    // The trigger "use" on every listed animator that exists and is active in the scene.
    void TriggerAnimation();
};

/*
 * Fires one animation trigger across a list of animators, passing over empty references and
 * inactive objects.
 */
#include "game/player/InteractionAnimations.h"

#include "platform/core/GameObject.h"

void InteractionAnimations::TriggerAnimation() {
    for (const auto& ref : animators) {
        engine::Animator* animator = ref.get();
        if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger("use");
    }
}

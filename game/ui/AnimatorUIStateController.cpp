/*
 * Drives one animator boolean to show or hide an element; Awake fills in the animator, so calls
 * before it can find none and do nothing.
 */
#include "game/ui/AnimatorUIStateController.h"

#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"

void AnimatorUIStateController::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void AnimatorUIStateController::Show() {
    if (engine::Animator* anim = animator.get()) anim->SetBool(parameterBoolName, true);
}

void AnimatorUIStateController::Hide() {
    if (engine::Animator* anim = animator.get()) anim->SetBool(parameterBoolName, false);
}

/*
 * Listens to the carrier's OnCarry event between OnEnable and OnDisable and passes each value to
 * the animator.
 */
#include "game/player/PlayerAnimator.h"

#include "game/player/Interactions.h"

void PlayerAnimator::Awake() {
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>());
    if (!interactions) interactions = engine::Ref<Interactions>(GetComponent<Interactions>());
}

void PlayerAnimator::CarryItem(bool state) {
    if (animator) animator->SetBool(CarryBool, state);
}

void PlayerAnimator::OnEnable() {
    Interactions* carrier = interactions.get();
    if (!carrier) return;
    carryListener_ = carrier->OnCarry.AddListener([this](bool state) { CarryItem(state); });
    // Remembers who holds the listener, so OnDisable unsubscribes from that same carrier even if
    // interactions has been reassigned meanwhile.
    subscribed_ = interactions;
}

void PlayerAnimator::OnDisable() {
    if (Interactions* carrier = subscribed_.get()) carrier->OnCarry.RemoveListener(carryListener_);
    subscribed_.Reset();
    carryListener_ = 0;
}

/*
 * Filters trigger contacts down to the player's collider and passes them on as events, turning the
 * player towards the target while contact lasts.
 */
#include "game/player/TriggerPlayer.h"

#include "game/player/Interactions.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace {
bool IsPlayer(const engine::Collider& other) {
    return other.CompareTag("Player");
}
} // namespace

void TriggerPlayer::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) OnTriggerEnterEvent.Invoke();
}

void TriggerPlayer::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other)) OnTriggerExitEvent.Invoke();
}

void TriggerPlayer::OnTriggerStay(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    OnTriggerStayEvent.Invoke();
    if (!LookAtTarget) return;
    // The event above fires even without a target; turning also needs an Interactions found from
    // the collider upwards.
    if (Interactions* carrier = other.GetComponentInParent<Interactions>())
        carrier->LookAtZone(LookAtTarget.get());
}

/*
 * Filters the player out of an area's contact events and forwards everything else to the level's
 * event slots; a stay contact may also turn a carrier toward a target.
 */
#include "game/venue/ClientTrigger.h"

#include "game/player/Interactions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void ClientTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) OnTriggerEnterEvent.Invoke();
}

void ClientTrigger::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) OnTriggerExitEvent.Invoke();
}

void ClientTrigger::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) return;
    OnTriggerStayEvent.Invoke();
    if (!LookAtTarget) return;
    // Objects without an Interactions component are passed over.
    if (auto* carrier = other.gameObject().GetComponent<Interactions>())
        carrier->LookAtZone(LookAtTarget.get());
}

/*
 * Gives a leaving visitor its last destination and the matching exit state, and takes characters
 * back when they touch this object's trigger. Both send-off methods first look up the visitor's
 * controller, then let HasTarget settle the case of no exit, and only then set destination and
 * state.
 */
#include "game/venue/ClientsExitController.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/ExitPoint.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void ClientsExitController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

// A false result means the visitor is already dealt with, pooled or, without a pool, switched off,
// so callers must return without touching it again.
bool ClientsExitController::HasTarget(const engine::Transform* target, engine::GameObject& client) const {
    if (target) return true;
    engine::Debug::LogWarning("[ClientsExitController] " + gameObject().name() + " has no exit position; " +
                              client.name() + " goes back to the pool.");
    if (NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get())
        pool->ReturnObjectToPool(&client);
    else
        client.SetActive(false);
    return false;
}

void ClientsExitController::ClientsExitFromCinemaAfterRestroom(engine::GameObject* client,
                                                               ExitPoint* specialExitPoint) {
    auto* ai = client ? client->GetComponent<ClientAIController>() : nullptr;
    if (!ai) return;
    const engine::Transform* target = nullptr;
    // A hall's own exit wins even for a car. With no carExitPosition a car falls through to the
    // walkers' exit, which may itself be null.
    if (specialExitPoint)
        target = &specialExitPoint->transform();
    else if (ai->npcType == NPCType::ClientCar && carExitPosition)
        target = carExitPosition.get();
    else
        target = clientExitPosition.get();
    if (!HasTarget(target, *client)) return;
    ai->SetClientDestination(target->position(), 0.0f, 0.0f);
    ai->SetClientState(ClientState::WalkToExitWithTips);
}

void ClientsExitController::ClientsExitFromCelebrity(engine::GameObject* client) {
    auto* ai = client ? client->GetComponent<ClientAIController>() : nullptr;
    if (!ai || !HasTarget(clientExitPosition.get(), *client)) return;
    ai->SetClientDestination(clientExitPosition->position(), 0.0f, 0.0f);
    ai->SetClientState(ClientState::WalkToExit);
}

void ClientsExitController::OnTriggerEnter(engine::Collider& other) {
    ExitPoint::TakeBack(other.gameObject());
}

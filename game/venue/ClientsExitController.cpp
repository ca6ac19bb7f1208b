#include "game/venue/ClientsExitController.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/ExitPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void ClientsExitController::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

void ClientsExitController::ClientsExitFromCinemaAfterRestroom(engine::GameObject* client, ExitPoint* specialExitPoint) {
    auto* ai = client ? client->GetComponent<ClientAIController>() : nullptr;
    if (!ai) return;
    const engine::Transform* target = nullptr;
    if (specialExitPoint)
        target = &specialExitPoint->transform();
    else if (ai->npcType == NPCType::ClientCar && carExitPosition)
        target = carExitPosition.get();
    else
        target = clientExitPosition.get();
    if (target) ai->SetClientDestination(target->position(), 0.0f, 0.0f);
    ai->SetClientState(ClientState::WalkToExitWithTips);
}

void ClientsExitController::ClientsExitFromCelebrity(engine::GameObject* client) {
    auto* ai = client ? client->GetComponent<ClientAIController>() : nullptr;
    if (!ai) return;
    if (clientExitPosition) ai->SetClientDestination(clientExitPosition->position(), 0.0f, 0.0f);
    ai->SetClientState(ClientState::WalkToExit);
}

void ClientsExitController::OnTriggerEnter(engine::Collider& other) { ExitPoint::TakeBack(other.gameObject()); }

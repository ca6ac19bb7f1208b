#include "game/venue/ClientsCreator.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/QueuesManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/Random.h"

#include <cstdio>

namespace {
std::string PositionText(const engine::Vector3& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return buf;
}
} // namespace

void ClientsCreator::Start() { StartCoroutine(SpawnLoop()); }

engine::Sequence ClientsCreator::SpawnLoop() {
    for (;;) {
        co_await engine::Seconds(0.1f);
        TrySpawn();
    }
}

engine::GameObject* ClientsCreator::TrySpawn() {
    // No celebrity comes yet, so only the ticket desks open the door.
    TicketsQueueManager* tickets = TicketsQueueManager::instance.get();
    if (!tickets || !tickets->CheckFreeSlotInQueues()) return nullptr;
    NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get();
    if (!pool || !clientStartPosition) return nullptr;
    engine::NavMeshHit hit;
    const engine::Vector3 start = clientStartPosition->position();
    if (!engine::NavMesh::SamplePosition(start, hit, 2.0f, engine::NavMesh::AllAreas)) {
        engine::Debug::LogWarning("[ClientsCreator] Spawn point " + PositionText(start) + " is not on NavMesh.");
        return nullptr;
    }
    engine::GameObject* client =
        pool->GetObjectFromPool(NPCType::Client, hit.position, engine::Quaternion::Euler(engine::Vector3(0, 180, 0)));
    if (!client) return nullptr;
    if (auto* agent = client->GetComponent<engine::NavMeshAgent>()) agent->avoidancePriority = engine::Random::Range(20, 99);
    client->SetName("Client" + std::to_string(engine::Random::Range(0, 99999999)));
    return client;
}

void ClientsCarCreator::Start() { StartCoroutine(SpawnLoop()); }

engine::Sequence ClientsCarCreator::SpawnLoop() {
    for (;;) {
        co_await engine::Seconds(engine::Random::Range(2.5f, 5.0f));
        TrySpawn();
    }
}

engine::GameObject* ClientsCarCreator::TrySpawn() {
    OutdoorTicketsQueueManager* queues = queueManager.get();
    if (!queues || !queues->CheckFreeSlotInQueues()) return nullptr;
    NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get();
    if (!pool || !clientCarStartPosition) return nullptr;
    engine::NavMeshHit hit;
    const engine::Vector3 start = clientCarStartPosition->position();
    if (!engine::NavMesh::SamplePosition(start, hit, 2.0f, engine::NavMesh::AllAreas)) {
        engine::Debug::LogWarning("[ClientsCarCreator] Spawn point " + PositionText(start) + " is too far from NavMesh.");
        return nullptr;
    }
    engine::GameObject* car =
        pool->GetObjectFromPool(NPCType::ClientCar, hit.position, engine::Quaternion::Euler(engine::Vector3(0, -90, 0)));
    if (!car) return nullptr;
    auto* ai = car->GetComponent<ClientAIController>();
    const auto slot = queues->GetFreePositionInQueues(car);
    if (!slot || !ai) {
        // Never leave a car standing at its spawn point for good: send it out (or back at once).
        if (ClientsExitController* exit = ClientsExitController::instance.get())
            exit->ClientsExitFromCelebrity(car);
        else
            pool->ReturnObjectToPool(car);
        return car;
    }
    car->SetName("ClientCar_" + std::to_string(engine::Random::Range(0, 999)));
    if (auto* agent = car->GetComponent<engine::NavMeshAgent>()) agent->avoidancePriority = 0;
    ai->SetClientDestination(slot->position, 0.0f, slot->eulerAngles.y);
    ai->SetClientState(ClientState::ToTickets_Outdoor);
    return car;
}

/*
 * Feeds visitors into the venue with two endless timed loops, one for walkers and one for cars.
 * Each attempt tests for queue room first, then finds a start point on the mesh, then asks the
 * shared pool for a character, and a step that fails ends the attempt with null until the next
 * tick. A walker is left to its own controller once named, while a car must win a queue slot here
 * before it is sent off.
 */
#include "game/venue/ClientsCreator.h"

#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/SpawnPoint.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/Random.h"

namespace {

// The celebrity holds its fans back for a moment after it arrives; a celebrity brain without that
// hold-back welcomes them at once.
template <class Brain> bool ReadyForFans(const Brain& brain) {
    // The test has to sit in a template: there the branch for a missing ReadyToFan is discarded
    // instead of failing to compile.
    if constexpr (requires { brain.ReadyToFan; })
        return brain.ReadyToFan;
    else
        return true;
}

bool FreeSlot(const QueuesManager* group) {
    return group && group->CheckFreeSlotInQueues();
}

} // namespace

// Ticket room alone settles it. Otherwise each link is checked for null in turn, so no controller,
// no celebrity object or no brain all mean no spawn.
bool ClientsCreator::SpawnAllowed() {
    if (FreeSlot(TicketsQueueManager::instance.get())) return true;
    const CelebrityAIController* arrivals = CelebrityAIController::instance.get();
    const engine::GameObject* celebrity = arrivals ? arrivals->celebrityCurrent.get() : nullptr;
    const CelebrityAI* brain = celebrity ? celebrity->GetComponent<CelebrityAI>() : nullptr;
    if (!brain || !ReadyForFans(*brain)) return false;
    return FreeSlot(CelebrityQueueManager::instance.get()) || FreeSlot(CoffeeQueueManager::instance.get());
}

void ClientsCreator::Start() {
    if (!clientStartPosition)
        engine::Debug::LogWarning("[ClientsCreator] " + gameObject().name() +
                                  " has no clientStartPosition; no visitor will come.");
    StartCoroutine(SpawnLoop());
}

engine::Sequence ClientsCreator::SpawnLoop() {
    for (;;) {
        co_await engine::Seconds(kSpawnWait);
        TrySpawn();
    }
}

engine::GameObject* ClientsCreator::TrySpawn() {
    if (!SpawnAllowed()) return nullptr;
    const auto start =
        SpawnPoint::OnMesh(clientStartPosition.get(), "[ClientsCreator] Spawn point ", " is not on NavMesh.");
    NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get();
    if (!start || !pool) return nullptr;
    engine::GameObject* client = pool->GetObjectFromPool(NPCType::Client, *start, SpawnPoint::Yaw(180.0f));
    if (!client) return nullptr;
    if (auto* agent = client->GetComponent<engine::NavMeshAgent>())
        agent->avoidancePriority = engine::Random::Range(20, 99);
    // The drawn number is not checked against names in use, so two visitors may share a name.
    client->SetName("Client" + std::to_string(engine::Random::Range(0, 99999999)));
    return client;
}

void ClientsCarCreator::Start() {
    if (!clientCarStartPosition || !queueManager)
        engine::Debug::LogWarning("[ClientsCarCreator] " + gameObject().name() +
                                  " needs clientCarStartPosition and queueManager; no car will come.");
    StartCoroutine(SpawnLoop());
}

engine::Sequence ClientsCarCreator::SpawnLoop() {
    for (;;) {
        co_await engine::Seconds(engine::Random::Range(2.5f, 5.0f));
        TrySpawn();
    }
}

engine::GameObject* ClientsCarCreator::TrySpawn() {
    OutdoorTicketsQueueManager* queues = queueManager.get();
    if (!FreeSlot(queues)) return nullptr;
    const auto start = SpawnPoint::OnMesh(clientCarStartPosition.get(), "[ClientsCarCreator] Spawn point ",
                                          " is too far from NavMesh.");
    NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get();
    if (!start || !pool) return nullptr;
    engine::GameObject* car = pool->GetObjectFromPool(NPCType::ClientCar, *start, SpawnPoint::Yaw(-90.0f));
    if (!car) return nullptr;
    auto* ai = car->GetComponent<ClientAIController>();
    // The slot is asked for only after the pool has handed out the car, because the queue group
    // takes the car itself as argument; a car without a ClientAIController asks for none.
    const auto slot = ai ? queues->GetFreePositionInQueues(car) : std::nullopt;
    if (!slot) {
        pool->ReturnObjectToPool(car);
        return nullptr;
    }
    car->SetName("ClientCar_" + std::to_string(engine::Random::Range(0, 999)));
    // A fixed 0 lies below the priorities drawn for walkers, which start at 20.
    if (auto* agent = car->GetComponent<engine::NavMeshAgent>()) agent->avoidancePriority = 0;
    ai->SetClientDestination(slot->position, 0.0f, slot->eulerAngles.y);
    ai->SetClientState(ClientState::ToTickets_Outdoor);
    return car;
}

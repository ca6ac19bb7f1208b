/*
 * Runs an endless timed loop that fills one hall with VIP visitors. An attempt checks the hall
 * before the pool, so a full hall costs no character. The visitor is then given a seat and added
 * to the hall before it starts walking, and a refusal at either step sends it back to the pool.
 */
#include "game/venue/ClientsVIPCreator.h"

#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/SpawnPoint.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/Random.h"

void ClientsVIPCreator::Start() {
    if (!clientVIPStartPosition || !cinemaHallVIP)
        engine::Debug::LogWarning(
            "[ClientsVIPCreator] " + gameObject().name() +
            " needs clientVIPStartPosition and cinemaHallVIP; no VIP visitor will come.");
    StartCoroutine(SpawnLoop());
}

engine::Sequence ClientsVIPCreator::SpawnLoop() {
    for (;;) {
        co_await engine::Seconds(engine::Random::Range(kMinWait, kMaxWait));
        TrySpawn();
    }
}

engine::GameObject* ClientsVIPCreator::TrySpawn() {
    CinemaHallController* hall = cinemaHallVIP.get();
    if (!hall || !hall->CheckFreeSeats()) return nullptr;
    const auto start = SpawnPoint::OnMesh(clientVIPStartPosition.get(), "[ClientsVIPCreator] Spawn point ",
                                          " is off NavMesh.");
    NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get();
    if (!start || !pool) return nullptr;
    engine::GameObject* vip = pool->GetObjectFromPool(NPCType::ClientVIP, *start, SpawnPoint::Yaw(180.0f));
    if (!vip) return nullptr;
    if (auto* agent = vip->GetComponent<engine::NavMeshAgent>())
        agent->avoidancePriority = engine::Random::Range(20, 40);
    vip->SetName("ClientVIP");
    auto* ai = vip->GetComponent<ClientAIController>();
    // Both calls must succeed before the walk starts. Without a controller no seat is asked for,
    // and the null seat also skips AddClients, so the hall is not given a visitor that cannot be
    // sent to it.
    const engine::Transform* seat = ai ? hall->GetFreeSeatPosition(vip) : nullptr;
    if (!seat || !hall->AddClients(vip)) {
        pool->ReturnObjectToPool(vip);
        return nullptr;
    }
    // The seat's yaw goes along with its position, so the order carries a facing as well as a
    // place.
    ai->SetClientDestination(seat->position(), 0.0f, seat->eulerAngles().y);
    ai->SetClientState(ClientState::WalkToCinemaHall);
    return vip;
}

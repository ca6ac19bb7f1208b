#include "game/venue/RestroomController.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsExitController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void RestroomController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void RestroomController::Start() {
    size_t slots = 0;
    for (const auto& marker : clientSeatingPositions)
        if (marker && marker->gameObject().activeSelf()) ++slots;
    clients.assign(slots, {});
    clientCleanedPositions.assign(slots, true);
    if (purchased) OnPurchased.Invoke();
    if (managerAI) AddManagerAI();
}

bool RestroomController::CheckFreeSeats() const {
    bool anyClean = false;
    for (bool clean : clientCleanedPositions)
        anyClean = anyClean || clean;
    if (!anyClean || !purchased) return false;
    for (const auto& c : clients)
        if (!c) return true;
    return false;
}

bool RestroomController::AddClients(engine::GameObject* client) {
    if (!client || !CheckFreeSeats()) return false;
    for (auto& slot : clients) {
        if (slot) continue;
        slot = engine::Ref<engine::GameObject>(client);
        return true;
    }
    return false;
}

engine::Vector3 RestroomController::MarkerPosition(size_t index) const {
    if (index >= clientSeatingPositions.size() || !clientSeatingPositions[index]) return {};
    return clientSeatingPositions[index]->position();
}

engine::Vector3 RestroomController::GetClientSeatPosition(const engine::GameObject* client) const {
    if (!client) return {};
    for (size_t i = 0; i < clients.size(); ++i)
        if (clients[i].get() == client) return MarkerPosition(i);
    return {};
}

engine::Vector3 RestroomController::GetFreeSeatPosition() const {
    for (size_t i = 0; i < clients.size(); ++i)
        if (!clients[i]) return MarkerPosition(i);
    return {};
}

bool RestroomController::CheckClientsIsNotEmpty() const {
    if (!purchased) return false;
    for (const auto& c : clients)
        if (c) return true;
    return false;
}

void RestroomController::RemoveClients(engine::GameObject* client) {
    if (!client) return;
    if (ClientsExitController* exit = ClientsExitController::instance.get())
        exit->ClientsExitFromCinemaAfterRestroom(client, nullptr);
    for (auto& slot : clients)
        if (slot.get() == client) slot = {};
}

void RestroomController::PlayerPurchase() {
    purchased = true;
    OnPurchased.Invoke();
}

void RestroomController::AddManagerAI() {
    managerAI = true;
    StopAllCoroutines();
    OnAddManagerAI.Invoke();
    OnManagerAIStartWork.Invoke();
}

void RestroomCabineController::OnTriggerEnter(engine::Collider& other) {
    ClientAIController* client = other.GetComponentInParent<ClientAIController>();
    if (!client) return;
    StartCoroutine(Stay(engine::Ref<engine::GameObject>(&client->gameObject())));
}

engine::Sequence RestroomCabineController::Stay(engine::Ref<engine::GameObject> client) {
    co_await engine::Seconds(delay);
    if (RestroomController* restroom = RestroomController::instance.get())
        restroom->RemoveClients(client.get());
}

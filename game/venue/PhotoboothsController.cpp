#include "game/venue/PhotoboothsController.h"

#include "game/player/ItemReceiver.h"
#include "game/venue/ClientsExitController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"

void PhotoboothsController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void PhotoboothsController::Start() {
    size_t slots = 0;
    for (const auto& marker : clientSeatingPositions)
        if (marker && marker->gameObject().activeSelf()) ++slots;
    clients.assign(slots, {});
}

bool PhotoboothsController::CheckFreeSeats() {
    bool anyClean = false;
    for (bool clean : clientCleanedPositions) anyClean = anyClean || clean;
    int bought = 0;
    for (bool b : boughtPositions) bought += b ? 1 : 0;
    if (!anyClean || bought == 0 || !purchased) return false;
    int taken = 0;
    bool anyEmpty = false;
    for (const auto& c : clients) {
        if (c) ++taken;
        else anyEmpty = true;
    }
    if (taken >= bought || !anyEmpty) return false;
    if (itemReceiver && itemReceiver->isEmpty()) return false;
    return true;
}

bool PhotoboothsController::AddClients(engine::GameObject* client) {
    if (!client || !CheckFreeSeats()) return false;
    for (auto& slot : clients) {
        if (slot) continue;
        slot = engine::Ref<engine::GameObject>(client);
        return true;
    }
    return false;
}

engine::Vector3 PhotoboothsController::MarkerPosition(size_t index) const {
    if (index >= clientSeatingPositions.size() || !clientSeatingPositions[index]) return {};
    return clientSeatingPositions[index]->position();
}

engine::Vector3 PhotoboothsController::GetClientSeatPosition(const engine::GameObject* client) const {
    if (!client) return {};
    for (size_t i = 0; i < clients.size(); ++i)
        if (clients[i].get() == client) return MarkerPosition(i);
    return {};
}

engine::Vector3 PhotoboothsController::GetFreeSeatPosition() const {
    for (size_t i = 0; i < clients.size(); ++i)
        if (!clients[i]) return MarkerPosition(i);
    return {};
}

bool PhotoboothsController::CheckClientsIsNotEmpty() const {
    if (!purchased) return false;
    for (const auto& c : clients)
        if (c) return true;
    return false;
}

void PhotoboothsController::RemoveClients(engine::GameObject* client) {
    if (!client) return;
    if (ClientsExitController* exit = ClientsExitController::instance.get())
        exit->ClientsExitFromCinemaAfterRestroom(client, nullptr);
    for (auto& slot : clients)
        if (slot.get() == client) slot = {};
}

/*
 * Keeps restroom visitors in a slot list that runs parallel to the cabin markers. Start sizes the
 * list, AddClients fills it, and the position getters turn a slot index into a marker position. A
 * cabin's trigger starts a timed stay that ends in RemoveClients on the published restroom, which
 * empties the slot again.
 */
#include "game/venue/RestroomController.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/VisitorSlots.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void RestroomController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void RestroomController::Start() {
    // Slot n stands at marker n of the whole list, so active markers have to come before inactive
    // ones. Three markers with the last one off give two slots, at markers 0 and 1.
    size_t slots = 0;
    for (const auto& marker : clientSeatingPositions)
        if (marker && marker->gameObject().activeSelf()) ++slots;
    clients.assign(slots, {});
    clientCleanedPositions.assign(slots, true);
    // A restroom that starts out bought raises the same event here that PlayerPurchase raises
    // during play.
    if (purchased) OnPurchased.Invoke();
    if (managerAI) AddManagerAI();
}

// With no slots the loop finds no clean place, so the answer is false even when bought.
bool RestroomController::CheckFreeSeats() const {
    bool anyClean = false;
    for (bool clean : clientCleanedPositions)
        anyClean = anyClean || clean;
    return anyClean && purchased && VisitorSlots::FirstFree(clients) >= 0;
}

bool RestroomController::AddClients(engine::GameObject* client) {
    return client && CheckFreeSeats() && VisitorSlots::Take(clients, client);
}

engine::Vector3 RestroomController::MarkerPosition(size_t index) const {
    if (index >= clientSeatingPositions.size() || !clientSeatingPositions[index]) return {};
    return clientSeatingPositions[index]->position();
}

engine::Vector3 RestroomController::GetClientSeatPosition(const engine::GameObject* client) const {
    const int slot = VisitorSlots::IndexOf(clients, client);
    return slot < 0 ? engine::Vector3() : MarkerPosition(static_cast<size_t>(slot));
}

engine::Vector3 RestroomController::GetFreeSeatPosition() const {
    const int slot = VisitorSlots::FirstFree(clients);
    return slot < 0 ? engine::Vector3() : MarkerPosition(static_cast<size_t>(slot));
}

bool RestroomController::CheckClientsIsNotEmpty() const {
    return purchased && VisitorSlots::AnyTaken(clients);
}

void RestroomController::RemoveClients(engine::GameObject* client) {
    if (!client) return;
    // The slot is emptied even when no exit controller exists; only the send-off is skipped then.
    if (ClientsExitController* exit = ClientsExitController::instance.get())
        exit->ClientsExitFromCinemaAfterRestroom(client, nullptr);
    VisitorSlots::Free(clients, client);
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
    // The reference is resolved after the wait, and RemoveClients ignores a null result.
    co_await engine::Seconds(delay);
    if (RestroomController* restroom = RestroomController::instance.get())
        restroom->RemoveClients(client.get());
}

/*
 * Keeps a row of visitor slots beside per-place bought and clean flags, and decides who may come
 * in. Start sizes the slots, so visitors are refused before it runs. AddClients fills a slot after
 * CheckFreeSeats agrees, ClientEnterInCabine updates that place's clean flag when the visitor
 * arrives, and RemoveClients sends it to the exit and frees the slot. The flag lists may be
 * shorter than the slots and grow when written.
 */
#include "game/venue/PhotoboothsController.h"

#include "game/player/ItemReceiver.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/VisitorSlots.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

void PhotoboothsController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void PhotoboothsController::Start() {
    size_t slots = 0;
    for (const auto& marker : clientSeatingPositions)
        if (marker && marker->gameObject().activeSelf()) ++slots;
    clients.assign(slots, {});
    // Short flag lists are read as "not bought" and "not clean" past their end.
    if (boughtPositions.size() < slots || clientCleanedPositions.size() < slots)
        engine::Debug::LogWarning(gameObject().name() + ": " + std::to_string(slots) + " places but " +
                                  std::to_string(boughtPositions.size()) + " bought and " +
                                  std::to_string(clientCleanedPositions.size()) +
                                  " clean flags; missing places count as not bought and not clean");
    if (purchased) OnPurchased.Invoke();
    if (managerAI) AddManagerAI();
}

bool PhotoboothsController::CheckFreeSeats() {
    bool anyClean = false;
    for (bool clean : clientCleanedPositions)
        anyClean = anyClean || clean;
    int bought = 0;
    for (bool b : boughtPositions)
        bought += b ? 1 : 0;
    if (!anyClean || bought == 0 || !purchased) return false;
    int taken = 0;
    bool anyEmpty = false;
    for (const auto& c : clients) {
        if (c)
            ++taken;
        else
            anyEmpty = true;
    }
    // Compares totals: with three slots, two bought and two taken, 2 >= 2 refuses although one
    // slot is still empty.
    if (taken >= bought || !anyEmpty) return false;
    // Asked last because the question itself raises the empty notice, so a point that would refuse
    // anyway stays quiet.
    if (itemReceiver && itemReceiver->isEmpty()) return false;
    return true;
}

bool PhotoboothsController::AddClients(engine::GameObject* client) {
    if (!client || !CheckFreeSeats()) return false;
    return VisitorSlots::Take(clients, client);
}

engine::Vector3 PhotoboothsController::MarkerPosition(size_t index) const {
    // Zero stands for a missing marker as well, so callers cannot tell it from a marker at the
    // origin.
    if (index >= clientSeatingPositions.size() || !clientSeatingPositions[index]) return {};
    return clientSeatingPositions[index]->position();
}

int PhotoboothsController::SlotOf(const engine::GameObject* client) const {
    return VisitorSlots::IndexOf(clients, client);
}

engine::Vector3 PhotoboothsController::GetClientSeatPosition(const engine::GameObject* client) const {
    const int slot = SlotOf(client);
    return slot < 0 ? engine::Vector3() : MarkerPosition(static_cast<size_t>(slot));
}

engine::Vector3 PhotoboothsController::GetFreeSeatPosition() const {
    const int slot = VisitorSlots::FirstFree(clients);
    return slot < 0 ? engine::Vector3() : MarkerPosition(static_cast<size_t>(slot));
}

bool PhotoboothsController::CheckClientsIsNotEmpty() const {
    return purchased && VisitorSlots::AnyTaken(clients);
}

void PhotoboothsController::RemoveClients(engine::GameObject* client) {
    if (!client) return;
    // The exit runs while the visitor still holds its slot; without an exit controller the slot is
    // freed all the same.
    if (ClientsExitController* exit = ClientsExitController::instance.get())
        exit->ClientsExitFromCinemaAfterRestroom(client, nullptr);
    VisitorSlots::Free(clients, client);
}

void PhotoboothsController::ClientEnterInCabine(engine::GameObject* client) {
    const int slot = SlotOf(client);
    if (slot < 0) return;
    const size_t i = static_cast<size_t>(slot);
    if (clientCleanedPositions.size() <= i) clientCleanedPositions.resize(i + 1, false);
    // The order decides the result: with needClean set and goods in supply the flag goes false,
    // then true, and the place ends clean. With needClean off and an empty supply it keeps its old
    // value.
    if (needClean) clientCleanedPositions[i] = false;
    if (itemReceiver && !itemReceiver->isEmpty()) clientCleanedPositions[i] = true;
}

void PhotoboothsController::_UpdateCabinesStatuses() {
    if (!itemReceiver) return;
    // The larger count covers slots that had no flag yet: four slots and two flags become four
    // clean flags.
    const size_t places = std::max(clients.size(), clientCleanedPositions.size());
    clientCleanedPositions.assign(places, true);
}

void PhotoboothsController::_AddCabine(int index) {
    // Before Start the slot list is still empty, so the marker count is what lets a place be
    // bought that early.
    const size_t places = std::max(clients.size(), clientSeatingPositions.size());
    if (index < 0 || static_cast<size_t>(index) >= places) {
        engine::Debug::LogWarning(gameObject().name() + ": _AddCabine(" + std::to_string(index) +
                                  ") has no such place");
        return;
    }
    // With two flags, index 3 grows the list to four, and index 2 is filled in as not bought.
    if (boughtPositions.size() <= static_cast<size_t>(index))
        boughtPositions.resize(static_cast<size_t>(index) + 1, false);
    boughtPositions[static_cast<size_t>(index)] = true;
}

void PhotoboothsController::PlayerPurchase() {
    purchased = true;
    OnPurchased.Invoke();
}

void PhotoboothsController::AddManagerAI() {
    managerAI = true;
    // Stopping comes first, so coroutines that the handlers below start on this object survive.
    StopAllCoroutines();
    OnAddManagerAI.Invoke();
    OnManagerAIStartWork.Invoke();
}

#pragma once
// A row of places (photobooth cabins; coffee tables in the derived CoffeeController), each holding
// at most one visitor for a short stay. The point answers whether a visitor can be taken, hands out
// the lowest empty slot and sends the visitor out with tips when its place ends the stay.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Vector3.h"

#include <vector>

class ItemReceiver;

class PhotoboothsController : public engine::Behaviour {
public:
    // The last photobooth point created wins (the coffee point publishes under its own instance).
    static inline engine::Ref<PhotoboothsController> instance;

    // ---- level data ----
    bool purchased = false;
    bool managerAI = false; // a hired manager works here (only raises events)
    std::vector<engine::Ref<engine::Transform>> clientSeatingPositions; // place markers
    std::vector<bool> boughtPositions;        // per place; missing entries count as not bought
    std::vector<bool> clientCleanedPositions; // per place; missing entries count as not clean
    bool needClean = true;                    // a visitor entering a place makes it unclean
    engine::Ref<ItemReceiver> itemReceiver;   // the point's supply; while empty it takes nobody
    engine::EventSlot OnPurchased, OnAddManagerAI, OnManagerAIStartWork;

    // ---- state ----
    // One slot per place marker whose object is active, made at start; slot i is marker i.
    std::vector<engine::Ref<engine::GameObject>> clients;

    bool Purchased() const { return purchased; }
    // The point can take a visitor: a clean place, a bought place and the point bought; fewer
    // visitors than bought places; an empty slot; and a supply (when set) that is not empty
    // (asking it raises its empty notice).
    bool CheckFreeSeats();
    // Puts the visitor in the lowest empty slot when CheckFreeSeats holds. `client` may be null
    // (refused).
    bool AddClients(engine::GameObject* client);
    // Marker position of the visitor's slot; zero when it holds none.
    engine::Vector3 GetClientSeatPosition(const engine::GameObject* client) const;
    // Marker position of the lowest empty slot; zero when none.
    engine::Vector3 GetFreeSeatPosition() const;
    // At least one slot taken and the point bought.
    bool CheckClientsIsNotEmpty() const;
    // Sends the visitor out with tips and empties its slot.
    void RemoveClients(engine::GameObject* client);
    // The visitor's place turns unclean (needClean) unless the supply still holds goods; a visitor
    // without a slot changes nothing.
    void ClientEnterInCabine(engine::GameObject* client);
    // With a supply receiver every place is clean again; without one nothing.
    void _UpdateCabinesStatuses();
    // Marks place `index` bought. @param index 0..places-1; others are logged and ignored.
    void _AddCabine(int index);
    void PlayerPurchase();
    void AddManagerAI();

    // The slot the visitor holds, or -1.
    int SlotOf(const engine::GameObject* client) const;

    void Awake() override;
    void Start() override;

protected:
    engine::Vector3 MarkerPosition(size_t index) const;
};

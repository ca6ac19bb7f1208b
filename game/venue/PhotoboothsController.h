#pragma once
// A row of places (photobooth cabins; coffee tables in the derived CoffeeController), each holding
// at most one visitor for a short stay. So far the free-place test and the slots the queues and
// visitors use; the places' own controllers and the cleaning handlers grow here.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

#include <vector>

class ItemReceiver;

class PhotoboothsController : public engine::Behaviour {
public:
    // The last photobooth point created wins (the coffee point publishes under its own instance).
    static inline engine::Ref<PhotoboothsController> instance;

    // ---- level data ----
    bool purchased = false;
    bool managerAI = false;
    std::vector<engine::Ref<engine::Transform>> clientSeatingPositions; // place markers
    std::vector<bool> boughtPositions;        // per place; missing entries count as not bought
    std::vector<bool> clientCleanedPositions; // per place; missing entries count as not clean
    bool needClean = true;
    engine::Ref<ItemReceiver> itemReceiver; // the point's supply; while empty it takes nobody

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

    void Awake() override;
    void Start() override;

protected:
    engine::Vector3 MarkerPosition(size_t index) const;
};

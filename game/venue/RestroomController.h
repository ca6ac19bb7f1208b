#pragma once
// The restrooms: the photobooths' slot model without bought places, supply or cleaning. Its
// cabins send each visitor out with tips after a short stay.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Vector3.h"
#include "platform/time/Sequence.h"

#include <vector>

class RestroomController : public engine::Behaviour {
public:
    // The last restroom created wins.
    static inline engine::Ref<RestroomController> instance;

    // ---- level data ----
    bool purchased = false;
    bool managerAI = false;
    std::vector<engine::Ref<engine::Transform>> clientSeatingPositions; // cabin markers
    engine::EventSlot OnPurchased, OnAddManagerAI, OnManagerAIStartWork;

    // ---- state ----
    std::vector<engine::Ref<engine::GameObject>> clients; // one slot per active marker, made at start
    std::vector<bool> clientCleanedPositions;             // one per slot, all clean, never changed

    bool Purchased() const { return purchased; }
    // A clean place, the restroom bought, and an empty slot.
    bool CheckFreeSeats() const;
    // Puts the visitor in the lowest empty slot when CheckFreeSeats holds; null is refused.
    bool AddClients(engine::GameObject* client);
    // Marker of the visitor's slot; zero when it holds none.
    engine::Vector3 GetClientSeatPosition(const engine::GameObject* client) const;
    engine::Vector3 GetFreeSeatPosition() const;
    bool CheckClientsIsNotEmpty() const;
    // Sends the visitor out with tips and empties its slot.
    void RemoveClients(engine::GameObject* client);
    void PlayerPurchase();
    void AddManagerAI();

    void Awake() override;
    void Start() override;

private:
    engine::Vector3 MarkerPosition(size_t index) const;
};

// One restroom cabin: any visitor touching it leaves with tips `delay` seconds later.
class RestroomCabineController : public engine::Behaviour {
public:
    float delay = 2.0f; // game seconds

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence Stay(engine::Ref<engine::GameObject> client);
};

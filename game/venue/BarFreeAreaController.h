#pragma once
// The standing area beside the bar: served visitors wait here, standing, for a hall seat instead
// of in a line. It lists them oldest first, draws free spots for newcomers and raises a readiness
// notice periodically so the level's hand-over can move the oldest on to a hall.

#include "game/venue/QueuesManager.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Vector3.h"
#include "platform/time/Sequence.h"

#include <vector>

class BarFreeAreaController : public engine::Behaviour {
public:
    // The last area created wins.
    static inline engine::Ref<BarFreeAreaController> instance;

    // ---- level data ----
    int clientsMaxCount = 15;            // the most visitors standing at once
    float delayToCheckTransition = 1.0f; // game seconds between readiness notices (0: every frame)
    engine::EventSlot OnCheckReady;
    // The area is this object's box: centred on its position, its local scale the full size.

    // ---- state ----
    std::vector<engine::Ref<engine::GameObject>> clients; // oldest first

    // A spot is free when no listed visitor stands this close in the ground plane.
    static constexpr float kSpacing = 1.0f;
    static constexpr float kMeshNear = 0.3f;
    // Draws per free-spot request: a crowded box or one off the mesh would otherwise hang the frame.
    static constexpr int kMaxDraws = 64;

    // The queries below first drop listed visitors that went back to their pool or moved on (not
    // active, or no longer walking to the area): they are never seated from here.
    bool CheckFreeSlotInArea();
    bool CheckAreaIsNotEmpty();
    // A random point of the box near the mesh and kSpacing from every listed visitor; the zero
    // position when kMaxDraws draws find none (the visitor then stays where it stands).
    engine::Vector3 GetFreePositionInArea();
    // Appends the visitor when there is a free slot; false (nothing changes) otherwise or for null.
    bool AddClientsToArea(engine::GameObject* client);
    // Removes and returns the oldest visitor; null when empty.
    engine::GameObject* RemoveClientsFromArea();
    void RemoveClientsFromArea(engine::GameObject* client);
    // The oldest visitor, not removed; null when empty.
    engine::GameObject* GetClientFromArea();
    const std::vector<engine::Ref<engine::GameObject>>& GetAllClientsArea() const { return clients; }
    // The mesh has a point within 0.3 of `position`.
    static bool CheckNavMeshHit(const engine::Vector3& position);

    void Awake() override;
    void OnEnable() override;

private:
    void DropStale();
    engine::Sequence ReadyTicker();
};

// The outdoor popcorn counters' queue group; it publishes itself and adds nothing.
class OutdoorPopcornController : public QueuesManager {
public:
    static inline engine::Ref<OutdoorPopcornController> instance;
    void Awake() override { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }
};

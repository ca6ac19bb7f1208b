#pragma once
// The VIP visitor spawner: every 0.5..1 s (drawn anew each time), while the VIP hall has a free
// seat, one VIP visitor from the pool appears at the start point, takes the hall's next seat and
// walks straight to it.

#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

class CinemaHallController;

class ClientsVIPCreator : public engine::Behaviour {
public:
    static constexpr float kMinWait = 0.5f;
    static constexpr float kMaxWait = 1.0f;

    // ---- level data ----
    engine::Ref<engine::Transform> clientVIPStartPosition;
    engine::Ref<CinemaHallController> cinemaHallVIP;

    // One spawn attempt. Returns the VIP visitor sent to its seat, or null: no free seat in the VIP
    // hall (or no hall), no pool, no start point, the start point is more than 2 from the mesh (a
    // warning), or the pool is full. A visitor handed out that the hall does not seat after all
    // goes straight back to the pool.
    engine::GameObject* TrySpawn();

    void Start() override;

private:
    engine::Sequence SpawnLoop();
};

#pragma once
// The ordinary visitor spawner: every 0.1 s of game time, while the ticket desks have room (or a
// celebrity that welcomes fans is in and its queue or the coffee queue has room), one visitor from
// the pool appears at the start point. The visitor picks its first queue itself when the pool
// resets it. Also the car spawner of the outdoor cinema and the coffee spawn marker.

#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

class ClientsCreator : public engine::Behaviour {
public:
    static constexpr float kSpawnWait = 0.1f;

    // ---- level data ----
    engine::Ref<engine::Transform> clientStartPosition;

    // Whether a visitor may come now: the ticket group has a free slot, or a celebrity is present
    // and ready for fans and the celebrity or the coffee group has a free slot. A missing group
    // counts as full.
    static bool SpawnAllowed();

    // One spawn attempt. Returns the visitor handed out, or null: not allowed now, no pool, no
    // start point, the start point is more than 2 from the mesh (a warning), or the pool is full.
    engine::GameObject* TrySpawn();

    void Start() override;

private:
    engine::Sequence SpawnLoop();
};

// Spawns car visitors every 2.5..5 s (drawn anew each time) while its outdoor ticket desks have
// room; each drives to the slot it was given.
class OutdoorTicketsQueueManager;
class ClientsCarCreator : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> clientCarStartPosition;
    engine::Ref<OutdoorTicketsQueueManager> queueManager;

    // One spawn attempt; returns the car visitor sent to a slot, or null. A car handed out that
    // then gets no slot (the chosen desk needs goods and has none) goes straight back to the pool
    // instead of standing at the start point and holding its pool place for good.
    engine::GameObject* TrySpawn();

    void Start() override;

private:
    engine::Sequence SpawnLoop();
};

// Marks the coffee spawn area in level data; no behaviour.
class ClientsCoffeeCreator : public engine::Behaviour {};

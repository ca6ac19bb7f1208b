#pragma once
// Spawns ordinary visitors every 0.1 s of game time while the ticket desks have room. The visitor
// picks its first queue itself when the pool resets it.

#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

class ClientsCreator : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> clientStartPosition;

    void Start() override;
    // One spawn attempt; returns the visitor handed out, or null.
    engine::GameObject* TrySpawn();

private:
    engine::Sequence SpawnLoop();
};

// Spawns car visitors every 2.5..5 s while the outdoor ticket desks have room.
class OutdoorTicketsQueueManager;
class ClientsCarCreator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> clientCarStartPosition;
    engine::Ref<OutdoorTicketsQueueManager> queueManager;

    void Start() override;
    engine::GameObject* TrySpawn();

private:
    engine::Sequence SpawnLoop();
};

// Marks the coffee spawn area in level data; no behaviour.
class ClientsCoffeeCreator : public engine::Behaviour {};

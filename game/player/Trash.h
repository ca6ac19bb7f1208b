#pragma once
// A trash point: swallows whatever the player throws in (one item per half of the carrier's drop
// delay while standing still in its volume) and counts it for the level's task.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>

class TaskScript;

class Trash : public engine::Behaviour {
public:
    // ---- level data ----
    engine::EventSlot OnThrowAway;
    engine::Ref<engine::Transform> LookAtTarget;
    engine::Ref<engine::Transform> interactiveZone; // the task marker moves onto it
    engine::Ref<TaskScript> myTask;
    TransactionSources transactionSource = TransactionSources::None;

    // ---- state ----
    int32_t itemAmount = 0; // items thrown in since the level started

    // OnThrowAway, then counts the item for the task. `item` may be null.
    void ThrowAway(engine::GameObject* item);

    void Start() override;
};

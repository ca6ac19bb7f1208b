#pragma once
// The hidden-objects reward track and its window: finds, level and claims under global keys.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class HiddenObjectsController;

class HiddenObjectBattlePass : public engine::Behaviour {
public:
    engine::Event<> OnBPWindowClose; // raised when the track window closes

    // Called by the hunt when the level's load completes outside collectibles events.
    void Init(HiddenObjectsController* controller);
    // The finds reach the track's total.
    bool IsFull() const;
};

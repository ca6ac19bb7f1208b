#pragma once
// The level's hidden-objects hunt: after a celebrity leaves, a countdown, then one object hidden
// at a place of the venue to be found within a minute; each find counts on the reward track.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include "game/events/HiddenObjectsData.h"
class HiddenObjectBattlePass;

class HiddenObjectsController : public engine::Behaviour {
public:
    static inline engine::Ref<HiddenObjectsController> instance; // the last one created wins

    // ---- level data ----
    engine::Ref<HiddenObjectsData> _hiddenObjectsData;
    engine::Ref<HiddenObjectBattlePass> _hiddenObjectBattlePass;

    // Raised with the found object's type as an int; the reward track listens.
    engine::Event<int> OnHiddenObjectFound;

    bool isSearching = false; // a search window runs
    bool IsSearching() const { return isSearching; }
    HiddenObjectsData* HiddenObjectsDataAsset() const { return _hiddenObjectsData.get(); }

    void Awake() override { instance = engine::Ref<HiddenObjectsController>(this); }
};

#pragma once
// The level's celebrity signing controller. So far only what others reach through it: the
// level's cash bag, the point unseen fans are moved to, the last signing's completion and whether
// its courier may serve. The signing visit grows here.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"

#include <cstdint>

class SoftBag;

class CelebrityWorkController : public engine::Behaviour {
public:
    // The last controller created wins.
    static inline engine::Ref<CelebrityWorkController> instance;

    engine::Ref<SoftBag> softbag; // the level's cash bag
    // Where fans walking to the celebrity queue are moved while neither they nor it are on screen.
    engine::Ref<engine::Transform> teleportTransform;
    // The last completed signing reward and the currency that completed it (the premiere
    // zone's cash pile reports both).
    int32_t EventRewardLast = 0;
    CurrencyType ProlongType = CurrencyType::greenCash;
    // The signing lets its courier serve the celebrity (set once the celebrity received posters).
    bool IsCanUseAssistant = false;
    int32_t starComeTimes = 0; // seated visits (saved with the signing)

    // The current signing's chance in percent; the celebrity capacity booster sets it to 100.
    int32_t randomWinChance = 0;

    void Awake() override;
};

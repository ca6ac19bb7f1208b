#pragma once
// The boss competition. So far what the task chain's load asks: whether the competition's HUD
// button shows; the ladder, the rival and the panel grow here.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class BossCompetitionManager : public engine::Behaviour {
public:
    // The first one created in the level keeps the place.
    static inline engine::Ref<BossCompetitionManager> Instance;
    static constexpr const char* EnabledBossCompetitionButtonKey = "EnabledBossCompetitionButton";

    // ---- level data ----
    engine::Ref<engine::GameObject> bossCompBtn; // the HUD button

    void Awake() override;

    // Shows the HUD button exactly when EnabledBossCompetitionButtonKey exists (a missing button
    // is skipped).
    void CheckToOpenBossCompetition();
};

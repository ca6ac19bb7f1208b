#pragma once
// The level-up window: 2.1 s of game time after a level-up it shows the new level, the feature
// the level unlocks and two rewards, a free one (2 gems and half the reference price) and one for
// a rewarded advert (4 gems and the full price); film tickets, twice the gems, in an event level.
// A claim locks both blocks, flies the icons, credits 1 s of real time later and opens the
// player-upgrade panel.
//
// The income reports carry what the claimed block credited.

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
class Text;
} // namespace engine
class GUIManager;
class LevelingSystem;
class LevelUpReward;
class SoundManager;

class LevelUpManager : public engine::Behaviour {
public:
    // The first one created stays.
    static inline engine::Ref<LevelUpManager> instance;

    static constexpr float kOpenDelay = 2.1f;   // seconds of game time after the level-up
    static constexpr float kCreditDelay = 1.0f; // seconds of real time after a claim
    static constexpr const char* RV_LevelUpReward = "RV_LevelUpReward";

    // ---- level data ----
    engine::Ref<engine::GameObject> levelUpScreenHolder;
    engine::Ref<engine::GameObject> rewardsHolder;
    engine::Ref<engine::Animator> levelUpScreenAnimator;
    engine::Ref<GUIManager> guiManager;
    engine::Ref<LevelingSystem> levelingSystem; // not read
    engine::Ref<engine::Text> levelNumberText;
    std::vector<engine::Ref<engine::GameObject>> levelUpFeatures; // element i: the feature of level i + 2
    engine::Ref<LevelUpReward> normalReward;
    engine::Ref<LevelUpReward> adsReward;

    // ---- state: the amounts of the last opening ----
    int32_t diamondAmount = 2;
    int32_t cashAmount = 0;
    int32_t adsDiamondAmount = 4;
    int32_t adsCashAmount = 0;

    void Awake() override;
    void Start() override;

    // The level-up event's handler: opens the window 2.1 s later (every call schedules one).
    void On_ShowLevelUp_Pressed();
    // The free claim (false) or the advert's success (true).
    void ClaimReward(bool isAds);
    // The advert button (true: paid with a coupon).
    void TryClaimReward(bool useTicket);

    void ShowLevelUpUI();

private:
    void SetRewardsAmounts();
    engine::Sequence OpenAfterDelay();
    engine::Sequence ClaimSequence(bool isAds);
    engine::Ref<SoundManager> soundManager_;
    int pop_ = 0;
};

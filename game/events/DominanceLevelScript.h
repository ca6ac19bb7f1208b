#pragma once
// One rung of the boss competition's ladder in its panel: both competitors' progress inside the
// level, whether the player reached it, and its reward (gems on even levels, the cinema's cash on
// odd ones), unlocked by the manager and claimed here. The reward state is kept under global keys
// ending in the level number.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>

class CashDependObject;

namespace engine {
class Animator;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

class DominanceLevelScript : public engine::Behaviour {
public:
    static constexpr const char* UnlockKey = "dom_reward_unlock";
    static constexpr const char* CollectedKey = "dom_reward_collected";
    static constexpr const char* CashAmountKey = "dom_reward_amount_cash";
    static constexpr const char* CashTypeKey = "dom_reward_type_cash";

    // ---- set by the manager at its start ----
    int32_t threshold = 0;
    int32_t level = 0;

    // ---- level data ----
    int32_t gemsRewardAmount = 0;
    int32_t softbagMultiplier = 3; // of the reference price, for the cash reward
    engine::EventSlot OnGemsClaimed;
    engine::Ref<engine::GameObject> rewardLock;
    engine::Ref<engine::GameObject> claimRewardBtn;
    engine::Ref<engine::GameObject> rewardCheckMark;
    engine::Ref<engine::Animator> rewardCheckMarkAnim;
    engine::Ref<engine::GameObject> domLevelUnlocked;
    engine::Ref<engine::GameObject> domLevelLocked;
    engine::Ref<engine::Animator> domLevelUnlockedAnim;
    engine::Ref<engine::GameObject> rewardGemsHolder;
    engine::Ref<engine::Text> rewardGemsText;
    engine::Ref<engine::Image> iconGemsReward;
    engine::Ref<engine::GameObject> rewardCashHolder;
    engine::Ref<engine::Text> rewardCashText;
    engine::Ref<CashDependObject> cashDependObject;
    engine::Ref<engine::Slider> playerCreditsSlider;
    engine::Ref<engine::Slider> bossCreditsSlider;
    engine::Ref<engine::Text> levelTextUnlocked;
    engine::Ref<engine::Text> levelTextLocked;
    engine::Ref<engine::GameObject> playerPositionGO;
    engine::Ref<engine::GameObject> bossPositionGO;
    engine::Ref<engine::RectTransform> myRectTransform;

    // ---- state ----
    bool isRewardUnlocked = false;
    bool isRewardCollected = false;
    float playerCurCreditsValue = 0.0f;
    float bossCurCreditsValue = 0.0f;
    int32_t cashRewardAmount = 0;
    int32_t cashType = 0; // build index of the cinema that priced cashRewardAmount

    // The cell's start: number and threshold, both sliders 0..threshold at 0, the level labels,
    // level 1 shown as reached, and the reward state read from the keys. Threshold >= 0.
    void Init(int32_t levelNumber, int32_t levelThreshold);

    void CheckLevelStatus(bool unlocked);
    void UnlockReward();
    void LockStatus(bool status);
    void SetRewardType(bool isEven);
    void SetRewardAmount(bool isEven = false);
    void PlayerHolderStatus(bool show);
    void BossHolderStatus(bool show);
    // Both clamp to the slider's range (0..threshold without a slider).
    void PlayerCurrentValue(float value);
    void BossCurrentValue(float value);
    // Nothing unless unlocked and not yet collected (two taps in one frame pay once).
    void _ClaimReward();

    bool IsGemsReward() const { return isEvenReward_; }

private:
    float Clamp(float value) const;
    bool isEvenReward_ = false;
};

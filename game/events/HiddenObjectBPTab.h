#pragma once
// One tier's tab in the hidden-objects reward track window: the level number, the reward's
// picture, amount and description, the progress bar and the locked, claim and collected marks.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>

class BaseReward;

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

enum class TabState : int32_t { Locked = 0, Unclaimed = 1, Claimed = 2 };

class HiddenObjectBPTab : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Text> _lockedLevelText;
    engine::Ref<engine::Text> _openedLevelText;
    engine::Ref<engine::GameObject> _rewardHolder;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::GameObject> _amountHolder;
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::GameObject> _lockedRewardHolder;
    engine::Ref<engine::GameObject> _claimHolder;     // holds the collect control
    engine::Ref<engine::GameObject> _collectedHolder; // the collected mark
    engine::Ref<engine::Button> _collectButton;

    // ---- state ----
    int32_t _levelIndex = 0;

    // Raised by the collect control.
    engine::Event<> OnCollectClicked;

    // Names the object "HO_BP_Tab_Level_<levelIndex>" and shows levelIndex + 1 and the reward
    // (none: no picture, amount or description). Replaces the collect control's listeners.
    void Init(int levelIndex, BaseReward* reward);
    // `progress` 0..1 goes to the bar only when `withProgress`.
    void SetStatus(TabState state, float progress, bool withProgress);
    // Shows the claim holder when enabled (from tab 1 on).
    void SetInteractable(bool isEnabled);
    void SetFullProgress();
    engine::RectTransform* RewardImageRectTransform() const;

private:
    bool IsStart() const { return _levelIndex == 0; }
};

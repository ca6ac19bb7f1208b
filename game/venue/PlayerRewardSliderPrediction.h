#pragma once
// The signing visit's slider: posters delivered against three marked limits, each with its
// poster count, its cash and an event raised once when the value reaches it (and a reset event
// when the slider hides). Its object starts active in the level: it hides itself when it wakes.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>

namespace engine {
class Animator;
class RectTransform;
class Slider;
class Text;
} // namespace engine

class PlayerRewardSliderPrediction : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Animator> sliderAnim;       // bool "warning"
    engine::Ref<engine::Animator> sliderHolderAnim; // state "Pop"
    engine::Ref<engine::RectTransform> firstRewardLine, secondRewardLine, thirdRewardLine;
    engine::Ref<engine::Text> firstRewardLimit, secondRewardLimit, thirdRewardLimit;
    engine::Ref<engine::Text> firstRewardValue, secondRewardValue, thirdRewardValue;
    engine::Ref<engine::Text> thirdRewardValueForFinalResultUI;
    engine::EventSlot OnFirstRewardLimit, OnSecondRewardLimit, OnThirdRewardLimit;
    engine::EventSlot OnFirstRewardLimitReset, OnSecondRewardLimitReset, OnThirdRewardLimitReset;

    // ---- state ----
    float firstLimit = 0.0f, secondLimit = 0.0f, thirdLimit = 0.0f;
    bool firstRewardEvent = false, secondRewardEvent = false, thirdRewardEvent = false;
    engine::Ref<engine::RectTransform> parentRectTransform; // the slider's own, taken when it wakes
    bool shown = false;

    // Maximum, limits and rewards; the marker lines sit at limit / maximum of the slider's width.
    void Setup(int maxValue, int first, int second, int third, int firstReward, int secondReward,
               int thirdReward);
    // Shows it (with "Pop") when hidden and a celebrity is seated.
    void Show();
    // Hides it, value 0, the three reset events, the fired flags cleared.
    void Hide();
    void AddValue();
    void ChangeSliderValue(int targetValue);
    // Third, second, first: a tier's event once, when the value reaches its limit.
    void CheckEventLimit(int targetValue);
    int GetValue() const;
    float RawValue() const;
    // The slider's maximum (the third limit without a slider).
    float MaxValue() const;
    void SetRawValue(float value);
    void CheckIfLowTime(bool isWarning);

    void Awake() override;
};

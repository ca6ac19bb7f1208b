/*
 * Turns a running count into a slider position and three reward tiers. Setup stores the limits,
 * fills the labels and places the marker lines; Show reveals the object, and AddValue or
 * ChangeSliderValue then pass new counts through CheckEventLimit before the slider moves. The
 * fired flags remember which tiers were reached until Hide clears them, which readies the slider
 * for another round.
 */
#include "game/venue/PlayerRewardSliderPrediction.h"

#include "game/state/Formatting.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

void PlayerRewardSliderPrediction::Awake() {
    parentRectTransform = GetComponent<engine::RectTransform>();
    Hide();
}

// Leaves the slider's value and the fired flags as they are; Hide resets those.
void PlayerRewardSliderPrediction::Setup(int maxValue, int first, int second, int third, int firstReward,
                                         int secondReward, int thirdReward) {
    if (slider) slider->SetMaxValue(static_cast<float>(maxValue));
    firstLimit = static_cast<float>(first);
    secondLimit = static_cast<float>(second);
    thirdLimit = static_cast<float>(third);
    auto label = [](const engine::Ref<engine::Text>& text, const std::string& value) {
        if (text) text->SetText(value);
    };
    label(firstRewardLimit, std::to_string(first));
    label(secondRewardLimit, std::to_string(second));
    label(thirdRewardLimit, std::to_string(third));
    label(firstRewardValue, Formatting::FormatPrice(firstReward));
    label(secondRewardValue, Formatting::FormatPrice(secondReward));
    label(thirdRewardValue, Formatting::FormatPrice(thirdReward));
    label(thirdRewardValueForFinalResultUI, Formatting::FormatPrice(thirdReward));
    const float width = parentRectTransform ? parentRectTransform->rect().width : 0.0f;
    // The first line's height is used for all three, so the other two move onto its row.
    const float y = firstRewardLine ? firstRewardLine->anchoredPosition.y : 0.0f;
    const float max = maxValue > 0 ? static_cast<float>(maxValue) : 1.0f; // an empty slider puts marks at 0
    // With maximum 20, width 400 and limit 5 the line lands at 5 / 20 * 400 = 100. A limit above
    // the maximum puts its line past the width.
    for (const auto& [line, limit] :
         {std::pair{firstRewardLine, firstLimit}, std::pair{secondRewardLine, secondLimit},
          std::pair{thirdRewardLine, thirdLimit}})
        if (line) line->anchoredPosition = engine::Vector2(limit / max * width, y);
}

void PlayerRewardSliderPrediction::Show() {
    if (shown) return;
    const CelebrityWorkController* work = CelebrityWorkController::instance.get();
    // Refusing leaves shown false, so a later call can try again.
    if (!work || !work->InPlace) return;
    shown = true;
    gameObject().SetActive(true);
    if (sliderHolderAnim) sliderHolderAnim->Play("Pop");
}

void PlayerRewardSliderPrediction::Hide() {
    shown = false;
    gameObject().SetActive(false);
    if (slider) slider->SetValue(0.0f);
    OnFirstRewardLimitReset.Invoke();
    OnSecondRewardLimitReset.Invoke();
    OnThirdRewardLimitReset.Invoke();
    firstRewardEvent = secondRewardEvent = thirdRewardEvent = false;
}

float PlayerRewardSliderPrediction::RawValue() const {
    return slider ? slider->value() : 0.0f;
}

float PlayerRewardSliderPrediction::MaxValue() const {
    return slider ? slider->maxValue() : thirdLimit;
}

void PlayerRewardSliderPrediction::SetRawValue(float value) {
    if (slider) slider->SetValue(value);
}

int PlayerRewardSliderPrediction::GetValue() const {
    // For example, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(RawValue())); // halves to even
}

void PlayerRewardSliderPrediction::AddValue() {
    ChangeSliderValue(static_cast<int>(std::nearbyint(RawValue() + 1.0f)));
}

void PlayerRewardSliderPrediction::ChangeSliderValue(int targetValue) {
    // Events go out before the slider moves, so a handler that reads GetValue still sees the old
    // count.
    CheckEventLimit(targetValue);
    SetRawValue(static_cast<float>(targetValue));
}

// A jump raises each unraised tier it passes, highest first: with limits 5, 10 and 15, a target of
// 12 raises the second and then the first. A flag is set before its event, so a handler that
// changes the value again does not raise the same tier twice. Lowering the value re-arms nothing.
void PlayerRewardSliderPrediction::CheckEventLimit(int targetValue) {
    const float v = static_cast<float>(targetValue);
    if (!thirdRewardEvent && v >= thirdLimit) {
        thirdRewardEvent = true;
        OnThirdRewardLimit.Invoke();
    }
    if (!secondRewardEvent && v >= secondLimit) {
        secondRewardEvent = true;
        OnSecondRewardLimit.Invoke();
    }
    if (!firstRewardEvent && v >= firstLimit) {
        firstRewardEvent = true;
        OnFirstRewardLimit.Invoke();
    }
}

void PlayerRewardSliderPrediction::CheckIfLowTime(bool isWarning) {
    if (sliderAnim) sliderAnim->SetBool("warning", isWarning);
}

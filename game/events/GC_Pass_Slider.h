#pragma once
// A season-pass bar (the pass window's level and parts bars, the event counter's parts bar): two
// icons, a value lerped towards its target, "{value}/{max}" and the number beside it.

#include "game/events/GC_Pass_SliderData.h"
#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <functional>

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
} // namespace engine

class GC_Pass_Slider : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Image> _imageFirst;
    engine::Ref<engine::Image> _imageSecond;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _progressText;             // may be none
    engine::Ref<engine::Text> _secondText;               // may be none
    engine::Ref<engine::Animator> _newlyCreatedItemAnim; // may be none
    engine::Ref<engine::Text> _newlyCreatedItemText;     // may be none

    // The record's icons (each when both image and sprite exist), then UpdateSlider over 0.5 s.
    void Init(const GC_Pass_SliderData& data);
    // Maximum from the record; lerps to currentProgress when the bar is shown, else sets it and
    // its text at once and runs onComplete at once. The second text shows secondProgress.
    void UpdateSlider(const GC_Pass_SliderData& data, float smoothDuration, std::function<void()> onComplete);
    // Starts the lerp; a move down (or none) is immediate. A newer lerp replaces a running one,
    // whose onComplete then runs at once so that nothing waits for it forever.
    void SmoothUpdateSlider(float targetValue, float duration, std::function<void()> onComplete);
    // Value = maximum, progress text "max".
    void SetMax();
    // 0.3 s of game time later: "Pop" on the new-item animator and "+value" in its text.
    void AnimationOnCreateNewItem(int itemValue);

    // Whether a lerp is running.
    bool IsLerping() const { return lerpRunning_; }

    // A lerp cut short by hiding the bar lands on its target and completes.
    void OnDisable() override;

private:
    engine::Sequence LerpSliderValue(float targetValue, float duration);
    void WriteProgress(int value) const;
    void ShowNewItem();
    void FinishLerp();

    engine::SequenceId lerp_{};
    bool lerpRunning_ = false;
    std::function<void()> lerpComplete_;
    float lerpTarget_ = 0.0f;
    int32_t newItemValue_ = 0;
};

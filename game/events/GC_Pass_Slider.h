#pragma once
// A season-pass bar (the pass window's level and parts bars, the event counter's parts bar): two
// icons, a value lerped towards its target, "{value}/{max}" and the number beside it.

#include "game/events/GC_Pass_SliderData.h"
#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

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
    // Maximum from the record; lerps to currentProgress when shown, else sets it at once.
    void UpdateSlider(const GC_Pass_SliderData& data, float smoothDuration, std::function<void()> onComplete);
    void SmoothUpdateSlider(float targetValue, float duration, std::function<void()> onComplete);
    void SetMax();
    void AnimationOnCreateNewItem(int itemValue);
};

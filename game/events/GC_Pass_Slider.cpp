#include "game/events/GC_Pass_Slider.h"

void GC_Pass_Slider::Init(const GC_Pass_SliderData& /*data*/) {}

void GC_Pass_Slider::UpdateSlider(const GC_Pass_SliderData& /*data*/, float /*smoothDuration*/,
                                  std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void GC_Pass_Slider::SmoothUpdateSlider(float /*targetValue*/, float /*duration*/,
                                        std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void GC_Pass_Slider::SetMax() {}

void GC_Pass_Slider::AnimationOnCreateNewItem(int /*itemValue*/) {}

#pragma once
// Sets a cover bar from a list's content: as many steps as the content has items, `itemsToCover`
// of them covered.

#include "platform/core/Component.h"

#include <cstdint>

namespace engine {
class RectTransform;
class Slider;
} // namespace engine

class SliderCoverController : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Slider> coverSlider;
    engine::Ref<engine::RectTransform> content;
    int32_t totalItems = 5;
    int32_t itemsToCover = 1;
    float itemHeight = 0.0f;

    // totalItems = the content's children, itemHeight = its height per item (0 for an empty
    // content); the bar's maximum = totalItems, its value = itemsToCover.
    void Init();
};

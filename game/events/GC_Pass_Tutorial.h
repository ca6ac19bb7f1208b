#pragma once
// The collectibles event's tutorial window: one page per tutorial record and the one-item gift.

#include "platform/core/Component.h"

class GC_Pass_Manager;

namespace engine {
class RectTransform;
} // namespace engine

// The tutorial's gift cell; its OK button shows once the gift is taken.
class GC_Tutorial_FreeRewardHolder : public engine::Behaviour {
public:
    // The cell shown or hidden, its OK button holder the opposite.
    void SetActive(bool active);
    // Where the gift's flying icon starts.
    engine::RectTransform* GiftIconRect() const;
};

class GC_Pass_Tutorial : public engine::Behaviour {
public:
    engine::Ref<GC_Tutorial_FreeRewardHolder> _gcTutorialFreeRewardHolder;

    // Builds the pages of the current event's tutorial and the gift cell.
    void Init(GC_Pass_Manager* manager);
};

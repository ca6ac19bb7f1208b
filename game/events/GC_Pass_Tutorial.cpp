#include "game/events/GC_Pass_Tutorial.h"

void GC_Tutorial_FreeRewardHolder::SetActive(bool /*active*/) {}

engine::RectTransform* GC_Tutorial_FreeRewardHolder::GiftIconRect() const {
    return nullptr;
}

void GC_Pass_Tutorial::Init(GC_Pass_Manager* /*manager*/) {}

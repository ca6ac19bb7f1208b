/*
 * Keeps the fill amount in range and copies the image's state into a draw item.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"
#include "platform/ui/UiDrawList.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? amount : Mathf::Clamp01(amount);
}

void Image::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::Image;
    item.sprite = activeSprite();
    item.imageType = type;
    item.fillMethod = fillMethod;
    float amount = fillAmount_;
    // Repeats the clamp because level data can reach the field without SetFillAmount, and turns
    // NaN into an empty fill.
    item.fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
    item.preserveAspect = preserveAspect;
}

} // namespace engine

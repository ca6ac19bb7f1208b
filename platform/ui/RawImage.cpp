/*
 * Draws as an ordinary image item with the texture name in the sprite field; the item's other
 * fields are left alone here.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/UiDrawList.h"

namespace engine {

void RawImage::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::Image;
    item.sprite = texture;
}

} // namespace engine

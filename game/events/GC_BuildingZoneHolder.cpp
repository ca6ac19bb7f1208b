/*
 * Fills the badge from plain values and keeps no state, so a later call simply overwrites picture
 * and number.
 */
#include "game/events/GC_BuildingZoneHolder.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void GC_BuildingZoneHolder::SetHolder(const std::string& sprite, int32_t count) {
    if (engine::Image* icon = _itemImage.get()) icon->sprite = sprite;
    if (engine::Text* label = _itemCountText.get()) label->SetText(std::to_string(count));
}

/*
 * Turns one pass record into a label and a picture, so an amount of 5 reads "+5"; without an item
 * the old picture stays.
 */
#include "game/events/GC_Block_SoftBag_UI.h"

#include "game/events/GC_Data.h"
#include "game/state/CurrencyData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

void GC_Block_SoftBag_UI::Init(const GC_Data_Pass& gcDataPass) {
    if (engine::Text* text = _gcRewardAmountText.get())
        text->SetText("+" + std::to_string(gcDataPass.GetInterpolateSoftBagAmount()));
    const CurrencyData* item = gcDataPass.item.get();
    if (engine::Image* image = _gcRewardImage.get(); image && item) image->sprite = item->ProjectileIcon();
}

/*
 * Fills an event pack block in one pass, skipping the parts that are not assigned; the discount
 * block comes last because a missing one ends the method.
 */
#include "game/ui/BlockIAPUI.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/state/CurrencyData.h"
#include "game/ui/Locale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void BlockIAPUI::Init(GC_Data* data, engine::RectTransform* /*projectilesTarget*/, int /*currencyAmount*/,
                      int blockNameId) {
    if (engine::Text* title = _tileText.get()) title->SetText(Locale::TranslatedText(blockNameId));
    CurrencyData* item = data ? data->ItemCurrency() : nullptr;
    if (item && _mainImage) _mainImage->sprite = item->GetIcon(2);
    GC_Discount_Block_Controller* block = _gcDiscountBlockController.get();
    if (!block) return;
    block->Init();
    // Without event data the condition is false, so the block gets the full-price look.
    block->ApplyLook(data && data->IsDiscountTime());
}

/*
 * Pushes the festival currency's picture and the discount state into a shop block that already
 * exists. Nothing is remembered between calls, so a block follows a change of discount time only
 * when Init runs again.
 */
#include "game/events/BlockFilmFestivalIAPUI.h"

#include "game/events/FilmFestivalData.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/state/CurrencyData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void BlockFilmFestivalIAPUI::Init(FilmFestivalData* data) {
    CurrencyData* currency = data ? data->EventCurrencyData() : nullptr;
    if (currency && _mainImage) _mainImage->sprite = currency->GetIcon(2);
    for (const engine::Ref<GC_Discount_Block_Controller>& ref : _gcDiscountBlockControllers) {
        GC_Discount_Block_Controller* block = ref.get();
        if (!block) continue;
        block->Init();
        block->ApplyLook(data && data->IsDiscountTime()); // asked anew for each block
    }
}

engine::RectTransform* BlockFilmFestivalIAPUI::RectTransformParent() const {
    const engine::RectTransform* own = _rectTransform.get();
    // The cast gives null for a parent that is no rectangle and for no parent at all.
    return own ? dynamic_cast<engine::RectTransform*>(own->parent()) : nullptr;
}

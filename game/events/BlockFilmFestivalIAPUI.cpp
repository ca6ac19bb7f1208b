#include "game/events/BlockFilmFestivalIAPUI.h"

#include "game/events/FilmFestivalManager.h"
#include "game/state/CurrencyData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void BlockFilmFestivalIAPUI::Init(FilmFestivalData* data) {
    CurrencyData* currency = data ? data->EventCurrencyData() : nullptr;
    if (currency && _mainImage) _mainImage->sprite = currency->GetIcon(2);
}

engine::RectTransform* BlockFilmFestivalIAPUI::RectTransformParent() const {
    const engine::RectTransform* own = _rectTransform.get();
    return own ? dynamic_cast<engine::RectTransform*>(own->parent()) : nullptr;
}

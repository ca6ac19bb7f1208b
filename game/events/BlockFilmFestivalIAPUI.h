#pragma once
// The festival's purchase block of the shop, made at run time by the currency registry (a small
// and a large form). Film-ticket price buttons scroll the shop to its parent rectangle.

#include "platform/core/Component.h"

#include <vector>

class FilmFestivalData;
class GC_Discount_Block_Controller;

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class BlockFilmFestivalIAPUI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _mainImage; // optional
    std::vector<engine::Ref<GC_Discount_Block_Controller>> _gcDiscountBlockControllers;

    // The main image (when set) shows icon 2 of the festival currency; each purchase block
    // initialises its store buttons, then takes its discount look when `data` says it is discount
    // time (asked anew per block) and its full-price look otherwise. `data` may be null: no
    // picture and every block at full price.
    void Init(FilmFestivalData* data);

    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    // The parent of the block's rectangle when that is a rectangle, else none.
    engine::RectTransform* RectTransformParent() const;
};

#pragma once
// An event pack block of the shop, made at run time by the currency registry: its title, the
// event item's picture and its discount block, in the discounted look once the event's discount
// time has come.

#include "platform/core/Component.h"

class GC_Data;
class GC_Discount_Block_Controller;

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class BlockIAPUI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Text> _tileText;
    engine::Ref<engine::Image> _mainImage;
    engine::Ref<GC_Discount_Block_Controller> _gcDiscountBlockController;

    // The title shows blockNameId's translated text; the main image icon 2 of the event's item
    // currency; the discount block is initialised, then given the discount look in the event's
    // discount time, else the full-price look. The target and the amount are not used.
    void Init(GC_Data* data, engine::RectTransform* projectilesTarget, int currencyAmount, int blockNameId);
};

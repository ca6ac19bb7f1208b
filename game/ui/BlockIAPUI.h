#pragma once
// An event pack block of the shop, made at run time by the currency registry: its title and the
// event item's picture. The discount block it holds grows with the event's store.

#include "platform/core/Component.h"

class GC_Data;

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

    // The title shows blockNameId's translated text; the main image icon 2 of the event's item
    // currency. The target and the amount are not used.
    void Init(GC_Data* data, engine::RectTransform* projectilesTarget, int currencyAmount, int blockNameId);
};

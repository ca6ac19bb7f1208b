#pragma once
// The cash-bag panel's collectibles-event block: "+n" event items with the item's icon.

#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine
struct GC_Data_Pass;

class GC_Block_SoftBag_UI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Text> _gcRewardAmountText;
    engine::Ref<engine::Image> _gcRewardImage;

    // "+" and the bag's item amount; the projectile icon of the event's item currency.
    void Init(const GC_Data_Pass& gcDataPass);
};

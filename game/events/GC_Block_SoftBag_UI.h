#pragma once
// The cash-bag panel's collectibles-event block: "+n" event items with the item's icon. So far
// only its filling; the rest of the event screens grow beside it.

#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine
struct GC_Data_Pass;

class GC_Block_SoftBag_UI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> icon;

    // "+" and the bag's item amount; the icon of the event's item currency.
    void Init(const GC_Data_Pass& gcDataPass);
};

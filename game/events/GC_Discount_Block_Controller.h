#pragma once
// An offer block that switches its store buttons between layouts: full price (button 0),
// discounted (button 1) and discounted video offer (button 2). Used by the season pass, the
// timed offers and the festival's offer blocks.

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

class ButtonVASK;

// Which offer slot a block is; only shown in its log line.
enum class DiscountBlockPosition : int32_t { First = 0, Second = 1, Third = 2, Fourth = 3 };

class GC_Discount_Block_Controller : public engine::Behaviour {
public:
    // ---- level data ----
    DiscountBlockPosition _block = DiscountBlockPosition::First;
    std::vector<engine::Ref<ButtonVASK>> _buttons; // 0 full price, 1 discounted, 2 discounted video

    // ButtonVASK::Init on every button.
    void Init();
    // Only button 0 shown.
    void ApplyWithoutDiscountUI();
    // Only button 1 shown; a block of one button keeps its full-price layout.
    void ApplyDiscountUI();
    // Only button 2 shown.
    void ApplyDiscountVidUI();
    // The discounted layout when `discounted`, else the full-price one.
    void ApplyLook(bool discounted);

private:
    // Hides every button and shows `index`; an index the block lacks is a warning and the
    // full-price button instead.
    void ShowOnly(size_t index);
};

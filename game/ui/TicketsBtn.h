#pragma once
// The coupon price button: it shows its price, a press takes needCoupons coupons and raises
// OnClick when the debit succeeds (or, in the other click form, only checks the balance and
// leaves the debit to the handler); in every case its linked free-reward switch refreshes.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>

namespace engine {
class Text;
}
class GetFreeButton;

class TicketsBtn : public engine::Behaviour {
public:
    // ---- level data ----
    int32_t needCoupons = 1;
    engine::Ref<engine::Text> needText;
    engine::Ref<GetFreeButton> myGetFreeButton;
    engine::EventSlot OnClick;

    // needText := needCoupons in decimal.
    void OnEnable() override;
    // Takes needCoupons coupons; OnClick only when that succeeds. Then the free button refreshes.
    void _OnClick();
    // OnClick when the balance holds needCoupons, nothing taken (the handler takes them when its
    // other conditions hold). Then the free button refreshes.
    void _OnClickWithMoreConditions();

private:
    void RefreshFreeButton() const;
};

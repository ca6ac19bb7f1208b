#pragma once
// The coupon price button: a press takes needCoupons coupons and raises OnClick when the debit
// succeeds; in every case its linked free-reward switch refreshes. The shop's own coupon offers
// grow here.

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

    void _OnClick();
};

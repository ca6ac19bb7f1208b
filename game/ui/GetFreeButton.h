#pragma once
// Picks how a free reward is paid: with a coupon when the player holds one, else with an advert.
// Refreshed when enabled and after every press of its coupon button.

#include "platform/core/Component.h"

class GetFreeButton : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> adsBtn;
    engine::Ref<engine::GameObject> ticketBtn;

    void OnEnable() override;
    // adsBtn shows when the coupon balance is 0 or less, ticketBtn when it is above 0.
    void CheckIfEnoughCoupons();
};

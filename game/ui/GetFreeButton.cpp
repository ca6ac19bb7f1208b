/*
 * Reads the coupon balance once per check and gives the two buttons opposite visibility, skipping
 * whichever reference resolves to null.
 */
#include "game/ui/GetFreeButton.h"

#include "game/state/EconomicManager.h"
#include "platform/core/GameObject.h"

void GetFreeButton::OnEnable() {
    CheckIfEnoughCoupons();
}

void GetFreeButton::CheckIfEnoughCoupons() {
    const bool hasCoupons = EconomicManager::couponsAmount() > 0;
    if (engine::GameObject* ads = adsBtn.get()) ads->SetActive(!hasCoupons);
    if (engine::GameObject* ticket = ticketBtn.get()) ticket->SetActive(hasCoupons);
}

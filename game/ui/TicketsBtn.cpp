/*
 * Both click handlers end by refreshing the linked free-reward button, whether or not OnClick was
 * raised, so it checks the balance as the handlers leave it.
 */
#include "game/ui/TicketsBtn.h"

#include "game/state/EconomicManager.h"
#include "game/ui/GetFreeButton.h"
#include "platform/ui/Text.h"

#include <string>

void TicketsBtn::OnEnable() {
    if (engine::Text* label = needText.get()) label->SetText(std::to_string(needCoupons));
}

void TicketsBtn::_OnClick() {
    // The debit comes first, so OnClick handlers run with the coupons already taken.
    if (EconomicManager::TryTakeCoupons(needCoupons)) OnClick.Invoke();
    RefreshFreeButton();
}

void TicketsBtn::_OnClickWithMoreConditions() {
    if (EconomicManager::IsEnoughCoupons(needCoupons)) OnClick.Invoke();
    RefreshFreeButton();
}

void TicketsBtn::RefreshFreeButton() const {
    if (GetFreeButton* free = myGetFreeButton.get()) free->CheckIfEnoughCoupons();
}

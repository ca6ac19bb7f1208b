#include "game/ui/TicketsBtn.h"

#include "game/state/EconomicManager.h"
#include "game/ui/GetFreeButton.h"

void TicketsBtn::_OnClick() {
    if (EconomicManager::TryTakeCoupons(needCoupons)) OnClick.Invoke();
    if (GetFreeButton* free = myGetFreeButton.get()) free->CheckIfEnoughCoupons();
}

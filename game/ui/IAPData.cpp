/*
 * Resolves what a product credits. A replaced gem amount is kept beside the configured one, not
 * written over it. Both lookups stop at the first match, so of two gem bonuses only the first is
 * read or replaced.
 */
#include "game/ui/IAPData.h"

#include <algorithm>

int32_t CurrencyBonus::GetAmount() const {
    return _gemsOverwrite && type == CurrencyType::gems ? _newGemsAmount : amount;
}

void CurrencyBonus::SetGems(int32_t newAmount) {
    _gemsOverwrite = true;
    _newGemsAmount = std::max<int32_t>(0, newAmount);
}

int32_t IAPData::GetCurrencyBonusAmount(CurrencyType type) const {
    for (const CurrencyBonus& bonus : currencyBonuses) {
        if (bonus.type == type) return bonus.GetAmount();
    }
    return 0;
}

void IAPData::SetGems(int32_t newAmount) {
    for (CurrencyBonus& bonus : currencyBonuses) {
        if (bonus.type == CurrencyType::gems) {
            bonus.SetGems(newAmount);
            return;
        }
    }
}

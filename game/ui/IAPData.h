#pragma once
// The configured contents of one store product: the currencies it credits (gem amounts may be
// replaced from remote configuration for the run) and descriptive bonus tags.

#include "game/state/CurrencyType.h"
#include "game/ui/IdIAP.h"
#include "platform/level/Asset.h"

#include <cstdint>
#include <vector>

// Descriptive only: no behaviour reads it.
enum class IAPBonus : int32_t { NoAds = 0, HorseStick = 1, FastStaff = 2, StrongStaff = 3 };

struct CurrencyBonus {
    CurrencyType type = CurrencyType::greenCash;
    int32_t amount = 0;
    bool _gemsOverwrite = false;
    int32_t _newGemsAmount = 0;

    // _newGemsAmount when overwritten and this is a gem bonus, else amount.
    int32_t GetAmount() const;
    // Overwrites the gem amount; negative amounts become 0.
    void SetGems(int32_t newAmount);
};

class IAPData : public engine::Asset {
public:
    IdIAP idIAP = IdIAP::mq_remove_ads;
    std::vector<CurrencyBonus> currencyBonuses;
    std::vector<IAPBonus> iapBonuses;

    // GetAmount of the first bonus of `type`; 0 when there is none.
    int32_t GetCurrencyBonusAmount(CurrencyType type) const;
    // SetGems on the first gem bonus; nothing when there is none.
    void SetGems(int32_t newAmount);
};

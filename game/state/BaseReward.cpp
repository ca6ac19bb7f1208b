/*
 * Supplies the name, icon and description of currency, booster and skin rewards, and the amount of
 * currency ones. Each text getter reads the data object behind _reward at the time of the call and
 * returns an empty string when there is none, so callers need no null check of their own.
 */
#include "game/state/BaseReward.h"

#include "game/player/Booster.h"
#include "game/state/CurrencyData.h"
#include "game/state/EconomyTypes.h"
#include "game/state/PriceMonitor.h"
#include "game/ui/Locale.h"
#include "platform/level/TypeRegistry.h"

#include <cmath>

std::string CurrencyReward::RewardName() const {
    const CurrencyData* data = _reward.get();
    return data ? CurrencyTypeName(data->type) : std::string();
}

// Stores its working value in _recalculateCount on each call, so unlike the other getters it can't
// be const. With _amount 3 and an actual price of 50, universal cash gives 150 and another
// currency gives 3.
int CurrencyReward::GetAmount() {
    _recalculateCount = static_cast<float>(_amount);
    const CurrencyData* data = _reward.get();
    if (data && data->IsUniversalCash()) {
        PriceMonitor* prices = PriceMonitor::instance.get();
        // Without a PriceMonitor instance the amount is scaled by kMinValue, so the call still
        // gives a result.
        const int32_t price = prices ? prices->GetActualPrice() : PriceMonitor::kMinValue;
        _recalculateCount = static_cast<float>(_amount * price);
    }
    return static_cast<int>(std::trunc(_recalculateCount));
}

std::string CurrencyReward::GetSprite() const {
    const CurrencyData* data = _reward.get();
    return data ? data->GetIcon(1) : std::string();
}

std::string CurrencyReward::GetDescription() const {
    const CurrencyData* data = _reward.get();
    return data ? Locale::TranslatedText(data->localizeDescriptionID) : std::string();
}

std::string BoosterReward::RewardName() const {
    const Booster* data = _reward.get();
    return data ? data->boosterName : std::string();
}

std::string BoosterReward::GetSprite() const {
    const Booster* data = _reward.get();
    return data ? data->icon : std::string();
}

std::string BoosterReward::GetDescription() const {
    const Booster* data = _reward.get();
    return data ? Locale::TranslatedText(data->localizeDescriptionID) : std::string();
}

std::string SkinReward::RewardName() const {
    const SkinData* data = _reward.get();
    return data ? data->skinName : std::string();
}

std::string SkinReward::GetSprite() const {
    const SkinData* data = _reward.get();
    return data ? data->GetIcon() : std::string();
}

std::string SkinReward::GetDescription() const {
    const SkinData* data = _reward.get();
    return data ? Locale::TranslatedText(data->localizeDescriptionID) : std::string();
}

/*
 * Passes balance changes and queries on to the currency's record, which is looked up anew on each
 * call, so no balance is held here. Find sits under the credit, the debits and the tests, and it
 * resolves universalCash on the way; GetCashType does so for callers that need the concrete
 * currency. The price multiplier, the conversion coefficient and the stacked total are static and
 * outlive a level, so Load has to run at a level start to bring the multiplier and the total in
 * line with it. Save and Load must build the multiplier's key in the same way.
 */
#include "game/state/EconomicManager.h"

#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomyTypes.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "lib/core/CoreUtils.h"
#include "platform/core/Debug.h"
#include "platform/level/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <limits>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

constexpr int64_t kMaxAmount = std::numeric_limits<int32_t>::max();
constexpr int64_t kMinAmount = std::numeric_limits<int32_t>::min();

// Narrows without wrapping: 2147483647 + 1, formed in 64 bits, comes back as 2147483647. The
// caller must widen before it adds or multiplies, since an int32_t overflow would already have
// happened by the time the value arrives.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp(value, kMinAmount, kMaxAmount));
}

// The record of a type, universalCash resolved. Without a registry in the level there is nothing
// to find: one warning per call, so a level missing it is noticed.
CurrencyData* Find(CurrencyType type) {
    CurrencyDataManager* manager = CurrencyDataManager::instance.get();
    if (!manager) {
        Debug::LogWarning("EconomicManager: the level has no CurrencyDataManager (currency " +
                          CurrencyTypeName(type) + ")");
        return nullptr;
    }
    return manager->GetDataByType(type);
}

} // namespace

void EconomicManager::AddCurrency(CurrencyType type, int32_t amount, bool isCollectorAdded) {
    // Zero and negative amounts leave before the lookup, so they cause no log line and cannot act
    // as a debit.
    if (amount <= 0) return;
    CurrencyData* data = Find(type);
    if (!data) {
        // With no registry in the level this error follows the warning from Find, so one call
        // writes two lines.
        Debug::LogError("Currency data is null for type: " + CurrencyTypeName(type));
        return;
    }
    // Listeners hear what AddAmount reports, not what was asked for; a credit that adds nothing is
    // not announced.
    const int32_t credited = data->AddAmount(amount);
    if (credited > 0) OnCurrencyAdded.Invoke(credited, type, isCollectorAdded);
}

// Resolves the level cash first, so listeners receive the concrete currency here, not
// universalCash.
void EconomicManager::AddCash(int32_t amount) {
    AddCurrency(GetCashType(), amount, false);
}

// The record tests and subtracts in one call, so callers need no IsEnough test beforehand. A
// missing record counts as a refusal.
bool EconomicManager::TryTake(CurrencyType type, int32_t amount) {
    CurrencyData* data = Find(type);
    return data && data->TryTakeAmount(amount);
}

bool EconomicManager::TryTakeSceneCash(int32_t amount) {
    return TryTake(CurrencyType::universalCash, amount);
}

bool EconomicManager::TryTakeCash(int32_t amount) {
    return TryTake(CurrencyType::greenCash, amount);
}
bool EconomicManager::TryTakeGems(int32_t amount) {
    return TryTake(CurrencyType::gems, amount);
}
bool EconomicManager::TryTakeCoupons(int32_t amount) {
    return TryTake(CurrencyType::coupons, amount);
}
bool EconomicManager::TryTakeBlueCash(int32_t amount) {
    return TryTake(CurrencyType::blueCash, amount);
}
bool EconomicManager::TryTakePinkCash(int32_t amount) {
    return TryTake(CurrencyType::pinkCash, amount);
}
bool EconomicManager::TryTakeDominCredits(int32_t amount) {
    return TryTake(CurrencyType::dominationCredits, amount);
}

bool EconomicManager::IsEnoughCash(int32_t amount) {
    return IsEnoughCurrency(CurrencyType::greenCash, amount);
}
bool EconomicManager::IsEnoughGems(int32_t amount) {
    return IsEnoughCurrency(CurrencyType::gems, amount);
}
bool EconomicManager::IsEnoughCoupons(int32_t amount) {
    return IsEnoughCurrency(CurrencyType::coupons, amount);
}
bool EconomicManager::IsEnoughBlueCash(int32_t amount) {
    return IsEnoughCurrency(CurrencyType::blueCash, amount);
}
bool EconomicManager::IsEnoughPinkCash(int32_t amount) {
    return IsEnoughCurrency(CurrencyType::pinkCash, amount);
}
bool EconomicManager::IsEnoughDominCreds(int32_t amount) {
    return IsEnoughCurrency(CurrencyType::dominationCredits, amount);
}
bool EconomicManager::IsEnoughFilmTickets(int32_t amount) {
    return IsEnoughCurrency(CurrencyType::filmTickets, amount);
}

int32_t EconomicManager::cashAmount() {
    return GetBalanceByType(CurrencyType::greenCash);
}
int32_t EconomicManager::gemsAmount() {
    return GetBalanceByType(CurrencyType::gems);
}
int32_t EconomicManager::couponsAmount() {
    return GetBalanceByType(CurrencyType::coupons);
}
int32_t EconomicManager::blueCashAmount() {
    return GetBalanceByType(CurrencyType::blueCash);
}
int32_t EconomicManager::pinkCashAmount() {
    return GetBalanceByType(CurrencyType::pinkCash);
}
int32_t EconomicManager::dominationCreditsAmount() {
    return GetBalanceByType(CurrencyType::dominationCredits);
}
int32_t EconomicManager::GetCashAmount() {
    return GetBalanceByType(CurrencyType::universalCash);
}

// A missing record answers false even for an amount of 0, while a record with a balance of 0
// answers true.
bool EconomicManager::IsEnoughCurrency(CurrencyType type, int32_t amount) {
    const CurrencyData* data = Find(type);
    return data && data->GetAmount() >= amount;
}

int32_t EconomicManager::GetBalanceByType(CurrencyType type) {
    const CurrencyData* data = Find(type);
    return data ? data->GetAmount() : 0;
}

CurrencyType EconomicManager::GetCashType(const std::string& sceneName) {
    const std::string name = TessalyUtilities::CoreUtils::IsNullOrEmpty(&sceneName)
                                 ? engine::SceneManager::GetActiveScene().name
                                 : sceneName;
    const ScenesController* controller = ScenesController::instance.get();
    if (!controller) return CurrencyType::greenCash;
    const CurrencyType cash = controller->GetSceneCash(name);
    // universalCash only stands for whichever cash a level uses, so handing it back would leave
    // callers such as AddCash without a concrete currency to credit.
    if (cash == CurrencyType::universalCash) {
        Debug::LogError("Level '" + name + "' has universalCash as its cash currency; greenCash is used");
        return CurrencyType::greenCash;
    }
    return cash;
}

bool EconomicManager::IsCashCurrency(CurrencyType type) {
    const CurrencyData* data = Find(type);
    return data && data->IsCashCurrency;
}

// IsCashCurrency is also false when the record is missing, so such a type comes back unchanged,
// universalCash included.
CurrencyType EconomicManager::GetRawType(CurrencyType type) {
    return IsCashCurrency(type) ? GetCashType() : type;
}

std::string EconomicManager::CurrencyCategoryByType(CurrencyType type) {
    const CurrencyData* data = Find(type);
    return CurrencyCategoryName(data ? data->CurrencyCategory() : CurrencyCategory::None);
}

int32_t EconomicManager::GetConvertedCashValue(CurrencyType from, CurrencyType to, int32_t amount) {
    const bool greenToBlue = from == CurrencyType::greenCash && to == CurrencyType::blueCash;
    const bool blueToGreen = from == CurrencyType::blueCash && to == CurrencyType::greenCash;
    if (!greenToBlue && !blueToGreen) {
        Debug::LogError("Unexpceted currency convertation! Check Economic Manager");
        return 0;
    }
    // The coefficient is a writable static, so it is tested before use: 0 would break the division
    // and a negative one would flip the sign.
    if (greenToBlueCoefficient <= 0) {
        Debug::LogError("EconomicManager: greenToBlueCoefficient must be above 0, is " +
                        std::to_string(greenToBlueCoefficient));
        return 0;
    }
    // At a coefficient of 20, 50 green is 2.5 and gives 2 blue, while 70 green is 3.5 and gives 4.
    if (greenToBlue) {
        return engine::Mathf::RoundToIntSaturating(static_cast<float>(amount) /
                                                   static_cast<float>(greenToBlueCoefficient));
    }
    // 3 blue give 60 green at 20. Widening before the multiplication lets 200000000 blue stop at
    // 2147483647 instead of overflowing.
    return Saturate(int64_t(amount) * greenToBlueCoefficient);
}

void EconomicManager::Save() {
    if (CurrencyDataManager* manager = CurrencyDataManager::instance.get()) {
        manager->SaveCurrency();
    } else {
        Debug::LogWarning("EconomicManager: the level has no CurrencyDataManager; balances not saved");
    }
    PlayerPrefs::SetFloat(SAVE_PREF_PRICEMULT + SaveLoadSystem::GetSceneID(), sqauresPriceMultiplier);
}

void EconomicManager::Load() {
    // Save does not store this total, so it restarts at 0 here, with or without a registry.
    StacksCashAmount = 0;
    if (CurrencyDataManager* manager = CurrencyDataManager::instance.get()) {
        manager->LoadCurrency();
    } else {
        Debug::LogWarning("EconomicManager: the level has no CurrencyDataManager; balances not loaded");
    }
    sqauresPriceMultiplier =
        PlayerPrefs::GetFloat(SAVE_PREF_PRICEMULT + SaveLoadSystem::GetSceneID(), sqauresPriceMultiplier);
}

void EconomicManager::ResetValues() {
    if (CurrencyDataManager* manager = CurrencyDataManager::instance.get()) {
        manager->ResetCurrency();
    } else {
        Debug::LogWarning("EconomicManager: the level has no CurrencyDataManager; balances not reset");
    }
    sqauresPriceMultiplier = 1.0f;
}

void EconomicManager::IncreaseStacksCashAmount(int32_t cash) {
    StacksCashAmount = Saturate(int64_t(StacksCashAmount) + cash);
}

void EconomicManager::DecreaseStacksCashAmount(int32_t cash) {
    // Bounded on both sides: 100 less 130 gives 0, and the upper bound matters when a negative
    // cash raises the total.
    StacksCashAmount = static_cast<int32_t>(
        std::max<int64_t>(0, std::min<int64_t>(kMaxAmount, int64_t(StacksCashAmount) - cash)));
}

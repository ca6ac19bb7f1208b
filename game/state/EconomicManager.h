#pragma once
// The wallet: the one entry for balance changes and queries (credit, all-or-nothing debit,
// sufficiency tests, the level's cash currency), the saving and loading of every balance, the
// per-level building-zone price multiplier, the green-to-blue conversion and the running total of
// cash lying in cash stacks. A static class: its state is reloaded at every level start.
//
// Records are found through CurrencyDataManager::instance. An operation on a type the level holds
// no record of logs the registry's line and changes nothing: debits and tests answer false,
// balances 0.

#include "game/state/CurrencyType.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <string>

class EconomicManager {
public:
    EconomicManager() = delete;

    static inline float sqauresPriceMultiplier = 1.0f; // building-zone price factor of the level
    static inline int32_t greenToBlueCoefficient = 20; // green cash per blue cash
    // After each successful credit: (amount credited, type as requested, taken by the collector).
    static inline engine::Event<int, CurrencyType, bool> OnCurrencyAdded;
    static inline int32_t StacksCashAmount = 0; // cash lying in cash stacks
    static constexpr const char* SAVE_PREF_PRICEMULT = "priceMultiplier_value";

    // ---- credit and debit ----
    // Amount <= 0: nothing. Missing record: the error line "Currency data is null for type: <name>".
    // Else the balance grows (capped at INT32_MAX with a warning), the record's OnCurrencyChanged
    // runs, then OnCurrencyAdded with the amount credited and the type as requested (a credit of
    // universalCash reaches the level cash and is announced as universalCash).
    static void AddCurrency(CurrencyType type, int32_t amount, bool isCollectorAdded = false);
    // AddCurrency of the level cash, not by the collector.
    static void AddCash(int32_t amount);
    // Takes `amount` when the balance covers it (OnCurrencyChanged, true); otherwise false and no
    // change. A negative amount is refused with an error line. No OnCurrencyAdded.
    static bool TryTake(CurrencyType type, int32_t amount);
    static bool TryTakeSceneCash(int32_t amount); // the level cash

    // Fixed-currency shortcuts. "Cash" here is always green cash, whatever the level.
    static bool TryTakeCash(int32_t amount);
    static bool TryTakeGems(int32_t amount);
    static bool TryTakeCoupons(int32_t amount);
    static bool TryTakeBlueCash(int32_t amount);
    static bool TryTakePinkCash(int32_t amount);
    static bool TryTakeDominCredits(int32_t amount);
    static bool IsEnoughCash(int32_t amount);
    static bool IsEnoughGems(int32_t amount);
    static bool IsEnoughCoupons(int32_t amount);
    static bool IsEnoughBlueCash(int32_t amount);
    static bool IsEnoughPinkCash(int32_t amount);
    static bool IsEnoughDominCreds(int32_t amount);
    static bool IsEnoughFilmTickets(int32_t amount);
    static int32_t cashAmount();
    static int32_t gemsAmount();
    static int32_t couponsAmount();
    static int32_t blueCashAmount();
    static int32_t pinkCashAmount();
    static int32_t dominationCreditsAmount();
    static int32_t GetCashAmount(); // balance of the level cash

    // ---- queries ----
    static bool IsEnoughCurrency(CurrencyType type, int32_t amount);
    static int32_t GetBalanceByType(CurrencyType type);
    // The cash currency of the named level (the active one for an empty name): the sceneCash of
    // its SceneData in ScenesController; greenCash without a controller or record. A level set to
    // pay in universalCash is refused with an error line and pays in greenCash.
    static CurrencyType GetCashType(const std::string& sceneName = "");
    static bool IsCashCurrency(CurrencyType type);
    // The level cash for any cash currency, else the type itself.
    static CurrencyType GetRawType(CurrencyType type);
    // The record's category name ("soft", "hard", ...); "None" without a record.
    static std::string CurrencyCategoryByType(CurrencyType type);
    // Green to blue: amount / coefficient in float, rounded half to even. Blue to green: amount
    // times the coefficient (saturated at the int32 range). Any other pair: the error line
    // "Unexpceted currency convertation! Check Economic Manager" and 0.
    static int32_t GetConvertedCashValue(CurrencyType from, CurrencyType to, int32_t amount);

    // ---- persistence (no flush) ----
    static void Save();
    // Stacked total to 0, every balance, then the level's multiplier (the current value when absent).
    static void Load();
    // Every balance back to its start amount (written); multiplier 1 (not written).
    static void ResetValues();

    // ---- stacked cash ----
    static void IncreaseStacksCashAmount(int32_t cash); // capped at INT32_MAX
    static void DecreaseStacksCashAmount(int32_t cash); // not below 0
};

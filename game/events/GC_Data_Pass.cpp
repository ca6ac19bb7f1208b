/*
 * Answers what a season pass costs and pays, from a table whose rows each hold a token price, a
 * free reward and a premium reward. Amounts are worked out on request: InterpolateCount turns a
 * reward into a whole number, asking PriceMonitor for the price when the reward is cash, and the
 * totals add up those numbers. Row lookups go by position, which is why loading reports rows whose
 * level number disagrees with it.
 */
#include "game/events/GC_Data_Pass.h"

#include "game/state/CurrencyData.h"
#include "game/state/PriceMonitor.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/Debug.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero, kept inside int32 (a huge count must not overflow the conversion).
int Truncate(float value) {
    // Not-a-number and both infinities give 0, since none of them has an integer value to convert.
    if (!std::isfinite(value)) return 0;
    // The int32 maximum rounds up to 2147483648 as a float, so the comparison must include
    // equality; that value itself would already overflow the cast.
    if (value >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

// Compares record pointers, not currency types, so two records of the same type would both be
// listed. The linear search keeps the order of the table.
std::vector<CurrencyData*> UniqueCurrencies(const std::vector<GC_Data_Pass_Core>& list, bool paid) {
    std::vector<CurrencyData*> out;
    for (const GC_Data_Pass_Core& core : list) {
        CurrencyData* currency = (paid ? core.rewardPaid : core.rewardFree).currencyData.get();
        if (!currency) continue;
        bool seen = false;
        for (CurrencyData* c : out)
            seen = seen || c == currency;
        if (!seen) out.push_back(currency);
    }
    return out;
}

// Each reward is truncated before it is added: two rewards of 1.6 give 1 + 1 = 2, not 3. The list
// is not const because InterpolateCount stores its result in the reward.
int TotalByCurrency(std::vector<GC_Data_Pass_Core>& list, CurrencyType type, bool paid) {
    int total = 0;
    for (GC_Data_Pass_Core& core : list) {
        GC_Reward& reward = paid ? core.rewardPaid : core.rewardFree;
        const CurrencyData* currency = reward.currencyData.get();
        if (currency && currency->type == type) total += reward.InterpolateCount();
    }
    return total;
}

} // namespace

GC_Reward::GC_Reward(CurrencyData* currency, float count_) : currencyData(currency), count(count_) {}

int GC_Reward::InterpolateCount() {
    // Starts from the plain count, so a result from an earlier call never carries over. For cash,
    // a count of 2.5 at a price of 101 stores 252.5 here and returns 252.
    recalculateCount = count;
    const CurrencyData* currency = currencyData.get();
    if (currency && currency->type == CurrencyType::universalCash) {
        PriceMonitor* monitor = PriceMonitor::instance.get();
        int32_t price = 0;
        if (monitor) {
            // Refreshes the monitor first, so that the price read next is not one left from an
            // earlier update.
            monitor->UpdateValue();
            price = monitor->currentActualPrice;
        } else {
            engine::Debug::LogWarning("GC_Reward: no PriceMonitor in this level; a cash reward is worth 0");
        }
        recalculateCount = count * static_cast<float>(price);
    }
    return Truncate(recalculateCount);
}

GC_Data_Pass_Core::GC_Data_Pass_Core(int level_, int neededTokens_, CurrencyData* freeCurrency,
                                     float freeCount, CurrencyData* paidCurrency, float paidCount)
    : level(level_), neededTokens(neededTokens_), rewardFree(freeCurrency, freeCount),
      rewardPaid(paidCurrency, paidCount) {}

// Only reports; the table is left as loaded. HasLevelMismatch makes the same comparison for
// callers that need a yes or no.
void GC_Data_Pass::OnLoaded() {
    for (size_t i = 0; i < coreList.size(); ++i) {
        if (coreList[i].level != static_cast<int32_t>(i)) {
            engine::Debug::LogError("GC_Data_Pass '" + name() + "': entry " + std::to_string(i) +
                                    " has level " + std::to_string(coreList[i].level) +
                                    "; each level must equal its position");
        }
    }
}

bool GC_Data_Pass::HasLevelMismatch() const {
    for (size_t i = 0; i < coreList.size(); ++i)
        if (coreList[i].level != static_cast<int32_t>(i)) return true;
    return false;
}

int GC_Data_Pass::GetTokensRequiredForLevel(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= GetLevelCount()) {
        engine::Debug::LogError("GC_Data_Pass '" + name() + "': no level " + std::to_string(levelIndex));
        return 0;
    }
    return coreList[static_cast<size_t>(levelIndex)].neededTokens;
}

// The pointer leads into coreList, so it must not be kept across SetUpDataPass, which replaces the
// whole table.
GC_Reward* GC_Data_Pass::GetRewardForLevel(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= GetLevelCount()) return nullptr;
    return &coreList[static_cast<size_t>(levelIndex)].rewardPaid;
}

GC_Reward* GC_Data_Pass::GetFreeRewardForLevel(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= GetLevelCount()) return nullptr;
    return &coreList[static_cast<size_t>(levelIndex)].rewardFree;
}

int GC_Data_Pass::GetTokensRequiredForLastLevel() const {
    return coreList.empty() ? 0 : coreList.back().neededTokens;
}

std::vector<CurrencyData*> GC_Data_Pass::GetUniquePaidRewardCurrencyData() const {
    return UniqueCurrencies(coreList, true);
}

std::vector<CurrencyData*> GC_Data_Pass::GetUniqueFreeRewardCurrencyData() const {
    return UniqueCurrencies(coreList, false);
}

int GC_Data_Pass::GetTotalPaidRewardByCurrency(CurrencyType type) {
    return TotalByCurrency(coreList, type, true);
}

int GC_Data_Pass::GetTotalFreeRewardByCurrency(CurrencyType type) {
    return TotalByCurrency(coreList, type, false);
}

int GC_Data_Pass::GetInterpolateSoftBagAmount() {
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    // Without a task manager the number is 0, which falls in the lowest band and gives 1.
    const int task = tasks ? tasks->currentTaskNumber() : 0;
    if (task < 48) return 1;
    if (task <= 68) return 2;
    return 3;
}

void GC_Data_Pass::SetUpDataPass(CurrencyData* part_, CurrencyData* item_, CurrencyData* token_,
                                 std::vector<GC_Data_Pass_Core> coreList_) {
    part = engine::Ref<CurrencyData>(part_);
    item = engine::Ref<CurrencyData>(item_);
    token = engine::Ref<CurrencyData>(token_);
    coreList = std::move(coreList_);
}

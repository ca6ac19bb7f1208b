#pragma once
// The season pass of one collectibles event: its three currencies (PART fragments, the ITEM
// collectible, the TOKEN season points) and its level table with a free and a premium reward
// per level. GC_Reward is shared with the event shop's packs.

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyType.h"
#include "platform/level/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

struct GC_Reward {
    engine::Ref<CurrencyData> currencyData; // may be empty
    float count = 0.0f;
    float recalculateCount = 0.0f; // the amount computed by the last InterpolateCount

    GC_Reward() = default;
    GC_Reward(CurrencyData* currency, float count);

    // The amount the reward grants now, truncated toward zero: `count`, or for universalCash
    // `count` reference prices of the level (PriceMonitor; 0 without one). Computed afresh at
    // every call. Without a currency the plain count.
    int InterpolateCount();
};

struct GC_Data_Pass_Core {
    int32_t level = 0;        // 0-based, equal to the entry's index in the table
    int32_t neededTokens = 0; // tokens that buy this level
    GC_Reward rewardFree;
    GC_Reward rewardPaid; // the premium reward

    GC_Data_Pass_Core() = default;
    GC_Data_Pass_Core(int level, int neededTokens, CurrencyData* freeCurrency, float freeCount,
                      CurrencyData* paidCurrency, float paidCount);
};

struct GC_Data_Pass : engine::Asset {
    // ---- level data ----
    int32_t neededPartsPerItem = 30; // parts taken by one conversion
    std::vector<GC_Data_Pass_Core> coreList;
    engine::Ref<CurrencyData> part;
    engine::Ref<CurrencyData> item;
    engine::Ref<CurrencyData> token;
    int32_t softBagRewardAmount = 10; // kept in the data; the bag's amount comes from the task number
    std::string lableSprite;
    std::string levelBackSprite;

    // Logs each entry whose `level` differs from its position (the claim keys and the level
    // counter would point at other rows).
    void OnLoaded() override;

    int GetLevelCount() const { return static_cast<int>(coreList.size()); }
    // The entry's neededTokens; 0 with an error line for an index outside the table.
    int GetTokensRequiredForLevel(int levelIndex) const;
    // The entry's premium / free reward; null outside the table.
    GC_Reward* GetRewardForLevel(int levelIndex);
    GC_Reward* GetFreeRewardForLevel(int levelIndex);
    bool IsLastLevel(int levelIndex) const { return GetLevelCount() == levelIndex + 1; }
    // 0 for an empty table.
    int GetTokensRequiredForLastLevel() const;
    // The distinct currencies of the premium / free rewards, in order of first appearance;
    // rewards without a currency are skipped.
    std::vector<CurrencyData*> GetUniquePaidRewardCurrencyData() const;
    std::vector<CurrencyData*> GetUniqueFreeRewardCurrencyData() const;
    // Sum of InterpolateCount over the premium / free rewards paying `type` (each term truncated).
    int GetTotalPaidRewardByCurrency(CurrencyType type);
    int GetTotalFreeRewardByCurrency(CurrencyType type);
    // Event items of a cash bag: 1 below task 48, 2 from 48 to 68, 3 above (the current task
    // number of the level's task manager; 0 without one).
    static int GetInterpolateSoftBagAmount();

    void SetUpDataPass(CurrencyData* part, CurrencyData* item, CurrencyData* token,
                       std::vector<GC_Data_Pass_Core> coreList);

    // The pass has entries whose `level` differs from their position (see OnLoaded).
    bool HasLevelMismatch() const;
};

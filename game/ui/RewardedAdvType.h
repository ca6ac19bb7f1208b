#pragma once
// What a rewarded advert pays for. The requesting feature picks the value; it routes the advert's
// outcome to the reward triggers of that type.

#include <cstdint>
#include <string>

enum class RewardedAdvType : int32_t {
    Empty = 0,
    Celebrity_GetNewPerson = 1,
    Celebrity_Add20Posters = 2,
    Booster_Speed = 3,
    Booster_Capacity = 4,
    Booster_Cash = 5,
    Upgrade_Player_Capacity = 6,
    Upgrade_Player_Speed = 7,
    Upgrade_Screen = 8,
    Upgrade_PremierZone = 9,
    CollectCinemaCash = 10,
    ExchangeGreen2Blue = 11,
    ExchangeBlue2Green = 12,
    BuildingZone = 13,
    DailyOfferGems = 14,
    DailyOfferCash = 15,
    DailyOfferCashBlue = 16,
    CelebrityCatalogReward = 17,
    OfflineIncomeReward = 18,
    ChangeDailyTask = 19,
    DailyOfferCashPink = 20,
    LevelUpReward = 21,
    MakeEveryoneHappyInCinemaHalls = 22,
    PremiumRoomBuild = 23,
    HiddenObjectsHint = 24,
};

// The value's name; its decimal number for a value outside the table.
std::string RewardedAdvTypeName(RewardedAdvType type);
// Registers the name table with the type registry (idempotent).
void RegisterRewardedAdvType();

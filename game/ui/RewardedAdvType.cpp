/*
 * Keeps one table that pairs names with numbers for RewardedAdvType. RewardedAdvTypeName searches
 * it to make log text, and RegisterRewardedAdvType hands the same table to the type registry, so
 * both use the same spelling.
 */
#include "game/ui/RewardedAdvType.h"

#include "platform/level/TypeRegistry.h"

#include <initializer_list>
#include <utility>

namespace {

// Each number must equal its enumerator in the header. Nothing here checks that at compile time,
// so a new type needs an entry in both places.
constexpr std::initializer_list<std::pair<const char*, int32_t>> kNames = {
    {"Empty", 0},
    {"Celebrity_GetNewPerson", 1},
    {"Celebrity_Add20Posters", 2},
    {"Booster_Speed", 3},
    {"Booster_Capacity", 4},
    {"Booster_Cash", 5},
    {"Upgrade_Player_Capacity", 6},
    {"Upgrade_Player_Speed", 7},
    {"Upgrade_Screen", 8},
    {"Upgrade_PremierZone", 9},
    {"CollectCinemaCash", 10},
    {"ExchangeGreen2Blue", 11},
    {"ExchangeBlue2Green", 12},
    {"BuildingZone", 13},
    {"DailyOfferGems", 14},
    {"DailyOfferCash", 15},
    {"DailyOfferCashBlue", 16},
    {"CelebrityCatalogReward", 17},
    {"OfflineIncomeReward", 18},
    {"ChangeDailyTask", 19},
    {"DailyOfferCashPink", 20},
    {"LevelUpReward", 21},
    {"MakeEveryoneHappyInCinemaHalls", 22},
    {"PremiumRoomBuild", 23},
    {"HiddenObjectsHint", 24},
};

} // namespace

std::string RewardedAdvTypeName(RewardedAdvType type) {
    const int32_t value = static_cast<int32_t>(type);
    for (const auto& entry : kNames) {
        if (entry.second == value) return entry.first;
    }
    // A value of 25 has no entry and gives "25", which keeps a log line readable.
    return std::to_string(value);
}

void RegisterRewardedAdvType() {
    engine::TypeRegistry::Enum<RewardedAdvType>("RewardedAdvType", kNames);
}

/*
 * Ties the economy's C++ types to the names that level data uses for them, and turns enum values
 * into text. Two constant tables pair each name with its number, and both the registry and the
 * name functions read them, so a name in a log is the same one that level data uses.
 * RegisterEconomyTypes hands over the enums first, then the currency record, then the components
 * with their fields and methods. Nothing here keeps state of its own beyond the tables.
 */
#include "game/state/EconomyTypes.h"

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/CurrencyDependImage.h"
#include "game/state/LevelingSystem.h"
#include "game/state/SoundManager.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/ui/Image.h"

#include <initializer_list>
#include <utility>

using engine::TypeRegistry;

namespace {

using NameTable = std::initializer_list<std::pair<const char*, int32_t>>;

// One table per enum: the registry and the log names read the same names.
constexpr NameTable kCurrencyTypes = {
    {"greenCash", 0},
    {"gems", 1},
    {"coupons", 2},
    {"blueCash", 3},
    {"RV", 4},
    {"None", 5},
    {"dominationCredits", 6},
    {"pinkCash", 7},
    {"universalCash", 8},
    {"stars", 9},
    {"violetCash", 10},
    {"batteries", 11},
    {"megaphones", 12},
    {"popcornFightsToken", 13},
    {"orangeCash", 14},
    {"item_alienattack", 15},
    {"part_alienattack", 16},
    {"token_alienattack", 17},
    {"item_skatingkids", 18},
    {"part_skatingkids", 19},
    {"token_skatingkids", 20},
    {"FilmFestivalCash", 21},
    {"filmTickets", 22},
};

// Names are unique only within one table: filmTickets is 6 here but 22 among the currency types,
// so a number has to be looked up in the table of its own enum.
constexpr NameTable kCurrencyCategories = {
    {"None", 0},           {"soft", 1},        {"hard", 2},        {"collectible", 3},
    {"activityPoints", 4}, {"eventPoints", 5}, {"filmTickets", 6},
};

// Scans in table order and returns the first match, so if two entries shared a number the earlier
// name would win. A number without an entry, such as 23 for a currency type, comes back as "23".
// Passing the table by value copies only a small handle, not the entries.
std::string NameOf(NameTable table, int32_t value) {
    for (const auto& entry : table) {
        if (entry.second == value) return entry.first;
    }
    return std::to_string(value);
}

} // namespace

std::string CurrencyTypeName(CurrencyType type) {
    return NameOf(kCurrencyTypes, static_cast<int32_t>(type));
}

std::string CurrencyCategoryName(CurrencyCategory category) {
    return NameOf(kCurrencyCategories, static_cast<int32_t>(category));
}

// A value added to an enum needs an entry in its table as well. Without one, logs show its bare
// number and the registry gets no name for it.
void RegisterEconomyTypes() {
    TypeRegistry::Enum<CurrencyType>("CurrencyType", kCurrencyTypes);
    TypeRegistry::Enum<CurrencyCategory>("CurrencyCategory", kCurrencyCategories);

    // Each string is the name under which the member is registered. Renaming the C++ member leaves
    // the string as it was, while changing the string cuts off data written with the old name.
    TypeRegistry::Asset<CurrencyData>("CurrencyData")
        .Field("IsCashCurrency", &CurrencyData::IsCashCurrency)
        .Field("localizeDescriptionID", &CurrencyData::localizeDescriptionID)
        .Field("type", &CurrencyData::type)
        .Field("_currencyCategory", &CurrencyData::_currencyCategory)
        .Field("savePref", &CurrencyData::savePref)
        .Field("startAmount", &CurrencyData::startAmount)
        .Field("projectileIcon", &CurrencyData::projectileIcon)
        .Field("Icons", &CurrencyData::Icons)
        .Field("plusColor", &CurrencyData::plusColor)
        .Field("cashMaterial", &CurrencyData::cashMaterial)
        .Field("cashColor", &CurrencyData::cashColor);

    // Field takes a data member and Method a member function, so ClearEventShop is registered by
    // name beside the references.
    TypeRegistry::Component<CurrencyDataManager>("CurrencyDataManager")
        .Field("currencyDatas", &CurrencyDataManager::currencyDatas)
        .Field("gcBlockExchangeDummy", &CurrencyDataManager::gcBlockExchangeDummy)
        .Field("gcBlockIAPDummy", &CurrencyDataManager::gcBlockIAPDummy)
        .Field("currencyUIParent", &CurrencyDataManager::currencyUIParent)
        .Field("currencyUIPrefab", &CurrencyDataManager::currencyUIPrefab)
        .Field("gcCurrencyUIPrefab", &CurrencyDataManager::gcCurrencyUIPrefab)
        .Field("blockExchangePrefab", &CurrencyDataManager::blockExchangePrefab)
        .Field("blockIAPPrefab", &CurrencyDataManager::blockIAPPrefab)
        .Field("blockFilmFestivalIAPPrefab", &CurrencyDataManager::blockFilmFestivalIAPPrefab)
        .Field("blockFilmFestivalIAPBigPrefab", &CurrencyDataManager::blockFilmFestivalIAPBigPrefab)
        .Method("ClearEventShop", &CurrencyDataManager::ClearEventShop);
    TypeRegistry::Component<CurrencyDependImage>("CurrencyDependImage")
        .Field("InitOnStart", &CurrencyDependImage::InitOnStart)
        .Field("currencyData", &CurrencyDependImage::currencyData)
        .Field("IconId", &CurrencyDependImage::IconId)
        .Field("image", &CurrencyDependImage::image);

    TypeRegistry::Component<LevelingSystem>("LevelingSystem")
        .Field("playerLevelThresholds", &LevelingSystem::playerLevelThresholds)
        .Field("OnLevelUp", &LevelingSystem::OnLevelUp)
        .Method("CheckPlayerLevelProgress", &LevelingSystem::CheckPlayerLevelProgress);

    // Many of these members have similar names and uses, so a string paired with the wrong member
    // of the same type would still compile and fill the wrong one.
    TypeRegistry::Component<SoundManager>("SoundManager")
        .Field("efxSource", &SoundManager::efxSource)
        .Field("efxSource2", &SoundManager::efxSource2)
        .Field("playerEfxSource", &SoundManager::playerEfxSource)
        .Field("playerEfxSource2", &SoundManager::playerEfxSource2)
        .Field("musicSource", &SoundManager::musicSource)
        .Field("musicSound", &SoundManager::musicSound)
        .Field("buttonClick", &SoundManager::buttonClick)
        .Field("cashPick", &SoundManager::cashPick)
        .Field("cashSpend", &SoundManager::cashSpend)
        .Field("dropItem", &SoundManager::dropItem)
        .Field("newPlace", &SoundManager::newPlace)
        .Field("bonus", &SoundManager::bonus)
        .Field("upgrade", &SoundManager::upgrade)
        .Field("reward", &SoundManager::reward)
        .Field("fail", &SoundManager::fail)
        .Field("lowPitchRange", &SoundManager::lowPitchRange)
        .Field("highPitchRange", &SoundManager::highPitchRange);
}

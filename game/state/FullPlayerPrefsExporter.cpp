/*
 * Collects stored prefs under known keys and writes them as one JSON file, logging what it finds
 * along the way. The gather functions run in a fixed order and share one Gathered, which keeps the
 * first position of a key and its latest value; several keys are visited more than once. Most are
 * probed with HasKey and left out when absent, so a missing key is no error. The prefs themselves
 * are only read. Keys are rebuilt here from prefixes, level names and cycle numbers, so a change
 * to how the game composes a key has to be repeated here.
 */
#include "game/state/FullPlayerPrefsExporter.h"

#include "game/player/BuildingZone.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/Map.h"
#include "game/state/SaveLoadSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <unordered_map>
#include <utility>
#include <vector>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

const std::string kBullet = "\xE2\x80\xA2"; // U+2022

// Keys in the order each was first gathered; gathering a key again replaces only its value.
class Gathered {
public:
    // try_emplace leaves an existing index entry alone and returns it, so a repeated key
    // overwrites the value in its old slot. Entries are never removed, which keeps the stored
    // positions valid.
    void Put(const std::string& key, std::string value) {
        const auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) {
            entries_.emplace_back(key, std::move(value));
        } else {
            entries_[it->second].second = std::move(value);
        }
    }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the text is cut at the returned end. 0.1f becomes
    // "0.1" and 1.0f becomes "1".
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void LogKey(const std::string& key, const std::string& value) {
    Debug::Log("    [KEY] " + kBullet + " " + key + " = " + value);
}

// For keys stored as integers. The reader has to fit the way a key was written: the price
// multiplier is saved with SetFloat, for example, and so goes through AddFloatIfExists.
void AddIfExists(Gathered& dict, const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return;
    const std::string value = std::to_string(PlayerPrefs::GetInt(key));
    dict.Put(key, value);
    LogKey(key, value);
}

void AddFloatIfExists(Gathered& dict, const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return;
    const std::string value = FloatText(PlayerPrefs::GetFloat(key));
    dict.Put(key, value);
    LogKey(key, value);
}

void AddStringIfExists(Gathered& dict, const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return;
    const std::string value = PlayerPrefs::GetString(key);
    dict.Put(key, value);
    LogKey(key, value);
}

void GatherCurrencies(Gathered& dict) {
    Debug::Log("[CURRENCY] Gathering prefs for CurrencyData...");
    CurrencyDataManager* manager = CurrencyDataManager::instance.get();
    if (!manager) return;
    for (const engine::Ref<CurrencyData>& ref : manager->GetAllCurrencyData()) {
        const CurrencyData* record = ref.get();
        if (!record) {
            Debug::LogWarning(
                "[WARNING] Could not export currency data: (missing) - the list names no record");
            continue;
        }
        if (record->savePref.empty()) {
            Debug::LogWarning("[WARNING] Could not export currency data: " + record->name() +
                              " - the record has no save key");
            continue;
        }
        // Unlike the probed keys, a currency that was never saved is still exported, with the
        // value 0.
        const std::string value = std::to_string(PlayerPrefs::GetInt(record->savePref, 0));
        dict.Put(record->savePref, value);
        Debug::Log("    [CURRENCY] " + kBullet + " " + record->savePref + " = " + value);
    }
}

// One cinema's keys for one cycle: `cycle` 0 is the first, before any rebuild.
void GatherLevelCycle(Gathered& dict, int buildIndex, const std::string& name, int cycle,
                      const std::vector<BuildingZone*>& zones) {
    const bool first = name == "Level_1";
    std::string suffix;
    std::string label;
    if (cycle == 0) {
        suffix = first ? "" : name;
    } else {
        // The first level is spelled differently from the rest. In cycle 2, Level_1 gives
        // "Rebuild_Level1_2", while a level named Level_3 gives "Rebuild_Level_32", with no
        // separator before the number. In cycle 0 the first level has an empty suffix and the
        // others use their bare name.
        suffix =
            first ? "Rebuild_Level1_" + std::to_string(cycle) : "Rebuild_" + name + std::to_string(cycle);
        label = "[Prestige " + std::to_string(cycle) + "]";
    }
    Debug::Log("[DETAIL] Gathering economic prefs " + label + " for " + name + "...");
    AddFloatIfExists(dict, "priceMultiplier_value" + suffix);
    Debug::Log("[DETAIL] Gathering task prefs " + label + " for " + name + "...");
    for (const char* key : {"current_task_number", "current_tondrel_task_number", "total_task_performed"})
        AddIfExists(dict, key + suffix);
    Debug::Log("[DETAIL] Gathering building zone prefs " + label + " for " + name + "...");
    // A zone's key is the prefix, the object's name, the cycle suffix and then the field, so the
    // level suffix sits in the middle and not at the end as in the other keys.
    for (const char* field :
         {BuildingZone::SUFFIX_LEVEL, BuildingZone::SUFFIX_PRICE, BuildingZone::SUFFIX_VARIATION,
          BuildingZone::SUFFIX_BUILT, BuildingZone::SUFFIX_ACTIVE})
        for (const BuildingZone* zone : zones)
            AddIfExists(dict, BuildingZone::PREFIX + zone->gameObject().name() + suffix + field);
    // This key carries the build index but no cycle, so each later cycle puts the same value into
    // the same slot.
    if (cycle >= 1) AddIfExists(dict, SaveLoadSystem::PRESTIGE_PREF + std::to_string(buildIndex));
    AddFloatIfExists(dict, "PlayerStats__Speed" + suffix);
    AddIfExists(dict, "PlayerStats__Capacity" + suffix);
    AddFloatIfExists(dict, "PlayerStats__Profit" + suffix);
    for (const char* key : {"player_level_number", "current_stars_number", "CelebAICtrl_", "ProgressStars_"})
        AddIfExists(dict, key + suffix);
}

void GatherLevels(Gathered& dict) {
    // The zones are collected once, inactive ones included, and their names are tried with each
    // level's suffix. Combinations that were never stored drop out at the HasKey test.
    const std::vector<BuildingZone*> zones = engine::FindObjectsOfType<BuildingZone>(true);
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    for (int index = 1; index < count; ++index) {
        const std::string name = SaveLoadSystem::GetSceneNameByIndexClear(index);
        Debug::Log("[SCENE] Gathering prefs for scene: " + name);
        GatherLevelCycle(dict, index, name, 0, zones);
        // The stored count is the number of the last cycle: with 2, the level is gathered for
        // cycle 0 above and then for 1 and 2 here. An absent count reads as 0 and adds no further
        // pass.
        const int cycles = PlayerPrefs::GetInt(SaveLoadSystem::PRESTIGE_PREF + std::to_string(index), 0);
        for (int p = 1; p <= cycles; ++p) {
            Debug::Log("[PRESTIGE] Gathering prefs for " + name + " prestige level " + std::to_string(p));
            GatherLevelCycle(dict, index, name, p, zones);
        }
    }
}

void GatherMap(Gathered& dict) {
    Debug::Log("[MAP] Gathering map world unlock prefs...");
    AddIfExists(dict, "EnabledMapButton");
    AddIfExists(dict, "ShowedMapCount");
    for (const UI_Holder* cinema : engine::FindObjectsOfType<UI_Holder>(true)) {
        const std::string n = std::to_string(cinema->levelIndex);
        AddIfExists(dict, UI_Holder::SAVE_PREF_ENABLEDCINEMA + n);
        AddIfExists(dict, UI_Holder::SAVE_PREF_SHOWED_NEW_CINEMA + n);
        // GetSceneID supplies the suffix here, so this key may already have been gathered with the
        // levels; Put then only refreshes its value.
        AddIfExists(dict, "player_level_number" + SaveLoadSystem::GetSceneID(cinema->levelIndex));
    }
}

void GatherRest(Gathered& dict) {
    Debug::Log("[IAP] Gathering in-app purchase prefs...");
    for (const char* key :
         {"incomeBonus_purchased", "collector_purchased", "capacityAI_purchased", "speedAI_purchased",
          "HorseStick_purchased", "PremiumPack_purchased", "LazyPack_purchased", "NOADS_purchased"})
        AddIfExists(dict, key);

    Debug::Log("[CELEBRITY] Gathering celebrity catalog prefs...");
    AddIfExists(dict, "celebrity_first_opened");
    AddStringIfExists(dict, "celebrityCatalogNew");
    for (const char* key : {"celebrityCatalogTotalRewardTaken", "celebrityCatalogBtnInactive",
                            "celebrityCatalogBtnNormal", "celebrityCatalogNewIsActive"})
        AddIfExists(dict, key);

    Debug::Log("[BOSS] Gathering boss competition prefs...");
    AddIfExists(dict, "EnabledBossCompetitionButton");
    // Probes the numbers 0 to 99 and keeps those that exist, so gaps do not end the search.
    for (int i = 0; i < 100; ++i)
        AddIfExists(dict, "dom_reward_unlock" + std::to_string(i));

    Debug::Log("[DAILY EVENTS] Gathering daily events prefs...");
    AddStringIfExists(dict, "DailyEvent_TasksData");
    for (const char* key : {"DailyEvent_CurrentTask", "DailyEvent_RewardTaken", "DailyEvent_RewardReady",
                            "DailyEvent_Iteration", "EnabledDailyEventButton"})
        AddIfExists(dict, key);
    AddStringIfExists(dict, "DailyEventsTimer");

    Debug::Log("[SETTINGS] Gathering audio/haptic settings...");
    for (const char* key : {"sound", "music", "haptic"})
        AddIfExists(dict, key);

    Debug::Log("[TUTORIAL] Gathering tutorial triggers...");
    // prestige_on_map_1, EnabledMapButton and EnabledDailyEventButton were already gathered above,
    // and they keep their earlier place in the file if present.
    for (const char* key : {"prestige_click_map",      "prestige_on_map_1",       "prestige_on_map_2",
                            "prestige_on_map_3",       "prestige_on_map_4",       "prestige_comeback_1",
                            "prestige_comeback_2",     "prestige_comeback_3",     "prestige_comeback_4",
                            "next_level_first_time",   "map_first_time",          "first_time_daily_cash",
                            "shop_tut_first_time",     "daily_quests_first_time", "celeb_cat_tut",
                            "celeb_cat_tut_2",         "celeb_cat_tut_3",         "EnabledShopButton",
                            "EnabledDailyEventButton", "EnabledMapButton"})
        AddIfExists(dict, key);
}

} // namespace

bool FullPlayerPrefsExporter::ExportAllPrefsToJson() {
    // Without a resolved path nothing is gathered, and the caller learns of it from the false
    // result and the error line.
    const std::optional<std::string> path = engine::Files::ResolveInPersistent(kFileName);
    if (!path) {
        Debug::LogError(std::string("PlayerPrefs export failed: no path for ") + kFileName);
        return false;
    }
    return ExportAllPrefsToJson(*path);
}

bool FullPlayerPrefsExporter::ExportAllPrefsToJson(const std::string& fullPath) {
    Gathered dict;
    GatherCurrencies(dict);
    Debug::Log("[GLOBAL] Gathering global prefs...");
    AddIfExists(dict, SaveLoadSystem::SAVE_PREF_ACTIVECINEMA);
    AddIfExists(dict, "prestige_on_map_1");
    GatherLevels(dict);
    // This is not a stored pref but an extra entry, put in without a HasKey test so that the file
    // names the version that wrote it.
    dict.Put("__game_version__", engine::Application::version);
    GatherMap(dict);
    GatherRest(dict);

    // Keys and values go into two parallel arrays, where values[i] belongs to keys[i], so both
    // must be filled in the same pass. Each value is a string, numbers included: a sound setting
    // of 1 appears as "sound" in one array and "1" in the other.
    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [key, value] : dict.entries()) {
        keys.push_back(key);
        values.push_back(value);
    }
    // A braced list whose elements are all pairs starting with a string becomes a JSON object,
    // here with the two members keys and values.
    const nlohmann::json wrapper = {{"keys", std::move(keys)}, {"values", std::move(values)}};
    // Stored texts need not be valid UTF-8: such bytes become U+FFFD instead of failing the export.
    const std::string text = wrapper.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!engine::Files::WriteText(fullPath, text)) {
        Debug::LogError("PlayerPrefs export could not be written to: " + fullPath +
                        "; the previous file is kept");
        return false;
    }
    Debug::Log("PlayerPrefs exported to local path: " + fullPath);
    return true;
}

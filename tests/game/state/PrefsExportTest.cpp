// The stored-state export on an in-memory store with a fixture cinema: what a fresh store gives,
// every cycle of a rebuilt cinema, keys gathered twice, the file's JSON shape, and a file that
// cannot be written.

#include "tests/game/state/FileSizeLimit.h"
#include "tests/game/state/GameFixture.h"

#include "game/state/FullPlayerPrefsExporter.h"
#include "platform/device/Application.h"
#include "platform/services/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <vector>

using engine::PlayerPrefs;
using gametest::GameWorld;

namespace {

// Two currencies (one list entry names no record), two zones and two map cinemas, all inactive
// so that only the export reads them.
const char* kExportObjects = R"(,
  {"id": "wallet", "name": "Wallet", "components": [{"type": "CurrencyDataManager", "fields": {"currencyDatas": [
     {"$asset": "Export_Cash"}, null, {"$asset": "Export_Gems"}]}}]},
  {"id": "off", "name": "Off", "active": false},
  {"id": "zoneA", "name": "Desk", "parent": "off", "components": [{"type": "BuildingZone"}]},
  {"id": "zoneB", "name": "Bar", "parent": "off", "components": [{"type": "BuildingZone"}]},
  {"id": "map2", "name": "Map2", "parent": "off", "components": [{"type": "UI_Holder", "fields": {"levelIndex": 2}}]},
  {"id": "map3", "name": "Map3", "parent": "off", "components": [{"type": "UI_Holder", "fields": {"levelIndex": 3}}]})";

// Builds a level holding the export objects, then empties the store so that each test decides
// which keys exist. Tests write keys, run the export to `path` and read the JSON file back through
// Keys and Value, while `log` holds the messages of the export. The application version is global
// and the exporter writes it to the file, so it is fixed here and restored afterwards.
class PrefsExportTest : public ::testing::Test {
protected:
    PrefsExportTest() {
        // Both currency records are loaded before the level is entered, because the wallet in it
        // refers to them by name.
        GameWorld::LoadAsset(
            R"({"type": "CurrencyData", "name": "Export_Cash", "fields": {"type": "greenCash", "savePref": "export_cash"}})");
        GameWorld::LoadAsset(
            R"({"type": "CurrencyData", "name": "Export_Gems", "fields": {"type": "gems", "savePref": "export_gems"}})");
        world.WriteLevel("Level_1", GameWorld::CinemaLevel(kExportObjects));
        world.EnterLevel("Level_1");
        PlayerPrefs::DeleteAll(); // the start sequence's keys: the tests set their own
        engine::Application::version = "1.4.2";
        path = (world.dir / "PlayerPrefsBackup.json").string();
        // Drops what entering the level logged, so message checks and counts see the export alone.
        log.Clear();
    }
    ~PrefsExportTest() override { engine::Application::version = savedVersion; }

    // Reads and parses the file anew on every call. A missing or malformed file makes the parser
    // throw, which fails the test.
    nlohmann::json Exported() const {
        std::ifstream in(path, std::ios::binary);
        return nlohmann::json::parse(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    // Keeps the order of the file, which the tests compare as well as the names.
    std::vector<std::string> Keys() const { return Exported()["keys"].get<std::vector<std::string>>(); }
    // Keys and values are two parallel lists, so the index of a key finds its value. Values are
    // read as strings, numbers included; a missing key gives a marker, so it can't be mistaken for
    // an empty value.
    std::string Value(const std::string& key) const {
        const nlohmann::json file = Exported();
        for (size_t i = 0; i < file["keys"].size(); ++i)
            if (file["keys"][i] == key) return file["values"][i].get<std::string>();
        return "<absent>";
    }

    // Initialised before the constructor body runs, so it holds the version from before the
    // fixture replaced it.
    std::string savedVersion = engine::Application::version;
    GameWorld world;
    std::string path;
    engine::LogCapture log;
};

// Currencies are exported even when nothing is stored, with "0" for the missing export_cash, and
// the version is always expected. Other keys appear only if the store has them.
TEST_F(PrefsExportTest, AFreshStoreGivesEveryCurrencyAndTheVersionOnly) {
    PlayerPrefs::SetInt("export_gems", 12);
    ASSERT_TRUE(FullPlayerPrefsExporter::ExportAllPrefsToJson(path));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"export_cash", "export_gems", "__game_version__"}));
    EXPECT_EQ(Value("export_cash"), "0");
    EXPECT_EQ(Value("export_gems"), "12");
    EXPECT_EQ(Value("__game_version__"), "1.4.2");
    EXPECT_TRUE(log.Contains("    [CURRENCY] \xE2\x80\xA2 export_gems = 12"));
    // Comes from the null entry in the wallet's list; export_gems stands after that entry and is
    // still exported, so one bad entry doesn't end the loop.
    EXPECT_TRUE(log.ContainsFragment("[WARNING] Could not export currency data: "));
    EXPECT_TRUE(log.Contains("PlayerPrefs exported to local path: " + path));
    EXPECT_FALSE(PlayerPrefs::HasKey("export_cash")); // the export only reads
    // These headings are logged even though no key was found under them, which shows that each
    // stage ran on a nearly empty store.
    for (const char* heading :
         {"[CURRENCY] Gathering prefs for CurrencyData...", "[GLOBAL] Gathering global prefs...",
          "[SCENE] Gathering prefs for scene: Level_3", "[DETAIL] Gathering economic prefs  for Level_2...",
          "[MAP] Gathering map world unlock prefs...", "[TUTORIAL] Gathering tutorial triggers..."})
        EXPECT_TRUE(log.Contains(heading)) << heading;
    // No cinema has a stored prestige level, so the stage for rebuilt cycles must not start.
    EXPECT_FALSE(log.ContainsFragment("[PRESTIGE]"));
}

// With PrestigeLevel2 at 2 the export must visit three cycles of cinema 2: the first, whose keys
// end in Level_2, and two rebuilt ones, whose keys end in Rebuild_Level_2 followed by the cycle
// number. Rebuild_Level_21 is thus cycle 1 of cinema 2, not cinema 21.
TEST_F(PrefsExportTest, ACinemaRebuiltTwiceGivesItsKeysForEveryCycle) {
    PlayerPrefs::SetInt("PrestigeLevel2", 2);
    PlayerPrefs::SetFloat("priceMultiplier_valueLevel_2", 1.5f);
    PlayerPrefs::SetFloat("priceMultiplier_valueRebuild_Level_21", 2.25f);
    PlayerPrefs::SetFloat("priceMultiplier_valueRebuild_Level_22", 0.1f);
    PlayerPrefs::SetInt("Zone_BarLevel_2_Built", 1);
    // Desk and Bar are the names of the fixture's zone objects, from which these keys are built.
    // Both sit under an inactive parent, so the export has to find inactive zones too.
    PlayerPrefs::SetInt("Zone_DeskRebuild_Level_22_CurLevel", 3);
    PlayerPrefs::SetInt("current_task_numberRebuild_Level_21", 7);
    PlayerPrefs::SetInt("current_task_number", 4); // the first cinema's first cycle: bare names
    PlayerPrefs::SetInt("PlayerStats__CapacityRebuild_Level_22", 5);
    ASSERT_TRUE(FullPlayerPrefsExporter::ExportAllPrefsToJson(path));
    // The order follows the gathering: cinema 1, the first cycle of cinema 2, its cycle 1, then
    // PrestigeLevel2 and cycle 2. The comparison fails if a stage moves, even when the same keys
    // are found.
    EXPECT_EQ(Keys(), (std::vector<std::string>{
                          "export_cash", "export_gems", "current_task_number", "priceMultiplier_valueLevel_2",
                          "Zone_BarLevel_2_Built", "priceMultiplier_valueRebuild_Level_21",
                          "current_task_numberRebuild_Level_21", "PrestigeLevel2",
                          "priceMultiplier_valueRebuild_Level_22", "Zone_DeskRebuild_Level_22_CurLevel",
                          "PlayerStats__CapacityRebuild_Level_22", "__game_version__"}));
    EXPECT_EQ(Value("priceMultiplier_valueLevel_2"), "1.5");
    // The float 0.1f has to come out in its short form, not with the extra digits of its exact
    // binary value.
    EXPECT_EQ(Value("priceMultiplier_valueRebuild_Level_22"), "0.1");
    EXPECT_TRUE(log.Contains("[PRESTIGE] Gathering prefs for Level_2 prestige level 1"));
    EXPECT_TRUE(log.Contains("[PRESTIGE] Gathering prefs for Level_2 prestige level 2"));
    EXPECT_TRUE(log.Contains("[DETAIL] Gathering building zone prefs [Prestige 2] for Level_2..."));
    // The count stops at the stored level, so a third rebuilt cycle must not be looked for.
    EXPECT_FALSE(log.ContainsFragment("prestige level 3"));
}

// Some keys are reached by more than one stage. The file must hold each once, at the place where
// it was first found, so that keys and values stay paired and the order is predictable.
TEST_F(PrefsExportTest, AKeyGatheredTwiceKeepsItsFirstPosition) {
    PlayerPrefs::SetInt("EnabledMapButton", 1);
    PlayerPrefs::SetInt("prestige_on_map_1", 1);
    PlayerPrefs::SetInt("EnabledDailyEventButton", 1);
    PlayerPrefs::SetInt("EnabledCinema_3", 1);
    PlayerPrefs::SetInt("player_level_numberLevel_3", 6);
    // A stored 0 must still be exported: what counts is that the key exists, not its value.
    PlayerPrefs::SetInt("sound", 0);
    ASSERT_TRUE(FullPlayerPrefsExporter::ExportAllPrefsToJson(path));
    // The map's level key was already gathered with the third cinema's own keys.
    EXPECT_EQ(Keys(),
              (std::vector<std::string>{"export_cash", "export_gems", "prestige_on_map_1",
                                        "player_level_numberLevel_3", "__game_version__", "EnabledMapButton",
                                        "EnabledCinema_3", "EnabledDailyEventButton", "sound"}));
    // Both finds are logged, while the list above has the key once, so duplicates are dropped from
    // the record and not from the log.
    EXPECT_EQ(log.Count("    [KEY] \xE2\x80\xA2 EnabledMapButton = 1"), 2);
}

// The raw text is compared because parsing would hide the indentation, the order of the two lists
// and the missing final line break. The values cover a negative number, a quote, a byte that isn't
// valid UTF-8 and a large whole float.
TEST_F(PrefsExportTest, TheFileIsTheIndentedRecordOfKeysAndValues) {
    PlayerPrefs::SetInt("haptic", -3);
    PlayerPrefs::SetString("celebrityCatalogNew", "a\"b\xFF");
    // This is 2 to the power of 24, which must be written as plain digits, without an exponent or
    // a decimal point.
    PlayerPrefs::SetFloat("PlayerStats__Speed", 16777216.0f);
    ASSERT_TRUE(FullPlayerPrefsExporter::ExportAllPrefsToJson(path));
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\n"
                    "    \"keys\": [\n"
                    "        \"export_cash\",\n"
                    "        \"export_gems\",\n"
                    "        \"PlayerStats__Speed\",\n"
                    "        \"__game_version__\",\n"
                    "        \"celebrityCatalogNew\",\n"
                    "        \"haptic\"\n"
                    "    ],\n"
                    "    \"values\": [\n"
                    "        \"0\",\n"
                    "        \"0\",\n"
                    "        \"16777216\",\n"
                    "        \"1.4.2\",\n"
                    "        \"a\\\"b\xEF\xBF\xBD\",\n"
                    "        \"-3\"\n"
                    "    ]\n"
                    "}");
    // The log keeps the raw byte, whereas the file holds the three-byte replacement character in
    // its place and a backslash before the quote.
    EXPECT_TRUE(log.Contains("    [KEY] \xE2\x80\xA2 celebrityCatalogNew = a\"b\xFF"));
}

TEST_F(PrefsExportTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the export starts.
    std::ofstream(path) << "previous";
    PlayerPrefs::SetString("DailyEvent_TasksData", std::string(200, 'x'));
    {
        // The limit holds only inside this block. The 200-character value takes the export far
        // beyond 16, so writing it must fail; the old file's 8 characters have to survive, which
        // they would not if the target were emptied first.
        gametest::FileSizeLimit full(16);
        EXPECT_FALSE(FullPlayerPrefsExporter::ExportAllPrefsToJson(path));
    }
    EXPECT_TRUE(
        log.Contains("PlayerPrefs export could not be written to: " + path + "; the previous file is kept"));
    EXPECT_FALSE(log.ContainsFragment("exported to local path"));
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "previous");
}

// Here the save system picks the location itself, so the test only sets the persistent folder and
// expects PlayerPrefsBackup.json inside it.
TEST_F(PrefsExportTest, TheSaveSystemExportsIntoThePersistentFolder) {
    engine::Files::SetPersistentDataPath((world.dir / "persistent").string());
    ASSERT_TRUE(SaveLoadSystem::instance);
    SaveLoadSystem::instance->GatherAllData();
    const std::string file = (world.dir / "persistent" / "PlayerPrefsBackup.json").string();
    EXPECT_TRUE(log.Contains("PlayerPrefs exported to local path: " + file));
    // Value reads from `path`, so it is pointed at the new file before the version is looked up.
    path = file;
    EXPECT_EQ(Value("__game_version__"), "1.4.2");
    // The folder is a static setting; clearing it keeps later tests from using this world's
    // directory.
    engine::Files::SetPersistentDataPath("");
}

} // namespace

/*
 * Checks how stars are counted, announced, saved and turned into player levels. AddStars raises
 * the total and sends the notices; LevelingSystem::CheckPlayerLevelProgress then spends stars
 * against the threshold table, raising the level and refreshing the hub's star bar. The counters
 * and events of ProgressManager are static and the saved values sit in PlayerPrefs, so they
 * outlive a single test and have to be cleared around it. The fixture does that for most tests,
 * while the last one runs in a full game world and cleans up by itself.
 */
#include "game/state/EconomyTypes.h"
#include "game/state/LevelingSystem.h"
#include "game/state/ProgressManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HudTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/state/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PlayerPrefs;

namespace {

// Writes every progress notice as text, in the order they come.
class ProgressLog {
public:
    // The listeners keep a pointer to this log, so it must not be copied or moved, and they have
    // to be gone before it is destroyed.
    ProgressLog() {
        ProgressManager::OnStarsChanged.AddListener(
            [this](int v) { seen.push_back("stars " + std::to_string(v)); });
        ProgressManager::OnStarsChangedAmount.AddListener(
            [this](int v) { seen.push_back("amount " + std::to_string(v)); });
        ProgressManager::OnStarsAdded.AddListener(
            [this](int v) { seen.push_back("added " + std::to_string(v)); });
        ProgressManager::OnPlayerLevelChanged.AddListener(
            [this](int v) { seen.push_back("level " + std::to_string(v)); });
    }
    ~ProgressLog() { Clear(); }
    // Removes all listeners of the four events, not only those of a log. When a log goes out of
    // scope, listeners that a test or a loaded level added to these events are lost too.
    static void Clear() {
        ProgressManager::OnStarsChanged.RemoveAllListeners();
        ProgressManager::OnStarsChangedAmount.RemoveAllListeners();
        ProgressManager::OnStarsAdded.RemoveAllListeners();
        ProgressManager::OnPlayerLevelChanged.RemoveAllListeners();
    }
    std::vector<std::string> seen;
};

class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        // The types have to be registered before LoadLeveling, because the level text names its
        // components by type.
        engine::RegisterPlatformTypes();
        RegisterEconomyTypes();
        RegisterHudTypes();
        // Preferences are opened in memory before ResetValues, which deletes the two saved keys.
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
        ProgressLog::Clear();
        ProgressManager::ResetValues();
    }
    void TearDown() override {
        ProgressLog::Clear();
        ProgressManager::ResetValues();
    }

    // A hub and a leveling system wired to each other, as a level file would have them.
    LevelingSystem& LoadLeveling(const std::string& thresholds) {
        std::string error;
        std::unordered_map<std::string, engine::GameObject*> ids;
        // The thresholds are spliced in as they are, so the caller passes the text of a JSON array
        // such as "[0, 0, 5]". The hub refers to the leveling object by its id, although that
        // object comes later in the text.
        const std::string level = R"({"objects": [
          {"id": "hub", "name": "Canvas", "components": [{"type": "GUIManager", "fields": {"levelingSystem": {"$ref": "leveling"}}}]},
          {"id": "leveling", "name": "Leveling", "components": [{"type": "LevelingSystem", "fields": {"playerLevelThresholds": )" +
                                  thresholds + "}}]}]}";
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // only recorded here and the lookup by id below then throws.
        EXPECT_TRUE(engine::LevelLoader::LoadAdditive(level, "fixture", error, &ids)) << error;
        engine.Step(1 / 60.f); // first run: the leveling system takes the hub
        return *ids.at("leveling")->GetComponent<LevelingSystem>();
    }

    engine::Engine engine;
};

} // namespace

TEST_F(Progress, AddingStarsNotifiesTotalThenAmountThenAddition) {
    // Written directly to the field, which raises no notice, so the log holds just what AddStars
    // sends.
    ProgressManager::starsAmount = 10;
    ProgressLog log;
    ProgressManager::AddStars(3);
    EXPECT_EQ(ProgressManager::starsAmount, 13);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"stars 13", "amount 3", "added 3"}));
}

TEST_F(Progress, ZeroOrLessIsIgnoredWithoutANotice) {
    ProgressLog log;
    // Zero and -1 are the two sides of the check shared by all three calls. For SetPlayerLevel
    // this means that a level below 1 cannot be set.
    for (int amount : {0, -1}) {
        ProgressManager::AddStars(amount);
        ProgressManager::IncreasePlayerLevel(amount);
        ProgressManager::SetPlayerLevel(amount);
    }
    EXPECT_EQ(ProgressManager::starsAmount, 0);
    EXPECT_EQ(ProgressManager::playerLevel, 1);
    EXPECT_TRUE(log.seen.empty());
    // Two valid calls show that the log was listening all along. Increasing adds to the level, 1 +
    // 2 = 3, whereas setting replaces it with 7.
    ProgressManager::IncreasePlayerLevel(2);
    ProgressManager::SetPlayerLevel(7);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"level 3", "level 7"}));
}

TEST_F(Progress, LevelWithoutKeysLoadsNoStarsAndLevelOneLevelFirst) {
    // Values other than the defaults show that Load overwrites what is in memory when the keys are
    // missing, instead of keeping it. The level notice comes before the star notice, so a star
    // listener already sees the loaded level.
    ProgressManager::starsAmount = 8;
    ProgressManager::playerLevel = 4;
    ProgressLog log;
    ProgressManager::Load();
    EXPECT_EQ(log.seen, (std::vector<std::string>{"level 1", "stars 0"}));
}

TEST_F(Progress, SavesLoadsAndResetsItsTwoKeys) {
    ProgressManager::starsAmount = 6;
    ProgressManager::playerLevel = 3;
    ProgressManager::Save();
    // The fallback of -1 is no valid count, so a key that was never written cannot pass for a
    // saved value.
    EXPECT_EQ(PlayerPrefs::GetInt("current_stars_number", -1), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("player_level_number", -1), 3);
    // Memory is put back to the defaults so that the next values can only come from the saved
    // keys.
    ProgressManager::starsAmount = 0;
    ProgressManager::playerLevel = 1;
    ProgressManager::Load();
    EXPECT_EQ(ProgressManager::starsAmount, 6);
    EXPECT_EQ(ProgressManager::playerLevel, 3);

    // Created after Load, whose own notices would otherwise be in the log.
    ProgressLog log;
    ProgressManager::ResetValues();
    EXPECT_EQ(ProgressManager::starsAmount, 0);
    EXPECT_EQ(ProgressManager::playerLevel, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("current_stars_number"));
    EXPECT_FALSE(PlayerPrefs::HasKey("player_level_number"));
    EXPECT_TRUE(log.seen.empty()) << "a reset notifies nobody";
}

TEST_F(Progress, BadStoredValuesFallBackToTheDefaults) {
    // Both values lie one step or more below their lowest valid value, 0 stars and level 1. Each
    // is replaced separately and gives its own warning.
    PlayerPrefs::SetInt("current_stars_number", -4);
    PlayerPrefs::SetInt("player_level_number", 0);
    engine::LogCapture log;
    ProgressManager::Load();
    EXPECT_EQ(ProgressManager::starsAmount, 0);
    EXPECT_EQ(ProgressManager::playerLevel, 1);
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 2);
}

TEST_F(Progress, StarsTurnIntoLevelsOneOrSeveralAtATime) {
    // A row starts at startLevel with no stars and adds stars in one go; the other three are the
    // level, the remaining stars and the OnLevelUp calls afterwards.
    struct Case {
        int startLevel, stars;
        int level, starsLeft, levelUps;
    };
    // Thresholds [0, 0, 5, 10, 20]: level 2 costs 5, level 3 10, level 4 20 (the table's last).
    const Case cases[] = {
        {1, 4, 1, 4, 0},  // short of the first threshold
        {1, 5, 2, 0, 1},  // exactly one threshold
        {1, 17, 3, 2, 2}, // two thresholds in one addition
        {1, 40, 4, 5, 3}, // up to the last position; the rest keeps accumulating
        {4, 90, 4, 90, 0},
    };
    LevelingSystem& leveling = LoadLeveling("[0, 0, 5, 10, 20]");
    int levelUps = 0;
    leveling.OnLevelUp.AddListener([&] { ++levelUps; });
    for (const Case& c : cases) {
        levelUps = 0;
        ProgressManager::playerLevel = c.startLevel;
        ProgressManager::starsAmount = 0;
        ProgressManager::AddStars(c.stars);
        // The log starts after AddStars, so it records only the notices of the conversion.
        // Spending stars must not look like a change of stars to listeners.
        ProgressLog log;
        leveling.CheckPlayerLevelProgress();
        EXPECT_EQ(ProgressManager::playerLevel, c.level) << c.stars;
        EXPECT_EQ(ProgressManager::starsAmount, c.starsLeft) << c.stars;
        EXPECT_EQ(levelUps, c.levelUps) << c.stars;
        for (const std::string& notice : log.seen) {
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 for a level notice and npos for another one.
            EXPECT_EQ(notice.rfind("level ", 0), 0u) << "the conversion raises no star notice: " << notice;
        }
    }
}

TEST_F(Progress, EachLevelGainedNotifiesThenRaisesOnLevelUpThenRefreshesTheStarBar) {
    LevelingSystem& leveling = LoadLeveling("[0, 0, 5, 10, 20]");
    GUIManager* hub = GUIManager::instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(leveling.gUIManager.get(), hub);
    // Without this call the bar would have no maximum of 5 yet, and the first fill expected below,
    // 17 / 5 = 3.4, would not come out.
    hub->UpdateStarsBar(0); // the hub's first refresh only sets the maximum
    EXPECT_FLOAT_EQ(hub->_MaxProgress, 5.0f);

    std::vector<std::string> seen;
    ProgressManager::OnPlayerLevelChanged.AddListener(
        [&](int level) { seen.push_back("level " + std::to_string(level)); });
    // The handler reads the bar while the event is being raised, which shows that the refresh for
    // this level has not happened yet.
    leveling.OnLevelUp.AddListener([&] {
        seen.push_back("levelUp, bar " + std::to_string(hub->progressBarFillAmount) + " of " +
                       std::to_string(hub->_MaxProgress));
    });
    ProgressManager::AddStars(17);
    leveling.CheckPlayerLevelProgress();
    // The bar's fill is computed with the maximum held before each refresh; the hub has already
    // refreshed it once when the stars changed.
    EXPECT_EQ(seen, (std::vector<std::string>{"level 2", "levelUp, bar 3.400000 of 5.000000", "level 3",
                                              "levelUp, bar 2.400000 of 10.000000"}));
    EXPECT_FLOAT_EQ(hub->progressBarFillAmount, 0.2f);
    EXPECT_FLOAT_EQ(hub->_MaxProgress, 20.0f);
}

TEST_F(Progress, ShortTablesNeverRaiseTheLevel) {
    // At level 1 the next price would stand at position 2, which none of these tables has. The
    // 1000 stars could pay for any of the usual thresholds, so only the length check keeps them
    // unspent.
    for (const char* table : {"[]", "[0]", "[0, 0]"}) {
        LevelingSystem& leveling = LoadLeveling(table);
        ProgressManager::playerLevel = 1;
        ProgressManager::starsAmount = 1000;
        leveling.CheckPlayerLevelProgress();
        EXPECT_EQ(ProgressManager::playerLevel, 1) << table;
        EXPECT_EQ(ProgressManager::starsAmount, 1000) << table;
    }
}

TEST_F(Progress, GetLevelIsThePositionReachedInTheTable) {
    LevelingSystem& leveling = LoadLeveling("[5, 10, 20]");
    // The thresholds add up: position 1 is reached at 5 stars and position 2 at 5 + 10 = 15. A
    // total of 35 pays for all three entries, but the result stays at the last position, 2. A
    // negative count gives 0.
    const std::pair<int, int> cases[] = {{4, 0},  {5, 1},  {14, 1},   {15, 2},
                                         {34, 2}, {35, 2}, {1000, 2}, {-3, 0}};
    for (auto [stars, position] : cases)
        EXPECT_EQ(leveling.GetLevel(stars), position) << stars;
}

TEST_F(Progress, FirstLevelingSystemOfTheLevelStays) {
    LevelingSystem& first = LoadLeveling("[0, 0, 5]");
    // The second system is loaded next to the first and must not take over the static instance.
    LoadLeveling("[0, 0, 1]");
    EXPECT_EQ(LevelingSystem::instance.get(), &first);
}

TEST(ProgressInLevels, EachCinemaAndEachRebuildHasItsOwnStarsAndLevel) {
    gametest::GameWorld world;
    // There is no fixture here, so listeners left on the static events are dropped by hand.
    ProgressLog::Clear();
    PlayerPrefs::SetInt("current_stars_number", 4); // Level_1, first cycle: no suffix
    PlayerPrefs::SetInt("player_level_number", 3);
    // Outside the first cinema the level's name is appended to the key, which keeps the progress
    // of each cinema apart.
    PlayerPrefs::SetInt("current_stars_numberLevel_2", 9);
    PlayerPrefs::SetInt("player_level_numberLevel_2", 5);

    world.EnterLevel("Level_1");
    EXPECT_EQ(ProgressManager::starsAmount, 4);
    EXPECT_EQ(ProgressManager::playerLevel, 3);
    // Entering a level loads the counters from that level's keys, replacing those of the level
    // before.
    world.EnterLevel("Level_2");
    EXPECT_EQ(ProgressManager::starsAmount, 9);
    EXPECT_EQ(ProgressManager::playerLevel, 5);

    PlayerPrefs::SetInt("PrestigeLevel2", 1); // rebuilt: new keys, the old ones stay
    world.EnterLevel("Level_2");
    // The keys of the rebuilt cinema do not exist yet, so loading gives the defaults rather than
    // the 9 stars and level 5 of the earlier cycle.
    EXPECT_EQ(ProgressManager::starsAmount, 0);
    EXPECT_EQ(ProgressManager::playerLevel, 1);
    ProgressManager::AddStars(2);
    ProgressManager::Save();
    // The key joins "Rebuild_", the level name and the rebuild count 1, which is why it ends in
    // "Level_21".
    EXPECT_EQ(PlayerPrefs::GetInt("current_stars_numberRebuild_Level_21", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("current_stars_numberLevel_2", -1), 9);
    // The counters are static, so they are reset for whichever test runs next.
    ProgressManager::ResetValues();
}

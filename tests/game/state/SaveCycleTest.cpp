/*
 * Runs levels in a GameWorld and checks which values the save system writes to PlayerPrefs, when
 * it does so and under which keys. Tests give TestSavable parts a value, trigger a save by pause,
 * autosave, TrySave or quit, and then read the key built from the part's name and the scene
 * suffix. Loading finishes about half a second after a level starts and saving is refused until
 * then, so a test either uses EnterLevel to get past that point or steps frames by hand to look
 * inside the wait. PlayerPrefs and the time scale are static state shared with the code under
 * test.
 */
#include "tests/game/state/GameFixture.h"

#include "game/state/EconomicManager.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::PlayerPrefs;
using gametest::GameWorld;
using gametest::TestSavable;

namespace {

// Finds inactive objects too (the listed sleeper).
TestSavable& Part(const char* name) {
    for (const auto& go : engine::Engine::Current().world().objects()) {
        // The component is dereferenced unchecked, so the named object must carry a TestSavable.
        // The first object with the name wins.
        if (go->name() == name) return *go->GetComponent<TestSavable>();
    }
    ADD_FAILURE() << "no object " << name;
    // A reference has to be returned and there is none to give; a recorded failure alone would let
    // the caller run on.
    std::abort();
}

TEST(SaveCycle, PauseBeforeTheLoadFinishedIsRefusedAndWritesNothing) {
    GameWorld world;
    engine::SceneManager::LoadScene("Level_1");
    // Five frames are about 0.08 s, well inside the half second before the load, so the pause
    // arrives too early to save.
    world.engine.RunFrames(5);
    engine::LogCapture log;
    Part("PartA").value = 7;
    world.engine.SendApplicationPause(true);
    EXPECT_EQ(log.Count("<color=red>Save blocked! Load not finished! </color>"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("TestPart_PartA"));
}

TEST(SaveCycle, LoadsHalfASecondOfRealTimeAfterTheStartEvenWhilePaused) {
    GameWorld world;
    engine::SceneManager::LoadScene("Level_1");
    // The level is loaded at the end of this frame. Time is stopped only afterwards, so the whole
    // wait for the load has to run on real time.
    world.engine.Step(1 / 60.f);
    engine::Time::timeScale = 0.0f;
    // 0.45 s stays just under the half second; the further 0.1 s makes 0.55 s and passes it.
    world.engine.RunRealSeconds(0.45f);
    EXPECT_FALSE(SaveLoadSystem::instance->loadFinished);
    world.engine.RunRealSeconds(0.1f);
    EXPECT_TRUE(SaveLoadSystem::instance->loadFinished);
    EXPECT_EQ(Part("PartA").loads, 1);
    EXPECT_EQ(Part("Sleeper").loads, 1) << "listed inactive parts load too";
}

TEST(SaveCycle, RecordsTheActiveCinemaOneFrameAfterTheStart) {
    GameWorld world;
    engine::SceneManager::LoadScene("Level_2");
    world.engine.Step(1 / 60.f); // the level loads at the end of this frame
    world.engine.Step(1 / 60.f); // first run: the start sequence waits one frame
    EXPECT_FALSE(PlayerPrefs::HasKey("ActiveCinema"));
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveCinema", 0), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledCinema_2", 0), 1);
}

TEST(SaveCycle, EventLevelLeavesTheActiveCinemaAlone) {
    GameWorld world;
    // Festival has build index 4, so a preset of 3 would visibly change if the event level
    // recorded itself.
    PlayerPrefs::SetInt("ActiveCinema", 3);
    world.EnterLevel("Festival");
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveCinema", 0), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("EnabledCinema_4"));
    EXPECT_EQ(SaveLoadSystem::GetSceneID(), "FilmFestivalEventFestival");
}

TEST(SaveCycle, AutosaveRunsOnGameTimeOnly) {
    GameWorld world;
    world.EnterLevel("Level_1");
    Part("PartA").value = 11;
    engine::Time::timeScale = 0.0f;
    // Longer than an autosave period, so a timer running on real time would have saved by now.
    world.engine.RunRealSeconds(40.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("TestPart_PartA")) << "no autosave while time is stopped";
    engine::Time::timeScale = 1.0f;
    // 29 s and then 1.5 s more bracket a period of about 30 s of game time. The stopped 40 s must
    // not count towards it.
    world.engine.RunRealSeconds(29.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("TestPart_PartA"));
    world.engine.RunRealSeconds(1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("TestPart_PartA", 0), 11);
}

TEST(SaveCycle, ASecondRegistrationOfAPartIsIgnored) {
    GameWorld world;
    world.EnterLevel("Level_1");
    TestSavable& a = Part("PartA");
    size_t before = SaveLoadSystem::instance->savables.size();
    // Entering the level has already registered this part. A second entry in the list would also
    // raise its save count to 2 below.
    a.AddToSavables();
    EXPECT_EQ(SaveLoadSystem::instance->savables.size(), before);
    SaveLoadSystem::instance->TrySave();
    EXPECT_EQ(a.saves, 1);
}

TEST(SaveCycle, ListedObjectWithoutSavablePartsIsReported) {
    GameWorld world;
    world.WriteLevel("Level_3", GameWorld::CinemaLevel(R"(, {"id": "plain", "name": "Plain"})"));
    // The level lists only the sleeper. Putting the plain object in front of it shows that the
    // load carries on past a bad entry. If the fragment searched for is no longer in the level
    // text, find returns npos and replace throws.
    std::string text = GameWorld::CinemaLevel(R"(, {"id": "plain", "name": "Plain"})");
    // List the plain object with the sleeper.
    text.replace(text.find(R"([{"$ref": "sleeper"}])"), std::string(R"([{"$ref": "sleeper"}])").size(),
                 R"([{"$ref": "plain"}, {"$ref": "sleeper"}])");
    world.WriteLevel("Level_3", text);
    engine::LogCapture log;
    world.EnterLevel("Level_3");
    EXPECT_TRUE(log.Contains("Plain does not inherit ISavable interface dude"));
    EXPECT_EQ(Part("Sleeper").loads, 1) << "the sequence goes on with the next object";
}

TEST(SaveCycle, SaveQuitAndStartAgainReadsBackUnderTheRightSuffix) {
    // The process id keeps test processes that run side by side out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("cinema-restart-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "prefs.db").string();
    {
        GameWorld world(file);
        PlayerPrefs::DeleteAll();
        // Set before the level starts, so that the parts are saved under the suffix of a rebuilt
        // cinema.
        PlayerPrefs::SetInt("PrestigeLevel2", 1);
        world.EnterLevel("Level_2");
        Part("PartA").value = 5;
        Part("PartB").value = 6;
        Part("Sleeper").value = 7;
        world.engine.Quit();
        // Closing the store and leaving the scope ends the first run completely, so the second run
        // can only get its values from the file.
        engine::PlayerPrefs::Close();
    }
    {
        GameWorld world(file);
        // Read before any level is entered, so it shows what the quit wrote. The key is
        // TestPart_PartA, then Rebuild_, then Level_2, then the rebuild count 1.
        EXPECT_EQ(PlayerPrefs::GetInt("TestPart_PartARebuild_Level_21", 0), 5);
        world.EnterLevel("Level_2");
        EXPECT_EQ(Part("PartA").value, 5);
        EXPECT_EQ(Part("PartB").value, 6);
        EXPECT_EQ(Part("Sleeper").value, 7);
        engine::PlayerPrefs::Close();
    }
    std::filesystem::remove_all(dir);
}

// What a completed save wrote is in the file, for a second connection to read: the autosave of
// every part, the parts after the task chain included, and the economy-only save of a rebuild.
TEST(SaveCycle, EverySaveEndsOnDisk) {
    const auto dir = prefs_test::MakeScratchDir();
    const std::filesystem::path file = dir / "prefs.db";
    for (const bool rebuild : {false, true}) {
        SCOPED_TRACE(rebuild ? "rebuild save" : "autosave");
        GameWorld world(file.string());
        PlayerPrefs::DeleteAll();
        // Both passes use the same file. Flushing the wipe removes the rows of the autosave pass
        // from disk, otherwise the rebuild pass would find part keys that it expects to be absent.
        PlayerPrefs::Save();
        world.EnterLevel("Level_1");
        Part("PartA").value = 4;
        Part("PartB").value = 9; // registered after the task chain
        // 1.5 has an exact binary form, so the stored text can be searched for it literally.
        EconomicManager::sqauresPriceMultiplier = 1.5f;
        if (rebuild) {
            // With a rebuild index above zero, the next save writes the economy and leaves out the
            // parts and the task number.
            SaveLoadSystem::instance->SetPrestigeIndex(1);
            SaveLoadSystem::instance->TrySave();
        } else {
            world.engine.RunRealSeconds(31.0f);
        }
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
        // A separate connection sees only what has reached the file, not what PlayerPrefs still
        // holds in memory.
        prefs_test::RawDb db(file);
        const auto multiplier = db.Row("priceMultiplier_value");
        ASSERT_TRUE(multiplier.has_value());
        EXPECT_NE(multiplier->find("|1.5"), std::string::npos) << *multiplier;
        for (const char* key : {"TestPart_PartA", "TestPart_PartB", "current_task_number"}) {
            // Present after the autosave, absent after the rebuild save.
            EXPECT_EQ(db.Row(key).has_value(), !rebuild) << key;
        }
        if (!rebuild) {
            // The separators on both sides keep 9 from matching inside a longer number such as 19.
            EXPECT_NE(db.Row("TestPart_PartB").value_or("").find("|9|"), std::string::npos);
        }
        // Comes after the checks because quitting saves as well and would hide a save that had not
        // reached the disk.
        world.engine.Quit();
        PlayerPrefs::Close();
    }
    std::filesystem::remove_all(dir);
}

TEST(SaveCycle, PrestigeSaveWritesOnlyTheEconomy) {
    GameWorld world;
    world.EnterLevel("Level_1");
    engine::LogCapture log;
    SaveLoadSystem::instance->IncrementLevel1Prestige();
    Part("PartA").value = 3;
    SaveLoadSystem::instance->TrySave();
    // One increment gives the suffix Rebuild_Level1_1, so PartA would have been stored under this
    // key. The save count of 0 shows that the part was not even asked to save.
    EXPECT_FALSE(PlayerPrefs::HasKey("TestPart_PartARebuild_Level1_1"));
    EXPECT_EQ(Part("PartA").saves, 0);
}

TEST(SaveCycle, LevelResetRequestedBeforeTheLoadWaitsThenResetsAndReloads) {
    GameWorld world;
    engine::SceneManager::LoadScene("Level_1");
    world.engine.Step(1 / 60.f);
    Part("PartA").value = 4;
    // The value is set in the part and in the store, because the reset has to delete the key and
    // the reload has to bring the part back to 0.
    PlayerPrefs::SetInt("TestPart_PartA", 4);
    // Only records the request at this point: the ten frames that follow, about 0.17 s, end before
    // the load and must leave the key alone.
    SaveLoadSystem::instance->ClearLevelData();
    world.engine.RunFrames(10);
    EXPECT_TRUE(PlayerPrefs::HasKey("TestPart_PartA")) << "nothing happens before the load";
    // Passes the load, after which the pending reset deletes the key. The next 0.7 s leave time
    // for the level to be loaded again.
    world.engine.RunRealSeconds(0.6f);
    EXPECT_FALSE(PlayerPrefs::HasKey("TestPart_PartA"));
    world.engine.RunRealSeconds(0.7f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
    EXPECT_EQ(Part("PartA").value, 0);
}

TEST(SaveCycle, FullWipeBlocksEveryLaterSaveOfTheLevelBeingLeft) {
    GameWorld world;
    world.EnterLevel("Level_1");
    Part("PartA").value = 9;
    // The old level stays alive until the end of the frame with PartA still at 9, so a save in
    // between would bring wiped data back.
    SaveLoadSystem::instance->ClearAllData();
    engine::LogCapture log;
    world.engine.SendApplicationPause(true); // before the unload at the end of the frame
    EXPECT_EQ(log.Count("<color=red>Save blocked! Data deleted! </color>"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("TestPart_PartA"));
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Boot");
}

struct SceneIdCase {
    const char* name;
    int buildIndex;
    int prestige; // stored counter of that cinema
    const char* suffix;
};

// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const SceneIdCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneIds : public ::testing::TestWithParam<SceneIdCase> {};

TEST_P(SceneIds, SuffixOfEachLevel) {
    const SceneIdCase& c = GetParam();
    GameWorld world;
    // A zero leaves the key unset, so those rows also cover a missing counter. It has to be stored
    // before the level starts.
    if (c.prestige) PlayerPrefs::SetInt("PrestigeLevel" + std::to_string(c.buildIndex), c.prestige);
    world.EnterLevel(engine::SceneManager::GetSceneNameByBuildIndex(c.buildIndex));
    EXPECT_EQ(SaveLoadSystem::GetSceneID(), c.suffix);
    // The form without an argument uses the active scene, the other a build index; both must agree
    // or data would be saved and looked up under different keys.
    EXPECT_EQ(SaveLoadSystem::GetSceneID(c.buildIndex), c.suffix);
    EXPECT_EQ(TaskUIManager::GetKey(), std::string("current_task_number") + c.suffix);
}

// An unrebuilt first cinema has an empty suffix, so its keys are the bare names. When rebuilt it
// puts an underscore before the count, as in Rebuild_Level1_3, while other cinemas append the
// count directly: Level_2 with count 1 gives Rebuild_Level_21.
INSTANTIATE_TEST_SUITE_P(Table, SceneIds,
                         ::testing::Values(SceneIdCase{"FirstCinema", 1, 0, ""},
                                           SceneIdCase{"RebuiltFirstCinema", 1, 3, "Rebuild_Level1_3"},
                                           SceneIdCase{"OtherCinema", 2, 0, "Level_2"},
                                           SceneIdCase{"RebuiltOtherCinema", 2, 1, "Rebuild_Level_21"},
                                           SceneIdCase{"EventLevel", 4, 0, "FilmFestivalEventFestival"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Checks which cinema ScenesController would open next, when it may open one, and how play order
 * and event levels affect its answers. Priorities come from the RemoteControlParameters asset and
 * opened cinemas from EnabledCinema keys in PlayerPrefs. The controller takes these in when a
 * level starts, so tests set them before EnterLevel and enter again after a change.
 */
#include "tests/game/state/GameFixture.h"

#include "game/state/RemoteControlParameters.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"

using engine::PlayerPrefs;
using gametest::GameWorld;

namespace {

// Works only once a level with a controller has been entered. Fetching it on each call avoids
// holding on to a controller from before a level change.
ScenesController& Controller() {
    return *ScenesController::instance;
}

TEST(ScenesController, FirstCinemaHasTopPriorityAndMissingEntriesGiveZero) {
    GameWorld world;
    // Two entries for three cinemas: the 5 gives way to the fixed top priority, 40 goes to the
    // second, and the third has no entry and gets 0.
    engine::AssetDatabase::Find<RemoteControlParameters>("RemoteControlParameters")->LevelsPriority = {5, 40};
    world.EnterLevel("Level_1");
    EXPECT_EQ(Controller().scenesData[0]->priority, 99999999);
    EXPECT_EQ(Controller().scenesData[1]->priority, 40);
    EXPECT_EQ(Controller().scenesData[2]->priority, 0);
    EXPECT_EQ(Controller().sortedScenes.front()->sceneName, "Level_1");
    // The third cinema (priority 0) never opens this way.
    EXPECT_EQ(Controller().GetSceneByPriority()->sceneName, "Level_2");
    // Leaves nothing to open: the first two cinemas are open and the third has priority 0.
    PlayerPrefs::SetInt("EnabledCinema_2", 1);
    world.EnterLevel("Level_1");
    engine::LogCapture log;
    EXPECT_EQ(Controller().GetSceneByPriority(), nullptr);
    EXPECT_TRUE(log.Contains("[ScenesController] all scenes opened, nothing to open next"));
}

TEST(ScenesController, EqualPrioritiesKeepListOrder) {
    GameWorld world;
    engine::AssetDatabase::Find<RemoteControlParameters>("RemoteControlParameters")->LevelsPriority = {0, 60,
                                                                                                       60};
    world.EnterLevel("Level_1");
    // Level_2 and the third cinema tie at 60, so the earlier one in the list has to win; an
    // unstable sort could swap them.
    EXPECT_EQ(Controller().GetSceneByPriority()->sceneName, "Level_2");
    ASSERT_TRUE(Controller().TryOpenLevel());
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledCinema_2", 0), 1);
    EXPECT_FALSE(Controller().scenesData[1]->IsOpen) << "counts as open from the next level on";
}

TEST(ScenesController, TryOpenLevelWaitsForTheEndOfTheChain) {
    GameWorld world;
    world.EnterLevel("Level_1");
    // With a chain of 3, task number 2 is refused and leaves no key behind, while 3 opens a
    // cinema.
    TaskUIManager::instance->totalTaskCount = 3;
    TaskUIManager::instance->SetCurrentTaskNumber(2);
    EXPECT_FALSE(Controller().TryOpenLevel());
    EXPECT_FALSE(PlayerPrefs::HasKey("EnabledCinema_3"));
    TaskUIManager::instance->SetCurrentTaskNumber(3);
    EXPECT_TRUE(Controller().TryOpenLevel());
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledCinema_3", 0), 1) << "priority 80 beats 50";
}

TEST(ScenesController, PlayOrderGivesTheMissionOffset) {
    GameWorld world;
    PlayerPrefs::SetInt("EnabledCinema_2", 1);
    // Unknown matches no cinema, so it adds nothing to the offset and is dropped when the list is
    // written back.
    PlayerPrefs::SetString("OpenScenes", R"({"sceneNames":["Level_1","Unknown"]})");
    PlayerPrefs::SetInt("current_tondrel_task_numberLevel_2", 30);
    world.EnterLevel("Level_2");
    // Level_1 (23 tasks: 1..24) before Level_2: 1 + 23 = 24; the current cinema is appended.
    EXPECT_EQ(Controller().sceneOffset, 24);
    EXPECT_EQ(PlayerPrefs::GetString("OpenScenes", ""), R"({"sceneNames":["Level_1","Level_2"]})");
    // The stored 30 counts across cinemas: 30 - 24 = 6 within Level_2, and adding the offset gives
    // 30 again.
    EXPECT_EQ(Controller().GetMissionID(), 30 + 24 - 24) << "the mission number is the global task number";
}

TEST(ScenesController, EventLevelLookupsAndCash) {
    GameWorld world;
    world.EnterLevel("Festival");
    EXPECT_TRUE(Controller().IsCurrentSceneEvent());
    EXPECT_EQ(Controller().GetCurrentSceneId(), -1);
    EXPECT_EQ(Controller().GetSceneCash(), CurrencyType::FilmFestivalCash);
    // An unknown scene name falls back to green cash instead of failing.
    EXPECT_EQ(Controller().GetSceneCash("Nowhere"), CurrencyType::greenCash);
    EXPECT_EQ(Controller().GetNextSceneDataFromCurrent(), nullptr);
}

} // namespace

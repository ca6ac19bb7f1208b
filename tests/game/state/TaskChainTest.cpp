// The task chain on a three-task fixture level: stars, the finish timings, the next cinema
// opened by priority, a reload in the middle of the chain; and the rebuild of a finished cinema.

#include "game/events/BossCompetitionManager.h"
#include "game/events/DailyEvents.h"
#include "game/state/CashStack.h"
#include "game/state/MapUIManager.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskTypes.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/level/AssetDatabase.h"
#include "platform/present/RenderSettings.h"
#include "platform/services/Files.h"
#include "platform/ui/Text.h"
#include "tests/game/state/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;

// Three cinemas of three tasks each ([min, max) = [1,4), [4,7), [7,10)).
void LoadChainAssets(const std::string& priorities) {
    // The priorities are pasted in as a JSON list, so "0, 50, 80" gives cinema 1 priority 0,
    // cinema 2 priority 50 and cinema 3 priority 80.
    gametest::GameWorld::LoadAsset(
        R"({"type": "RemoteControlParameters", "name": "ChainPriorities", "fields": {"LevelsPriority": [)" +
        priorities + "]}}");
    const char* cash[] = {"greenCash", "blueCash", "pinkCash"};
    // For i = 1 this makes Chain_2 for Level_2, with blueCash, minTaskNumber 4 and maxTaskNumber
    // 7. The upper end is exclusive, so the next cinema starts at that same number.
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        gametest::GameWorld::LoadAsset(
            R"({"type": "SceneData", "name": "Chain_)" + n + R"(", "fields": {"sceneName": "Level_)" + n +
            R"(", "description": "Cinema )" + n + R"(", "sceneCash": ")" + cash[i] +
            R"(", "minTaskNumber": )" + std::to_string(1 + 3 * i) + R"(, "maxTaskNumber": )" +
            std::to_string(4 + 3 * i) +
            R"(, "ambientData": {"colorNormal": [1, 1, 1, 1], "colorPrestige": [0.2, 0.4, 0.6, 1]}}})");
    }
    // Only the green cash has a currency record. Its start amount of 50 is what the rebuild test
    // expects the wallet to fall back to.
    gametest::GameWorld::LoadAsset(
        R"({"type": "CurrencyData", "name": "ChainGreen", "fields": {"type": "greenCash",
        "IsCashCurrency": true, "savePref": "currency_greencash", "startAmount": 50}})");
}

// The text starts with a comma because it continues a list of objects: it can only follow another
// object. Tasks are written switched off, so a task that is on was switched on by the chain.
std::string Task(const std::string& id, int reward, int target) {
    return R"(, {"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": "holder", "active": false,
        "components": [{"type": "TaskScript", "fields": {"taskReward": )" +
           std::to_string(reward) + R"(, "amountToCompleteTask": )" + std::to_string(target) +
           R"(, "taskString": ")" + id + R"("}}]})";
}

// A cinema level: records, save cycle, wallet, prestige manager with one look-dependent object,
// and a chain of three tasks with one holder child that is no task.
std::string ChainLevel() {
    // The holder comes last in the fixed part so that the tasks can be appended behind it. Their
    // order is the order of the chain: t0 (reward 1, target 2), t1 (reward 2, target 1), then the
    // plain "note" child, then t2 (reward 3, target 1).
    return R"({"objects": [
      {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
         "remoteControlParameters": {"$asset": "ChainPriorities"},
         "scenesData": [{"$asset": "Chain_1"}, {"$asset": "Chain_2"}, {"$asset": "Chain_3"}]}}]},
      {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem"}]},
      {"id": "currencies", "name": "Currencies", "components": [{"type": "CurrencyDataManager", "fields": {
         "currencyDatas": [{"$asset": "ChainGreen"}]}}]},
      {"id": "prestige", "name": "Prestige", "components": [{"type": "PrestigeLevelManager"}]},
      {"id": "normalOnly", "name": "NormalOnly"},
      {"id": "rebuiltOnly", "name": "RebuiltOnly", "components": [{"type": "PrestigeLevelObject", "fields": {
         "objectsToDisable": [{"$ref": "normalOnly"}]}}]},
      {"id": "bar", "name": "TaskBar"},
      {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager", "fields": {
         "tasksHolder": {"$ref": "holder"}, "taskHolder": {"$ref": "bar"}}}]},
      {"id": "holder", "name": "Holder"})" +
           Task("t0", 1, 2) + Task("t1", 2, 1) +
           R"(, {"id": "note", "name": "note", "parent": "holder", "active": false})" + Task("t2", 3, 1) +
           "]}";
}

// Gives each test its own world with three levels of the same content, which differ only by the
// scene record that belongs to their name. A test enters a level, reports progress through TaskAt
// and CheckIfDone, and steps frames to let the delayed switches happen.
class TaskChainTest : public ::testing::Test {
protected:
    void SetUp() override { Build("0, 50, 80"); }

    void Build(const std::string& priorities) {
        LoadChainAssets(priorities);
        for (const char* level : {"Level_1", "Level_2", "Level_3"})
            world.WriteLevel(level, ChainLevel());
        // Both are static and outlive the world, so stars earned in one test would otherwise show
        // up in the next.
        ProgressManager::starsAmount = 0;
        ProgressManager::playerLevel = 1;
    }

    // Looks the chain up on each call, so it stays right after a level is entered again. Gives
    // null when there is no chain or the index, counted from zero, is past its end.
    TaskScript* TaskAt(int i) const {
        TaskUIManager* chain = TaskUIManager::instance.get();
        if (!chain || i >= static_cast<int>(chain->allTasks.size())) return nullptr;
        return chain->allTasks[static_cast<size_t>(i)].get();
    }
    // A task that does not exist counts as not active, so a false result alone does not prove that
    // the task is there.
    bool Active(int i) const { return TaskAt(i) && TaskAt(i)->gameObject().activeSelf(); }
    void StepSeconds(float seconds) {
        // The half rounds to the nearest frame; without it a product just below a whole number
        // would lose a frame. 1.15 seconds gives 69 frames.
        int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int f = 0; f < frames; ++f)
            world.engine.Step(1 / 60.f);
    }

    gametest::GameWorld world;
};

TEST_F(TaskChainTest, ChainOfTasksOnlyStartsAtFirstTask) {
    world.EnterLevel("Level_1");
    TaskUIManager* chain = TaskUIManager::instance.get();
    ASSERT_NE(chain, nullptr);
    // The holder's child without a task is no task.
    EXPECT_EQ(chain->totalTaskCount, 3);
    // Must hold before the tasks are indexed below.
    ASSERT_EQ(chain->allTasks.size(), 3u);
    EXPECT_EQ(TaskAt(2)->gameObject().name(), "t2");
    EXPECT_TRUE(TaskAt(2)->IsLastTask);
    // These numbers count from one within the cinema's range: Level_1 starts at 1, so the task at
    // index 1 has number 2.
    EXPECT_EQ(TaskAt(1)->tondrelTaskNumber, 2);
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(Active(1));
    // The number and the bar are read after six frames, not right after the load.
    StepSeconds(0.1f);
    EXPECT_EQ(chain->tondrelMainTaskNumber, 1);
    EXPECT_TRUE(chain->taskHolder->activeSelf());
}

TEST_F(TaskChainTest, FinishedTaskAwardsStarsAndMovesOnWithItsTimings) {
    world.EnterLevel("Level_1");
    TaskUIManager* chain = TaskUIManager::instance.get();
    std::vector<int> notices;
    // Added after the level was entered, so the list holds only the changes that the reports below
    // cause.
    chain->OnTaskNumberChanged.AddListener([&](int n) { notices.push_back(n); });

    // The first task has a target of 2, so a report of 1 finishes nothing.
    TaskAt(0)->CheckIfDone(1);
    EXPECT_EQ(chain->currentTaskNumber(), 0);
    EXPECT_EQ(ProgressManager::starsAmount, 0);
    TaskAt(0)->CheckIfDone(2);
    // The chain's number, the notice and the star change within the call itself; only switching
    // the task objects takes time.
    EXPECT_EQ(chain->currentTaskNumber(), 1);
    EXPECT_EQ(notices, std::vector<int>{1});
    EXPECT_EQ(ProgressManager::starsAmount, 1);
    // Later reports change nothing but the bar.
    TaskAt(0)->CheckIfDone(2);
    TaskAt(0)->CheckIfDone(5);
    EXPECT_EQ(chain->currentTaskNumber(), 1);
    EXPECT_EQ(ProgressManager::starsAmount, 1);

    // The checks bracket each switch between two times. After 69 frames the second task is still
    // off and after 75 it is on. The first stays on beside it at 129 frames and is off at 135.
    StepSeconds(1.15f);
    EXPECT_FALSE(Active(1));
    StepSeconds(0.1f); // 1.25 s: the successor is on
    EXPECT_TRUE(Active(1));
    EXPECT_TRUE(Active(0));
    StepSeconds(0.9f); // 2.15 s
    EXPECT_TRUE(Active(0));
    EXPECT_EQ(chain->tondrelMainTaskNumber, 2); // shown by now
    StepSeconds(0.1f);                          // 2.25 s: the finished task has ended itself
    EXPECT_FALSE(Active(0));
    // The end of the finished task's object sends no second notice.
    EXPECT_EQ(notices, std::vector<int>{1});
}

TEST_F(TaskChainTest, LastTaskOpensCinemaOfHighestPriorityAtOnce) {
    world.EnterLevel("Level_1");
    TaskUIManager* chain = TaskUIManager::instance.get();
    TaskAt(0)->CheckIfDone(2);
    // Long enough for the next task to be switched on. A report to a task that is still off would
    // be ignored and the chain would stop here.
    StepSeconds(1.3f);
    TaskAt(1)->CheckIfDone(1);
    StepSeconds(1.3f);
    ASSERT_TRUE(Active(2));
    // Shows that the flag checked below is written by the last task and was not there before.
    EXPECT_FALSE(PlayerPrefs::HasKey("EnabledCinema_3"));
    TaskAt(2)->CheckIfDone(1);
    EXPECT_EQ(chain->currentTaskNumber(), chain->totalTaskCount);
    // The rewards 1 + 2 + 3.
    EXPECT_EQ(ProgressManager::starsAmount, 6);
    // Two frames are enough here, unlike the wait of more than a second between two tasks.
    world.engine.Step(1 / 60.f);
    world.engine.Step(1 / 60.f);
    EXPECT_FALSE(Active(2));
    EXPECT_FALSE(chain->taskHolder->activeSelf());
    // Cinema 3 has priority 80 against 50 for cinema 2, and one finished chain opens one cinema
    // only.
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledCinema_3", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("EnabledCinema_2"));
}

TEST_F(TaskChainTest, ReloadMidChainResumesAtCurrentTask) {
    world.EnterLevel("Level_1");
    TaskAt(0)->CheckIfDone(2);
    // Past the 2.25 seconds after which the finished task is off, so the save happens with the
    // second task alone.
    StepSeconds(2.5f);
    ASSERT_TRUE(Active(1));
    SaveLoadSystem::instance->TrySave();
    // The task number is an index from zero and the mission number counts from one, so the same
    // task is stored as 1 and as 2.
    EXPECT_EQ(PlayerPrefs::GetInt("current_task_number", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("current_tondrel_task_number", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("total_task_performed", -1), 3);

    // Clears the number in memory, so the star found after the reload can only come from the save.
    ProgressManager::starsAmount = 0;
    world.EnterLevel("Level_1");
    TaskUIManager* chain = TaskUIManager::instance.get();
    EXPECT_EQ(chain->currentTaskNumber(), 1);
    EXPECT_EQ(ProgressManager::starsAmount, 1);
    EXPECT_FALSE(Active(0));
    EXPECT_TRUE(Active(1));
    EXPECT_FALSE(Active(2));
    TaskAt(1)->CheckIfDone(1);
    StepSeconds(1.3f);
    EXPECT_TRUE(Active(2));
}

// A level that leaves its first task switched on must not replay it over a saved chain: only
// the saved task runs, and the number and the stars stay where the save left them.
TEST_F(TaskChainTest, TaskLeftOnInTheLevelDoesNotRunOverTheSavedOne) {
    std::string level = ChainLevel();
    // Must match the text written by Task letter for letter. If it does not, find returns npos and
    // replace throws, so the test cannot quietly run on an unchanged level.
    const std::string first = R"("id": "t0", "name": "t0", "parent": "holder", "active": false)";
    level.replace(level.find(first), first.size(),
                  R"("id": "t0", "name": "t0", "parent": "holder", "active": true)");
    world.WriteLevel("Level_1", level);
    // With 0 the task left on is also the saved one and keeps running; with 1 it is the wrong one
    // and has to be switched off.
    for (const int saved : {0, 1}) {
        SCOPED_TRACE(saved);
        PlayerPrefs::SetInt("current_task_number", saved);
        // The stars are set both in memory and in the store, so the count starts at 4 in both
        // passes.
        ProgressManager::starsAmount = 4;
        PlayerPrefs::SetInt("current_stars_number", 4);
        std::vector<int> notices;
        world.EnterLevel("Level_1");
        TaskUIManager* chain = TaskUIManager::instance.get();
        ASSERT_NE(chain, nullptr);
        chain->OnTaskNumberChanged.AddListener([&notices](int n) { notices.push_back(n); });
        // Longer than a task needs to finish and end itself, so a replay of the first task would
        // have changed the number or the active task by now.
        StepSeconds(3.0f);
        EXPECT_EQ(chain->currentTaskNumber(), saved);
        EXPECT_TRUE(notices.empty());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Active(i), i == saved) << i;
        TaskAt(0)->CheckIfDone(2);
        // With 0 saved the report finishes the first task: 4 + 1 = 5 stars and the number moves to
        // 1. With 1 saved nothing changes, and the number is 1 already.
        EXPECT_EQ(ProgressManager::starsAmount, saved == 0 ? 5 : 4);
        EXPECT_EQ(chain->currentTaskNumber(), 1) << "a report to a task that is not current is ignored";
    }
}

TEST_F(TaskChainTest, FinishedChainActivatesNoTaskAfterLoad) {
    // Three is one past the last index, the number a finished chain holds.
    PlayerPrefs::SetInt("current_task_number", 3);
    world.EnterLevel("Level_1");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Active(i)) << i;
    EXPECT_FALSE(TaskUIManager::instance->taskHolder->activeSelf());
    // This test stores no mission number, and the number still reads as 1, not 0.
    EXPECT_EQ(TaskUIManager::instance->TondrelMainTaskNumber(), 1);
}

// The next cinema by priority: the first cinema's priority is forced to the top, equal
// priorities keep list order, priority 0 never opens.
struct OpenCase {
    // In the form LoadChainAssets takes: comma-separated, one for each cinema in order.
    const char* priorities;
    // Numbers of the cinemas whose flag is stored before the level is entered.
    std::vector<int> alreadyOpen;
    int expectedOpened; // 0: none
};

// Builds its world inside the test body, so the parameter can decide the assets and the stored
// flags before the level loads.
class NextCinemaTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(NextCinemaTest, LastTaskOpensByPriority) {
    const OpenCase& c = GetParam();
    gametest::GameWorld world;
    LoadChainAssets(c.priorities);
    for (const char* level : {"Level_1", "Level_2", "Level_3"})
        world.WriteLevel(level, ChainLevel());
    for (int id : c.alreadyOpen)
        PlayerPrefs::SetInt("EnabledCinema_" + std::to_string(id), 1);
    // Starts at the third and last task, so one report finishes the chain without playing the
    // first two.
    PlayerPrefs::SetInt("current_task_number", 2);
    PlayerPrefs::SetInt("current_tondrel_task_number", 3);
    world.EnterLevel("Level_1");
    // Begins after the load, so only messages from finishing the last task are searched.
    engine::LogCapture logs;
    TaskUIManager::instance->allTasks[2]->CheckIfDone(1);
    world.engine.Step(1 / 60.f);
    world.engine.Step(1 / 60.f);
    // Checks both other cinemas in both directions: the expected one must open, and the other must
    // not unless it was open before. Cinema 1 is the one being played and is left out.
    for (int id = 2; id <= 3; ++id) {
        bool wasOpen = std::find(c.alreadyOpen.begin(), c.alreadyOpen.end(), id) != c.alreadyOpen.end();
        EXPECT_EQ(PlayerPrefs::GetInt("EnabledCinema_" + std::to_string(id), 0) == 1,
                  wasOpen || id == c.expectedOpened)
            << id;
    }
    if (c.expectedOpened == 0) {
        EXPECT_TRUE(logs.Contains("[ScenesController] all scenes opened, nothing to open next"));
    }
}

// In order: 80 beats 50 and opens cinema 3; with 3 already open, 2 is next; equal priorities open
// 2, the first in the list; with 3 open and 2 at priority 0 nothing is left; with all at 0 nothing
// opens.
INSTANTIATE_TEST_SUITE_P(Priorities, NextCinemaTest,
                         ::testing::Values(OpenCase{"0, 50, 80", {}, 3}, OpenCase{"0, 50, 80", {3}, 2},
                                           OpenCase{"0, 50, 50", {}, 2}, OpenCase{"0, 0, 80", {3}, 0},
                                           OpenCase{"0, 0, 0", {}, 0}));

// The rebuild offer: the cinema's own chain and every chain must be done; a rebuilt cinema
// counts as done whatever its new cycle's number.
struct OfferCase {
    // Stored task numbers of the three cinemas; 3 means that the chain is finished.
    int tasks1, tasks2, tasks3;
    // Stored rebuild counts of cinemas 2 and 3. Cinema 1 has none, as it is the one that gets the
    // offer.
    int rebuilt2, rebuilt3;
    bool offered;
};

class RebuildOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(RebuildOfferTest, CheckToShow) {
    const OfferCase& c = GetParam();
    gametest::GameWorld world;
    LoadChainAssets("0, 50, 80");
    for (const char* level : {"Level_1", "Level_2", "Level_3"})
        world.WriteLevel(level, ChainLevel());
    // Stored before GetSceneID is asked for the key endings below, because a rebuilt cinema keeps
    // its progress under a key ending of its own.
    PlayerPrefs::SetInt("PrestigeLevel2", c.rebuilt2);
    PlayerPrefs::SetInt("PrestigeLevel3", c.rebuilt3);
    PlayerPrefs::SetInt("current_task_number", c.tasks1);
    PlayerPrefs::SetInt("current_task_number" + SaveLoadSystem::GetSceneID(2), c.tasks2);
    PlayerPrefs::SetInt("current_task_number" + SaveLoadSystem::GetSceneID(3), c.tasks3);
    world.EnterLevel("Level_1");
    auto* prestige = engine::FindObjectOfType<PrestigeLevelManager>();
    ASSERT_NE(prestige, nullptr);
    EXPECT_EQ(prestige->CheckToShow(1), c.offered);
}

// The second and third cases each leave one task open, once in another cinema and once in cinema 1
// itself. In the fourth, cinemas 2 and 3 stand at 0 and 1 but have been rebuilt, so the offer is
// made; the fifth has low numbers without a rebuild and gets none.
INSTANTIATE_TEST_SUITE_P(Chains, RebuildOfferTest,
                         ::testing::Values(OfferCase{3, 3, 3, 0, 0, true}, OfferCase{3, 3, 2, 0, 0, false},
                                           OfferCase{2, 3, 3, 0, 0, false}, OfferCase{3, 0, 1, 1, 1, true},
                                           OfferCase{3, 0, 0, 0, 0, false}));

TEST_F(TaskChainTest, RebuildStartsCinemaUnderNewKeysWithRebuiltLook) {
    // Finishes the chains of the other two cinemas, so the offer depends only on the one played
    // below.
    for (int id = 2; id <= 3; ++id)
        PlayerPrefs::SetInt("current_task_number" + SaveLoadSystem::GetSceneID(id), 3);
    world.EnterLevel("Level_1");
    // Finish the running cinema's chain through its tasks.
    TaskAt(0)->CheckIfDone(2);
    StepSeconds(1.3f);
    TaskAt(1)->CheckIfDone(1);
    StepSeconds(1.3f);
    TaskAt(2)->CheckIfDone(1);
    StepSeconds(0.1f);
    // Any amount other than the start amount of 50, so the reset by the rebuild can be seen.
    PlayerPrefs::SetInt("currency_greencash", 999);
    auto* prestige = engine::FindObjectOfType<PrestigeLevelManager>();
    ASSERT_NE(prestige, nullptr);
    EXPECT_FALSE(PrestigeLevelManager::ShouldReplacement());
    ASSERT_TRUE(prestige->CheckToShow(1));
    // Writes the finished number 3 under the old keys. The checks after the rebuild need it there
    // to show that the new cycle does not overwrite it.
    SaveLoadSystem::instance->TrySave();
    ASSERT_EQ(PlayerPrefs::GetInt("current_task_number", -1), 3);

    // The rebuild count and the starting cash are already stored when this returns; the new level
    // needs the frames and the real time that follow.
    prestige->Upgrade();
    EXPECT_EQ(PlayerPrefs::GetInt("PrestigeLevel1", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currency_greencash", 0), 50);
    world.engine.Step(1 / 60.f);
    world.engine.Step(1 / 60.f);
    world.engine.RunRealSeconds(0.7f);

    EXPECT_EQ(SaveLoadSystem::GetSceneID(), "Rebuild_Level1_1");
    EXPECT_TRUE(PrestigeLevelManager::IsPrestige());
    TaskUIManager* chain = TaskUIManager::instance.get();
    ASSERT_NE(chain, nullptr);
    // The chain is looked up again after the reload. It starts at 0 although the old key still
    // holds 3, so the number comes from the new cycle.
    EXPECT_EQ(chain->currentTaskNumber(), 0);
    EXPECT_TRUE(Active(0));
    // The economy alone was saved into the new cycle; the old cycle's keys stay.
    EXPECT_FALSE(PlayerPrefs::HasKey("current_task_numberRebuild_Level1_1"));
    EXPECT_EQ(PlayerPrefs::GetInt("current_task_number", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("currency_greencash", 0), 50);
    SaveLoadSystem::instance->TrySave();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("current_task_numberRebuild_Level1_1", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("current_task_number", -1), 3);

    // The rebuilt look.
    engine::GameObject* rebuiltOnly = nullptr;
    engine::GameObject* normalOnly = nullptr;
    // Goes through the world's whole object list, which includes objects that are switched off;
    // one of the two is expected to be off.
    for (auto& object : world.engine.world().objects()) {
        if (object->name() == "RebuiltOnly") rebuiltOnly = object.get();
        if (object->name() == "NormalOnly") normalOnly = object.get();
    }
    ASSERT_TRUE(rebuiltOnly && normalOnly);
    EXPECT_TRUE(rebuiltOnly->activeSelf());
    EXPECT_FALSE(normalOnly->activeSelf());
    // Red and blue of the colorPrestige value in the scene record. The normal colour is 1 in both,
    // so the two looks cannot be confused.
    EXPECT_NEAR(engine::RenderSettings::ambientLight.r, 0.2f, 0.01f);
    EXPECT_NEAR(engine::RenderSettings::ambientLight.b, 0.6f, 0.01f);
    // A rebuilt cinema's last task opens nothing.
    EXPECT_TRUE(PrestigeLevelManager::ShouldReplacement());
}

} // namespace

namespace {

TEST_F(TaskChainTest, ReportsToInactiveTaskAreIgnored) {
    world.EnterLevel("Level_1");
    // The first task is current and the second is still off. Had the report been taken, the second
    // task would be done before its turn and the chain would have moved on.
    TaskAt(1)->CheckIfDone(1);
    EXPECT_FALSE(TaskAt(1)->isDone);
    EXPECT_EQ(TaskUIManager::instance->currentTaskNumber(), 0);
    EXPECT_EQ(ProgressManager::starsAmount, 0);
}

} // namespace

namespace {

// The chain level with a GUI hub (its rate window hidden) and the map beside the chain; the
// middle task asks the rate question.
std::string HubChainLevel() {
    std::string level = ChainLevel();
    const std::string bar = R"({"id": "bar", "name": "TaskBar"},)";
    // Places the new objects right behind the task bar. If the searched text ever differs from
    // ChainLevel, replace throws and the test fails at this point.
    level.replace(level.find(bar), bar.size(),
                  bar + R"( {"id": "rate", "name": "RateWindow", "active": false},
      {"id": "hub", "name": "Hub", "components": [{"type": "GUIManager", "fields": {"rateUIHolder": {"$ref": "rate"}}},
         {"type": "MapUIManager"}]},)");
    // Turns the flag on for t1 only; t0 and t2 keep their default.
    const std::string middle = R"("taskString": "t1")";
    level.replace(level.find(middle), middle.size(), middle + R"(, "isRateGame": true)");
    return level;
}

// The first object with the name, switched on or off, or null if there is none.
engine::GameObject* ObjectNamed(gametest::GameWorld& world, const std::string& name) {
    for (auto& object : world.engine.world().objects())
        if (object->name() == name) return object.get();
    return nullptr;
}

// The rate question comes 2.2 s after a rate task ends, only in a cinema not rebuilt; a last
// task that opens no cinema ends the content through the hub (the map's tutorial restarts).
TEST(TaskChainHub, RateQuestionAndEndOfContent) {
    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "rebuilt" : "first cycle");
        gametest::GameWorld world;
        // With every priority at 0 the last task finds no cinema to open, which is the condition
        // for the end of the content.
        LoadChainAssets("0, 0, 0");
        for (const char* level : {"Level_1", "Level_2", "Level_3"})
            world.WriteLevel(level, HubChainLevel());
        if (rebuilt) PlayerPrefs::SetInt("PrestigeLevel1", 1);
        // The rebuild flag has to be stored first, as it decides under which key the running cycle
        // keeps its task number. The value 1 makes the middle task the current one.
        PlayerPrefs::SetInt("current_task_number" + SaveLoadSystem::GetSceneID(1), 1);
        world.EnterLevel("Level_1");
        ASSERT_EQ(PrestigeLevelManager::IsPrestige(), rebuilt);
        TaskUIManager* chain = TaskUIManager::instance.get();
        ASSERT_NE(chain, nullptr);
        engine::GameObject* rate = ObjectNamed(world, "RateWindow");
        ASSERT_NE(rate, nullptr);
        ASSERT_TRUE(MapUIManager::instance);
        int contentEnds = 0;
        MapUIManager::instance->OnContentEnd.AddListener([&contentEnds] { ++contentEnds; });

        chain->allTasks[1]->CheckIfDone(1);
        // The question is bracketed like the task switches: still hidden after 126 frames, decided
        // after 138, with the 2.2 seconds in between.
        for (int f = 0; f < 126; ++f)
            world.engine.Step(1 / 60.f); // 2.1 s
        EXPECT_FALSE(rate->activeSelf());
        for (int f = 0; f < 12; ++f)
            world.engine.Step(1 / 60.f); // 2.3 s
        EXPECT_EQ(rate->activeSelf(), !rebuilt);

        // By now the wait between two tasks is over as well, so the last task can take a report.
        ASSERT_TRUE(chain->allTasks[2]->gameObject().activeSelf());
        chain->allTasks[2]->CheckIfDone(1);
        // Half a second: the bar is already hidden while the end of the content is still waiting.
        // The next 30 frames make it one second, past the 0.75.
        for (int f = 0; f < 30; ++f)
            world.engine.Step(1 / 60.f);
        EXPECT_FALSE(chain->taskHolder->activeSelf());
        EXPECT_EQ(contentEnds, 0);
        for (int f = 0; f < 30; ++f)
            world.engine.Step(1 / 60.f); // the map's 0.75 s wait
        // A rebuilt cinema's last task neither opens a cinema nor ends the content.
        EXPECT_EQ(contentEnds, rebuilt ? 0 : 1);
    }
}

} // namespace

namespace {

TEST(TaskChainAnalytics, CashStackAmountCountsInactivePilesAndDoesNotWrap) {
    gametest::GameWorld world;
    // The third amount is kept out of the loop and added only after the first sum was checked.
    const int32_t amounts[] = {30, 12, INT32_MAX};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& pile = engine::GameObject::Create("Pile" + std::to_string(i));
        pile.AddComponent<CashStack>().cashAmount = amounts[i];
        // The second pile is off but still counts: 30 + 12 = 42.
        if (i == 1) pile.SetActive(false);
    }
    EXPECT_EQ(TaskScript::GetCashStackAmount(), 42);
    engine::GameObject::Create("Huge").AddComponent<CashStack>().cashAmount = amounts[2];
    // 42 more than the largest 32-bit number stays at that number and does not turn negative.
    EXPECT_EQ(TaskScript::GetCashStackAmount(), INT32_MAX);
}

} // namespace

namespace {

// The chain level with a task bar label, the first task's text under a shipped key, and the
// buttons that open by stored flags beside the chain (the map on the chain's own object).
std::string LabelledChainLevel() {
    std::string level = ChainLevel();
    const std::string bar = R"({"id": "bar", "name": "TaskBar"},)";
    // The label is made a child of the bar. The four buttons are plain objects that start switched
    // on, so a button found off was switched off by the load.
    level.replace(level.find(bar), bar.size(), bar + R"(
      {"id": "desc", "name": "Description", "parent": "bar", "components": [{"type": "Text"}]},
      {"id": "mapBtn", "name": "MapButton"}, {"id": "shopBtn", "name": "ShopButton"},
      {"id": "dailyBtn", "name": "DailyButton"}, {"id": "bossBtn", "name": "BossButton"},
      {"id": "shop", "name": "Shop", "components": [{"type": "ShopUIManager", "fields": {"shopBtn": {"$ref": "shopBtn"}}}]},
      {"id": "daily", "name": "Daily", "components": [{"type": "DailyEvents", "fields": {"dailyEventsBtn": {"$ref": "dailyBtn"}}}]},
      {"id": "boss", "name": "Boss", "components": [{"type": "BossCompetitionManager", "fields": {"bossCompBtn": {"$ref": "bossBtn"}, "dominanceLevelScripts": [{"$ref": "bossCell"}]}}]},
      {"id": "bossCell", "name": "BossCell", "components": [{"type": "DominanceLevelScript"}]},)");
    // The searched text ends with the brackets that close the fields and the component. The
    // replacement leaves them out, adds more fields, closes them again and then adds the map as a
    // second component of the same object.
    const std::string manager = R"("tasksHolder": {"$ref": "holder"}, "taskHolder": {"$ref": "bar"}}})";
    level.replace(level.find(manager), manager.size(),
                  R"("tasksHolder": {"$ref": "holder"}, "taskHolder": {"$ref": "bar"},
         "taskDescription": {"$ref": "desc"}, "dailyEvents": {"$ref": "daily"}, "bossCompetitionManager": {"$ref": "boss"}}},
         {"type": "MapUIManager", "fields": {"mapBtn": {"$ref": "mapBtn"}}})");
    // Only the first task gets a key; the other two keep their plain text.
    const std::string first = R"("taskString": "t0")";
    level.replace(level.find(first), first.size(), first + R"(, "taskStringKey": 801)");
    return level;
}

// Adds the shipped data folder and the language tables to the chain fixture, so real translated
// texts can be compared. Both are process-wide and are put back in TearDown.
class TaskTextTest : public TaskChainTest {
protected:
    void SetUp() override {
        TaskChainTest::SetUp();
        // Set before the language is chosen, since the texts are read from this folder.
        engine::Files::SetDataPath(engine::Files::FindDataPath(std::nullopt));
        Locale::Reset();
        Locale::SetCurrentLanguage("English");
        // Replaces the plain levels that the base SetUp has just written under the same names.
        for (const char* level : {"Level_1", "Level_2", "Level_3"})
            world.WriteLevel(level, LabelledChainLevel());
    }
    void TearDown() override {
        Locale::Reset();
        engine::Files::SetDataPath("");
    }
    // Returns a reference, so there is nothing to give back for a missing name: the failure is
    // recorded and the whole test program ends. Objects that are switched off are found too.
    engine::GameObject& Named(const std::string& name) {
        for (auto& object : world.engine.world().objects())
            if (object->name() == name) return *object;
        ADD_FAILURE() << "no object " << name;
        std::abort();
    }
};

TEST_F(TaskTextTest, TaskBarShowsTheTranslatedTextAndFollowsTheLanguage) {
    world.EnterLevel("Level_1");
    StepSeconds(0.1f);
    engine::Text* label = Named("Description").GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, Locale::TranslatedText(801));
    // A missing key would make both sides of the comparison above the same placeholder; this check
    // rules that out.
    EXPECT_NE(label->text, Locale::kNoKey);
    EXPECT_EQ(TaskAt(0)->taskTranslatedString, label->text);
    // A copy, because the label's own text changes with the language below.
    const std::string english = label->text;

    Locale::SetCurrentLanguage("German");
    // No level is entered again: one frame is enough for the bar and the task to take the new
    // text.
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(label->text, Locale::TranslatedText(801));
    EXPECT_NE(label->text, english);
    EXPECT_EQ(TaskAt(0)->taskTranslatedString, label->text);
}

// The load shows each button exactly when its stored flag is there (the map's never in an event
// level).
TEST_F(TaskTextTest, LoadShowsTheButtonsThatOpenByStoredFlags) {
    struct Case {
        const char* name;
        bool map, shop, daily, boss;
    };
    // The last two rows are opposites of each other, so each button is seen both on and off while
    // only some of the flags are stored.
    const Case cases[] = {{"none", false, false, false, false},
                          {"all", true, true, true, true},
                          {"map and boss", true, false, false, true},
                          {"shop and daily", false, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is shared by all rows, so a flag from the row before would still be stored.
        PlayerPrefs::DeleteAll();
        const std::pair<const char*, bool> keys[] = {
            {MapUIManager::SAVE_PREF_ENABLED_MAP_BUTTON, c.map},
            {ShopUIManager::EnabledShopButtonKey, c.shop},
            {DailyEvents::EnabledDailyEventButtonKey, c.daily},
            {BossCompetitionManager::EnabledBossCompetitionButtonKey, c.boss}};
        for (const auto& [key, present] : keys) {
            // An absent flag is left out completely and not stored as 0, because the presence of
            // the key is what counts.
            if (present) PlayerPrefs::SetInt(key, 1);
        }
        world.EnterLevel("Level_1");
        EXPECT_EQ(Named("MapButton").activeSelf(), c.map);
        EXPECT_EQ(Named("ShopButton").activeSelf(), c.shop);
        EXPECT_EQ(Named("DailyButton").activeSelf(), c.daily);
        EXPECT_EQ(Named("BossButton").activeSelf(), c.boss);
    }
}

} // namespace

namespace {

// Stored and level-data numbers at the limits of 32 bits are clamped where they feed the chain's
// and the mission numbering's arithmetic, with one warning naming the key; nothing overflows.
TEST_F(TaskChainTest, NumbersAtTheLimitsAreClampedWithAWarningNamingTheKey) {
    struct Case {
        const char* name;
        int32_t min, max; // the first cinema's record
        int32_t storedTask, storedMission;
        const char* warning; // a part of the warning line; empty: none expected
        // The task number after the load and the two ends of the record's range after the
        // clamping.
        int32_t task, wantMin, wantMax;
    };
    // A stored task number is held between 0 and the chain's length, so the largest value becomes
    // 3 and -7 becomes 0. A range end below its start is raised to it: 5 and 2 become 5 and 5, an
    // empty range.
    const Case cases[] = {
        {"in range", 1, 4, 1, 2, "", 1, 1, 4},
        {"task number at the top", 1, 4, INT32_MAX, 2,
         "Stored 'current_task_number' is out of range (2147483647); 3 used", 3, 1, 4},
        {"negative task number", 1, 4, -7, 2, "Stored 'current_task_number' is out of range (-7); 0 used", 0,
         1, 4},
        {"mission number at the top", 1, 4, 1, INT32_MAX,
         "Stored 'current_tondrel_task_number' is out of range", 1, 1, 4},
        {"first task number at the bottom", INT32_MIN, 4, 1, 2,
         "SceneData 'Level_1': minTaskNumber is out of range (-2147483648); 0 used", 1, 0, 4},
        {"last task number at the top", 1, INT32_MAX, 1, 2,
         "SceneData 'Level_1': maxTaskNumber is out of range (2147483647)", 1, 1,
         SceneData::kTaskNumberLimit},
        {"last below first", 5, 2, 1, 2, "SceneData 'Level_1': maxTaskNumber is out of range (2); 5 used", 1,
         5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneData* record = engine::AssetDatabase::Find<SceneData>("Chain_1");
        ASSERT_NE(record, nullptr);
        // The record is a loaded asset that the level entry corrects in place, so its values last
        // beyond one row. Both ends are written anew each time.
        record->minTaskNumber = c.min;
        record->maxTaskNumber = c.max;
        PlayerPrefs::SetInt("current_task_number", c.storedTask);
        PlayerPrefs::SetInt("current_tondrel_task_number", c.storedMission);
        // Opened before the level is entered, because the warnings are written during the load.
        engine::LogCapture log;
        world.EnterLevel("Level_1");
        TaskUIManager* chain = TaskUIManager::instance.get();
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->currentTaskNumber(), c.task);
        EXPECT_EQ(record->minTaskNumber, c.wantMin);
        EXPECT_EQ(record->maxTaskNumber, c.wantMax);
        // The row with values in range has no text to look for, so its log is not searched.
        if (*c.warning) {
            int lines = 0;
            for (const auto& e : log.Entries())
                lines += e.type == engine::LogType::Warning && e.text.find(c.warning) != std::string::npos;
            EXPECT_EQ(lines, 1) << "one warning naming the key";
        }
        // The arithmetic these feed runs on without overflowing.
        chain->IncrementTask();
        (void)ScenesController::instance->GetMissionID();
        (void)chain->TondrelMainTaskNumber();
        (void)TaskUIManager::GetCurTaskBySceneID(1);
        auto* prestige = engine::FindObjectOfType<PrestigeLevelManager>();
        ASSERT_NE(prestige, nullptr);
        (void)prestige->CheckToShow(1);
        // Removes the numbers stored for this row and whatever the calls above have saved, before
        // the next row writes its own.
        PlayerPrefs::DeleteAll();
    }
}

} // namespace

// What the tracker counts for the running set, and the claims of the rows and the total reward.

#include "DailyQuestFixture.h"

#include "game/player/ItemType.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"

#include <functional>

using namespace dailytest;

namespace {

// Makes the set exactly these catalogue infos (the side task first when asked), current task 0.
void SetTasks(DailyEvents& daily, const std::vector<std::string>& names, BuildingZone* sideZone = nullptr) {
    // Both containers are emptied first, or tasks from the level's own set or an earlier table row
    // would stay in front. This helper puts nothing back into selectedTasksSet.
    daily.selectedTasks.clear();
    daily.selectedTasksSet.clear();
    if (sideZone) {
        // The side task is built with progress 0 and a requirement of 1 instead of its info's
        // amount, so a single build in sideZone finishes it. Pushing it before the catalogue tasks
        // puts it at index 0, which makes it the current task.
        auto side = std::make_shared<DailyTask>(*daily.sideTask, 0, 1);
        side->requiredBuildingZone = sideZone;
        daily.selectedTasks.push_back(side);
    }
    for (const std::string& n : names)
        daily.selectedTasks.push_back(
            std::make_shared<DailyTask>(*engine::AssetDatabase::Find<DailyTaskInfo>(n), 0,
                                        engine::AssetDatabase::Find<DailyTaskInfo>(n)->requiredAmount));
    // Progress is counted for the task at this index, so it goes back to the front before the
    // tracker and the rows are rebuilt.
    daily.currentTask = 0;
    DailyEventTracker& tracker = *DailyEventTracker::instance;
    // The tracker keeps a task list of its own. It is emptied and refilled in the order of
    // selectedTasks, because an index has to mean the same task in both.
    tracker.RemoveAllTasks();
    for (const auto& t : daily.selectedTasks)
        tracker.AddNewTask(t);
    // The rows are built last, from the finished set. The claim and change tests then reach them
    // by task index through dailyEventsUIs.
    daily.InitUI();
}

} // namespace

TEST_F(DailyQuests, TheTrackerCountsTheCurrentTaskOnly) {
    world.EnterLevel("Level_2");
    DailyEvents& daily = Daily();
    DailyEventTracker& tracker = Tracker();
    BuildingZone& bar = Zone("BarZone");
    BuildingZone& hall = Zone("HallZone");
    struct Case {
        const char* name;
        std::vector<std::string> tasks;
        bool side;
        std::function<void()> act;
        // Expected progress in set order. With a side task the first number is the side task's, so
        // {1, 0} means the side task has 1 and AnyZone 0.
        std::vector<int> amounts;
        // Expected index after the action. Since a row starts at 0 and a finish moves on by one,
        // the same number is also the expected count of completion events.
        int currentTask;
    } cases[] = {
        {"a good for a later task counts nothing",
         {"Reels", "Posters"},
         false,
         [&] { tracker.IncrementItemPicked(ItemType::Poster); },
         {0, 0},
         0},
        {"goods without a task count nothing",
         {"Reels", "Posters"},
         false,
         [&] { tracker.IncrementItemPicked(ItemType::Popcorn); },
         {0, 0},
         0},
        {"a delivered reel counts one",
         {"Reels", "Posters"},
         false,
         [&] { tracker.IncrementItemPicked(ItemType::FilmReel); },
         {1, 0},
         0},
        {"any zone counts a build",
         {"AnyZone", "Pickup"},
         false,
         [&] { tracker.IncrementBuildingZone(&hall, false); },
         {1, 0},
         1},
        {"the side task counts only its own zone",
         {"AnyZone"},
         true,
         [&] { tracker.IncrementBuildingZone(&hall, false); },
         {0, 0},
         0},
        {"the side task's zone finishes it",
         {"AnyZone"},
         true,
         [&] { tracker.IncrementBuildingZone(&bar, false); },
         {1, 0},
         1},
        {"a zone rebuilt while loading counts nothing",
         {"AnyZone"},
         true,
         [&] { tracker.IncrementBuildingZone(&bar, true); },
         {0, 0},
         0},
        {"a pick-up beyond the requirement stops at it, finishing once",
         {"Pickup", "Spend"},
         false,
         [&] {
             // The requirement is 100, so 120 is cut to 100 and the set moves on to Spend. The
             // following 50 is again picked-up money, which neither raises the finished task nor
             // counts for Spend.
             tracker.IncrementTask(DailyTaskType::PickupMoneyAmount, 120);
             tracker.IncrementTask(DailyTaskType::PickupMoneyAmount, 50);
         },
         {100, 0},
         1},
        {"a negative amount lowers but never below 0",
         {"Pickup"},
         false,
         [&] {
             // 30 - 50 would be -20, and the amount is held at 0. The task stays current and
             // unfinished.
             tracker.IncrementTask(DailyTaskType::PickupMoneyAmount, 30);
             tracker.IncrementTask(DailyTaskType::PickupMoneyAmount, -50);
         },
         {0},
         0},
        {"calls after the last task change nothing",
         {"Pickup"},
         false,
         [&] {
             // The first 100 finishes the single task and leaves currentTask at 1, past the end.
             // The call by id still reaches the finished task and takes 100 down to 60; the last
             // 100 finds no current task and is ignored.
             tracker.IncrementTask(DailyTaskType::PickupMoneyAmount, 100);
             tracker.SetTaskCountById(5, -40);
             tracker.IncrementTask(DailyTaskType::PickupMoneyAmount, 100);
         },
         {60},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTasks(daily, c.tasks, c.side ? &bar : nullptr);
        int completions = 0;
        // The listener counts into a local of this loop pass, so it has to be removed before the
        // pass ends. Left in place, it would write to a dead variable when a later row finishes a
        // task.
        const auto id = tracker.OnTaskCompleted.AddListener([&](DailyTaskType) { ++completions; });
        c.act();
        tracker.OnTaskCompleted.RemoveListener(id);
        // The loop stops at the shorter of the two lists, so a wrong set size cannot cause a read
        // past the end.
        for (size_t i = 0; i < c.amounts.size() && i < daily.selectedTasks.size(); ++i)
            EXPECT_EQ(daily.selectedTasks[i]->currentAmount(), c.amounts[i]) << i;
        EXPECT_EQ(daily.currentTask, c.currentTask);
        EXPECT_EQ(completions, c.currentTask) << "each finish raised once";
        // In the last row the amount has dropped back to 60 of 100, yet the task must still read
        // as completed.
        EXPECT_EQ(daily.selectedTasks.front()->isCompleted, c.currentTask > 0) << "never un-finished";
    }
}

TEST_F(DailyQuests, ClaimsPayOnceEvenAcrossALevelChangeInTheWait) {
    world.EnterLevel("Level_2");
    DailyEvents& daily = Daily();
    SetTasks(daily, {"Reels", "Pickup", "AnyZone", "Boosters", "Pushed"});
    // One finish per task walks currentTask through the whole set, which is what makes the total
    // reward ready.
    for (int i = 0; i < 5; ++i)
        FinishCurrent();
    EXPECT_TRUE(daily.isTotalRewardReady);
    ASSERT_EQ(daily.dailyEventsUIs.size(), 5u);
    // Balances are read after the finishes and before the first claim, so the sums below measure
    // the claims alone.
    const int credits = EconomicManager::GetBalanceByType(CurrencyType::dominationCredits);
    const int gems = EconomicManager::GetBalanceByType(CurrencyType::gems);

    DailyEventUI& reelsRow = *daily.dailyEventsUIs[0];
    reelsRow.OnTakeReward();
    reelsRow.OnTakeReward(); // a second tap in the same frame
    // A claim pays after a short wait, so the game has to run before the balance is read. Two taps
    // must give 3 credits, not 6.
    Run(0.5f);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::dominationCredits), credits + 3);
    daily.TakeTotalReward();
    daily.TakeTotalReward();
    Run(0.5f);
    // The total reward follows the same rule: two calls, one payment of 20 gems.
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::gems), gems + 20);
    EXPECT_FALSE(daily.isTotalRewardReady);

    // A claim whose wait is cut by a level change is saved as still to claim.
    daily.dailyEventsUIs[1]->OnTakeReward();
    EXPECT_TRUE(daily.selectedTasks[1]->isRewardTaken) << "the row shows it taken at once";
    // Saved while the second row's wait is still running: the task in memory says taken, but its
    // payment has not arrived.
    SaveLoadSystem::instance->TrySave();
    world.EnterLevel("Level_2");
    // The set is fetched anew after the level load, because the checks are about what was read
    // back from the save.
    DailyEvents& again = Daily();
    ASSERT_EQ(again.selectedTasks.size(), 5u);
    EXPECT_TRUE(again.selectedTasks[0]->isRewardTaken);
    EXPECT_FALSE(again.selectedTasks[1]->isRewardTaken);
    EXPECT_TRUE(again.isTotalRewardTaken);
    // Still 3 above the start, so the interrupted claim paid nothing and claiming again cannot pay
    // twice.
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::dominationCredits), credits + 3);
    ASSERT_EQ(again.dailyEventsUIs.size(), 5u);
    again.dailyEventsUIs[1]->OnTakeReward();
    Run(0.5f);
    // The repeated claim adds its 2 credits to the 3 from the first row, giving 5.
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::dominationCredits), credits + 5);
}

TEST_F(DailyQuests, AChangeSuccessChangesTheRowThatAskedLast) {
    world.EnterLevel("Level_2");
    DailyEvents& daily = Daily();
    SetTasks(daily, {"Reels", "Pickup", "AnyZone", "Boosters", "Pushed"});
    engine::Random::Seed(2);
    // The first request failed (no success came); a later one from another row succeeds.
    daily.dailyEventsUIs[0]->needsToChange = true;
    // Asking from row 2 must clear row 0's flag. With both flags set, the success that follows
    // could change the wrong row.
    daily.dailyEventsUIs[2]->TryChangeDailyTask(true);
    EXPECT_FALSE(daily.dailyEventsUIs[0]->needsToChange);
    daily.ChangeDailyTask_AdsFinished();
    ASSERT_EQ(daily.selectedTasks.size(), 5u);
    EXPECT_EQ(daily.selectedTasks[0]->taskId, 1) << "the earlier row keeps its task";
    // Row 2 held AnyZone, id 4. Which task replaces it depends on the random pick, so the checks
    // only rule out the old id and the old type.
    EXPECT_NE(daily.selectedTasks[2]->taskId, 4);
    EXPECT_NE(daily.selectedTasks[2]->taskType, DailyTaskType::OpenAnyBuildingZone);
}

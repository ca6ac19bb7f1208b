// The daily quest set over simulated days on the injected clock: the day lists, generated days,
// the side task, expiry, days away, the first-cinema rule, generation over catalogues, loading.

#include "DailyQuestFixture.h"

#include "game/state/EconomicManager.h"
#include "game/state/Timer.h"
#include "platform/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <set>

using namespace dailytest;
using engine::PlayerPrefs;

namespace {

// A set drops duplicates, so comparing its size with the number of selected tasks shows whether
// two tasks share a type.
std::set<DailyTaskType> Types(const DailyEvents& daily) {
    std::set<DailyTaskType> out;
    for (const auto& t : daily.selectedTasks)
        out.insert(t->taskType);
    return out;
}

} // namespace

// Walks one running level through days 0 to 4 in order. The steps depend on one another: the day
// number, the time left on the timer and the reached task number carry over from one block to the
// next.
TEST_F(DailyQuests, AWeekOfSetsFollowsTheDayListsTheSideTaskAndTheClock) {
    // Fixes the random picks of the generated sets. The sets compared by name below come from the
    // day lists and do not depend on it.
    engine::Random::Seed(7);
    world.EnterLevel("Level_2");
    DailyEvents& daily = Daily();
    // Not the first cinema: the first load starts a set at once, on day 0 (the second-day list).
    EXPECT_EQ(daily.currentIteration, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Posters", "Spend", "Celebrity", "Boosters", "Pickup"}));

    daily._EnableDailyEvents(); // day 1 replaces it
    EXPECT_EQ(daily.currentIteration, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Reels", "Pickup", "AnyZone", "Boosters", "Pushed"}));
    // The tracker has to be refilled together with the set. Entries left over from day 0 would
    // make this 10.
    EXPECT_EQ(Tracker().taskCountsList.size(), 5u);
    // Enabling again must neither start another day nor restart the set.
    daily._EnableDailyEvents(); // once only
    EXPECT_EQ(daily.currentIteration, 1);

    Hours(23.9);
    EXPECT_EQ(daily.currentIteration, 1) << "a set lives 24 hours";
    // 23.9 + 0.2 = 24.1 hours since the set started, just past its life, so the day moves from 1
    // to 2.
    Hours(0.2);
    EXPECT_EQ(daily.currentIteration, 2);
    // Day 2 gives the same list as day 0, so the two fixed lists alternate until sets are
    // generated on day 3.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Posters", "Spend", "Celebrity", "Boosters", "Pickup"}));

    // Task 40 reached during day 2: the running set stays as it is.
    TaskUIManager::instance->SetCurrentTaskNumber(40);
    EXPECT_EQ(Names().front(), "Posters");
    // The change of day is what brings the side task in: the set started now is the first one made
    // after task 40 was reached.
    Hours(24.1);
    EXPECT_EQ(daily.currentIteration, 3);
    ASSERT_EQ(daily.selectedTasks.size(), 5u);
    const DailyTask& side = *daily.selectedTasks.front();
    EXPECT_EQ(side.taskId, 100);
    EXPECT_EQ(side.requiredAmount, 1) << "not the info's amount";
    // The side task holds a reference to the zone in this level and, separately, a name for it.
    // The name is the form the loading test below stores and resolves again.
    EXPECT_EQ(side.requiredBuildingZone.get(), &Zone("BarZone"));
    EXPECT_EQ(side.requiredBuildingZoneName, "BarZone#2");
    EXPECT_EQ(Types(daily).size(), 5u) << "one task per type";
    EXPECT_FALSE(Types(daily).count(DailyTaskType::DeliveredCoffee)) << "no giver gives coffee here";

    // Five days away: one new set, one day further.
    Hours(24 * 5);
    // Days are counted by sets started, not by the calendar: 120 hours away take the number from 3
    // to 4, not to 8.
    EXPECT_EQ(daily.currentIteration, 4);
    // More running must not make up for the missed days by starting further sets.
    Run(2);
    EXPECT_EQ(daily.currentIteration, 4);
    // 86400 seconds are 24 hours. The new set's timer runs in full from the return, not from the
    // moment the old set expired.
    EXPECT_TRUE(Timer::IsTimerActive("DailyEventsTimer", 86400));
}

TEST_F(DailyQuests, TheFirstCinemaStartsNothingUntilTheQuestsAreEnabled) {
    world.EnterLevel("Level_1");
    DailyEvents& daily = Daily();
    // -1 stands for no set started yet, which differs from day 0, a real day with its own list.
    EXPECT_EQ(daily.currentIteration, -1);
    EXPECT_TRUE(daily.selectedTasks.empty());
    // With no set there is nothing to store, so saving must leave both keys absent. A stored empty
    // set could otherwise be read back as a real one.
    daily.Save();
    EXPECT_FALSE(PlayerPrefs::HasKey(DailyEvents::TasksDataKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(DailyEvents::IterationKey));
    // Called while the task list is empty, to show that the check copes with that and does not
    // start a set, since the day reached below is still 1.
    daily.CheckToOpenDailyEvents();

    daily._ShowDailyEventUI(); // the first opening enables them: day 1
    EXPECT_TRUE(PlayerPrefs::HasKey(DailyEvents::EnabledDailyEventButtonKey));
    // The number goes from -1 straight to 1, so a player of the first cinema starts with the day 1
    // list and does not get the day 0 one.
    EXPECT_EQ(daily.currentIteration, 1);
    EXPECT_EQ(daily.selectedTasks.size(), 5u);
    daily.Save();
    EXPECT_TRUE(PlayerPrefs::HasKey(DailyEvents::TasksDataKey));
}

// Generation on day 3 over catalogues made in the test.
TEST_F(DailyQuests, GeneratedSetsTakeOneTaskPerGroupAndAlwaysEnd) {
    // One catalogue with the set it must give. An info whose goods the level cannot deliver does
    // not count towards the size: Coffee, Reels and Pickup give 2.
    struct Case {
        const char* name;
        std::vector<std::string> catalogue;
        size_t size;
        // These are info names, compared with Names(). They are given only where the catalogue has
        // exactly five usable groups, so that no random choice is left.
        std::vector<std::string> firstTypesInOrder; // empty: any order
        // Whether generation must report that it could not fill the set. The check works both
        // ways, so a full set must not log it.
        bool error;
    } cases[] = {
        {"five groups keep catalogue order",
         {"Reels", "AnyZone", "Pickup", "Celebrity", "Boosters"},
         5,
         {"Reels", "AnyZone", "Pickup", "Celebrity", "Boosters"},
         false},
        {"six groups: five of them",
         {"Reels", "AnyZone", "Pickup", "Celebrity", "Boosters", "Pushed"},
         5,
         {},
         false},
        {"undeliverable group refilled from the rest",
         {"Coffee", "AnyZone", "Pickup", "Spend", "Celebrity", "Boosters"},
         5,
         {},
         false},
        {"too few infos end with what was found", {"Coffee", "Reels", "Pickup"}, 2, {}, true},
    };
    world.EnterLevel("Level_2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several seeds, because the rules have to hold whichever infos are drawn, not just for
        // one lucky order.
        for (uint32_t seed : {1u, 2u, 3u}) {
            engine::Random::Seed(seed);
            DailyEvents& daily = Daily();
            // The catalogue is replaced in memory after the level has loaded. The names must exist
            // as infos in the asset database, since the row supplies only names.
            daily.tasks.clear();
            for (const std::string& n : c.catalogue)
                daily.tasks.emplace_back(engine::AssetDatabase::Find<DailyTaskInfo>(n));
            // Starting an event adds one to this, so 2 leads to day 3, the first day whose set is
            // generated rather than taken from a list.
            daily.currentIteration = 2;
            // Opened just before the start and once per seed, so a message from the level load or
            // an earlier seed cannot satisfy the check.
            engine::LogCapture log;
            daily.StartEvent();
            EXPECT_EQ(daily.selectedTasks.size(), c.size);
            EXPECT_EQ(Types(daily).size(), daily.selectedTasks.size()) << "one task per type";
            EXPECT_FALSE(Types(daily).count(DailyTaskType::DeliveredCoffee));
            if (!c.firstTypesInOrder.empty()) {
                EXPECT_EQ(Names(), c.firstTypesInOrder);
            }
            EXPECT_EQ(log.ContainsFragment("cannot fill a set"), c.error);
            // Holds for the short set too: with two tasks found, the tracker must have two
            // entries.
            EXPECT_EQ(Tracker().taskCountsList.size(), daily.selectedTasks.size());
        }
    }
}

TEST_F(DailyQuests, ChangingATaskKeepsItWhenNothingCanReplaceIt) {
    world.EnterLevel("Level_2");
    DailyEvents& daily = Daily();
    engine::Random::Seed(3);
    // A catalogue whose types are all in the day-0 set: nothing can replace a task.
    const std::shared_ptr<DailyTask> spend = daily.selectedTasks[1];
    // The catalogue is emptied outright, so the search for a replacement has no candidate and has
    // to end by itself.
    daily.tasks.resize(0);
    daily.ChangeTask(*spend, 1);
    ASSERT_EQ(daily.selectedTasks.size(), 5u);
    // Compares pointers, not contents: the very same task object must stay in place, not an equal
    // copy.
    EXPECT_EQ(daily.selectedTasks[1], spend);

    // With a free type the task is replaced at its place with no progress, of another type.
    daily.tasks.emplace_back(engine::AssetDatabase::Find<DailyTaskInfo>("Reels"));
    // Gives the old task some progress, so that the 0 expected below shows the replacement starts
    // fresh. The shared pointer keeps the old task alive while it is being replaced.
    spend->SetCurrentAmount(150);
    daily.ChangeTask(*spend, 1);
    ASSERT_EQ(daily.selectedTasks.size(), 5u);
    EXPECT_EQ(daily.selectedTasks[1]->taskId, 1);
    EXPECT_EQ(daily.selectedTasks[1]->currentAmount(), 0);
    // The tracker must point at the new object. If it kept the old one, progress would go to a
    // task that is no longer in the set.
    EXPECT_EQ(Tracker().GetTaskByIndx(1), daily.selectedTasks[1].get());
}

// The stored set read back at a level load.
TEST_F(DailyQuests, LoadingRestoresReplacesOrDropsStoredTasks) {
    // One stored task: its id, the amount needed, the amount reached, whether it is done, and the
    // stored zone name, empty for tasks not bound to a zone.
    struct Rec {
        int id, required, current;
        bool done;
        const char* zone;
    };
    struct Case {
        const char* name;
        std::vector<Rec> records;
        // Age of the stored timer. 3 hours lie inside the set's 24 and 25 lie past them.
        double hoursSinceStart;
        const char* raw; // replaces the records when set
        // Zones marked as built before the set is read a second time, which takes them away as
        // targets for the side task.
        std::vector<const char*> builtZones;
        // expected
        bool restored;
        // Expected ids in set order. -1 stands for a randomly chosen replacement, which gets
        // looser checks further down.
        std::vector<int> ids;
        // Expected progress by index, with -1 for an amount that depends on the replacement's own
        // requirement.
        std::vector<int> amounts;
        const char* zone;
    };
    // Sets used by several rows: a day's five open tasks, and a side task on a bar zone.
    const std::vector<Rec> running = {{1, 10, 4, false, ""},
                                      {5, 100, 0, false, ""},
                                      {4, 1, 0, false, ""},
                                      {8, 2, 0, false, ""},
                                      {9, 5, 0, false, ""}};
    const std::vector<Rec> sideOnBar = {{100, 1, 0, false, "BarZone#2"},
                                        {1, 10, 0, false, ""},
                                        {5, 100, 0, false, ""},
                                        {8, 2, 0, false, ""},
                                        {9, 5, 0, false, ""}};
    const Case cases[] = {
        {"a running set", running, 3, nullptr, {}, true, {1, 5, 4, 8, 9}, {4, 0, 0, 0, 0}, ""},
        {"an expired set", running, 25, nullptr, {}, false, {}, {}, ""},
        {"side task on its zone",
         sideOnBar,
         3,
         nullptr,
         {},
         true,
         {100, 1, 5, 8, 9},
         {0, 0, 0, 0, 0},
         "BarZone"},
        {"side task whose zone was built moves on",
         sideOnBar,
         3,
         nullptr,
         {"BarZone"},
         true,
         {100, 1, 5, 8, 9},
         {0, 0, 0, 0, 0},
         "HallZone"},
        {"side task without any zone is replaced",
         {{100, 1, 0, false, "Gone#2"},
          {1, 10, 0, false, ""},
          {5, 100, 0, false, ""},
          {8, 2, 0, false, ""},
          {9, 5, 0, false, ""}},
         3,
         nullptr,
         {"BarZone", "HallZone"},
         true,
         {-1, 1, 5, 8, 9},
         {0, 0, 0, 0, 0},
         ""},
        {"undeliverable delivery keeps its fraction",
         {{5, 100, 100, true, ""},
          {8, 2, 2, true, ""},
          {9, 5, 5, true, ""},
          {4, 1, 1, true, ""},
          {3, 10, 5, false, ""}},
         3,
         nullptr,
         {},
         true,
         {5, 8, 9, 4, -1},
         {100, 2, 5, 1, -1},
         ""},
        {"unknown id is dropped",
         {{77, 10, 0, false, ""},
          {5, 100, 0, false, ""},
          {4, 1, 0, false, ""},
          {8, 2, 0, false, ""},
          {9, 5, 0, false, ""}},
         3,
         nullptr,
         {},
         true,
         {5, 4, 8, 9},
         {0, 0, 0, 0},
         ""},
        {"unparsable record counts as nothing saved",
         {},
         3,
         R"({"items":[{"id":"x"}]})",
         {},
         false,
         {},
         {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from empty storage, because the previous row's level has left its own
        // set, day and timer behind.
        PlayerPrefs::DeleteAll();
        engine::Random::Seed(5);
        // Created as an array on purpose, so a row without records still writes an empty list
        // instead of null.
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const Rec& r : c.records)
            items.push_back({{"isCompleted", r.done},
                             {"isRewardTaken", false},
                             {"id", r.id},
                             {"requiredAmount", r.required},
                             {"currentAmount", r.current},
                             {"requiredBuildingZoneName", r.zone}});
        PlayerPrefs::SetString(DailyEvents::TasksDataKey,
                               c.raw ? c.raw : nlohmann::ordered_json{{"items", items}}.dump());
        // With day 4 stored, the outcome can be read from the number: a restored set stays on 4, a
        // new one moves to 5.
        PlayerPrefs::SetInt(DailyEvents::IterationKey, 4);
        PlayerPrefs::SetInt(DailyEvents::CurrentTaskKey, 0);
        // The timer is stored as its start time. Adding negative hours puts the start in the past,
        // so 3 leaves 21 hours to run and 25 is already over.
        PlayerPrefs::SetString("DailyEventsTimer",
                               engine::Clock::Now().AddHours(-c.hoursSinceStart).ToRoundTrip());
        // Has to exist before the level is entered, since an unreadable record is reported during
        // the load.
        engine::LogCapture log;
        world.EnterLevel("Level_2");
        // Zone objects exist only once the level has loaded, so they cannot be marked as built any
        // earlier.
        for (const char* z : c.builtZones)
            Zone(z).isBuildingBuilt = true;
        if (!c.builtZones.empty()) {
            // Zones load with the same cycle; read the set again now that they are built.
            PlayerPrefs::SetString(DailyEvents::TasksDataKey,
                                   nlohmann::ordered_json{{"items", items}}.dump());
            // The timer is written again along with the records, so that the second read sees the
            // same age as the first.
            PlayerPrefs::SetString("DailyEventsTimer",
                                   engine::Clock::Now().AddHours(-c.hoursSinceStart).ToRoundTrip());
            Daily().Load();
        }
        DailyEvents& daily = Daily();
        if (!c.restored) {
            EXPECT_EQ(daily.currentIteration, 5) << "a new set, one day further";
            EXPECT_EQ(daily.selectedTasks.size(), 5u);
            if (c.raw) {
                EXPECT_TRUE(log.ContainsFragment("not readable"));
            }
            // The remaining checks compare with the stored records, which a newly started set has
            // nothing to do with.
            continue;
        }
        ASSERT_EQ(daily.selectedTasks.size(), c.ids.size());
        EXPECT_EQ(daily.currentIteration, 4);
        for (size_t i = 0; i < c.ids.size(); ++i) {
            const DailyTask& t = *daily.selectedTasks[i];
            if (c.ids[i] >= 0) {
                EXPECT_EQ(t.taskId, c.ids[i]) << i;
            }
            if (c.amounts[i] >= 0) {
                EXPECT_EQ(t.currentAmount(), c.amounts[i]) << i;
            }
        }
        const DailyTask& first = *daily.selectedTasks.front();
        // Tests the first character, so an empty name skips the zone check.
        if (*c.zone) {
            ASSERT_TRUE(first.requiredBuildingZone);
            EXPECT_EQ(first.requiredBuildingZone->gameObject().name(), c.zone);
        }
        if (c.ids.front() == -1) {
            EXPECT_NE(first.taskId, 100) << "replaced by a catalogue task";
        }
        if (c.ids.back() == -1) {
            const DailyTask& last = *daily.selectedTasks.back();
            EXPECT_TRUE(last.taskId == 1 || last.taskId == 2) << "a delivery this level gives";
            // The stored delivery stood at 5 of 10, so the replacement must start at half of its
            // own requirement, whatever that is. The division is in whole numbers.
            EXPECT_EQ(last.currentAmount(), last.requiredAmount / 2) << "half carried over";
        }
        // Applies to the row with the unknown id: five records minus the dropped one leave four
        // tasks, and saving such a set must report it.
        if (c.ids.size() < 5u) {
            daily.Save();
            EXPECT_TRUE(log.ContainsFragment("shorter than expected taskAmount:4"));
        }
    }
}

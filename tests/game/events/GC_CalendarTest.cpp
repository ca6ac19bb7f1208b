// The collectibles events' calendar on the injected clock: window bounds, priority of
// overlapping windows, the remote forced start, the closing period, the discount time, the
// holder's picker and the data errors of an event asset.

#include "GC_Fixture.h"

#include "game/state/RemoteControlGenericCollectables.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

using namespace gctest;

namespace {

struct BoundCase {
    const char* name;
    engine::DateTime now;
    bool active;
};

class WindowBounds : public CalendarTest, public ::testing::WithParamInterface<BoundCase> {};

// The window runs from 10:00:00 to 18:00:00. Both of those seconds are inside, while 09:59:59 and
// 18:00:01 are outside.
TEST_P(WindowBounds, BothEndsIncludedToTheSecond) {
    GC_Data* event = LoadEvent("Bounds", "AlienAttack",
                               "[" + Window(DateJson(2027, 1, 10, 10), DateJson(2027, 1, 10, 18)) + "]");
    SetNow(GetParam().now);
    EXPECT_EQ(event->IsEventDate(), GetParam().active);
    // The yes-or-no answer and the schedule have to agree, so callers may use either to tell
    // whether the event is on.
    EXPECT_EQ(event->GetCurrentSchedule().has_value(), GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Calendar, WindowBounds,
                         ::testing::Values(BoundCase{"SecondBeforeStart", At(2027, 1, 10, 9, 59, 59), false},
                                           BoundCase{"AtStart", At(2027, 1, 10, 10), true},
                                           BoundCase{"AtEnd", At(2027, 1, 10, 18), true},
                                           BoundCase{"SecondAfterEnd", At(2027, 1, 10, 18, 0, 1), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarTest, OverlappingWindowsTheEarlierListedWins) {
    GC_Data* event = LoadEvent("Overlap", "AlienAttack",
                               "[" + Window(DateJson(2027, 1, 9), DateJson(2027, 1, 20)) + ", " +
                                   Window(DateJson(2027, 1, 1), DateJson(2027, 1, 12)) + "]");
    const auto schedule = event->GetCurrentSchedule();
    ASSERT_TRUE(schedule);
    // The clock stands at 10 January 12:00, inside both windows. Day 9 is the first entry's start;
    // day 1 would mean the second had won.
    EXPECT_EQ(schedule->_startDate._day, 9);
    // Past the first window's end only the second is... also over: nothing.
    SetNow(At(2027, 1, 21));
    EXPECT_FALSE(event->GetCurrentSchedule());
    // An empty schedule is accepted and counts as no time left.
    EXPECT_EQ(GC_Data::TimeLeftToEnd(event->GetCurrentSchedule()).Ticks(), 0);
}

TEST_F(CalendarTest, ForcingOnOffAndOnAgainStartsFreshSevenDayWindows) {
    GC_Data* event = LoadEvent("Forced", "SkatingKids", "[]", "", "skatingkids");
    // The key ends in the event's own name, so each event keeps its forced start apart from the
    // others.
    const std::string key = "GC_ForceEnableStart_SkatingKids";
    EXPECT_EQ(event->ForceStartPrefsKey(), key);
    // Without windows the event is off, so everything that follows comes from the remote flag.
    EXPECT_FALSE(event->IsEventDate());

    event->RemoteControl()->IsForceEnableEvent = true;
    EXPECT_TRUE(event->IsEventDate());
    auto schedule = event->GetCurrentSchedule();
    ASSERT_TRUE(schedule);
    // No test code wrote this key: querying the forced event stored the start.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(key));
    EXPECT_EQ(*schedule->EndDate(), At(2027, 1, 17, 12));
    EXPECT_FALSE(event->IsDeadlinePeriod()); // no closing period while forced
    // While forced, the discount opens 10 minutes after the start, so 12:09 is too early and 12:10
    // is enough.
    SetNow(At(2027, 1, 10, 12, 9));
    EXPECT_FALSE(event->IsDiscountTime());
    SetNow(At(2027, 1, 10, 12, 10));
    EXPECT_TRUE(event->IsDiscountTime());
    // Under 13 hours remain until the end on 17 January 12:00. A dated window would be in its
    // closing period by now, a forced one is not.
    SetNow(At(2027, 1, 16, 23, 59));
    EXPECT_EQ(*event->GetCurrentSchedule()->StartDate(), At(2027, 1, 10, 12)); // the stored start holds
    EXPECT_FALSE(event->IsDeadlinePeriod());

    event->RemoteControl()->IsForceEnableEvent = false;
    // This query also removes the stored start. If nothing queried the event while the flag was
    // off, the next force would find the old start and carry on from 10 January.
    EXPECT_FALSE(event->GetCurrentSchedule());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));

    SetNow(At(2027, 2, 1, 8));
    event->RemoteControl()->IsForceEnableEvent = true;
    // The new start is 1 February 08:00, so seven days lead to 8 February 08:00.
    EXPECT_EQ(*event->GetCurrentSchedule()->EndDate(), At(2027, 2, 8, 8));
}

TEST_F(CalendarTest, AnUnreadableForcedStartIsReplacedByNow) {
    GC_Data* event = LoadEvent("BadForce", "AlienAttack", "[]");
    event->RemoteControl()->IsForceEnableEvent = true;
    // Written before any query, so the first read meets the bad text. The event stays forced and
    // starts afresh from now instead of failing.
    engine::PlayerPrefs::SetString(event->ForceStartPrefsKey(), "yesterday-ish");
    engine::LogCapture log;
    EXPECT_EQ(*event->GetCurrentSchedule()->StartDate(), At(2027, 1, 10, 12));
    EXPECT_TRUE(log.ContainsFragment("unreadable forced start"));
}

// Only one combination hides the event from the picker: the closing period has begun and the
// player has not joined.
struct ClosingCase {
    const char* name;
    engine::DateTime now;
    bool joined;
    bool deadline;
    bool found;
};

class ClosingPeriod : public CalendarTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingPeriod, OnlyAJoinedPlayerIsOfferedTheLastHours) {
    LoadEvent("Closing", "AlienAttack", "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 1, 20)) + "]");
    Load(R"({"type": "GC_Data_Holder", "name": "Holder", "fields": {"_gcDatas": [{"$asset": "Closing"}]}})");
    GC_Data_Holder* holder = engine::AssetDatabase::Find<GC_Data_Holder>("Holder");
    // Well above the task limit of 51, so the closing period alone decides whether the holder
    // offers the event.
    engine::PlayerPrefs::SetInt("current_task_number", 60);
    // A stored level of 0 already counts as joined. What matters is that the key is there, not
    // that the level is positive.
    if (GetParam().joined) engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_level", 0);
    SetNow(GetParam().now);
    EXPECT_EQ(engine::AssetDatabase::Find<GC_Data>("Closing")->IsDeadlinePeriod(), GetParam().deadline);
    EXPECT_EQ(holder->GetGCDataByNow() != nullptr, GetParam().found);
}

// The window ends on 20 January 00:00 and closing covers its last 72 hours, so it begins on 17
// January 00:00; a minute earlier anyone is still offered the event. The last case is the end
// itself, which still belongs to the window.
INSTANTIATE_TEST_SUITE_P(
    Calendar, ClosingPeriod,
    ::testing::Values(ClosingCase{"BeforeClosing", At(2027, 1, 16, 23, 59), false, false, true},
                      ClosingCase{"ClosingNotJoined", At(2027, 1, 17), false, true, false},
                      ClosingCase{"ClosingJoined", At(2027, 1, 17), true, true, true},
                      ClosingCase{"LastMinuteJoined", At(2027, 1, 20), true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct DiscountCase {
    const char* name;
    engine::DateTime now;
    bool discount;
};

class DiscountTime : public CalendarTest, public ::testing::WithParamInterface<DiscountCase> {};

TEST_P(DiscountTime, FromTheShopsDelayAfterTheWindowStart) {
    // Loaded before the event, whose shop reference names it.
    Load(R"({"type": "GC_Data_Shop", "name": "Shop", "fields": {"_discountHoursDelay": 30}})");
    GC_Data* event = LoadEvent("Discount", "AlienAttack",
                               "[" + Window(DateJson(2027, 1, 10, 6), DateJson(2027, 1, 30)) + "]",
                               R"(, "_gcDataShop": {"$asset": "Shop"})");
    SetNow(GetParam().now);
    EXPECT_EQ(event->IsDiscountTime(), GetParam().discount);
}

// The delay counts from the window's start, with no preview added: 10 January 06:00 plus 30 hours
// is 11 January 12:00. Once the window is over the discount is off too, however long ago the delay
// passed.
INSTANTIATE_TEST_SUITE_P(Calendar, DiscountTime,
                         ::testing::Values(DiscountCase{"BeforeTheWindow", At(2027, 1, 9), false},
                                           DiscountCase{"MinuteBefore", At(2027, 1, 11, 11, 59), false},
                                           DiscountCase{"AtThreshold", At(2027, 1, 11, 12), true},
                                           DiscountCase{"AfterTheWindow", At(2027, 1, 31), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarTest, HolderPicksTheFirstDatedEventAboveTaskFiftyOne) {
    // Listed first but long over, so the holder has to skip it and go on to the next entry.
    LoadEvent("Undated", "PopcornFights", "[" + Window(DateJson(2026, 1, 1), DateJson(2026, 2, 1)) + "]");
    LoadEvent("Dated", "AlienAttack", "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]");
    Load(
        R"({"type": "GC_Data_Holder", "name": "Holder", "fields": {"_gcDatas": [{"$asset": "Undated"}, {"$asset": "Dated"}]}})");
    GC_Data_Holder* holder = engine::AssetDatabase::Find<GC_Data_Holder>("Holder");

    // The limit is strict: task 51 gives nothing and task 52 opens the events.
    engine::PlayerPrefs::SetInt("current_task_number", 51);
    EXPECT_EQ(holder->GetGCDataByNow(), nullptr);
    // A failed pick also leaves the holder's current event empty, and with no event there is no
    // first launch to report.
    EXPECT_FALSE(holder->_currentGCData);
    EXPECT_FALSE(holder->IsFirstLaunch());

    engine::PlayerPrefs::SetInt("current_task_number", 52);
    EXPECT_EQ(holder->GetGCDataByNow(), engine::AssetDatabase::Find<GC_Data>("Dated"));
    // The tutorial key set below is this key plus a suffix, as is the level key that marks a
    // player as joined.
    EXPECT_EQ(holder->MainEventKey(), "GC_EVENT_AlienAttack");
    EXPECT_TRUE(holder->IsFirstLaunch());
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_tutorial", 1);
    EXPECT_FALSE(holder->IsFirstLaunch());

    // Far below the limit, so the two answers that follow can only come from the prestige level
    // and then from the force.
    engine::PlayerPrefs::SetInt("current_task_number", 3);
    PrestigeLevelManager::prestigeLevel = 1; // a rebuilt cinema opens it whatever the task
    EXPECT_TRUE(holder->IsAnyEventReady());
    // The level is static. Left at 1, it would make the next check pass without the force and
    // would carry over into later tests.
    PrestigeLevelManager::prestigeLevel = 0;
    engine::AssetDatabase::Find<GC_Data>("Dated")->RemoteControl()->IsForceEnableEvent = true;
    EXPECT_TRUE(holder->IsAnyEventReady());
}

TEST_F(CalendarTest, DataErrorsAreLoggedWithTheAssetsName) {
    // Has to exist before the assets load, since their errors are logged during loading.
    engine::LogCapture log;
    GC_Data* event =
        LoadEvent("Broken", "AlienAttack", "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 31)) + "]",
                  R"(, "interpolationCount": 0)");
    // An entry's level has to equal its position in the list, so level 2 at index 1 is reported.
    Load(
        R"({"type": "GC_Data_Pass", "name": "Shuffled", "fields": {"coreList": [{"level": 0}, {"level": 2}]}})");
    EXPECT_TRUE(log.ContainsFragment("GC_Data 'Broken': schedule 0 has 2027-02-31 00:00"));
    EXPECT_TRUE(log.ContainsFragment("GC_Data 'Broken': interpolationCount 0"));
    EXPECT_TRUE(log.ContainsFragment("GC_Data_Pass 'Shuffled': entry 1 has level 2"));
    EXPECT_FALSE(event->IsEventDate()); // never active, whatever the day
    // If 31 February were rolled over into March, this moment would fall inside the window. It
    // does not, because an unreadable end keeps the whole window shut.
    SetNow(At(2027, 2, 28, 23, 59));
    EXPECT_FALSE(event->IsEventDate());
    // An interpolation count of 0 leaves nothing to interpolate over, so even iteration 0 gets the
    // top factor: 4.0 * 1.05 = 4.2.
    EXPECT_FLOAT_EQ(event->InterpolatedSpeed(0, 4.0f), 4.0f * 1.05f); // the full factor
}

TEST_F(CalendarTest, TargetSpeedClampsItsIterationAndCaps) {
    GC_Data* event = LoadEvent("Speed", "AlienAttack", "[]");
    // Negative iterations count as 0, where the factor is lowest: 0.7 * 4.0 = 2.8.
    EXPECT_FLOAT_EQ(event->InterpolatedSpeed(-5, 4.0f), event->InterpolatedSpeed(0, 4.0f));
    EXPECT_FLOAT_EQ(event->InterpolatedSpeed(0, 4.0f), 0.7f * 4.0f);
    // Iterations past 60 add nothing, so 1000 gives the same speed as 60.
    EXPECT_FLOAT_EQ(event->InterpolatedSpeed(1000, 4.0f), event->InterpolatedSpeed(60, 4.0f));
    // The condition compares 4.2 with the cap of 4.5 and picks the uncapped value, so 4.2 is
    // expected.
    EXPECT_FLOAT_EQ(event->InterpolatedSpeed(60, 4.0f), 4.2f * 1.0f < 4.5f ? 4.0f * 1.05f : 4.5f);
    event->RemoteControl()->SpeedMultiplier = 2.0f;
    // Doubling 4.2 would give 8.4, so the cap has to apply after the remote multiplier.
    EXPECT_FLOAT_EQ(event->InterpolatedSpeed(60, 4.0f), 4.5f); // capped
}

} // namespace

// The chosen-cinema panel's income and collection blocks on the map fixture, on a fixed clock:
// the next level's cap and price, the top level, upgrades (paid, too poor, at the top), bad
// income data; other-cinema refreshes over hours away; refused collections; what a collection
// credits, writes and reports, for another cinema and for the running one.

#include "tests/game/state/MapFixture.h"
#include "tests/game/ui/KitEvents.h"

#include "game/state/CashStack.h"
#include "game/state/CinemaPassiveIncome.h"
#include "game/state/CollectCinemaCash.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/MapUIManager.h"
#include "game/ui/GemsButton.h"
#include "game/ui/Locale.h"
#include "platform/core/Find.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/services/TimeSpan.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Clock;
using engine::PlayerPrefs;
using kitevents::Events;
using kitevents::Param;
using screenstest::TestEventLog;

namespace {

// Each test writes the saved values it needs, builds a map world, enters Level_1 and opens the
// panel on one cinema, then reads the blocks or presses a button by calling its method. The clock
// stands still unless a test advances it, so hours away and stored dates can be compared exactly.
// PlayerPrefs, the wallet and the clock are reached through static calls, so the order matters:
// saved levels, counts and dates go in before Enter, and recorded events are cleared just before
// the action under test.
class PassiveIncome : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::SetUtcOffsetMinutes(0);
        Clock::SetFixed(*engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        Locale::SetCurrentLanguage("English");
    }
    // The clock source, the UTC offset and the language are static settings that outlive the
    // fixture, so they are put back here or later tests would run on this fixed noon.
    void TearDown() override {
        Clock::UseSystem();
        Clock::UseMachineUtcOffset();
        Locale::Reset();
    }
    // Entering may record events of its own; clearing them leaves the log holding only what the
    // test causes afterwards.
    void Enter(maptest::MapWorld& world) {
        world.EnterCleanly("Level_1");
        world.kit->ClearCalls();
    }
    // The search result is dereferenced unchecked, so this and Income need a map that has the
    // blocks. APanelWithoutItsBlocksStillOpens therefore uses neither.
    static CollectCinemaCash& Collect() { return *engine::FindObjectOfType<CollectCinemaCash>(true); }
    static CinemaPassiveIncome& Income() { return *engine::FindObjectOfType<CinemaPassiveIncome>(true); }
    // Reads the object's own flag only, so a block can count as shown while a parent is inactive.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    // Opens the map's panel on cinema `id` (the map's hook fills the blocks) and lets one refresh run.
    static void Choose(maptest::MapWorld& world, int id) {
        MapUIManager::instance->ShowMapUI();
        MapUIManager::instance->ShowChosenCinemaUI("Cinema", -1, id, nullptr);
        world.engine.Step(1 / 60.f);
    }
    // Exactly these balances (a new wallet starts with some).
    static void Wallet(int gems, int coupons) {
        // Taking the whole balance first brings it to zero, so the additions below give exact
        // totals whatever the wallet started with.
        EconomicManager::TryTakeGems(EconomicManager::gemsAmount());
        EconomicManager::TryTakeCoupons(EconomicManager::couponsAmount());
        EconomicManager::AddCurrency(CurrencyType::gems, gems, false);
        EconomicManager::AddCurrency(CurrencyType::coupons, coupons, false);
    }
    // Stores a last-played time relative to the current clock. Negative hours put it in the
    // future, which is how ClockSetBack is made. `name` is the level name, such as Level_2, not
    // the cinema's number.
    static void AwayFrom(const std::string& name, double hours) {
        PlayerPrefs::SetString("LastTimePlay_" + name,
                               (Clock::Now() - engine::TimeSpan::FromHours(hours)).ToInvariantString());
    }
};

// No income level is stored, so cinema 1 is at level 0 with 100 an hour. The block on offer shows
// the cap that level 1 would give at 150 an hour, not the hourly rate itself.
TEST_F(PassiveIncome, TheNextLevelShowsItsCapAndPrice) {
    maptest::MapWorld world;
    Enter(world);
    Choose(world, 1);
    CinemaPassiveIncome& income = Income();
    EXPECT_EQ(income.GetProfitPerHour(1), 100);
    EXPECT_EQ(Collect().cashValueMaxText->text, Formatting::FormatPrice(3000)) << "1.5 h x 100 x 20 tasks";
    EXPECT_TRUE(Shown(income.nextValueBlock) && Shown(income.valueHolders));
    EXPECT_FALSE(Shown(income.maxValueHolder));
    EXPECT_EQ(income.nextValueText->text, Formatting::FormatPrice(4500)) << "1.5 h x 150 x 20 tasks";
    EXPECT_EQ(income.gemsPrice, 7);
    // The button keeps its own copy of the price, so both are checked: a stale one would ask for a
    // different sum than the panel's.
    EXPECT_EQ(income.gemsButton->needGems, 7);
}

// Cinema 1 reaches the top through its stored level 2. Cinema 2 has no level stored here and is
// still expected at its top, so the maximum block can't depend on a saved level being present.
TEST_F(PassiveIncome, TheTopLevelShowsTheMaximumBlock) {
    maptest::MapWorld world;
    PlayerPrefs::SetInt("CinemaIncome_1", 2);
    Enter(world);
    for (int id : {1, 2}) {
        Choose(world, id);
        CinemaPassiveIncome& income = Income();
        EXPECT_FALSE(Shown(income.nextValueBlock)) << id;
        EXPECT_FALSE(Shown(income.valueHolders)) << id;
        EXPECT_TRUE(Shown(income.maxValueHolder)) << id;
    }
}

// One row per outcome of pressing the upgrade button. A `storedLevel` of 0 means that no level is
// written at all, and `reported` tells whether a spending event is expected.
struct UpgradeCase {
    const char* name;
    int storedLevel;
    int gems;
    int levelAfter;
    int gemsAfter;
    bool reported;
};

class IncomeUpgrade : public PassiveIncome, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(IncomeUpgrade, RaisesTheLevelOnlyWhenPaidAndHigherExists) {
    const UpgradeCase& c = GetParam();
    maptest::MapWorld world;
    // Skipping the write for 0 makes the first two rows start from a missing key, the state of a
    // cinema that was never upgraded.
    if (c.storedLevel > 0) PlayerPrefs::SetInt("CinemaIncome_1", c.storedLevel);
    Enter(world);
    Wallet(c.gems, 0);
    Choose(world, 1);
    // Cleared after the wallet and the panel are set up, so a spending event counted below can
    // come only from the upgrade call.
    world.kit->ClearCalls();
    Income()._UpgradeCinema();
    EXPECT_EQ(PlayerPrefs::GetInt("CinemaIncome_1", 0), c.levelAfter);
    EXPECT_EQ(EconomicManager::gemsAmount(), c.gemsAfter);
    const std::vector<engine::KitCall> spent = Events(*world.kit, "spentTransaction");
    // Has to be an ASSERT, because the checks below index spent[0] and an empty list must end the
    // test first.
    ASSERT_EQ(spent.size(), c.reported ? 1u : 0u);
    if (c.reported) {
        EXPECT_EQ(Param(spent[0], "source"), "PassiveIncome");
        EXPECT_EQ(Param(spent[0], "category"), "map");
        EXPECT_EQ(Param(spent[0], "amount"), "7");
    }
}

// The price is 7 gems. Paid goes from 10 to 3 and from level 0 to 1; 6 gems are one short, so
// neither level nor balance moves; at level 2 there is nothing higher, so 10 gems stay untouched
// although they would cover the price.
INSTANTIATE_TEST_SUITE_P(Cases, IncomeUpgrade,
                         ::testing::Values(UpgradeCase{"Paid", 0, 10, 1, 3, true},
                                           UpgradeCase{"TooFewGems", 0, 6, 0, 6, false},
                                           UpgradeCase{"AtTheTop", 2, 10, 2, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two kinds of bad data give zero profit and a logged message: a cinema without an income list
// (7), and a stored level outside an existing list (level 9 of cinema 3). The panel must still
// open on the unknown cinema, with no cash and no upgrade on offer.
TEST_F(PassiveIncome, BadIncomeDataCountsAsNoProfit) {
    maptest::MapWorld world;
    PlayerPrefs::SetInt("CinemaIncome_3", 9);
    Enter(world);
    engine::LogCapture logs;
    EXPECT_EQ(Income().GetProfitPerHour(7), 0);
    EXPECT_TRUE(logs.Contains("CinemaPassiveIncome: no income list for cinema 7; it makes no profit"));
    EXPECT_EQ(Income().GetProfitPerHour(3), 0);
    EXPECT_TRUE(logs.Contains(
        "CinemaPassiveIncome: income level 9 of cinema 3 is not in its list; it makes no profit"));
    Choose(world, 7);
    EXPECT_EQ(Collect().cashValue, 0);
    EXPECT_TRUE(Shown(Income().maxValueHolder)) << "nothing to sell for an unknown cinema";
}

TEST_F(PassiveIncome, APanelWithoutItsBlocksStillOpens) {
    maptest::MapWorld world("", false);
    // Capturing starts before the level is entered because the message is expected from the entry
    // itself; it is checked before the panel is opened.
    engine::LogCapture logs;
    world.EnterLevel("Level_1");
    EXPECT_TRUE(logs.Contains(
        "MapUIManager: collectCinemaCash is not set; the chosen-cinema panel has no income blocks"));
    Choose(world, 2);
    EXPECT_EQ(MapUIManager::instance->levelIndexCur, 2);
    EXPECT_TRUE(MapUIManager::instance->chosenCinemaUI->activeSelf());
}

// `task` multiplies the hourly rate, `performed` sets the cap and `left` is the cash stored from
// earlier. `expected` is the sum of earnings and leftover after the cap.
struct AwayCase {
    const char* name;
    double hours;           // NaN: no stored time
    const char* storedText; // used instead of the time when not null
    int task;
    int performed;
    int left;
    int32_t expected;
};

class OtherCinemaRefresh : public PassiveIncome, public ::testing::WithParamInterface<AwayCase> {};

// Cinema 2 makes 100 an hour per task.
TEST_P(OtherCinemaRefresh, CountsTheHoursAwayUpToTheCap) {
    const AwayCase& c = GetParam();
    maptest::MapWorld world;
    PlayerPrefs::SetInt("current_task_numberLevel_2", c.task);
    PlayerPrefs::SetInt("total_task_performedLevel_2", c.performed);
    PlayerPrefs::SetInt("LastCashCount_Level_2", c.left);
    // An unreadable date takes precedence over `hours`, so the 0.0 in that row is never used.
    if (c.storedText) {
        PlayerPrefs::SetString("LastTimePlay_Level_2", c.storedText);
    } else if (c.hours == c.hours) {
        // NaN is not equal to itself, so the condition above is false for kNoTime and the date key
        // stays absent.
        AwayFrom("Level_2", c.hours);
    }
    Enter(world);
    Choose(world, 2);
    EXPECT_EQ(Collect().cashValue, c.expected);
    EXPECT_EQ(Collect().cashValueText->text, Formatting::FormatPrice(c.expected));
    // The cinema's total is also asked for directly, so the panel's figure and this method can't
    // drift apart.
    EXPECT_EQ(Collect().GetAllCashInCinema(2), c.expected);
}

// NaN serves as the marker because zero and negative hours already occur as ordinary values in the
// table.
const double kNoTime = std::nan("");

// Earnings are min(hours, 1.5) x 100 x task, plus the leftover, limited to 1.5 x 100 x performed.
// Two hours give 1500 + 500 = 2000, under the cap of 3000; with 12 performed tasks the same sum is
// cut to 1800. A future or unreadable date earns nothing but keeps the 500. With no performed
// tasks the cap is 0, so even the leftover is not shown.
INSTANTIATE_TEST_SUITE_P(
    Hours, OtherCinemaRefresh,
    ::testing::Values(AwayCase{"TwoHoursAreCappedAtOneAndAHalf", 2.0, nullptr, 10, 20, 500, 2000},
                      AwayCase{"HalfAnHour", 0.5, nullptr, 10, 20, 500, 1000},
                      AwayCase{"BeyondTheCapOfPerformedTasks", 2.0, nullptr, 10, 12, 500, 1800},
                      AwayCase{"ClockSetBack", -3.0, nullptr, 10, 20, 500, 500},
                      AwayCase{"UnreadableDate", 0.0, "not a date", 10, 20, 500, 500},
                      AwayCase{"NeverPlayed", kNoTime, nullptr, 10, 20, 0, 0},
                      AwayCase{"NoPerformedTasks", 1.0, nullptr, 10, 0, 500, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassiveIncome, TheRefreshRunsEverySecond) {
    maptest::MapWorld world;
    PlayerPrefs::SetInt("current_task_numberLevel_2", 10);
    PlayerPrefs::SetInt("total_task_performedLevel_2", 20);
    AwayFrom("Level_2", 0.5);
    Enter(world);
    Choose(world, 2);
    EXPECT_EQ(Collect().cashValue, 500);
    // Only time moves here: half an hour away becomes a whole one, still below the 1.5 hour limit.
    // The frames that follow let the open panel refresh, taking 0.5 x 100 x 10 = 500 to 1000
    // without choosing the cinema again.
    Clock::Advance(0.5 * 3600);
    world.engine.RunFrames(70);
    EXPECT_EQ(Collect().cashValue, 1000);
}

// The button is held as a member function pointer, so one test body covers the advert, gem and
// coupon ways of collecting.
struct RefuseCase {
    const char* name;
    bool somethingToCollect;
    int gems, coupons;
    void (CollectCinemaCash::*button)();
};

class CollectRefused : public PassiveIncome, public ::testing::WithParamInterface<RefuseCase> {};

TEST_P(CollectRefused, TakesNothingAndSaysSo) {
    const RefuseCase& c = GetParam();
    maptest::MapWorld world;
    if (c.somethingToCollect) {
        PlayerPrefs::SetInt("current_task_numberLevel_2", 10);
        PlayerPrefs::SetInt("total_task_performedLevel_2", 20);
        AwayFrom("Level_2", 1.0);
    }
    Enter(world);
    Wallet(c.gems, c.coupons);
    Choose(world, 2);
    // Confirms the setup before the press: one hour at 10 tasks gives 1000, while without stored
    // keys there is 0. Otherwise a refusal could pass for the wrong reason.
    ASSERT_EQ(Collect().cashValue > 0, c.somethingToCollect);
    world.kit->ClearCalls();
    (Collect().*c.button)();
    // The same single event is expected whether the cash or the currency is lacking.
    EXPECT_EQ(TestEventLog::Count("notEnough"), 1);
    EXPECT_EQ(EconomicManager::gemsAmount(), c.gems);
    EXPECT_EQ(EconomicManager::couponsAmount(), c.coupons);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::blueCash), 0);
    EXPECT_TRUE(Events(*world.kit, "rvOffer").empty());
}

// Collecting costs 4 gems or 2 coupons, so 3 gems and 1 coupon are each one short. In those rows
// the other currency is plentiful, which shows that it isn't taken instead. The first three rows
// can pay but have no cash to collect.
INSTANTIATE_TEST_SUITE_P(
    Buttons, CollectRefused,
    ::testing::Values(RefuseCase{"AdvertWithNothing", false, 10, 10, &CollectCinemaCash::_AdGetCash},
                      RefuseCase{"GemsWithNothing", false, 10, 10, &CollectCinemaCash::_GemsGetCash},
                      RefuseCase{"CouponsWithNothing", false, 10, 10, &CollectCinemaCash::_CouponsGetCash},
                      RefuseCase{"TooFewGems", true, 3, 10, &CollectCinemaCash::_GemsGetCash},
                      RefuseCase{"TooFewCoupons", true, 10, 1, &CollectCinemaCash::_CouponsGetCash}),
    [](const auto& info) { return std::string(info.param.name); });

// Cinema 2 has 500 left over and two hours away, counted as 1.5: 500 + 1.5 x 100 x 10 = 2000.
// Collecting must pay that out once and reset both sources, the stored date and the leftover
// count.
TEST_F(PassiveIncome, ACollectionCreditsTheCinemasCashAndStartsItsCountAgain) {
    maptest::MapWorld world;
    PlayerPrefs::SetInt("current_task_numberLevel_2", 10);
    PlayerPrefs::SetInt("total_task_performedLevel_2", 20);
    PlayerPrefs::SetInt("LastCashCount_Level_2", 500);
    AwayFrom("Level_2", 2.0);
    Enter(world);
    Wallet(10, 0);
    Choose(world, 2);
    ASSERT_EQ(Collect().cashValue, 2000);
    world.kit->ClearCalls();

    Collect()._GemsGetCash();
    EXPECT_EQ(EconomicManager::gemsAmount(), 6);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::blueCash), 2000) << "cinema 2's own cash";
    EXPECT_EQ(PlayerPrefs::GetString("LastTimePlay_Level_2"), Clock::Now().ToInvariantString());
    // The default of -1 tells a written 0 from a key that was never stored.
    EXPECT_EQ(PlayerPrefs::GetInt("LastCashCount_Level_2", -1), 0);
    EXPECT_EQ(Collect().cashValueText->text, "0");
    const std::vector<engine::KitCall> spent = Events(*world.kit, "spentTransaction");
    const std::vector<engine::KitCall> income = Events(*world.kit, "incomeTransaction");
    ASSERT_EQ(spent.size(), 1u);
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(Param(spent[0], "source"), "CollectCash");
    EXPECT_EQ(Param(spent[0], "amount"), "4");
    EXPECT_EQ(Param(income[0], "amount"), "2000");
    EXPECT_EQ(Param(income[0], "category"), "map");
    // Later refreshes must not bring the cash back. An unchanged date would give 1500 again and an
    // unchanged leftover 500; with both reset and the clock still, the result stays 0.
    world.engine.RunFrames(70);
    EXPECT_EQ(Collect().cashValue, 0) << "the count starts again from the collection";
}

TEST_F(PassiveIncome, AnAdvertCollectionReportsAnAdvertIncome) {
    maptest::MapWorld world;
    PlayerPrefs::SetInt("current_task_numberLevel_3", 4);
    PlayerPrefs::SetInt("total_task_performedLevel_3", 10);
    AwayFrom("Level_3", 1.0);
    Enter(world);
    Choose(world, 3);
    // Emptying the wallet matters for the last check, where rvAvailable is expected because there
    // are no coupons.
    Wallet(0, 0);
    ASSERT_EQ(Collect().cashValue, 200) << "1 h x 50 x 4 tasks";
    world.kit->ClearCalls();
    // Pressing the button only makes the offer; the cash is checked after the success call made by
    // hand below.
    Collect()._AdGetCash();
    EXPECT_EQ(Events(*world.kit, "rvClicked").size(), 1u);
    ASSERT_EQ(Events(*world.kit, "rvOffer").size(), 1u);
    Collect()._GetCashInCinema(); // the advert's success
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::pinkCash), 200);
    const std::vector<engine::KitCall> income = Events(*world.kit, "incomeTransaction");
    ASSERT_EQ(income.size(), 1u);
    // The gem collection reports its income under "map"; one paid for by an advert goes under
    // "RV".
    EXPECT_EQ(Param(income[0], "category"), "RV");
    EXPECT_EQ(Events(*world.kit, "rvWatched").size(), 1u);
    EXPECT_EQ(Events(*world.kit, "rvAvailable").size(), 1u) << "no coupons held";
}

// For the cinema being played the panel shows the cash lying in its stacks, not hours away. The
// 300 must move to the balance and leave both the stack and the static total at zero, or it could
// be collected twice.
TEST_F(PassiveIncome, CollectingTheRunningCinemaEmptiesItsStacks) {
    maptest::MapWorld world;
    Enter(world);
    CashStack& stack = *engine::FindObjectOfType<CashStack>();
    stack._AddCash(300);
    Wallet(0, 5);
    Choose(world, 1);
    ASSERT_EQ(Collect().cashValue, 300);
    // The starting balance isn't set by Wallet, so the credit is measured as a difference.
    const int before = EconomicManager::GetBalanceByType(CurrencyType::greenCash);
    Collect()._CouponsGetCash();
    EXPECT_EQ(EconomicManager::couponsAmount(), 3);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::greenCash), before + 300);
    EXPECT_EQ(stack.cashAmount, 0);
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0);
}

} // namespace

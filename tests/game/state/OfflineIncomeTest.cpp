// Offline income on a small cinema with a price monitor, the offline-income pop-up and its
// claims, on a fixed clock: the minutes away and the amounts by window, the five claims with
// their reports in order, the timer restarts (pause, travel, claim) and the bought longer window
// surviving a crash.

#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include "game/state/EconomicManager.h"
#include "game/state/OfflineIncomeScript.h"
#include "game/state/Timer.h"
#include "game/ui/Locale.h"
#include "game/ui/PopUp.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

using engine::Clock;
using engine::PlayerPrefs;
using kitevents::Events;
using kitevents::Param;

namespace {

// Wired event that calls the offline object by its id. The argument is pasted in as raw JSON and
// its key is left out when empty.
std::string Call(const std::string& method, const std::string& arg = "") {
    return R"([{"target": "offline", "component": "OfflineIncomeScript", "method": ")" + method + "\"" +
           (arg.empty() ? "" : R"(, "arg": )" + arg) + "}]";
}

// A zone priced `price` (the clear price when within 1000..25000), the pop-up with its labels,
// purchase block and gems button (price 5), and the offline-income object.
std::string OfflineObjects(int price, const std::string& extraOfflineFields = "") {
    // Opening the pop-up calculates the amounts through its OnOfferOpen event, so a test that
    // shows it need not call _CalculateIncomeAmounts. The advert trigger pays through
    // _ReceiveRewardAds in the same way. extraOfflineFields lands after the last field of
    // OfflineIncomeScript and therefore has to begin with a comma. canvasGroup and popUp name the
    // same object, which carries both components.
    return R"(,
      {"id": "zone", "name": "Zone", "components": [{"type": "BuildingZone", "fields": {"allowedToPurchase": true, "totalPrice": )" +
           std::to_string(price) + R"(}}]},
      {"id": "prices", "name": "Prices", "components": [{"type": "PriceMonitor", "fields": {"buildingZones": [{"$ref": "zone"}]}}]},
      {"id": "popup", "name": "OfflinePopUp", "active": false, "components": [{"type": "CanvasGroup"},
         {"type": "PopUp", "fields": {"offerType": "offlineIncome", "OnOfferOpen": )" +
           Call("_CalculateIncomeAmounts") + R"(}}]},
      {"id": "normalText", "name": "NormalText", "parent": "popup", "components": [{"type": "Text"}]},
      {"id": "gemsText", "name": "GemsText", "parent": "popup", "components": [{"type": "Text"}]},
      {"id": "passedText", "name": "PassedText", "parent": "popup", "components": [{"type": "Text"}]},
      {"id": "totalText", "name": "TotalText", "parent": "popup", "components": [{"type": "Text"}]},
      {"id": "iapBlock", "name": "IAPBlock", "parent": "popup"},
      {"id": "gemsButton", "name": "GemsButton", "parent": "popup", "components": [{"type": "HardCurrencyButton", "fields": {
         "currencyButtonType": "Gems", "needAmount": 5, "OnSuccess": )" +
           Call("_ReceiveRewardGems") + R"(}}]},
      {"id": "adverts", "name": "Adverts", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "offlineReward", "name": "Reward_Offline", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "OfflineIncomeReward", "OnShowSuccess": )" +
           Call("_ReceiveRewardAds") + R"(}}]},
      {"id": "offline", "name": "OfflineIncome", "components": [{"type": "OfflineIncomeScript", "fields": {
         "canvasGroup": {"$ref": "popup"}, "popUp": {"$ref": "popup"}, "normalIncomeText": {"$ref": "normalText"},
         "gemsIncomeText": {"$ref": "gemsText"}, "passedTimeMaxText": {"$ref": "passedText"},
         "totalTimeMaxText": {"$ref": "totalText"}, "IAP_Block": {"$ref": "iapBlock"}, "gemsButton": {"$ref": "gemsButton"},
         "OnReceivedReward": )" +
           screenstest::NoteCall("received") + extraOfflineFields + "}}]}";
}

class OfflineIncome : public ::testing::Test {
protected:
    void SetUp() override {
        // Clock, offset and language are shared by the whole process, so TearDown puts them back.
        // On the fixed clock the minutes away come from Clock::Advance and not from the time the
        // test takes to run.
        Clock::SetUtcOffsetMinutes(0);
        Clock::SetFixed(*engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        Locale::SetCurrentLanguage("English");
    }
    void TearDown() override {
        Clock::UseSystem();
        Clock::UseMachineUtcOffset();
        Locale::Reset();
    }

    // Level_1 (green cash) with the offline objects; the timer started `minutesAway` ago (none
    // when negative infinity is not wanted: pass `withTimer` false).
    void Enter(screenstest::ScreensWorld& world, int price, const std::string& extra = "") {
        // Level_1 is written again for each price, so this has to come before the level is
        // entered. Stored keys that the start should see must be set before calling Enter.
        world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(
                                        screenstest::StoreObjects(OfflineObjects(price, extra))));
        world.EnterCleanly("Level_1");
    }
    static void AwayFor(double minutes) {
        // Starts the timer at the present moment and then moves the clock, so calls do not add up:
        // AwayFor(45) followed by AwayFor(-5) leaves -5 minutes, not 40. A negative value stands
        // for a clock that was set back.
        Timer::StartTimer(OfflineIncomeScript::SAVE_PREF_TIMER);
        Clock::Advance(minutes * 60.0);
    }
    static OfflineIncomeScript& Offline() { return *OfflineIncomeScript::instance; }
    static PopUp& Pop() { return *Offline().popUp; }
    static std::string Label(const engine::Ref<engine::Text>& text) { return text->text; }
};

// premium stands for the bought window of 180 minutes instead of 60; offered is the expected
// IsReady, followed by the three expected amounts.
struct AwayCase {
    const char* name;
    double minutes; // NaN: no timer at all
    bool premium;
    bool offered;
    int32_t base, normal, gems;
};

class OfflineAmounts : public OfflineIncome, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineAmounts, OfferAndAmountsByMinutesAwayAndWindow) {
    const AwayCase& c = GetParam();
    screenstest::ScreensWorld world;
    // Stored before Enter, because the script is expected to have its window length once the level
    // has started.
    if (c.premium) PlayerPrefs::SetInt(OfflineIncomeScript::SAVE_PREF_TIME, 180);
    Enter(world, 1000);
    // NaN is the one value that differs from itself, so this sends the MissingTimer case to the
    // branch that deletes the timer.
    if (c.minutes == c.minutes) {
        AwayFor(c.minutes);
    } else {
        PlayerPrefs::DeleteKey(OfflineIncomeScript::SAVE_PREF_TIMER);
    }
    OfflineIncomeScript& offline = Offline();
    EXPECT_EQ(offline._collectionTimeMinutes, c.premium ? 180 : 60);
    EXPECT_EQ(offline.IsReady(), c.offered);
    // Amounts are calculated even when nothing is offered: 29 minutes is too short for an offer
    // yet still gives 483, 145 and 290.
    offline._CalculateIncomeAmounts();
    EXPECT_EQ(offline.baseIncome, c.base);
    EXPECT_EQ(offline.normalIncome, c.normal);
    EXPECT_EQ(offline.gemsIncome, c.gems);
    EXPECT_EQ(offline.adsIncome, c.gems) << "the advert and coupon claims pay as much as the gems";
    EXPECT_EQ(Label(offline.normalIncomeText), "$" + std::to_string(c.normal));
    EXPECT_TRUE(offline.canvasGroup->interactable);
    // The purchase block is for the longer window, so it disappears once that window is owned.
    EXPECT_EQ(offline.IAP_Block->activeSelf(), !c.premium);
}

// Base is the clear price times minutes away over the window, capped at the full window: 45 of 60
// minutes at 1000 gives 750, and 300 minutes gives 1000. The short window pays 0.3 of the base
// free and 0.6 for gems, the long one 0.9 and 1.8. So 45 minutes yields 225 and 450 in either
// window, since 45 of 180 is a base of 250. Results are rounded: -10 minutes gives -167. Offers
// begin at exactly 30 minutes.
INSTANTIATE_TEST_SUITE_P(Away, OfflineAmounts,
                         ::testing::Values(AwayCase{"TwentyNine", 29, false, false, 483, 145, 290},
                                           AwayCase{"ExactlyThirty", 30, false, true, 500, 150, 300},
                                           AwayCase{"FortyFive", 45, false, true, 750, 225, 450},
                                           AwayCase{"FiveHoursCapped", 300, false, true, 1000, 300, 600},
                                           AwayCase{"PremiumFortyFive", 45, true, true, 250, 225, 450},
                                           AwayCase{"PremiumFiveHours", 300, true, true, 1000, 900, 1800},
                                           AwayCase{"ClockSetBack", -10, false, false, -167, -50, -100},
                                           AwayCase{"MissingTimer", std::numeric_limits<double>::quiet_NaN(),
                                                    false, false, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<AwayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(OfflineIncome, TimeTextsAndTheClearPriceBounds) {
    screenstest::ScreensWorld world;
    Enter(world, 40000); // above the monitor's 25000 bound
    AwayFor(45);
    Offline()._CalculateIncomeAmounts();
    // The price counts as 25000 and not 40000: 45 of 60 minutes gives 18750, and the gems share of
    // 0.6 is 11250, shown as $11.3K.
    EXPECT_EQ(Offline().baseIncome, 18750);
    EXPECT_EQ(Label(Offline().passedTimeMaxText), "45 min");
    EXPECT_EQ(Label(Offline().totalTimeMaxText), "1 h");
    EXPECT_EQ(Label(Offline().gemsIncomeText), "$11.3K");
    // Restarts the timer, so the elapsed time is now -5 minutes and the 45 from before are gone.
    AwayFor(-5);
    Offline()._CalculateIncomeAmounts();
    EXPECT_EQ(Label(Offline().passedTimeMaxText), "") << "a clock set back shows no time";
}

struct SpanCase {
    double minutes;
    const char* text;
};

// Minutes are cut and not rounded, so 59.9 stays "59 min" and 0.5 is "0 min". A part that is zero
// is left out beside whole hours, giving "3 h" for 180, but a span under one minute still prints
// its zero.
TEST_F(OfflineIncome, FormatTimeSpanHoursAndMinutes) {
    const SpanCase cases[] = {{0, "0 min"}, {0.5, "0 min"},   {125, "2 h 5 min"},
                              {60, "1 h"},  {59.9, "59 min"}, {180, "3 h"}};
    for (const SpanCase& c : cases) {
        EXPECT_EQ(OfflineIncomeScript::FormatTimeSpan(engine::TimeSpan::FromMinutes(c.minutes)), c.text)
            << c.minutes;
    }
}

// One way of claiming and the reports it must send. handler is the method name that the test turns
// into a call, and category is the one on the income report.
struct ClaimCase {
    const char* name;
    const char* handler;
    const char* popupResult; // "" when the claim reports no pop-up action
    CurrencyType spentCurrency;
    int spentAmount; // 0: no spending report
    const char* category;
};

class OfflineClaims : public OfflineIncome, public ::testing::WithParamInterface<ClaimCase> {};

// 45 minutes away at a clear price of 1000: free 225, gems 450, advert and coupon 450.
TEST_P(OfflineClaims, ReportsCreditAndCloseInOrder) {
    const ClaimCase& c = GetParam();
    screenstest::ScreensWorld world;
    Enter(world, 1000);
    AwayFor(45);
    // Showing the offer also calculates the amounts, which the claims below pay out.
    Pop()._ShowOffer(PopupEntryPoint::mainUI, PopupOpenType::requiredClick);
    ASSERT_TRUE(Pop().IsOpen());
    const int before = EconomicManager::GetCashAmount();
    // Marks where the claim's reports begin, so the events sent by opening the pop-up stay out of
    // the comparison.
    const size_t callsBefore = world.kit->Calls().size();
    const std::string handler = c.handler;
    // Kept as a lambda because the same claim is made twice. A handler name that matches none of
    // these calls nothing, and the cash check then fails.
    auto claim = [&] {
        if (handler == "_ReceiveRewardNormal") Offline()._ReceiveRewardNormal();
        if (handler == "_ReceiveRewardGems") Offline()._ReceiveRewardGems();
        if (handler == "_ReceiveRewardFilmTickets") Offline()._ReceiveRewardFilmTickets();
        if (handler == "_ReceiveRewardTicket") Offline()._ReceiveRewardTicket();
        if (handler == "_ReceiveRewardAds") Offline()._ReceiveRewardAds();
    };
    claim();
    // 45 of 60 minutes at 1000 is a base of 750; the free claim pays 0.3 of it and the others 0.6.
    const int32_t expected = handler == "_ReceiveRewardNormal" ? 225 : 450;
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + expected);

    // The reports of the claim, in order.
    std::vector<std::string> order;
    const auto& calls = world.kit->Calls();
    for (size_t i = callsBefore; i < calls.size(); ++i) {
        if (calls[i].kind != engine::KitCallKind::LogEvent) continue;
        const std::string& name = calls[i].name;
        if (name == "popupAction") order.push_back("popup:" + Param(calls[i], "popupResult"));
        if (name == "spentTransaction") {
            order.push_back("spent:" + Param(calls[i], "currencyName") + ":" + Param(calls[i], "amount"));
            EXPECT_EQ(Param(calls[i], "category"), "offlineIncome");
            EXPECT_EQ(Param(calls[i], "area"), "UI");
        }
        if (name == "incomeTransaction") {
            order.push_back("income:" + Param(calls[i], "amount") + ":" + Param(calls[i], "category"));
            EXPECT_EQ(Param(calls[i], "source"), "OfflineIncome");
        }
    }
    // The order is part of the check: pop-up action, then spending, then income. The advert claim
    // has an empty result and spends nothing, so its list holds only the income report; the free
    // claim has the first and the last.
    std::vector<std::string> want;
    if (*c.popupResult) want.push_back(std::string("popup:") + c.popupResult);
    if (c.spentAmount)
        want.push_back("spent:" + CurrencyTypeName(c.spentCurrency) + ":" + std::to_string(c.spentAmount));
    want.push_back("income:" + std::to_string(expected) + ":" + c.category);
    EXPECT_EQ(order, want);

    // Locked while receiving: a second click pays nothing; the timer restarted; closed 1.5 s later.
    EXPECT_FALSE(Offline().canvasGroup->interactable);
    EXPECT_EQ(screenstest::TestEventLog::Count("received"), 1);
    // The fixed clock has not moved since the claim, so an elapsed time of zero means that the
    // timer was started again.
    EXPECT_NEAR(Timer::GetElapsedTime(OfflineIncomeScript::SAVE_PREF_TIMER).TotalSeconds(), 0.0, 1e-6);
    // Goes past the buttons and calls the handler again, so the script itself has to refuse the
    // second payment.
    claim();
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + expected);
    // 60 frames are one second, which is short of the 1.5 seconds; the 40 frames after it bring
    // the total to about 1.67 seconds.
    world.Frames(60);
    EXPECT_TRUE(Pop().IsOpen()) << "still open after 1 s";
    world.Frames(40);
    EXPECT_FALSE(Pop().IsOpen());
    const auto popups = Events(*world.kit, "popupAction");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(Param(popups.back(), "popupResult"), "close");
    // The close is logged as automatic because the script closes the pop-up after the claim,
    // without a click.
    EXPECT_EQ(Param(popups.back(), "popupOpenType"), "auto");
}

// The spent amounts are 5 gems, 10 film tickets and 1 coupon. The income category is not uniform:
// gems, coupons and adverts have their own, while the free and film-ticket claims share
// offlineIncome.
INSTANTIATE_TEST_SUITE_P(
    Claims, OfflineClaims,
    ::testing::Values(ClaimCase{"Free", "_ReceiveRewardNormal", "accepted_used_Free", CurrencyType::gems, 0,
                                "offlineIncome"},
                      ClaimCase{"Gems", "_ReceiveRewardGems", "accepted_used_Gems", CurrencyType::gems, 5,
                                "Gems"},
                      ClaimCase{"FilmTickets", "_ReceiveRewardFilmTickets", "accepted_used_FilmTickets",
                                CurrencyType::filmTickets, 10, "offlineIncome"},
                      ClaimCase{"Coupon", "_ReceiveRewardTicket", "accepted_used_Tickets",
                                CurrencyType::coupons, 1, "Coupons"},
                      ClaimCase{"Advert", "_ReceiveRewardAds", "", CurrencyType::gems, 0, "RV"}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(OfflineIncome, AdvertClaimPaysAfterTheWatchedAdvert) {
    screenstest::ScreensWorld world;
    Enter(world, 1000);
    AwayFor(45);
    Pop()._ShowOffer(PopupEntryPoint::mainUI, PopupOpenType::requiredClick);
    const int before = EconomicManager::GetCashAmount();
    world.kit->SetRewardedReady(true);
    // The scripted advert succeeds after half a second, so the one second run below leaves time
    // for the answer. Payment arrives through the OnShowSuccess event of the trigger in the level,
    // not by a direct call.
    world.kit->SetRewardedAnswer(engine::AdResult::Success, 0.5f);
    Offline()._TryRewardAds();
    world.engine.RunRealSeconds(1.0f);
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + 450);
    const auto offers = Events(*world.kit, "rvOffer");
    ASSERT_EQ(offers.size(), 1u);
}

TEST_F(OfflineIncome, PauseAndTravelRestartTheTimerResumeOffers) {
    screenstest::ScreensWorld world;
    // Turns off the loading hold from the start; without it a resume opens nothing, as the next
    // test shows.
    Enter(world, 1000, R"(, "isLoad": false)");
    AwayFor(45);
    // 45 minutes are on the timer at this point, enough for an offer, so a false answer can only
    // come from the restart.
    world.engine.SendApplicationPause(true);
    EXPECT_FALSE(Offline().IsReady()) << "pausing restarted the timer";
    Clock::Advance(45 * 60.0);
    world.engine.SendApplicationPause(false);
    world.Frames(1);
    EXPECT_TRUE(Pop().IsOpen()) << "resuming after 45 minutes offers the pop-up";
    // No calculation was asked for here: the 750, for 45 of 60 minutes at 1000, comes from the
    // pop-up's opening event.
    EXPECT_EQ(Offline().baseIncome, 750) << "the opening calculates";
    const auto popups = Events(*world.kit, "popupAction");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(Param(popups.back(), "entryPoint"), "automatic");

    // Puts 45 minutes on the clock again, so that an elapsed time under one minute proves the
    // restart on leaving the level.
    Clock::Advance(45 * 60.0);
    world.EnterLevel("Level_2"); // leaving Level_1 disables its offline object
    EXPECT_LT(Timer::GetElapsedTime(OfflineIncomeScript::SAVE_PREF_TIMER).TotalMinutes(), 1.0)
        << "travel earns nothing";
}

TEST_F(OfflineIncome, ResumeWhileLoadingOrTooSoonOpensNothing) {
    screenstest::ScreensWorld world;
    Enter(world, 1000);
    // Long enough for an offer, which leaves isLoad as the only thing that keeps the pop-up shut.
    AwayFor(45);
    world.engine.SendApplicationPause(false);
    EXPECT_FALSE(Pop().IsOpen()) << "isLoad holds the pop-up back";
    // Lifts the loading hold, so the second half tests the 30-minute minimum on its own.
    Offline()._IsLoadStatus(false);
    AwayFor(10);
    world.engine.SendApplicationPause(false);
    EXPECT_FALSE(Pop().IsOpen()) << "10 minutes is too soon";
}

TEST_F(OfflineIncome, BoughtWindowSurvivesACrashAndSwitchesTheShareAtOnce) {
    // The process id in the name keeps test runs that overlap from sharing a directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cinema-offline-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string store = (dir / "prefs.db").string();
    const std::string crashed = (dir / "crashed.db").string();
    {
        // Opens the preferences on a real file; the crash can only be imitated with data on disk.
        screenstest::ScreensWorld world(store);
        Enter(world, 1000);
        AwayFor(45);
        Offline()._CalculateIncomeAmounts();
        EXPECT_EQ(Offline().gemsIncome, 450);
        EXPECT_TRUE(Offline().IAP_Block->activeSelf());
        Offline()._TryIncreaseCollectionTime();
        Offline().IncreaseCollectionTime();
        // The base falls from 750 to 250 because 45 minutes are now measured against 180. The free
        // share rises from 0.3 to 0.9 in the same step, so the payout stays at 225 instead of
        // dropping to 75.
        EXPECT_EQ(Offline().baseIncome, 250);
        EXPECT_EQ(Offline().normalIncome, 225) << "share 0.9 in the same calculation";
        EXPECT_FALSE(Offline().IAP_Block->activeSelf());
        // The purchase must have flushed by itself, since the copy below takes only what has
        // reached the disk.
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
        // The crash: the files as they are on disk right after the purchase.
        for (const char* suffix : {"", "-wal"}) {
            // The -wal file is the database's write-ahead log and can hold changes that the main
            // file lacks, so both are copied, and while the first world is still alive: closing it
            // could write data that a crash would have lost. The log may be absent, hence the
            // check.
            if (std::filesystem::exists(store + suffix)) {
                std::filesystem::copy_file(store + suffix, crashed + suffix,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    {
        // Starts from the copied files alone, so the 180 minutes can only have come from what was
        // on disk at that moment.
        screenstest::ScreensWorld world(crashed);
        Enter(world, 1000);
        EXPECT_EQ(Offline()._collectionTimeMinutes, 180);
    }
    // Moves the preferences off the file in the directory before it is deleted, and leaves an
    // empty in-memory store for the tests that follow.
    PlayerPrefs::OpenInMemory();
    // With an error code remove_all does not throw, so a failed clean-up does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace

// Offer pop-ups on a fixed local clock (UTC offset 0): the regular wall-clock cycle and its
// catch-up, bad stored values, purchases, the countdown texts, event offers on a collectibles
// event's schedule, and the one-time weWorkHard notice across two runs of the game.

#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/InterstitialAdvManager.h"
#include "game/ui/Locale.h"
#include "game/ui/OfferDateText.h"
#include "game/ui/PopUp.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/state/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using engine::DateTime;
using engine::PlayerPrefs;

// Drives PopUp through two separate times: the fixed wall clock, which decides where an offer
// stands in its cycle, and engine steps, which let the pop-up's periodic passes run. A test stores
// the first launch, builds an Offer, plays some game time, then reads the stored cycle start, the
// flags and the UI objects. After the clock is moved, the button, labels and stored start change
// only once more game time has been played, whereas IsOfferAvailable can be asked straight away.
// The last test leaves the fixture and carries a flag from one game world to the next through a
// file.
constexpr const char* kPremiumKey = "OfferCycleStart_premiumPackOffer";

// The result of FromParts is dereferenced unchecked, so the parts must form a real calendar date.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc);
}

// Relabels the UTC value as local without shifting the hour, which is right only because the
// fixture sets the UTC offset to 0.
std::string Text(const DateTime& utc) {
    return OfferDateText::Format(utc.WithKind(engine::DateTimeKind::Local));
}

// One offer with its window, its on-screen button, both countdown labels and the slider; the
// pop-up's own object stays active so its countdown runs.
struct Offer {
    // Needs a running GameWorld, since it creates its objects there. It keeps plain pointers and
    // destroys nothing itself. The window is a child of the pop-up's object, while the button,
    // labels and slider stand apart, so destroying the pop-up's object does not take them along.
    explicit Offer(OfferType type) {
        engine::GameObject& root = engine::GameObject::Create("Offer");
        popUp = &root.AddComponent<PopUp>();
        popUp->offerType = type;
        window = &engine::GameObject::Create("Window");
        window->transform().SetParent(&root.transform());
        window->SetActive(false);
        button = &engine::GameObject::Create("Button");
        button->SetActive(false);
        label = &engine::GameObject::Create("Countdown").AddComponent<engine::Text>();
        buttonLabel = &engine::GameObject::Create("ButtonCountdown").AddComponent<engine::Text>();
        slider = &engine::GameObject::Create("Slider").AddComponent<engine::Slider>();
        popUp->offerUIHolder = window;
        popUp->offerUIBtnHolder = button;
        popUp->countdownText = label;
        popUp->countdownBtnText = buttonLabel;
        popUp->countdownSlider = slider;
    }
    PopUp* popUp = nullptr;
    engine::GameObject* window = nullptr;
    engine::GameObject* button = nullptr;
    engine::Text* label = nullptr;
    engine::Text* buttonLabel = nullptr;
    engine::Slider* slider = nullptr;
};

class TimedOffers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetUtcOffsetMinutes(0);
        engine::Clock::SetFixed(At(2027, 3, 1, 10));
        Locale::Reset();
        Locale::SetCurrentLanguage("English");
    }
    // The clock and the locale are process-wide, so a fixed time left behind would leak into later
    // tests.
    void TearDown() override {
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
        Locale::Reset();
    }
    // Game time passes; the wall clock stays where the test put it.
    void Play(float seconds) {
        // Time is fed in frames of 0.1 s, so Play(1.2f) is about twelve steps; rounding in the
        // float sum can add one. The tests play 2.2 s for a new offer and 1.2 s for the next pass
        // after a clock change.
        for (float t = 0.0f; t < seconds; t += 0.1f)
            world.engine.Step(0.1f);
    }
    // As a member it is built before SetUp runs and destroyed after TearDown, so the engine exists
    // for the whole test body.
    gametest::GameWorld world;
};

TEST_F(TimedOffers, FirstLaunchAtTenGivesTheNextDayAndTheCatchUpMovesItOnce) {
    // The first launch must be stored before the offer's first step, because the cycle start is
    // derived from it: 1 March 10:00 plus 24 hours gives 2 March 10:00.
    PlayerPrefs::SetString(PopUp::FirstLaunchKey, Text(At(2027, 3, 1, 10)));
    Offer offer(OfferType::premiumPackOffer);
    Play(2.2f);
    EXPECT_EQ(PlayerPrefs::GetString(kPremiumKey), "03/02/2027 10:00:00");
    EXPECT_FALSE(offer.popUp->isReady);
    EXPECT_FALSE(offer.button->activeSelf());
    EXPECT_EQ(offer.popUp->_popupState, PopupState::Cooldown);
    EXPECT_EQ(offer.label->text, "0h 00m") << "24 hours left: the hours within the day";

    engine::Clock::SetFixed(At(2027, 3, 2, 11));
    Play(1.2f);
    EXPECT_TRUE(offer.button->activeSelf()) << "the countdown shows it";
    EXPECT_EQ(offer.popUp->_popupState, PopupState::Active);
    EXPECT_TRUE(offer.popUp->IsOfferAvailable());
    EXPECT_TRUE(offer.popUp->isReady);
    // The active period lasts 8 hours from 10:00, so at 11:00 there are 7 hours left until 18:00.
    // The slider carries the same figures in seconds, 25200 of 28800.
    EXPECT_EQ(offer.buttonLabel->text, "7h 00m");
    EXPECT_FLOAT_EQ(offer.slider->maxValue(), 8 * 3600.0f);
    EXPECT_FLOAT_EQ(offer.slider->value(), 7 * 3600.0f);

    // Exactly the end of the active period, which already counts as over. The next start is one
    // cycle of 8 active and 12 cooldown hours later: 2 March 10:00 plus 20 hours is 3 March 06:00,
    // with its end at 14:00, 20 hours from now.
    engine::Clock::SetFixed(At(2027, 3, 2, 18));
    // Capturing starts only here, so the single expected line belongs to this catch-up.
    engine::LogCapture logs;
    Play(1.2f);
    EXPECT_EQ(PlayerPrefs::GetString(kPremiumKey), "03/03/2027 06:00:00");
    EXPECT_EQ(logs.Count("<color=yellow>[PopUp] premiumPackOffer - Active period over. activeEnd = "
                         "03/03/2027 14:00:00, timeLeft = 20:00:00</color>"),
              1);
    EXPECT_FALSE(offer.popUp->isReady);
    EXPECT_FALSE(offer.button->activeSelf());
    // The moved start must already be saved, not merely set, or a restart would fall back to the
    // old cycle.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(TimedOffers, DebugSetRunsA108SecondCycleAfter36Seconds) {
    const DateTime launch = At(2027, 3, 1, 10);
    PlayerPrefs::SetString(PopUp::FirstLaunchKey, Text(launch));
    Offer offer(OfferType::noAdsOffer);
    // Switched on before the first step, so that the cycle is set up with the debug durations from
    // the beginning.
    offer.popUp->debugMode = true;
    Play(2.2f);
    struct Case {
        const char* name;
        double secondsAfterLaunch;
        bool available;
    };
    // Active periods last 72 s and cooldowns 36 s, the first starting 36 s after launch. That
    // gives activity from 36 to 108, 144 to 216 and 252 to 324 s, and the rows probe about one
    // second either side of most borders.
    const Case cases[] = {
        {"before the first delay", 35.0, false},  {"first active period", 37.0, true},
        {"end of the first period", 107.0, true}, {"cooldown", 109.0, false},
        {"second active period", 145.0, true},    {"third active period", 253.0, true},
        {"third cooldown", 325.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No game time is played between the rows, so the answer must come from the clock alone,
        // even several cycles after launch.
        engine::Clock::SetFixed(launch.AddSeconds(c.secondsAfterLaunch));
        EXPECT_EQ(offer.popUp->IsOfferAvailable(), c.available);
    }
}

TEST_F(TimedOffers, StoredStartsAndPurchasesThatCountAsAbsentOrOwned) {
    struct Case {
        const char* name;
        const char* storedStart; // nullptr: no key
        const char* purchaseKey; // written with 0 before the start, or nullptr
        DateTime now;
        const char* startAfter;
        int catchUpLines;
        bool available;
    };
    // Cycles are 20 hours long. From 2 March 10:00, four of them lead to 5 March 18:00, the first
    // period not yet over at 12:00 on that day, and one log line covers the whole jump. At 19:00
    // the same start is one hour old, so the offer is available. For purchases the presence of the
    // key counts, not its value.
    const Case cases[] = {
        {"several days away: one catch-up", "03/02/2027 10:00:00", nullptr, At(2027, 3, 5, 12),
         "03/05/2027 18:00:00", 1, false},
        {"several days away, inside a period", "03/02/2027 10:00:00", nullptr, At(2027, 3, 5, 19),
         "03/05/2027 18:00:00", 1, true},
        {"unreadable start restarts from the first launch", "2027-03-02 10:00", nullptr, At(2027, 3, 1, 12),
         "03/02/2027 10:00:00", 0, false},
        {"another culture's text is unreadable too", "02.03.2027 10:00:00", nullptr, At(2027, 3, 2, 12),
         "03/02/2027 10:00:00", 0, true},
        {"purchase key with value 0", nullptr, "PremiumPack_purchased", At(2027, 3, 2, 12), nullptr, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the start and purchase keys of the previous row, which would otherwise decide
        // this one.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(PopUp::FirstLaunchKey, Text(At(2027, 3, 1, 10)));
        if (c.storedStart) PlayerPrefs::SetString(kPremiumKey, c.storedStart);
        if (c.purchaseKey) PlayerPrefs::SetInt(c.purchaseKey, 0);
        // Saves the prepared values, so that the later check for unsaved changes concerns only
        // what the pop-up wrote.
        PlayerPrefs::Save();
        engine::Clock::SetFixed(c.now);
        Offer offer(OfferType::premiumPackOffer);
        engine::LogCapture logs;
        Play(2.2f);
        if (c.startAfter) {
            // For the day-first row this also shows that the text was replaced: the moment is the
            // same, but it is now written month first.
            EXPECT_EQ(PlayerPrefs::GetString(kPremiumKey), c.startAfter);
        } else {
            EXPECT_TRUE(offer.popUp->isPurchased);
            EXPECT_FALSE(PlayerPrefs::HasKey(kPremiumKey)) << "no cycle for a bought offer";
            EXPECT_EQ(offer.label->text, "") << "no countdown";
        }
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
        EXPECT_EQ(offer.popUp->IsOfferAvailable(), c.available);
        // Asking for the window directly must not get round the schedule or a purchase: it opens
        // only when the offer is available.
        offer.popUp->_ShowOfferMainUI();
        EXPECT_EQ(offer.window->activeSelf(), c.available);
        int catchUps = 0;
        for (const engine::LogEntry& entry : logs.Entries())
            catchUps += entry.text.find("Active period over") != std::string::npos ? 1 : 0;
        EXPECT_EQ(catchUps, c.catchUpLines);
        // The old pop-up has to go before the next row rewrites the keys, or two pop-ups would
        // work on the same cycle.
        engine::Object::Destroy(&offer.popUp->gameObject());
        world.engine.Step(0.1f);
    }
}

TEST_F(TimedOffers, CycleOfZeroLengthLeavesTheOfferUnavailableWithAnError) {
    PlayerPrefs::SetString(PopUp::FirstLaunchKey, Text(At(2027, 2, 1, 10)));
    Offer offer(OfferType::cashCollectorOffer);
    offer.popUp->activeDurationHours = 4.0f;
    // 4 active hours and -4 cooldown hours add up to a cycle of zero, so no number of cycles can
    // ever reach the present. The fault is logged once in 5 s of play, not at each pass, and no
    // start is stored.
    offer.popUp->cooldownHours = -4.0f;
    engine::LogCapture logs;
    Play(5.0f);
    EXPECT_EQ(logs.CountOfType(engine::LogType::Error), 1);
    EXPECT_FALSE(offer.popUp->IsOfferAvailable());
    EXPECT_FALSE(offer.button->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("OfferCycleStart_cashCollectorOffer"));
}

TEST_F(TimedOffers, PurchaseDuringTheActivePeriodHidesWindowAndButtonAtTheNextPass) {
    // Launch on 28 February 08:00 puts the first active period on 1 March from 08:00 to 16:00, so
    // the fixture's 10:00 lies inside it.
    PlayerPrefs::SetString(PopUp::FirstLaunchKey, Text(At(2027, 2, 28, 8)));
    Offer offer(OfferType::premiumPackOffer);
    Play(2.2f);
    ASSERT_TRUE(offer.button->activeSelf());
    offer.popUp->_ShowOfferMainUI();
    ASSERT_TRUE(offer.window->activeSelf());
    EXPECT_FALSE(offer.button->activeSelf()) << "hidden while the window is open";
    // Written behind the pop-up's back while its window is open; the next pass has to notice the
    // key by itself.
    PlayerPrefs::SetInt("PremiumPack_purchased", 1);
    Play(1.2f);
    EXPECT_FALSE(offer.window->activeSelf());
    EXPECT_FALSE(offer.button->activeSelf());
    Play(3.0f);
    EXPECT_FALSE(offer.button->activeSelf()) << "stays hidden";
}

TEST_F(TimedOffers, CountdownShowsHoursWithinTheDayAndTwoDigitMinutes) {
    struct Case {
        engine::TimeSpan left;
        const char* text;
    };
    // Whole days are left out and seconds are cut: 25 h shows 1h 00m, 47.5 h is one day and 23.5 h
    // and shows 23h 30m, and 7:59:59 stays at 7h 59m.
    const Case cases[] = {
        {engine::TimeSpan::FromHours(25), "1h 00m"},
        {engine::TimeSpan::FromMinutes(7 * 60 + 59) + engine::TimeSpan::FromSeconds(59), "7h 59m"},
        {engine::TimeSpan::FromMinutes(5), "0h 05m"},
        {engine::TimeSpan::FromHours(47.5), "23h 30m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopUp::CountdownText(c.left), c.text);
}

TEST_F(TimedOffers, EventOfferFollowsTheCollectiblesEventSchedule) {
    gametest::GameWorld::LoadAsset(
        R"({"type": "GC_Data", "name": "OfferEvent", "fields": {"eventName": "AlienAttack",
        "schedules": [{"_startDate": {"_day": 5, "_month": 3, "_year": 2027, "_hour": 0, "_minute": 0},
                       "_endDate": {"_day": 8, "_month": 3, "_year": 2027, "_hour": 12, "_minute": 0}}]}})");
    engine::GameObject& passObject = engine::GameObject::Create("Pass");
    passObject.SetActive(false); // only its current event is read
    GC_Pass_Manager& pass = passObject.AddComponent<GC_Pass_Manager>();
    pass.GCDataCurrent = engine::AssetDatabase::Find<GC_Data>("OfferEvent");
    // The pass object is inactive, so the test sets the shared instance by hand, and before the
    // offer exists.
    GC_Pass_Manager::instance = engine::Ref<GC_Pass_Manager>(&pass);
    Offer offer(OfferType::gcEventOffer);
    Play(2.2f);
    EXPECT_FALSE(offer.popUp->isReady) << "before the schedule";
    EXPECT_FALSE(offer.button->activeSelf());
    // An event offer takes its times from the schedule, so no cycle start may ever be stored for
    // it.
    EXPECT_FALSE(PlayerPrefs::HasKey("OfferCycleStart_gcEventOffer"));

    engine::Clock::SetFixed(At(2027, 3, 7, 10, 30));
    Play(1.2f); // the pass past the end reads the schedule
    Play(1.2f);
    EXPECT_TRUE(offer.popUp->isReady);
    EXPECT_TRUE(offer.button->activeSelf());
    EXPECT_EQ(offer.label->text, "1h 30m") << "25 h 30 min to the end, hours within the day";
    EXPECT_TRUE(offer.popUp->IsOfferAvailable());

    engine::Clock::SetFixed(At(2027, 3, 9));
    Play(1.2f);
    EXPECT_FALSE(offer.popUp->isReady) << "after the schedule";
    EXPECT_FALSE(offer.button->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("OfferCycleStart_gcEventOffer"));
    // The static reference would outlive this test's world, so it is cleared before the pass
    // object goes away.
    GC_Pass_Manager::instance = {};
}

// Two runs of the game over one store file: the notice is armed in the first and replaces one
// advert; the second run finds the flag and every request shows an advert.
TEST(WeWorkHard, ArmedOnceEverAndReplacesExactlyOneInterstitial) {
    // The process id keeps test processes that run at the same time from sharing one store file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("cinema-wework-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    const int noticesShown[] = {1, 0};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        // A fresh world for each run, destroyed at the end of the loop body; only the store file
        // carries anything over to the second run.
        gametest::GameWorld world(file.string());
        engine::GameObject& root = engine::GameObject::Create("WeWorkHard");
        PopUp& notice = root.AddComponent<PopUp>();
        notice.offerType = OfferType::weWorkHard;
        engine::GameObject& window = engine::GameObject::Create("Window");
        window.transform().SetParent(&root.transform());
        window.SetActive(false);
        notice.offerUIHolder = &window;
        auto& manager = engine::GameObject::Create("Interstitials").AddComponent<InterstitialAdvManager>();
        manager.weWorkHardPopUp = &notice;
        world.kit->SetInterstitialReady(true);
        engine::LogCapture logs;
        // 2.5 s of game time, enough for the notice to be armed in the first run.
        for (int i = 0; i < 25; ++i)
            world.engine.Step(0.1f);
        EXPECT_EQ(logs.Count("[PopUp] weWorkHard weWorkHard: 'we_work_hard' flag set"), noticesShown[run]);
        // Readiness belongs to the run that set the flag; the stored flag itself reads 1 in both
        // runs.
        EXPECT_EQ(notice.isReady, run == 0);
        EXPECT_EQ(PlayerPrefs::GetInt(PopUp::WeWorkHardKey), 1);

        world.kit->ClearCalls();
        int opened = 0;
        for (int request = 0; request < 3; ++request) {
            // Closed before each request, so that an open window can only come from that request.
            window.SetActive(false);
            manager.TryShowInterstitial(InterstitialType::ItemDrop);
            if (window.activeSelf()) ++opened;
        }
        EXPECT_EQ(opened, noticesShown[run]);
        // Each request shows either the notice or an advert: 2 adverts of 3 requests in the first
        // run, all 3 in the second.
        EXPECT_EQ(static_cast<int>(world.kit->CallsOf(engine::KitCallKind::ShowInterstitial).size()),
                  3 - noticesShown[run]);
        // The flag must reach the file before the store is closed, since the next run reads it
        // from there.
        PlayerPrefs::Save();
        PlayerPrefs::Close();
    }
    std::filesystem::remove(file);
}

} // namespace

// Interstitial requests against every blocking rule at once, the one-time notice that replaces an
// advert, a no-adverts purchase in the middle of a level, continues a kit repeats, the idle rule's
// timeline and the panel triggers.

#include "game/player/PlayerController.h"
#include "game/state/CutscenesMonitor.h"
#include "game/state/PlayableDirectorController.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/IAP_Activator.h"
#include "game/ui/InterstitialAdvManager.h"
#include "game/ui/InterstitialRewardWindow.h"
#include "game/ui/InterstitialTrigger.h"
#include "game/ui/PopUp.h"
#include "game/venue/CelebrityAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/input/InputInjector.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "tests/game/state/GameFixture.h"
#include "tests/game/ui/ScreensFixture.h"
#include "tools/debug/DebugManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::KitCallKind;

// Checks when an interstitial request reaches the kit and what happens instead when it does not.
// The tests build a world first and then put the advert objects into it, either in code through
// AdvertLevel or from a level file. They run a frame so that the components start, set the
// conditions and send a request. The kit's call log shows whether an advert was asked for and at
// which placement, while log lines, the notice, the pause and the cash show the rest. After an
// advert, stepping the world delivers the kit's continue.
constexpr float kFrame = 1.0f / 60.0f;
// The entitlement, the celebrity, the developer switch and the cut-scene share this one line,
// which ends in the name of the requested moment.
constexpr const char* kBlocked = "Block ads because celebrity active,cutscene or NoAds:ItemDrop";
constexpr const char* kNotReady = "Interstitial not ready - blocked by VASK";

std::vector<std::string> ShownPlacements(const engine::ScriptedKit& kit) {
    std::vector<std::string> out;
    for (const auto& call : kit.CallsOf(KitCallKind::ShowInterstitial))
        out.push_back(call.name);
    return out;
}

// A level's advert objects built in code: the pause, the manager with its logs, the one-time
// notice (a pop-up whose window is a hidden child) and a cut-scene monitor.
struct AdvertLevel {
    // Objects are created in the current world, so a test has to declare its world before this
    // struct. That order also destroys this struct first.
    AdvertLevel() {
        engine::Device::Reset();
        // Armed in an earlier run: each case sets the notice's readiness itself.
        engine::PlayerPrefs::SetInt(PopUp::WeWorkHardKey, 1);
        pause = &engine::GameObject::Create("Pause").AddComponent<GamePauseManager>();
        engine::GameObject& noticeObject = engine::GameObject::Create("WeWorkHard");
        notice = &noticeObject.AddComponent<PopUp>();
        notice->offerType = OfferType::weWorkHard;
        engine::GameObject& window = engine::GameObject::Create("Window");
        // The notice starts closed, with its window as a hidden child; the cases ask IsOpen to
        // learn whether a request opened it.
        window.transform().SetParent(&noticeObject.transform());
        window.SetActive(false);
        notice->offerUIHolder = &window;
        engine::GameObject& cutsceneObject = engine::GameObject::Create("Cutscenes");
        // The cut-scene and its monitor sit on the same object, and the monitor lists the
        // cut-scene when it starts, so a frame must run before isPlaying can count.
        cutscene = &cutsceneObject.AddComponent<PlayableDirectorController>();
        auto& monitor = cutsceneObject.AddComponent<CutscenesMonitor>();
        manager = &engine::GameObject::Create("Interstitials").AddComponent<InterstitialAdvManager>();
        manager->logs = true;
        manager->cutscenesMonitor = &monitor;
        manager->weWorkHardPopUp = notice;
    }
    // The device state and the time scale outlive the world and would carry over into the next
    // case.
    ~AdvertLevel() {
        engine::Device::Reset();
        engine::Time::timeScale = 1.0f;
    }

    GamePauseManager* pause = nullptr;
    PopUp* notice = nullptr;
    PlayableDirectorController* cutscene = nullptr;
    InterstitialAdvManager* manager = nullptr;
};

struct RuleCase {
    const char* name;
    bool noAds, celebrity, debugSwitch, cutscene, kitReady, noticeReady, network, alreadyPaused;
    const char* logLine; // the rule's line, or nullptr when the request gets through
    bool noticeShown;
    const char* placement; // sent to the kit, or nullptr
    bool pausedAfter;
};

TEST(InterstitialRules, EachRuleInItsOrder) {
    // Some rows set two conditions to fix the order. With the entitlement and a kit that is not
    // ready, only the blocked line appears, so blocking comes before readiness. With a kit that is
    // not ready and a notice that is, the notice stays closed, so readiness comes before the
    // notice.
    const RuleCase cases[] = {
        // name                     noAds  celeb  debug  cut    ready  notice net    paused
        {"nothing in the way", false, false, false, false, true, false, true, false, nullptr, false,
         "Inter_OnItemDrop", true},
        {"no-adverts entitlement", true, false, false, false, true, false, true, false, kBlocked, false,
         nullptr, false},
        {"celebrity, notice ready", false, true, false, false, true, true, true, false, kBlocked, false,
         nullptr, false},
        {"developer switch", false, false, true, false, true, false, true, false, kBlocked, false, nullptr,
         false},
        {"cut-scene playing", false, false, false, true, true, false, true, false, kBlocked, false, nullptr,
         false},
        {"blocked before readiness", true, true, false, false, false, false, true, false, kBlocked, false,
         nullptr, false},
        {"kit not ready, notice ready", false, false, false, false, false, true, true, false, kNotReady,
         false, nullptr, false},
        {"notice ready", false, false, false, false, true, true, true, false, nullptr, true, nullptr, false},
        {"no network", false, false, false, false, true, false, false, false, nullptr, false,
         "Inter_OnItemDrop", false},
        {"already paused", false, false, false, false, true, false, true, true, nullptr, false,
         "Inter_OnItemDrop", true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::GameWorld world;
        AdvertLevel level;
        if (c.celebrity) {
            auto& arrivals = engine::GameObject::Create("Arrivals").AddComponent<CelebrityAIController>();
            arrivals.celebrityCurrent = &engine::GameObject::Create("Celebrity");
        }
        if (c.debugSwitch)
            engine::GameObject::Create("Debug").AddComponent<DebugManager>().RemoveInterAndBannerAds = true;
        world.engine.Step(kFrame); // started: the entitlement is read, the monitor lists its cut-scene
        // Set after the first frame, because the manager reads the stored entitlement when it
        // starts and this value has to stand after that read.
        level.manager->NoAdsStatus = c.noAds;
        level.cutscene->isPlaying = c.cutscene;
        level.notice->isReady = c.noticeReady;
        world.kit->SetInterstitialReady(c.kitReady);
        if (!c.network) engine::Device::internetReachability = engine::NetworkReachability::NotReachable;
        if (c.alreadyPaused) level.pause->PauseGame();
        // Discards the calls made during set-up, so the placements compared below belong to the
        // request.
        world.kit->ClearCalls();

        engine::LogCapture logs;
        level.manager->TryShowInterstitial(InterstitialType::ItemDrop);
        // The request is logged before the rules are applied, so the line is expected in blocked
        // cases too.
        EXPECT_TRUE(logs.Contains("SHOW INTER:ItemDrop"));
        // This compares pointers, not text. It works because the table's rows use these very
        // constants; a row with its own copy of the string would not match.
        EXPECT_EQ(logs.Contains(kBlocked), c.logLine == kBlocked);
        EXPECT_EQ(logs.Contains(kNotReady), c.logLine == kNotReady);
        EXPECT_EQ(level.notice->IsOpen(), c.noticeShown);
        EXPECT_EQ(ShownPlacements(*world.kit),
                  c.placement ? std::vector<std::string>{c.placement} : std::vector<std::string>{});
        // With no network the advert is requested without a pause. A game that was already paused
        // stays paused.
        EXPECT_EQ(level.pause->isPaused, c.pausedAfter);
        if (c.noticeShown) {
            EXPECT_FALSE(level.notice->isReady) << "the notice waits for its own next readiness";
            // Opening the notice used up its readiness, so the same request made again goes on to
            // the kit, with no frame in between.
            level.manager->TryShowInterstitial(InterstitialType::ItemDrop);
            EXPECT_EQ(ShownPlacements(*world.kit), std::vector<std::string>{"Inter_OnItemDrop"})
                << "it replaced exactly one advert";
        }
        engine::Time::timeScale = 1.0f;
    }
}

TEST(InterstitialRules, ANoAdvertsPurchaseBlocksTheNextRequestAtOnce) {
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(screenstest::StoreObjects()));
    world.EnterCleanly("Level_1");
    InterstitialAdvManager* manager = InterstitialAdvManager::instance.get();
    ASSERT_NE(manager, nullptr);
    manager->logs = true;
    // The first request must get through, so that the block seen later can be put down to the
    // purchase.
    manager->TryShowInterstitial(InterstitialType::ItemDrop);
    ASSERT_EQ(world.kit->CountOf(KitCallKind::ShowInterstitial), 1);
    // Lets the kit's continue arrive, so the second request does not meet an advert still in
    // progress.
    world.Frames(3);
    world.kit->ClearCalls();

    // No frame runs between the purchase and the request, so the manager must know of the purchase
    // at once.
    IAP_Activator::instance->PurchaseRemoveAds();
    engine::LogCapture logs;
    manager->TryShowInterstitial(InterstitialType::ItemDrop);
    EXPECT_TRUE(manager->NoAdsStatus);
    EXPECT_TRUE(logs.Contains(kBlocked));
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowInterstitial), 0);
}

// The reward window counts its openings through its payment of 0.05 x 1000.
TEST(InterstitialRules, OneAdvertPaysOnceWhateverTheKitRepeats) {
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(screenstest::StoreObjects(R"(,
      {"id": "price", "name": "PriceMonitor", "components": [{"type": "PriceMonitor", "fields": {"minAllowedValue": 1000, "maxAllowedValue": 1000}}]},
      {"id": "reward", "name": "RewardWindow", "active": false, "components": [{"type": "InterstitialRewardWindow"}]})")));
    world.EnterCleanly("Level_1");
    InterstitialAdvManager* manager = InterstitialAdvManager::instance.get();
    ASSERT_NE(manager, nullptr);
    // The reward window is inactive in the level, so it is searched for in the full object list
    // and handed to the manager after loading.
    for (const auto& go : engine::Engine::Current().world().objects()) {
        if (go->name() == "RewardWindow")
            manager->rewardWindow = go->GetComponent<InterstitialRewardWindow>();
    }
    ASSERT_TRUE(manager->rewardWindow);
    const int32_t before = EconomicManager::GetCashAmount();

    world.kit->SetInterstitialContinueCount(3);
    manager->TryShowInterstitial(InterstitialType::ItemPick);
    // 120 frames are 2 s, well past the half second the window waits before it pays.
    world.Frames(120);
    // The first continue settles the one outstanding advert, and the two repeats find nothing left
    // to settle.
    EXPECT_EQ(manager->OutstandingAdverts(), 0u);
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + 50) << "three continues of one advert pay once";
    EXPECT_FALSE(GamePauseManager::instance->isPaused);

    world.kit->SetInterstitialContinueCount(1);
    // With no advert outstanding the result call must not open the window, so the cash stays at 50
    // above the start.
    manager->RewardedInterstitialResult(); // a stray call with nothing out
    world.Frames(120);
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + 50);

    // Both adverts are requested before a frame runs, so two are outstanding together. Each pays
    // 50, which with the earlier 50 makes 150.
    manager->TryShowInterstitial(InterstitialType::ItemPick);
    manager->TryShowInterstitial(InterstitialType::ItemDrop);
    world.Frames(120);
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + 150) << "two adverts pay twice";
}

TEST(InterstitialRules, InsideTheEditorAdvertsWaitForTheEditorTimer) {
    gametest::GameWorld world;
    // Set before the manager is created and started, so that it runs under the editor's rule from
    // its first frame.
    engine::Application::isEditor = true;
    AdvertLevel level;
    // The delay and the running timer get the same 10 s, so the first wait is a full one.
    level.manager->editorAdsDelay = level.manager->editorAdsTimer = 10.0f;
    world.engine.Step(kFrame);
    const float start = engine::Time::time;
    {
        engine::LogCapture logs;
        level.manager->TryShowInterstitial(InterstitialType::ItemDrop);
        EXPECT_TRUE(logs.Contains("ads blocked - editor timer not ready"));
    }
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowInterstitial), 0);
    // The limit of 11 s ends the loop even if the timer does not allow adverts; the check below
    // would then fail instead of the test hanging.
    while (!level.manager->editorAdsAllowed && engine::Time::time < start + 11.0f)
        world.engine.Step(kFrame);
    EXPECT_NEAR(engine::Time::time - start, 10.0f, 3 * kFrame);
    level.manager->TryShowInterstitial(InterstitialType::ItemDrop);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowInterstitial), 1);
    for (int f = 0; f < 3; ++f)
        world.engine.Step(kFrame); // the continue forbids adverts again
    EXPECT_FALSE(level.manager->editorAdsAllowed);
    level.manager->TryShowInterstitial(InterstitialType::ItemDrop);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowInterstitial), 1);
    // The editor flag is global and would hold back adverts in later tests.
    engine::Application::Reset();
}

// Game seconds at which the idle rule asks the kit, until `until`.
class IdleTimeline : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InputInjector::ClearAxes();
        // Without the notice a ready kit leads straight to an advert, so the recorded times are
        // those of the idle rule alone.
        level.manager->weWorkHardPopUp = {};
        player = &engine::GameObject::Create("Player").AddComponent<PlayerController>();
        // The idle rule asks for readiness when its time is up. While the kit answers no, those
        // questions are recorded but no advert is sent.
        world.kit->SetInterstitialReady(false);
        world.engine.Step(kFrame);
        world.kit->ClearCalls();
    }
    void TearDown() override { engine::InputInjector::ClearAxes(); }

    // Steps to game time `until`, noting when the kit's readiness is asked and adverts are sent.
    void RunTo(float until) {
        while (engine::Time::time < until) {
            // The counts are taken before and after the step, so the noted time is that of the
            // frame in which the kit was asked. Several calls in one frame give a single entry.
            const int asked = world.kit->CountOf(KitCallKind::IsInterstitialReady);
            const int shown = world.kit->CountOf(KitCallKind::ShowInterstitial);
            world.engine.Step(kFrame);
            if (world.kit->CountOf(KitCallKind::IsInterstitialReady) > asked)
                tests.push_back(engine::Time::time);
            if (world.kit->CountOf(KitCallKind::ShowInterstitial) > shown)
                adverts.push_back(engine::Time::time);
        }
    }
    static void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
        // A wrong count ends this helper before the loop can read past the shorter list.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 3 * kFrame) << "entry " << i;
    }

    // The world is declared before the level because the level's constructor creates its objects
    // in it.
    gametest::GameWorld world;
    AdvertLevel level;
    PlayerController* player = nullptr;
    std::vector<float> tests, adverts;
};

// Movement ends at 3 s and again at 14 s. The first readiness question comes 20 s after the second
// stop, at 34 s, and repeats at 39 s and 44 s. The first stand, from 3 s to 13 s, is too short;
// had the move at 13 s not reset the count, a question would come at 23 s.
TEST_F(IdleTimeline, RetestsEveryFiveSecondsMovingResetsAndTheAdvertStillPassesTheRules) {
    const float start = engine::Time::time;
    engine::InputInjector::SetAxis("Horizontal", 1.0f);
    RunTo(start + 3.0f);
    engine::InputInjector::ClearAxis("Horizontal");
    RunTo(start + 13.0f);
    engine::InputInjector::SetAxis("Horizontal", 1.0f); // a step resets the count
    RunTo(start + 14.0f);
    engine::InputInjector::ClearAxis("Horizontal");
    RunTo(start + 41.0f);
    EXPECT_TRUE(adverts.empty());
    // The kit turns ready at 41 s, between two questions, so the advert waits for the one at 44 s.
    world.kit->SetInterstitialReady(true);
    RunTo(start + 45.0f);
    ExpectTimes(tests, {start + 34.0f, start + 39.0f, start + 44.0f});
    ExpectTimes(adverts, {start + 44.0f});
    EXPECT_EQ(ShownPlacements(*world.kit), std::vector<std::string>{"Inter_PlayerBeingIdle"});

    // Still standing: the next idle request meets a celebrity and only logs.
    auto& arrivals = engine::GameObject::Create("Arrivals").AddComponent<CelebrityAIController>();
    arrivals.celebrityCurrent = &engine::GameObject::Create("Celebrity");
    engine::LogCapture logs;
    // This runs 22 s past the advert, long enough for the 20 s idle wait to pass once more. The
    // request is made and logged, and the advert count stays at 1.
    RunTo(start + 66.0f);
    EXPECT_TRUE(logs.Contains("Block ads because celebrity active,cutscene or NoAds:Idle"));
    EXPECT_EQ(adverts.size(), 1u);
}

struct TriggerCase {
    const char* name;
    bool map, catalog, daily, booster, shop;
    const char* placement; // nullptr: no request
};

// Rows with several flags fix the precedence: the map comes before the other four, and the booster
// before the shop.
TEST(InterstitialTriggers, TheFirstSetFlagNamesTheMoment) {
    const TriggerCase cases[] = {
        {"map", true, false, false, false, false, "Inter_CloseMap"},
        {"catalogue", false, true, false, false, false, "Inter_CloseCelebrityCatalog"},
        {"daily quests", false, false, true, false, false, "Inter_CloseDailyEvents"},
        {"booster", false, false, false, true, false, "Inter_BoosterClose"},
        {"shop", false, false, false, false, true, "Inter_CloseShop"},
        {"map wins over the rest", true, true, true, true, true, "Inter_CloseMap"},
        {"booster wins over the shop", false, false, false, true, true, "Inter_BoosterClose"},
        {"no flag", false, false, false, false, false, nullptr},
    };
    gametest::GameWorld world;
    AdvertLevel level;
    auto& trigger = engine::GameObject::Create("Panel").AddComponent<InterstitialTrigger>();
    world.engine.Step(kFrame);
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All five flags are written for each row because the same trigger is reused and would
        // keep those of the previous row.
        trigger.OnMapClose = c.map;
        trigger.OnCelebrityCatalogClose = c.catalog;
        trigger.OnDailyEventsClose = c.daily;
        trigger.OnBoosterClose = c.booster;
        trigger.OnShopClose = c.shop;
        world.kit->ClearCalls();
        trigger._ShowInterstitialAds();
        EXPECT_EQ(ShownPlacements(*world.kit),
                  c.placement ? std::vector<std::string>{c.placement} : std::vector<std::string>{});
        // Lets the continue end the pause of an advert that was shown, before the next row makes
        // its request.
        for (int f = 0; f < 3; ++f)
            world.engine.Step(kFrame);
    }
}

} // namespace

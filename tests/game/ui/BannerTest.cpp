// The banner: wanted once the kit has adverts, then shown or hidden every 0.3 s of game time by
// the listed panels, the no-adverts entitlement and the developer switch; hidden when its level
// goes; a level with the debug removal never asks for one.

#include "game/ui/BannerManager.h"
#include "game/ui/IAP_Activator.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "tests/game/state/GameFixture.h"
#include "tools/debug/DebugManager.h"

#include <gtest/gtest.h>

namespace {

using engine::KitCallKind;

// One fixed step of game time. The 0.3 s between checks is 18 such frames.
constexpr float kFrame = 1.0f / 60.0f;

class Banner : public ::testing::Test {
protected:
    // timeScale is static, so a test that ended while paused would leave game time standing still
    // for the next one, and its Run would loop forever.
    void TearDown() override { engine::Time::timeScale = 1.0f; }
    // A manager as a level places it; `debugRemove` is the level's developer value.
    void Place(bool debugRemove) {
        // Starts closed, so nothing blocks the banner until a test opens it.
        panel = &engine::GameObject::Create("ShopPanel");
        panel->SetActive(false);
        auto& blocker = engine::GameObject::Create("Blockers").AddComponent<BannerBlockerMonitor>();
        blocker.blockingPanels.emplace_back(panel);
        engine::GameObject& go = engine::GameObject::Create("Banner");
        // Kept inactive while the component is added and filled in, so the manager wakes with its
        // developer value and blocker already set.
        go.SetActive(false);
        manager = &go.AddComponent<BannerManager>();
        manager->DebugRemoveBanners = debugRemove;
        manager->bannerBlockerMonitor = &blocker;
        go.SetActive(true);
    }
    // Steps whole frames, so it may run slightly past the time asked for. It needs a running
    // clock: with timeScale at 0 the loop would not end.
    void Run(float seconds) {
        const float until = engine::Time::time + seconds;
        while (engine::Time::time < until)
            world.engine.Step(kFrame);
    }
    // Game seconds until the kit is asked to show the banner; -1 when it never is within `limit`.
    float SecondsUntilShown(float limit) {
        const float start = engine::Time::time;
        while (engine::Time::time - start < limit) {
            world.engine.Step(kFrame);
            // Counts calls since the last ClearCalls, so a show from before this method was
            // entered is reported after the first step.
            if (world.kit->CountOf(KitCallKind::ShowBanner) > 0) return engine::Time::time - start;
        }
        return -1.0f;
    }

    gametest::GameWorld world;
    BannerManager* manager = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(Banner, ShowsAtOnceWhenTheKitIsReadyAndFollowsAListedPanel) {
    world.kit->SetInterstitialReady(true);
    Place(false);
    // The helper returns -1 when no show came within the limit, so any value from 0 up means that
    // the banner was asked for.
    EXPECT_GE(SecondsUntilShown(1.0f), 0.0f);
    EXPECT_TRUE(manager->needsToShowBanner);
    EXPECT_TRUE(manager->isBannerShowing);
    Run(3.0f); // the checks begin 3 s after the first show
    // Cleared so that the counts below cover just the reaction to the panel, not the first show.
    world.kit->ClearCalls();
    panel->SetActive(true);
    // One check interval plus two frames for rounding, so at least one check falls inside. A later
    // check that finds the same state must not repeat the call, hence exactly one hide.
    Run(0.3f + 2 * kFrame);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::HideBanner), 1) << "an open panel keeps the banner";
    EXPECT_FALSE(manager->isBannerShowing);
    panel->SetActive(false);
    Run(0.3f + 2 * kFrame);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowBanner), 1);
    EXPECT_TRUE(manager->isBannerShowing);
}

TEST_F(Banner, AKitReadyOnlyAfterSevenSecondsShowsAtTheFourthTest) {
    world.kit->SetInterstitialReady(false);
    Place(false);
    Run(7.0f);
    world.kit->SetInterstitialReady(true);
    // Had the banner been shown during the first 7 s, this would return after one frame and the
    // sum would be about 7, not 9.
    const float shown = SecondsUntilShown(5.0f);
    ASSERT_GE(shown, 0.0f);
    // Readiness is tested at 0, 3, 6 and 9 s. A kit that becomes ready at 7 s has missed the third
    // test and waits 2 s for the fourth.
    EXPECT_NEAR(7.0f + shown, 9.0f, 2 * kFrame);
}

TEST_F(Banner, TheEntitlementAndTheDeveloperSwitchHideItWithinACheck) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the purchase
        // case ignores its argument.
        void (*apply)(DebugManager&);
    };
    const Case cases[] = {
        {"no-adverts purchase",
         [](DebugManager&) { engine::PlayerPrefs::SetInt(IAP_Activator::NOADS_PREF, 1); }},
        {"developer switch", [](DebugManager& debug) { debug.RemoveInterAndBannerAds = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the purchase stored by the first case. It would otherwise keep the banner from
        // showing in the second.
        engine::PlayerPrefs::DeleteAll();
        world.kit->SetInterstitialReady(true);
        engine::GameObject& debugObject = engine::GameObject::Create("Debug");
        auto& debug = debugObject.AddComponent<DebugManager>();
        Place(false);
        manager->debugManager = &debug;
        // The first show comes at once and the checks begin 3 s later, so after 3.5 s they are
        // running.
        Run(3.5f);
        ASSERT_TRUE(manager->isBannerShowing);
        world.kit->ClearCalls();
        c.apply(debug);
        Run(0.3f + 2 * kFrame);
        EXPECT_EQ(world.kit->CountOf(KitCallKind::HideBanner), 1);
        EXPECT_FALSE(manager->isBannerShowing);
        engine::Object::Destroy(&manager->gameObject());
        engine::Object::Destroy(&debugObject);
        // Lets the destroyed objects go before the next pass places its own manager.
        world.engine.Step(kFrame);
    }
}

TEST_F(Banner, TheDebugRemovalNeverAsksForABannerAndIgnoresTheHide) {
    world.kit->SetInterstitialReady(true);
    Place(true);
    Run(10.0f);
    // Calls the hide directly and then destroys the manager, the two other ways to a hide call.
    // The calls are not cleared in this test, so both zeros hold from start to end.
    manager->_HideBanner();
    engine::Object::Destroy(&manager->gameObject());
    world.engine.Step(kFrame);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowBanner), 0);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::HideBanner), 0);
}

TEST_F(Banner, LeavingTheLevelHidesTheBannerItShowed) {
    world.kit->SetInterstitialReady(true);
    Place(false);
    ASSERT_GE(SecondsUntilShown(1.0f), 0.0f);
    // Drops the calls made so far, so the one hide counted below belongs to the destruction.
    world.kit->ClearCalls();
    engine::Object::Destroy(&manager->gameObject());
    world.engine.Step(kFrame);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::HideBanner), 1);
}

TEST_F(Banner, APauseFreezesTheChecksUntilTheGameResumes) {
    world.kit->SetInterstitialReady(true);
    Place(false);
    Run(3.5f);
    ASSERT_TRUE(manager->isBannerShowing);
    world.kit->ClearCalls();
    engine::Time::timeScale = 0.0f;
    panel->SetActive(true);
    // Steps 120 frames by count, 2 s of real time and far more than one check needs. Run can't be
    // used here, as game time stands still.
    for (int f = 0; f < 120; ++f)
        world.engine.Step(kFrame);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::HideBanner), 0) << "the banner keeps its state while paused";
    engine::Time::timeScale = 1.0f;
    // The panel is still open, so the first check after the pause hides the banner.
    Run(0.3f + 2 * kFrame);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::HideBanner), 1);
}

TEST_F(Banner, UnloadingTheLevelHidesTheBanner) {
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(R"(,
      {"id": "banner", "name": "BannerManager", "components": [{"type": "BannerManager", "fields": {"DebugRemoveBanners": false}}]})"));
    world.kit->SetInterstitialReady(true);
    world.EnterLevel("Level_1");
    // Needed before the next line reads through it: the manager comes from the level text here,
    // not from Place.
    ASSERT_TRUE(BannerManager::instance);
    ASSERT_TRUE(BannerManager::instance->isBannerShowing);
    world.kit->ClearCalls();
    // Goes through a real level change instead of destroying the object by hand. The kit belongs
    // to the world and outlives the level, so its state can be read afterwards.
    world.EnterLevel("Level_2");
    EXPECT_EQ(world.kit->CountOf(KitCallKind::HideBanner), 1);
    EXPECT_FALSE(world.kit->IsBannerShown());
}

} // namespace

// Rewarded adverts: the request paths (skip ticket, developer switch, no advert, shown), the pause
// around a shown advert, the event-level placement, the hand-out of the outcome to the triggers of
// the request's type, and the advert button's overlay.

#include "ScreensFixture.h"

#include "game/ui/CheckAds.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/device/Device.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "tools/debug/DebugManager.h"

#include <gtest/gtest.h>

namespace {

using engine::AdResult;
using engine::KitCallKind;
using screenstest::NoteCall;
using screenstest::TestEventLog;

// Two cash-bag triggers and one building-zone trigger directly under the manager, a child
// without a trigger between them, and a cash-bag trigger one level deeper (not collected).
std::string AdvertObjects() {
    // Each object string opens with a comma, so the pieces can be chained after one another. The
    // id doubles as the object's name, which lets tests find "bagB" by name, and as the prefix of
    // its notes: "bagA" writes "bagA:ok" or "bagA:fail".
    auto trigger = [](const std::string& id, const std::string& parent, const std::string& type) {
        return R"(, {"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": ")" + parent +
               R"(", "components": [{"type": "RewardedAdvTrigger", "fields": {"RewardedAdsType": ")" + type +
               R"(", "OnShowSuccess": )" + NoteCall(id + ":ok") + R"(, "OnShowFailed": )" +
               NoteCall(id + ":fail") + "}}]}";
    };
    // The order here matters: bagA stands before bagB, and the tests expect their notes in that
    // order. "deep" has the right type but hangs below "zone", so a "deep:ok" in the notes would
    // mean that grandchildren were collected too.
    return std::string(R"(,
      {"id": "log", "name": "Log", "components": [{"type": "TestEventLog"}]},
      {"id": "pause", "name": "Pause", "components": [{"type": "GamePauseManager"}]},
      {"id": "adverts", "name": "Adverts", "components": [{"type": "RewardedAdvManager"}]})") +
           trigger("bagA", "adverts", "Booster_Cash") +
           R"(, {"id": "plain", "name": "plain", "parent": "adverts"})" +
           trigger("bagB", "adverts", "Booster_Cash") + trigger("zone", "adverts", "BuildingZone") +
           trigger("deep", "zone", "Booster_Cash");
}

// True needs both the manager's flag and a time scale of zero, so a false result can still hide
// one of the two left behind. Where that matters, the tests check them separately. A level with a
// pause manager must be loaded first.
bool Paused() {
    return GamePauseManager::instance->isPaused && engine::Time::timeScale == 0.0f;
}

// A new fixture object, and with it a new world, is made for each test. The device settings are
// static and outlive it, hence the reset in TearDown.
class RewardedAdverts : public ::testing::Test {
protected:
    // Writes the levels without entering one, so that a test can script the kit's answer first.
    // Level_2 repeats the same triggers and serves as the level to move to while an advert is
    // still running.
    void SetUp() override {
        world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(AdvertObjects()));
        world.WriteLevel("Level_2", gametest::GameWorld::CinemaLevel(AdvertObjects()));
        world.WriteLevel("Festival", gametest::GameWorld::CinemaLevel(AdvertObjects()));
    }
    void TearDown() override { engine::Device::Reset(); }

    // Loads the level, then empties the kit's call list and the notes, so that later counts cover
    // just the test's own requests. It returns void because the ASSERT macros need that.
    void Enter(bool eventLevel) {
        world.EnterCleanly(eventLevel ? "Festival" : "Level_1");
        ASSERT_NE(RewardedAdvManager::instance.get(), nullptr);
        ASSERT_NE(GamePauseManager::instance.get(), nullptr);
        world.kit->ClearCalls();
        TestEventLog::notes.clear();
    }

    screenstest::ScreensWorld world;
};

using Notes = std::vector<std::string>;

// The rows are filled by position, so a new field needs a value at the same place in each row. The
// fields before the "Expected" mark are inputs, the rest are outcomes.
struct RequestCase {
    const char* name;
    bool ticket, debug, ready, network, eventLevel;
    AdResult answer;
    // Expected:
    bool kitShows;
    const char* placement;   // sent to the kit when it shows
    bool pausedWhileShowing; // right after the request
    Notes notesAtOnce;       // trigger events raised inside the request
    bool completionRuns;
    Notes notesInTheEnd; // after the kit's answer
};

// One world per case: (ticket, debug switch, ready, network, event level) -> kit call, placement,
// pause, trigger events, completion.
TEST(RewardedAdvertRequests, PathsTable) {
    // Both lists name the two direct cash-bag triggers in level order. The zone trigger is left
    // out by its type and the deep one by its depth.
    const Notes ok = {"bagA:ok", "bagB:ok"};
    const Notes fail = {"bagA:fail", "bagB:fail"};
    // Ticket and debug rows pair a missing advert or a Failed answer with a granted reward, which
    // shows that neither is consulted. Completion is skipped in one row, "no advert ready";
    // "closed early" and "failed to play" still run it although their triggers hear a failure.
    // Without network the advert is shown but the game is not paused.
    const RequestCase cases[] = {
        {"ticket", true, false, true, true, false, AdResult::Success, false, "", false, ok, true, ok},
        {"ticket without advert or network", true, false, false, false, false, AdResult::Failed, false, "",
         false, ok, true, ok},
        {"debug switch in event level", false, true, false, false, true, AdResult::Failed, false, "", false,
         ok, true, ok},
        {"debug switch and ticket", true, true, true, true, false, AdResult::Failed, false, "", false, ok,
         true, ok},
        {"no advert ready", false, false, false, true, false, AdResult::Success, false, "", false, fail,
         false, fail},
        {"shown and watched",
         false,
         false,
         true,
         true,
         false,
         AdResult::Success,
         true,
         "RV_softBag",
         true,
         {},
         true,
         ok},
        {"shown without network",
         false,
         false,
         true,
         false,
         false,
         AdResult::Success,
         true,
         "RV_softBag",
         false,
         {},
         true,
         ok},
        {"shown in event level",
         false,
         false,
         true,
         true,
         true,
         AdResult::Success,
         true,
         "FF_RV_softBag",
         true,
         {},
         true,
         ok},
        {"closed early",
         false,
         false,
         true,
         true,
         false,
         AdResult::Closed,
         true,
         "RV_softBag",
         true,
         {},
         true,
         fail},
        {"failed to play",
         false,
         false,
         true,
         true,
         true,
         AdResult::Failed,
         true,
         "FF_RV_softBag",
         true,
         {},
         true,
         fail},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per row keeps wallet, preferences and level state of one case out of the next.
        screenstest::ScreensWorld local;
        local.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(AdvertObjects()));
        local.WriteLevel("Festival", gametest::GameWorld::CinemaLevel(AdvertObjects()));
        local.kit->SetRewardedReady(c.ready);
        // The answer is due half a second after the advert is shown, which leaves room to check
        // the state in between.
        local.kit->SetRewardedAnswer(c.answer, 0.5f);
        engine::Device::internetReachability =
            c.network ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                      : engine::NetworkReachability::NotReachable;
        local.EnterCleanly(c.eventLevel ? "Festival" : "Level_1");
        // The switch is created after the level is entered and just for the rows that ask for it.
        if (c.debug)
            engine::GameObject::Create("Debug").AddComponent<DebugManager>().RemoveRewardedAds = true;
        local.kit->ClearCalls();
        TestEventLog::notes.clear();

        int completions = 0;
        // A copy of the notes at the moment completion runs, to prove the order. With a ticket it
        // already holds both ":ok" notes; for a shown advert it is empty, since completion runs at
        // the request and not at the kit's answer.
        Notes notesAtCompletion;
        RewardedAdvManager::instance->ShowRewardedAds(RewardedAdvType::Booster_Cash, "RV_softBag", c.ticket,
                                                      [&] {
                                                          ++completions;
                                                          notesAtCompletion = TestEventLog::notes;
                                                      });

        // The current type is recorded on every path in the table, even when no advert is ready.
        EXPECT_EQ(RewardedAdvManager::instance->rewardedAdsTypeCur, RewardedAdvType::Booster_Cash);
        EXPECT_EQ(TestEventLog::notes, c.notesAtOnce);
        // Completion is counted before any time passes, so it must have run inside the request.
        // The same count after the wait shows that the kit's answer does not run it again.
        EXPECT_EQ(completions, c.completionRuns ? 1 : 0);
        if (c.completionRuns) {
            EXPECT_EQ(notesAtCompletion, c.notesAtOnce) << "the completion runs after the immediate outcome";
        }
        // Readiness is asked once, and not at all when a ticket or the switch already settles the
        // outcome. "No advert ready" therefore counts one question and no show.
        EXPECT_EQ(local.kit->CountOf(KitCallKind::IsRewardedReady), c.ticket || c.debug ? 0 : 1);
        const auto shows = local.kit->CallsOf(KitCallKind::ShowRewarded);
        // Has to be an ASSERT, because the next check reads the first element of the list.
        ASSERT_EQ(shows.size(), c.kitShows ? 1u : 0u);
        if (c.kitShows) {
            EXPECT_EQ(shows[0].name, c.placement);
        }
        EXPECT_EQ(Paused(), c.pausedWhileShowing);

        // One real second outlasts the half-second answer. Game time stands still while the scale
        // is zero, so the wait is counted in real time.
        local.engine.RunRealSeconds(1.0f);
        EXPECT_EQ(TestEventLog::notes, c.notesInTheEnd);
        EXPECT_EQ(completions, c.completionRuns ? 1 : 0);
        // Flag and time scale are checked one by one, since a negated Paused() would accept either
        // of them still being stuck.
        EXPECT_FALSE(GamePauseManager::instance->isPaused);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        // Reachability is static and would carry over into the next row.
        engine::Device::Reset();
    }
}

// The type must stay with its request. The second call changes the manager's current type to
// BuildingZone while the first advert is still running; were the result matched against that
// field, the late answer would note "zone:ok" again instead of the two bags.
TEST_F(RewardedAdverts, EachResultReachesTheTriggersOfItsOwnRequest) {
    world.kit->SetRewardedAnswer(AdResult::Success, 0.5f);
    Enter(false);
    RewardedAdvManager& manager = *RewardedAdvManager::instance;
    manager.ShowRewardedAds(RewardedAdvType::Booster_Cash, "RV_softBag", false, nullptr);
    // A second request before the first advert's result: paid with a ticket, for another reward.
    manager.ShowRewardedAds(RewardedAdvType::BuildingZone, "RV_BuildingZone", true, nullptr);
    EXPECT_EQ(TestEventLog::notes, Notes({"zone:ok"}));
    EXPECT_EQ(manager.rewardedAdsTypeCur, RewardedAdvType::BuildingZone);

    world.engine.RunRealSeconds(1.0f);
    EXPECT_EQ(TestEventLog::notes, Notes({"zone:ok", "bagA:ok", "bagB:ok"}));
    EXPECT_FALSE(GamePauseManager::instance->isPaused);
}

// Resuming has to wait until the last matching trigger was told, since a grant may rely on the
// game standing still.
TEST_F(RewardedAdverts, EveryMatchingTriggerHearsTheOutcomeBeforeTheOneResume) {
    world.kit->SetRewardedAnswer(AdResult::Success, 0.5f);
    Enter(false);
    // The second trigger's grant notes whether the game is still paused when it runs.
    RewardedAdvTrigger* bagB = engine::GameObject::Find("bagB")->GetComponent<RewardedAdvTrigger>();
    // This listener joins the note already wired in the level data and runs after it, hence
    // "bagB:ok" and then "paused". A resume straight after bagA would turn the last note into
    // "running".
    bagB->OnShowSuccess.AddListener([] { TestEventLog::notes.push_back(Paused() ? "paused" : "running"); });

    RewardedAdvManager::instance->ShowRewardedAds(RewardedAdvType::Booster_Cash, "RV_softBag", false,
                                                  nullptr);
    ASSERT_TRUE(Paused());
    world.engine.RunRealSeconds(1.0f);
    EXPECT_EQ(TestEventLog::notes, Notes({"bagA:ok", "bagB:ok", "paused"}));
    EXPECT_FALSE(Paused());
}

// None of the level's triggers has the type LevelUpReward. The resume must not depend on finding
// one, or the game would stay frozen after such an advert.
TEST_F(RewardedAdverts, AnAdvertWithoutTriggerOfItsTypeStillResumesAndSaysSo) {
    world.kit->SetRewardedAnswer(AdResult::Success, 0.5f);
    Enter(false);
    engine::LogCapture logs;
    RewardedAdvManager::instance->ShowRewardedAds(RewardedAdvType::LevelUpReward, "RV_LevelUpReward", false,
                                                  nullptr);
    ASSERT_TRUE(Paused());
    world.engine.RunRealSeconds(1.0f);
    EXPECT_TRUE(TestEventLog::notes.empty());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(logs.ContainsFragment("no reward trigger of type LevelUpReward"));
}

// Level_2 has triggers of the same type, so a result handed to whichever manager is current would
// note "bagA:ok" there. The grant belongs to the unloaded level and is dropped, but the pause must
// still be lifted.
TEST_F(RewardedAdverts, AResultAfterItsLevelWasUnloadedGrantsNothingAndResumes) {
    world.kit->SetRewardedAnswer(AdResult::Success, 2.0f);
    Enter(false);
    RewardedAdvManager::instance->ShowRewardedAds(RewardedAdvType::Booster_Cash, "RV_softBag", false,
                                                  nullptr);
    ASSERT_TRUE(Paused());
    engine::LogCapture logs;
    world.EnterCleanly("Level_2");
    TestEventLog::notes.clear();
    // Long enough for the two-second answer to come in. The log line checked below proves that it
    // did arrive, which empty notes alone would not.
    world.engine.RunRealSeconds(2.0f);
    EXPECT_TRUE(TestEventLog::notes.empty());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(logs.ContainsFragment("arrived after its level was unloaded"));
}

TEST_F(RewardedAdverts, ARequestForOneTriggerReportsToItAlone) {
    world.kit->SetRewardedAnswer(AdResult::Success, 0.5f);
    Enter(false);
    RewardedAdvManager& manager = *RewardedAdvManager::instance;
    // A marker value that the request does not use. Finding it unchanged at the end shows that a
    // request for a single trigger leaves the current type alone.
    manager.rewardedAdsTypeCur = RewardedAdvType::DailyOfferGems;
    RewardedAdvTrigger& bagB = *engine::GameObject::Find("bagB")->GetComponent<RewardedAdvTrigger>();

    manager.ShowRewardedAds(bagB, "RV_direct");
    EXPECT_TRUE(Paused());
    world.engine.RunRealSeconds(1.0f);
    EXPECT_EQ(TestEventLog::notes, Notes({"bagB:ok"}));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(manager.rewardedAdsTypeCur, RewardedAdvType::DailyOfferGems);

    TestEventLog::notes.clear();
    // With no advert ready the same trigger hears the failure inside the call. The calls were not
    // cleared in between, so the show count of one is the first request's.
    world.kit->SetRewardedReady(false);
    manager.ShowRewardedAds(bagB, "RV_direct");
    EXPECT_EQ(TestEventLog::notes, Notes({"bagB:fail"}));
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowRewarded), 1);
}

// The overlay covers the button while no advert is ready. The ready notice is followed until the
// component is first disabled; from then on the overlay changes when enabling reads the current
// state.
TEST_F(RewardedAdverts, ButtonOverlayFollowsTheReadyNoticeUntilFirstDisabled) {
    Enter(false);
    engine::GameObject& button = engine::GameObject::Create("AdsButton");
    engine::GameObject& overlay = engine::GameObject::Create("Overlay", &button.transform());
    engine::Image& image = overlay.AddComponent<engine::Image>();
    // Readiness is set before the component exists, so its first check already finds no advert and
    // the overlay stays visible.
    world.kit->SetRewardedReady(false);
    CheckAds& checker = button.AddComponent<CheckAds>();
    checker.inactiveAdsButton = engine::Ref<engine::Image>(image);
    checker.CheckIfAdsReady();
    world.Frames(2);
    EXPECT_TRUE(overlay.activeSelf());

    world.kit->SetRewardedReady(true);
    world.Frames(1);
    EXPECT_FALSE(overlay.activeSelf()) << "ready while shown: the overlay goes at once";

    checker.SetEnabled(false);
    world.kit->SetRewardedReady(false);
    world.Frames(1);
    EXPECT_FALSE(overlay.activeSelf()) << "after its first disabling the notice is no longer followed";
    // Enabling reads readiness anew, finds false and shows the overlay. It does not take up the
    // notice again: the change to ready below leaves the overlay visible.
    checker.SetEnabled(true);
    EXPECT_TRUE(overlay.activeSelf()) << "enabling refreshes it";
    world.kit->SetRewardedReady(true);
    world.Frames(1);
    EXPECT_TRUE(overlay.activeSelf());
}

// Both results are logged with a capitalised True or False, and no trigger is told.
TEST_F(RewardedAdverts, InterstitialResultHandlerOnlyLogs) {
    Enter(false);
    engine::LogCapture logs;
    RewardedAdvManager::instance->RewardedInterstitialResult(true, "");
    RewardedAdvManager::instance->RewardedInterstitialResult(false, "");
    EXPECT_TRUE(logs.Contains("Interstitial result: True"));
    EXPECT_TRUE(logs.Contains("Interstitial result: False"));
    EXPECT_TRUE(TestEventLog::notes.empty());
}

} // namespace

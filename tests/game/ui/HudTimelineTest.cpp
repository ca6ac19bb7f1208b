// The GUI hub and the player's bubble over time: pick-ups and carried counts on the bubble, the
// star bar around its first delayed update, haptics before the settings screen, the pause on focus
// loss during an advert, the end-of-content message, reward flights and the developer read-outs.

#include "game/player/CameraControl.h"
#include "game/player/Interactions.h"
#include "game/state/EconomicManager.h"
#include "game/state/LevelingSystem.h"
#include "game/state/MapUIManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/Character_UI.h"
#include "game/ui/GamePauseManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/game/ui/KitEvents.h"
#include "tools/debug/DebugManager.h"

#include <gtest/gtest.h>

#include <cmath>

using kitevents::Param;

namespace {

using hudtest::HudWorld;

// Runs the loaded HUD through stretches of game time and compares what its parts show before and
// after each expected change. SetUp adds the HUD to a running world. A test then changes the
// static economy or progress state, raises a component's event or calls the hub, and steps whole
// frames to the moment of interest. Objects that the HUD fixture lacks are created in the same
// world and handed to the bubble or the hub by pointer before the step under test. The last case
// builds its own world, because it enters a written level instead of adding the HUD to the running
// one.
class HudTimeline : public ::testing::Test {
protected:
    // Load ends with one frame, so the components have started when a test body begins, and the
    // delays checked below count from about that moment.
    void SetUp() override { world.Load(); }

    // The three getters search by path below the HUD root, so renaming one of these objects in the
    // template breaks the tests that use it.
    Character_UI& Bubble() const { return *world.Part("PlayerBubble").GetComponent<Character_UI>(); }
    engine::GameObject& CashPopup() const { return world.Part("PlayerBubble/CashPopup"); }
    engine::GameObject& Ring() const { return world.Part("PlayerBubble/CarryRing"); }

    // A carrier for the bubble to follow, as the level wires the player's.
    Interactions& WireCarrier(int capacity) {
        Interactions& carrier = engine::GameObject::Create("Carrier").AddComponent<Interactions>();
        // The capacity is the second number of the ring's text and the divisor of its fill, as in
        // "2/5" and 0.4.
        carrier.maxCarryCapacity = capacity;
        Bubble().interactions = &carrier;
        // Load has already enabled the bubble without a carrier. Switching it off and on gives it
        // a fresh enable with the carrier in place, so that the carrier's later stack events reach
        // the ring.
        Bubble().SetEnabled(false);
        Bubble().SetEnabled(true);
        return carrier;
    }

    HudWorld world;
};

// The hide animation begins between 1.25 s and 1.4 s after a pick-up. Counted from the first
// pick-up it would begin about 0.4 s after the second at the latest, so the check at 0.5 s fails
// if the second does not restart the wait.
TEST_F(HudTimeline, ASecondPickUpOneSecondAfterTheFirstRestartsTheCashPopup) {
    const engine::Text& label = *world.Part("PlayerBubble/CashPopup/CashAmount").GetComponent<engine::Text>();
    const engine::Animator& anim = *CashPopup().GetComponent<engine::Animator>();
    EconomicManager::AddCurrency(CurrencyType::greenCash, 100);
    EXPECT_TRUE(CashPopup().activeSelf());
    EXPECT_EQ(label.text, "$100");
    world.Seconds(1.0f);
    EconomicManager::AddCurrency(CurrencyType::universalCash, 1250);
    // 1250 is 1.25 thousand and is shown with one decimal as 1.3. The other cash currency uses the
    // same popup and replaces the "$100" of the first pick-up.
    EXPECT_EQ(label.text, "$1.3K");

    struct Check {
        float after; // seconds after the second pick-up
        bool shown;
        bool hiding;
    };
    // The rows sit on both sides of the two changes: hiding starts between 1.25 s and 1.4 s, and
    // the popup goes off between 2.25 s and 2.4 s. In the last row the popup is inactive, yet its
    // animator still reports the hide state it was left in.
    const Check checks[] = {{0.5f, true, false},
                            {1.25f, true, false},
                            {1.4f, true, true},
                            {2.25f, true, true},
                            {2.4f, false, true}};
    float now = 0.0f;
    for (const Check& c : checks) {
        // Steps the difference from the previous row, because the table holds times since the
        // second pick-up. From 0.5 to 1.25 that is 0.75 s, or 45 frames.
        world.Seconds(c.after - now);
        now = c.after;
        EXPECT_EQ(CashPopup().activeSelf(), c.shown) << c.after << " s after the second pick-up";
        EXPECT_EQ(anim.IsInState("HideCircle"), c.hiding) << c.after << " s after the second pick-up";
    }
}

TEST_F(HudTimeline, OnlyCashNotTakenByTheCollectorShowsThePopup) {
    // The third argument marks cash taken by the collector. Both calls must leave the popup
    // closed, and the direct call below then proves that it could have opened.
    EconomicManager::AddCurrency(CurrencyType::greenCash, 500, true); // the cash collector
    EconomicManager::AddCurrency(CurrencyType::gems, 5);              // not cash
    EXPECT_FALSE(CashPopup().activeSelf());
    Bubble().DisplayCashUI(); // the cash stack's own call still shows it
    EXPECT_TRUE(CashPopup().activeSelf());
}

TEST_F(HudTimeline, TheRingShowsTheCarriedCountForItsDurationAfterTheLastChange) {
    Interactions& carrier = WireCarrier(5);
    const engine::Text& count =
        *world.Part("PlayerBubble/CarryRing/CarryAmount").GetComponent<engine::Text>();
    const engine::Image& fill = *Ring().GetComponent<engine::Image>();
    // Opens the cash popup first, since the check that the ring hides it would otherwise pass with
    // nothing to hide.
    EconomicManager::AddCurrency(CurrencyType::greenCash, 10);
    carrier.OnCarryStackChange.Invoke(2);
    world.Frames(1);
    EXPECT_TRUE(Ring().activeSelf());
    EXPECT_FALSE(CashPopup().activeSelf()) << "the ring hides the cash popup";
    EXPECT_EQ(count.text, "2/5");
    // 2 carried out of a capacity of 5 fills 0.4 of the ring.
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.4f);
    world.Seconds(1.0f);
    carrier.OnCarryStackChange.Invoke(3);
    world.Seconds(1.2f);
    EXPECT_TRUE(Ring().activeSelf()) << "1.3 s from the last change";
    // This makes 1.4 s since the second change, when the hide animation is running. The ring
    // object stays active during that animation and is off a second later.
    world.Seconds(0.2f);
    EXPECT_TRUE(Ring().GetComponent<engine::Animator>()->IsInState("HideCircle"));
    world.Seconds(1.0f);
    EXPECT_FALSE(Ring().activeSelf());
}

TEST_F(HudTimeline, ACarrierWithoutCapacityGivesAnEmptyRingNotANumberlessOne) {
    Interactions& carrier = WireCarrier(0);
    // In floating point 2 / 0 is infinity and 0 / 0 is not a number, so the fill needs its own
    // answer for a zero capacity, which is 0. The text still prints both numbers. No frame runs
    // before the checks, so both values must be set while the event is delivered.
    carrier.OnCarryStackChange.Invoke(2);
    const float fill = Ring().GetComponent<engine::Image>()->fillAmount();
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_EQ(fill, 0.0f);
    EXPECT_EQ(world.Part("PlayerBubble/CarryRing/CarryAmount").GetComponent<engine::Text>()->text, "2/0");
}

TEST_F(HudTimeline, StarsChangedBeforeTheFirstDelayedUpdateOnlySetTheMaximum) {
    LevelingSystem& leveling = engine::GameObject::Create("Leveling").AddComponent<LevelingSystem>();
    // The maximum is the entry one past the player's level. The fixture starts at level 1, so
    // entry 2 gives 10.
    leveling.playerLevelThresholds = {0, 0, 10, 20};
    world.Hub().levelingSystem = &leveling;
    world.Seconds(0.5f);
    // At 0.5 s the delayed update has not run. The event stores the maximum of 10 but leaves the
    // fill at 0, although 4 stars are already counted.
    ProgressManager::AddStars(4);
    EXPECT_EQ(world.Hub().progressBarFillAmount, 0.0f) << "no maximum yet";
    EXPECT_EQ(world.Hub()._MaxProgress, 10.0f);
    // 0.5 s and 1.6 s make 2.1 s, just past the delayed update, which brings in the stars added
    // earlier: 4 / 10 = 0.4. From then on a change shows at once, with 5 / 10 = 0.5 and no frame
    // in between.
    world.Seconds(1.6f); // past the delayed update, 2 s after the start
    EXPECT_FLOAT_EQ(world.Hub().progressBarFillAmount, 0.4f);
    ProgressManager::AddStars(1);
    EXPECT_FLOAT_EQ(world.Hub().progressBarFillAmount, 0.5f);

    ProgressManager::SetPlayerLevel(7);
    EXPECT_EQ(world.Part("GUIHolder/LevelBadge/LevelNumber").GetComponent<engine::Text>()->text, "7");
}

// A hub's haptic switch is off until a settings screen starts; the HUD's own settings screen
// then follows the stored setting (a new device stores "haptic" = 1).
TEST_F(HudTimeline, HapticsStayOffUntilTheSettingsScreenStartsAndThenFollowTheStoredSetting) {
    GUIManager& bare = engine::GameObject::Create("BareHub").AddComponent<GUIManager>();
    EXPECT_FALSE(bare.hapticOn);
    // The haptics counter is shared by the whole process, so the checks compare against its value
    // here.
    const int before = engine::Haptics::MediumCount();
    bare.CheckHaptic();
    bare._ClickButton();
    EXPECT_EQ(engine::Haptics::MediumCount(), before);
    // The fallback of -1 tells a key that was not stored from one stored as 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("haptic", -1), 1);
    EXPECT_TRUE(world.Hub().hapticOn);
    world.Hub().CheckHaptic();
    EXPECT_EQ(engine::Haptics::MediumCount(), before + 1);
}

TEST_F(HudTimeline, FocusLostDuringAnAdvertPauseDoesNotPauseAgainAndFocusBackResumes) {
    GamePauseManager& pause = *GamePauseManager::instance;
    pause.PauseGame(); // the advert's pause
    // The game is already paused here, so losing focus changes nothing. Focus coming back still
    // lifts the pause, although the focus loss did not cause it.
    world.engine.SendApplicationFocus(false);
    EXPECT_TRUE(pause.isPaused);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    world.engine.SendApplicationFocus(true);
    EXPECT_FALSE(pause.isPaused) << "resumed before the advert's own resume";
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    // Now the game is running, so the focus loss itself has to pause it. The focus given back
    // below leaves it running for the developer switch check.
    world.engine.SendApplicationFocus(false);
    EXPECT_TRUE(pause.isPaused);
    world.engine.SendApplicationFocus(true);

    // The developer switch keeps the game running.
    DebugManager& debug = engine::GameObject::Create("Debug").AddComponent<DebugManager>();
    debug.DontPauseOnLostFocus = true;
    world.Hub().debugManager = &debug;
    world.engine.SendApplicationFocus(false);
    EXPECT_FALSE(pause.isPaused);
}

TEST_F(HudTimeline, RewardFlightsStartInTheMiddleAndOnlyDominationCreditsAreCredited) {
    const int32_t stars = ProgressManager::starsAmount;
    world.Hub().GiveProgressionReward();
    world.Seconds(0.2f);
    // Icons still in flight plus those back in the pool give the number launched, so the count of
    // 3 holds however many have landed after 0.2 s.
    EXPECT_EQ(world.FlyingIcons().size() + world.Icons().projectilePool.idleCount(), 3u);
    // The flight is for show: the star total is the same as before it.
    EXPECT_EQ(ProgressManager::starsAmount, stars);
    for (const MoveUIObject* icon : world.FlyingIcons()) {
        EXPECT_EQ(icon->targetPosition, HudWorld::PointOf(world.Rect("GUIHolder/LevelBadge")));
    }
    // Lets the flights finish before the next reward is given.
    world.Seconds(1.0f);

    const int32_t credits = EconomicManager::dominationCreditsAmount();
    world.Hub().GiveDominCreditsReward(0);
    // A reward of 0 credits nothing, while 7 is added within the call, without waiting for a
    // flight.
    EXPECT_EQ(EconomicManager::dominationCreditsAmount(), credits);
    world.Hub().GiveDominCreditsReward(7);
    EXPECT_EQ(EconomicManager::dominationCreditsAmount(), credits + 7);
}

TEST_F(HudTimeline, ComingSoonHidesTheTaskPanelAndRestartsThePrestigeTutorial) {
    TaskUIManager& tasks = engine::GameObject::Create("Tasks").AddComponent<TaskUIManager>();
    engine::GameObject& panel = engine::GameObject::Create("TaskPanel");
    tasks.taskHolder = &panel;
    MapUIManager& map = engine::GameObject::Create("Map").AddComponent<MapUIManager>();
    int contentEnds = 0;
    map.OnContentEnd.AddListener([&contentEnds] { ++contentEnds; });
    world.Hub().hapticOn = true;
    world.Hub().ComingSoon();
    EXPECT_FALSE(panel.activeSelf());
    // The fixture resets the counter when it is built, so 1 is the single pulse of this message.
    EXPECT_EQ(engine::Haptics::MediumCount(), 1);
    // The content-end event is due between 0.7 s and 0.8 s after the message opens.
    world.Seconds(0.7f);
    EXPECT_EQ(contentEnds, 0);
    world.Seconds(0.1f);
    EXPECT_EQ(contentEnds, 1);

    CameraControl& rig = engine::GameObject::Create("Rig").AddComponent<CameraControl>();
    // Two targets are put in beforehand, so that an empty list afterwards proves that closing the
    // message cleared them.
    rig.cameraTargets = {&panel.transform(), &map.transform()};
    world.Hub().CloseComingSoon();
    EXPECT_TRUE(rig.cameraTargets.empty()) << "no player in this fixture";
}

TEST_F(HudTimeline, TheRemoveAdvertsOnlyWindowPopsAndReportsOpenAndClose) {
    engine::GameObject& window = engine::GameObject::Create("NoAdsOnly");
    window.SetActive(false);
    engine::Animator& anim = window.AddComponent<engine::Animator>();
    world.Hub().noAdsOnlyHolder = &window;
    world.Hub().noAdsOnlyAnim = &anim;
    // Drops what the kit recorded while the HUD loaded, so that the two events counted below come
    // from opening and closing the window.
    world.kit->ClearCalls();
    world.Hub()._OpenNoAdsOnlyUI();
    EXPECT_TRUE(window.activeSelf());
    EXPECT_TRUE(anim.IsInState("Pop"));
    world.Hub()._CloseNoAdsOnlyUI();
    EXPECT_FALSE(window.activeSelf());
    const auto events = world.kit->CallsOf(engine::KitCallKind::LogEvent);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Param(events[0], "popupName"), "noAdsOfferOnly");
    EXPECT_EQ(Param(events[0], "popupResult"), "open");
    EXPECT_EQ(Param(events[0], "popupOpenType"), "auto");
    EXPECT_EQ(Param(events[1], "popupResult"), "close");
    EXPECT_EQ(Param(events[1], "entryPoint"), "windowUI");
}

TEST_F(HudTimeline, DeveloperReadOutsRunOnlyWithTheirSwitch) {
    engine::Text& fps = engine::GameObject::Create("Fps").AddComponent<engine::Text>();
    engine::Text& ads = engine::GameObject::Create("Ads").AddComponent<engine::Text>();
    engine::Text& session = engine::GameObject::Create("Session").AddComponent<engine::Text>();
    world.Hub().fpsText = &fps;
    world.Hub().adsStatus = &ads;
    world.Hub().sessionTime = &session;
    // The text fields are wired but no debug manager is, so a full second of frames must leave
    // them empty.
    world.Seconds(1.0f);
    EXPECT_EQ(fps.text, "") << "no debug manager: no read-outs";

    DebugManager& debug = engine::GameObject::Create("Debug").AddComponent<DebugManager>();
    world.Hub().debugManager = &debug;
    debug.ShowFPS = true;
    world.kit->SetInterstitialReady(true);
    world.Seconds(0.5f);
    // The fixture steps a fixed 1/60 s per frame, which makes the frame rate exact. The session
    // text is merely required to be filled.
    EXPECT_EQ(fps.text, "60 FPS");
    EXPECT_EQ(ads.text, "ADS:+");
    EXPECT_FALSE(session.text.empty());
}

// How a cinema level wires the HUD: the bubble to the player's carrier, the hub to the level's
// leveling system; the save cycle's load then sets the star bar's maximum.
TEST(HudInALevel, OverridesWireTheBubbleAndTheHubToTheLevel) {
    HudWorld world;
    // The extra objects begin with a comma because they are spliced in after the HUD's entry in
    // the level's list. The override without a path applies to the HUD root, and the one with a
    // path to the bubble below it. Their references name the ids given here.
    world.EnterHudLevel("Level_1", R"(,
        {"id": "player", "name": "Player", "components": [{"type": "Interactions", "fields": {"isPlayer": true, "maxCarryCapacity": 4}}]},
        {"id": "leveling", "name": "Leveling", "components": [{"type": "LevelingSystem", "fields": {"playerLevelThresholds": [0, 0, 8, 16]}}]})",
                        R"([{"type": "GUIManager", "fields": {"levelingSystem": {"$ref": "leveling"}}},
                            {"path": "PlayerBubble", "type": "Character_UI", "fields": {"target": {"$ref": "player"},
                             "interactions": {"$ref": "player"}}}])");
    // At player level 1 the entry with index 2 applies, which is 8.
    EXPECT_EQ(world.Hub()._MaxProgress, 8.0f) << "set by the stars the load announced";
    engine::GameObject::Find("Player")->GetComponent<Interactions>()->OnCarryStackChange.Invoke(1);
    world.Frames(1);
    EXPECT_EQ(world.Part("PlayerBubble/CarryRing/CarryAmount").GetComponent<engine::Text>()->text, "1/4");
    world.Seconds(2.0f);
    EXPECT_FALSE(world.Part("LoadingScreen/LoadingScreenHolder").activeSelf());
}

} // namespace

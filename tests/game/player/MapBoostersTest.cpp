/*
 * Follows the map boosters from their waits through placement and use to saving, then tests the
 * pad that fires when the player stands still. A booster first becomes ready, by time or by a
 * direct call, then an offer of a free zone parents it there and shows it, and activating it takes
 * it off again and starts the next wait. BoosterWorld supplies the level, the clock and the
 * offers; Enter takes the preference keys that are to be on and has to come before the boosters
 * are checked. The pad tests add their own objects to the level and step the engine at 0.02 s,
 * because they count single steps.
 */
#include "tests/game/player/BoosterFixture.h"

#include "game/state/SaveLoadSystem.h"
#include "platform/core/Debug.h"
#include "platform/input/InputInjector.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"

using boostertest::BoosterWorld;
using engine::PlayerPrefs;

namespace {

// The keys as the first level uses them. Level_2 shares the capacity key but has its own one for
// the ride.
const std::string kCapKey = "Booster__CapBooster";
const std::string kWheelKey = "Booster__MonoWheel";
const std::string kBagKey = "Booster__SoftBag";

bool Shown(const std::string& name) {
    // Looks at the whole parent chain, so a booster that is active itself but sits under a
    // switched-off parent counts as not shown.
    return BoosterWorld::Object(name).activeInHierarchy();
}
std::string ZoneOf(const std::string& name) {
    const engine::Transform* parent = BoosterWorld::Object(name).transform().parent();
    // An empty name stands for no parent, which is how the tests see that a booster has been taken
    // off its zone.
    return parent ? parent->gameObject().name() : "";
}

} // namespace

TEST(MapBoosters, FirstAppearanceComes150SecondsAfterTheFirstRunEvenWithTheSwitchOff) {
    BoosterWorld w;
    w.Enter(); // fresh level: every key absent, so the load turns the boosters off
    EXPECT_FALSE(w.cap().enabled());
    EXPECT_FALSE(w.wheel().enabled());
    EXPECT_FALSE(w.bag().enabled());
    // Enter returns 0.7 s after the first run, so the checks fall at 148.7 s and 151.2 s, on
    // either side of the 150.
    w.Seconds(148.0f);
    EXPECT_FALSE(w.cap().capBoosterReady);
    w.Seconds(2.5f);
    EXPECT_TRUE(w.cap().capBoosterReady && w.cap().capBoosterAppeared);
    EXPECT_TRUE(w.wheel().wheelReady && w.wheel().wheelAppeared);
    EXPECT_TRUE(w.bag().softBagReady && w.bag().softBagAppeared);
    EXPECT_FALSE(Shown("CapOnMap")) << "shown only at a placement offer";
}

TEST(MapBoosters, AZoneGoesToTheFirstBoosterOfTheListAndAZoneWithAChildToNobody) {
    BoosterWorld w;
    w.Enter({kCapKey, kWheelKey, kBagKey});
    // Made ready by direct calls, which skips the waits and leaves the order of the list as the
    // one thing that decides.
    w.cap().SetCapBoosterReady();
    w.wheel().SetWheelReady();
    w.bag().SetSoftBagReady();
    int capMoves = 0;
    w.cap().OnChangeLocation.AddListener([&capMoves] { ++capMoves; });

    w.Offer("ZoneA");
    EXPECT_EQ(ZoneOf("CapOnMap"), "ZoneA");
    EXPECT_TRUE(Shown("CapOnMap"));
    EXPECT_FALSE(Shown("WheelOnMap")) << "the second booster is not even offered once the zone is taken";
    EXPECT_EQ(capMoves, 1);
    const engine::Vector3 local = w.Object("CapOnMap").transform().localPosition();
    // The booster lands up to 0.3 off the zone's centre in x and z, so those two are checked as a
    // range, while the height must be exact.
    EXPECT_LE(std::fabs(local.x), 0.3f);
    EXPECT_LE(std::fabs(local.z), 0.3f);
    EXPECT_EQ(local.y, 0.0f);

    w.Offer("ZoneA"); // holds a booster: offered to nobody
    EXPECT_FALSE(Shown("WheelOnMap"));

    w.Offer("ZoneB"); // the capacity booster's move is not due: it stays, the wheel takes the zone
    EXPECT_EQ(ZoneOf("CapOnMap"), "ZoneA");
    EXPECT_EQ(ZoneOf("WheelOnMap"), "ZoneB");
    // One offer places at most one booster: with the wheel in ZoneB, the bag goes without although
    // it is ready.
    EXPECT_FALSE(Shown("BagOnMap"));
    EXPECT_EQ(capMoves, 1);
}

TEST(MapBoosters, AVisibleBoosterMovesAtMostOncePer24SecondsAndAHiddenOneNever) {
    BoosterWorld w;
    w.Enter({kCapKey});
    w.cap().SetCapBoosterReady();
    w.Offer("ZoneA");
    // Leave ZoneA empty again by hand so both zones are free for the next offers.
    w.Seconds(23.5f);
    // Taken off the zone but left active, so its position timer keeps running: 23.5 s is too
    // early, 24.5 s is past the 24.
    w.Object("CapOnMap").transform().SetParent(nullptr);
    w.Offer("ZoneB");
    EXPECT_EQ(ZoneOf("CapOnMap"), "") << "not yet due: shown where it is";
    w.Seconds(1.0f);
    w.Offer("ZoneB");
    EXPECT_EQ(ZoneOf("CapOnMap"), "ZoneB");
    // The move uses up the flag, and a full new wait has to pass before the next one.
    EXPECT_FALSE(w.cap().capBoosterChangePosReady);

    // Hidden, the position timer stands still.
    w.Object("CapOnMap").SetActive(false);
    const float timer = w.cap().capBoosterTimerPosition;
    // 30 s would be more than enough for a visible booster, so an unchanged timer shows that
    // hiding stops it.
    w.Seconds(30.0f);
    EXPECT_EQ(w.cap().capBoosterTimerPosition, timer);
    EXPECT_FALSE(w.cap().capBoosterChangePosReady);
}

TEST(MapBoosters, AUsedBoosterIsReadyAgain24SecondsAfterItsEffectEnds) {
    BoosterWorld w;
    w.Enter({kCapKey});
    w.Seconds(51.0f); // the reload wait has made it ready
    ASSERT_TRUE(w.cap().capBoosterReady);
    w.Offer("ZoneA");
    w.cap().ActivateBooster();
    EXPECT_FALSE(Shown("CapOnMap"));
    EXPECT_EQ(ZoneOf("CapOnMap"), "") << "taken off its zone";
    // The effect lasts 60 s and the wait 24 s more, so the booster is due at 84 s: not ready at
    // 83, ready at 84.5.
    w.Seconds(60.0f + 23.0f);
    EXPECT_FALSE(w.cap().capBoosterReady);
    w.Seconds(1.5f);
    EXPECT_TRUE(w.cap().capBoosterReady);
    w.Offer("ZoneB");
    EXPECT_TRUE(Shown("CapOnMap"));
    EXPECT_EQ(ZoneOf("CapOnMap"), "ZoneB");
}

TEST(MapBoosters, ASwitchedOffBoosterKeepsItsWaitsButNotItsFrames) {
    BoosterWorld w;
    w.Enter();         // off
    w.Seconds(151.0f); // the first-run wait still ends
    ASSERT_TRUE(w.cap().capBoosterReady);
    w.Offer("ZoneA"); // offers are still answered while off
    EXPECT_TRUE(Shown("CapOnMap"));
    w.cap().ActivateBooster();
    // Well past the 84 s after which a switched-on booster would be ready again, so the flags
    // below are not merely late.
    w.Seconds(200.0f);
    EXPECT_FALSE(w.cap().capBoosterReady) << "after a use it never becomes ready again while off";
    EXPECT_TRUE(w.cap().IsCapBoosterActive) << "the countdown does not run while off";
    EXPECT_EQ(w.carry(), 3) << "but the stats' own revert does";
}

struct LoadCase {
    const char* name;
    std::vector<std::string> keysOn;
    bool capOn, wheelOn, bagOn;
    // Compared with the checkpoints: a booster is expected to be ready once the checkpoint lies
    // beyond its number.
    float capReady, wheelReady, bagReady; // seconds after the load
};

class BoosterLoads : public ::testing::TestWithParam<LoadCase> {};

TEST_P(BoosterLoads, TheSwitchAndTheWaitAfterALoad) {
    const LoadCase& c = GetParam();
    BoosterWorld w;
    w.Enter(c.keysOn);
    EXPECT_EQ(w.cap().enabled(), c.capOn);
    EXPECT_EQ(w.wheel().enabled(), c.wheelOn);
    EXPECT_EQ(w.bag().enabled(), c.bagOn);
    // The load comes 0.5 s after the first run, Enter returns 0.2 s after it.
    float at = 0.0f;
    // The points lie on both sides of 50 and 150 with more than a second to spare, which absorbs
    // the 0.2 s and 0.5 s offsets of the load.
    for (const float checkpoint : {48.5f, 51.0f, 148.5f, 151.0f}) {
        w.Seconds(checkpoint - at);
        at = checkpoint;
        // With no offer and no use in this test, a booster that has become ready stays so; the
        // comparison therefore holds at all later checkpoints too.
        EXPECT_EQ(w.cap().capBoosterReady, checkpoint > c.capReady) << "cap at " << checkpoint;
        EXPECT_EQ(w.wheel().wheelReady, checkpoint > c.wheelReady) << "wheel at " << checkpoint;
        EXPECT_EQ(w.bag().softBagReady, checkpoint > c.bagReady) << "bag at " << checkpoint;
    }
}

// With their keys on, the capacity booster and the bag are ready after 50 s, but the ride still
// takes 150. With no keys, all three wait 150 s and start switched off.
INSTANTIATE_TEST_SUITE_P(
    MapBoosters, BoosterLoads,
    ::testing::Values(LoadCase{"AllAbsent", {}, false, false, false, 150, 150, 150},
                      LoadCase{"AllOn", {kCapKey, kWheelKey, kBagKey}, true, true, true, 50, 150, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapBoosters, SaveWritesTheSwitchesAndTheCapacityKeyIsSharedByEveryCinema) {
    BoosterWorld w;
    // The second level has to be written before EnterLevel can open it further down.
    w.world.WriteLevel("Level_2", BoosterWorld::Level("", false));
    w.Enter();
    w.cap().SetEnabled(true);
    w.wheel().SetEnabled(true);
    // Two boosters were switched on by hand and the bag was left off, so the save has to write
    // both a 1 and a 0; the -1 default would expose a key that was not written.
    SaveLoadSystem::instance->TrySave();
    EXPECT_EQ(PlayerPrefs::GetInt(kCapKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(kWheelKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(kBagKey, -1), 0);

    w.world.EnterLevel("Level_2");
    EXPECT_TRUE(w.cap().enabled()) << "the capacity key has no level suffix";
    EXPECT_FALSE(w.wheel().enabled()) << "the ride's key is Level_2's own";
    w.Seconds(49.0f);
    EXPECT_FALSE(w.cap().capBoosterReady);
    w.Seconds(1.5f);
    EXPECT_TRUE(w.cap().capBoosterReady) << "50 s after the second cinema's load";

    w.cap().ResetSave();
    EXPECT_FALSE(PlayerPrefs::HasKey(kCapKey));
}

TEST(MapBoosters, AZoneWithoutAManagerLogsOnceAndStaysInert) {
    // Declared before the world, so that it is already listening when the level loads and the zone
    // logs its message.
    engine::LogCapture log;
    BoosterWorld w(R"(, {"id": "stray", "name": "StrayZone", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}}, {"type": "BoosterAppearTrigger"}]})");
    w.Enter();
    EXPECT_EQ(log.Count("Booster Trigger Manager is null, it should be parent of Booster Trigger"), 1);
}

TEST(MapBoosters, ThePlayerLeavingAZoneOffersIt) {
    BoosterWorld w;
    w.Enter({kCapKey});
    w.cap().SetCapBoosterReady();
    engine::Transform& player = w.Object("Player").transform();
    player.SetPosition({5, 0, 0}); // inside ZoneA
    // Entering the zone must not offer it; the steps let the physics notice the player before the
    // check.
    w.Frames(3);
    EXPECT_FALSE(Shown("CapOnMap"));
    player.SetPosition({0, 0, 0});
    w.Frames(3);
    EXPECT_EQ(ZoneOf("CapOnMap"), "ZoneA");
}

// ---- the stand-still pad ----

namespace {

// The trigger is 2 deep and placed at z 4, so the player at z 4 is inside and at z -4 well
// outside. The panel starts inactive because the pad does not count while it is shown.
constexpr const char* kPad = R"(,
  {"id": "padPanel", "name": "PadPanel", "active": false},
  {"id": "padFill", "name": "PadFill", "components": [{"type": "Image"}]},
  {"id": "pad", "name": "Pad", "transform": {"position": [0, 0.5, 4]}, "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}},
     {"type": "BoosterTrigger", "fields": {"panelUI": {"$ref": "padPanel"}, "loadingUI": {"$ref": "padFill"}, "loadTime": 1.0}}]})";

struct PadCounts {
    int stay = 0, exit = 0;
};

// Looks up the pad and hooks both events. The listeners hold a reference to counts, which must
// stay in place while the pad can still fire.
BoosterTrigger& Pad(PadCounts& counts) {
    BoosterTrigger& pad = BoosterWorld::Get<BoosterTrigger>("Pad");
    pad.OnPlayerStay.AddListener([&counts] { ++counts.stay; });
    pad.OnPlayerExit.AddListener([&counts] { ++counts.exit; });
    return pad;
}

// Physics steps of 0.02 s the player stands in the pad.
void StandSteps(BoosterWorld& w, int steps) {
    // The first step is the one that enters and adds no time, so 26 steps count 25 times 0.02 s,
    // which is 0.5 s.
    BoosterWorld::Object("Player").transform().SetPosition({0, 0, 4});
    for (int i = 0; i < steps; ++i)
        w.world.engine.Step(0.02f);
}

} // namespace

struct StandCase {
    const char* name;
    int steps; // of 0.02 s after the entering step
    int fired;
};

class PadStanding : public ::testing::TestWithParam<StandCase> {};

TEST_P(PadStanding, FiresOnlyBeyondTheLoadTime) {
    BoosterWorld w(kPad);
    w.Enter();
    PadCounts counts;
    BoosterTrigger& pad = Pad(counts);
    w.Object("Player").transform().SetPosition({0, 0, 4});
    w.world.engine.Step(0.02f); // enters
    // 50 steps reach the load time of 1.0 s without passing it and must not fire; the 51st does.
    // After 200 steps the count is still 1.
    for (int i = 0; i < GetParam().steps; ++i)
        w.world.engine.Step(0.02f);
    EXPECT_EQ(counts.stay, GetParam().fired);
    EXPECT_EQ(pad.panelWasShown, GetParam().fired == 1);
    EXPECT_FALSE(w.Object("Ring").activeSelf()) << "the ground ring hides while counting";
}

// The stay comes on every step after the entering one: 50 steps make exactly 1.0 s.
INSTANTIATE_TEST_SUITE_P(MapBoosters, PadStanding,
                         ::testing::Values(StandCase{"Below", 49, 0}, StandCase{"Exactly", 50, 0},
                                           StandCase{"Beyond", 51, 1}, StandCase{"LongAfter", 200, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapBoosters, PadPausesWhileWalkingResetsOnLeavingAndClearsWhenDisabled) {
    BoosterWorld w(kPad);
    w.Enter();
    PadCounts counts;
    BoosterTrigger& pad = Pad(counts);
    StandSteps(w, 26); // 0.5 s counted
    EXPECT_NEAR(pad.loadTimer, 0.5f, 0.03f);
    // The fill is the timer as a share of the load time, here 0.5 of 1.0.
    EXPECT_NEAR(w.Get<engine::Image>("PadFill").fillAmount(), 0.5f, 0.03f);
    engine::InputInjector::SetAxis("Vertical", 1.0f); // walking inside (no mesh: stays put)
    for (int i = 0; i < 20; ++i)
        w.world.engine.Step(0.02f);
    EXPECT_NEAR(pad.loadTimer, 0.5f, 0.03f) << "paused, not reset";
    engine::InputInjector::SetAxis("Vertical", 0.0f);
    // Adds 0.6 s to the 0.5 s kept from before, which passes 1.0 and fires. Had walking reset the
    // timer, 0.6 s would not be enough.
    for (int i = 0; i < 30; ++i)
        w.world.engine.Step(0.02f);
    EXPECT_EQ(counts.stay, 1);
    // Another 2 s, twice the load time, with the player still inside.
    for (int i = 0; i < 100; ++i)
        w.world.engine.Step(0.02f);
    EXPECT_EQ(counts.stay, 1) << "once until the player leaves";

    w.Object("Player").transform().SetPosition({0, 0, -4});
    w.world.engine.Step(0.02f);
    EXPECT_EQ(counts.exit, 1);
    EXPECT_FALSE(pad.panelWasShown);
    EXPECT_EQ(pad.loadTimer, 0.0f);
    EXPECT_EQ(w.Get<engine::Image>("PadFill").fillAmount(), 0.0f);
    EXPECT_TRUE(w.Object("Ring").activeSelf());

    // 59 counted steps make 1.18 s, enough for a second firing after the exit cleared the state.
    StandSteps(w, 60);
    EXPECT_EQ(counts.stay, 2) << "entering again counts afresh";

    w.Object("Player").transform().SetPosition({0, 0, -4});
    w.world.engine.Step(0.02f);
    StandSteps(w, 10);
    // Disabled with the player still inside and 0.18 s counted: the reset must not depend on an
    // exit.
    pad.SetEnabled(false);
    EXPECT_EQ(pad.loadTimer, 0.0f);
    EXPECT_FALSE(pad.panelWasShown);
}

TEST(MapBoosters, PadWaitsWhileItsPanelIsShown) {
    BoosterWorld w(kPad);
    w.Enter();
    PadCounts counts;
    Pad(counts);
    // The panel is up before the player enters; the 100 steps that follow are nearly twice the
    // load time, and the pad still must not fire.
    w.Object("PadPanel").SetActive(true);
    StandSteps(w, 100);
    EXPECT_EQ(counts.stay, 0);
}

// The cinema map on three cinemas: repeated openings (a new game, a cinema opened while away, the
// current cinema from its second showing, a locked tap), the map button in and out of the event
// level, the keys and their flushes; the chosen-cinema panel (name, prestige answer, the
// once-per-installation notice) and travel to another cinema or to the one the player is in.

#include "tests/game/state/MapFixture.h"
#include "tests/game/ui/KitEvents.h"

#include "game/state/Map.h"
#include "game/state/MapCameraMover.h"
#include "game/state/MapUIManager.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/ui/Locale.h"
#include "platform/core/Find.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PlayerPrefs;
using screenstest::TestEventLog;

namespace {

// The first object with that name, active or not.
engine::GameObject& Obj(const std::string& name) {
    // Objects already marked for destruction can still be in the list and are passed over. The
    // marker names repeat in each cinema, so "Here" would return whichever comes first; Holder is
    // the way to reach one cinema's markers. An unknown name throws and fails the test with that
    // name.
    for (const auto& go : engine::Engine::Current().world().objects())
        if (go->name() == name && !go->destroyRequested()) return *go;
    throw std::runtime_error("no object " + name);
}

// The marker set of cinema n, by its object name.
UI_Holder& Holder(int n) {
    // The search includes inactive objects, because the holders are hidden while the map is closed
    // or the chosen-cinema panel is up.
    for (UI_Holder* holder : engine::FindObjectsOfType<UI_Holder>(true))
        if (holder->levelIndex == n) return *holder;
    throw std::runtime_error("no holder");
}

// Which of a cinema's three markers are switched on. Open and here can be on together, as they are
// for the cinema the player is in.
struct Look {
    bool open, here, locked;
};

// Reads each marker's own switch, not whether it is visible, so the answer does not depend on the
// map canvas or the holder being active.
Look LookOf(int n) {
    const UI_Holder& h = Holder(n);
    return {h.unlocked->gameObject().activeSelf(), h.youHere->gameObject().activeSelf(),
            h.locked->gameObject().activeSelf()};
}

class MapScreen : public ::testing::Test {
protected:
    void SetUp() override { Locale::SetCurrentLanguage("English"); }
    void TearDown() override { Locale::Reset(); }

    MapUIManager& Screen() { return *MapUIManager::instance; }
    // Opens the map and lets the markers' set-up and any unlock animation run.
    void OpenMap(maptest::MapWorld& world) {
        Screen().ShowMapUI();
        world.engine.RunRealSeconds(1.0f);
    }
};

TEST_F(MapScreen, RepeatedOpeningsShowEachCinemasStateAndUnlockOnce) {
    maptest::MapWorld world;
    world.EnterCleanly("Level_1");
    ASSERT_TRUE(Screen().gameObject().activeInHierarchy());

    // A new game: the map opened cinema 1, which plays its unlock once and is where the player is.
    OpenMap(world);
    // The counts add up over the whole test, so the later checks for 1 prove that no further
    // opening played the same unlock.
    EXPECT_EQ(TestEventLog::Count("unlock1"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("ShowNewEnabledCinema_1"));
    Look one = LookOf(1);
    EXPECT_TRUE(one.open && one.here && !one.locked);
    for (int n : {2, 3}) {
        Look l = LookOf(n);
        EXPECT_TRUE(!l.open && !l.here && l.locked) << "cinema " << n;
    }
    EXPECT_TRUE(Obj("MapCamera").activeSelf());
    EXPECT_TRUE(Obj("MapWorld").activeSelf());
    EXPECT_TRUE(Obj("MapCanvas").activeSelf());
    // The HUD is hidden through its canvas group while its object stays active; closing the map
    // puts alpha back to 1.
    EXPECT_FLOAT_EQ(Obj("HudCanvas").GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FALSE(Obj("HudCanvas").GetComponent<engine::CanvasGroup>()->interactable);
    MapCameraMover& mover = *MapCameraMover::instance;
    EXPECT_EQ(mover.currentCinemaTarget.get(), &Obj("Model1").transform());

    // The locked cinema shows its stage number on a tap.
    Holder(3)._LockedCinema();
    // The fixture gives cinema n the stage number n + 1, so cinema 3 shows 4.
    EXPECT_EQ(Holder(3).lockedStageText->text, "4");

    Screen().CloseMapUI();
    EXPECT_FALSE(Obj("MapCanvas").activeSelf());
    EXPECT_FALSE(Obj("MapWorld").activeSelf());
    EXPECT_FLOAT_EQ(Obj("HudCanvas").GetComponent<engine::CanvasGroup>()->alpha, 1.0f);

    // Cinema 2 opened while the map was closed: it unlocks at the next opening only, and the
    // camera goes to it rather than to the current cinema.
    PlayerPrefs::SetInt("EnabledCinema_2", 1);
    OpenMap(world);
    EXPECT_EQ(TestEventLog::Count("unlock1"), 1) << "cinema 1 does not unlock again";
    EXPECT_EQ(TestEventLog::Count("unlock2"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("ShowNewEnabledCinema_2"));
    // The two targets are separate: newCinemaTarget is the cinema just unlocked, while
    // currentCinemaTarget stays on the one the player is in.
    EXPECT_EQ(mover.newCinemaTarget.get(), &Obj("Model2").transform());
    EXPECT_EQ(mover.currentCinemaTarget.get(), &Obj("Model1").transform());
    Look two = LookOf(2);
    EXPECT_TRUE(two.open && !two.here && !two.locked);
    one = LookOf(1);
    EXPECT_TRUE(one.open && one.here) << "the current cinema from its second showing";

    Screen().CloseMapUI();
    OpenMap(world);
    EXPECT_EQ(TestEventLog::Count("unlock2"), 1);
    // This test opened the map three times, and an opening counts whether or not a cinema unlocks
    // in it.
    EXPECT_EQ(PlayerPrefs::GetInt("ShowedMapCount"), 3);
}

TEST_F(MapScreen, KeysAndTheirFlushes) {
    maptest::MapWorld world;
    // Building the world stores nothing for cinema 1; entering the level does, before the map has
    // been shown at all.
    EXPECT_FALSE(PlayerPrefs::HasKey("EnabledCinema_1"));
    world.EnterCleanly("Level_1");
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledCinema_1"), 1);

    // The saves clear what entering the level and the line between them left pending, so
    // HasUnsavedChanges further down speaks for ShowMapUI alone. The map is shown without running
    // frames for the same reason.
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("ShowedMapCount", 4);
    PlayerPrefs::Save();
    Screen().ShowMapUI();
    EXPECT_EQ(PlayerPrefs::GetInt("ShowedMapCount"), 5) << "every opening counts";
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledMapButton"), 1)
        << "written at the first opening without _EnableMap";
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges()) << "an opening does not flush";

    // Deleting the key forces _EnableMap to write it again and leaves a pending change, so a clean
    // state afterwards can only come from a flush inside that call.
    PlayerPrefs::DeleteKey("EnabledMapButton");
    Screen()._EnableMap();
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledMapButton"), 1);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "enabling the map flushes";
}

// enabled says whether EnabledMapButton is stored before the level is entered; shown is the state
// expected after CheckToOpenMap.
struct ButtonCase {
    const char* name;
    const char* level;
    bool enabled;
    bool shown;
};

class MapButton : public MapScreen, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MapButton, ShowsOnceEnabledAndNeverInAnEventLevel) {
    const ButtonCase& c = GetParam();
    maptest::MapWorld world;
    if (c.enabled) PlayerPrefs::SetInt("EnabledMapButton", 1);
    world.EnterCleanly(c.level);
    // Starts the button in the opposite of the expected state, so the check below passes only if
    // CheckToOpenMap really sets it, in both directions.
    Obj("MapButton").SetActive(!c.shown);
    Screen().CheckToOpenMap();
    EXPECT_EQ(Obj("MapButton").activeSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapButton,
                         ::testing::Values(ButtonCase{"NotEnabled", "Level_1", false, false},
                                           ButtonCase{"Enabled", "Level_2", true, true},
                                           ButtonCase{"EnabledInTheFestival", "Festival", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapScreen, TheEventLevelIgnoresThePrestigeTutorialRestart) {
    maptest::MapWorld world("", true);
    world.EnterCleanly("Festival");
    int restarted = 0;
    Screen().OnContentEnd.AddListener([&] { ++restarted; });
    Screen().RestartPrestigeTutorial();
    // Gives a delayed restart 60 frames to show up before the count is read.
    world.engine.RunFrames(60);
    EXPECT_EQ(restarted, 0);
}

// The popupAction results, CinemaTransition and loading_started, in the order sent.
std::vector<std::string> TravelEvents(const engine::ScriptedKit& kit) {
    // Keeps only the three event names of interest and drops the other logged events. A pop-up
    // event becomes "popup:" plus its result, so one comparison covers both the set of events and
    // their order.
    std::vector<std::string> out;
    for (const engine::KitCall& call : kit.CallsOf(engine::KitCallKind::LogEvent)) {
        if (call.name == "popupAction") out.push_back("popup:" + kitevents::Param(call, "popupResult"));
        if (call.name == "CinemaTransition" || call.name == "loading_started") out.push_back(call.name);
    }
    return out;
}

TEST_F(MapScreen, ChosenPanelAnswersForTheChosenCinemaUntilItCloses) {
    maptest::MapWorld world;
    PlayerPrefs::SetInt("EnabledCinema_2", 1);
    // Only cinema 2 counts as rebuilt while the player is in cinema 1, so the answer of IsPrestige
    // shows which cinema it speaks for: false, true while cinema 2 is chosen, then false again.
    PlayerPrefs::SetInt("PrestigeLevel2", 1);
    world.EnterCleanly("Level_1");
    OpenMap(world);
    ASSERT_FALSE(PrestigeLevelManager::IsPrestige());

    Holder(2).unlocked->_OpenChosenCinemaUI();
    EXPECT_TRUE(Obj("ChosenCinemaPanel").activeSelf());
    EXPECT_FALSE(Obj("MainMap").activeSelf() && Holder(1).gameObject().activeSelf());
    EXPECT_FALSE(Holder(1).gameObject().activeSelf()) << "the markers hide";
    // Cinema 2 has the name key 900 + 2 in the fixture.
    EXPECT_EQ(Obj("ChosenName").GetComponent<engine::Text>()->text, Locale::TranslatedText(902));
    EXPECT_EQ(Screen().levelIndexCur, 2);
    EXPECT_TRUE(Obj("VirtCam2").activeSelf());
    EXPECT_TRUE(PrestigeLevelManager::IsPrestige()) << "the chosen cinema was rebuilt";
    EXPECT_EQ(TestEventLog::Count("newLevel2"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("newopendlevel"));

    Screen().CloseChosenCinemaUI();
    EXPECT_FALSE(PrestigeLevelManager::IsPrestige()) << "back to the current cinema's answer";
    EXPECT_FALSE(Obj("VirtCam2").activeSelf());
    EXPECT_FALSE(Holder(1).gameObject().activeSelf()) << "the markers come back a moment later";
    world.engine.RunRealSeconds(1.0f);
    EXPECT_TRUE(Holder(1).gameObject().activeSelf());

    // The notice is once per installation, whichever cinema is chosen next.
    Holder(1).unlocked->_OpenChosenCinemaUI();
    // Cinema 1 is chosen here for the first time and still sends no notice, because cinema 2 has
    // used it up; the stored newopendlevel key marks that.
    EXPECT_EQ(TestEventLog::Count("newLevel1"), 0);
    EXPECT_EQ(TestEventLog::Count("newLevel2"), 1);
    // The list covers the whole test since nothing clears the kit's calls; it ends with an open
    // because the second panel is still up.
    EXPECT_EQ(TravelEvents(*world.kit),
              (std::vector<std::string>{"popup:open", "popup:close", "popup:open"}));
}

TEST_F(MapScreen, PlayTravelsToAnotherCinemaAfterSaving) {
    maptest::MapWorld world;
    PlayerPrefs::SetInt("EnabledCinema_2", 1);
    world.EnterCleanly("Level_1");
    OpenMap(world);
    Holder(2).unlocked->_OpenChosenCinemaUI();
    // Makes sure the part was not saved earlier, so that finding its key after _PlayChosenCinema
    // proves that this call saved.
    ASSERT_FALSE(PlayerPrefs::HasKey("TestPart_PartA"));
    // Drops the popup:open of the panel, so the expected lists start with the play event.
    world.kit->ClearCalls();

    Screen()._PlayChosenCinema();
    EXPECT_TRUE(Obj("Loading").activeSelf());
    EXPECT_TRUE(PlayerPrefs::HasKey("TestPart_PartA")) << "saved before leaving";
    EXPECT_TRUE(PlayerPrefs::HasKey("LastTimePlay_")) << "the save stamps the cinema's last play";
    EXPECT_EQ(TravelEvents(*world.kit), (std::vector<std::string>{"popup:play", "CinemaTransition"}))
        << "loading_started waits one frame";
    // Covers the one-frame wait of loading_started and the change of the active scene.
    world.engine.RunFrames(3);
    EXPECT_EQ(TravelEvents(*world.kit),
              (std::vector<std::string>{"popup:play", "CinemaTransition", "loading_started"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_2");
}

TEST_F(MapScreen, PlayOnTheCurrentCinemaClosesTheMapWithoutLoading) {
    maptest::MapWorld world;
    world.EnterCleanly("Level_1");
    OpenMap(world);
    Holder(1).unlocked->_OpenChosenCinemaUI();
    world.kit->ClearCalls();

    Screen()._PlayChosenCinema();
    // A load would have begun within these frames, as it does in the test above, so the checks
    // after them show that none was started.
    world.engine.RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
    EXPECT_FALSE(Obj("MapCanvas").activeSelf());
    EXPECT_FALSE(Obj("Loading").activeSelf());
    EXPECT_TRUE(Holder(1).gameObject().activeSelf()) << "the markers are back at once";
    // CinemaTransition is reported even though the player stays. The missing loading_started and
    // the final close tell this path from real travel.
    EXPECT_EQ(TravelEvents(*world.kit),
              (std::vector<std::string>{"popup:play", "CinemaTransition", "popup:close"}));
}

} // namespace

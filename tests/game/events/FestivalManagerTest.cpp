// The festival manager on fixture cinema and event levels, on a fixed local clock: readiness by
// calendar and task number, the first live start against later ones, a window ending while the
// level runs, the event level's counter, shop blocks and end trigger, and levels lacking a task
// manager or a task progress bar.

#include "../state/EconomyFixture.h"
#include "../state/GameFixture.h"
#include "game/events/BlockFilmFestivalIAPUI.h"
#include "game/events/FilmFestivalData.h"
#include "game/events/FilmFestivalManager.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/RemoteControlFilmFestival.h"
#include "game/state/TaskUIManager.h"
#include "game/state/TriggerEndLevel.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/TimeConverter.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The tests write, delete and read these two keys directly, so the strings have to match the ones
// the manager uses.
constexpr const char* kTutorialKey = "FilmFestivalEvent_tutorial";
constexpr const char* kPreviewKey = "FilmFestivalEvent_preview_tut";

// Builds a UTC time with zero milliseconds. The result is dereferenced without a check, so the
// parts must form a real date.
engine::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *engine::DateTime::FromParts(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc);
}

// Writes a date as the separate fields that the festival data is loaded from. The minute is fixed
// at 0, so a window can only start or end on the full hour.
std::string DateJson(int y, int mo, int d, int h) {
    return R"({"_day": )" + std::to_string(d) + R"(, "_month": )" + std::to_string(mo) + R"(, "_year": )" +
           std::to_string(y) + R"(, "_hour": )" + std::to_string(h) + R"(, "_minute": 0})";
}

// Choices for the level text. The defaults give a complete level without a task minimum, so a test
// names just the part it changes, as in {.tasks = false}.
struct LevelParts {
    bool tasks = true;
    bool progress = true;
    int minTaskCount = 0;
};

// The level's objects: the scene records, the chain and its bar, the switch, the festival's
// buttons, panels and labels, the currency registry with the shop's holders, an inactive end
// trigger and the manager.
std::string FestivalLevel(const LevelParts& parts) {
    // The text is put together from pieces of a JSON list. The pieces before the last end in a
    // comma and the manager, written last, has none, so the list stays valid with or without the
    // optional objects.
    std::string objects = R"(
      {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
         "remoteControlParameters": {"$asset": "RemoteControlParameters"},
         "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}],
         "scenesEventData": [{"$asset": "Scene_Festival"}]}}]},
      {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem"}]},)";
    // Left out, the level loads with no TaskUIManager at all, which is one of the two cases in
    // which the festival has to stay off.
    if (parts.tasks)
        objects += R"({"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager"}]},)";
    if (parts.progress)
        objects += R"({"id": "progress", "name": "Progress", "components": [{"type": "TaskProgress"}]},)";
    // Buttons, panels and shop holders start inactive, so finding one switched on later shows that
    // something in the run did it. The $ref values are ids from this same list, so renaming an id
    // means changing its references too.
    objects += R"(
      {"id": "switch", "name": "Switch", "components": [{"type": "ScenesPrestigeEvent"}]},
      {"id": "canvas", "name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}]},
      {"id": "live", "name": "LiveButton", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "Button"}]},
      {"id": "preview", "name": "PreviewButton", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "Button"}]},
      {"id": "livePanel", "name": "LivePanel", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}},
      {"id": "liveOk", "name": "LiveOk", "parent": "livePanel", "transform": {"type": "RectTransform"}, "components": [{"type": "Button"}]},
      {"id": "previewPanel", "name": "PreviewPanel", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}},
      {"id": "previewOk", "name": "PreviewOk", "parent": "previewPanel", "transform": {"type": "RectTransform"}, "components": [{"type": "Button"}]},
      {"id": "tutorialPanel", "name": "TutorialPanel", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}},
      {"id": "toLevel", "name": "ToLevel", "parent": "tutorialPanel", "active": false, "transform": {"type": "RectTransform"}},
      {"id": "closeBlock", "name": "CloseBlock", "parent": "tutorialPanel", "active": false, "transform": {"type": "RectTransform"}},
      {"id": "finalPanel", "name": "FinalPanel", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}},
      {"id": "reward", "name": "Reward", "parent": "finalPanel", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
      {"id": "timer", "name": "Timer", "parent": "canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
      {"id": "confirm", "name": "Confirmation", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}, "components": [{"type": "ConfirmationLabel", "fields": {"_inText": {"$ref": "confirmIn"}, "_outText": {"$ref": "confirmOut"}, "_oKButton": {"$ref": "confirmOk"}}}]},
      {"id": "confirmIn", "name": "In", "parent": "confirm", "transform": {"type": "RectTransform"}},
      {"id": "confirmOut", "name": "Out", "parent": "confirm", "transform": {"type": "RectTransform"}},
      {"id": "confirmOk", "name": "Ok", "parent": "confirm", "transform": {"type": "RectTransform"}, "components": [{"type": "Button"}]},
      {"id": "counters", "name": "Counters", "parent": "canvas", "transform": {"type": "RectTransform"}},
      {"id": "smallShop", "name": "SmallShop", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}},
      {"id": "bigShop", "name": "BigShop", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"}},
      {"id": "currencies", "name": "Currencies", "components": [{"type": "CurrencyDataManager", "fields": {
         "currencyDatas": [{"$asset": "Currency_greenCash"}, {"$asset": "Currency_FilmFestivalCash"}],
         "currencyUIParent": {"$ref": "counters"},
         "gcBlockExchangeDummy": {"$ref": "smallShop"}, "gcBlockIAPDummy": {"$ref": "bigShop"},
         "currencyUIPrefab": {"$template": "CurrencyCounter"},
         "blockFilmFestivalIAPPrefab": {"$template": "BlockFilmFestivalIAP"},
         "blockFilmFestivalIAPBigPrefab": {"$template": "BlockFilmFestivalIAPBig"}}}]},
      {"id": "end", "name": "EndTrigger", "active": false, "components": [{"type": "TriggerEndLevel"}]},
      {"id": "manager", "name": "FFManager", "components": [{"type": "FilmFestivalManager", "fields": {
         "filmFestivalData": {"$asset": "FF_Data"}, "_minTaskCount": )" +
               std::to_string(parts.minTaskCount) + R"(,
         "_timerTexts": [{"$ref": "timer"}], "_finalRewardText": {"$ref": "reward"},
         "_previewPanel": {"$ref": "previewPanel"}, "_tutorialPanel": {"$ref": "tutorialPanel"},
         "_livePanel": {"$ref": "livePanel"}, "_finalPanel": {"$ref": "finalPanel"},
         "_confirmationLabel": {"$ref": "confirm"},
         "_liveButton": {"$ref": "live"}, "_liveButtonObject": {"$ref": "live"}, "_liveOkButton": {"$ref": "liveOk"},
         "_previewButton": {"$ref": "preview"}, "_previewButtonObject": {"$ref": "preview"},
         "_previewOkButton": {"$ref": "previewOk"},
         "_tutorialToLevelBlock": {"$ref": "toLevel"}, "_tutorialCloseBlock": {"$ref": "closeBlock"}}}]})";
    // Closes the list and wraps it in the outer object that a level file consists of.
    return R"({"objects": [)" + objects + "]}";
}

// Each test gets its own world and the same festival, and then moves the fixed clock to the moment
// it is about. Nothing happens by the passing of real time: Run steps the game, while the calendar
// moves only through SetFixed and Advance.
class FestivalManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Wallet state lives in statics that outlive a test, so it is reset both before and after.
        economytest::ResetWalletStatics();
        // Loaded before the festival data, which refers to Currency_FilmFestivalCash by name.
        economytest::LoadShippedCurrencies();
        // With an offset of 0, local time equals UTC, so the hours in the schedule and the hours
        // passed to At can be compared directly on any machine.
        engine::Clock::SetUtcOffsetMinutes(0);
        engine::Clock::SetFixed(At(2027, 6, 3, 12)); // inside the window, past its preview
        // The remote settings are registered before FF_Data, which refers to them, and they start
        // unforced so that the calendar decides.
        gametest::GameWorld::LoadAsset(
            R"({"type": "RemoteControlFilmFestival", "name": "FF_Remote", "fields": {"IsForceEnableEvent": false}})");
        // One window, 1 June 10:00 to 8 June 10:00, opening the fixture's event level.
        gametest::GameWorld::LoadAsset(R"({"type": "FilmFestivalData", "name": "FF_Data", "fields": {
            "_schedules": [{"schedule": {"_startDate": )" +
                                       DateJson(2027, 6, 1, 10) + R"(, "_endDate": )" +
                                       DateJson(2027, 6, 8, 10) +
                                       R"(}, "scene": {"$asset": "Scene_Festival"}}],
            "_remoteControl": {"$asset": "FF_Remote"},
            "_eventCurrencyData": {"$asset": "Currency_FilmFestivalCash"}}})");
    }
    // The clock is shared by the whole test program. Left fixed in 2027, it would reach the tests
    // of other fixtures.
    void TearDown() override {
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
        economytest::ResetWalletStatics();
    }

    // Loads `level` (a cinema unless it is the fixture's event level "Festival") and runs past
    // the manager's 0.9 s delay.
    void Enter(const LevelParts& parts, const std::string& level = "Level_1", int task = 0) {
        // The level file is written anew before it is entered, so one test can load the same level
        // name several times with different parts.
        world.WriteLevel(level, FestivalLevel(parts));
        world.EnterLevel(level);
        // Set after the load, because the task manager belongs to the level, and before the run,
        // so the manager's delayed check already sees it. A level built without tasks has no
        // instance, hence the guard.
        if (task > 0 && TaskUIManager::instance) TaskUIManager::instance->SetCurrentTaskNumber(task);
        Run(1.0f);
    }
    void Run(float seconds) {
        // Advances in steps of a thirtieth of a second, so one second takes about 30 steps. The
        // fixed clock does not move along with them.
        for (float t = 0; t < seconds; t += 1 / 30.f)
            world.engine.Step(1 / 30.f);
    }
    static void SetForced(bool forced) {
        // Changes the loaded asset itself, so the value stays for later levels until it is set
        // again.
        engine::AssetDatabase::Find<RemoteControlFilmFestival>("FF_Remote")->IsForceEnableEvent = forced;
    }
    static FilmFestivalManager* Manager() { return FilmFestivalManager::instance.get(); }
    // The live object of that name, active or not.
    static engine::GameObject& Object(const std::string& name) {
        // Objects waiting to be destroyed are skipped, otherwise a name could match a leftover
        // instead of the live object.
        for (const auto& go : engine::Engine::TryCurrent()->world().objects())
            if (!go->destroyRequested() && go->name() == name) return *go;
        ADD_FAILURE() << "no object " << name;
        // A reference has to be returned and there is none to give, so a wrong name records a
        // failure and ends the whole program.
        std::abort();
    }
    // Reads the object's own switch and ignores its parents. A child of the closed TutorialPanel
    // can therefore count as shown although nothing is on screen.
    static bool Shown(const std::string& name) { return Object(name).activeSelf(); }

    gametest::GameWorld world;
};

TEST_F(FestivalManagerTest, ReadinessFollowsTheCalendarAndTheTaskMinimum) {
    struct Case {
        const char* name;
        engine::DateTime now;
        bool forced;
        // The minimum and the task reached are compared inclusively: 2 of 5 is not ready, 5 of 5
        // is.
        int minTaskCount;
        int task;
        // The preview counts as started as well. What tells it from the live state is the button
        // shown.
        bool started;
        const char* button; // the button object shown, or none
    };
    const Case cases[] = {
        {"before the window", At(2027, 5, 20, 12), false, 0, 0, false, nullptr},
        {"active, below the minimum", At(2027, 6, 3, 12), false, 5, 2, false, nullptr},
        {"active, at the minimum", At(2027, 6, 3, 12), false, 5, 5, true, "LiveButton"},
        {"in the preview", At(2027, 6, 1, 12), false, 0, 0, true, "PreviewButton"},
        {"forced below the minimum, outside every window", At(2027, 5, 20, 12), true, 5, 2, true,
         "LiveButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock and the forced flag are set before the level is entered, because the manager
        // judges readiness shortly after its start.
        engine::Clock::SetFixed(c.now);
        SetForced(c.forced);
        // Cleared for each row, so that nothing stored under this key earlier can start the
        // festival where the calendar says no.
        engine::PlayerPrefs::DeleteKey(FilmFestivalData::ForceStartPrefsKey);
        // Both keys are set beforehand so that their removal can be seen in the rows that do not
        // start.
        engine::PlayerPrefs::SetInt(kTutorialKey, 1);
        engine::PlayerPrefs::SetInt(kPreviewKey, 1);
        engine::LogCapture log;
        Enter({.minTaskCount = c.minTaskCount}, "Level_1", c.task);
        ASSERT_NE(Manager(), nullptr);
        EXPECT_EQ(Manager()->IsEventStarted(), c.started);
        // Exactly one of the two messages belongs to a row: the green one when the festival
        // starts, the reset one when it does not.
        EXPECT_EQ(log.Contains("<color=green>FilmFestival=FF_Data</color>"), c.started);
        EXPECT_EQ(log.Contains("Event progress has been reset."), !c.started);
        if (!c.started) { // the tutorial keys go while not ready
            EXPECT_FALSE(engine::PlayerPrefs::HasKey(kTutorialKey));
            EXPECT_FALSE(engine::PlayerPrefs::HasKey(kPreviewKey));
        }
        // Checks both buttons, so a wrongly shown second one is caught too. A null expectation
        // means neither, and the conversion to a string compares the text instead of the pointers.
        for (const char* button : {"LiveButton", "PreviewButton"})
            EXPECT_EQ(Shown(button), c.button && std::string(c.button) == button) << button;
    }
}

TEST_F(FestivalManagerTest, ReachingTheMinimumDuringPlayStartsTheFestival) {
    // Task 1 of 4: the calendar would allow the start, so the task minimum alone holds it back.
    Enter({.minTaskCount = 4}, "Level_1", 1);
    ASSERT_FALSE(Manager()->IsEventStarted());
    bool ready = false;
    // Added after the first check has failed, so the flag can only be set by a start during play.
    Manager()->OnDataReady.AddListener([&ready](FilmFestivalData*) { ready = true; });

    TaskUIManager::instance->SetCurrentTaskNumber(3); // still below: the check finds it not ready
    // Gives the check that follows a changed task number time to run. Without the wait, the
    // expectation would pass before anything had been decided.
    Run(1.0f);
    EXPECT_FALSE(Manager()->IsEventStarted());

    TaskUIManager::instance->SetCurrentTaskNumber(4);
    Run(1.0f);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(Manager()->IsEventStarted());
    EXPECT_TRUE(Shown("LiveButton"));
    // From 3 June 12:00 to 8 June 10:00 are 4 days and 22 hours, so 4 * 24 + 22 = 118. The label
    // can be compared exactly because the clock stands still while the level runs.
    EXPECT_EQ(Object("Timer").GetComponent<engine::Text>()->text,
              TimeConverter::TimeSpanToString(engine::TimeSpan::FromHours(4 * 24 + 22)));
}

TEST_F(FestivalManagerTest, OnlyTheFirstLiveStartOpensTheLivePanelAndTheWayIn) {
    struct Case {
        const char* name;
        bool tutorialSeen;
    };
    for (const Case& c : {Case{"first start", false}, Case{"later start", true}}) {
        SCOPED_TRACE(c.name);
        // The first start stores the tutorial key, which would turn any row after it into a later
        // start.
        engine::PlayerPrefs::DeleteAll();
        if (c.tutorialSeen) engine::PlayerPrefs::SetInt(kTutorialKey, 1);
        Enter({});
        ASSERT_TRUE(Manager()->IsEventStarted());
        EXPECT_EQ(Shown("LivePanel"), !c.tutorialSeen);
        // ToLevel and CloseBlock exclude each other: the first start offers the way into the event
        // level, a later one just a way to close. Both lie under a closed panel here, so their own
        // switches are what is read.
        EXPECT_EQ(Shown("ToLevel"), !c.tutorialSeen);
        EXPECT_EQ(Shown("CloseBlock"), c.tutorialSeen);
        // The key is present after both rows: kept in the later start and written by the first, so
        // the live panel opens once.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(kTutorialKey, 0), 1);
        if (!c.tutorialSeen) { // its OK leads on to the tutorial
            // The press has to be accepted, which the assertion checks, or the two panel checks
            // below would say nothing about the button.
            ASSERT_TRUE(Object("LiveOk").GetComponent<engine::Button>()->Press());
            EXPECT_FALSE(Shown("LivePanel"));
            EXPECT_TRUE(Shown("TutorialPanel"));
        }
    }
}

TEST_F(FestivalManagerTest, AWindowEndingWhileTheLevelRunsStopsTheFestivalWithinASecond) {
    // Two seconds before the window closes. Entering runs the level for a second, but the clock is
    // fixed, so the festival is still on afterwards.
    engine::Clock::SetFixed(At(2027, 6, 8, 9, 59, 58));
    Enter({});
    ASSERT_TRUE(Manager()->IsEventStarted());
    ASSERT_TRUE(Shown("LiveButton"));
    // Entering has already stored the tutorial key, while this one is set by hand, so that the end
    // can be seen to remove both.
    engine::PlayerPrefs::SetInt(kPreviewKey, 1);
    bool stopped = false;
    Manager()->OnEventStops.AddListener([&stopped] { stopped = true; });
    engine::LogCapture log;

    // 09:59:58 plus 3 seconds is 10:00:01. The running level notices nothing until its next check.
    engine::Clock::Advance(3); // one second past the window's end
    // A little over one second, enough for a check made once a second to come round at least once.
    Run(1.05f);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(Manager()->IsEventStarted());
    EXPECT_FALSE(Shown("LiveButton"));
    EXPECT_TRUE(Shown("FinalPanel"));
    EXPECT_TRUE(log.Contains("[FFManager] reward count = 0"));
    // No festival cash was earned in this level, so both the message and the label give 0.
    EXPECT_EQ(Object("Reward").GetComponent<engine::Text>()->text, "0");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kTutorialKey));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kPreviewKey));

    Run(3.0f); // stopped for good in this level
    // The capture has been open since before the end, so a second stop during these three seconds
    // would raise the count to 2.
    EXPECT_EQ(log.Count("[FFManager] reward count = 0"), 1);
}

TEST_F(FestivalManagerTest, ThePreviewOffersItsPanelAndItsEndChangesNothingUntilTheNextStart) {
    // The window opened on 1 June at 10:00 and the preview covers its first 24 hours, so this is 2
    // June, two seconds before 10:00.
    engine::Clock::SetFixed(At(2027, 6, 2, 9, 59, 58)); // two seconds before the preview ends
    Enter({});
    ASSERT_TRUE(Manager()->IsEventStarted());
    ASSERT_TRUE(Shown("PreviewButton"));
    EXPECT_FALSE(Shown("LivePanel")); // the live panel is the live state's
    // The preview panel opens on a press, unlike the live panel, which opens by itself on the
    // first live start.
    ASSERT_TRUE(Object("PreviewButton").GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(Shown("PreviewPanel"));
    ASSERT_TRUE(Object("PreviewOk").GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(Shown("PreviewPanel"));

    // The clock now reads 10:00:03, three seconds into the live part, and two seconds of running
    // give the checks time to see it.
    engine::Clock::Advance(5); // the festival is live now, but this level keeps its preview
    Run(2.0f);
    EXPECT_TRUE(Manager()->IsEventStarted());
    EXPECT_TRUE(Shown("PreviewButton"));
    EXPECT_FALSE(Shown("LiveButton"));
    // The end of the preview is not the end of the festival, so the final panel must stay closed.
    EXPECT_FALSE(Shown("FinalPanel"));
}

TEST_F(FestivalManagerTest, ClosingTheFinalPanelLeavesTheEventLevelOnlyOnceTheFestivalIsOver) {
    struct Case {
        const char* name;
        // Decides how the final panel comes to be open: by the window ending, or by a direct call
        // while the festival goes on.
        bool over;
        const char* level; // the level running afterwards
    };
    for (const Case& c :
         {Case{"festival still running", false, "Festival"}, Case{"festival over", true, "Level_1"}}) {
        SCOPED_TRACE(c.name);
        // Set again for each row, because the row with the festival over moves the clock past the
        // end.
        engine::Clock::SetFixed(At(2027, 6, 8, 9, 59, 58));
        Enter({}, "Festival");
        ASSERT_TRUE(Manager()->IsEventStarted());
        if (c.over) {
            engine::Clock::Advance(3);
            // The final panel is opened here by the manager itself as it stops, so the row does
            // not call for it.
            Run(1.05f);
            ASSERT_FALSE(Manager()->IsEventStarted());
        } else {
            // Opens the same panel with the festival still on, which leaves the festival's state
            // as the single difference between the rows.
            Manager()->_OpenFinalPanel();
        }
        ASSERT_TRUE(Shown("FinalPanel"));
        Manager()->_CloseFinalPanel();
        EXPECT_FALSE(Shown("FinalPanel"));
        // Gives a change of level time to happen. For the running festival the same wait shows
        // that no change follows.
        world.engine.RunRealSeconds(1.0f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.level);
    }
}

TEST_F(FestivalManagerTest, TheEventLevelBuildsItsCounterAndShopAndMarksItsEndTrigger) {
    // Opened before the level is entered, since a missing end trigger would be reported during the
    // start.
    engine::LogCapture log;
    Enter({}, "Festival");
    ASSERT_TRUE(Manager()->IsEventStarted());
    EXPECT_TRUE(Manager()->IsCurrentSceneEvent());
    EXPECT_FALSE(log.Contains("TriggerEndLevel not found"));
    // The trigger is inactive in the level text, so the manager has to find it among inactive
    // objects as well and set its type.
    EXPECT_EQ(Object("EndTrigger").GetComponent<TriggerEndLevel>()->_endLevelType,
              EndLevelType::FilmFestival);
    EXPECT_TRUE(Shown("CloseBlock")); // no way further in from inside
    EXPECT_FALSE(Shown("ToLevel"));

    // The level text holds no counter, only its template, so a pointer here means that one was
    // built at run time. It is checked before it is used below.
    CurrencyUI* counter = Manager()->_currencyUI.get();
    ASSERT_NE(counter, nullptr);
    // Compares addresses: the counter has to hang under this level's own holder.
    EXPECT_EQ(counter->transform().parent(), &Object("Counters").transform());
    ASSERT_NE(Manager()->_blockIapUI.get(), nullptr);
    ASSERT_NE(Manager()->_blockIapUIBig.get(), nullptr);
    // The two shop blocks come from different templates and go under different holders, so a
    // mix-up of small and big would show here.
    EXPECT_EQ(Manager()->_blockIapUI->transform().parent(), &Object("SmallShop").transform());
    EXPECT_EQ(Manager()->_blockIapUIBig->transform().parent(), &Object("BigShop").transform());
    // Both holders start inactive, so the manager has to switch them on, or the blocks under them
    // would stay invisible.
    EXPECT_TRUE(Shown("SmallShop"));
    EXPECT_TRUE(Shown("BigShop"));

    Manager()->OnEventFinished(); // the chain is done: the final panel a little later
    // Together with the longer run below this brackets the delay: still closed after 0.3 seconds,
    // open once another 0.5 have passed.
    Run(0.3f);
    EXPECT_FALSE(Shown("FinalPanel"));
    world.engine.RunRealSeconds(0.5f);
    EXPECT_TRUE(Shown("FinalPanel"));
}

TEST_F(FestivalManagerTest, ALevelWithoutItsTaskPartsLeavesTheFestivalOff) {
    struct Case {
        const char* name;
        LevelParts parts;
        // The part's name as it appears in the message, which is compared in full, so a change of
        // wording has to be made here too.
        const char* missing;
    };
    // Each row removes one part and leaves the other in place, so the message must name the one
    // that is really gone.
    const Case cases[] = {{"no task manager", {.tasks = false}, "task manager"},
                          {"no task progress bar", {.progress = false}, "task progress bar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Enter(c.parts);
        // The manager itself must survive the missing part: it stays in the level and merely keeps
        // the festival off.
        ASSERT_NE(Manager(), nullptr);
        EXPECT_TRUE(log.Contains(std::string("[FFManager] 'FFManager': the level has no ") + c.missing +
                                 "; the film festival stays off here"));
        EXPECT_FALSE(Manager()->IsEventStarted());
        EXPECT_FALSE(Shown("LiveButton"));
        // Runs past a full minute to reach the late check. The clock is inside the live window and
        // the minimum is 0, so the missing part alone keeps the festival from starting.
        Run(61.0f); // the late check finds the same
        EXPECT_FALSE(Manager()->IsEventStarted());
    }
}

} // namespace

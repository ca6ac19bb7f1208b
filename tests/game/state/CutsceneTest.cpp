/*
 * Plays two timed cut-scenes in a loaded level and checks what they hold back while they run:
 * player movement, screen sleep and adverts. The fixture writes the level files, Enter loads one
 * and hooks both controllers to shared counters, and the tests then step the engine and compare
 * the controller with the monitor, the player and the screen setting. Enter has to run before the
 * lookup helpers, because they search the loaded level. The prestige level and the screen setting
 * are static, so they are put back after each test.
 */
#include "tests/game/state/GameFixture.h"

#include "game/player/PlayerController.h"
#include "game/state/CutscenesMonitor.h"
#include "game/state/PlayableDirectorController.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/TaskScript.h"
#include "game/ui/BannerManager.h"
#include "game/ui/InterstitialAdvManager.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/PlayableDirector.h"
#include "platform/present/Screen.h"
#include "platform/time/Time.h"

#include <string>

using engine::PlayerPrefs;
using engine::SleepTimeout;
using gametest::GameWorld;

namespace {

// Two cut-scenes of 2 s under one monitor: "intro" sits beside its timeline's object, "outro"
// sits on its timeline's object, which is switched off when the level starts.
const char* kCutscenes = R"(,
  {"id": "player", "name": "Player", "components": [{"type": "PlayerController"}]},
  {"id": "cutscenes", "name": "Cutscenes", "components": [{"type": "CutscenesMonitor"}]},
  {"id": "intro", "name": "Intro", "parent": "cutscenes", "components": [
     {"type": "PlayableDirectorController", "fields": {"playableDirector": {"$ref": "introTimeline"}, "cutsceneNumber": 3}}]},
  {"id": "introTimeline", "name": "IntroTimeline", "parent": "intro", "active": false, "components": [
     {"type": "PlayableDirector", "fields": {"duration": 2, "playOnAwake": false}}]},
  {"id": "outro", "name": "Outro", "parent": "cutscenes", "active": false, "components": [
     {"type": "PlayableDirector", "fields": {"duration": 2, "playOnAwake": false}},
     {"type": "PlayableDirectorController", "fields": {"playableDirector": {"$ref": "outro"}, "cutsceneNumber": 4}}]},
  {"id": "task", "name": "Task", "active": false, "components": [{"type": "TaskScript"}]})";

class Cutscenes : public ::testing::Test {
protected:
    // Replaces the plain files that GameWorld wrote under these two names, so it must run before
    // Enter loads one. The text in kCutscenes starts with a comma because CinemaLevel appends it
    // to a list that already has objects.
    void SetUp() override {
        for (const char* level : {"Level_1", "Festival"})
            world.WriteLevel(level, GameWorld::CinemaLevel(kCutscenes));
    }
    void TearDown() override {
        PrestigeLevelManager::prestigeLevel = 0;
        engine::Screen::Reset();
    }

    // The listeners are added after the load, since the controllers come from the level. Both
    // controllers feed the same two counters, so a test sets these to zero before it plays
    // anything.
    void Enter(const std::string& level) {
        world.EnterLevel(level);
        for (const char* name : {"Intro", "Outro"}) {
            PlayableDirectorController& c = Controller(name);
            c.OnPlay.AddListener([this] { ++plays; });
            c.OnPlayed.AddListener([this] { ++ends; });
        }
    }
    // Starts at the active parent and looks among its children, which also reaches Outro while it
    // is switched off.
    static engine::GameObject& Object(const std::string& path) {
        engine::Transform* found = engine::GameObject::Find("Cutscenes")->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    static PlayableDirectorController& Controller(const std::string& name) {
        return *Object(name).GetComponent<PlayableDirectorController>();
    }
    // For Intro this is a separate child object. For Outro it is the controller's own object, so
    // hiding the timeline switches the controller off with it.
    static engine::GameObject& TimelineObject(const PlayableDirectorController& c) {
        return c.playableDirector->gameObject();
    }
    static CutscenesMonitor& Monitor() {
        return *engine::GameObject::Find("Cutscenes")->GetComponent<CutscenesMonitor>();
    }
    static bool PlayerCanMove() { return PlayerController::instance->canMove; }

    GameWorld world;
    int plays = 0;
    int ends = 0;
};

struct PlayCase {
    const char* name;
    const char* controller;
    float skipAt;   // seconds after the start; negative: no skip
    float replayAt; // a second play; negative: none
    // Seconds from the first play to the end, checked to within 0.1 s. The count below is the
    // expected number of OnPlay calls.
    float endsAt;
    int plays;
};

TEST_F(Cutscenes, EachPlayEndsOnceWithThePlayerFreedTheTimelineHiddenAndTheScreenSettingBack) {
    const PlayCase cases[] = {
        {"natural end, beside the timeline", "Intro", -1, -1, 2.0f, 1},
        {"natural end, on the timeline", "Outro", -1, -1, 2.0f, 1},
        {"skip at 1 s, beside the timeline", "Intro", 1.0f, -1, 1.0f, 1},
        {"skip at 1 s, on the timeline", "Outro", 1.0f, -1, 1.0f, 1},
        {"second play at 1 s, beside the timeline", "Intro", -1, 1.0f, 3.0f, 2},
        {"second play at 1 s, on the timeline", "Outro", -1, 1.0f, 3.0f, 2},
    };
    Enter("Level_1");
    ASSERT_EQ(Monitor().cutscenesList.size(), 2u) << "the switched-off controller is listed too";
    // The cases share one loaded level, so each has to leave its controller idle and its timeline
    // hidden for a later case to start from the same state.
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayableDirectorController& controller = Controller(c.controller);
        plays = ends = 0;
        const float start = engine::Time::time;
        controller._PlayCutScene();
        EXPECT_TRUE(controller.isPlaying);
        EXPECT_TRUE(TimelineObject(controller).activeSelf());
        EXPECT_FALSE(PlayerCanMove());
        EXPECT_EQ(engine::Screen::sleepTimeout, SleepTimeout::NeverSleep);

        float endedAt = -1.0f;
        bool skipped = false, replayed = false;
        // The latest expected end is at 3 s. Running on to 5 s leaves time for a stray second
        // OnPlayed call to show up in the count.
        while (engine::Time::time - start < 5.0f) {
            const float t = engine::Time::time - start;
            // The skip and the replay act before the checks of the same frame, so the monitor and
            // the player must agree with the controller at once, without a step between.
            if (c.skipAt >= 0 && !skipped && t >= c.skipAt) {
                skipped = true;
                controller.EndCutscene();
            }
            // Playing again at 1 s restarts the 2 s timeline: the end moves from 2.0 s to 3.0 s,
            // with two OnPlay calls but a single OnPlayed.
            if (c.replayAt >= 0 && !replayed && t >= c.replayAt) {
                replayed = true;
                controller._PlayCutScene();
            }
            EXPECT_EQ(Monitor().IsAnyCutscenePlaying(), controller.isPlaying) << "at " << t << " s";
            EXPECT_EQ(PlayerCanMove(), !controller.isPlaying) << "at " << t << " s";
            // Keeps the first moment found idle. The start value of -1 marks a cut-scene that has
            // not ended, and it fails the check below if the end never comes.
            if (!controller.isPlaying && endedAt < 0) endedAt = t;
            world.engine.Step();
        }
        EXPECT_NEAR(endedAt, c.endsAt, 0.1f);
        EXPECT_EQ(plays, c.plays);
        EXPECT_EQ(ends, 1) << "OnPlayed once per play";
        EXPECT_FALSE(TimelineObject(controller).activeSelf());
        EXPECT_EQ(engine::Screen::sleepTimeout, SleepTimeout::SystemSetting);
        EXPECT_FALSE(Monitor().IsAnyCutscenePlaying());
    }
}

TEST_F(Cutscenes, NothingAtAllPlaysInAnEventLevelOrARebuiltCinema) {
    struct Case {
        const char* name;
        const char* level;
        int prestige;
    } cases[] = {{"event level", "Festival", 0}, {"rebuilt cinema", "Level_1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.level);
        // Set after the load, so the rebuilt cinema differs from a normal one only when the
        // cut-scenes are asked to play.
        PrestigeLevelManager::prestigeLevel = c.prestige;
        plays = ends = 0;
        for (const char* name : {"Intro", "Outro"})
            Controller(name)._PlayCutScene();
        // At 60 frames a second this is 2.5 s, longer than either 2 s timeline, so a late start or
        // end would be counted too.
        world.engine.RunFrames(150);
        EXPECT_EQ(plays, 0);
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(PlayerCanMove());
        EXPECT_FALSE(TimelineObject(Controller("Intro")).activeSelf());
        EXPECT_FALSE(Object("Outro").activeSelf());
        EXPECT_EQ(engine::Screen::sleepTimeout, SleepTimeout::SystemSetting);
        EXPECT_FALSE(Monitor().IsAnyCutscenePlaying());
        PrestigeLevelManager::prestigeLevel = 0;
    }
}

TEST_F(Cutscenes, TheSkipReportCarriesTheMissionAndCutsceneNumbers) {
    Enter("Level_1");
    TaskScript* task = nullptr;
    // Passing true includes inactive objects, which is needed because the level's Task object is
    // switched off. The name picks it out from other TaskScript components.
    for (TaskScript* t : engine::FindObjectsOfType<TaskScript>(true))
        if (t->gameObject().name() == "Task") task = t;
    ASSERT_NE(task, nullptr);
    task->taskNumber = 4;
    PlayableDirectorController& intro = Controller("Intro");
    intro._SetCutSceneMissionNumber(task);
    intro._SetCutSceneMissionNumber(nullptr); // reported, the number stays
    intro.AnalyticsCheckSkip();

    const auto events = world.kit->CallsOf(engine::KitCallKind::LogEvent);
    ASSERT_FALSE(events.empty());
    // AnalyticsCheckSkip was the last call made, so its event is taken from the end of the list,
    // whatever was logged before it.
    const engine::KitCall& skip = events.back();
    EXPECT_EQ(skip.name, "skipButton");
    // Gives -1 for a missing key or a value that is not a 64-bit integer, which cannot match the
    // numbers expected below.
    auto intOf = [&](const std::string& key) -> int64_t {
        for (const auto& [k, v] : skip.params)
            if (k == key && std::holds_alternative<int64_t>(v)) return std::get<int64_t>(v);
        return -1;
    };
    // The reported mission is one above the task number: 4 becomes 5. The other value is Intro's
    // cutsceneNumber from the level text.
    EXPECT_EQ(intOf("missionID"), 5);
    EXPECT_EQ(intOf("narativeID"), 3);
}

} // namespace

// Neither an interstitial nor the banner shows over a playing cut-scene; both come back after it.
TEST_F(Cutscenes, AdvertsWaitForTheCutsceneToEnd) {
    Enter("Level_1");
    world.kit->SetInterstitialReady(true);
    auto& interstitials = engine::GameObject::Create("Interstitials").AddComponent<InterstitialAdvManager>();
    interstitials.cutscenesMonitor = &Monitor();
    engine::GameObject& bannerObject = engine::GameObject::Create("Banner");
    // Keeps the object off while the component gets its fields, so the banner first runs with its
    // monitor already set.
    bannerObject.SetActive(false);
    auto& banner = bannerObject.AddComponent<BannerManager>();
    banner.DebugRemoveBanners = false;
    banner.cutscenesMonitor = &Monitor();
    bannerObject.SetActive(true);
    const auto run = [this](float seconds) {
        const float until = engine::Time::time + seconds;
        while (engine::Time::time < until)
            world.engine.Step();
    };
    run(3.5f); // shown at once, then the checks every 0.3 s
    ASSERT_TRUE(banner.isBannerShowing);

    Controller("Intro")._PlayCutScene();
    // Longer than one 0.3 s check, so the banner has had a chance to notice the cut-scene.
    run(0.5f);
    EXPECT_FALSE(banner.isBannerShowing) << "hidden while the cut-scene plays";
    interstitials.TryShowInterstitial(InterstitialType::ItemPick);
    // The kit has been ready since the start of the test, so the playing cut-scene is what holds
    // the interstitial back.
    EXPECT_EQ(world.kit->CountOf(engine::KitCallKind::ShowInterstitial), 0);

    // Brings the time since the play to 2.5 s: the 2 s cut-scene is over and another banner check
    // fits in the rest.
    run(2.0f);
    ASSERT_FALSE(Monitor().IsAnyCutscenePlaying());
    EXPECT_TRUE(banner.isBannerShowing);
    interstitials.TryShowInterstitial(InterstitialType::ItemPick);
    EXPECT_EQ(world.kit->CountOf(engine::KitCallKind::ShowInterstitial), 1);
}

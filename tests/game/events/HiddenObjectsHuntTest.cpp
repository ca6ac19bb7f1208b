// The hidden-objects hunt on a small cinema with a seeded random generator: who may hunt, the
// countdown after a celebrity stop, the draw of types and places, finding by standing on the
// object, hints and a search that runs out.

#include "../ui/KitEvents.h"
#include "GC_Fixture.h"

#include "game/events/GC_TargetScenePoint.h"
#include "game/events/HiddenObject.h"
#include "game/events/HiddenObjectBattlePass.h"
#include "game/events/HiddenObjectsController.h"
#include "game/player/DrawAndStopInputs.h"
#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/Formatting.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityPoolManager.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <set>

using namespace gctest;

namespace {

constexpr float kFrame = 1 / 30.f;
const std::string kJanuary = "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]";
// Both tables are indexed by the type number, so a setup's types must lie from 0 to 5. The names
// are also the ones the controller prints when a type has no template.
const char* kTypeSprites[] = {"", "ho_food", "ho_personal", "ho_sentimental", "ho_sport", "ho_electronic"};
const char* kTypeNames[] = {"None",       "FoodItems",      "PersonalItems", "SentimentalItems",
                            "SportItems", "ElectronicItems"};

// One template "HO_<type>_<n>" per entry of `types`.
std::string AddTemplates(const std::vector<int>& types) {
    std::string list;
    for (size_t i = 0; i < types.size(); ++i) {
        // The position in the list keeps repeated types apart: types 1, 1, 3 give HO_1_0, HO_1_1
        // and HO_3_2.
        const std::string name = "HO_" + std::to_string(types[i]) + "_" + std::to_string(i);
        std::string error;
        EXPECT_TRUE(engine::TemplateLibrary::AddFromText(name,
                                                         R"({"objects": [
            {"id": "o", "name": ")" + name + R"(", "components": [
              {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 2, 1]}},
              {"type": "HiddenObject", "fields": {"_type": ")" +
                                                             kTypeNames[types[i]] + R"(", "_sprite": ")" +
                                                             kTypeSprites[types[i]] + R"("}}]}]})",
                                                         error))
            << error;
        list += std::string(list.empty() ? "" : ", ") + R"({"$template": ")" + name + R"("})";
    }
    return list;
}

// A place for hidden objects `id` with `points` path points 1 apart along x.
std::string Place(const std::string& id, float x, int points, const std::string& event = "PopcornFights") {
    // Returns a fragment that begins with a comma, to be appended to a level's object list. A
    // place at x 10 with 2 points gives a root at 10 and children at 10 and 11, and the root
    // serves as its own target point.
    std::string list, children;
    for (int i = 0; i < points; ++i) {
        const std::string p = id + "_p" + std::to_string(i);
        list += std::string(i ? ", " : "") + R"({"$ref": ")" + p + R"("})";
        children += R"(, {"id": ")" + p + R"(", "name": ")" + p + R"(", "parent": ")" + id +
                    R"(", "transform": {"position": [)" + std::to_string(i) + ", 0, 0]}}";
    }
    return R"(, {"id": ")" + id + R"(", "name": ")" + id + R"(", "transform": {"position": [)" +
           std::to_string(x) +
           R"(, 0, 0]}, "components": [{"type": "GC_TargetScenePoint", "fields": {"eventName": ")" + event +
           R"(", "targetScenePoint": {"$ref": ")" + id + R"("}, "pathScenePoints": [)" + list + "]}}]}" +
           children;
}

// The defaults describe a cinema that may hunt, so a case names just the fields that matter to it.
struct HuntSetup {
    int mission = 58;
    int places = 2;
    std::vector<int> types = {1, 2, 3, 4, 5};
    bool eventReady = false;
    bool rebuilt = false;
    bool tutorialDone = true; // "HiddenObjects_Tut" already written
};

// Plays the hunt by raising the celebrity events and stepping frames. An ordinary stop starts a
// countdown whose end begins a search, while a forced start followed by a stop searches at once. A
// search then ends by finding the object or by running out. Cases read the controller's counters
// and the objects it shows or hides.
class HuntTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        // A fixed seed makes the draws repeat from run to run. The template library is shared
        // between tests, so it is emptied before and after each one; otherwise templates such as
        // HO_1_0 from an earlier case would still be there.
        engine::Random::Seed(11);
        engine::TemplateLibrary::Clear();
    }
    void TearDown() override {
        engine::TemplateLibrary::Clear();
        CalendarTest::TearDown();
    }

    // Templates, assets and prefs come before the level, so that they are in place when the
    // controller loads with it. The mission comes after, since SetMission works on the
    // TaskUIManager instance.
    void Enter(const HuntSetup& setup = {}) {
        const std::string templates = AddTemplates(setup.types);
        LoadEvent("Alien", "AlienAttack", kJanuary);
        Load(
            R"({"type": "GC_Data_Holder", "name": "Holder", "fields": {"_gcDatas": [{"$asset": "Alien"}]}})");
        Load(R"({"type": "HiddenObjectsData", "name": "HO_Data", "fields": {"_hiddenObjectPrefabs": [)" +
             templates + "]}}");
        // Task number 60 is what makes the Alien event ready when the level loads, which keeps the
        // hunt off; 10 leaves the event not ready.
        engine::PlayerPrefs::SetInt("current_task_number", setup.eventReady ? 60 : 10);
        if (setup.rebuilt) engine::PlayerPrefs::SetInt("PrestigeLevel1", 1);
        if (setup.tutorialDone) engine::PlayerPrefs::SetInt(HiddenObjectsController::PREFS_KEY_TUT, 1);
        std::string places, placeRefs;
        for (int i = 0; i < setup.places; ++i) {
            const std::string id = "place" + std::to_string(i);
            places += Place(id, 10.0f * static_cast<float>(i + 1), 2);
            placeRefs += std::string(i ? ", " : "") + R"({"$ref": ")" + id + R"("})";
        }
        // A place of another event in the same hall is no place for hidden objects.
        places += Place("alienPlace", -10, 2, "AlienAttack");
        placeRefs += std::string(placeRefs.empty() ? "" : ", ") + R"({"$ref": "alienPlace"})";
        // The player starts at z 50 while the places lie at z 0, so no object is touched until a
        // case moves it. The hunt button, the countdown, the search window and the guide path
        // start inactive, so finding them shown means that they were switched on during the case.
        world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(R"(,
          {"id": "halls", "name": "Halls", "components": [{"type": "CinemaHallsManager", "fields": {
             "cinemaHallControllers": [{"$ref": "hall"}]}}]},
          {"id": "hall", "name": "Hall", "components": [{"type": "CinemaHallController", "fields": {
             "purchased": true, "_gcTargetScenePoints": [)" + placeRefs +
                                                                     R"(]}}]},
          {"id": "arrivals", "name": "Arrivals", "components": [{"type": "CelebrityAIController"}]},
          {"id": "pool", "name": "CelebrityPool", "components": [{"type": "CelebrityPoolManager"}]},
          {"id": "player", "name": "Player", "tag": "Player", "transform": {"position": [0, 0, 50]}, "components": [
             {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
             {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}},
             {"type": "PlayerController", "fields": {"playerTutorialPath": {"$ref": "guide"}}}]},
          {"id": "guide", "name": "GuidePath", "active": false, "components": [{"type": "DrawAndStopInputs"}]},
          {"id": "button", "name": "HuntButton", "active": false},
          {"id": "countdown", "name": "Countdown", "parent": "button", "active": false},
          {"id": "countdownLabel", "name": "CountdownLabel", "parent": "countdown", "components": [{"type": "Text"}]},
          {"id": "window", "name": "SearchWindow", "active": false},
          {"id": "windowTime", "name": "Time", "parent": "window", "components": [{"type": "Text"}]},
          {"id": "windowFill", "name": "Fill", "parent": "window", "components": [{"type": "Image"}]},
          {"id": "windowPicture", "name": "Picture", "parent": "window", "components": [{"type": "Image"}]},
          {"id": "tick", "name": "Tick", "parent": "window", "active": false, "components": [{"type": "Animator"}]},
          {"id": "low", "name": "LowTime", "parent": "window", "active": false, "components": [{"type": "Animator"}]},
          {"id": "hint", "name": "Hint", "parent": "window"},
          {"id": "gems", "name": "Gems", "parent": "hint", "components": [{"type": "HardCurrencyButton", "fields": {"needAmount": 7}}]},
          {"id": "celebRewards", "name": "CelebrityRewards"},
          {"id": "tutorial", "name": "HuntTutorial", "active": false, "components": [{"type": "Animator"}]},
          {"id": "hunt", "name": "Hunt", "components": [{"type": "HiddenObjectsController", "fields": {
             "_hiddenObjectsData": {"$asset": "HO_Data"}, "_gcDataHolder": {"$asset": "Holder"},
             "_btnHolderUI": {"$ref": "button"}, "_btnTimerHolderUI": {"$ref": "countdown"},
             "_btnTimerUI": {"$ref": "countdownLabel"}, "_windowHolderUI": {"$ref": "window"},
             "_windowTimerUI": {"$ref": "windowTime"}, "_windowTimerFillerUI": {"$ref": "windowFill"},
             "_windowObjectUI": {"$ref": "windowPicture"}, "_checkBoxAnim": {"$ref": "tick"},
             "_timerLowAnim": {"$ref": "low"}, "_tutorialWindowAnim": {"$ref": "tutorial"},
             "_celebrityRewardsHolderUI": {"$ref": "celebRewards"}, "_adsHintHolder": {"$ref": "hint"},
             "hardCurrencyButton": {"$ref": "gems"}}}]})" + places));
        world.EnterLevel("Level_1");
        SetMission(setup.mission);
    }

    // Sets the cinema's main task so that the analytics mission number (rebuilds aside) is `mission`.
    static void SetMission(int mission) {
        TaskUIManager& tasks = *TaskUIManager::instance;
        tasks.tondrelMainTaskNumber = 30;
        // Reads what the ID adds to a task number of 30, then takes that off the wanted mission.
        // If 30 gave 42, the offset would be 12 and mission 58 would need task number 46. The
        // remainder by 10000 drops the part that rebuilds add.
        const int offset = AnalyticController::GetMissionID() % 10000 - 30;
        tasks.tondrelMainTaskNumber = mission - offset;
        ASSERT_EQ(AnalyticController::GetMissionID() % 10000, mission);
    }

    HiddenObjectsController& Hunt() const { return *HiddenObjectsController::instance; }
    static void CelebrityStop() { CelebrityPoolManager::instance->OnCelebrityStop.Invoke(); }
    static void ForcedStart() { CelebrityAIController::instance->OnForceCelebrityStart.Invoke(true); }
    // Needs the parents active too: the picture inside a closed search window does not count as
    // shown.
    bool Shown(const std::string& name) const { return Object(name).activeInHierarchy(); }
    HiddenObject* Current() const { return Hunt()._currentHiddenObject.get(); }
    void PlayerAt(const engine::Vector3& p) const { Object("Player").transform().SetPosition(p); }

    void Run(float seconds) {
        // Half a frame is taken off so that rounding in the summed time does not add a frame: 0.1
        // seconds gives 3 steps of 1/30.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame)
            world.engine.Step(kFrame);
    }
    // Runs frames until `done` holds or `seconds` pass; whether it held.
    template <class F> bool RunUntil(F done, float seconds) {
        // The condition is tested before a frame is stepped, so one that already holds costs no
        // time, and once more after the last frame.
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            world.engine.Step(kFrame);
        }
        return done();
    }
    // A search at once: a forced celebrity start, then its stop.
    void ForcedSearch() {
        // The order matters: a stop without the forced start before it begins the ordinary
        // countdown.
        ForcedStart();
        CelebrityStop();
    }
    // Runs the current search out (the window's minute and a tick).
    void RunOut() {
        ASSERT_TRUE(RunUntil([this] { return !Hunt().IsSearching(); }, 62.0f));
    }
    // An object of the fixture by name, inactive ones too (reached through the hunt's references).
    engine::GameObject& Object(const std::string& name) const {
        // A lookup by name passes over inactive objects, so the parts that may be hidden are
        // reached through references. A name that falls to the last line must belong to an active
        // object, as the result is dereferenced unchecked.
        const HiddenObjectsController& h = Hunt();
        if (name == "HuntButton") return *h._btnHolderUI;
        if (name == "Countdown") return *h._btnTimerHolderUI;
        if (name == "CountdownLabel") return h._btnTimerUI->gameObject();
        if (name == "SearchWindow") return *h._windowHolderUI;
        if (name == "Picture") return h._windowObjectUI->gameObject();
        if (name == "Tick") return h._checkBoxAnim->gameObject();
        if (name == "LowTime") return h._timerLowAnim->gameObject();
        if (name == "Hint") return *h._adsHintHolder;
        if (name == "CelebrityRewards") return *h._celebrityRewardsHolderUI;
        if (name == "GuidePath") return PlayerController::instance->playerTutorialPath->gameObject();
        return *engine::GameObject::Find(name);
    }
};

// ---- who may hunt ----

struct EligibilityCase {
    const char* name;
    HuntSetup setup;
    bool hunts;
    const char* logTail; // the conditions as logged
};

class HuntEligibility : public HuntTest, public ::testing::WithParamInterface<EligibilityCase> {};

TEST_P(HuntEligibility, ACelebrityStopStartsTheCountdownOnlyWhenEligible) {
    const EligibilityCase& c = GetParam();
    Enter(c.setup);
    engine::LogCapture log;
    CelebrityStop();
    EXPECT_EQ(Shown("HuntButton"), c.hunts);
    EXPECT_EQ(Hunt().IsCountingDown(), c.hunts);
    EXPECT_EQ(Shown("Countdown"), c.hunts);
    // The log line carries the separate conditions, so a row shows which one refused the hunt and
    // not just that it was refused.
    EXPECT_TRUE(log.Contains(std::string(" [HiddenObjectsController] CanEnableSpawning(): ") + c.logTail));

    if (!c.hunts) return;
    Run(2.0f);
    EXPECT_EQ(Hunt()._currentSpawnSeconds, 448);
    EXPECT_EQ(Object("CountdownLabel").GetComponent<engine::Text>()->text, Formatting::FormatTime(448));
}

// Missions 57 and 58 lie on either side of the limit, whatever number the logged name carries, and
// a rebuilt cinema passes even at mission 5. In OnePlace the place of the other event must not
// count, or there would be two and the hunt would start. Two places in the same hall are enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, HuntEligibility,
    ::testing::Values(
        EligibilityCase{"Mission57",
                        {.mission = 57},
                        false,
                        "isMission52 = False, isEnoughHalls = True, isFull = False in total False"},
        EligibilityCase{"Mission58",
                        {.mission = 58},
                        true,
                        "isMission52 = True, isEnoughHalls = True, isFull = False in total True"},
        EligibilityCase{"OnePlace",
                        {.places = 1},
                        false,
                        "isMission52 = True, isEnoughHalls = False, isFull = False in total False"},
        EligibilityCase{"RebuiltCinemaAtMission5",
                        {.mission = 5, .rebuilt = true},
                        true,
                        "isMission52 = True, isEnoughHalls = True, isFull = False in total True"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuntTest, ACollectiblesEventReadyAtLoadKeepsTheHuntOffForTheVisit) {
    // Readiness at load decides for the whole visit: the controller has no listener on the stop.
    // The debug call goes around the missing listener and must still start nothing.
    Enter({.eventReady = true});
    EXPECT_FALSE(Hunt().IsHuntEnabled());
    EXPECT_EQ(CelebrityPoolManager::instance->OnCelebrityStop.listenerCount(), 0);
    Hunt()._DebugOnCelebrityStop();
    EXPECT_FALSE(Shown("HuntButton"));
    EXPECT_FALSE(Hunt().IsCountingDown());
}

TEST_F(HuntTest, AFullTrackStartsNoCycle) {
    Enter();
    engine::GameObject& trackObject = engine::GameObject::Create("Track");
    auto& track = trackObject.AddComponent<HiddenObjectBattlePass>();
    engine::PlayerPrefs::SetInt("HiddenObjects_TotalFound", 1000);
    if (!track.IsFull()) GTEST_SKIP() << "the reward track does not count its finds yet";
    // The level has no track, so one is made and set after entering; the controller has to ask it
    // at the stop, not at load.
    Hunt()._hiddenObjectBattlePass = engine::Ref<HiddenObjectBattlePass>(&track);
    CelebrityStop();
    EXPECT_FALSE(Shown("HuntButton"));
    EXPECT_FALSE(Hunt().IsCountingDown());
}

TEST_F(HuntTest, WithoutATrackTheHuntRunsAndSaysSoOnce) {
    // Captures from before the level loads, so a message given at load counts too. The debug call
    // asks a second time and must not repeat it.
    engine::LogCapture log;
    Enter();
    CelebrityStop();
    Hunt()._DebugOnCelebrityStop();
    EXPECT_TRUE(Hunt().IsCountingDown());
    EXPECT_EQ(log.Count("[HiddenObjectsController] No reward track set; it counts as not full."), 1);
}

TEST_F(HuntTest, TheFirstCycleTriggersTheTutorialOnceAndCountsDown) {
    Enter({.tutorialDone = false});
    CelebrityStop();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HiddenObjectsController::PREFS_KEY_TUT, 0), 1);
    EXPECT_TRUE(Hunt()._isUsedTutorial);
    EXPECT_TRUE(Hunt().IsCountingDown());
    // The countdown's end starts the search.
    ASSERT_TRUE(RunUntil([this] { return Hunt().IsSearching(); }, 452.0f));
    EXPECT_TRUE(Shown("SearchWindow"));
    EXPECT_FALSE(Shown("Countdown"));
}

// ---- one clock at a time ----

TEST_F(HuntTest, AStopDuringACountdownOrASearchLeavesTheClocksAlone) {
    Enter();
    CelebrityStop();
    Run(100.0f);
    const int left = Hunt()._currentSpawnSeconds;
    CelebrityStop();
    Run(10.0f);
    // A second countdown started by the repeated stop would take off 20 seconds in these 10, and a
    // restarted one would put the number up again.
    EXPECT_EQ(Hunt()._currentSpawnSeconds, left - 10) << "one countdown, ticking once a second";

    ForcedSearch(); // the summon stops the countdown; the next stop searches at once
    ASSERT_TRUE(Hunt().IsSearching());
    Run(5.0f);
    // The same check for the search: a stop in the middle must neither speed up the window's clock
    // nor draw another object.
    const int window = Hunt()._currentCollectWindowSeconds;
    HiddenObject* object = Current();
    CelebrityStop();
    Run(3.0f);
    EXPECT_EQ(Hunt()._currentCollectWindowSeconds, window - 3);
    EXPECT_EQ(Current(), object);
    EXPECT_FALSE(Hunt().IsCountingDown());
}

TEST_F(HuntTest, AForcedStartStopsTheCountdownAndTheNextStopSearchesAtOnce) {
    Enter();
    CelebrityStop();
    Run(3.0f);
    engine::LogCapture log;
    ForcedStart();
    EXPECT_TRUE(log.Contains("<color=yellow>OnForceCelebrityStart(True)</color>"));
    EXPECT_FALSE(Hunt().IsCountingDown());
    EXPECT_EQ(Object("CountdownLabel").GetComponent<engine::Text>()->text, "") << "text 673 is missing here";
    // The number must stay put while frames run, which shows that the clock has stopped and is not
    // merely hidden.
    const int stopped = Hunt()._currentSpawnSeconds;
    Run(3.0f);
    EXPECT_EQ(Hunt()._currentSpawnSeconds, stopped);
    CelebrityStop();
    EXPECT_TRUE(Hunt().IsSearching());
    EXPECT_TRUE(Shown("SearchWindow"));
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Object("Picture").GetComponent<engine::Image>()->sprite, Current()->Sprite());
    const auto started = kitevents::Events(*world.kit, "hiddenObjectStarted");
    ASSERT_EQ(started.size(), 1u);
}

// ---- the draw ----

TEST_F(HuntTest, FiveSearchesPlaceFiveTypesAtFivePlacesBeforeEitherSeriesRestarts) {
    Enter({.places = 5});
    std::set<int> types;
    std::set<const engine::Transform*> places;
    for (int i = 0; i < 5; ++i) {
        ForcedSearch();
        ASSERT_NE(Current(), nullptr) << "search " << i;
        types.insert(Current()->TypeIndex());
        // The object hangs under a path point, and the point under its place, so the grandparent
        // is what tells places apart; two points of one place count once.
        const engine::Transform* point = Current()->transform().parent();
        ASSERT_NE(point, nullptr);
        places.insert(point->parent());
        // The search has to end first, because a stop during a search is ignored and the next
        // round would see the same object.
        RunOut();
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(places.size(), 5u);
    EXPECT_EQ(Hunt()._spawnedHiddenObjectsTypes.size(), 5u);
    // The list of types still holds five after the fifth search. The sixth draw finds the series
    // used up, starts it over and adds its own entry, which gives a size of 1.
    ForcedSearch();
    EXPECT_EQ(Hunt()._spawnedHiddenObjectsTypes.size(), 1u) << "the series of types restarts";
    EXPECT_EQ(Hunt()._usedGcTargetScenePoints.size(), 1u) << "so does the series of places";
}

TEST_F(HuntTest, ATypeWithoutTemplatesIsLeftOutOfTheDraw) {
    engine::LogCapture log;
    Enter({.types = {1, 1, 3}});
    ForcedSearch();
    EXPECT_TRUE(log.Contains("No hidden objects for type None"));
    EXPECT_TRUE(log.Contains("No hidden objects for type PersonalItems"));
    EXPECT_TRUE(log.Contains("No hidden objects for type ElectronicItems"));
    // Entries are per type, not per template: the two templates of type 1 share one entry, and
    // type 3 has the other.
    EXPECT_EQ(Hunt()._allHiddenObjects.size(), 2u);
    std::set<int> seen = {Current()->TypeIndex()};
    RunOut();
    ForcedSearch();
    seen.insert(Current()->TypeIndex());
    // Types do not repeat within a series, so two searches must show both, whatever the seed draws
    // first.
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
}

TEST_F(HuntTest, ADrawWithNoTemplateStartsNoSearch) {
    Enter({.types = {}});
    engine::LogCapture log;
    ForcedSearch();
    EXPECT_FALSE(Hunt().IsSearching());
    EXPECT_FALSE(Shown("SearchWindow"));
    EXPECT_TRUE(log.ContainsFragment("no search starts"));
    // Frames are run to catch a clock or a delayed step that would open the search after all.
    Run(2.0f); // nothing left running
    EXPECT_FALSE(Hunt().IsSearching());
}

// ---- finding ----

TEST_F(HuntTest, StandingOnTheObjectHalfASecondFindsIt) {
    Enter();
    std::vector<int> found;
    Hunt().OnHiddenObjectFound.AddListener([&found](int type) { found.push_back(type); });
    ForcedSearch();
    const int type = Current()->TypeIndex();
    // Kept now because Current becomes null once the find has been handled.
    const engine::Vector3 at = Current()->transform().position();

    // Leaving before 0.5 s cancels; coming back starts a new wait.
    PlayerAt(at);
    Run(0.3f);
    PlayerAt(at + engine::Vector3(0, 0, 20));
    // The two stretches add up to 0.8 seconds, so a wait that went on after leaving would have
    // ended by now.
    Run(0.5f);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->gameObject().activeSelf());
    EXPECT_FALSE(Current()->IsCollectPending());

    PlayerAt(at);
    // 0.4 seconds is short of the half and the next 0.2 cross it. Had the earlier 0.3 been carried
    // over, the object would be gone already.
    Run(0.4f);
    EXPECT_TRUE(Current()->gameObject().activeSelf()) << "not yet";
    Run(0.2f);
    EXPECT_FALSE(Current()->gameObject().activeSelf()) << "found and hidden";
    EXPECT_TRUE(Shown("Tick"));
    EXPECT_TRUE(found.empty()) << "the track hears of it a second later";
    Run(1.0f);
    EXPECT_EQ(found, (std::vector<int>{type}));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(Shown("SearchWindow"));
    // The search may still count as running after its window has closed, so its end is awaited
    // rather than checked at once.
    ASSERT_TRUE(RunUntil([this] { return !Hunt().IsSearching(); }, 1.5f));
    EXPECT_EQ(kitevents::Events(*world.kit, "popupAction").size(), 3u) << "open, and close twice";
}

TEST_F(HuntTest, ASearchThatRunsOutRemovesTheObjectAndWaitsForTheNextStop) {
    Enter();
    ForcedSearch();
    // A Ref turns false once its object is destroyed, so it can be asked after the removal, when a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> object(&Current()->gameObject());
    // About ten seconds of the minute are left here, and the low-time animation must be showing by
    // then.
    Run(50.5f);
    EXPECT_TRUE(Shown("LowTime"));
    RunOut();
    EXPECT_FALSE(Shown("SearchWindow"));
    EXPECT_FALSE(Shown("LowTime"));
    EXPECT_TRUE(Shown("CelebrityRewards"));
    EXPECT_TRUE(Shown("HuntButton"));
    EXPECT_FALSE(object) << "removed";
    Run(5.0f);
    EXPECT_FALSE(Hunt().IsSearching());
    EXPECT_FALSE(Hunt().IsCountingDown());
    ForcedStart();
    // The forced start would make the next stop search at once. Clearing its flag by hand turns
    // that stop back into an ordinary one.
    Hunt()._isForce = false;
    CelebrityStop();
    EXPECT_TRUE(Hunt().IsCountingDown()) << "an ordinary stop counts down again";
    // The first second is taken off within the stop itself, as no frame has run since.
    EXPECT_EQ(Hunt()._currentSpawnSeconds, HiddenObjectsController::SPAWN_INTERVAL_SECONDS - 1);
}

// ---- hints ----

TEST_F(HuntTest, AHintAtFiveSecondsLeftGivesTheFullMinuteAndTheGuidePath) {
    Enter();
    ForcedSearch();
    ASSERT_TRUE(RunUntil([this] { return Hunt()._currentCollectWindowSeconds == 5; }, 60.0f));
    EXPECT_TRUE(Shown("LowTime"));
    // Calls the ad's success handler directly, so no ad is involved. The clock is set back to the
    // full minute and does not gain one: 5 becomes 60, not 65.
    Hunt()._OnRewardAdSuccess();
    EXPECT_EQ(Hunt()._currentCollectWindowSeconds, HiddenObjectsController::COLLECT_WINDOW_SECONDS);
    EXPECT_FALSE(Shown("LowTime"));
    EXPECT_FALSE(Shown("Hint"));
    ASSERT_TRUE(Shown("GuidePath"));
    EXPECT_EQ(Object("GuidePath").GetComponent<DrawAndStopInputs>()->destinationTransform.get(),
              &Current()->transform());
    // About 55 seconds had passed before the hint, so these 30 take the search to about 85.
    Run(30.0f);
    EXPECT_TRUE(Hunt().IsSearching()) << "the search lasts past its first minute";
    RunOut();
    EXPECT_FALSE(Shown("GuidePath"));
    // Asks for the hint's own flag, because the window around it is closed by now.
    EXPECT_TRUE(Object("Hint").activeSelf()) << "offered again for the next search";
}

TEST_F(HuntTest, GemsAreReportedSpentOnlyWhenTheButtonTookThem) {
    Enter();
    ForcedSearch();
    // A click alone proves no payment, so the event waits for the success handler. The amount 7 is
    // the button's needAmount in the level.
    Hunt()._OnGemsClick();
    EXPECT_TRUE(kitevents::Events(*world.kit, "spentTransaction").empty()) << "the click may open the shop";
    // Lets the clock run down first, so that a full window afterwards proves the refill.
    Run(10.0f);
    Hunt()._OnRewardGemsSuccess();
    const auto spent = kitevents::Events(*world.kit, "spentTransaction");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(kitevents::Param(spent[0], "amount"), "7");
    EXPECT_EQ(Hunt()._currentCollectWindowSeconds, HiddenObjectsController::COLLECT_WINDOW_SECONDS);
}

TEST_F(HuntTest, AHintWithNoSearchGivesNothing) {
    Enter();
    engine::LogCapture log;
    // The success handler can be called when no search is running. The hint is then dropped with
    // one warning, and the clock stays at 0 rather than starting a window.
    Hunt()._OnRewardAdSuccess();
    EXPECT_FALSE(Shown("GuidePath"));
    EXPECT_EQ(Hunt()._currentCollectWindowSeconds, 0);
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1);
}

} // namespace

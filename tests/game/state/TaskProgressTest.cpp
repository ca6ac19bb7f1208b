// The task progress bar on a ten-task chain: stars moving the bar and a task change clearing
// them, the points' fill one call late, milestones finished by task number, a rebuilt cinema with
// only its VIP point, the percent text; and the event level's reward milestones, paid once per
// percent for good, with their reports and the end of the event.

#include "tests/game/state/GameFixture.h"
#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include "game/player/BuildingZone.h"
#include "game/state/CinemaItemEvent.h"
#include "game/state/EconomicManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/TaskProgress.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PlayerPrefs;
using kitevents::Events;
using kitevents::Param;

namespace {

// Ten tasks; regular milestones at tasks 4, 8 and 9; event milestones at 25 (10 gems), 50
// (3 coupons) and 100 percent (20 gems); a VIP room at task 6; a 500 pixel wide points slider;
// sliders ten times the default speed.
std::string ProgressLevel() {
    // Each task fragment starts with a comma because it is spliced in straight after the holder
    // object. The ids run from t0 to t9, so one finished task is worth 10 percent of the bar.
    std::string tasks;
    for (int i = 0; i < 10; ++i) {
        const std::string id = "t" + std::to_string(i);
        tasks += R"(, {"id": ")" + id + R"(", "name": ")" + id + R"(", "parent": "holder", "active": false,
          "components": [{"type": "TaskScript", "fields": {"taskReward": 1, "amountToCompleteTask": 1}}]})";
    }
    // Objects are wired through $ref ids, so an id changed here must change in each reference to
    // it. The JSON carries both milestone lists: the tests see pointsData at work in Level_1 and
    // pointsDataEvent in Festival.
    return R"({"objects": [
      {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
         "remoteControlParameters": {"$asset": "RemoteControlParameters"},
         "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}],
         "scenesEventData": [{"$asset": "Scene_Festival"}]}}]},
      {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem"}]},
      {"id": "prestige", "name": "Prestige", "components": [{"type": "PrestigeLevelManager", "fields": {"enableDebugLogs": false}}]},
      {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager", "fields": {"tasksHolder": {"$ref": "holder"}}}]},
      {"id": "holder", "name": "Holder"})" +
           tasks + screenstest::StoreObjects() + R"(,
      {"id": "vipZone", "name": "VipZone", "components": [{"type": "BuildingZone"}]},
      {"id": "canvas", "name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}]},
      {"id": "progress", "name": "Progress", "parent": "canvas", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [500, 20]}}, "components": [{"type": "Slider"}]},
      {"id": "points", "name": "Points", "parent": "canvas", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [500, 20]}}, "components": [{"type": "Slider"}]},
      {"id": "percent", "name": "Percent", "parent": "canvas", "components": [{"type": "Text"}]},
      {"id": "finishedParent", "name": "Finished", "parent": "points", "transform": {"type": "RectTransform"}},
      {"id": "vipParent", "name": "Vip", "parent": "points", "transform": {"type": "RectTransform"}},
      {"id": "pointTemplate", "name": "Point", "active": false, "transform": {"type": "RectTransform"}, "components": [
         {"type": "CinemaItemEvent", "fields": {"finishedObject": {"$ref": "ptDone"}, "targetObjectRegular": {"$ref": "ptOpen"},
            "targetObject": {"$ref": "ptEvent"}, "rewardAmount": {"$ref": "ptAmount"}}}]},
      {"id": "ptDone", "name": "Done", "parent": "pointTemplate"},
      {"id": "ptOpen", "name": "Open", "parent": "pointTemplate"},
      {"id": "ptEvent", "name": "Reward", "parent": "pointTemplate"},
      {"id": "ptAmount", "name": "Amount", "parent": "pointTemplate", "components": [{"type": "Text"}]},
      {"id": "marker", "name": "Milestone", "active": false},
      {"id": "bar", "name": "TaskProgress", "components": [{"type": "TaskProgress", "fields": {
         "sliderProgress": {"$ref": "progress"}, "sliderPoints": {"$ref": "points"}, "textPercent": {"$ref": "percent"},
         "finishedPointsParent": {"$ref": "finishedParent"}, "vipPointParent": {"$ref": "vipParent"},
         "pointTemplate": {"$ref": "pointTemplate"}, "finishedMarkerTemplate": {"$ref": "marker"},
         "buildingZone": {"$ref": "vipZone"}, "taskVipNumber": 6, "speed": 50, "taskVipDescriptionKey": 7,
         "pointsData": [{"TaskNumber": 4, "taskDescriptionKey": 1}, {"TaskNumber": 8, "taskDescriptionKey": 2},
                        {"TaskNumber": 9, "taskDescriptionKey": 3}],
         "pointsDataEvent": [{"TaskPercent": 25, "currencyType": "gems", "amount": 10},
                             {"TaskPercent": 50, "currencyType": "coupons", "amount": 3},
                             {"TaskPercent": 100, "currencyType": "gems", "amount": 20}],
         "OnEventFinished": )" +
           screenstest::NoteCall("eventFinished") + "}}]}]}";
}

// Each test calls Enter before it touches Chain or Bar, because both dereference static instances
// that a loaded level has to provide. Text, star counts and rewards are checked right after a
// change, while final slider values are read only after Settle.
class ProgressBar : public ::testing::Test {
protected:
    void SetUp() override {
        Locale::SetCurrentLanguage("English");
        // Both levels get identical content, so any difference in behaviour between them comes
        // from which level was entered, not from its objects.
        for (const char* level : {"Level_1", "Festival"})
            world.WriteLevel(level, ProgressLevel());
        // These are statics and outlive the world of a single test, so stars or a level left by
        // one test would shift the percentages of the next.
        ProgressManager::starsAmount = 0;
        ProgressManager::playerLevel = 1;
    }
    void TearDown() override { Locale::Reset(); }

    // Enters the level with its chain at `task` and lets the bar's first display run.
    void Enter(const std::string& level, int task) {
        // The level must be loaded before the task number is set, since the chain comes with it.
        // Calls are cleared last, so later event counts leave out whatever loading and the first
        // display sent.
        world.EnterCleanly(level);
        Chain().SetCurrentTaskNumber(task);
        world.Frames(90);
        world.kit->ClearCalls();
    }
    static TaskUIManager& Chain() { return *TaskUIManager::instance; }
    static TaskProgress& Bar() { return *TaskProgress::instance; }
    static std::string Percent() { return Bar().textPercent->text; }
    // Long enough for the sliders to reach their targets at the raised speed set in the level; a
    // lower speed there would need more frames here.
    void Settle() { world.Frames(200); }
    static engine::Transform& Finished() { return Bar().finishedPointsParent->transform(); }
    // The component pointer is dereferenced unchecked, so the child must exist and carry a
    // CinemaItemEvent. Tests that depend on the number of points assert childCount first.
    static CinemaItemEvent& PointOf(engine::Transform& parent, int i) {
        return *parent.GetChild(i).gameObject().GetComponent<CinemaItemEvent>();
    }

    screenstest::ScreensWorld world;
};

TEST_F(ProgressBar, StarsMoveTheBarAndATaskChangeClearsThem) {
    Enter("Level_1", 2);
    ASSERT_EQ(Chain().totalTaskCount, 10);
    EXPECT_EQ(Percent(), "20%");
    // Two of ten tasks give 20 percent and the five stars add 0.1, hence 20.1. The count and the
    // text change within this call; only the slider needs frames to follow.
    ProgressManager::AddStars(5); // 5 x 10 / 500 percent
    EXPECT_EQ(Bar().starsCount, 5);
    EXPECT_EQ(Percent(), "20.1%");
    Settle();
    EXPECT_NEAR(Bar().sliderProgress->value(), 20.1f, 1e-4f);
    // The result is exactly 30 percent and not 30.1, which shows that the stars of the previous
    // task are dropped rather than carried over.
    Chain().SetCurrentTaskNumber(3);
    EXPECT_EQ(Bar().starsCount, 0);
    EXPECT_EQ(Percent(), "30%");
    // After a single frame the value must lie strictly between the old and new targets: equal to
    // 20.1 would mean no movement, equal to 30 a jump.
    world.Frames(1);
    EXPECT_GT(Bar().sliderProgress->value(), 20.1f);
    EXPECT_LT(Bar().sliderProgress->value(), 30.0f) << "eased over game time";
    Settle();
    EXPECT_FLOAT_EQ(Bar().sliderProgress->value(), 30.0f);
}

TEST_F(ProgressBar, ThePointsFillMovesOneCallAfterANewMilestone) {
    Enter("Level_1", 2); // the task notice finds milestone 4, the first display moves to it
    Settle();
    EXPECT_EQ(Bar().curPoint, 4);
    EXPECT_FLOAT_EQ(Bar().sliderPoints->value(), 40.0f);
    // Task 5 is past milestone 4, so the target becomes 8 at once. The fill still goes to the
    // milestone held before the call, so it rests at 40 however long the frames run.
    Chain().SetCurrentTaskNumber(5);
    Settle();
    EXPECT_EQ(Bar().curPoint, 8);
    EXPECT_FLOAT_EQ(Bar().sliderPoints->value(), 40.0f);
    // Any further refresh lets the fill catch up. Milestone 8 of ten tasks gives 80 percent, and
    // one star adds 10 / 500 = 0.02, hence 80.02.
    ProgressManager::AddStars(1);
    Settle();
    EXPECT_NEAR(Bar().sliderPoints->value(), 80.02f, 1e-3f);
}

TEST_F(ProgressBar, MilestonesFinishByTaskNumber) {
    Enter("Level_1", 3);
    // Milestone 4 counts as reached from task 3 on; 8 is the open target; 9 is not shown yet.
    ASSERT_EQ(Finished().childCount(), 2);
    EXPECT_TRUE(PointOf(Finished(), 0).isFinished);
    EXPECT_FALSE(PointOf(Finished(), 1).isFinished);
    EXPECT_EQ(Finished().GetChild(1).gameObject().name(), "Milestone_1");
    // The position follows from the share of the chain: 8 / 10 of the 500 pixel slider is 400. The
    // name's suffix is the index in pointsData, counted from 0, so task 8 is Milestone_1.
    EXPECT_FLOAT_EQ(Finished().GetChild(1).gameObject().transform().localPosition().x, 400.0f);
    // Ten is one past the last task index, the state of a completed chain. Now milestone 9 appears
    // as well and no open target remains.
    Chain().SetCurrentTaskNumber(10);
    ASSERT_EQ(Finished().childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(PointOf(Finished(), i).isFinished) << i;
}

TEST_F(ProgressBar, ARebuiltCinemaShowsOnlyItsVipPoint) {
    // The prestige value is written before Enter so that the level already starts as a rebuilt
    // cinema.
    PlayerPrefs::SetInt("PrestigeLevel1", 1);
    Enter("Level_1", 3);
    EXPECT_FALSE(Bar().finishedPointsParent->activeSelf()) << "no regular milestones";
    const int points = Finished().childCount();
    // Task 9 is past milestones 4 and 8, so a refresh in an ordinary cinema would have changed the
    // points; the unchanged count shows that it is skipped here.
    Chain().SetCurrentTaskNumber(9);
    EXPECT_EQ(Finished().childCount(), points) << "and no refresh of them";
    engine::Transform& vip = Bar().vipPointParent->transform();
    ASSERT_EQ(vip.childCount(), 1);
    // The chain is already beyond taskVipNumber 6, yet the point stays open. What finishes it is
    // the zone's OnBuilt event, not the task number.
    EXPECT_FALSE(PointOf(vip, 0).isFinished);
    Bar().buildingZone->OnBuilt.Invoke();
    EXPECT_TRUE(PointOf(vip, 0).isFinished);
}

// The name becomes part of the test's name, so it may hold only letters and digits, without
// spaces.
struct PercentCase {
    const char* name;
    float percent;
    const char* text;
};

class PercentText : public ::testing::TestWithParam<PercentCase> {};

// Rounding goes up, never to the nearest: 33.33 becomes 33.4, and 0.01 already shows as 0.1, so
// slight progress is visible. Whole values lose their decimal.
TEST_P(PercentText, RoundsUpToATenth) {
    EXPECT_EQ(TaskProgress::PercentText(GetParam().percent), GetParam().text);
}

// The last case guards against rounding up float noise: 30.1f is stored slightly above 30.1, and a
// bare ceiling to tenths would turn it into 30.2.
INSTANTIATE_TEST_SUITE_P(Values, PercentText,
                         ::testing::Values(PercentCase{"AThird", 33.33f, "33.4%"},
                                           PercentCase{"Half", 50.0f, "50%"},
                                           PercentCase{"Nothing", 0.0f, "0%"},
                                           PercentCase{"All", 100.0f, "100%"},
                                           PercentCase{"ALittle", 0.01f, "0.1%"},
                                           PercentCase{"ATenthStoredAHairAbove", 30.1f, "30.1%"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressBar, EventMilestonesPayOnceForGood) {
    Enter("Festival", 0);
    // The balance is read after entering, so the checks compare differences and don't depend on
    // what the player starts with.
    const int gems = EconomicManager::gemsAmount();
    // Thirty percent passes the 25 percent milestone but not the one at 50, so exactly one reward
    // of 10 gems is due, with one report of each kind.
    Chain().SetCurrentTaskNumber(3); // 30 percent
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 10);
    EXPECT_EQ(PlayerPrefs::GetInt("RewardEvent_25"), 1);
    EXPECT_EQ(Bar().GetProgressRewardLvl(), 1);
    const std::vector<engine::KitCall> income = Events(*world.kit, "incomeTransaction");
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(Param(income[0], "category"), "Milestone25");
    EXPECT_EQ(Param(income[0], "source"), "LO_FilmFestival");
    EXPECT_EQ(Events(*world.kit, "LiveOpsProgress").size(), 1u);
    EXPECT_EQ(Events(*world.kit, "LiveOpsReward").size(), 1u);
    ASSERT_EQ(Events(*world.kit, "cinemaMilestoneReached").size(), 1u);

    // A star refreshes the bar at 30.02 percent, still above 25, so a payout that looked only at
    // the percentage would be repeated here.
    ProgressManager::AddStars(1);
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 10) << "a shown milestone pays nothing again";
    EXPECT_EQ(screenstest::TestEventLog::Count("eventFinished"), 0);

    engine::LogCapture logs;
    // Jumping to 100 percent passes two milestones in one call, and both are paid: 3 coupons and
    // 20 gems. Gems therefore stand at 10 + 20 = 30 above the start.
    Chain().SetCurrentTaskNumber(10);
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 30);
    // The sum mixes currencies: 10 gems + 3 coupons + 20 gems = 33.
    EXPECT_EQ(Bar().GetRewardAmount(), 33);
    EXPECT_EQ(screenstest::TestEventLog::Count("eventFinished"), 1);
    EXPECT_TRUE(logs.Contains("===Event Finished"));
    ProgressManager::AddStars(1);
    EXPECT_EQ(screenstest::TestEventLog::Count("eventFinished"), 1) << "the event finishes once";
    // One transaction came at 30 percent and two at 100; the extra star added none.
    EXPECT_EQ(Events(*world.kit, "incomeTransaction").size(), 3u);
}

TEST_F(ProgressBar, APercentPaidInAnotherEventLevelPaysNothing) {
    // The key holds only the percent and no level name, so a payment made in one event level also
    // counts in the others.
    PlayerPrefs::SetInt("RewardEvent_25", 1);
    Enter("Festival", 0);
    const int gems = EconomicManager::gemsAmount();
    Chain().SetCurrentTaskNumber(3);
    EXPECT_EQ(EconomicManager::gemsAmount(), gems);
    EXPECT_TRUE(Events(*world.kit, "incomeTransaction").empty());
    // Payment and display are separate: the milestone still shows as finished although nothing was
    // paid for it.
    EXPECT_TRUE(PointOf(Finished(), 0).isFinished);
}

TEST_F(ProgressBar, StarsAreSavedUnderTheLevelsKey) {
    Enter("Level_1", 2);
    ProgressManager::AddStars(4);
    // The save is requested explicitly, so the check doesn't depend on when the game would save by
    // itself. For Level_1 the key has nothing after the underscore.
    SaveLoadSystem::instance->TrySave();
    EXPECT_EQ(PlayerPrefs::GetInt("ProgressStars_"), 4);
}

} // namespace

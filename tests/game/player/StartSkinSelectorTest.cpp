// The first-run body choice: shown only on a fresh install of the first cinema (unsuffixed task
// number 0, not rebuilt), its choices go to the avatar, and closing guides the camera to the
// first task half a second later.

#include "tests/game/player/SkinFixture.h"
#include "tests/game/ui/KitEvents.h"

#include "game/player/CameraControl.h"
#include "game/player/StartSkinSelector.h"
#include "game/state/PrestigeLevelManager.h"
#include "platform/present/Animator.h"

using skintest::SkinWorld;
using skintest::Stored;

namespace {

// The panel, its selector, and a task manager whose first task stands far from the player.
constexpr const char* kChoice = R"(,
  {"id": "choice", "name": "StartSkinSelector", "components": [{"type": "StartSkinSelector", "fields": {
     "selectSkinPanel": {"$ref": "genderPanel"}, "anim": {"$ref": "genderPanel"}}}]},
  {"id": "genderPanel", "name": "GenderPanel", "active": false, "components": [
     {"type": "Animator", "fields": {"states": ["Idle", "Pop"]}}]},
  {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager", "fields": {"tasksHolder": {"$ref": "tasks"}}}]},
  {"id": "task0", "name": "Task0", "parent": "tasks", "transform": {"position": [8, 0, 8]}, "components": [{"type": "TaskScript"}]})";

// Each test builds its world through Start instead of in SetUp, because the saved task number and
// the prestige level differ by case and must be in place before the level starts.
class FirstRunChoice : public ::testing::Test {
protected:
    // The prestige level is static and outlives the world; without this reset the rebuilt cases
    // would leave 2 behind for the next test in the process.
    void TearDown() override { PrestigeLevelManager::prestigeLevel = 0; }

    // A world whose store holds `task` under the unsuffixed key before the level starts.
    static std::unique_ptr<SkinWorld> Start(int task, int prestige) {
        // The case table calls Start repeatedly, so the store is emptied each time; otherwise the
        // 0 saved by one rebuilt case would still be there for the next, which needs the key
        // absent.
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
        // A negative task leaves the key unwritten, which is a different starting state from a
        // stored 0.
        if (task >= 0) engine::PlayerPrefs::SetInt("current_task_number", task);
        PrestigeLevelManager::prestigeLevel = prestige;
        SkinWorld::Options options;
        // The store was prepared above and has to reach the level as it is.
        options.freshStore = false;
        options.extra = kChoice;
        return std::make_unique<SkinWorld>(options);
    }
    // Flattens the two kinds of report into one list of strings in the order they were sent, so a
    // test can compare content and sequence at once. Other events are skipped.
    static std::vector<std::string> Reports(const engine::ScriptedKit& kit) {
        std::vector<std::string> out;
        for (const engine::KitCall& call : kit.CallsOf(engine::KitCallKind::LogEvent)) {
            if (call.name == "popupAction") {
                out.push_back(
                    kitevents::Param(call, "popupName") + "/" + kitevents::Param(call, "popupOpenType") +
                    "/" + kitevents::Param(call, "entryPoint") + "/" + kitevents::Param(call, "popupResult"));
            } else if (call.name == "characterSelection") {
                out.push_back("characterSelection/" + kitevents::Param(call, "characterSelected") + "/" +
                              kitevents::Param(call, "characterGender"));
            }
        }
        return out;
    }
};

} // namespace

TEST_F(FirstRunChoice, ShownOnlyOnAFreshInstallOfTheFirstCinema) {
    struct Case {
        const char* name;
        int task; // -1: key absent
        int prestige;
        bool shown;
    };
    // The fifth row differs from the second only in prestige, which shows that a counter of 0 is
    // not enough by itself. A counter of 1 is the smallest that hides the panel.
    const Case cases[] = {
        {"fresh install", -1, 0, true},
        {"task counter at 0", 0, 0, true},
        {"first task reached", 1, 0, false},
        {"far along", 30, 0, false},
        {"rebuilt, counter back at 0", 0, 1, false},
        {"rebuilt twice", -1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so the world is gone before the next Start replaces the
        // store.
        auto w = Start(c.task, c.prestige);
        EXPECT_EQ(w->Object("genderPanel").activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(w->Get<engine::Animator>("genderPanel").GetCurrentStateName(), "Pop");
        }
        // Nobody has clicked yet, so the single report is the automatic opening; a hidden panel
        // must report nothing.
        EXPECT_EQ(kitevents::Events(*w->kit, "popupAction").size(), c.shown ? 1u : 0u);
    }
}

TEST_F(FirstRunChoice, ReportsOpeningTwoChoicesAndClosingInOrder) {
    auto w = Start(-1, 0);
    StartSkinSelector& choice = w->Get<StartSkinSelector>("choice");
    w->avatar().Load();
    choice._SelectGender(1);
    choice._SelectGender(0);
    choice._SelectGender(7); // taken as the female body, and reported so
    choice._CloseSkinPanel();
    // One opening, a pair for each of the three choices (the click, then the selected character)
    // and one closing: 1 + 3 * 2 + 1 = 8 entries.
    const std::vector<std::string> want = {
        "characterSelected/auto/automatic/open",
        "characterSelected/requiredClick/windowUI/selectedFemale",
        "characterSelection/1/F",
        "characterSelected/requiredClick/windowUI/selectedMale",
        "characterSelection/0/M",
        "characterSelected/requiredClick/windowUI/selectedFemale",
        "characterSelection/1/F",
        "characterSelected/auto/automatic/close",
    };
    EXPECT_EQ(Reports(*w->kit), want);
    // The last call passed 7, yet 1 is stored: the index is brought into range before it is saved,
    // not just for the report.
    EXPECT_EQ(Stored("Skin_selected"), 1) << "the last choice holds";
    EXPECT_EQ(w->Shown(), "FA");
    EXPECT_FALSE(w->Object("genderPanel").activeSelf());
}

TEST_F(FirstRunChoice, ClosingGuidesTheCameraToTheFirstTaskHalfASecondLater) {
    auto w = Start(-1, 0);
    CameraControl& rig = *CameraControl::instance;
    engine::Transform& task = w->Object("task0").transform();
    // Compares addresses, so only this very task counts. The empty check comes first because
    // front() on an empty vector is undefined.
    auto targetsTask = [&] { return !rig.cameraTargets.empty() && rig.cameraTargets.front().get() == &task; };
    w->Get<StartSkinSelector>("choice")._CloseSkinPanel();
    // The checks bracket the half second: 0.4375 s is 1/16 s short of it, and 0.125 s more makes
    // 0.5625 s, 1/16 s past it.
    w->RunSeconds(0.4375f);
    EXPECT_FALSE(targetsTask());
    w->RunSeconds(0.125f);
    EXPECT_TRUE(targetsTask());
}

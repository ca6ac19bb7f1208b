/*
 * Checks tutorial steps that are triggered by key, fire their event once and record that as 1 in
 * PlayerPrefs, so the stored value decides whether a step may fire again. A fired step can
 * schedule follow-ups by key and delay, which pass the same checks when their time comes. The
 * fixture counts the events of each step with listeners, while the tests vary stored keys,
 * prestige level and elapsed time. An unrelated pending preference reveals whether the manager
 * flushed the store. The last tests cover the manager's lifetime across level changes.
 */
#include "tests/game/state/GameFixture.h"

#include "game/state/PrestigeLevelManager.h"
#include "game/state/TutorialManager.h"
#include "platform/core/GameObject.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

using engine::PlayerPrefs;
using gametest::GameWorld;

namespace {

// Step 0 "a" has follow-ups with an empty key, an unknown key and "b" after 2 s; "dup" is listed
// twice; the last step has an empty key, which no follow-up may reach.
const char* kTutorial = R"(,
  {"id": "tutorial", "name": "Tutorial", "components": [{"type": "TutorialManager", "fields": {"tutorialSteps": [
     {"stepKey": "a", "nextSteps": [{"delay": 1, "stepKey": ""}, {"delay": 1, "stepKey": "unknown"}, {"delay": 2, "stepKey": "b"}]},
     {"stepKey": "b"},
     {"stepKey": "p", "requirePrestigeMode": true},
     {"stepKey": "dup"},
     {"stepKey": "dup"},
     {"stepKey": ""}]}}]})";

// The values index both tutorialSteps and fires, so their order must match the list in kTutorial;
// StepCount has to stay last.
enum Step { A, B, P, Dup1, Dup2, Empty, StepCount };

class Tutorial : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteLevel("Level_1", GameWorld::CinemaLevel(kTutorial));
        world.WriteLevel("Level_2", GameWorld::CinemaLevel());
        world.EnterLevel("Level_1");
        // Listeners can be attached only once the level has created the manager. They belong to
        // that instance, so a manager from a later load isn't counted.
        Listen();
    }
    void TearDown() override { PrestigeLevelManager::prestigeLevel = 0; }

    void Listen() {
        fires.assign(StepCount, 0);
        TutorialManager& manager = *TutorialManager::Instance;
        // Stops the setup before the loop indexes past the end if the level and the enum disagree.
        ASSERT_EQ(manager.tutorialSteps.size(), static_cast<size_t>(StepCount));
        for (int i = 0; i < StepCount; ++i)
            manager.tutorialSteps[i].onTutorialTrigger.AddListener([this, i] { ++fires[i]; });
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when a product such
    // as 1.9 x 60 falls just below 114.
    void RunSeconds(float seconds) { world.engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Keeps a key that was never written (nullopt) apart from one that was reset to 0; both leave
    // a step free to fire.
    static std::optional<int> Stored(const std::string& key) {
        if (!PlayerPrefs::HasKey(key)) return std::nullopt;
        return PlayerPrefs::GetInt(key, -1);
    }

    GameWorld world;
    std::vector<int> fires;
};

struct TutorialCase {
    const char* name;
    int prestige;
    std::map<std::string, int> stored; // before the trigger
    const char* key;
    float seconds;             // run after the trigger
    const char* doneMeanwhile; // written with 1 one second after the trigger (empty: nothing)
    std::vector<int> fires;    // per step
    std::map<std::string, std::optional<int>> after;
    bool flushed;
};

TEST_F(Tutorial, StepsFireOncePerDeviceInTheirPrestigeModeAndScheduleTheirFollowUps) {
    const std::optional<int> none;
    // A step fires only in its own mode: "p" needs a prestige level above 0, the others need 0. Of
    // two steps sharing a key only the first fires. Triggering "a" skips its two invalid
    // follow-ups and reaches "b" at 2 s, so 1.9 s is too early and 2.1 s is enough.
    const TutorialCase cases[] = {
        {"pending step", 0, {}, "b", 0, "", {0, 1, 0, 0, 0, 0}, {{"b", 1}}, true},
        {"done step", 0, {{"b", 1}}, "b", 0, "", {0, 0, 0, 0, 0, 0}, {{"b", 1}}, false},
        {"reset step", 0, {{"b", 0}}, "b", 0, "", {0, 1, 0, 0, 0, 0}, {{"b", 1}}, true},
        {"rebuilt-only step in a fresh cinema", 0, {}, "p", 0, "", {0, 0, 0, 0, 0, 0}, {{"p", none}}, false},
        {"rebuilt-only step in a rebuilt cinema", 1, {}, "p", 0, "", {0, 0, 1, 0, 0, 0}, {{"p", 1}}, true},
        {"fresh-only step in a rebuilt cinema", 2, {}, "b", 0, "", {0, 0, 0, 0, 0, 0}, {{"b", none}}, false},
        {"two steps with one key", 0, {}, "dup", 0, "", {0, 0, 0, 1, 0, 0}, {{"dup", 1}}, true},
        {"unknown key", 0, {}, "nope", 0, "", {0, 0, 0, 0, 0, 0}, {{"nope", none}}, false},
        {"follow-up before its delay",
         0,
         {},
         "a",
         1.9f,
         "",
         {1, 0, 0, 0, 0, 0},
         {{"a", 1}, {"b", none}},
         true},
        {"follow-up after its delay; empty and unknown keys skipped",
         0,
         {},
         "a",
         2.1f,
         "",
         {1, 1, 0, 0, 0, 0},
         {{"a", 1}, {"b", 1}, {"", none}, {"unknown", none}},
         true},
        {"follow-up done by the time its delay ends",
         0,
         {},
         "a",
         2.1f,
         "b",
         {1, 0, 0, 0, 0, 0},
         {{"a", 1}, {"b", 1}},
         false},
        {"done step does not schedule its follow-ups",
         0,
         {{"a", 1}},
         "a",
         2.1f,
         "",
         {0, 0, 0, 0, 0, 0},
         {{"b", none}},
         false},
    };
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        PrestigeLevelManager::prestigeLevel = c.prestige;
        for (const auto& [key, value] : c.stored)
            PlayerPrefs::SetInt(key, value);
        // Saving here leaves the next write as the only pending one, so a flush seen at the end
        // must come from the manager.
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("unrelated", 1); // pending until the store is flushed
        fires.assign(StepCount, 0);

        TutorialManager::Instance->TriggerStep(c.key);
        if (*c.doneMeanwhile) {
            RunSeconds(1.0f);
            // Written at 1 s, halfway through the 2 s delay, so the stored value has to be checked
            // when the follow-up is due and not when it is scheduled.
            PlayerPrefs::SetInt(c.doneMeanwhile, 1);
            PlayerPrefs::Save();
            // The save above cleared the pending state, so a new write is needed to show that the
            // skipped follow-up doesn't flush.
            PlayerPrefs::SetInt("unrelated", 2);
            RunSeconds(c.seconds - 1.0f);
        } else {
            RunSeconds(c.seconds);
        }

        EXPECT_EQ(fires, c.fires);
        for (const auto& [key, value] : c.after)
            EXPECT_EQ(Stored(key), value) << "key '" << key << "'";
        EXPECT_EQ(!PlayerPrefs::HasUnsavedChanges(), c.flushed);
        // After the 1.9 s case a follow-up is still waiting. Three seconds outlast the longest
        // delay, so it fires here and not in the next case's counts.
        RunSeconds(3.0f); // no follow-up of this case reaches the next
    }
}

TEST_F(Tutorial, ResetWritesZeroUnderEveryStepKeyAndStepsFireAgain) {
    TutorialManager& manager = *TutorialManager::Instance;
    manager.TriggerStep("b");
    PlayerPrefs::SetInt("unrelated", 1);
    manager.ResetTutorial();
    // Reset stores 0 instead of deleting the key, and it includes the empty key, which no
    // follow-up can reach. Five keys cover six steps because "dup" is shared.
    for (const char* key : {"a", "b", "p", "dup", ""})
        EXPECT_EQ(Stored(key), 0) << "key '" << key << "'";
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    manager.TriggerStep("b");
    // The count covers both triggers, one before the reset and one after it.
    EXPECT_EQ(fires[B], 2);
    EXPECT_EQ(Stored("b"), 1);
}

TEST_F(Tutorial, APendingFollowUpIsDroppedWhenItsLevelUnloads) {
    TutorialManager::Instance->TriggerStep("a");
    // The follow-up is due after 2 s, so the level changes while it is still waiting, and the
    // later 3 s run well past its time.
    RunSeconds(1.0f);
    world.EnterLevel("Level_2");
    RunSeconds(3.0f);
    EXPECT_EQ(fires[B], 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(TutorialManager::Instance) << "the manager went with its level";
}

TEST_F(Tutorial, ASecondManagerInALevelDestroysItselfAndTheNextLevelsManagerTakesOver) {
    const engine::Ref<TutorialManager> first = TutorialManager::Instance;
    engine::GameObject::Create("Tutorial2").AddComponent<TutorialManager>();
    // The step gives the engine a frame to carry out the second manager's destruction. Its whole
    // object goes, not just the component, while the static instance keeps pointing to the first.
    world.engine.Step();
    EXPECT_EQ(TutorialManager::Instance.get(), first.get());
    EXPECT_EQ(engine::GameObject::Find("Tutorial2"), nullptr);

    world.EnterLevel("Level_1");
    // Loading the same level again destroys the old manager, which empties this reference. The new
    // one can register only because the static instance no longer holds a live object.
    EXPECT_FALSE(first);
    ASSERT_TRUE(TutorialManager::Instance);
    EXPECT_EQ(TutorialManager::Instance->gameObject().name(), "Tutorial");
}

} // namespace

// Animator parameters, triggers and states as game code drives them.

#include "platform/present/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/present/PresentationTypes.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Drives Animator components the way game code does: set parameters by name or hash, fire
// triggers, play states, and read the results back. Animators come from Make or, in the last test,
// from level text. Where time matters the test steps the engine with RunFrames, and Rebind is the
// way back to the starting values. Warnings are checked through a LogCapture that has to exist
// before the call that logs.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPlatformTypes();
        RegisterPresentationTypes();
    }
    // Each call makes a new object, so the table-driven tests below start every case with an
    // animator that has no parameters yet.
    Animator& Make(const std::string& name = "Avatar") {
        return GameObject::Create(name).AddComponent<Animator>();
    }

    // gtest builds a new fixture for each test, so every test gets its own Engine, made before
    // SetUp runs.
    Engine engine;
};

TEST_F(AnimatorTest, ParametersReadBackByNameAndByHash) {
    Animator& a = Make();
    // The hash is case-sensitive and the same for a literal and a std::string. That lets a value
    // written by hash be read by name, and the other way round.
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash(std::string("Speed")));
    EXPECT_NE(speed, Animator::StringToHash("speed"));

    a.SetFloat(speed, 2.5f);
    a.SetBool("Carry", true);
    a.SetInteger(Animator::StringToHash("SitIndex"), 3);
    EXPECT_EQ(a.GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(a.GetBool(Animator::StringToHash("Carry")));
    EXPECT_EQ(a.GetInteger("SitIndex"), 3);
    // A parameter first set by hash learns its name when set by name.
    EXPECT_TRUE(a.HasParameter("Speed", AnimatorControllerParameterType::Float));
    EXPECT_FALSE(a.HasParameter("Speed", AnimatorControllerParameterType::Bool));
    EXPECT_FALSE(a.HasParameter("Missing"));
    EXPECT_EQ(a.GetFloat("Missing"), 0.0f);
    EXPECT_FALSE(a.GetBool("Missing"));
}

// Frame after frame a walker sets its speed between other writes; each write and read must reach
// its own parameter, also when a new one is created between two reads of an older one.
TEST_F(AnimatorTest, InterleavedWritesReachTheirOwnParameters) {
    Animator& a = Make();
    for (int frame = 1; frame <= 3; ++frame) {
        // The speeds are 0.5, 1.0 and 1.5, which a float holds exactly, so they can be compared
        // without a tolerance.
        a.SetFloat("Speed", 0.5f * static_cast<float>(frame));
        EXPECT_EQ(a.GetFloat("Speed"), 0.5f * static_cast<float>(frame));
        a.SetBool("Carry", frame % 2 == 1);
        a.SetInteger("Seat" + std::to_string(frame), frame);
        EXPECT_EQ(a.GetFloat("Speed"), 0.5f * static_cast<float>(frame));
        EXPECT_EQ(a.GetBool("Carry"), frame % 2 == 1);
        a.SetTrigger("hit");
        EXPECT_TRUE(a.ConsumeTrigger("hit"));
        EXPECT_FALSE(a.IsTriggerSet("hit"));
    }
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(a.GetInteger("Seat" + std::to_string(seat)), seat);
    // Speed, Carry, hit and Seat1 to Seat3 make 6: writing a parameter again adds none, and a
    // consumed trigger still counts.
    EXPECT_EQ(a.parameterCount(), 6);
    a.Rebind();
    // Nothing was declared for this animator, so Rebind has no defaults to restore and the values
    // read as zero.
    EXPECT_EQ(a.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(a.GetInteger("Seat3"), 0);
}

TEST_F(AnimatorTest, AParameterKeepsItsKind) {
    struct Case {
        const char* what;
        void (*wrongSetter)(Animator&);
    };
    const Case cases[] = {
        {"bool as float", [](Animator& a) { a.SetFloat("use", 1.0f); }},
        {"bool as int", [](Animator& a) { a.SetInteger("use", 1); }},
        {"bool as trigger", [](Animator& a) { a.SetTrigger("use"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator& a = Make();
        a.SetBool("use", true);
        LogCapture log;
        // The first setter fixes the kind. A setter of another kind warns once, naming the
        // existing kind, and leaves both value and kind alone.
        c.wrongSetter(a);
        EXPECT_EQ(log.CountOfType(LogType::Warning), 1);
        EXPECT_TRUE(log.ContainsFragment("parameter 'use' is a Bool"));
        EXPECT_TRUE(a.GetBool("use"));
        EXPECT_TRUE(a.HasParameter("use", AnimatorControllerParameterType::Bool));
    }
}

TEST_F(AnimatorTest, TriggerStaysSetUntilTaken) {
    struct Case {
        const char* what;
        void (*take)(Animator&);
    };
    // The ways to clear a trigger. Play clears it as a side effect, whatever state is played:
    // "Hit" is a state here and "hit" the trigger, and names differing in case are different
    // names.
    const Case cases[] = {
        {"ResetTrigger", [](Animator& a) { a.ResetTrigger("hit"); }},
        {"Play", [](Animator& a) { a.Play("Hit"); }},
        {"Rebind", [](Animator& a) { a.Rebind(); }},
        {"ConsumeTrigger", [](Animator& a) { EXPECT_TRUE(a.ConsumeTrigger("hit")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator& a = Make();
        a.SetTrigger(Animator::StringToHash("hit"));
        // Frames alone must not clear a trigger, so game code may take it some frames after it was
        // set.
        engine.RunFrames(3);
        EXPECT_TRUE(a.IsTriggerSet("hit"));
        c.take(a);
        EXPECT_FALSE(a.IsTriggerSet("hit"));
        // A trigger can be taken once; after that ConsumeTrigger returns false.
        EXPECT_FALSE(a.ConsumeTrigger("hit"));
    }
}

TEST_F(AnimatorTest, PlaySetsTheStateOfALayerAndRestartsItsClock) {
    Animator& a = Make();
    a.speed = 2.0f;
    a.Play("Pose");
    a.Play("Star_4", 1);
    engine.RunFrames(30); // 0.5 s
    EXPECT_EQ(a.GetCurrentStateName(0), "Pose");
    EXPECT_EQ(a.GetCurrentStateHash(1), Animator::StringToHash("Star_4"));
    EXPECT_EQ(a.layerCount(), 2);
    // 30 frames are 0.5 s, and speed 2 doubles that to 1.0 s of state time. The tolerance allows
    // for rounding as the frame times add up.
    EXPECT_NEAR(a.GetCurrentStateTime(0), 1.0f, 1e-3f);

    a.Play("Pose"); // playing the same state again starts it over
    EXPECT_EQ(a.GetCurrentStateTime(0), 0.0f);
    // Layers have separate clocks: restarting layer 0 leaves layer 1 at 1.0.
    EXPECT_NEAR(a.GetCurrentStateTime(1), 1.0f, 1e-3f);

    // A disabled animator holds its clocks.
    a.SetEnabled(false);
    engine.RunFrames(30);
    EXPECT_EQ(a.GetCurrentStateTime(0), 0.0f);
}

TEST_F(AnimatorTest, KnownStatesRejectOthersAndGiveTheEntryState) {
    Animator& a = Make("Window");
    // Once the list is filled, Play accepts just these names, and the first is the state reported
    // before any Play. With an empty list, as in the test above, any name is accepted.
    a.states = {"Idle", "Pop"};
    EXPECT_EQ(a.GetCurrentStateName(), "Idle");
    EXPECT_TRUE(a.IsInState("Idle"));

    a.Play(Animator::StringToHash("Pop"));
    EXPECT_EQ(a.GetCurrentStateName(), "Pop"); // the name is found from the id

    LogCapture log;
    a.Play("Missing");
    a.Play("Pop", -2);
    EXPECT_TRUE(log.Contains("Animator on 'Window': state 'Missing' could not be found"));
    EXPECT_TRUE(log.Contains("Animator on 'Window': layer -2 does not exist"));
    // Neither refused call may disturb the state that was playing.
    EXPECT_EQ(a.GetCurrentStateName(), "Pop");
}

TEST_F(AnimatorTest, RebindRestoresDeclaredDefaultsAndTheEntryState) {
    std::string error;
    std::unordered_map<std::string, GameObject*> ids;
    // The level text declares parameters with defaults, which the setters cannot do. ids maps the
    // "id" of an object to the object created for it, which is how the test finds "npc"
    // afterwards.
    ASSERT_TRUE(LevelLoader::LoadAdditive(R"({"objects": [{"id": "npc", "name": "Npc", "components": [
        {"type": "Animator", "fields": {"controller": "Visitor", "states": ["Walk", "Sit"],
         "parameters": [{"name": "Speed", "type": "Float", "defaultFloat": 1.5},
                        {"name": "isHug", "type": "Bool", "defaultBool": true},
                        {"name": "hit", "type": "Trigger"}]}}]}]})",
                                          "fixture", error, &ids))
        << error;
    Animator& a = *ids.at("npc")->GetComponent<Animator>();
    EXPECT_EQ(a.controller, "Visitor");
    EXPECT_EQ(a.GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(a.GetBool("isHug"));
    EXPECT_TRUE(a.HasParameter("hit", AnimatorControllerParameterType::Trigger));

    a.SetFloat("Speed", 4.0f);
    a.SetBool("isHug", false);
    a.SetInteger("SitIndex", 2); // not declared: created by the setter
    a.Play("Sit", 0);
    a.SetTrigger("hit");
    // Declared parameters go back to their defaults, 1.5 and true, not to zero. SitIndex has no
    // declaration and reads 0, the trigger is cleared, and the state is again "Walk", the first in
    // the list.
    a.Rebind();
    EXPECT_EQ(a.GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(a.GetBool("isHug"));
    EXPECT_EQ(a.GetInteger("SitIndex"), 0);
    EXPECT_FALSE(a.IsTriggerSet("hit"));
    EXPECT_EQ(a.GetCurrentStateName(), "Walk");
}

} // namespace

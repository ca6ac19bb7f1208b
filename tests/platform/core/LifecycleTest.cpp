/*
 * Checks when components receive their callbacks as objects are loaded, switched, created and
 * destroyed. Most tests load a small JSON level, advance the engine by frames and read the
 * journal, a shared list in which recorders leave entries such as "a:Awake"; order is judged by
 * comparing positions in it. The journal outlives a test, so it is emptied during set-up and again
 * wherever a test wants just the entries of its next action. The last part tests how a static
 * instance is settled when two copies exist, using static state that has to be reset for a run.
 */
#include "tests/platform/core/Recorder.h"

#include "platform/core/Find.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::Entries;
using enginetest::IndexOf;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before a load, since the JSON names component types by string.
        enginetest::RegisterTestTypes();
        Journal().clear();
    }
    void Load(const char* json) {
        std::string error;
        ASSERT_TRUE(LevelLoader::LoadAdditive(json, "fixture", error, &ids)) << error;
    }
    Engine engine;
    // Filled by Load with the object for a JSON id. These are raw pointers that do not empty when
    // the object is destroyed, so the destruction tests hold a Ref instead.
    std::unordered_map<std::string, GameObject*> ids;
};

const char* kThreeObjects = R"({"objects": [
  {"id": "a", "components": [{"type": "TestRecorder"}]},
  {"id": "b", "parent": "a", "components": [{"type": "TestRecorder"}]},
  {"id": "c", "components": [{"type": "TestRecorder"}, {"type": "TestSpawner"}]}
]})";

TEST_F(Lifecycle, EveryObjectOfALoadWakesBeforeAnyStarts) {
    Load(kThreeObjects);
    engine.Step(1 / 60.f);
    std::vector<std::string> wakes = Entries("Awake");
    // At least three and not exactly three, because the spawner on c can add a wake of its own
    // within the same frame. The comparison below therefore takes just the first three.
    ASSERT_GE(wakes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(wakes.begin(), wakes.begin() + 3),
              (std::vector<std::string>{"a:Awake", "b:Awake", "c:Awake"}));
    // c is the last object loaded, so its OnEnable marks the end of the waking phase that the
    // starts must follow.
    int lastEnable = IndexOf("c:OnEnable");
    for (const char* start : {"a:Start", "b:Start", "c:Start"}) {
        EXPECT_GT(IndexOf(start), lastEnable) << start;
    }
    EXPECT_LT(IndexOf("c:Start"), IndexOf("a:Update"));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateWakesAtOnceAndStartsNextFrame) {
    Load(kThreeObjects);
    engine.Step(1 / 60.f);
    ASSERT_NE(IndexOf("Spawned:Awake"), -1);
    EXPECT_EQ(IndexOf("Spawned:Start"), -1);
    EXPECT_EQ(IndexOf("Spawned:Update"), -1);
    engine.Step(1 / 60.f);
    // IndexOf gives -1 for a missing entry, which would pass the less-than test below, so presence
    // is checked first.
    EXPECT_NE(IndexOf("Spawned:Start"), -1);
    EXPECT_LT(IndexOf("Spawned:Start"), IndexOf("Spawned:Update"));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
    Load(kThreeObjects);
    engine.Step(1 / 60.f);
    Journal().clear();
    ids["a"]->SetActive(false);
    // The full journal is compared: the parent is told before its child, and both calls happen
    // inside SetActive without a frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:OnDisable", "b:OnDisable"}));
    EXPECT_FALSE(ids["b"]->activeInHierarchy());
    engine.Step(1 / 60.f);
    EXPECT_EQ(IndexOf("a:Update"), -1);
    Journal().clear();
    ids["a"]->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:OnEnable", "b:OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
    Load(R"({"objects": [{"id": "sleeper", "active": false, "components": [{"type": "TestRecorder"}]}]})");
    engine.RunFrames(3);
    EXPECT_TRUE(Journal().empty());
    ids["sleeper"]->SetActive(true);
    // Awake and OnEnable run within SetActive itself, while Start waits for the next frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"sleeper:Awake", "sleeper:OnEnable"}));
    engine.Step(1 / 60.f);
    EXPECT_NE(IndexOf("sleeper:Start"), -1);
}

TEST_F(Lifecycle, DisabledBehaviourWakesButDoesNotEnableOrStart) {
    Load(R"({"objects": [{"id": "off", "components": [{"type": "TestRecorder", "enabled": false}]}]})");
    engine.RunFrames(2);
    // Two frames have passed, so a Start or Update that was merely late would have appeared by
    // now.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"off:Awake"}));
    ids["off"]->GetComponent<Recorder>()->SetEnabled(true);
    engine.Step(1 / 60.f);
    EXPECT_NE(IndexOf("off:OnEnable"), -1);
    EXPECT_LT(IndexOf("off:Start"), IndexOf("off:Update"));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrameAndEmptiesRefs) {
    Load(kThreeObjects);
    engine.Step(1 / 60.f);
    Ref<GameObject> a(ids["a"]);
    Ref<Recorder> childRecorder(ids["b"]->GetComponent<Recorder>());
    // This records the request; the object stays usable until the next Step removes it together
    // with b.
    Object::Destroy(ids["a"]);
    EXPECT_TRUE(a) << "still there until the frame ends";
    EXPECT_EQ(IndexOf("a:OnDestroy"), -1);
    engine.Step(1 / 60.f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(childRecorder) << "children go with their parent";
    EXPECT_LT(IndexOf("b:OnDisable"), IndexOf("b:OnDestroy"));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    Load(kThreeObjects);
    Ref<GameObject> c(ids["c"]);
    Object::Destroy(ids["c"], 0.5f);
    engine.RunFrames(20); // 0.33 s
    EXPECT_TRUE(c);
    // 40 frames in total make about 0.67 s, past the 0.5 s delay.
    engine.RunFrames(20);
    EXPECT_FALSE(c);
}

TEST_F(Lifecycle, RefToAReusedSlotStaysEmpty) {
    GameObject& first = GameObject::Create("first");
    Ref<GameObject> stale(first);
    Object::Destroy(&first);
    engine.Step(1 / 60.f);
    // Created after the first object is gone, so it may take over the freed place. The old Ref
    // must not pick up the newcomer.
    GameObject& second = GameObject::Create("second");
    EXPECT_FALSE(stale);
    EXPECT_TRUE(Ref<GameObject>(second));
}

TEST_F(Lifecycle, ExecutionOrderRunsLowerNumbersFirst) {
    struct Early : Recorder {};
    TypeRegistry::Component<Early>("TestEarly").Field("label", &Early::label).ExecutionOrder(-100);
    // The early object is listed second, so plain load order would put late first; just the
    // execution order of -100 can turn that round.
    Load(R"({"objects": [
      {"id": "late", "components": [{"type": "TestRecorder"}]},
      {"id": "early", "components": [{"type": "TestEarly"}]}
    ]})");
    engine.Step(1 / 60.f);
    EXPECT_LT(IndexOf("early:Awake"), IndexOf("late:Awake"));
    EXPECT_LT(IndexOf("early:Update"), IndexOf("late:Update"));
}

TEST_F(Lifecycle, ComponentLookupsSeeInactiveOnlyWhenAsked) {
    Load(R"({"objects": [
      {"id": "top", "components": [{"type": "TestRecorder", "fields": {"label": "top"}}]},
      {"id": "hidden", "parent": "top", "active": false, "components": [{"type": "TestRecorder", "fields": {"label": "hidden"}}]},
      {"id": "leaf", "parent": "hidden", "components": [{"type": "TestRecorder", "fields": {"label": "leaf"}}]}
    ]})");
    GameObject& top = *ids["top"];
    // The leaf's own flag is on, but its parent is off, so it counts as inactive and top alone
    // remains.
    EXPECT_EQ(top.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(top.GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(ids["leaf"]->GetComponentInParent<Recorder>(true)->label, "leaf");
    // The search passes over leaf and hidden and ends at top, two levels up.
    EXPECT_EQ(ids["leaf"]->GetComponentInParent<Recorder>()->label, "top") << "inactive objects are skipped";
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 3u);
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "top");
    // The path is relative to top and reaches through an inactive object.
    EXPECT_EQ(top.transform().Find("hidden/leaf"), &ids["leaf"]->transform());
}

// ---- static instance policies ----

class Manager : public Behaviour {
public:
    // Static, so it outlives an Engine and must be reset before a new run. It empties itself when
    // the manager it refers to is destroyed.
    static inline Ref<Manager> instance;
    // Read in Awake, which runs during AddComponent, so it has to be set before a manager is
    // added.
    static inline InstancePolicy policy = InstancePolicy::FirstWins;
    bool published = false;
    void Awake() override { published = PublishInstance(instance, *this, policy); }
};

struct PolicyCase {
    const char* name;
    InstancePolicy policy;
    bool secondIsInstance;
    bool secondSurvives;
};

// Found by the test library through the argument's type, so a failure prints the case name instead
// of raw bytes.
void PrintTo(const PolicyCase& c, std::ostream* os) {
    *os << c.name;
}

class InstancePolicies : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(InstancePolicies, SecondCopyInOneLevel) {
    Engine engine;
    const PolicyCase& c = GetParam();
    Manager::policy = c.policy;
    Manager::instance.Reset();
    Manager& first = GameObject::Create("first").AddComponent<Manager>();
    // Held by a Ref because DestroyDuplicate removes this object during the Step below, and the
    // Ref then reports it as gone.
    Ref<GameObject> second(GameObject::Create("second"));
    Manager& secondManager = second->AddComponent<Manager>();
    engine.Step(1 / 60.f);
    // Just the address of the second manager is used, since the object itself may no longer exist.
    EXPECT_EQ(Manager::instance.get() == &secondManager, c.secondIsInstance);
    EXPECT_EQ(static_cast<bool>(second), c.secondSurvives);
    EXPECT_TRUE(first.published);

    // The first copy goes with its level: the next one created takes the place.
    Object::Destroy(&first.gameObject());
    Object::Destroy(second.get());
    engine.Step(1 / 60.f);
    EXPECT_FALSE(Manager::instance);
    Manager& next = GameObject::Create("next").AddComponent<Manager>();
    // No frame runs between adding and checking, so the empty place is taken at once in Awake,
    // whichever policy applies.
    EXPECT_EQ(Manager::instance.get(), &next);
}

// FirstWins keeps the second copy alive without making it the instance, LastWins gives it the
// place, and DestroyDuplicate does neither. The lambda puts the case name into the test name.
INSTANTIATE_TEST_SUITE_P(Policies, InstancePolicies,
                         ::testing::Values(PolicyCase{"FirstWins", InstancePolicy::FirstWins, false, true},
                                           PolicyCase{"LastWins", InstancePolicy::LastWins, true, true},
                                           PolicyCase{"DestroyDuplicate", InstancePolicy::DestroyDuplicate,
                                                      false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

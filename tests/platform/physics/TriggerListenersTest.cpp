/*
 * Checks which overlapping pairs the physics world bothers to track: those with a listening
 * component, on layers that are allowed to meet. The tests stand two trigger boxes in each other,
 * step the engine, and compare recorder logs with the contact count. The last test feeds settings
 * files to PhysicsSettings and expects a rejected file to leave the loaded settings as they were.
 * Those settings and the layer names are static state shared between tests, so they are put back
 * after use.
 */
#include "tests/platform/physics/PhysicsTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/services/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace physics_test {
namespace {

// Hears enters only; the other hooks are the base's.
class EnterOnly : public Behaviour {
public:
    // Overrides a single hook, so the test can tell the hooks a class handles from those it merely
    // inherits.
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

class TriggerListeners : public ::testing::Test {
protected:
    // Member initialisers run before this body, so the engine already exists when the types are
    // registered.
    TriggerListeners() { RegisterPhysicsTypes(); }
    // The settings outlive the engine, so what one test loaded would otherwise reach the next
    // test's world.
    ~TriggerListeners() override { PhysicsSettings::Clear(); }
    void Step() { engine->Step(kStep); }

    // Two walkers (kinematic trigger boxes) standing in each other.
    void MakeWalkers(int layer) {
        // Both boxes are triggers with bodies and overlap by 0.7 m, so the pair qualifies as a
        // contact. Only listeners and layers can still rule it out.
        a = &MakeBox("A", Vector3::zero, Vector3::one, true);
        b = &MakeBox("B", Vector3(0.3f, 0, 0), Vector3::one, true);
        for (GameObject* go : {a, b}) {
            AddKinematicBody(*go);
            go->SetLayer(layer);
        }
    }

    std::unique_ptr<Engine> engine = std::make_unique<Engine>(OneFixedStepPerFrame());
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(TriggerListeners, APairNobodyHearsIsNoContactUntilOneSideListens) {
    MakeWalkers(0);
    Step();
    Step();
    EXPECT_EQ(Phys().contactCount(), 0);
    EXPECT_FALSE(a->HearsTriggers());
    // One listener is enough for the pair, and it may be added while the boxes already overlap.
    auto& log = b->AddComponent<TriggerRecorder>();
    Step();
    Step();
    EXPECT_EQ(Phys().contactCount(), 1);
    // The first step that tested the pair reports it as new.
    EXPECT_EQ(log.At(3), "enter");
    // Frames 1 and 2 passed unheard and are not made up for, so the log starts with the enter at
    // frame 3.
    EXPECT_EQ(log.At(4), "stay");
}

TEST_F(TriggerListeners, AHandlerHearsTheHooksItsClassOverrides) {
    MakeWalkers(0);
    auto& enters = a->AddComponent<EnterOnly>();
    // Sits on the same object as the enter-only handler, so both are offered the same contact:
    // enter at frame 1, stays at 2 and 3, exit at 4.
    auto& all = a->AddComponent<TriggerRecorder>();
    for (int i = 0; i < 3; ++i)
        Step();
    b->transform().SetPosition(Vector3(5, 0, 0));
    Step();
    EXPECT_EQ(enters.enters, 1);
    EXPECT_EQ(all.Count("enter"), 1);
    EXPECT_EQ(all.Count("stay"), 2);
    EXPECT_EQ(all.Count("exit"), 1);
    // An exact match, so a stay or exit bit set by the inherited hooks would fail it.
    EXPECT_EQ(enters.triggerHooks(), Component::kTriggerEnter);
}

TEST_F(TriggerListeners, TheShippedMatrixKeepsVisitorsApartButNotFromOthers) {
    Phys(); // a world reads the project's settings
    const int visitor = LayerMask::NameToLayer("Visitor");
    ASSERT_GE(visitor, 0) << "data/physics.json names the visitors' layer";
    MakeWalkers(visitor);
    auto& aLog = a->AddComponent<TriggerRecorder>();
    // Makes the walkers' pair heard from both sides, so only the layer matrix can be what keeps
    // them apart.
    b->AddComponent<TriggerRecorder>();
    GameObject& pad = MakeBox("Pad", Vector3(0.1f, 0, 0), Vector3(2, 2, 2), true);
    pad.AddComponent<TriggerRecorder>();
    Step();
    // Walker A overlaps both B and the pad, which was left on its default layer. The single enter
    // comes from the pad.
    EXPECT_EQ(aLog.Count("enter"), 1);
    ASSERT_EQ(aLog.seen.size(), 1u);
    EXPECT_EQ(aLog.seen[0].other, "Pad");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(visitor, visitor));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(visitor, 0));
}

TEST_F(TriggerListeners, BadSettingsFilesAreReportedAndChangeNothing) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "cinema-physics-settings-test";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "good.json").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(good) << R"({"layers": {"9": "Crowd"}, "ignoreCollisions": [["Crowd", "Default"]]})";
    ASSERT_TRUE(PhysicsSettings::Load(good));
    struct Case {
        const char* name;
        const char* json;
        // A fragment of the expected message, not the whole of it.
        const char* error;
    };
    // The layer rows probe the edges: 32 is the first number past the range, and "8a" begins with
    // a digit but is not a number as a whole.
    const Case cases[] = {
        {"not json", "{", "is not a JSON object"},
        {"unknown entry", R"({"layer": {}})", "unknown entry \"layer\""},
        {"layer out of range", R"({"layers": {"32": "X"}})", "layer \"32\" is not a number in 0..31"},
        {"layer not a number", R"({"layers": {"8a": "X"}})", "layer \"8a\" is not a number in 0..31"},
        {"empty name", R"({"layers": {"8": ""}})", "layer 8 needs a name"},
        {"pair of one", R"({"ignoreCollisions": [["Default"]]})",
         "ignoreCollisions[0] must be two layer names"},
        {"unknown layer", R"({"ignoreCollisions": [["Default", "Nobody"]]})",
         "names a layer that does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / "bad.json").string();
        std::ofstream(path) << c.json;
        // A new capture for each row, so an earlier row's message cannot satisfy this one.
        LogCapture capture;
        EXPECT_FALSE(PhysicsSettings::Load(path));
        EXPECT_TRUE(capture.ContainsFragment(c.error));
        EXPECT_TRUE(capture.ContainsFragment("Physics settings " + path));
        // The pair from the good file must survive each failed load, including files that parse as
        // JSON and fail later.
        ASSERT_EQ(PhysicsSettings::ignoredPairs().size(), 1u);
        EXPECT_EQ(PhysicsSettings::ignoredPairs()[0].first, "Crowd");
    }
    // What was read holds for the next world.
    engine.reset();
    // A world takes the settings when it is built, so the check needs a new engine. Crowd is layer
    // 9 and Default is layer 0.
    engine = std::make_unique<Engine>(OneFixedStepPerFrame());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
    std::filesystem::remove_all(dir);
    // Layer 9 was named Crowd above, and layer names are not tied to this fixture's engine.
    LayerMask::ResetLayerNames();
}

} // namespace
} // namespace physics_test

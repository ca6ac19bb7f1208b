/*
 * Checks which trigger hooks the physics world sends, to whom, in which order and on which frame.
 * A test places boxes and bodies, moves them by setting transforms, runs one fixed step per frame,
 * and then compares what the recorder components on both sides wrote down. The fixture holds the
 * engine and raw pointers to the player and pad, so the objects must be made after the engine they
 * live in. Frames count from 1 in a new engine, which is why expectations name small frame
 * numbers. The contact count is read beside the logs, because a contact can end without a hook.
 */
#include "tests/platform/physics/PhysicsTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/level/LevelLoader.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unordered_map>

namespace physics_test {
namespace {

// A pad that reacts to the player only, the way the game's pads filter their contacts.
class PlayerOnlyPad : public Behaviour {
public:
    int enters = 0, stays = 0, exits = 0;
    // The comparison yields a bool, so a tagged collider adds 1 and another adds 0. The pad still
    // receives the hook for both, which means the filtering happens here and not in the physics
    // world.
    void OnTriggerEnter(Collider& other) override { enters += other.CompareTag("Player"); }
    void OnTriggerStay(Collider& other) override { stays += other.CompareTag("Player"); }
    void OnTriggerExit(Collider& other) override { exits += other.CompareTag("Player"); }
};

// An exit that hands every entering object back to its pool, which deactivates it.
class DeactivateOnEnter : public Behaviour {
public:
    // Runs while the step is still handing out hooks, so the object goes inactive in the middle of
    // the delivery. AHookThatDeactivatesTheOtherSideDropsItsRemainingHooks depends on that timing.
    void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

class TriggerContactTest : public ::testing::Test {
protected:
    // Registers the component types before the first engine is built. The level test also creates
    // BoxCollider, SphereCollider and Rigidbody by their type names.
    TriggerContactTest() {
        RegisterPlatformTypes();
        RegisterPhysicsTypes();
        Restart();
    }

    // A fresh engine (one case of a table).
    void Restart() {
        // Destroys the old engine before the new one is constructed. Assigning alone would build
        // the second while the first still exists. The object pointers below are not cleared, so a
        // test must make its objects again after a Restart.
        engine.reset();
        engine = std::make_unique<Engine>(OneFixedStepPerFrame());
    }
    void Step() { engine->Step(kStep); }

    // A 1 m player box with a kinematic body at (x, 0, 0) and a 2 m trigger pad at the origin.
    void MakePlayerAndPad(float x) {
        // The half widths are 0.5 m and 1 m, so the two touch while x is within 1.5 m of the
        // origin. Only the player gets a body, and only the pad is a trigger. Both get a recorder,
        // so each side's view can be checked.
        player = &MakeBox("Player", Vector3(x, 0, 0), Vector3::one, false);
        player->SetTag("Player");
        AddKinematicBody(*player);
        playerLog = &player->AddComponent<TriggerRecorder>();
        pad = &MakeBox("Pad", Vector3::zero, Vector3(2, 2, 2), true);
        padLog = &pad->AddComponent<TriggerRecorder>();
    }

    // Moves first and steps after, so the hooks of this frame already reflect the new position.
    void StepAt(GameObject& go, float x) {
        go.transform().SetPosition(Vector3(x, 0, 0));
        Step();
    }

    std::unique_ptr<Engine> engine;
    // These four stay null until a test calls MakePlayerAndPad or sets them itself, and they do
    // not own what they point to.
    GameObject* player = nullptr;
    GameObject* pad = nullptr;
    TriggerRecorder* playerLog = nullptr;
    TriggerRecorder* padLog = nullptr;
};

TEST_F(TriggerContactTest, WalkingThroughAPadGivesEnterThenStaysThenOneExitOnBothSides) {
    MakePlayerAndPad(-5.0f);
    // 0.4 m per step: the boxes touch for x in [-1.5, 1.5], so steps 9..16 (x = -1.4 .. 1.4).
    std::vector<std::string> expected;
    for (int k = 0; k <= 22; ++k) {
        StepAt(*player, -5.0f + 0.4f * k);
        // An empty string stands for a frame without hooks. Step 8 is at x = -1.8, still apart;
        // step 9 at -1.4 is the first overlap; step 16 at 1.4 is the last; step 17 at 1.8 gives
        // the exit.
        expected.push_back(k == 9 ? "enter" : (k > 9 && k <= 16) ? "stay" : k == 17 ? "exit" : "");
    }
    for (int k = 0; k <= 22; ++k) {
        // Step 0 runs as frame 1, so the log lies one ahead of the index: the enter of step 9 is
        // found at frame 10.
        const int frame = k + 1;
        EXPECT_EQ(playerLog->At(frame), expected[k]) << "player, step " << k;
        EXPECT_EQ(padLog->At(frame), expected[k]) << "pad, step " << k;
    }
    // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(padLog->seen.empty());
    EXPECT_EQ(padLog->seen.front().other, "Player");
    EXPECT_EQ(playerLog->seen.front().other, "Pad");
    // The exit must also remove the pair from the world, or a later approach would not count as
    // new.
    EXPECT_EQ(Phys().contactCount(), 0);
}

TEST_F(TriggerContactTest, APadFilteringOnTheTagCountsOnlyThePlayer) {
    MakePlayerAndPad(-5.0f);
    // Walks beside the player, 0.2 m off in z, and so crosses the pad on the same steps. The two
    // walkers overlap each other as well, but neither is a trigger, so they add no contact of
    // their own.
    GameObject& visitor = MakeBox("Visitor", Vector3(-5, 0, 0.2f), Vector3::one, false);
    visitor.SetTag("Visitor");
    AddKinematicBody(visitor);
    auto& filter = pad->AddComponent<PlayerOnlyPad>();
    for (int k = 0; k <= 22; ++k) {
        const float x = -5.0f + 0.4f * k;
        player->transform().SetPosition(Vector3(x, 0, 0));
        visitor.transform().SetPosition(Vector3(x, 0, 0.2f));
        Step();
    }
    EXPECT_EQ(filter.enters, 1);
    // Steps 10 to 16 make seven stays; step 9 was the enter and is not counted as a stay too.
    EXPECT_EQ(filter.stays, 7);
    EXPECT_EQ(filter.exits, 1);
    // The unfiltered recorder on the same pad saw both walkers.
    EXPECT_EQ(padLog->Count("enter"), 2);
    EXPECT_EQ(padLog->Count("exit"), 2);
}

TEST_F(TriggerContactTest, HooksGoToEveryActiveEnabledComponentOfBothObjects) {
    MakePlayerAndPad(0.0f);
    auto& second = pad->AddComponent<TriggerRecorder>();
    auto& disabled = pad->AddComponent<TriggerRecorder>();
    // Disabled before the first step, so it should miss even the enter that its two neighbours on
    // the pad receive.
    disabled.SetEnabled(false);
    Step();
    Step();
    EXPECT_EQ(padLog->At(1), "enter");
    EXPECT_EQ(second.At(1), "enter");
    EXPECT_EQ(second.At(2), "stay");
    EXPECT_TRUE(disabled.seen.empty());
    EXPECT_EQ(playerLog->At(2), "stay");
}

TEST_F(TriggerContactTest, ContactsNeedATriggerAndABodyOnDifferentSides) {
    struct Case {
        const char* name;
        // The first four flags set up the two colliders and their bodies. With sameBody the zone
        // becomes a child of the mover, so one body carries both colliders.
        bool moverTrigger, padTrigger, moverBody, padBody, sameBody;
        bool contact;
    };
    // A contact takes at least one trigger and at least one body, and the two colliders must not
    // belong to the same body. Each false row breaks one of these: no body, no trigger, or a
    // shared body.
    const Case cases[] = {
        {"body into trigger", false, true, true, false, false, true},
        {"trigger body into solid", true, false, true, false, false, true},
        {"two static triggers", true, true, false, false, false, false},
        {"two solids with bodies", false, false, true, true, false, false},
        {"two bodies, one trigger", false, true, true, true, false, true},
        {"colliders of one body", false, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Spans 0 to 1 m in x while the zone spans -0.5 to 0.5, so they overlap in every row and
        // only the flags decide the outcome.
        GameObject& mover = MakeBox("Mover", Vector3(0.5f, 0, 0), Vector3::one, c.moverTrigger);
        if (c.moverBody) AddKinematicBody(mover);
        GameObject& zone =
            c.sameBody ? GameObject::Create("Zone", &mover.transform()) : GameObject::Create("Zone");
        // Set after the parent is chosen, so the zone is placed at the origin even when it hangs
        // under the mover.
        zone.transform().SetPosition(Vector3::zero);
        AddBox(zone, Vector3::one, c.padTrigger);
        if (c.padBody) AddKinematicBody(zone);
        // Needed for the contact count as well as for the log: a pair that nobody listens to is
        // not kept as a contact.
        auto& log = zone.AddComponent<TriggerRecorder>();
        Step();
        EXPECT_EQ(log.Count("enter"), c.contact ? 1 : 0);
        EXPECT_EQ(Phys().contactCount(), c.contact ? 1 : 0);
    }
}

TEST_F(TriggerContactTest, ABodyOnAParentMovesItsChildColliderAndHearsItsContacts) {
    // The root has a body and no collider, and the child has a collider and no body. The contact
    // therefore belongs to the child's collider, while the hooks reach the recorders on both
    // objects.
    GameObject& root = GameObject::Create("Carrier");
    root.SetTag("Player");
    AddKinematicBody(root);
    auto& rootLog = root.AddComponent<TriggerRecorder>();
    GameObject& child = GameObject::Create("Volume", &root.transform());
    AddBox(child, Vector3::one, false);
    auto& childLog = child.AddComponent<TriggerRecorder>();
    pad = &MakeBox("Pad", Vector3(0, 0, 10), Vector3(2, 2, 2), true);
    padLog = &pad->AddComponent<TriggerRecorder>();

    Step();
    // The child is still at the origin, and the pad's near face is at z = 9, so the first step
    // finds nothing.
    EXPECT_TRUE(padLog->seen.empty());
    // Only the root is moved. An enter on the next step shows that the child's collider followed
    // its parent's transform.
    root.transform().SetPosition(Vector3(0, 0, 10));
    Step();
    EXPECT_EQ(padLog->At(2), "enter");
    EXPECT_EQ(childLog.At(2), "enter");
    EXPECT_EQ(rootLog.At(2), "enter");
    // Two objects listen on the carrier's side, yet the pad hears one enter, because hooks count
    // collider pairs.
    ASSERT_EQ(padLog->seen.size(), 1u);
    // The collider passed to the hook is the child's, so its object is the child and not the
    // object with the body. A handler that looks for a tag on the root would have to climb to it.
    EXPECT_EQ(padLog->seen[0].other, "Volume");
}

// Every way a collider leaves the world ends its contacts without an exit on either side.
TEST_F(TriggerContactTest, LeavingTheWorldEndsContactsSilentlyAndComingBackEntersAgain) {
    struct Case {
        const char* name;
        // Selects the object passed to leave and back, and also the counts expected afterwards.
        bool onPlayer; // else on the pad
        std::function<void(GameObject&)> leave;
        std::function<void(GameObject&)> back; // null: gone for good
    };
    const Case cases[] = {
        {"player collider disabled", true,
         [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"pad collider disabled", false,
         [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"player deactivated", true, [](GameObject& g) { g.SetActive(false); },
         [](GameObject& g) { g.SetActive(true); }},
        {"pad deactivated", false, [](GameObject& g) { g.SetActive(false); },
         [](GameObject& g) { g.SetActive(true); }},
        {"pad parent deactivated", false,
         [](GameObject& g) { g.transform().parent()->gameObject().SetActive(false); },
         [](GameObject& g) { g.transform().parent()->gameObject().SetActive(true); }},
        {"player destroyed", true, [](GameObject& g) { Object::Destroy(&g); }, nullptr},
        {"pad collider destroyed", false,
         [](GameObject& g) { Object::Destroy(g.GetComponent<BoxCollider>()); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Gives the pad a parent, which the "pad parent deactivated" case switches off while the
        // pad's own flag stays untouched.
        GameObject& holder = GameObject::Create("PadHolder");
        GameObject& padObject = GameObject::Create("Pad", &holder.transform());
        AddBox(padObject, Vector3(2, 2, 2), true);
        auto& padSeen = padObject.AddComponent<TriggerRecorder>();
        GameObject& walker = MakeBox("Player", Vector3::zero, Vector3::one, false);
        AddKinematicBody(walker);
        // A second walker keeps its own contact with the pad, so only the leaving collider's end.
        GameObject& watcher = MakeBox("Watcher", Vector3::zero, Vector3(0.5f, 0.5f, 0.5f), false);
        AddKinematicBody(watcher);
        // Held through a Ref because one case destroys the walker. The Ref then tests false, where
        // a plain pointer would dangle.
        Ref<TriggerRecorder> walkerSeen = &walker.AddComponent<TriggerRecorder>();
        Step();
        Step();
        // One enter from the walker and one from the watcher. Those two also overlap each other
        // but are both solid, so the world holds exactly two contacts.
        ASSERT_EQ(padSeen.Count("enter"), 2);
        ASSERT_EQ(Phys().contactCount(), 2);

        c.leave(c.onPlayer ? walker : padObject);
        // Destruction waits for the end of the frame, so the first of these steps may still see
        // the object. The later ones run without it.
        for (int i = 0; i < 3; ++i)
            Step();
        EXPECT_EQ(padSeen.Count("exit"), 0);
        if (walkerSeen) {
            EXPECT_EQ(walkerSeen->Count("exit"), 0);
        }
        // With the walker gone the watcher's contact remains. With the pad gone both contacts end,
        // as both were with the pad.
        EXPECT_EQ(Phys().contactCount(), c.onPlayer ? 1 : 0);
        // An empty std::function tests false. The destroyed cases end here, so walkerSeen is still
        // alive in the lines below.
        if (!c.back) continue;
        c.back(c.onPlayer ? walker : padObject);
        Step();
        EXPECT_EQ(walkerSeen->At(Time::frameCount), "enter");
        // Starting from two enters, a returning walker adds one and makes 3. A returning pad meets
        // walker and watcher anew and makes 4.
        EXPECT_EQ(padSeen.Count("enter"), c.onPlayer ? 3 : 4);
        EXPECT_EQ(Phys().contactCount(), 2);
    }
}

// Here both colliders stay in the world and only the pair stops qualifying. That gives both sides
// an exit, unlike a collider that leaves the world.
TEST_F(TriggerContactTest, AContactThatStopsQualifyingWhileBothStayEnabledExits) {
    struct Case {
        const char* name;
        std::function<void(GameObject& player, GameObject& pad)> change;
        // For the first two changes this is frame 2, the next step. A destroyed body still counts
        // during frame 2, so its exit comes at frame 3.
        int exitFrame; // the change is made after frame 1
    };
    const Case cases[] = {
        {"pad no longer a trigger",
         [](GameObject&, GameObject& p) { p.GetComponent<BoxCollider>()->isTrigger = false; }, 2},
        {"layers set to ignore each other",
         [](GameObject& pl, GameObject&) {
             pl.SetLayer(8);
             Physics::IgnoreLayerCollision(8, 0);
         },
         2},
        // Destruction takes effect at the end of the frame.
        {"body removed", [](GameObject& pl, GameObject&) { Object::Destroy(pl.GetComponent<Rigidbody>()); },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakePlayerAndPad(0.0f);
        Step();
        c.change(*player, *pad);
        for (int i = 0; i < 3; ++i)
            Step();
        EXPECT_EQ(padLog->At(c.exitFrame), "exit");
        EXPECT_EQ(playerLog->At(c.exitFrame), "exit");
        EXPECT_EQ(padLog->Count("exit"), 1);
        // Four steps have run by now. After its exit the pair must stay quiet, with no further
        // stay or second exit, though the boxes still overlap.
        EXPECT_EQ(padLog->At(4), "");
    }
}

TEST_F(TriggerContactTest, AHookThatDeactivatesTheOtherSideDropsItsRemainingHooks) {
    // Two overlapping exits; the first to join deactivates the visitor on enter. Its own object's
    // components all get that enter, but the second exit never hears of the visitor, and the
    // visitor's components (inactive now) hear nothing.
    GameObject& first = MakeBox("ExitA", Vector3::zero, Vector3(2, 2, 2), true);
    // Added before the recorder on the same object, so the recorder's enter is expected although
    // the visitor has already been switched off.
    first.AddComponent<DeactivateOnEnter>();
    auto& firstLog = first.AddComponent<TriggerRecorder>();
    GameObject& second = MakeBox("ExitB", Vector3::zero, Vector3(2, 2, 2), true);
    auto& secondLog = second.AddComponent<TriggerRecorder>();
    GameObject& visitor = MakeBox("Visitor", Vector3(0.5f, 0, 0), Vector3::one, false);
    AddKinematicBody(visitor);
    auto& visitorLog = visitor.AddComponent<TriggerRecorder>();

    Step();
    Step();
    EXPECT_FALSE(visitor.activeSelf());
    EXPECT_EQ(firstLog.At(1), "enter");
    EXPECT_TRUE(secondLog.seen.empty());
    EXPECT_TRUE(visitorLog.seen.empty());
    // The pair must not outlive the deactivation. If it did, the enters expected below after
    // reactivation would arrive as stays.
    EXPECT_EQ(Phys().contactCount(), 0);

    // Handed out again inside both exits: a fresh enter from each.
    visitor.SetActive(true);
    // Without this the visitor would be switched off again on its first enter, and ExitB would
    // once more hear nothing.
    first.GetComponent<DeactivateOnEnter>()->SetEnabled(false);
    Step();
    EXPECT_EQ(firstLog.At(3), "enter");
    EXPECT_EQ(secondLog.At(3), "enter");
    // The recorder joins the hooks of one frame with a plus sign, so this is one enter from each
    // exit.
    EXPECT_EQ(visitorLog.At(3), "enter+enter");
}

// Order matters to handlers that keep a current zone: with the exit of A first, the enter of B has
// the last word.
TEST_F(TriggerContactTest, HooksOfOneStepGoExitsFirstThenEntersThenStays) {
    // The player steps from pad A into pad B while staying in the big zone C.
    player = &MakeBox("Player", Vector3(-2, 0, 0), Vector3(0.5f, 0.5f, 0.5f), false);
    AddKinematicBody(*player);
    auto& log = player->AddComponent<TriggerRecorder>();
    MakeBox("A", Vector3(-2, 0, 0), Vector3::one, true);
    MakeBox("B", Vector3(2, 0, 0), Vector3::one, true);
    MakeBox("C", Vector3::zero, Vector3(10, 2, 2), true);
    Step();
    StepAt(*player, 2.0f);
    // Compares the whole log, so an extra hook fails as well as a wrong order. C is wide enough,
    // from -5 to 5 m, to hold the player at both places. The zones overlap each other too but have
    // no bodies, so they make no contacts.
    const std::vector<Seen> expected = {
        {"enter", "A", 1}, {"enter", "C", 1}, {"exit", "A", 2}, {"enter", "B", 2}, {"stay", "C", 2}};
    EXPECT_EQ(log.seen, expected);
}

TEST_F(TriggerContactTest, BoxesAreOrientedSoARotatedPadMissesItsBoundingCorner) {
    MakePlayerAndPad(-10.0f);
    pad->transform().SetEulerAngles(Vector3(0, 45, 0));
    // Shrinks the 1 m box to 0.2 m, so that it fits into the gap between the pad's corner and its
    // bounds.
    player->transform().SetLocalScale(Vector3(0.2f, 0.2f, 0.2f));
    // (1.2, 0, 1.2) lies inside the rotated pad's bounds (half width 1.41) but outside the pad.
    player->transform().SetPosition(Vector3(1.2f, 0, 1.2f));
    Step();
    // Along the pad's turned axis the player's centre is 1.2 * 1.414 = 1.70 m out, and its corner
    // reaches back to about 1.56 m. The pad's face is at 1 m. A test on bounds alone would report
    // an enter here.
    EXPECT_TRUE(padLog->seen.empty());
    // The turned pad has a corner at x = 1.41, so this spot is inside it. An unturned pad would
    // end at x = 1, short of the player's near side at 1.1, so this enter also depends on the
    // rotation.
    player->transform().SetPosition(Vector3(1.2f, 0, 0));
    Step();
    EXPECT_EQ(padLog->At(2), "enter");
}

TEST_F(TriggerContactTest, LevelDataBuildsWorkingCollidersAndBodies) {
    // The pad reaches 2 m in x. The player's sphere has radius 0.3 and starts at x = 1.8, so the
    // two overlap from the first step.
    const char* level = R"({"objects": [
        {"id": "pad", "name": "Pad",
         "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
         "components": [{"type": "BoxCollider",
                         "fields": {"isTrigger": true, "size": [4, 1, 4], "center": [0, 0.5, 0]}}]},
        {"id": "player", "name": "Player", "tag": "Player",
         "transform": {"position": [1.8, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
         "components": [{"type": "SphereCollider", "fields": {"radius": 0.3, "center": [0, 0.5, 0]}},
                        {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "mass": 70,
                                                         "constraints": "FreezeRotation"}}]}
    ]})";
    std::string error;
    std::unordered_map<std::string, GameObject*> ids;
    ASSERT_TRUE(LevelLoader::LoadAdditive(level, "fixture", error, &ids)) << error;
    // The filter counts by tag, so the enter below also shows that the tag was read from the level
    // data.
    auto& filter = ids["pad"]->AddComponent<PlayerOnlyPad>();
    const Rigidbody* body = ids["player"]->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass, 70.0f);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);
    Step();
    EXPECT_EQ(filter.enters, 1);
    // The sphere's near side is now at 2.4 - 0.3 = 2.1 m, just past the pad's edge at 2 m.
    ids["player"]->transform().SetPosition(Vector3(2.4f, 0, 0));
    Step();
    EXPECT_EQ(filter.exits, 1);
}

TEST_F(TriggerContactTest, AColliderWithANonFinitePoseIsLeftOutWithOneWarning) {
    MakePlayerAndPad(0.0f);
    LogCapture log;
    player->transform().SetPosition(Vector3(Mathf::Infinity, 0, 0));
    Step();
    Step();
    // Two steps saw the same bad pose. The warning must come once and not on every frame.
    EXPECT_EQ(log.CountOfType(LogType::Warning), 1);
    EXPECT_EQ(Phys().contactCount(), 0);
    player->transform().SetPosition(Vector3::zero);
    Step();
    // A finite position is enough to bring the collider back; nothing has to be re-enabled.
    EXPECT_EQ(Phys().contactCount(), 1);
}

} // namespace
} // namespace physics_test

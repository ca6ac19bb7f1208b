// Scene props: doors and their enter/leave orders, the barrier, show-once objects, the crowd and
// the moving decorations.

#include "VenueFixture.h"
#include "game/player/PlayerController.h"
#include "game/venue/BarrierController.h"
#include "game/venue/CrowdGenerator.h"
#include "game/venue/Door.h"
#include "game/venue/SceneDecor.h"
#include "game/venue/SceneMarkers.h"
#include "game/venue/ShowOnce.h"
#include "platform/core/Find.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Camera.h"
#include "platform/present/Light.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/Shader.h"
#include "platform/time/Time.h"

#include <map>

namespace venue_test {
namespace {

// Builds small scenes with doors, a barrier, show-once objects, crowds and decorations, moves
// characters or time through them and checks how the props respond. Volume makes a trigger with an
// animator and Walker a body that is moved by its transform, while visitors with an agent are
// warped. Contacts show up only as frames pass, so the tests step a few frames between a move and
// its check. The constructor empties an in-memory store, so no saved key carries over from one
// test to the next.
class ScenePropsTest : public VenueFixture {
protected:
    ScenePropsTest() {
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
    }

    // A trigger volume 2 m wide at `at` with an animator for the door.
    GameObject& Volume(const std::string& name, const Vector3& at) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = Vector3(2, 2, 2);
        go.AddComponent<engine::Animator>();
        return go;
    }

    // A character that moves by its transform, with a kinematic body and a volume.
    GameObject& Walker(const std::string& name, const Vector3& at, const std::string& tag = "Untagged") {
        GameObject& go = GameObject::Create(name);
        go.SetTag(tag);
        go.transform().SetPosition(at);
        auto& body = go.AddComponent<engine::Rigidbody>();
        // Kinematic and free of gravity, so the physics step neither pushes nor drops it and it
        // stays where the test puts it.
        body.isKinematic = true;
        body.useGravity = false;
        go.AddComponent<engine::BoxCollider>().size = Vector3(0.5f, 1.8f, 0.5f);
        return go;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_.Step(kFrame);
    }
};

// The volumes are centred here and reach 1 m to each side.
const Vector3 kInside(0, 0, 0);
const Vector3 kOutside(10, 0, 0); // on the floor, clear of the volumes

TEST_F(ScenePropsTest, OpenDoorTriggerClosesOnlyForTheLastPersonToEnter) {
    struct Move {
        char who; // 'A', 'B' (people), 'N' (nobody that counts), 'P' (the player)
        bool enter;
        const char* state; // the door's state after it
    };
    struct Case {
        const char* name;
        bool forPlayerToo;
        std::vector<Move> moves;
    };
    // The second and third rows show the rule. After A and B have entered, A leaving keeps the
    // door open because B came last, while B leaving closes it even though A is still inside. The
    // crate changes nothing, and the player counts only with the flag.
    const Case cases[] = {
        {"one person", false, {{'A', true, "Open"}, {'A', false, "Close"}}},
        {"A in, B in, A out, B out",
         false,
         {{'A', true, "Open"}, {'B', true, "Open"}, {'A', false, "Open"}, {'B', false, "Close"}}},
        {"B out first", false, {{'A', true, "Open"}, {'B', true, "Open"}, {'B', false, "Close"}}},
        {"a prop does not count", false, {{'N', true, ""}, {'A', true, "Open"}, {'N', false, "Open"}}},
        {"player without the flag", false, {{'P', true, ""}, {'P', false, ""}}},
        {"player with the flag", true, {{'P', true, "Open"}, {'P', false, "Close"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Door and people are made anew for each case. The crate and player rows expect an empty
        // state name, which a door that had already opened could no longer show.
        GameObject& door = Volume("Door", kInside);
        auto& trigger = door.AddComponent<OpenDoorTrigger>();
        trigger.doorAnimator = door.GetComponent<engine::Animator>();
        trigger.forPlayerToo = c.forPlayerToo;
        std::map<char, GameObject*> people;
        people['A'] = &Walker("A", kOutside);
        // This component makes A count as a person. The crate has the same kind of body without it
        // and is ignored.
        people['A']->AddComponent<Boss>();
        people['B'] = &WalkingVisitor("B", kOutside + Vector3(0, 0, 4)).gameObject();
        people['N'] = &Walker("Crate", kOutside + Vector3(0, 0, 8));
        people['P'] = &Walker("Player", kOutside + Vector3(0, 0, 12), "Player");
        people['P']->AddComponent<PlayerController>();
        Frames(2);
        for (const Move& m : c.moves) {
            GameObject& who = *people[m.who];
            // An agent governs its own position, so B is warped and the others are moved by their
            // transforms. B goes back to its own spot, 4 m from where A is put, so the two do not
            // overlap outside.
            if (auto* agent = who.GetComponent<engine::NavMeshAgent>())
                agent->Warp(m.enter ? kInside : kOutside + Vector3(0, 0, 4));
            else
                who.transform().SetPosition(m.enter ? kInside : kOutside);
            Frames(3);
            EXPECT_EQ(trigger.doorAnimator->GetCurrentStateName(), m.state)
                << m.who << (m.enter ? " in" : " out");
        }
        GameObject::Destroy(&door);
        for (auto& [k, go] : people)
            GameObject::Destroy(go);
        // The frame lets the removal finish before the next case builds at the same place.
        Frames(1);
    }
}

TEST_F(ScenePropsTest, DoorOpensForThePlayerAndHelpersOnly) {
    GameObject& go = Volume("Door", kInside);
    auto& door = go.AddComponent<Door>();
    door.myAnim = go.GetComponent<engine::Animator>();
    GameObject& visitor = Walker("Visitor", kOutside);
    GameObject& helper = Walker("Helper", kOutside + Vector3(0, 0, 4), "Helper_NPC");
    Frames(2);
    // The visitor stays inside to the end of the test. The door still closes when the helper
    // leaves, so an untagged body neither opens it nor holds it open.
    visitor.transform().SetPosition(kInside);
    Frames(3);
    EXPECT_EQ(door.myAnim->GetCurrentStateName(), "");
    helper.transform().SetPosition(kInside);
    Frames(3);
    EXPECT_EQ(door.myAnim->GetCurrentStateName(), "Open");
    helper.transform().SetPosition(kOutside);
    Frames(3);
    EXPECT_EQ(door.myAnim->GetCurrentStateName(), "Close");
}

TEST_F(ScenePropsTest, BarrierIsUpWhileAVisitorStandsInIt) {
    GameObject& go = Volume("Barrier", kInside);
    auto& barrier = go.AddComponent<BarrierController>();
    barrier.animator = go.GetComponent<engine::Animator>();
    ClientAIController& a = WalkingVisitor("A", kOutside);
    ClientAIController& b = WalkingVisitor("B", kOutside + Vector3(0, 0, 4));
    auto put = [](ClientAIController& v, const Vector3& at) {
        v.GetComponent<engine::NavMeshAgent>()->Warp(at);
    };
    Frames(3);
    EXPECT_FALSE(barrier.isOpen);
    put(a, kInside);
    Frames(3);
    EXPECT_TRUE(barrier.isOpen);
    EXPECT_TRUE(barrier.animator->GetBool("open"));
    // Set 0.3 m aside, so both visitors stand in the volume at once and a's exit can be told apart
    // from the last exit.
    put(b, kInside + Vector3(0.3f, 0, 0));
    Frames(3);
    put(a, kOutside);
    Frames(3);
    EXPECT_TRUE(barrier.isOpen) << "b still stands in it";
    put(b, kOutside + Vector3(0, 0, 4));
    Frames(3);
    EXPECT_FALSE(barrier.isOpen);
    EXPECT_FALSE(barrier.animator->GetBool("open"));
    // A visitor handed back to its pool inside the volume leaves no exit call behind.
    put(a, kInside);
    Frames(3);
    ASSERT_TRUE(barrier.isOpen);
    // The barrier cannot count on an exit call here and has to notice within two frames that the
    // visitor is gone.
    a.gameObject().SetActive(false);
    Frames(2);
    EXPECT_FALSE(barrier.isOpen);
}

TEST_F(ScenePropsTest, ShowOnceObjectsAcrossRestarts) {
    // Three runs of the same level: the store survives, the objects are made anew each time.
    struct Run {
        bool onceOn, firstOn, restOn;
    };
    // The first run shows the hint and the first-time object. The second finds the keys stored and
    // shows only the other object, and the third repeats the second, so the result does not flip
    // back.
    const Run runs[] = {{true, true, false}, {false, false, true}, {false, false, true}};
    for (const Run& r : runs) {
        GameObject& once = GameObject::Create("Hint");
        once.AddComponent<ActivateOnce>().key = "prop_test_hint";
        GameObject& timerObject = GameObject::Create("Timer");
        // Inactive until the key and both objects are set, so that the timer does not go active
        // without them.
        timerObject.SetActive(false);
        auto& timer = timerObject.AddComponent<FirstTimer>();
        timer.key = "prop_test_first";
        timer.onlyFirstTimeGO = &GameObject::Create("First");
        timer.restOfTimesGO = &GameObject::Create("Rest");
        timerObject.SetActive(true);
        Frames(2);
        EXPECT_EQ(once.activeSelf(), r.onceOn);
        EXPECT_EQ(timer.onlyFirstTimeGO->activeSelf(), r.firstOn);
        EXPECT_EQ(timer.restOfTimesGO->activeSelf(), r.restOn);
        // Everything is destroyed, so only the stored keys can influence the next run.
        for (GameObject* go : {&once, &timerObject, timer.onlyFirstTimeGO.get(), timer.restOfTimesGO.get()})
            GameObject::Destroy(go);
        Frames(1);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("prop_test_hint", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("prop_test_first", 0), 1);
}

// A crowd walker template: agent, animator, nothing of the venue's brains.
GameObject& CrowdTemplate() {
    // The template has no NPCMovement. The crowd tests count walkers by that component, so the
    // template itself is not in the count.
    GameObject& tpl = GameObject::Create("Passer");
    tpl.SetActive(false);
    auto& agent = tpl.AddComponent<engine::NavMeshAgent>();
    agent.radius = 0.3f;
    // The animator sits on a child, so the walker has to look below its own object to find it.
    GameObject::Create("Body", &tpl.transform()).AddComponent<engine::Animator>();
    return tpl;
}

TEST_F(ScenePropsTest, CrowdSpawnsEveryTwoSecondsGiveOrTakeATenth) {
    GameObject& gen = GameObject::Create("Crowd");
    gen.transform().SetPosition(Vector3(-12, 0, -12));
    auto& crowd = gen.AddComponent<CrowdGenerator>();
    crowd.npcPrefabs.emplace_back(&CrowdTemplate());
    // Far above what can walk at once, so the cap does not hold back a spawn and distort the
    // intervals.
    crowd.maxAlive = 1000;
    crowd.destinationPoint = &Point("Far", Vector3(12, 0, 12));
    std::vector<float> spawnedAt;
    int known = 0;
    float t = 0.0f;
    // Sixty spawns at about two seconds each take some 120 s; the 200 s limit ends the loop if
    // spawning stalls.
    while (spawnedAt.size() < 60 && t < 200.0f) {
        engine_.Step(kFrame);
        t += kFrame;
        const int now = static_cast<int>(engine::FindObjectsOfType<NPCMovement>().size());
        // Walkers removed at the far end never reach it in the first seconds, so counts only grow
        // while the first 60 are made (12 s of walking at most 3.1 m/s covers under 34 m).
        if (now > known) spawnedAt.push_back(t);
        known = now;
    }
    // Guards the limits below: with too few spawns the starting values 100 and 0 would stay, and
    // both limits would hold without a measurement.
    ASSERT_GE(spawnedAt.size(), 10u);
    float shortest = 100.0f, longest = 0.0f;
    for (size_t i = 1; i < std::min<size_t>(spawnedAt.size(), 15); ++i) {
        shortest = std::min(shortest, spawnedAt[i] - spawnedAt[i - 1]);
        longest = std::max(longest, spawnedAt[i] - spawnedAt[i - 1]);
    }
    // Two seconds give or take a tenth, widened by a frame on each side because a spawn is noticed
    // only after a whole step.
    EXPECT_GE(shortest, 1.9f - kFrame);
    EXPECT_LE(longest, 2.1f + kFrame);
    EXPECT_GT(longest - shortest, 0.02f) << "the interval is drawn again each time";
}

TEST_F(ScenePropsTest, CrowdPopulationStaysBoundedOverALongRun) {
    struct Case {
        const char* name;
        Vector3 destination;
        int maxAlive;
        int bound;
    };
    const Case cases[] = {
        // 24 m at 2.3 to 3.1 m/s: about 10 s each, so about 5 walk at once.
        {"removed at the destination", Vector3(12, 0, -12), 1000, 8},
        // Off the mesh: nobody arrives, the cap holds.
        {"nobody arrives", Vector3(60, 0, 60), 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& gen = GameObject::Create("Crowd");
        gen.transform().SetPosition(Vector3(-12, 0, -12));
        auto& crowd = gen.AddComponent<CrowdGenerator>();
        crowd.npcPrefabs.emplace_back(&CrowdTemplate());
        crowd.maxAlive = c.maxAlive;
        crowd.destinationPoint = &Point("End", c.destination);
        int most = 0;
        // This is 120 s, long enough for about 60 spawns. Without removal or a cap the count would
        // go far past either bound.
        for (int i = 0; i < 60 * 120; ++i) {
            engine_.Step(kFrame);
            // The peak is taken in each frame, since the count at the end could hide an earlier
            // excess.
            most = std::max(most, static_cast<int>(engine::FindObjectsOfType<NPCMovement>().size()));
        }
        EXPECT_LE(most, c.bound);
        // The upper bound alone would also pass with no crowd at all.
        EXPECT_GE(most, 3);
        for (NPCMovement* m : engine::FindObjectsOfType<NPCMovement>()) {
            const float speed = m->agent->speed;
            EXPECT_GE(speed, 2.3f - 1e-4f);
            EXPECT_LE(speed, 3.1f + 1e-4f);
            // Leftover walkers would be counted in the next case's peak.
            GameObject::Destroy(&m->gameObject());
        }
        GameObject::Destroy(&gen);
        Frames(1);
    }
}

TEST_F(ScenePropsTest, WalkerSpeedParameterSurvivesAPausedFrame) {
    GameObject& tpl = CrowdTemplate();
    // The template is used directly as the walker here, so it has to be active for its components
    // to run.
    tpl.SetActive(true);
    auto& move = tpl.AddComponent<NPCMovement>();
    Frames(1);
    move.SetDestination(Vector3(5, 0, 0));
    // Half a second, to let the agent get up to speed.
    Frames(30);
    EXPECT_GT(move.curAnimator->GetFloat("Speed"), 0.5f);
    // A speed worked out as distance over time would divide by zero in this frame. The parameter
    // must be exactly 0, and a NaN would fail the equality too.
    engine_.Step(0.0f);
    const float paused = move.curAnimator->GetFloat("Speed");
    EXPECT_EQ(paused, 0.0f);
}

TEST_F(ScenePropsTest, DecorationsMoveWithGameTime) {
    // Shader globals are shared by the whole process, so they are cleared before the test and
    // again at its end.
    engine::Shader::ResetGlobals();
    GameObject& belt = GameObject::Create("Belt");
    auto& renderer = belt.AddComponent<engine::MeshRenderer>();
    engine::Material shared("Belt");
    // The empty first slot makes sure the scroll uses materialId as an index and copes with a null
    // entry beside it.
    renderer.sharedMaterials = {nullptr, &shared};
    auto& scroll = belt.AddComponent<UVscroll>();
    scroll.materialId = 1;
    scroll.scrollSpeedX = 0.5f;
    scroll.scrollSpeedY = -0.25f;

    GameObject& fan = GameObject::Create("Fan");
    fan.AddComponent<moveObstacle>().speed = 90.0f;

    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles(Vector3(90, 0, 0)); // shining straight down
    auto& light = sun.AddComponent<engine::Light>();
    light.color = engine::Color(1.0f, 0.9f, 0.8f, 1.0f);
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vector3(10, 15, -20));
    cam.AddComponent<engine::Camera>();
    GameObject& dome = GameObject::Create("Sky");
    dome.AddComponent<engine::MeshRenderer>();
    auto& sky = dome.AddComponent<skyController>();
    // Turned on purpose, so that the identity check below proves the sky controller resets it.
    dome.transform().SetEulerAngles(Vector3(0, 30, 0));

    Frames(60);
    const float t = engine::Time::time;
    const engine::Material* own = renderer.materials()[1];
    ASSERT_NE(own, nullptr);
    // The offset is speed times game time, so 0.5 and -0.25 after one second. The time is read
    // from the clock instead of being assumed.
    EXPECT_NEAR(own->GetTextureOffset("_MainTex").x, t * 0.5f, 1e-4f);
    EXPECT_NEAR(own->GetTextureOffset("_MainTex").y, t * -0.25f, 1e-4f);
    // One frame turns the fan by 1.5 degrees, so a tolerance of 0.5 does not forgive a single
    // missed frame.
    EXPECT_NEAR(fan.transform().eulerAngles().y, 90.0f, 0.5f); // one second at 90 degrees per second
    // The test does not assign the light; the sky controller has to find it by itself.
    EXPECT_EQ(sky.directional.get(), &light);
    const engine::Vector4 dir = engine::Shader::GetGlobalVector("_SunDirection");
    EXPECT_NEAR(dir.y, 1.0f, 1e-4f); // back towards the sun: up
    EXPECT_EQ(dir.w, 0.0f);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_Directional"), light.color);
    const engine::Vector4 off = engine::Shader::GetGlobalVector("_Off");
    // The camera's x and z divided by ten: 10 gives 1 and -20 gives -2. Its height of 15 plays no
    // part.
    EXPECT_NEAR(off.x, 1.0f, 1e-4f);
    EXPECT_NEAR(off.y, -2.0f, 1e-4f);
    EXPECT_TRUE(dome.GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(dome.transform().rotation(), engine::Quaternion::identity);
    engine::Shader::ResetGlobals();
}

} // namespace
} // namespace venue_test

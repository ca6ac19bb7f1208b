/*
 * Checks ray, line and sphere queries against a fixed row of colliders, then the naming of layers
 * and the switching off of layer pairs. Each fixture test gets its own engine and scene, and the
 * queries are static calls that find the colliders without being handed the engine. The expected
 * distances follow from the row's geometry, so moving or resizing a target means working the
 * numbers out again. Layer names are not tied to one engine, so the tests that set them also put
 * them back.
 */
#include "tests/platform/physics/PhysicsTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace physics_test {
namespace {

// A row of targets along +Z in front of the origin:
//   z=2  "NearTrigger"   box trigger, layer 0
//   z=4  "NearWall"      box, layer 8 ("Walls")
//   z=6  "Ball"          sphere r 0.5, layer 0
//   z=8  "Hidden"        box, layer 2 ("Ignore Raycast")
//   z=10 "FarWall"       box 2 x 4 x 1 turned 90 about Y: 2 deep along Z (9..11), 1 thin along X
class RaycastTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs, so the objects have an engine to live in.
    // Slot 8 must have its name before a test asks GetMask for "Walls".
    RaycastTest() : engine(OneFixedStepPerFrame()) {
        LayerMask::ResetLayerNames();
        LayerMask::SetLayerName(8, "Walls");
        MakeBox("NearTrigger", Vector3(0, 0, 2), Vector3::one, true);
        MakeBox("NearWall", Vector3(0, 0, 4), Vector3::one, false).SetLayer(8);
        MakeSphere("Ball", Vector3(0, 0, 6), 0.5f, false);
        MakeBox("Hidden", Vector3(0, 0, 8), Vector3::one, false).SetLayer(2);
        GameObject& far = MakeBox("FarWall", Vector3(0, 0, 10), Vector3(2, 4, 1), false);
        far.transform().SetEulerAngles(Vector3(0, 90, 0));
    }
    ~RaycastTest() override { LayerMask::ResetLayerNames(); }

    Engine engine;
};

// Distances are measured to the face the ray enters: NearWall is centred at z = 4 and 1 deep, so
// from the origin it is hit at 3.5. A limit of 3.5 still reaches it, 3.4 does not. A collider that
// holds the start point is passed over: from z = 6, inside the ball, the hit is the turned wall's
// face at z = 9, 3 away.
TEST_F(RaycastTest, ARayHitsTheNearestColliderOnItsMaskAndSkipsTriggersUnlessAsked) {
    struct Case {
        const char* name;
        Vector3 origin;
        int32_t mask;
        bool hitTriggers;
        float maxDistance;
        const char* expected; // nullptr: no hit
        float distance;
    };
    // The complement of this mask also lets in the "Ignore Raycast" layer. The case that starts
    // inside the ball therefore joins it with the default layers; otherwise Hidden, with its face
    // at z = 7.5, would be hit before FarWall.
    const int32_t walls = LayerMask::GetMask("Walls");
    const Case cases[] = {
        {"default mask", Vector3::zero, Physics::DefaultRaycastLayers, false, Mathf::Infinity, "NearWall",
         3.5f},
        {"with triggers", Vector3::zero, Physics::DefaultRaycastLayers, true, Mathf::Infinity, "NearTrigger",
         1.5f},
        {"without walls", Vector3::zero, ~walls, false, Mathf::Infinity, "Ball", 5.5f},
        {"default skips Ignore Raycast", Vector3(0, 0, 7), Physics::DefaultRaycastLayers, false,
         Mathf::Infinity, "FarWall", 2.0f},
        {"all layers include it", Vector3(0, 0, 7), Physics::AllLayers, false, Mathf::Infinity, "Hidden",
         0.5f},
        {"walls only", Vector3(0, 0, 5), walls, false, Mathf::Infinity, nullptr, 0},
        {"too short", Vector3::zero, Physics::DefaultRaycastLayers, false, 3.4f, nullptr, 0},
        {"exactly long enough", Vector3::zero, Physics::DefaultRaycastLayers, false, 3.5f, "NearWall", 3.5f},
        {"starting inside the sphere", Vector3(0, 0, 6), ~walls & Physics::DefaultRaycastLayers, false,
         Mathf::Infinity, "FarWall", 3.0f},
        // Unturned, the wall's face would be at z = 9.5 and the ray would hit it at once.
        {"starting inside the turned wall", Vector3(0, 0, 9.5f), Physics::AllLayers, false, Mathf::Infinity,
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // The direction has length 3, yet distances must come out in world units: NearWall stays
        // at 3.5 and does not shrink to a third of that.
        const bool got =
            Physics::Raycast(c.origin, Vector3(0, 0, 3), hit, c.maxDistance, c.mask, c.hitTriggers);
        ASSERT_EQ(got, c.expected != nullptr);
        // The overload without a hit record must agree, here with a direction of length 1.
        EXPECT_EQ(Physics::Raycast(c.origin, Vector3(0, 0, 1), c.maxDistance, c.mask, c.hitTriggers), got);
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_TRUE(Approximately(hit.point, c.origin + Vector3(0, 0, c.distance), 1e-5f));
        // Each ray in the table runs along +Z and enters from the front, so one normal fits every
        // hit.
        EXPECT_TRUE(Approximately(hit.normal, Vector3::back, 1e-5f));
        EXPECT_EQ(hit.transform(), &hit.collider->transform());
        EXPECT_EQ(hit.rigidbody(), nullptr);
    }
}

// The first three rays aim at the ball's centre, so the distance is that from start to centre less
// the radius, 5 - 0.5 = 4.5 for the first, and the normal is the direction reversed.
TEST_F(RaycastTest, NormalsFaceTheRayOnEverySideOfBoxesAndSpheres) {
    struct Case {
        Vector3 origin, direction, normal;
        float distance;
    };
    // Around the ball at (0, 0, 6), radius 0.5.
    const Case cases[] = {
        {Vector3(0, 5, 6), Vector3::down, Vector3::up, 4.5f},
        {Vector3(-3, 0, 6), Vector3::right, Vector3::left, 2.5f},
        {Vector3(0, -2, 6), Vector3::up, Vector3::down, 1.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
        EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_TRUE(Approximately(hit.normal, c.normal, 1e-5f));
    }
    // The turned far wall is 1 thin along world X.
    RaycastHit hit;
    // The turned wall reaches out to x = -0.5, which is 4.5 from the start. Unturned it would
    // reach x = -1 and give 4.
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 0, 10.5f), Vector3::right, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "FarWall");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_TRUE(Approximately(hit.normal, Vector3::left, 1e-5f));
}

// No step runs between the changes and the queries, so a query that relied on poses or enabled
// states gathered at the last step would fail here.
TEST_F(RaycastTest, QueriesSeeCollidersWhereTheyStandNowAndOnlyEnabledOnes) {
    GameObject* wall = GameObject::Find("NearWall");
    ASSERT_NE(wall, nullptr);
    wall->transform().SetPosition(Vector3(0, 0, 1)); // moved since the last step
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "NearWall");
    EXPECT_NEAR(hit.distance, 0.5f, 1e-6f);
    // With this collider off the ray goes on to the ball; NearTrigger at z = 2 is skipped because
    // triggers are not asked for.
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ball");
}

// The wall's face at z = 3.5 lies between the two end points, so the first line falls 0.1 short
// and the second goes 0.1 into the wall.
TEST_F(RaycastTest, LinecastStopsAtItsEndPoint) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Linecast(Vector3::zero, Vector3(0, 0, 3.4f), hit));
    ASSERT_TRUE(Physics::Linecast(Vector3::zero, Vector3(0, 0, 3.6f), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "NearWall");
    EXPECT_TRUE(Physics::Linecast(Vector3(0, 0, 12), Vector3(0, 0, 5)));   // the far wall's back face
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 0, 12), Vector3(0, 0, 12))); // zero length
}

// Two kinds of bad query are told apart. A zero direction or a negative length is a quiet miss,
// while a NaN or a negative radius is a miss that logs one error, three in all.
TEST_F(RaycastTest, BadQueriesHitNothing) {
    LogCapture log;
    RaycastHit hit;
    hit.distance = 42.0f;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, -1.0f));
    EXPECT_EQ(log.CountOfType(LogType::Error), 0);
    EXPECT_FALSE(Physics::Raycast(Vector3(NAN, 0, 0), Vector3::forward, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, NAN));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, -1.0f).empty());
    EXPECT_EQ(log.CountOfType(LogType::Error), 3);
    EXPECT_EQ(hit.distance, 42.0f); // untouched without a hit
}

TEST_F(RaycastTest, OverlapSphereListsTouchingCollidersOnTheMask) {
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (const Collider* c : found)
            out.push_back(c->gameObject().name());
        return out;
    };
    using Names = std::vector<std::string>;
    // The sphere spans z = 2 to 4 and meets both NearTrigger (1.5 to 2.5) and NearWall (3.5 to
    // 4.5), but triggers are left out unless asked for. The names are compared as lists, so their
    // order counts too.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 3), 1.0f)), Names{"NearWall"});
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 3), 1.0f, Physics::AllLayers, true)),
              (Names{"NearTrigger", "NearWall"}));
    // This sphere also reaches NearWall, which the mask drops because it is on layer 8.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 5), 1.0f, LayerMask::GetMask("Default"))),
              Names{"Ball"});
    // Touching counts: the ball's surface is 0.5 from a point 1 away from its centre.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 1, 6), 0.5f)), Names{"Ball"});
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 1.1f, 6), 0.5f).empty());
}

TEST(PhysicsLayerTest, LayerNamesAndMasks) {
    // A "Walls" left over from elsewhere would make the lookup below succeed, so the test starts
    // from the built-in names.
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Walls"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_TRUE(LayerMask::SetLayerName(31, "Top"));
    // Layers 0, 5 and 31 give the bits 0x1, 0x20 and 0x80000000. Masks are signed 32-bit values,
    // so the top bit makes this one negative and the constant needs the cast.
    EXPECT_EQ(LayerMask::GetMask("Default", "UI", std::string("Top")), static_cast<int32_t>(0x80000021u));
    EXPECT_EQ(LayerMask::LayerToName(31), "Top");
    EXPECT_TRUE(LayerMask{LayerMask::GetMask("Top")}.Contains(31));

    LogCapture log;
    // An unknown name adds no bit and logs one warning; the known names still count.
    EXPECT_EQ(LayerMask::GetMask("UI", "NoSuchLayer"), 1 << 5);
    EXPECT_EQ(log.CountOfType(LogType::Warning), 1);
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nope"));
    EXPECT_FALSE(LayerMask::SetLayerName(-1, "Nope"));
    EXPECT_EQ(log.CountOfType(LogType::Error), 2);
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Top"), -1);
}

TEST(PhysicsLayerTest, TheCollisionMatrixIsSymmetricPerEngineAndChecksItsLayers) {
    {
        Engine engine;
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
        Physics::IgnoreLayerCollision(3, 7);
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
        Physics::IgnoreLayerCollision(7, 3, false);
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
        // A layer can be set to ignore itself. This setting is left on when the engine ends, so
        // that the check on the next engine shows it did not carry over.
        Physics::IgnoreLayerCollision(4, 4);
        LogCapture log;
        Physics::IgnoreLayerCollision(4, 40);
        EXPECT_EQ(log.CountOfType(LogType::Error), 1);
    }
    Engine next;
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 4));
}

} // namespace
} // namespace physics_test

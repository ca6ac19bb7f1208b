/*
 * Runs a player in a small walled-in venue at 0.02 s per frame and compares where it ends up,
 * which way its body faces and what its animator reports with hand-calculated values. Input is
 * injected as held state, frames are then run, and the results are read from the root transform,
 * the separate body transform and the animator. Most tests build their own PlayerWorld, which
 * clears the stored preferences and runs one waking frame before the test body starts. Later tests
 * cover locking, the one-time tutorial key, the guide line, carry events and log output.
 */
#include "tests/game/player/PlayerFixture.h"

#include "game/player/DrawAndStopInputs.h"
#include "game/player/Interactions.h"
#include "game/player/NavmeshPathDraw.h"
#include "game/player/PlayerAnimator.h"
#include "platform/input/InputInjector.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/level/AssetDatabase.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/Material.h"
#include "platform/services/Random.h"

#include <functional>
#include <set>

using engine::InputInjector;
using engine::Vector3;
using playertest::PlayerWorld;

namespace {

// The body turns separately from the root transform that playerPos() reads, so headings are taken
// here and distances there.
engine::Transform& Body(PlayerController& player) {
    return *player.body;
}

// Heading of the body in degrees about Y, in [0, 360).
float BodyYaw(PlayerController& player) {
    return Body(player).rotation().eulerAngles().y;
}

// A guide-line corner over `ground`: same x and z, the offset above the mesh (whose heights are
// exact to its 0.05 voxel height).
::testing::AssertionResult OnFloorBelow(const Vector3& corner, const Vector3& ground) {
    // With the 0.05 offset taken off, the accepted range of 0.04 to 0.11 lets the mesh lie from
    // 0.01 below the ground to 0.06 above it, which covers one voxel of height error.
    const float lift = corner.y - ground.y;
    if (engine::Mathf::Abs(corner.x - ground.x) < 0.05f && engine::Mathf::Abs(corner.z - ground.z) < 0.05f &&
        lift > 0.04f && lift < 0.11f) {
        return ::testing::AssertionSuccess();
    }
    // Returning an AssertionResult instead of a bool puts the actual corner into the failure
    // message.
    return ::testing::AssertionFailure()
           << "corner (" << corner.x << ", " << corner.y << ", " << corner.z << ")";
}

} // namespace

// Each source has to produce the same walk, so a case differs only in how the input is held and
// which speed is set. A new world per case puts the player back at its starting point.
TEST(PlayerMovement, EveryInputSourceWalksAtTheSetSpeed) {
    struct Case {
        const char* name;
        std::function<void()> hold;
        // Serves both as the speed given to the stats and as the distance expected after one
        // second.
        float speed;
    };
    const Case cases[] = {
        {"injected axis", [] { InputInjector::SetAxis("Vertical", 1.0f); }, 4.1f},
        {"joystick",
         [] {
             engine::VirtualJoystick::SetInput({0.0f, 1.0f});
         },
         4.1f},
        {"key W", [] { InputInjector::PressKey(engine::KeyCode::W); }, 4.1f},
        {"faster stats", [] { InputInjector::SetAxis("Vertical", 1.0f); }, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld world;
        world.player().playerStats->SetSpeed(c.speed);
        c.hold();
        world.engine.Step(); // a pressed key reads from the next frame on
        // Taken after the extra frame, so the measured stretch is exactly 50 frames: 50 x 0.02 s x
        // 4.1 = 4.1 units.
        const Vector3 start = world.playerPos();
        world.RunSeconds(1.0f);
        const Vector3 walked = world.playerPos() - start;
        EXPECT_NEAR(walked.z, c.speed, 0.01f) << "one second of walking straight ahead (+Z from the camera)";
        EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
        EXPECT_NEAR(world.player().curMoveSpeed(), c.speed, 0.01f);
        EXPECT_NEAR(world.player().myAnim->GetFloat("Speed"), c.speed, 0.01f);
        EXPECT_TRUE(world.player().isMoving());
        EXPECT_TRUE(world.player().isValid);
        EXPECT_NEAR(BodyYaw(world.player()), 0.0f, 1e-3f);
        const Vector3 rig = world.rig().transform().position();
        // At the fastest case, 6 units per second, one frame covers 0.12, so 0.25 allows the rig
        // to trail by about two frames.
        EXPECT_NEAR(rig.z, world.playerPos().z, 0.25f)
            << "the camera rig follows (a step and its smoothing behind)";
        EXPECT_NEAR(rig.y, 0.0f, 1e-4f);
    }
}

// Moving as a state and moving as a displacement are decided separately: a tiny deflection sets
// the first and turns the body, yet yields no step and no speed.
TEST(PlayerMovement, DeflectionInsideTheDeadZoneCountsAsMovingButDoesNotMove) {
    PlayerWorld world;
    InputInjector::SetAxis("Horizontal", 0.05f); // squared length 0.0025 < 0.01
    const Vector3 start = world.playerPos();
    world.RunSeconds(1.0f);
    EXPECT_TRUE(world.player().isMoving()) << "carrying and pads pause for it";
    EXPECT_EQ(world.playerPos(), start);
    EXPECT_EQ(world.player().curMoveSpeed(), 0.0f);
    EXPECT_NEAR(BodyYaw(world.player()), 90.0f, 0.01f) << "the body still turns towards the stick";

    InputInjector::SetAxis("Horizontal", 0.1f); // squared length 0.01: outside the dead zone
    world.RunSeconds(1.0f);
    // 4.1 units per second x 0.1 deflection x 1 s = 0.41. A direction normalised to full length
    // would give 4.1 instead.
    EXPECT_NEAR(world.playerPos().x - start.x, 0.41f, 0.01f) << "the deflection scales the step";

    InputInjector::ClearAxes();
    world.engine.Step();
    EXPECT_FALSE(world.player().isMoving());
    EXPECT_NEAR(BodyYaw(world.player()), 90.0f, 0.01f) << "a released stick keeps the heading";
}

// Walks for 4 s, which is 16.4 units at 4.1 per second, so each border is reached well before the
// time is up. The input stays held, which is why the player still counts as moving while its
// measured speed drops to about zero.
TEST(PlayerMovement, StopsAtTheMeshEdgeAndAtTheStaffOnlyStrip) {
    struct Case {
        const char* name;
        const char* axis;
        float value;
        int axisIndex; // 0: x, 2: z
        float stopAt;
    };
    const Case cases[] = {
        {"mesh edge ahead", "Vertical", 1.0f, 2, 9.7f},
        {"mesh edge behind", "Vertical", -1.0f, 2, -9.7f},
        {"staff strip (x 4..6)", "Horizontal", 1.0f, 0, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld world;
        InputInjector::SetAxis(c.axis, c.value);
        world.RunSeconds(4.0f); // far enough for 16 units
        EXPECT_NEAR(world.playerPos()[c.axisIndex], c.stopAt, 0.2f);
        // 2 - axisIndex picks the other horizontal axis (0 gives z, 2 gives x), so sliding
        // sideways along the border would fail here.
        EXPECT_NEAR(world.playerPos()[2 - c.axisIndex], 0.0f, 1e-3f);
        EXPECT_NEAR(world.player().curMoveSpeed(), 0.0f, 0.2f) << "pressing against the border";
        EXPECT_TRUE(world.player().isMoving());
    }
    // The strip is on the mesh: only the player's mask leaves it out.
    PlayerWorld world;
    engine::NavMeshHit hit;
    // The point is the middle of the strip, one unit from the floor on either side. The 0.3 search
    // radius cannot reach that floor, so the second query fails purely because of the mask.
    EXPECT_TRUE(engine::NavMesh::SamplePosition({5, 0, 0}, hit, 0.3f, engine::NavMesh::AllAreas));
    EXPECT_FALSE(engine::NavMesh::SamplePosition({5, 0, 0}, hit, 0.3f, world.player().walkableMask));
}

// The mask is all bits set except the one at the area's index: area 3 gives 1 << 3 = 8, hence ~8,
// and 35 modulo 32 is 3 again. Area 31 clears the sign bit, leaving 0x7FFFFFFF.
TEST(PlayerMovement, WalkableMaskLeavesOutOnlyTheStaffAreaAndSurvivesAMissingArea) {
    struct Case {
        int area;
        int mask;
    };
    const Case cases[] = {
        {-1, engine::NavMesh::AllAreas}, // no such area: nothing left out (no shift by -1)
        {0, ~1},
        {3, ~8},
        {31, 0x7FFFFFFF},
        {35, ~8}, // taken modulo 32
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerController::MaskWithout(c.area), c.mask) << "area " << c.area;

    PlayerWorld world;
    // The index is looked up by name, so the check holds whichever slot the venue's area received.
    EXPECT_EQ(world.player().walkableMask, ~(1 << engine::NavMesh::GetAreaFromName("NonPlayerWalkable")));
}

// Pitched by 90 degrees, the camera's forward points along -Y and has nothing left once its height
// is removed, while its right axis still lies along +X.
TEST(PlayerMovement, CameraLookingStraightDownSteersOnlyWithTheRightAxis) {
    PlayerWorld world;
    world.player().myCamera->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    InputInjector::SetAxis("Vertical", 1.0f);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(world.playerPos().z, 0.0f, 1e-4f);
    EXPECT_FALSE(world.player().isMoving()) << "the flattened forward is zero";
    // Vertical is still held at 1 but adds nothing, so x advances by the full 4.1 x 0.5 = 2.05.
    InputInjector::SetAxis("Horizontal", 1.0f);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(world.playerPos().x, 4.1f * 0.5f, 0.01f);
}

TEST(PlayerMovement, BodyTurnsAtItsRateAndReversesIn180OverTheRate) {
    PlayerWorld world;
    world.player().bodyRotSpeed = 90.0f; // a reversal takes 2 s
    InputInjector::SetAxis("Vertical", -1.0f);
    world.RunSeconds(1.0f);
    // The angle between rotations is compared rather than the yaw, because a half turn may go
    // either way round and the yaw would then read 90 or 270.
    EXPECT_NEAR(engine::Quaternion::Angle(Body(world.player()).rotation(), engine::Quaternion::identity),
                90.0f, 0.5f);
    EXPECT_NEAR(world.playerPos().z, -4.1f, 0.01f) << "walking does not wait for the turn";
    world.RunSeconds(1.0f);
    EXPECT_NEAR(
        engine::Quaternion::Angle(Body(world.player()).rotation(), engine::Quaternion::Euler(0, 180, 0)),
        0.0f, 0.5f);
    EXPECT_TRUE(
        engine::Approximately(world.player().goProCamAxis->rotation(), Body(world.player()).rotation()))
        << "the close-up pivot copies the body";
}

// The lock stops what the controller does with input, not what it reports: isMoving() still
// follows the stick, and the speed is still measured from the change in position. The extra
// objects supply the two task bar panels that DisableMove swaps.
TEST(PlayerMovement, LockStopsWalkingAndTurningButNotTheMeasuredSpeed) {
    PlayerWorld world(
        R"(, {"id": "current", "name": "CurrentTask"}, {"id": "extended", "name": "Extended", "active": false},
      {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager", "fields": {
         "currentTaskHolder": {"$ref": "current"}, "extendedTuroialTextHolder": {"$ref": "extended"}}}]})");
    PlayerController& player = world.player();
    player.DisableMove();
    EXPECT_TRUE(player.myCollider->isTrigger);
    EXPECT_FALSE(player.myAgent->enabled());
    EXPECT_FALSE(world.Object("current").activeSelf());
    EXPECT_TRUE(world.Object("extended").activeSelf());
    const Vector3 start = world.playerPos();
    InputInjector::SetAxis("Horizontal", 1.0f);
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.playerPos(), start);
    EXPECT_NEAR(BodyYaw(player), 0.0f, 1e-3f);
    EXPECT_TRUE(player.isMoving());

    // Moved by other means: the animator still sees the speed.
    player.transform().SetPosition(start + Vector3(0.1f, 0, 0));
    // A shift of 0.1 within one 0.02 s frame is 0.1 / 0.02 = 5 units per second, a value that the
    // 4.1 walking speed could not produce.
    world.engine.Step();
    EXPECT_NEAR(player.myAnim->GetFloat("Speed"), 5.0f, 0.01f);

    player.EnableMove();
    EXPECT_FALSE(player.myCollider->isTrigger);
    EXPECT_TRUE(player.myAgent->enabled());
    EXPECT_TRUE(world.Object("extended").activeSelf())
        << "unlocking leaves the task bar panels to the tutorial";
    // The horizontal axis has been held since before the unlock, so walking resumes without new
    // input, starting from the shifted position.
    world.RunSeconds(0.5f);
    EXPECT_NEAR(world.playerPos().x, start.x + 0.1f + 4.1f * 0.5f, 0.01f);
}

// The first call raises the event, unlocks the player and stores the key; once the key is there, a
// further call does none of these. The world's constructor empties the preferences, so the first
// call starts without it.
TEST(PlayerMovement, PostersTutorialEndsOncePerInstallation) {
    PlayerWorld world;
    PlayerController& player = world.player();
    int raised = 0;
    player.OnExtendedPostersTutorial.AddListener([&raised] { ++raised; });
    player.DisableMove();
    player.ExtendPostersTutorial();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(player.canMove);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("disablePlayer1", 0), 1);

    // Locked again on purpose: otherwise canMove would already be true and a second unlock could
    // not be noticed.
    player.DisableMove();
    player.ExtendPostersTutorial();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(player.canMove) << "a stored key leaves the lock as it is";
}

TEST(PlayerMovement, AppearEffectPlaysOneOfThreeStarStates) {
    PlayerWorld world;
    PlayerController& player = world.player();
    // A fixed seed repeats the same 60 picks on each run, so whether all three states turn up does
    // not depend on luck.
    engine::Random::Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        player.ShowAppearFX(true);
        // Layer 1 carries the picked star state and layer 0 the pose. Both are read without
        // running a frame, so ShowAppearFX has to switch them at once.
        seen.insert(player.myAnim->GetCurrentStateName(1));
        EXPECT_EQ(player.myAnim->GetCurrentStateName(0), "Pose");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Star_3", "Star_4", "Star_5"}));
    EXPECT_TRUE(player.appearFX->gameObject().activeSelf());
    EXPECT_TRUE(player.appearFX->isPlaying());
    player.ShowAppearFX(false);
    EXPECT_FALSE(player.appearFX->gameObject().activeSelf());
    EXPECT_EQ(player.myAnim->GetCurrentStateName(0), "idle");
}

// Activation shows the holder and draws from the player to the target; deactivation hides it and
// also drops the target reference.
TEST(PlayerMovement, GuideLineLeadsOverTheMeshToTheTargetAndHides) {
    PlayerWorld world(R"(, {"id": "goal", "name": "Goal", "transform": {"position": [-6, 3, 7]}})");
    PlayerController& player = world.player();
    DrawAndStopInputs& holder = *player.playerTutorialPath;
    EXPECT_FALSE(holder.gameObject().activeSelf());
    EXPECT_FALSE(player.goProCamera->activeSelf()) << "the close-up camera is hidden at creation";

    player.ActivateTutorialPath(&world.Object("goal").transform());
    world.engine.Step();
    const engine::LineRenderer& line = *holder.navmeshDraw->lr;
    // Asserted rather than expected, because the checks below index the first and last corners.
    ASSERT_GE(line.positionCount(), 2);
    // The ends drop onto the floor (the target hangs 3 above it) and the corners, on the mesh,
    // are lifted by the 0.05 offset.
    EXPECT_TRUE(OnFloorBelow(line.GetPosition(0), {0, 0, 0}));
    EXPECT_TRUE(OnFloorBelow(line.GetPosition(line.positionCount() - 1), {-6, 0, 7}));

    // The drawer follows the target on its own period.
    world.Object("goal").transform().SetPosition({-6, 0, -7});
    // No second activation follows the move, so the new end point can only come from the drawer's
    // own redraw, which has to happen within 0.6 s.
    world.RunSeconds(0.6f);
    EXPECT_TRUE(OnFloorBelow(line.GetPosition(line.positionCount() - 1), {-6, 0, -7}));

    player.DeactivateTutorialPath();
    EXPECT_FALSE(holder.gameObject().activeSelf());
    EXPECT_FALSE(holder.destinationTransform);
}

// A destination of exactly zero makes Draw() leave the line as it is, whereas Stop() empties it.
TEST(PlayerMovement, ZeroDestinationKeepsThePreviousLine) {
    PlayerWorld world(R"(, {"id": "goal", "name": "Goal", "transform": {"position": [3, 0, 3]}})");
    PlayerController& player = world.player();
    player.ActivateTutorialPath(&world.Object("goal").transform());
    world.engine.Step();
    NavmeshPathDraw& drawer = *player.playerTutorialPath->navmeshDraw;
    // A copy, since a reference would follow any change and make the later comparison meaningless.
    // The check that it is not empty rules out a match between two empty lines.
    const std::vector<Vector3> before = drawer.lr->positions;
    ASSERT_FALSE(before.empty());
    drawer.destination = Vector3::zero;
    drawer.Draw();
    EXPECT_EQ(drawer.lr->positions, before);
    drawer.Stop();
    EXPECT_EQ(drawer.lr->positionCount(), 0);
}

// The carry flag reaches the animator through the OnCarry event, without a frame in between.
// Disabling the component ends the listening and leaves the last value standing.
TEST(PlayerMovement, AnimatorMirrorsTheCarryStateWhileEnabled) {
    PlayerWorld world;
    PlayerController& player = world.player();
    Interactions& carrier = *player.GetComponent<Interactions>();
    carrier.OnCarry.Invoke(true);
    EXPECT_TRUE(player.myAnim->GetBool("Carry"));
    player.GetComponent<PlayerAnimator>()->SetEnabled(false);
    carrier.OnCarry.Invoke(false);
    EXPECT_TRUE(player.myAnim->GetBool("Carry")) << "no longer listening";
}

TEST(PlayerMovement, ShippedTemplatesRunWithoutComplaints) {
    // Needed this early because the material is loaded before PlayerWorld, whose constructor
    // otherwise registers the types.
    engine::RegisterPlatformTypes();
    engine::LogCapture log;
    ASSERT_NE(nullptr,
              engine::AssetDatabase::LoadFromText(
                  R"({"type": "Material", "name": "material/path_mat", "fields": {"color": "#FFD54AFF"}})",
                  "test asset"));
    {
        // The inner scope destroys the world before the log is read, so messages from its teardown
        // count as well as those from loading and running.
        PlayerWorld world(R"(, {"id": "goal", "name": "Goal", "transform": {"position": [-6, 0, 7]}})");
        InputInjector::SetAxis("Horizontal", -1.0f);
        world.RunSeconds(1.0f);
        world.player().ActivateTutorialPath(&world.Object("goal").transform());
        world.RunSeconds(1.0f);
        const engine::Material* material =
            world.player().playerTutorialPath->navmeshDraw->lr->sharedMaterial();
        ASSERT_NE(material, nullptr);
        // The line's texture scroll gives it its own copy of the loaded material.
        EXPECT_EQ(material->name(), "material/path_mat (Instance)");
        world.player().DeactivateTutorialPath();
        world.engine.Step();
    }
    for (const engine::LogEntry& entry : log.Entries())
        ADD_FAILURE() << entry.text;
    // Removes the test material so that it does not remain in the database for later tests.
    engine::AssetDatabase::Clear();
}

/*
 * Checks where the cameras look over simulated time. Tests give the CameraControl rig a target,
 * directly or through a CameraFocus, step the engine and then read the front of the rig's target
 * list, its hasFinished flag and its smoothTime. A direct show clears the flag until the player is
 * back in front and then ramps smoothTime down, while a focus leaves the flag alone. CameraFollow
 * is a separate camera with its own offset and is tested without the rig. Nothing moves until a
 * test steps the engine, so the order of calls and steps is part of each case.
 */
#include "tests/game/player/PlayerFixture.h"

#include "game/player/CameraFocus.h"
#include "game/player/CameraFollow.h"
#include "platform/time/Time.h"

using engine::Time;
using engine::Vector3;
using playertest::PlayerWorld;

namespace {

// Starts with a comma because it is appended to the world's objects. Seen from a player at the
// origin, "far" is about 11.3 units away, "near" is 1.5 and so inside the two-unit limit, and
// "high" adds a height that the rig must ignore.
constexpr const char* kMarks = R"(,
  {"id": "far", "name": "FarPoint", "transform": {"position": [8, 0, 8]}},
  {"id": "high", "name": "HighPoint", "transform": {"position": [-8, 5, 6]}},
  {"id": "near", "name": "NearPoint", "transform": {"position": [1.5, 0, 0]}})";

// Gives null for an empty list, so a rig that lost its targets fails the comparison instead of
// reading past the end.
const engine::Transform* First(CameraControl& rig) {
    return rig.cameraTargets.empty() ? nullptr : rig.cameraTargets.front().get();
}

// Drops the height, because the rig stays on the ground and could not match a target's full
// position.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

} // namespace

TEST(CameraControl, PlayerJoinsTheTargetsOnceAndTheRigFollowsIt) {
    PlayerWorld world;
    CameraControl& rig = world.rig();
    ASSERT_EQ(rig.cameraTargets.size(), 1u);
    EXPECT_EQ(First(rig), world.player().myTransform.get());
    EXPECT_EQ(world.player().myCamera.get(), rig.brainCamera.get())
        << "the stick is read from the rig's camera";
    EXPECT_FLOAT_EQ(rig.smoothTime, rig.hardSmoothTime);
}

TEST(CameraControl, ShowGlidesToTheTargetStaysThenReturnsWithTheHardBlend) {
    PlayerWorld world(kMarks);
    CameraControl& rig = world.rig();
    engine::Transform& far = world.Object("far").transform();
    engine::Transform* player = world.player().myTransform.get();

    const float called = Time::time;
    // The second argument is the wait before the show and the third its length. Even a wait of
    // zero ends only in the next frame.
    rig.AddAndRemoveFromCamera(&far, 0.0f, 2.5f);
    EXPECT_FALSE(rig.hasFinished);
    EXPECT_FLOAT_EQ(rig.smoothTime, 0.29f) << "soft at once";
    EXPECT_EQ(First(rig), player) << "the zero-second wait lasts until the next frame";

    world.engine.Step();
    EXPECT_EQ(First(rig), &far);
    // The shown target replaces the player in the list instead of joining it, so the centre is not
    // pulled between the two.
    ASSERT_EQ(rig.cameraTargets.size(), 1u);
    world.RunSeconds(2.0f);
    EXPECT_TRUE(engine::Approximately(rig.transform().position(), {8, 0, 8}, 0.05f)) << "glided over";
    EXPECT_FALSE(rig.hasFinished);

    // Stops in the frame that brings the player back, so the time read next is the moment of
    // return: 2.5 s plus one 0.02 s frame.
    ASSERT_TRUE(world.engine.RunUntil([&] { return First(rig) == player; }, 200));
    EXPECT_NEAR(Time::time - called, 2.52f, 0.03f) << "2.5 s after the first wait of one frame";
    EXPECT_TRUE(rig.hasFinished);
    ASSERT_EQ(rig.cameraTargets.size(), 1u);

    // The hard blend ramps 0.29 -> 0.01 over 0.55 s, one write per frame.
    world.RunSeconds(0.28f);
    // A linear ramp over the span 0.29 - 0.01 = 0.28. After 0.28 s of 0.55 s it has lost 0.28 x
    // 0.509 = 0.143 and stands near 0.147.
    EXPECT_NEAR(rig.smoothTime, 0.29f - 0.28f * (0.28f / 0.55f), 0.015f);
    // 0.28 + 0.3 = 0.58 s lies past the end of the ramp, so the value must have stopped exactly at
    // 0.01.
    world.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(rig.smoothTime, 0.01f);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(engine::Approximately(rig.transform().position(), Flat(player->position()), 0.01f))
        << "back over the player";
}

TEST(CameraControl, TargetWithinTwoUnitsIsSkipped) {
    PlayerWorld world(kMarks);
    CameraControl& rig = world.rig();
    engine::Transform* player = world.player().myTransform.get();
    rig.AddAndRemoveFromCamera(&world.Object("near").transform(), 0.0f, 2.5f);
    EXPECT_FALSE(rig.hasFinished);
    // 30 frames are 0.6 s, just over the 0.55 s ramp, so the final blend value can be checked
    // right after the loop.
    for (int frame = 0; frame < 30; ++frame) {
        world.engine.Step();
        ASSERT_EQ(First(rig), player) << "frame " << frame;
        EXPECT_TRUE(rig.hasFinished) << "returns right after the first wait";
    }
    EXPECT_FLOAT_EQ(rig.smoothTime, 0.01f) << "after the hard blend";
    EXPECT_TRUE(engine::Approximately(rig.transform().position(), Flat(player->position()), 1e-3f));

    // A missing target is skipped the same way.
    rig.AddAndRemoveFromCamera(nullptr, 0.0f, 2.5f);
    world.engine.Step();
    EXPECT_EQ(First(rig), player);
    EXPECT_TRUE(rig.hasFinished);
}

TEST(CameraControl, OverlappingShowsAllRunToTheirEnd) {
    PlayerWorld world(kMarks);
    CameraControl& rig = world.rig();
    engine::Transform& far = world.Object("far").transform();
    engine::Transform& high = world.Object("high").transform();
    engine::Transform* player = world.player().myTransform.get();

    rig.AddAndRemoveFromCamera(&far, 0.0f, 1.0f);  // shows 0 .. 1 s
    rig.AddAndRemoveFromCamera(&high, 0.5f, 2.0f); // shows 0.5 .. 2.5 s
    // The four checks fall at 0.3, 0.7, 1.2 and 2.7 s. At 1.2 s the first show has ended and
    // brought the player back, although the second was due to last until 2.5 s. At 2.7 s the
    // second return has run as well and must leave the same state.
    world.RunSeconds(0.3f);
    EXPECT_EQ(First(rig), &far);
    world.RunSeconds(0.4f);
    EXPECT_EQ(First(rig), &high) << "the second show takes over";
    world.RunSeconds(0.5f);
    EXPECT_EQ(First(rig), player) << "the first show's return is not cancelled";
    EXPECT_TRUE(rig.hasFinished);
    world.RunSeconds(1.5f);
    EXPECT_EQ(First(rig), player);
    EXPECT_TRUE(rig.hasFinished);
    EXPECT_FLOAT_EQ(rig.smoothTime, 0.01f);
}

TEST(CameraControl, RigStaysOnTheGroundWhateverTheTargetsHeight) {
    PlayerWorld world(kMarks);
    CameraControl& rig = world.rig();
    rig.AddAndRemoveFromCamera(&world.Object("high").transform(), 0.0f, 3.0f);
    // Checked in each of 100 frames, or 2 s, so a rise during the glide fails too and not just a
    // wrong end position.
    for (int i = 0; i < 100; ++i) {
        world.engine.Step();
        ASSERT_NEAR(rig.transform().position().y, 0.0f, 1e-5f);
    }
    EXPECT_TRUE(engine::Approximately(rig.transform().position(), {-8, 0, 6}, 0.05f));
    // The centre point keeps the target's height of 5; only the rig's own position is flattened.
    EXPECT_EQ(rig.GetCenterPoint(), Vector3(-8, 5, 6));
}

TEST(CameraFocus, FocusesOncePerStoredKeyUnlessCreative) {
    struct Case {
        const char* name;
        bool stored;
        bool creative;
        bool focuses;
    };
    const Case cases[] = {
        {"first visit", false, false, true},
        {"key stored", true, false, false},
        {"creative", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld world;
        // Stored before the focus object is loaded, since the focus looks the key up when it
        // starts by itself.
        if (c.stored) engine::PlayerPrefs::SetInt("focus_hall", 1);
        world.Load(
            std::string(
                R"({"objects": [{"id": "focus", "name": "HallFocus", "transform": {"position": [-7, 0, -7]},
            "components": [{"type": "CameraFocus", "fields": {"key": "focus_hall", "showTime": 1, "smoothTime": 0.2, "isCreative": )") +
            (c.creative ? "true" : "false") + "}}]}]}");
        CameraControl& rig = world.rig();
        engine::Transform* player = world.player().myTransform.get();
        engine::Transform* focus = &world.Object("focus").transform();
        // The focus begins after 0.1 + 0.5 = 0.6 s, so the checks at 0.5 s and 0.7 s lie on either
        // side of it. With a show time of 1 s it ends near 1.6 s, before the last check at 1.7 s.
        world.RunSeconds(0.5f);
        EXPECT_EQ(First(rig), player) << "0.1 s, then 0.5 s more";
        world.RunSeconds(0.2f);
        EXPECT_EQ(First(rig), c.focuses ? focus : player);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("focus_hall", 0), 1);
        if (c.focuses) {
            EXPECT_FLOAT_EQ(rig.smoothTime, 0.2f);
        }
        world.RunSeconds(1.0f);
        EXPECT_EQ(First(rig), player) << "given back after the show time";
        EXPECT_TRUE(rig.hasFinished) << "a focus leaves the flag alone";
    }
}

TEST(CameraFocus, FocusWhileTheRigShowsSomethingElseIsDroppedButFocusAnywayIsNot) {
    PlayerWorld world(std::string(kMarks) +
                      R"(, {"id": "focus", "name": "HallFocus", "transform": {"position": [-7, 0, -7]},
        "components": [{"type": "CameraFocus", "fields": {"key": "k", "notOnStart": true, "showTime": 1}}]})");
    CameraControl& rig = world.rig();
    CameraFocus& focus = world.Get<CameraFocus>("focus");
    engine::Transform* focusNode = &world.Object("focus").transform();
    rig.AddAndRemoveFromCamera(&world.Object("far").transform(), 0.0f, 3.0f);
    // One step ends the show's zero wait, so "far" is in front when the focus is asked for.
    world.engine.Step();
    focus.FocusOnObject();
    world.RunSeconds(1.0f);
    EXPECT_EQ(First(rig), &world.Object("far").transform());
    focus.FocusAnyway();
    world.RunSeconds(0.1f);
    EXPECT_EQ(First(rig), focusNode);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("k")) << "only RestartFocus writes the key";
}

TEST(CameraFocus, IsTargetingHoldsTheCameraPastTheShowTime) {
    PlayerWorld world(R"(, {"id": "focus", "name": "Celebrity", "transform": {"position": [-7, 0, -7]},
        "components": [{"type": "CameraFocus", "fields": {"key": "k", "notOnStart": true, "showTime": 1, "isTargeting": true}}]})");
    CameraFocus& focus = world.Get<CameraFocus>("focus");
    focus.FocusAnyway();
    world.RunSeconds(3.0f);
    EXPECT_EQ(First(world.rig()), &world.Object("focus").transform());
    // At 3 s the show time of 1 s is long over, so the flag alone holds the camera. Clearing it
    // must release the camera within a few frames.
    focus.isTargeting = false;
    world.RunSeconds(0.1f);
    EXPECT_EQ(First(world.rig()), world.player().myTransform.get());
}

TEST(CameraFollow, KeepsItsOffsetAndReturnsToTheFirstTargetAfterFocusTime) {
    PlayerWorld world(std::string(kMarks) +
                      R"(, {"id": "cam", "name": "MapCamera", "transform": {"position": [0, 10, -5]},
        "components": [{"type": "CameraFollow", "fields": {"target": {"$ref": "near"}, "smoothSpeed": 0.5}}]})");
    CameraFollow& follow = world.Get<CameraFollow>("cam");
    // Taken from the starting positions: camera (0, 10, -5) less target (1.5, 0, 0).
    EXPECT_EQ(follow.offset, Vector3(-1.5f, 10, -5));
    // Whatever the name says, the first target is back about 1.6 s after this call.
    follow.SetTarget3sec(&world.Object("far").transform());
    world.engine.Step();
    // The goal is (8, 0, 8) plus the offset, or (6.5, 10, 3). Half the way from (0, 10, -5) is
    // (3.25, 10, -1).
    EXPECT_TRUE(
        engine::Approximately(follow.transform().position(), {(0 + 6.5f) * 0.5f, 10, (-5 + 3) * 0.5f}))
        << "half the way in one frame";
    world.RunSeconds(1.0f);
    EXPECT_TRUE(engine::Approximately(follow.transform().position(), {6.5f, 10, 3}, 1e-3f));
    world.RunSeconds(0.6f);
    EXPECT_EQ(follow.target.get(), &world.Object("near").transform());
    world.RunSeconds(1.0f);
    EXPECT_TRUE(engine::Approximately(follow.transform().position(), {0, 10, -5}, 1e-3f));
}

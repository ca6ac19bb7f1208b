#include "tests/game/player/PlayerFixture.h"

#include "game/player/TriggerPlayer.h"
#include "platform/input/InputInjector.h"

using engine::InputInjector;
using engine::Vector3;
using playertest::PlayerWorld;

namespace {

// A pad 2 units deep across the player's way at z = 3, a marker its enter event switches on, a
// point to face, a second pad without one, and a visitor with a kinematic body.
constexpr const char* kPads = R"(,
  {"id": "marker", "name": "Marker", "active": false},
  {"id": "look", "name": "LookPoint", "transform": {"position": [-5, 0, 3]}},
  {"id": "pad", "name": "Pad", "transform": {"position": [0, 0.5, 3]}, "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}},
     {"type": "TriggerPlayer", "fields": {"LookAtTarget": {"$ref": "look"},
        "OnTriggerEnterEvent": [{"target": "marker", "method": "SetActive", "arg": true}],
        "OnTriggerExitEvent": [{"target": "marker", "method": "SetActive", "arg": false}]}}]},
  {"id": "plainPad", "name": "PlainPad", "transform": {"position": [-3, 0.5, -3]}, "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}},
     {"type": "TriggerPlayer"}]},
  {"id": "visitor", "name": "Visitor", "transform": {"position": [6, 0, 3]}, "components": [
     {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
     {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}}]})";

struct Counts {
    int enter = 0, stay = 0, exit = 0;
};

void Count(TriggerPlayer& pad, Counts& counts) {
    pad.OnTriggerEnterEvent.AddListener([&counts] { ++counts.enter; });
    pad.OnTriggerStayEvent.AddListener([&counts] { ++counts.stay; });
    pad.OnTriggerExitEvent.AddListener([&counts] { ++counts.exit; });
}

} // namespace

TEST(TriggerPlayer, RelaysThePlayersEnterEveryStayStepAndExit) {
    PlayerWorld world(kPads);
    Counts counts;
    Count(world.Get<TriggerPlayer>("pad"), counts);
    InputInjector::SetAxis("Vertical", 1.0f);
    int stepsInside = 0;
    bool sawMarker = false;
    for (int frame = 0; frame < 100; ++frame) { // 8.2 units: through the pad and out
        world.engine.Step();
        if (counts.enter == 1 && counts.exit == 0) ++stepsInside;
        sawMarker |= world.Object("marker").activeSelf();
    }
    EXPECT_EQ(counts.enter, 1);
    EXPECT_EQ(counts.exit, 1);
    // The player's box (0.6 deep) overlaps the 2-unit pad over 2.6 units: about 32 steps at
    // 0.082 per step; the stay comes on every one but the entering step, also while walking.
    EXPECT_EQ(counts.stay, stepsInside - 1);
    EXPECT_NEAR(counts.stay, 31, 2);
    EXPECT_TRUE(sawMarker) << "the level data's enter call ran";
    EXPECT_FALSE(world.Object("marker").activeSelf()) << "and the exit call";
}

TEST(TriggerPlayer, IgnoresEveryoneButThePlayer) {
    PlayerWorld world(kPads);
    Counts counts;
    Count(world.Get<TriggerPlayer>("pad"), counts);
    engine::Transform& visitor = world.Object("visitor").transform();
    for (int frame = 0; frame < 80; ++frame) {
        visitor.SetPosition(visitor.position() + Vector3(-0.15f, 0, 0)); // walks across the pad
        world.engine.Step();
    }
    EXPECT_LT(visitor.position().x, -5.0f);
    EXPECT_EQ(counts.enter + counts.stay + counts.exit, 0);
    EXPECT_FALSE(world.Object("marker").activeSelf());
}

TEST(TriggerPlayer, TurnsTheStillPlayerTowardsItsTargetOnly) {
    struct Case {
        const char* pad;
        Vector3 stand;
        bool turns;
    };
    const Case cases[] = {
        {"pad", {0, 0, 3}, true},
        {"plainPad", {-3, 0, -3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad);
        PlayerWorld world(kPads);
        Counts counts;
        Count(world.Get<TriggerPlayer>(c.pad), counts);
        PlayerController& player = world.player();
        player.transform().SetPosition(c.stand);
        // The jump itself measures as fast, so the turn waits for the next, still step.
        world.engine.RunFrames(8);
        EXPECT_EQ(counts.enter, 1);
        EXPECT_EQ(counts.stay, 7);
        const Vector3 facing = player.body->forward();
        if (c.turns) {
            EXPECT_TRUE(engine::Approximately(facing, Vector3::left, 1e-3f))
                << "faces the point at x = -5, body height";
            EXPECT_TRUE(engine::Approximately(player.goProCamAxis->rotation(), player.body->rotation()));
        } else {
            EXPECT_TRUE(engine::Approximately(facing, Vector3::forward, 1e-4f));
        }
    }
}

TEST(TriggerPlayer, WalkingPlayerIsNotTurned) {
    PlayerWorld world(kPads);
    InputInjector::SetAxis("Vertical", 1.0f);
    world.RunSeconds(0.8f); // inside the pad, walking at 4.1
    EXPECT_TRUE(engine::Approximately(world.player().body->forward(), Vector3::forward, 1e-4f));
}

#include "tests/game/player/PlayerFixture.h"

#include "game/player/DrawAndStopInputs.h"
#include "game/state/ShowTutorialHand.h"
#include "game/state/TutorialPathTarget.h"

using engine::PlayerPrefs;
using engine::Vector3;
using playertest::PlayerWorld;

namespace {

// A hint object and a guide-line target with a trigger volume 4 units ahead of the player, and a
// visitor with a kinematic body.
constexpr const char* kHints = R"(,
  {"id": "hand", "name": "Hand", "components": [{"type": "ShowTutorialHand", "fields": {"key": "hand_key"}}]},
  {"id": "target", "name": "DeskTarget", "transform": {"position": [0, 0.5, 4]}, "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2]}},
     {"type": "TutorialPathTarget", "fields": {"_transform": {"$ref": "target"}, "key": "path_key"}}]},
  {"id": "visitor", "name": "Visitor", "transform": {"position": [6, 0, 0]}, "components": [
     {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
     {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}}]})";

DrawAndStopInputs& GuideLine(PlayerWorld& world) {
    return *world.player().playerTutorialPath;
}

TEST(TutorialHints, HandAndGuideLineShowOnTheFirstRunOnly) {
    PlayerWorld world(kHints);
    // First run: both keys written (not flushed), the hand stays, the line leads to the target.
    EXPECT_TRUE(world.Object("hand").activeSelf());
    EXPECT_FALSE(world.Get<ShowTutorialHand>("hand").IsShowing());
    EXPECT_EQ(PlayerPrefs::GetInt("hand_key", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("path_key", 0), 1);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_TRUE(GuideLine(world).gameObject().activeSelf());
    EXPECT_EQ(GuideLine(world).destinationTransform.get(), &world.Object("target").transform());

    // A later run of the game (the same objects again, keys kept): neither shows.
    world.player().DeactivateTutorialPath();
    world.ids.clear();
    world.Load(std::string("{\"objects\": [") + (kHints + 1) + "]}");
    world.engine.Step();
    EXPECT_FALSE(world.Object("hand").activeSelf());
    EXPECT_FALSE(GuideLine(world).gameObject().activeSelf());
}

TEST(TutorialHints, TheGuideLineGoesWhenThePlayerReachesTheTargetAndStaysForAnyoneElse) {
    PlayerWorld world(kHints);
    engine::Transform& visitor = world.Object("visitor").transform();
    visitor.SetPosition(Vector3(0, 0, 4));
    world.engine.RunFrames(3);
    EXPECT_TRUE(GuideLine(world).gameObject().activeSelf()) << "a visitor in the volume leaves the line";

    world.player().transform().SetPosition(Vector3(0, 0, 4));
    world.engine.RunFrames(3);
    EXPECT_FALSE(GuideLine(world).gameObject().activeSelf());
    EXPECT_FALSE(GuideLine(world).destinationTransform);
}

} // namespace

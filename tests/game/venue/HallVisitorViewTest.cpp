// What the gameplay camera decides for visitors: leaving visitors vanish only out of view, and a
// fan walking to the celebrity queue out of view jumps once to the signing event's point.

#include "tests/game/venue/HallFixture.h"

#include "game/player/CameraControl.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/level/LevelLoader.h"
#include "platform/present/Camera.h"

namespace venue_test {
namespace {

// Places a fixed camera above the floor, so a test decides whether a visitor is seen simply by its
// z: 0 or 1 is in view, 12 or -12 is not.
class HallVisitorView : public HallFixture {
protected:
    HallVisitorView() {
        // Straight down from 20 m with a narrow lens: |z| above about 5.4 is out of view.
        GameObject& cam = GameObject::Create("Camera");
        cam.transform().SetPosition(Vector3(0, 20, 0));
        cam.transform().SetEulerAngles(Vector3(90, 0, 0));
        auto& camera = cam.AddComponent<engine::Camera>();
        // Half of 30 degrees is 15, and 20 * tan(15°) is about 5.36, the edge of the view on the
        // floor.
        camera.fieldOfView = 30.0f;
        GameObject& rig = GameObject::Create("Rig");
        auto& control = rig.AddComponent<CameraControl>();
        control.brainCamera = &camera;
        control.SetEnabled(false); // only its camera is needed, not its following
        Exit(Vector3(14, 0, -14));
    }
};

TEST_F(HallVisitorView, CameraSeesTheMiddleOfTheFloorOnly) {
    EXPECT_FALSE(ClientAIController::IsOutOfView(Vector3(0, 0, 0)));
    EXPECT_TRUE(ClientAIController::IsOutOfView(Vector3(0, 0, 12)));
    // This point is on the camera's axis but above it, so a test of the angle alone would not be
    // enough.
    EXPECT_TRUE(ClientAIController::IsOutOfView(Vector3(0, 40, 0))) << "behind the camera";
}

TEST_F(HallVisitorView, FullCelebrityQueueSendsOutAndOnlyUnseenVisitorsVanish) {
    // A counter without places, so whoever heads for it is turned away.
    QueueController& q = Counter("Celebrity", Vector3(0, 0, -3), 0);
    Manager<CelebrityQueueManager>({&q});
    ClientAIController& seen = Visitor("Seen", Vector3(0, 0, 0));
    ClientAIController& unseen = Visitor("Unseen", Vector3(-3, 0, 12));
    Frames(1);
    seen.SetClientState(ClientState::WalkToCelebrityQueue);
    unseen.SetClientState(ClientState::WalkToCelebrityQueue);
    // The state asked for has already become the way out when the call returns; no frame has run.
    EXPECT_EQ(seen.curClientState, ClientState::WalkToExit);
    EXPECT_EQ(unseen.curClientState, ClientState::WalkToExit);
    Frames(static_cast<int>(0.3f / kFrame));
    EXPECT_FALSE(unseen.gameObject().activeSelf());
    EXPECT_TRUE(seen.gameObject().activeSelf());

    // A door volume asks again; by then the visitor is out of view.
    GameObject& door = GameObject::Create("Door");
    door.SetTag("Door");
    auto& doorVolume = door.AddComponent<engine::BoxCollider>();
    // Moved through the agent so that it does not pull the visitor back. This spot is out of view
    // and still some metres from the exit at (14, -14), so it is the door that makes the visitor
    // vanish.
    seen.GetComponent<engine::NavMeshAgent>()->Warp(Vector3(10, 0, -12));
    Frames(1);
    seen.OnTriggerEnter(doorVolume);
    Frames(static_cast<int>(0.3f / kFrame));
    EXPECT_FALSE(seen.gameObject().activeSelf());
}

// Two fans head for the same queue, and only being out of view separates them: z = 12 against z =
// 1.
TEST_F(HallVisitorView, UnseenFanJumpsOnceToTheSigningPoint) {
    QueueController& q = Counter("Celebrity", Vector3(0, 0, -3), 5);
    Manager<CelebrityQueueManager>({&q});
    GameObject& work = GameObject::Create("Signing");
    auto& signing = work.AddComponent<CelebrityWorkController>();
    GameObject& point = GameObject::Create("TeleportPoint");
    point.transform().SetPosition(Vector3(6, 0, 10));
    signing.teleportTransform = &point.transform();

    ClientAIController& fan = Visitor("Fan", Vector3(-8, 0, 12));
    ClientAIController& onScreen = Visitor("OnScreen", Vector3(-2, 0, 1));
    Frames(1);
    fan.SetClientState(ClientState::WalkToCelebrityQueue);
    onScreen.SetClientState(ClientState::WalkToCelebrityQueue);
    Frames(2);
    EXPECT_TRUE(fan.isTeleported);
    EXPECT_FALSE(onScreen.isTeleported);
    const Vector3 p = fan.transform().position();
    // Not an exact match, because the fan may already have walked a little from the point in these
    // two frames.
    EXPECT_LT(std::fabs(p.x - 6.0f) + std::fabs(p.z - 10.0f), 0.5f) << "at the signing point";
    // The jump changes where the fan is, not where it is going.
    EXPECT_EQ(fan.destinationCurrent.z, q.GetSlot(0).position.z) << "still heading for its slot";

    // Once per life: put out of view again, it does not jump.
    fan.GetComponent<engine::NavMeshAgent>()->Warp(Vector3(-8, 0, 12));
    Frames(2);
    // The fan was put back at x = -8, 14 from the point; a second jump would have brought it close
    // to 6 again.
    EXPECT_GT(std::fabs(fan.transform().position().x - 6.0f), 5.0f);
}

TEST_F(HallVisitorView, SigningPointComesFromLevelData) {
    std::string error;
    std::unordered_map<std::string, GameObject*> ids;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
      {"id": "point", "name": "TeleportPoint", "transform": {"position": [6, 0, 10]}},
      {"id": "work", "name": "Signing", "components": [{"type": "CelebrityWorkController", "fields": {
         "teleportTransform": {"$ref": "point"}, "EventRewardLast": 40}}]}]})",
                                                  "fixture", error, &ids))
        << error;
    // Checked first because the lines below go through the instance.
    ASSERT_TRUE(CelebrityWorkController::instance);
    EXPECT_EQ(CelebrityWorkController::instance->teleportTransform.get(), &ids.at("point")->transform());
    EXPECT_EQ(CelebrityWorkController::instance->EventRewardLast, 40);
}

} // namespace
} // namespace venue_test

// The virtual-camera rig: which virtual camera wins, and how the real camera glides between them.

#include "platform/present/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/present/Camera.h"
#include "platform/present/VirtualCamera.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks which virtual camera drives the real one and what path the real camera takes on a change
// of winner. The brain sits on the same object as the camera and does its work during engine
// steps, so tests change priorities, targets or enabled states and then step before looking at the
// pose. A first winner is adopted in one step; a later change starts a blend whose clock begins on
// the frame after the switch. Expected positions are therefore counted in frames after that switch
// frame.
class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& go = GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        camera = &go.AddComponent<Camera>();
        brain = &go.AddComponent<CameraBrain>();
    }
    // The enabled state is settled before any step runs, so a camera made with enabled = false
    // never takes part in a choice until the test turns it on.
    VirtualCamera& Virtual(const Vector3& position, int priority, bool enabled = true) {
        GameObject& go = GameObject::Create("VCam");
        go.transform().SetPosition(position);
        VirtualCamera& v = go.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.SetEnabled(enabled);
        return v;
    }
    Vector3 CameraPosition() const { return camera->transform().position(); }

    Engine engine;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, TheFirstWinnerIsTakenAtOnceAndAHigherPriorityBlendsIn) {
    VirtualCamera& overview = Virtual({0, 10, -10}, 10);
    VirtualCamera& closeUp = Virtual({20, 10, -10}, 20, false);
    closeUp.fieldOfView = 40.0f;
    engine.Step();
    EXPECT_TRUE(Approximately(CameraPosition(), {0, 10, -10}));
    // There was no earlier winner to glide from, so the default blend is skipped.
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(overview));

    closeUp.SetEnabled(true);
    engine.Step();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(closeUp));
    EXPECT_TRUE(Approximately(CameraPosition(), {0, 10, -10})); // the glide starts where the camera is

    engine.RunFrames(60); // half of the default 2 s blend: eased to the middle
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 10.0f, 0.05f);
    // The lens blends along with the position: halfway between the starting 60 and the close-up's
    // 40 is 50.
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 0.1f);

    // 121 frames since the switch, one more than the 120 of a 2 s blend, so rounding cannot leave
    // it unfinished.
    engine.RunFrames(61);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Approximately(CameraPosition(), {20, 10, -10}));
    // Exact equality holds because a finished blend lands on the target's own value.
    EXPECT_EQ(camera->fieldOfView, 40.0f);

    // Deactivating the close-up glides back to the overview.
    closeUp.gameObject().SetActive(false);
    engine.Step();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(overview));
    engine.RunFrames(121);
    EXPECT_TRUE(Approximately(CameraPosition(), {0, 10, -10}));
}

TEST_F(CameraBrainTest, BlendStylesShapeTheGlide) {
    struct Case {
        const char* what;
        CameraBlendStyle style;
        float blendTime;
        int frames;      // after the switch frame, at 60 a second
        float expectedX; // the glide goes from x = 0 to x = 100
        bool stillBlending;
    };
    // Ease in-out follows 3t² - 2t³: 30 of 120 frames give t = 0.25, and 0.1875 - 0.03125 =
    // 0.15625, so x = 15.625. The linear rows use t directly: 30 / 120 gives 25 and 15 / 30 gives
    // 50. The two cutting rows run no extra frames, because the switch frame itself must already
    // show the target.
    const Case cases[] = {
        {"ease in-out at a quarter", CameraBlendStyle::EaseInOut, 2.0f, 30, 15.625f, true},
        {"linear at a quarter", CameraBlendStyle::Linear, 2.0f, 30, 25.0f, true},
        {"linear, short blend", CameraBlendStyle::Linear, 0.5f, 15, 50.0f, true},
        {"cut", CameraBlendStyle::Cut, 2.0f, 0, 100.0f, false},
        {"zero time cuts", CameraBlendStyle::EaseInOut, 0.0f, 0, 100.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forces a cut to the starting camera; with the previous row's style still set, the camera
        // could still be gliding when the measured blend begins.
        brain->blendStyle = CameraBlendStyle::Cut;
        VirtualCamera& from = Virtual({0, 0, 0}, 50);
        engine.Step();
        ASSERT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(from));
        ASSERT_TRUE(Approximately(CameraPosition(), {0, 0, 0}));
        brain->blendStyle = c.style;
        brain->blendTime = c.blendTime;
        VirtualCamera& to = Virtual({100, 0, 0}, 60);
        engine.Step();
        engine.RunFrames(c.frames);
        // The tolerance is below one frame of movement in the blending rows (at least 0.8 units),
        // so a blend that is off by one frame fails.
        EXPECT_NEAR(CameraPosition().x, c.expectedX, 0.3f);
        EXPECT_EQ(brain->IsBlending(), c.stillBlending);
        // Both cameras must leave the contest, or this row's priority 60 would beat the next row's
        // starting camera at 50.
        from.gameObject().SetActive(false);
        to.gameObject().SetActive(false);
    }
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheLatestEnabledOrRaised) {
    VirtualCamera& a = Virtual({0, 0, 0}, 10);
    VirtualCamera& b = Virtual({5, 0, 0}, 10);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(b));
    // Raising a camera wins the tie without changing its priority number.
    a.MoveToTopOfPrioritySubqueue();
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(a));
    // Going off and on with no step in between still counts as being enabled last, so b overtakes
    // the raised a.
    b.SetEnabled(false);
    b.SetEnabled(true);
    engine.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), Ref<VirtualCamera>(b));
}

TEST_F(CameraBrainTest, AVirtualCameraFollowsAndLooksAtItsTargets) {
    GameObject& celebrity = GameObject::Create("Celebrity");
    celebrity.transform().SetPosition({5, 0, 5});
    VirtualCamera& v = Virtual({0, 0, 0}, 10);
    v.offset = {0, 4, -3};
    v.follow = &celebrity.transform();
    v.lookAt = &celebrity.transform();
    engine.Step();
    // Target plus offset: (5, 0, 5) + (0, 4, -3) = (5, 4, 2). From there the target lies along (0,
    // -4, 3), which is the direction checked below.
    EXPECT_TRUE(Approximately(v.transform().position(), {5, 4, 2}));
    EXPECT_TRUE(Approximately(CameraPosition(), {5, 4, 2}));
    EXPECT_TRUE(Approximately(camera->transform().forward(), Vector3(0, -4, 3).normalized()));

    celebrity.transform().SetPosition({8, 0, 5}); // the target moves: the camera keeps up
    // One step carries the target's move through the virtual camera to the real one, so the follow
    // has no frame of lag.
    engine.Step();
    EXPECT_TRUE(Approximately(CameraPosition(), {8, 4, 2}));
}

TEST_F(CameraBrainTest, WithNoLiveVirtualCameraTheCameraIsLeftAlone) {
    camera->transform().SetPosition({1, 2, 3});
    engine.Step();
    EXPECT_TRUE(Approximately(CameraPosition(), {1, 2, 3}));
    EXPECT_FALSE(brain->ActiveVirtualCamera());

    VirtualCamera& v = Virtual({0, 10, 0}, 10);
    engine.Step();
    v.gameObject().SetActive(false);
    // The brain needs a step to notice that its last camera is gone; after that it must stop
    // writing the pose, or the position set below would be overwritten.
    engine.Step();
    EXPECT_FALSE(brain->ActiveVirtualCamera());
    camera->transform().SetPosition({7, 7, 7}); // gameplay code moves the camera itself
    engine.RunFrames(3);
    EXPECT_TRUE(Approximately(CameraPosition(), {7, 7, 7}));
}

} // namespace

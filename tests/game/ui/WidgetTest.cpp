// The small screen widgets: the loading screen, the animator flag, the celebrity's status marker,
// group visibility driven by its children, swipe rotation, the notice window's fit to the screen
// orientation, the particle burst, the copied fill and the draggable element.

#include "game/player/CameraControl.h"
#include "game/ui/AnimatorUIStateController.h"
#include "game/ui/CelebrityWorkStatusPosition.h"
#include "game/ui/CopyProgressUI.h"
#include "game/ui/DraggableWithEvents.h"
#include "game/ui/LoadingScreenUI.h"
#include "game/ui/SmoothSwipeRotate.h"
#include "game/ui/SocialNotConnectedCanvas.h"
#include "game/ui/ThrowParticles.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using hudtest::HudWorld;

// Exercises small UI components in a running HUD world. A test either loads the full HUD or adds a
// few objects from JSON, reaches them by id through the map that the loader fills, then runs
// frames or calls the component's handlers directly and checks what changed. References and event
// wiring are resolved from the JSON, so the ids in the text and in the lookups must agree. The
// device state is process-wide and is reset after each test, because one test changes the screen
// orientation.
class Widgets : public ::testing::Test {
protected:
    void TearDown() override { engine::Device::Reset(); }

    // Objects added to the running world; `ids` gets them.
    void Add(const std::string& objects) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on and
        // meets a missing id in the map.
        std::string error;
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive("{\"objects\": [" + objects + "]}", "widget fixture",
                                                      error, &ids))
            << error;
    }
    // An unknown id throws from at(), but a missing component is a null pointer that gets
    // dereferenced, so ask only for components the JSON declares.
    template <class T> T& Get(const std::string& id) { return *ids.at(id)->GetComponent<T>(); }

    HudWorld world;
    std::unordered_map<std::string, engine::GameObject*> ids;
};

TEST_F(Widgets, TheHudLoadingScreenShowsTheVersionAndHidesAfterTwoSeconds) {
    world.Load();
    engine::GameObject& holder = world.Part("LoadingScreen/LoadingScreenHolder");
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_EQ(world.Part("LoadingScreen/LoadingScreenHolder/Version").GetComponent<engine::Text>()->text,
              "v" + engine::Application::version);
    EXPECT_EQ(LoadingScreenUI::Instance.get(), world.Part("LoadingScreen").GetComponent<LoadingScreenUI>());
    // The two checks bracket the 2 s limit: still shown after 1.9 s, hidden after 2.1 s in all.
    world.Seconds(1.9f);
    EXPECT_TRUE(holder.activeSelf());
    world.Seconds(0.2f);
    EXPECT_FALSE(holder.activeSelf());
}

TEST_F(Widgets, ALoadingScreenWithoutShowOnStartOnlySetsTheVersion) {
    Add(R"({"id": "screen", "name": "Screen", "components": [{"type": "LoadingScreenUI", "fields": {
            "loadingScreenHolder": {"$ref": "holder"}, "gameVersion": {"$ref": "version"}, "showOnStart": false, "hideAfterTime": true}}]},
          {"id": "holder", "name": "Holder", "parent": "screen", "active": false},
          {"id": "version", "name": "Version", "parent": "screen", "components": [{"type": "Text"}]})");
    world.Frames(1);
    // The holder starts inactive and must stay so, both through the first frame with showOnStart
    // off and after an explicit request to hide.
    Get<LoadingScreenUI>("screen").ShowLoadingScreen(false);
    EXPECT_FALSE(ids.at("holder")->activeSelf());
    EXPECT_EQ(Get<engine::Text>("version").text, "v" + engine::Application::version);
}

TEST_F(Widgets, TheAnimatorFlagShowsAndHidesAndDoesNothingWithoutAnAnimator) {
    Add(R"({"id": "sign", "name": "Sign", "components": [{"type": "Animator"},
            {"type": "AnimatorUIStateController", "fields": {"parameterBoolName": "isShown"}}]},
          {"id": "bare", "name": "Bare", "components": [{"type": "AnimatorUIStateController", "fields": {"parameterBoolName": "isShown"}}]})");
    AnimatorUIStateController& sign = Get<AnimatorUIStateController>("sign");
    sign.Show();
    EXPECT_TRUE(Get<engine::Animator>("sign").GetBool("isShown"));
    sign.Hide();
    EXPECT_FALSE(Get<engine::Animator>("sign").GetBool("isShown"));
    // There is no Animator on this object, so these calls have nothing to set; the test passes if
    // they return without a crash.
    Get<AnimatorUIStateController>("bare").Show();
    Get<AnimatorUIStateController>("bare").Hide();
}

TEST_F(Widgets, TheCelebrityMarkerFollowsAndHidesTheFrameAfterTheCelebrityLeaves) {
    engine::GameObject& eye = engine::GameObject::Create("GameplayCamera");
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    // The camera looks along +z from 10 units back, so the celebrity at the origin projects to the
    // middle of the screen.
    eye.transform().SetPosition({0, 0, -10});
    CameraControl& rig = engine::GameObject::Create("Rig").AddComponent<CameraControl>();
    // The rig is set up before the marker is added, so that the gameplay camera is known from the
    // marker's first frame.
    rig.brainCamera = &camera;
    Add(R"({"id": "celebrity", "name": "Celebrity"},
          {"id": "marker", "name": "Marker", "transform": {"type": "RectTransform"}, "components": [{"type": "CelebrityWorkStatusPosition",
            "fields": {"celebrityObj": {"$ref": "celebrity"}, "uiStatus": {"$ref": "marker"}}}]})");
    world.Frames(2);
    const engine::Vector3 centre = ids.at("marker")->transform().position();
    EXPECT_NEAR(centre.x, camera.pixelWidth() / 2.0f, 0.5f);
    EXPECT_NEAR(centre.y, camera.pixelHeight() / 2.0f, 0.5f);

    // The marker's uiStatus is its own object, so hiding it switches off the object that carries
    // the component.
    ids.at("celebrity")->SetActive(false);
    world.Frames(1);
    EXPECT_FALSE(ids.at("marker")->activeSelf());

    // The default 1280 x 720 screen shrunk by 10 percent on every side: x in (128, 1152), y in (72, 648).
    ASSERT_EQ(camera.pixelWidth(), 1280);
    ASSERT_EQ(camera.pixelHeight(), 720);
    const CelebrityWorkStatusPosition& marker = Get<CelebrityWorkStatusPosition>("marker");
    struct Case {
        engine::Vector3 point;
        bool visible;
    };
    // The borders themselves count as outside: x = 128 fails and 129 passes, 1151 passes and 1152
    // fails. Depth must be above zero, so a point in the camera plane or behind it is hidden even
    // at the screen's centre.
    const Case cases[] = {{{640, 360, 5}, true},   {{640, 360, -5}, false}, {{640, 360, 0}, false},
                          {{128, 360, 5}, false},  {{129, 360, 5}, true},   {{1151, 647, 5}, true},
                          {{1152, 360, 5}, false}, {{640, 72, 5}, false},   {{640, 648, 5}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(marker.IsVisibleWithMargins(c.point), c.visible)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

TEST_F(Widgets, AGroupIsVisibleExactlyWhileOneOfItsChildrenIs) {
    // Each child calls the group's _ChangeTransparency through this wiring when it is switched on
    // or off, so the group needs no polling of its own.
    const std::string wire =
        R"([{"target": "group", "component": "UITransparency", "method": "_ChangeTransparency"}])";
    Add(R"({"id": "group", "name": "Group", "components": [{"type": "CanvasGroup"}, {"type": "UITransparency",
            "fields": {"canvasGroup": {"$ref": "group"}, "myUIgos": [{"$ref": "a"}, {"$ref": "b"}]}}]},
          {"id": "a", "name": "A", "parent": "group", "active": false, "components": [{"type": "OnEnableUIScript", "fields": {"OnCheckParentTrasnparency": )" +
        wire + R"(}}]},
          {"id": "b", "name": "B", "parent": "group", "active": false, "components": [{"type": "OnEnableUIScript", "fields": {"OnCheckParentTrasnparency": )" +
        wire + "}}]}");
    engine::CanvasGroup& group = Get<engine::CanvasGroup>("group");
    world.Frames(1);
    EXPECT_EQ(group.alpha, 0.0f);
    // No frame runs between the switches and the checks from here on: the alpha has to be right as
    // soon as SetActive returns.
    ids.at("a")->SetActive(true);
    EXPECT_EQ(group.alpha, 1.0f);
    ids.at("b")->SetActive(true);
    // With b still active the group must stay visible, so the result depends on all listed
    // children and not on the one that has just changed.
    ids.at("a")->SetActive(false);
    EXPECT_EQ(group.alpha, 1.0f);
    // The last child must already count as inactive when its call arrives, or the alpha would stay
    // at 1.
    ids.at("b")->SetActive(false);
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST_F(Widgets, SwipingRightInsideTheAreaTurnsTheModelLeftWithoutOvershoot) {
    Add(R"({"id": "model", "name": "Model"},
          {"id": "area", "name": "Area", "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
             "anchoredPosition": [300, 300], "sizeDelta": [400, 400]}}},
          {"id": "swipe", "name": "Swipe", "components": [{"type": "SmoothSwipeRotate", "fields": {
             "targetObject": {"$ref": "model"}, "swipeArea": {"$ref": "area"}}}]})");
    world.Frames(1);
    SmoothSwipeRotate& swipe = Get<SmoothSwipeRotate>("swipe");
    ASSERT_EQ(swipe.targetRotationY, 0.0f);
    engine::PointerEventData drag;
    drag.position = {300, 300};
    // 100 pixels to the right turn the target by -10 degrees, which is 0.1 degree per pixel with
    // the component's default settings.
    drag.delta = {100, 0};
    swipe.OnBeginDrag(drag);
    swipe.OnDrag(drag);
    EXPECT_FLOAT_EQ(swipe.targetRotationY, -10.0f);
    // The delta is still 100, so an unchanged target shows that the position alone rules this drag
    // out: it lies 600 pixels from the anchored point of an area 400 wide.
    drag.position = {900, 300}; // outside the area
    swipe.OnDrag(drag);
    EXPECT_FLOAT_EQ(swipe.targetRotationY, -10.0f);

    const engine::Transform& model = ids.at("model")->transform();
    // Euler angles here can read 350 for a turn of -10 degrees. Mapping values above 180 to
    // negative ones, 350 - 360 = -10, makes them comparable with the target.
    const auto signedYaw = [&model] {
        const float y = model.eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    };
    // Keeps the furthest turn seen in any frame, because the final angle alone would not reveal a
    // swing past the target and back.
    float lowest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        world.Frames(1);
        lowest = std::min(lowest, signedYaw());
    }
    EXPECT_NEAR(signedYaw(), -10.0f, 0.05f);
    EXPECT_GE(lowest, -10.0f - 0.05f) << "no overshoot";
    EXPECT_EQ(model.eulerAngles().x, 0.0f);
    EXPECT_EQ(model.eulerAngles().z, 0.0f);
}

TEST_F(Widgets, TheNoticeWindowFitsTheOrientationAndCloses) {
    struct Case {
        engine::ScreenOrientation orientation;
        const char* name;
        engine::Vector2 min, max;
    };
    // Anchors are fractions of the parent. Landscape gives a panel of 60 by 60 percent, both
    // portrait orientations one of 80 by 40 percent. On a screen 1280 wide the landscape panel
    // would start at 256 and be 768 wide.
    const Case cases[] = {
        {engine::ScreenOrientation::LandscapeLeft, "LandscapeLeft", {0.2f, 0.2f}, {0.8f, 0.8f}},
        {engine::ScreenOrientation::Portrait, "Portrait", {0.1f, 0.3f}, {0.9f, 0.7f}},
        {engine::ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown", {0.1f, 0.3f}, {0.9f, 0.7f}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Set before the objects are added, because the window reads the orientation when it
        // starts.
        engine::Device::orientation = c.orientation;
        // A new id for each round keeps the lookups away from the notice that the previous round
        // closed; the panel uses the same id with a P added.
        const std::string id = "notice" + std::to_string(n++);
        engine::LogCapture logs;
        // The panel begins with an offset of 33, 44 and a size of 10 by 10. The rectangle checks
        // below hold only if these are cleared as well as the anchors set, since they would shift
        // and enlarge the panel.
        Add(R"({"id": ")" + id +
            R"(", "name": "Notice", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"},
                {"type": "SocialNotConnectedCanvas", "fields": {"mainPanelRectTransform": {"$ref": ")" +
            id + R"(P"}}}]},
              {"id": ")" +
            id + R"(P", "name": "Panel", "parent": ")" + id + R"(", "transform": {"type": "RectTransform",
                 "fields": {"anchoredPosition": [33, 44], "sizeDelta": [10, 10]}}})");
        world.Frames(1);
        EXPECT_TRUE(
            logs.Contains(std::string("SocialNotConnectedCanvas::Start: screen orientation is ") + c.name));
        auto& panel = *dynamic_cast<engine::RectTransform*>(&ids.at(id + "P")->transform());
        EXPECT_EQ(panel.anchorMin, c.min) << c.name;
        EXPECT_EQ(panel.anchorMax, c.max) << c.name;
        const engine::Rect screen =
            dynamic_cast<engine::RectTransform*>(&ids.at(id)->transform())->ScreenRect();
        const engine::Rect rect = panel.ScreenRect();
        EXPECT_NEAR(rect.x, c.min.x * screen.width, 0.5f) << c.name;
        EXPECT_NEAR(rect.width, (c.max.x - c.min.x) * screen.width, 0.5f) << c.name;
        EXPECT_NEAR(rect.height, (c.max.y - c.min.y) * screen.height, 0.5f) << c.name;
        // Closing removes the whole notice, not just its visibility. The lookup by name after a
        // frame confirms it, and every round uses the same name.
        Get<SocialNotConnectedCanvas>(id).OnClickClose();
        world.Frames(1);
        EXPECT_EQ(engine::GameObject::Find("Notice"), nullptr);
    }
}

TEST_F(Widgets, TheParticleBurstStopsOnceAHundredthOfASecondHasPassed) {
    Add(R"({"id": "fx", "name": "Fx", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}},
            {"type": "ThrowParticles", "fields": {"myParticleSystem": {"$ref": "fx"}}}]})");
    world.Frames(1);
    // playOnAwake is off, so the particles can be playing only because of this call.
    Get<ThrowParticles>("fx")._EmitPartciles();
    EXPECT_TRUE(Get<engine::ParticleSystem>("fx").isPlaying());
    // Steps of 4 ms are finer than the 10 ms limit: at 4 ms the burst still plays, and after the
    // third step, at 12 ms, it has stopped. A single normal frame would jump over the limit.
    world.engine.Step(0.004f);
    EXPECT_TRUE(Get<engine::ParticleSystem>("fx").isPlaying());
    world.engine.Step(0.004f);
    world.engine.Step(0.004f);
    EXPECT_FALSE(Get<engine::ParticleSystem>("fx").isPlaying());
}

TEST_F(Widgets, TheCopiedFillMirrorsTheOriginalOrTakesAValue) {
    Add(R"({"id": "a", "name": "A", "components": [{"type": "Image", "fields": {"fillAmount": 0.35}}]},
          {"id": "b", "name": "B", "components": [{"type": "Image"}, {"type": "CopyProgressUI", "fields": {
             "originalProgress": {"$ref": "a"}, "copyProgress": {"$ref": "b"}}}]})");
    CopyProgressUI& copy = Get<CopyProgressUI>("b");
    // Both calls act at once, without a frame in between. Copy takes the original's 0.35, while
    // Set writes the given value over it although the original still holds 0.35.
    copy.Copy();
    EXPECT_FLOAT_EQ(Get<engine::Image>("b").fillAmount(), 0.35f);
    copy.Set(0.8f);
    EXPECT_FLOAT_EQ(Get<engine::Image>("b").fillAmount(), 0.8f);
}

TEST_F(Widgets, ADraggedElementFollowsThePointerAndReportsBeginAndEnd) {
    engine::GameObject& eye = engine::GameObject::Create("Main");
    // The tag makes this the main camera, and it has to exist before the drag turns a screen point
    // into a world position.
    eye.SetTag("MainCamera");
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    eye.transform().SetPosition({0, 0, -10});
    Add(R"({"id": "log", "name": "Log", "components": [{"type": "TestEventLog"}]},
          {"id": "token", "name": "Token", "transform": {"position": [1, 2, 3]}, "components": [{"type": "DraggableWithEvents", "fields": {
             "onBeginDragEvent": )" +
        screenstest::NoteCall("begin") + R"(, "onEndDragEvent": )" + screenstest::NoteCall("end") + "}}]}");
    world.Frames(1);
    DraggableWithEvents& token = Get<DraggableWithEvents>("token");
    engine::PointerEventData drag;
    // With an orthographic camera at x = 0 and y = 0, the middle of the screen corresponds to
    // world x = 0 and y = 0, so the token must leave 1, 2 for 0, 0.
    drag.position = {camera.pixelWidth() / 2.0f, camera.pixelHeight() / 2.0f};
    token.OnBeginDrag(drag);
    // The start position is taken when the drag begins, before any movement.
    EXPECT_EQ(token.startPosition, engine::Vector3(1, 2, 3));
    token.OnDrag(drag);
    const engine::Vector3 moved = token.transform().position();
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
    token.OnEndDrag(drag);
    // The whole list is compared, so each event must fire exactly once and in order, and the drag
    // itself must not report anything.
    EXPECT_EQ(screenstest::TestEventLog::notes, (std::vector<std::string>{"begin", "end"}));
}

} // namespace

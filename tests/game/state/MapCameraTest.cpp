// The map camera on a small level: swipes inside the ground rectangle, past its edges and from
// over the interface; glides to a clamped goal, replaced, without speed, and repeated without
// climbing; the zoom slider's sizes and speeds; the two navigation operations.

#include "tests/game/state/MapFixture.h"

#include "game/state/Map.h"
#include "game/state/MapCameraMover.h"
#include "game/state/MapUIManager.h"
#include "game/state/MapZoom.h"
#include "platform/core/Debug.h"
#include "platform/input/InputInjector.h"
#include "platform/present/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::InputInjector;
using engine::Vector2;
using engine::Vector3;

namespace {

// A 1280 x 720 screen with a 300 x 200 panel at its centre (490..790, 260..460), the map camera at
// (0, 50, 0) in the rectangle x, z in [-15, 15] x [-10, 10], and three cinema points.
std::string CameraLevel(const std::string& moverFields, const std::string& zoomFields = "") {
    // Both extra texts are pasted straight behind a last field, so each is either empty or starts
    // with a comma. Far lies outside the rectangle on both axes, while Near and Other are inside.
    return R"({"objects": [
      {"id": "canvas", "name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
      {"id": "panel", "name": "Panel", "parent": "canvas", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [300, 200]}}, "components": [{"type": "Image"}]},
      {"id": "zoom", "name": "Zoom", "parent": "canvas", "transform": {"type": "RectTransform", "fields": {"anchoredPosition": [0, -300], "sizeDelta": [200, 20]}}, "components": [{"type": "Slider"}]},
      {"id": "near", "name": "Near", "transform": {"position": [4, 0, 6]}},
      {"id": "far", "name": "Far", "transform": {"position": [40, 0, -30]}},
      {"id": "other", "name": "Other", "transform": {"position": [-6, 0, 2]}},
      {"id": "mapCam", "name": "MapCamera", "transform": {"position": [0, 50, 0]}, "components": [
         {"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 45}},
         {"type": "MapCameraMover", "fields": {"swipeSensitivity": 6, "centerOffset": [0, 10, -5],
            "minX": -15, "maxX": 15, "minZ": -10, "maxZ": 10)" +
           moverFields + R"(}},
         {"type": "MapZoom", "fields": {"zoomSlider": {"$ref": "zoom"})" +
           zoomFields + R"(}}]}]})";
}

class MapCamera : public ::testing::Test {
protected:
    // The default speed of 30 differs from the 27.5 the slider would set for size 45, which lets a
    // test tell whether the slider's handler has run.
    void Enter(const std::string& moverFields = R"(, "moveSpeed": 30)", const std::string& zoomFields = "") {
        world.WriteLevel("Level_1", CameraLevel(moverFields, zoomFields));
        world.EnterLevel("Level_1");
    }
    MapCameraMover& Mover() { return *MapCameraMover::instance; }
    MapZoom& Zoom() { return *Mover().GetComponent<MapZoom>(); }
    Vector3 At() { return Mover().transform().position(); }
    engine::Transform& Point(const char* name) { return engine::GameObject::Find(name)->transform(); }
    // Runs until the glide has ended, with a limit of 2000 so that a glide that does not arrive
    // fails the test. The fatal assertion leaves this helper alone; the calling test goes on.
    void GlideTo(const char* name) {
        Mover().newCinemaTarget = engine::Ref<engine::Transform>(Point(name));
        Mover().CenterOnTarget();
        ASSERT_TRUE(world.engine.RunUntil([&] { return !Mover().isGliding(); }, 2000));
    }
    static void ExpectNear(const Vector3& a, const Vector3& b, float within) {
        EXPECT_LE((a - b).magnitude(), within) << a.x << "," << a.y << "," << a.z;
    }

    gametest::GameWorld world;
};

struct SwipeCase {
    const char* name;
    Vector2 start;
    std::vector<Vector2> moves;
    Vector3 expected;
};

class MapSwipe : public MapCamera, public ::testing::WithParamInterface<SwipeCase> {};

// At 0.1 units a pixel, Inside moves (80, 30) pixels and so the camera by (8, 3). PastTheEdges
// would reach 30 and -30 and stops at 15 and -10. BackFromTheEdge is clamped to 15 and then moves
// back 10 to 5, so the overrun is not stored up. A swipe that starts on the panel at the centre
// moves nothing, even after the finger has left it.
TEST_P(MapSwipe, MovesWithTheFingerInsideTheRectangle) {
    const SwipeCase& c = GetParam();
    Enter();
    int ups = 0;
    Mover().onMouseButtonUp.AddListener([&] { ++ups; });
    // The finger reaches the game's input and the screens' pointer alike.
    engine::EventSystem& screens = engine::EventSystem::Of();
    InputInjector::BeginTouch(0, c.start);
    screens.PointerDown(c.start, engine::PointerButton::Left, 0);
    world.engine.Step(1 / 60.f);
    for (const Vector2& to : c.moves) {
        InputInjector::MoveTouch(0, to);
        screens.PointerMove(to, 0);
        world.engine.Step(1 / 60.f);
    }
    ExpectNear(At(), c.expected, 1e-3f);
    InputInjector::EndTouch(0);
    screens.PointerUp(c.moves.empty() ? c.start : c.moves.back(), engine::PointerButton::Left, 0);
    world.engine.Step(1 / 60.f);
    EXPECT_FALSE(Mover().isDragging);
    // The release is reported even when the swipe began over the interface and moved nothing.
    EXPECT_EQ(ups, 1);
}

// One pixel moves 6 x 1/60 = 0.1 units.
INSTANTIATE_TEST_SUITE_P(
    Swipes, MapSwipe,
    ::testing::Values(
        SwipeCase{"Inside", {100, 100}, {{160, 130}, {180, 130}}, {8, 50, 3}},
        SwipeCase{"PastTheEdges", {100, 600}, {{400, 600}, {400, 300}}, {15, 50, -10}},
        SwipeCase{"BackFromTheEdge", {100, 600}, {{400, 600}, {300, 600}}, {5, 50, 0}},
        SwipeCase{"StartingOverTheInterface", {640, 360}, {{700, 390}, {100, 100}, {160, 100}}, {0, 50, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCamera, GlidesToTheClampedGoalAtOneHeight) {
    Enter();
    GlideTo("Far"); // (40, -30) + (0, -5) is outside: the edge of the rectangle
    // The goal is the point plus centerOffset, with x and z clamped; the height is 50 + 10 = 60.
    // For Near, (4, 6) + (0, -5) gives (4, 1), which needs no clamping.
    ExpectNear(At(), {15, 60, -10}, MapCameraMover::kArriveDistance);
    GlideTo("Near");
    ExpectNear(At(), {4, 60, 1}, MapCameraMover::kArriveDistance);
    GlideTo("Far");
    GlideTo("Near");
    // Adding the offset to the camera's present height would give 70 on the second glide and 90 by
    // the fourth.
    EXPECT_NEAR(At().y, 60.0f, MapCameraMover::kArriveDistance) << "glides do not climb";
}

TEST_F(MapCamera, ALaterCentringReplacesTheGlideAndATouchStopsIt) {
    Enter();
    Mover().newCinemaTarget = engine::Ref<engine::Transform>(Point("Far"));
    Mover().CenterOnTarget();
    world.engine.Step(1 / 60.f);
    // After one step towards Far the camera is sent elsewhere; it has to end at x = -6, z = 2 - 5
    // = -3 and not finish the first glide.
    GlideTo("Other");
    ExpectNear(At(), {-6, 60, -3}, MapCameraMover::kArriveDistance);

    Mover().newCinemaTarget = engine::Ref<engine::Transform>(Point("Near"));
    Mover().CenterOnTarget();
    world.engine.RunFrames(5);
    // The goals for Other and Near are about 10.8 units apart, so five frames leave the glide
    // under way. Without this assertion the stop below could pass on a glide that had already
    // arrived.
    ASSERT_TRUE(Mover().isGliding());
    const Vector3 stopped = At();
    InputInjector::BeginTouch(0, {100, 100});
    world.engine.Step(1 / 60.f);
    EXPECT_FALSE(Mover().isGliding());
    world.engine.RunFrames(10);
    // The tolerance of 0.5 equals one step at speed 30, 30 x 1/60, so the camera may still move in
    // the frame of the touch but not go on for ten more.
    ExpectNear(At(), stopped, 0.5f);

    Mover().newCinemaTarget = {};
    Mover().CenterOnTarget();
    EXPECT_FALSE(Mover().isGliding()) << "no target: nothing to glide to";
}

// With moveSpeed left out the camera stays where it is, yet the glide still counts as running
// after 120 frames; code that waits for isGliding to turn false would wait until a touch.
TEST_F(MapCamera, WithoutSpeedAGlideWaitsForATouch) {
    Enter("");
    Mover().newCinemaTarget = engine::Ref<engine::Transform>(Point("Near"));
    Mover().CenterOnTarget();
    world.engine.RunFrames(120);
    EXPECT_TRUE(Mover().isGliding());
    ExpectNear(At(), {0, 50, 0}, 1e-4f);
    InputInjector::BeginTouch(0, {100, 100});
    world.engine.Step(1 / 60.f);
    EXPECT_FALSE(Mover().isGliding());
}

struct ZoomCase {
    const char* name;
    float value;
    float size;
    float speed;
};

class MapZoomSlider : public MapCamera, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(MapZoomSlider, SetsSizeAndGlideSpeed) {
    const ZoomCase& c = GetParam();
    Enter();
    // The handler is called directly, so values outside 0 to 1 reach it unchanged and its own
    // clamping is what is tested.
    Zoom().OnZoomSliderChanged(c.value);
    EXPECT_FLOAT_EQ(Mover().myCamera->orthographicSize, c.size);
    EXPECT_FLOAT_EQ(Mover().moveSpeed, c.speed);
}

// Size is 60 - 30 x value and speed 35 - 15 x value: at 0.5 that is 45 and 27.5. A value of 3
// counts as 1, giving 30 and 20.
INSTANTIATE_TEST_SUITE_P(Values, MapZoomSlider,
                         ::testing::Values(ZoomCase{"Widest", 0.0f, 60.0f, 35.0f},
                                           ZoomCase{"Half", 0.5f, 45.0f, 27.5f},
                                           ZoomCase{"Closest", 1.0f, 30.0f, 20.0f},
                                           ZoomCase{"AboveOneIsClamped", 3.0f, 30.0f, 20.0f},
                                           ZoomCase{"BelowZeroIsClamped", -1.0f, 60.0f, 35.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCamera, NavigatingToTheCurrentCinemaSetsTheSliderThenBindsIt) {
    Enter();
    engine::Slider& slider = *Zoom().zoomSlider;
    Zoom()._NavigateToCurrentLevel();
    EXPECT_FALSE(Mover().isGliding()) << "no current cinema: nothing happens";

    Mover().currentCinemaTarget = engine::Ref<engine::Transform>(Point("Near"));
    Zoom()._NavigateToCurrentLevel();
    EXPECT_TRUE(Mover().isGliding());
    EXPECT_EQ(Mover().newCinemaTarget.get(), &Point("Near"));
    EXPECT_FLOAT_EQ(slider.value(), 0.5f) << "size 45 between 30 and 60";
    // Had the handler been bound first, setting the slider to 0.5 would have changed the speed to
    // 27.5.
    EXPECT_FLOAT_EQ(Mover().moveSpeed, 30.0f) << "the first setting comes before the binding";
    // From now on a slider change reaches the handler, so 1 sets size 30 and speed 20.
    slider.SetValue(1.0f);
    EXPECT_FLOAT_EQ(Mover().myCamera->orthographicSize, 30.0f);
    EXPECT_FLOAT_EQ(Mover().moveSpeed, 20.0f);
}

// With both sizes at 40, placing the camera's size within the range would need a division by 40 -
// 40 = 0. The slider keeps its 0.25 and a message is logged instead.
TEST_F(MapCamera, EqualSizesLeaveTheSliderAlone) {
    Enter(R"(, "moveSpeed": 30)", R"(, "minCameraSize": 40, "maxCameraSize": 40)");
    engine::Slider& slider = *Zoom().zoomSlider;
    slider.SetValue(0.25f);
    Mover().currentCinemaTarget = engine::Ref<engine::Transform>(Point("Near"));
    engine::LogCapture logs;
    Zoom()._NavigateToCurrentLevel();
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_TRUE(logs.Contains("MapZoom: minCameraSize equals maxCameraSize; the slider is left as it is"));
}

TEST(MapNavigation, GoesToACinemaByItsPlaceInThePriorityOrder) {
    maptest::MapWorld world;
    world.EnterCleanly("Level_1");
    MapUIManager::instance->ShowMapUI();
    world.engine.RunRealSeconds(1.0f);
    MapCameraMover& mover = *MapCameraMover::instance;
    MapZoom& zoom = *mover.GetComponent<MapZoom>();
    const engine::Transform& model3 = engine::GameObject::Find("Model3")->transform();
    // Cinema 3 has the second highest priority.
    const engine::Ref<engine::Transform> current = mover.currentCinemaTarget;
    ASSERT_TRUE(current);
    mover.currentCinemaTarget = {};
    zoom._NavigateToSelectedLevel(2);
    EXPECT_NE(mover.newCinemaTarget.get(), &model3) << "no current cinema: nothing happens";

    mover.currentCinemaTarget = current;
    // Places count from 1, so 2 means the second highest priority, which cinema 3 holds; it is not
    // the cinema's number.
    zoom._NavigateToSelectedLevel(2);
    EXPECT_EQ(mover.newCinemaTarget.get(), &model3);
    EXPECT_TRUE(mover.isGliding());
    zoom._NavigateToSelectedLevel(9);
    EXPECT_EQ(mover.newCinemaTarget.get(), &model3) << "no such place: nothing happens";
}

} // namespace

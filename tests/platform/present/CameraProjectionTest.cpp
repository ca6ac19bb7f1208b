// Camera projections between world, viewport and screen, for known poses and lenses.

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/present/Camera.h"
#include "platform/present/Screen.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Checks the conversions between world, viewport and screen against hand-computed points, in
// perspective and orthographic views, and also which camera counts as the main one. Each test
// places a camera through the helper and compares results without stepping the engine. The pixel
// values rely on a 1280 x 720 screen. Screen is global state, so a changed resolution has to be
// undone before the next test.
class CameraProjectionTest : public ::testing::Test {
protected:
    // Undoes SetResolution; a leftover 1080 x 1920 would shift the pixel values the other tests
    // expect.
    void TearDown() override { Screen::Reset(); }
    // The default tag keeps a camera out of the search for the main camera.
    Camera& MakeCamera(const Vector3& position, const Vector3& euler, bool orthographic,
                       const char* tag = "Untagged") {
        GameObject& go = GameObject::Create("Camera");
        go.SetTag(tag);
        go.transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        Camera& camera = go.AddComponent<Camera>();
        camera.orthographic = orthographic;
        return camera;
    }

    Engine engine;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST_F(CameraProjectionTest, WorldToScreenForKnownPosesAndBack) {
    struct Case {
        const char* what;
        Vector3 position, euler;
        bool orthographic;
        Vector3 world, screen;
    };
    // 1280 x 720, vertical field of view 60 degrees (tan 30 = 0.57735), orthographic size 5.
    const float t = 0.57735027f;
    // Screen z is the distance along the view direction, not from the eye. For "off centre both
    // ways" the half height at depth 4 is 4t, so y = -t is a quarter of the way down: 360 - 90 =
    // 270. x is half of the half width to the left: 640 - 320 = 320. In the orthographic rows
    // depth does not scale x and y: the corner lies 5 * 16 / 9 across and 5 down, at depth 3 + 10
    // = 13.
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 10}, {640, 360, 10}},
        {"top edge", {0, 0, 0}, {0, 0, 0}, false, {0, 10 * t, 10}, {640, 720, 10}},
        {"right edge", {0, 0, 0}, {0, 0, 0}, false, {10 * t * 16 / 9, 0, 10}, {1280, 360, 10}},
        {"turned right", {1, 2, 3}, {0, 90, 0}, false, {6, 2, 3}, {640, 360, 5}},
        {"turned right, nearer and higher",
         {1, 2, 3},
         {0, 90, 0},
         false,
         {3.5f, 2 + 2.5f * t, 3},
         {640, 720, 2.5f}},
        {"off centre both ways", {0, 0, 0}, {0, 0, 0}, false, {-2 * t * 16 / 9, -t, 4}, {320, 270, 4}},
        {"behind", {0, 0, 0}, {0, 0, 0}, false, {0, 0, -4}, {640, 360, -4}},
        {"looking down", {0, 10, 0}, {90, 0, 0}, false, {0, 0, 0}, {640, 360, 10}},
        {"ortho centre", {0, 0, -10}, {0, 0, 0}, true, {0, 0, 0}, {640, 360, 10}},
        {"ortho corner", {0, 0, -10}, {0, 0, 0}, true, {-5.0f * 16 / 9, -5, 3}, {0, 0, 13}},
        {"ortho top view", {0, 20, 0}, {90, 0, 0}, true, {0, 0, 5}, {640, 720, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = MakeCamera(c.position, c.euler, c.orthographic);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 2e-2f);
        // Viewport x and y are the pixels divided by the screen size, while z stays a depth in
        // world units.
        ExpectNear(camera.WorldToViewportPoint(c.world),
                   {c.screen.x / 1280.0f, c.screen.y / 720.0f, c.screen.z}, 2e-5f);
        // The way back is checked just for points in front of the camera, which leaves out the
        // "behind" row.
        if (c.screen.z > 0.0f) ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f);
    }
}

TEST_F(CameraProjectionTest, ScreenPointRaysHitTheGroundWhereTheyShould) {
    struct Case {
        const char* what;
        bool orthographic;
        Vector3 screen;
        Vector3 ground; // where the ray meets y = 0
    };
    // Camera 10 up and 10 back, pitched 45 degrees down: the screen centre looks at the origin.
    const Case cases[] = {
        {"perspective centre", false, {640, 360, 0}, {0, 0, 0}},
        // The bottom edge looks 45 + 30 degrees down: 10 / tan 75 = 2.68 ahead of the camera.
        {"perspective bottom", false, {640, 0, 0}, {0, 0, -10 + 2.6794919f}},
        {"ortho centre", true, {640, 360, 0}, {0, 0, 0}},
        {"ortho right edge", true, {1280, 360, 0}, {5.0f * 16 / 9, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera& camera = MakeCamera({0, 10, -10}, {45, 0, 0}, c.orthographic);
        const Ray ray = camera.ScreenPointToRay(c.screen);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        // The ray must point down before the division below; a level ray would divide by zero and
        // a rising one would meet the plane behind its origin.
        ASSERT_LT(ray.direction.y, 0.0f);
        // Solves origin.y + d * direction.y = 0 for d, the distance along the unit ray to y = 0.
        const Vector3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
        ExpectNear(hit, c.ground, 1e-3f);
        // The ray starts on the near plane.
        EXPECT_NEAR(Vector3::Dot(ray.origin - camera.transform().position(), camera.transform().forward()),
                    camera.nearClipPlane, 1e-4f);
    }
}

TEST_F(CameraProjectionTest, ScreenSizeDrivesPixelsAndAspect) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    EXPECT_EQ(camera.pixelWidth(), 1280);
    EXPECT_EQ(camera.pixelHeight(), 720);
    ASSERT_TRUE(Screen::SetResolution(1080, 1920));
    // 1080 / 1920 = 0.5625. The camera was made before the change, so it reads the screen size
    // when asked.
    EXPECT_NEAR(camera.aspect(), 0.5625f, 1e-6f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {540, 960, 5}, 1e-3f);
    // A zero width is refused as a whole and the previous size stays in force.
    EXPECT_FALSE(Screen::SetResolution(0, 100));
    EXPECT_EQ(Screen::width, 1080);
}

TEST_F(CameraProjectionTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
    Camera& second = MakeCamera({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
    // Raises the untagged camera's depth to show that depth does not decide the main camera, only
    // the order of allCameras below.
    other.depth = 5.0f;
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // An inactive object rules its camera out just as a disabled component does.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    const std::vector<Camera*> all = Camera::allCameras();
    // Two of three: the second tagged camera is still on an inactive object, so it is not listed.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &first); // lower depth draws first
    EXPECT_EQ(all[1], &other);
}

} // namespace

/*
 * Finds the enabled cameras through CameraRigSystem and converts points between world, viewport
 * and screen. World and viewport meet in the camera's local space, scaled by HalfHeight and
 * aspect; the screen versions add only a multiplication or division by the pixel size. Rays are
 * built on ViewportToWorldPoint, so they follow the same lens as the projections.
 */
#include "platform/present/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/present/CameraRigSystem.h"
#include "platform/present/Screen.h"

#include <algorithm>

namespace engine {
namespace {

// Points in the camera's own plane would divide by zero under a perspective lens.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (Mathf::Abs(z) >= kMin) return z;
    // Keeping the sign leaves a point just behind the camera on that side; exactly 0 counts as in
    // front.
    return z < 0.0f ? -kMin : kMin;
}

} // namespace

Camera* Camera::main() {
    CameraRigSystem* rig = CameraRigSystem::Current();
    if (!rig) return nullptr;
    // The rig's list already leaves out disabled cameras and inactive objects, so only the tag is
    // tested.
    for (Camera* camera : rig->cameras()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    CameraRigSystem* rig = CameraRigSystem::Current();
    if (!rig) return {};
    std::vector<Camera*> out = rig->cameras();
    // The rig returns cameras in the order they were enabled; a plain sort could swap those of
    // equal depth.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const {
    // At least 1, so that aspect() and ScreenToViewportPoint do not divide by zero when the screen
    // has no size.
    return std::max(1, Screen::width);
}
int Camera::pixelHeight() const {
    return std::max(1, Screen::height);
}

float Camera::HalfHeight() const {
    if (orthographic) return orthographicSize;
    // The clamp keeps the half angle below 90 degrees, where the tangent has no finite value. A
    // field of view of 90 gives tan(45) = 1: the view reaches one unit up at distance 1.
    const float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.0f);
    return Mathf::Tan(fov * 0.5f * Mathf::Deg2Rad);
}

// With a 90 degree lens and aspect 1, local point (1, 0, 2) has halfH = 2 and lands at (0.75, 0.5,
// 2). Behind a perspective camera halfH turns negative and mirrors x and y, so callers must check
// the sign of z before they use them. The returned z is the true depth, not the one adjusted by
// SafeDepth.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    float halfH = HalfHeight();
    if (!orthographic) halfH *= SafeDepth(local.z);
    const float halfW = halfH * aspect();
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

// Inverse of WorldToViewportPoint. The depth is multiplied here, not divided by, so it needs no
// SafeDepth; under a perspective lens z = 0 gives the camera position for every x and y.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float halfH = HalfHeight();
    if (!orthographic) halfH *= viewport.z;
    const float halfW = halfH * aspect();
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays run parallel: they differ in origin, not in direction.
    if (orthographic) return Ray(onNear, transform().forward());
    Vector3 direction = onNear - transform().position();
    // A zero near plane puts every point on the eye: take the direction at distance 1 instead.
    if (direction.sqrMagnitude() < 1e-12f)
        direction = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f}) - onNear;
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::OnEnable() {
    if (CameraRigSystem* rig = CameraRigSystem::Current()) rig->Add(*this);
}

void Camera::OnDisable() {
    // A camera that leaves when no rig exists has no list to be taken from, so none is created for
    // it.
    if (CameraRigSystem* rig = CameraRigSystem::Existing()) rig->Remove(*this);
}

} // namespace engine

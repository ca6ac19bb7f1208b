#pragma once
// A rendering camera: its lens and the projections between the world, the viewport and the
// screen. The pose is the object's Transform: the camera looks along its +Z with +Y up (the
// engine's left-handed space). Viewport points run from (0, 0) at the bottom left to (1, 1) at the
// top right; screen points are in pixels of Screen::width x Screen::height, origin bottom left.
// The z of a projected point is its distance along the view axis (negative behind the camera).

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/present/Ray.h"

#include <vector>

namespace engine {

class Camera : public Behaviour {
public:
    // ---- level data ----
    float fieldOfView = 60.0f; // vertical, degrees; used clamped to [0.01, 179]
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float depth = 0.0f;   // draw order: lower draws first
    int cullingMask = -1; // physics/render layers this camera sees (bit per layer)

    // The first enabled camera on an active object tagged "MainCamera", in the order cameras were
    // enabled; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, by depth, then by the order they were enabled.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // `viewport.z` / `screen.z` is the distance along the view axis of the point wanted.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray from the near plane through a screen point (z ignored): from the eye outwards under
    // a perspective lens, along the view axis under an orthographic one.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    float HalfHeight() const;
};

} // namespace engine

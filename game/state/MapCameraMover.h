#pragma once
// Moves the map camera: one-finger swipes pan it inside a rectangle of the ground plane, and a
// glide brings it over a cinema's model (map opening, a newly opened cinema, a pick on the strip).

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}

class MapCameraMover : public engine::Behaviour {
public:
    // Every new mover takes the place.
    static inline engine::Ref<MapCameraMover> instance;
    static constexpr float kArriveDistance = 0.05f; // a glide ends this close to its goal

    // ---- level data ----
    float swipeSensitivity = 1.0f; // world units per pixel per second of finger movement
    float moveSpeed = 0.0f;        // glide speed; 0 never arrives (the zoom slider sets it)
    engine::Vector3 centerOffset;  // added to a cinema's position to get the glide goal
    float minX = -10.0f, maxX = 10.0f, minZ = -10.0f, maxZ = 10.0f;
    engine::EventSlot onMouseButtonUp; // a touch ended

    // ---- set by the map's markers and the zoom ----
    engine::Ref<engine::Transform> newCinemaTarget;     // where the next glide goes
    engine::Ref<engine::Transform> currentCinemaTarget; // the cinema the player stands in

    // ---- state ----
    engine::Vector2 lastTouchPosition;
    bool isDragging = false;
    engine::Camera* myCamera = nullptr;

    void Awake() override;
    void Update() override;

    // Stops a running glide; then glides to newCinemaTarget when one is set.
    void CenterOnTarget();
    bool isGliding() const { return gliding_; }

private:
    engine::Sequence Glide(engine::Ref<engine::Transform> target);
    void StopGlide();
    engine::Vector3 ClampToRect(engine::Vector3 point) const;

    float baseHeight_ = 0.0f; // the camera's height when the mover was made
    engine::SequenceId glide_;
    bool gliding_ = false;
};

#pragma once
// Turns the player model of a preview about the vertical axis by horizontal swipes inside an area;
// the model follows the swiped angle with critically damped smoothing (no overshoot).

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class SmoothSwipeRotate : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> targetObject; // the player's model, taken at start
    float rotationSpeed = 0.1f;                   // degrees per pixel
    float smoothTime = 0.1f;                      // seconds
    engine::Ref<engine::RectTransform> swipeArea;

    // ---- state ----
    float targetRotationY = 0.0f;
    float currentVelocity = 0.0f;

    void Start() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    // Inside the area: the target angle falls by the horizontal movement times rotationSpeed.
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

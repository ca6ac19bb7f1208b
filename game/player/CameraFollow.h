#pragma once
// A plain offset follower for cameras that are not the gameplay rig, with a timed switch of its
// target. It moves a fixed share of the way each frame, so its speed depends on the frame rate.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class CameraFollow : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> target;
    float smoothSpeed = 0.125f; // share of the way per frame, used clamped to [0, 1]
    float focusTime = 1.5f;     // seconds SetTarget3sec keeps its target

    // ---- state ----
    engine::Vector3 offset;                // own position minus the first target's, taken at the first run
    engine::Ref<engine::Transform> player; // the first target

    void Start() override;
    void LateUpdate() override;

    void SetTarget(engine::Transform* newTarget);
    // Follows `newTarget`, then after focusTime seconds the first target again.
    void SetTarget3sec(engine::Transform* newTarget);
    void ReturnTargetToPlayer();
};

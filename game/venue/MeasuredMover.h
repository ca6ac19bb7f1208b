#pragma once
// A staff brain's measured movement: position last frame and the velocity derived from it, shown
// as the animator's float "Speed". The carriers ask each staff member whether it walks before they
// work.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/present/Animator.h"

class MeasuredMover : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Animator> animator; // float "Speed"; optional

    // ---- state ----
    engine::Vector3 pos;      // position at the previous frame
    engine::Vector3 velocity; // measured, units per second

    void Start() override;
    // Only the measure; the staff brains run their step first and then measure.
    void Update() override { Measure(); }

protected:
    bool SpeedAbove(float limit) const { return velocity.magnitude() > limit; }
    void Measure();
};

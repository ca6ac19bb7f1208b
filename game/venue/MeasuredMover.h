#pragma once
// A staff brain's measured movement: position last frame and the velocity derived from it. The
// carriers ask each staff member whether it walks before they work.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class MeasuredMover : public engine::Behaviour {
public:
    // ---- state ----
    engine::Vector3 pos;      // position at the previous frame
    engine::Vector3 velocity; // measured, units per second

    void Start() override;
    void Update() override;

protected:
    bool SpeedAbove(float limit) const { return velocity.magnitude() > limit; }
};

#pragma once
// The brain of the film-reel operator. So far only its measured movement, which its carrying
// component asks before it works; the walking, states and saving grow here.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class StaffAI : public engine::Behaviour {
public:
    // ---- state ----
    engine::Vector3 pos;      // position at the previous frame
    engine::Vector3 velocity; // measured, units per second

    // True when the measured speed exceeds 0.01.
    bool IsMoving() const { return velocity.magnitude() > 0.01f; }

    void Start() override;
    void Update() override;
};

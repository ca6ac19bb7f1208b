#pragma once
// Removes its own object `time` seconds of game time after the object first runs (with 0, at the
// end of that frame).

#include "platform/core/Component.h"

class DestroyScript : public engine::Behaviour {
public:
    // ---- level data ----
    float time = 0.0f; // seconds

    void Start() override;
};

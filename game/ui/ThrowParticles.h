#pragma once
// A short particle burst: the system plays until 0.01 s of game time have passed.

#include "platform/core/Component.h"

namespace engine {
class ParticleSystem;
}

class ThrowParticles : public engine::Behaviour {
public:
    static constexpr float kBurstSeconds = 0.01f;

    // ---- level data ----
    engine::Ref<engine::ParticleSystem> myParticleSystem;

    // Starts the system; it stops in the first frame at least 0.01 s later.
    void _EmitPartciles();
    void Update() override;

private:
    bool emitting_ = false;
    float elapsed_ = 0.0f;
};

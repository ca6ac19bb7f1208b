/*
 * The emit call sets a flag and zeroes a clock; the per-frame update counts game time on it and
 * stops the system, so a repeated call restarts the burst.
 */
#include "game/ui/ThrowParticles.h"

#include "platform/present/ParticleSystem.h"
#include "platform/time/Time.h"

void ThrowParticles::_EmitPartciles() {
    engine::ParticleSystem* particles = myParticleSystem.get();
    if (!particles) return;
    particles->Play();
    emitting_ = true;
    elapsed_ = 0.0f;
}

void ThrowParticles::Update() {
    if (!emitting_) return;
    elapsed_ += engine::Time::deltaTime;
    if (elapsed_ < kBurstSeconds) return;
    emitting_ = false;
    if (engine::ParticleSystem* particles = myParticleSystem.get()) particles->Stop();
}

#include "game/venue/MeasuredMover.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

void MeasuredMover::Start() {
    pos = transform().position();
}

void MeasuredMover::Measure() {
    const engine::Vector3 now = transform().position();
    const float dt = engine::Time::deltaTime;
    // Nothing moves in a paused frame, and dividing by its zero time would give no number at all.
    velocity = dt > 0.0f ? (now - pos) / dt : engine::Vector3::zero;
    pos = now;
    if (engine::Animator* anim = animator.get()) anim->SetFloat("Speed", velocity.magnitude());
}

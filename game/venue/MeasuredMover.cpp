#include "game/venue/MeasuredMover.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

void MeasuredMover::Start() { pos = transform().position(); }

void MeasuredMover::Update() {
    const engine::Vector3 now = transform().position();
    const float dt = engine::Time::deltaTime;
    // A paused frame keeps the last measure.
    if (dt > 0.0f) velocity = (now - pos) / dt;
    pos = now;
}

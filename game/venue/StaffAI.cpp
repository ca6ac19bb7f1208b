#include "game/venue/StaffAI.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

void StaffAI::Start() { pos = transform().position(); }

void StaffAI::Update() {
    const engine::Vector3 now = transform().position();
    const float dt = engine::Time::deltaTime;
    // A paused frame keeps the last measure.
    if (dt > 0.0f) velocity = (now - pos) / dt;
    pos = now;
}

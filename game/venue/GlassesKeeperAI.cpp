#include "game/venue/GlassesKeeperAI.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

void GlassesKeeperAI::Start() { pos = transform().position(); }

void GlassesKeeperAI::Update() {
    const engine::Vector3 now = transform().position();
    const float dt = engine::Time::deltaTime;
    // A paused frame keeps the last measure.
    if (dt > 0.0f) velocity = (now - pos) / dt;
    pos = now;
}

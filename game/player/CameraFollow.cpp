/*
 * Keeps the object at a fixed offset from its target by closing part of the gap in LateUpdate;
 * SetTarget3sec swaps the target and schedules the return to the one Start remembered.
 */
#include "game/player/CameraFollow.h"

#include "platform/core/Transform.h"

void CameraFollow::Start() {
    if (!target) return;
    player = target;
    offset = transform().position() - target->position();
}

void CameraFollow::LateUpdate() {
    const engine::Transform* followed = target.get();
    if (!followed) return;
    const engine::Vector3 own = transform().position();
    // With smoothSpeed 0.125 a gap of 8 units shrinks to 7, then to 6.125.
    transform().SetPosition(own +
                            (followed->position() + offset - own) * engine::Mathf::Clamp01(smoothSpeed));
}

void CameraFollow::SetTarget(engine::Transform* newTarget) {
    target = engine::Ref<engine::Transform>(newTarget);
}

void CameraFollow::SetTarget3sec(engine::Transform* newTarget) {
    SetTarget(newTarget);
    Invoke(&CameraFollow::ReturnTargetToPlayer, focusTime);
}

void CameraFollow::ReturnTargetToPlayer() {
    target = player;
}

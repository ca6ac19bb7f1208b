#include "game/player/Interactions.h"

#include "game/player/CharacterReferences.h"
#include "game/player/PlayerController.h"
#include "platform/core/Transform.h"

void Interactions::Awake() {
    if (animator) {
        body = engine::Ref<engine::Transform>(&animator->transform());
    } else if (engine::Transform* male = transform().Find("Male")) {
        body = engine::Ref<engine::Transform>(male);
    } else if (engine::Transform* female = transform().Find("Female")) {
        body = engine::Ref<engine::Transform>(female);
    }
    if (isPlayer) {
        if (PlayerController* own = GetComponent<PlayerController>()) playerController = engine::Ref<PlayerController>(own);
    }
}

void Interactions::Start() {
    if (isPlayer) charRefs = CharacterReferences::instance;
}

void Interactions::LookAtZone(engine::Transform* zone) {
    if (!isPlayer || !zone || !body) return;
    PlayerController* player = playerController.get();
    if (!player || player->curMoveSpeed() > 0.1f) return;
    lookTarget = engine::Ref<engine::Transform>(zone);
    const engine::Vector3 target = zone->position();
    lookPos = engine::Vector3(target.x, body->position().y, target.z);
    // A zone right under the body gives no direction: keep the heading.
    if ((lookPos - body->position()).sqrMagnitude() > 1e-10f) body->LookAt(lookPos);
    player->RotateGoProCamera();
}

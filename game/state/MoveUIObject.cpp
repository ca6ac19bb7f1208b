/*
 * Moves an icon through wait, slide and arrival, driven by two flags and two timers. Init resets
 * all of them, so one object can fly again after it was returned; Update then advances one phase
 * at a time.
 */
#include "game/state/MoveUIObject.h"

#include "game/ui/ProjectilesUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

void MoveUIObject::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

void MoveUIObject::Init(const engine::Vector2& startPos, const engine::Vector2& endPos,
                        const std::string& icon) {
    startPosition = startPos;
    targetPosition = endPos;
    if (!icon.empty()) {
        if (engine::Image* picture = image.get()) picture->sprite = icon;
    }
    elapsedTime = 0.0f;
    startDelayTimer = 0.0f;
    isMoving = false;
    isDelaying = true;
    PlaceAt(startPos);
}

void MoveUIObject::Update() {
    const float dt = engine::Time::deltaTime;
    if (isDelaying) {
        // The slide starts on the frame after the wait is over.
        startDelayTimer += dt;
        if (startDelayTimer >= startTime) {
            isDelaying = false;
            isMoving = true;
        }
        return;
    }
    if (!isMoving) return;
    elapsedTime += dt;
    // Tested before the interpolation, so a duration of 0 arrives on the first sliding frame.
    if (elapsedTime >= duration) {
        Arrive();
        return;
    }
    const float t = duration > 0.0f ? engine::Mathf::Clamp01(elapsedTime / duration) : 1.0f;
    // With a duration of 0.2, 0.05 s elapsed gives t = 0.25, a quarter of the way.
    PlaceAt(startPosition + (targetPosition - startPosition) * t);
}

void MoveUIObject::PlaceAt(const engine::Vector2& screenPoint) {
    engine::Transform& self = transform();
    // Depth is kept; only x and y follow the flight.
    const float z = self.position().z;
    self.SetPosition(engine::Vector3(screenPoint.x, screenPoint.y, z));
}

void MoveUIObject::Arrive() {
    PlaceAt(targetPosition);
    // Cleared before the hand-over, so isFlying() is already false when the pool receives the
    // icon.
    isMoving = false;
    // The pool takes back its own icons and destroys any other copy.
    if (ProjectilesUI* pool = ProjectilesUI::Instance.get()) {
        pool->ReturnObject(*this);
    } else {
        engine::Object::Destroy(&gameObject());
    }
}

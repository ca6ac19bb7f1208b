/*
 * Swipes only move a target angle, and Update eases the model towards it each frame, so the turn
 * goes on after the finger lifts. Start takes the model from the player and adopts its present
 * angle, which keeps it from turning before the first swipe.
 */
#include "game/ui/SmoothSwipeRotate.h"

#include "game/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

#include <limits>

void SmoothSwipeRotate::Start() {
    if (const PlayerController* player = PlayerController::instance.get()) {
        if (engine::Animator* model = player->myAnim.get()) targetObject = &model->gameObject();
    }
    if (const engine::GameObject* model = targetObject.get())
        targetRotationY = model->transform().eulerAngles().y;
}

void SmoothSwipeRotate::OnBeginDrag(engine::PointerEventData& /*eventData*/) {}

void SmoothSwipeRotate::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* area = swipeArea.get();
    if (!area || !area->ContainsScreenPoint(eventData.position)) return;
    targetRotationY -= eventData.delta.x * rotationSpeed;
}

void SmoothSwipeRotate::OnEndDrag(engine::PointerEventData& /*eventData*/) {}

void SmoothSwipeRotate::Update() {
    engine::GameObject* model = targetObject.get();
    if (!model) return;
    engine::Transform& body = model->transform();
    const float current = body.eulerAngles().y;
    // The shorter way round, in (-180, 180].
    float delta = engine::Mathf::Repeat(targetRotationY - current, 360.0f);
    // With the model at 350 and the target at 10, Repeat(-340, 360) gives 20, so it eases towards
    // 370 and not back through 340 degrees.
    if (delta > 180.0f) delta -= 360.0f;
    const float angle =
        engine::Mathf::SmoothDamp(current, current + delta, currentVelocity, smoothTime,
                                  std::numeric_limits<float>::infinity(), engine::Time::deltaTime);
    // Sets an absolute rotation, so any tilt about x or z is lost.
    body.SetRotation(engine::Quaternion::Euler(0.0f, angle, 0.0f));
}

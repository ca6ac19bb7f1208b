/*
 * Shows and hides the catch circle that follows the player, and the item shown while catching.
 * Opening is immediate, while closing first lets the animation play and then hides the circle
 * through a delayed call.
 */
#include "game/events/GC_InteractionArea.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"

void GC_InteractionArea::Init(engine::Transform* player, float radius) {
    engine::Transform& own = transform();
    own.SetLocalScale(engine::Vector3(radius, radius, radius));
    // Passing false keeps the local values instead of the world ones, so the circle moves with the
    // player and takes on the player's scale.
    if (player) own.SetParent(player, false);
    own.SetLocalPosition(engine::Vector3::zero);
}

void GC_InteractionArea::SetActive(bool active) {
    if (engine::Animator* anim = circleAnimator.get()) anim->SetBool("isActive", active);
    engine::GameObject* circle = visualCircle.get();
    if (active) {
        // Drops a hide still pending from a recent close; otherwise it would switch off the circle
        // that is being reopened.
        CancelInvoke(&GC_InteractionArea::_DeactivateInAnimationEvent);
        if (circle) circle->SetActive(true);
        return;
    }
    // Our animator plays no clip events: the closing clip's end is a delayed call.
    if (circle && circle->activeSelf() && !IsInvoking(&GC_InteractionArea::_DeactivateInAnimationEvent))
        Invoke(&GC_InteractionArea::_DeactivateInAnimationEvent, closeSeconds);
}

void GC_InteractionArea::_DeactivateInAnimationEvent() {
    if (engine::GameObject* circle = visualCircle.get()) circle->SetActive(false);
}

void GC_InteractionArea::Destroy() {
    engine::Object::Destroy(&gameObject());
}

void GC_Item::SetActive(bool active) {
    if (engine::GameObject* visuals = _visuals.get()) visuals->SetActive(active);
}

void GC_Item::Destroy() {
    engine::Object::Destroy(&gameObject());
}

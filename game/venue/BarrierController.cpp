/*
 * Lists the visitors overlapping a trigger volume and drives the barrier's animator from whether
 * that list is empty. The physics callbacks only edit the list; LateUpdate prunes it and applies
 * the result once, so an exit and an entry between two updates do not move the barrier.
 */
#include "game/venue/BarrierController.h"

#include "game/venue/ClientAIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace {
engine::GameObject* VisitorOf(engine::Collider& other) {
    // The collider may sit on a child of the visitor, so the search goes up through the parents.
    ClientAIController* client = other.gameObject().GetComponentInParent<ClientAIController>();
    return client ? &client->gameObject() : nullptr;
}
} // namespace

void BarrierController::Note(engine::Collider& other) {
    engine::GameObject* visitor = VisitorOf(other);
    if (!visitor) return;
    // Stay repeats for a visitor already listed; without this test the list would grow and
    // VisitorsInside would overcount.
    for (const auto& known : inside_)
        if (known.get() == visitor) return;
    inside_.emplace_back(visitor);
}

void BarrierController::OnTriggerEnter(engine::Collider& other) {
    Note(other);
}

void BarrierController::OnTriggerStay(engine::Collider& other) {
    // Lists again a visitor that DropGone removed while inactive and that is back without a new
    // enter call.
    Note(other);
}

void BarrierController::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* visitor = VisitorOf(other);
    std::erase_if(inside_,
                  [visitor](const engine::Ref<engine::GameObject>& r) { return r.get() == visitor; });
}

void BarrierController::DropGone() {
    std::erase_if(inside_, [](const engine::Ref<engine::GameObject>& r) {
        const engine::GameObject* go = r.get();
        return !go || go->destroyRequested() || !go->activeInHierarchy();
    });
}

void BarrierController::LateUpdate() {
    DropGone();
    checkOpen = !inside_.empty();
    if (checkOpen == isOpen) return;
    isOpen = checkOpen;
    if (engine::Animator* anim = animator.get()) anim->SetBool("open", isOpen);
}

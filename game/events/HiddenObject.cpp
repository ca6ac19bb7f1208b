/*
 * Turns a player's stay inside the trigger volume into one find: entering schedules Collect,
 * leaving cancels it, and Collect hides the object before it reports to the controller.
 */
#include "game/events/HiddenObject.h"

#include "game/events/HiddenObjectsController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void HiddenObject::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // A new entry starts a fresh wait.
    CancelInvoke(&HiddenObject::Collect);
    Invoke(&HiddenObject::Collect, kCollectDelay);
}

void HiddenObject::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    CancelInvoke(&HiddenObject::Collect);
}

void HiddenObject::Collect() {
    HiddenObjectsController* controller = _hiddenObjectsController.get();
    // Checked before hiding, so an object without a controller stays active and can be entered
    // again.
    if (!controller) {
        engine::Debug::LogWarning("HiddenObjectsController is not set on " + gameObject().name());
        return;
    }
    gameObject().SetActive(false);
    controller->OnHiddenObjectFoundBy(*this);
}

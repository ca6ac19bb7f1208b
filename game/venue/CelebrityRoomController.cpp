/*
 * Tracks whether the signing room is ready and passes each change on to event listeners, the queue
 * and the celebrity catalogue. SetReady stores the flag before it raises an event, so a listener
 * that calls GetReady sees the new value. The two signs work apart from this: waiting shows at
 * once, signing after a delay.
 */
#include "game/venue/CelebrityRoomController.h"

#include "game/venue/CelebrityCatalog.h"
#include "game/venue/QueueController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"

void CelebrityRoomController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void CelebrityRoomController::Start() {
    catalog = CelebrityCatalog::instance;
}

void CelebrityRoomController::SetStatus(bool status) {
    if (queueController) queueController->Purchased(status);
}

void CelebrityRoomController::SetReady(bool status) {
    ready = status;
    if (status) {
        if (CelebrityCatalog* c = catalog ? catalog.get() : CelebrityCatalog::instance.get())
            c->CelebrityStartSign();
        OnReady.Invoke();
    } else {
        OnNotReady.Invoke();
    }
}

void CelebrityUIController::ShowInSign() {
    // Starts the delayed switch for an active object alone; on an inactive one the signs stay as
    // they are.
    if (gameObject().activeInHierarchy()) StartCoroutine(DelayedSign(delay));
}

engine::Sequence CelebrityUIController::DelayedSign(float seconds) {
    co_await engine::Seconds(seconds);
    SetVisible(inSignUI.get(), true);
    SetVisible(inWaitUI.get(), false);
}

void CelebrityUIController::ShowInWait() {
    SetVisible(inSignUI.get(), false);
    SetVisible(inWaitUI.get(), true);
}

void CelebrityUIController::SetVisible(engine::GameObject* uiObject, bool uiStatus) {
    if (uiObject) uiObject->SetActive(uiStatus);
}

void AnimateCelebrity::Start() {
    if (celebAnim) celebAnim->Play("Wave");
}

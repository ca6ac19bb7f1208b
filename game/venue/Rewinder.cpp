#include "game/venue/Rewinder.h"

#include "game/player/ItemReceiver.h"
#include "platform/present/Animator.h"

void Rewinder::Awake() {
    if (ItemReceiver* own = GetComponent<ItemReceiver>()) itemReceiver = engine::Ref<ItemReceiver>(own);
    cachedRewindTime_ = rewindTime;
}

void Rewinder::Update() {
    ItemReceiver* receiver = itemReceiver.get();
    // The count, not isEmpty(): an idle rewinder must not raise the receiver's empty notice every frame.
    if (!receiver || rewindActive || receiver->curAmount <= 0) return;
    StartCoroutine(Rewind());
}

engine::Sequence Rewinder::Rewind() {
    rewindActive = true;
    for (;;) {
        ItemReceiver* receiver = itemReceiver.get();
        if (!receiver || receiver->isEmpty()) break;
        receiver->RemoveLastItem();
        if (rewindAnimator) rewindAnimator->SetBool("use", true);
        co_await engine::Seconds(cachedRewindTime_);
    }
    if (rewindAnimator) rewindAnimator->SetBool("use", false);
    rewindActive = false;
}

void Rewinder::OnDisable() {
    // Switching off stops the sequence; a later switch-on starts afresh.
    rewindActive = false;
}

/*
 * Shows or hides the overlay from two sources, a check of RewardedAdvManager on each enable and
 * the kit's ready notice, which is dropped at the first disable or destroy.
 */
#include "game/ui/CheckAds.h"

#include "game/ui/RewardedAdvManager.h"
#include "platform/core/GameObject.h"
#include "platform/kit/PublisherKit.h"
#include "platform/ui/Image.h"

void CheckAds::Start() {
    engine::PublisherKit& kit = engine::PublisherKit::Instance();
    engine::Ref<CheckAds> self(this);
    kit_ = &kit;
    // The callback holds a Ref, not a bare this, and skips the notice when get() gives null.
    listener_ = kit.OnRewardedReadyChanged().AddListener([self](bool isReady) {
        if (CheckAds* checker = self.get()) checker->OnReadyChanged(isReady);
    });
}

void CheckAds::OnEnable() {
    CheckIfAdsReady();
}

void CheckAds::OnDisable() {
    Unsubscribe();
}

void CheckAds::OnDestroy() {
    Unsubscribe();
}

void CheckAds::CheckIfAdsReady() {
    if (engine::Image* overlay = inactiveAdsButton.get())
        overlay->gameObject().SetActive(!RewardedAdvManager::IsReady());
}

void CheckAds::OnReadyChanged(bool isReady) {
    if (engine::Image* overlay = inactiveAdsButton.get()) overlay->gameObject().SetActive(!isReady);
}

void CheckAds::Unsubscribe() {
    if (!kit_) return;
    // A kit replaced since the subscription took its listeners with it.
    if (kit_ == &engine::PublisherKit::Instance()) kit_->OnRewardedReadyChanged().RemoveListener(listener_);
    // Cleared so that OnDestroy after OnDisable stops at the null check instead of removing the
    // listener twice.
    kit_ = nullptr;
    listener_ = 0;
}

#pragma once
// The greyed-out overlay of an advert button: shown while the kit has no rewarded advert ready.
// It follows the kit's ready notice from its start until it is first disabled; after that it is
// refreshed only each time it is enabled.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace engine {
class Button;
class Image;
class PublisherKit;
} // namespace engine

class CheckAds : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Image> inactiveAdsButton; // its object is the overlay
    engine::Ref<engine::Button> adsButton;        // not used by the behaviour

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The overlay's object is shown exactly when the kit reports no rewarded advert ready.
    void CheckIfAdsReady();

private:
    void OnReadyChanged(bool isReady);
    void Unsubscribe();

    engine::PublisherKit* kit_ = nullptr; // the kit subscribed to; compared, never dereferenced once replaced
    engine::ListenerId listener_ = 0;
};

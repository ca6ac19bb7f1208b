#pragma once
// The level's interstitial adverts. So far the no-adverts status the purchase grants set; the
// blocking rules and the show grow here.

#include "platform/core/Component.h"

class InterstitialAdvManager : public engine::Behaviour {
public:
    // The last manager created wins.
    static inline engine::Ref<InterstitialAdvManager> instance;

    // The no-adverts entitlement: read when the manager starts, set by the no-adverts grants.
    bool NoAdsStatus = false;

    void Awake() override;
    void Start() override;
};

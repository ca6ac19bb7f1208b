#pragma once
// Sits on a panel; its close button calls _ShowInterstitialAds, and the flag set in the level data
// names the moment.

#include "platform/core/Component.h"

class InterstitialTrigger : public engine::Behaviour {
public:
    // ---- level data: the first flag set, in this order, decides ----
    bool OnMapClose = false;
    bool OnCelebrityCatalogClose = false;
    bool OnDailyEventsClose = false;
    bool OnBoosterClose = false;
    bool OnShopClose = false;

    // Asks the level's interstitial manager for the moment of the first set flag; nothing with
    // no flag set or no manager.
    void _ShowInterstitialAds();
};

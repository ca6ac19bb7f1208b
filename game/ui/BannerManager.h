#pragma once
// The level's banner advert. So far the permanent hide that the no-adverts entitlement asks for;
// the start sequence and the blocking checks grow here.

#include "platform/core/Component.h"

class BannerManager : public engine::Behaviour {
public:
    // The last manager created wins.
    static inline engine::Ref<BannerManager> instance;

    // ---- level data ----
    bool DebugRemoveBanners = true; // on: this level never shows a banner and _HideBanner does nothing

    // ---- state ----
    bool needsToShowBanner = false;
    bool isBannerShowing = false;

    void Awake() override;

    // Unless DebugRemoveBanners: the banner is no longer wanted and the kit hides it at once
    // (isBannerShowing is left as it was).
    void _HideBanner();
};

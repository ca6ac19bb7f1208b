#pragma once
// The level's banner advert: once the kit has adverts to offer, a check every 0.3 s of game time
// shows or hides it (hidden while a cut-scene plays or a listed panel is open, for the no-adverts entitlement
// and under the developer switch). `DebugRemoveBanners` keeps a level free of banners for developers.

#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

#include <vector>

class CutscenesMonitor;
class DebugManager;

// The screens that hide the banner while one of them is open.
class BannerBlockerMonitor : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> blockingPanels;

    // At least one listed panel is active in the hierarchy (gone ones are skipped).
    bool IsBlocking() const;
};

class BannerManager : public engine::Behaviour {
public:
    // The last manager created wins.
    static inline engine::Ref<BannerManager> instance;

    static constexpr float kReadyPollSeconds = 3.0f; // between tests of the kit's adverts
    static constexpr float kCheckSeconds = 0.3f;     // between blocking checks
    static constexpr const char* kPlacement = "Banner";

    // ---- level data ----
    bool DebugRemoveBanners = true; // on: this level never shows a banner and _HideBanner does nothing
    engine::Ref<BannerBlockerMonitor> bannerBlockerMonitor; // optional
    engine::Ref<CutscenesMonitor> cutscenesMonitor;         // optional: hidden while a cut-scene plays
    engine::Ref<DebugManager> debugManager;                 // optional: the scene's instance else
    int bannerCanvasSortOrder = 2;                          // kept for the kit's canvas; unused
    static constexpr float kEditorWaitSeconds = 150.0f;     // editor only: before the first test
    static constexpr const char* kBannerCanvasName = "ZepBannersCanvas";

    // ---- state ----
    bool needsToShowBanner = false;
    bool isBannerShowing = false;
    engine::Ref<engine::GameObject> bannerCanvasGO; // the kit's banner canvas, found after the first show

    void Awake() override;
    void Start() override;
    // The level ends: the kit hides the banner (nothing with DebugRemoveBanners).
    void OnDestroy() override;

    // Unless DebugRemoveBanners: the banner is no longer wanted and the kit hides it at once
    // (isBannerShowing is left as it was).
    void _HideBanner();
    // Wanted, not entitled away, no developer switch, no cut-scene playing and no blocking panel open.
    bool BannerAllowed() const;
    // Shows or hides the banner through the kit when that differs from what it asked last.
    void TryShowBanner();

private:
    engine::Sequence StartSequence();
};

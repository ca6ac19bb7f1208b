/*
 * Keeps the kit's banner in step with what the game allows at the moment. Start launches a
 * sequence that waits for the kit, sets needsToShowBanner and then calls TryShowBanner at
 * intervals. TryShowBanner compares the answer of BannerAllowed with isBannerShowing and calls the
 * kit only on a difference.
 */
#include "game/ui/BannerManager.h"

#include "game/state/CutscenesMonitor.h"
#include "game/ui/IAP_Activator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/device/Application.h"
#include "platform/kit/PublisherKit.h"
#include "tools/debug/DebugManager.h"

bool BannerBlockerMonitor::IsBlocking() const {
    for (const auto& panel : blockingPanels) {
        if (panel && panel->activeInHierarchy()) return true;
    }
    return false;
}

void BannerManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void BannerManager::Start() {
    if (DebugRemoveBanners) return;
    StartCoroutine(StartSequence());
}

engine::Sequence BannerManager::StartSequence() {
    if (engine::Application::isEditor) co_await engine::Seconds(kEditorWaitSeconds);
    // The interstitial's readiness is the kit's sign that it has adverts to offer.
    while (!engine::PublisherKit::Instance().IsInterstitialReady())
        co_await engine::Seconds(kReadyPollSeconds);
    needsToShowBanner = true;
    TryShowBanner();
    co_await engine::Seconds(kReadyPollSeconds);
    // The loop has no exit of its own; after _HideBanner it keeps running, but its checks return
    // at once.
    for (;;) {
        TryShowBanner();
        co_await engine::Seconds(kCheckSeconds);
    }
}

void BannerManager::OnDestroy() {
    if (!DebugRemoveBanners) engine::PublisherKit::Instance().HideBanner();
}

void BannerManager::_HideBanner() {
    if (DebugRemoveBanners) return;
    needsToShowBanner = false;
    engine::PublisherKit::Instance().HideBanner();
}

// An unset debug, cut-scene or blocker reference counts as no objection.
bool BannerManager::BannerAllowed() const {
    if (!needsToShowBanner) return false;
    if (IAP_Activator::NoAdsPurchased()) return false;
    const DebugManager* debug = engine::CachedOr(debugManager);
    if (debug && debug->RemoveInterAndBannerAds) return false;
    const CutscenesMonitor* cutscenes = cutscenesMonitor.get();
    if (cutscenes && cutscenes->IsAnyCutscenePlaying()) return false;
    const BannerBlockerMonitor* blocker = bannerBlockerMonitor.get();
    return !(blocker && blocker->IsBlocking());
}

void BannerManager::TryShowBanner() {
    if (!needsToShowBanner) return;
    const bool allowed = BannerAllowed();
    // When a panel opens over a shown banner, the next check hides it, and a check after the panel
    // closes shows it again. While both values agree the kit is left alone.
    if (allowed && !isBannerShowing) {
        engine::PublisherKit::Instance().ShowBanner(kPlacement);
        isBannerShowing = true;
        // Looked up only after a show, and tried again at the next show while it is still unset.
        if (!bannerCanvasGO) bannerCanvasGO = engine::GameObject::Find(kBannerCanvasName);
    } else if (!allowed && isBannerShowing) {
        engine::PublisherKit::Instance().HideBanner();
        isBannerShowing = false;
    }
}

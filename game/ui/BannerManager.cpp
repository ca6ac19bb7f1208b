#include "game/ui/BannerManager.h"

#include "platform/core/Instance.h"
#include "platform/kit/PublisherKit.h"

void BannerManager::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

void BannerManager::_HideBanner() {
    if (DebugRemoveBanners) return;
    needsToShowBanner = false;
    engine::PublisherKit::Instance().HideBanner();
}

#include "game/ui/InterstitialAdvManager.h"

#include "game/ui/IAP_Activator.h"
#include "platform/core/Instance.h"

void InterstitialAdvManager::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

void InterstitialAdvManager::Start() { NoAdsStatus = IAP_Activator::NoAdsPurchased(); }

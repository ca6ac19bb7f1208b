/*
 * Turns a panel's flags into one interstitial request. The first set flag in the chain wins, so
 * OnMapClose together with OnShopClose asks for Map.
 */
#include "game/ui/InterstitialTrigger.h"

#include "game/ui/InterstitialAdvManager.h"

void InterstitialTrigger::_ShowInterstitialAds() {
    InterstitialType type = InterstitialType::None;
    if (OnMapClose)
        type = InterstitialType::Map;
    else if (OnCelebrityCatalogClose)
        type = InterstitialType::CelebrityCatalog;
    else if (OnDailyEventsClose)
        type = InterstitialType::DailyEvents;
    else if (OnBoosterClose)
        type = InterstitialType::BoosterClose;
    else if (OnShopClose)
        type = InterstitialType::ShopClose;
    else
        return;
    InterstitialAdvManager::TryShow(type);
}

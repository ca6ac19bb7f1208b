/*
 * Describes the advert, store and pop-up types to the type registry, so that level data can refer
 * to them by name. RegisterScreensTypes is the entry point: it registers shared enums first, then
 * calls RegisterAdverts and RegisterStore, and ends with the shop window types. Each chain ties
 * strings to member pointers of one class and holds no state of its own. A member left out of its
 * chain still compiles but is unknown to the registry under that name.
 */
#include "game/ui/ScreensTypes.h"

#include "game/events/FilmFestivalData.h"
#include "game/events/GC_Data_Holder.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/player/CharacterReferences.h"
#include "game/player/MonoWheel.h"
#include "game/player/PlayerStats.h"
#include "game/state/CashDependLooks.h"
#include "game/state/CurrencyData.h"
#include "game/state/CutscenesMonitor.h"
#include "game/state/RemoteControlParameters.h"
#include "game/ui/BannerManager.h"
#include "game/ui/ButtonVASK.h"
#include "game/ui/CheckAds.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/IAPData.h"
#include "game/ui/IAP_Activator.h"
#include "game/ui/IAP_UI.h"
#include "game/ui/IdIAP.h"
#include "game/ui/InterstitialAdvManager.h"
#include "game/ui/InterstitialRewardWindow.h"
#include "game/ui/InterstitialTrigger.h"
#include "game/ui/PopUp.h"
#include "game/ui/PopUpsManager.h"
#include "game/ui/PurchaseButtonController.h"
#include "game/ui/PurchaserVASK.h"
#include "game/ui/RewardedAdsManager.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "game/ui/RewardedAdvType.h"
#include "game/ui/ShopUIManager.h"
#include "game/ui/ShopWindowTypes.h"
#include "game/ui/UniversalProjectile.h"
#include "game/venue/IAPStaffUpgrades.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugManager.h"

using engine::TypeRegistry;

namespace {

// Covers pausing, rewarded adverts, interstitials and banners. In each chain a Field entry ties a
// name to a data member and a Method entry ties one to a member function. The compiler checks that
// the member exists, but not that the string matches it, so a mistyped string shows up only when
// something looks the name up.
void RegisterAdverts() {
    // Both methods are registered and no field is, so level data can name the calls but has
    // nothing to set through this chain.
    TypeRegistry::Component<GamePauseManager>("GamePauseManager")
        .Method("PauseGame", &GamePauseManager::PauseGame)
        .Method("ResumeGame", &GamePauseManager::ResumeGame);
    // The two event slots are where level data attaches the grant and the cleanup. RaiseResult is
    // left out, so the three methods that can be named here are the ones that also resume the
    // game. The names for RewardedAdsType come from RegisterRewardedAdvType, which
    // RegisterScreensTypes calls first.
    TypeRegistry::Component<RewardedAdvTrigger>("RewardedAdvTrigger")
        .Field("RewardedAdsType", &RewardedAdvTrigger::RewardedAdsType)
        .Field("OnShowSuccess", &RewardedAdvTrigger::OnShowSuccess)
        .Field("OnShowFailed", &RewardedAdvTrigger::OnShowFailed)
        .Method("ShowResult", &RewardedAdvTrigger::ShowResult)
        .Method("ShowSuccess", &RewardedAdvTrigger::ShowSuccess)
        .Method("ShowFailed", &RewardedAdvTrigger::ShowFailed);
    // Neither the trigger list nor debugManager is a field here, because Awake and Start fill them
    // in code. ShowRewardedAds is not registered either; it has two overloads, so its plain
    // address would be ambiguous and would need a cast to pick one.
    TypeRegistry::Component<RewardedAdvManager>("RewardedAdvManager")
        .Method("RewardedAdvResult", &RewardedAdvManager::RewardedAdvResult);
    // The bare name is enough: the class has no members, and level data that still mentions it
    // finds a known type.
    TypeRegistry::Component<RewardedAdsManager>("RewardedAdsManager");
    // The two button fields are registered under their exact member names, and CheckIfAdsReady can
    // be named as a call.
    TypeRegistry::Component<CheckAds>("CheckAds")
        .Field("inactiveAdsButton", &CheckAds::inactiveAdsButton)
        .Field("adsButton", &CheckAds::adsButton)
        .Method("CheckIfAdsReady", &CheckAds::CheckIfAdsReady);
    // The numbers are written by hand and must agree with the InterstitialType enum. They run from
    // 0 to 11 without a gap, so the next free number is 12. Renumbering an entry here without
    // changing the enum would make its name stand for a different enumerator, for example "Map"
    // for the one after it if 3 became 4.
    TypeRegistry::Enum<InterstitialType>("InterstitialType", {{"None", 0},
                                                              {"CelebrityCatalog", 1},
                                                              {"DailyEvents", 2},
                                                              {"Map", 3},
                                                              {"ItemPick", 4},
                                                              {"ItemDrop", 5},
                                                              {"BoosterClose", 6},
                                                              {"UpgradeRoom", 7},
                                                              {"NewRoom", 8},
                                                              {"Idle", 9},
                                                              {"FinishBuildingOffer", 10},
                                                              {"ShopClose", 11}});
    // RewardedInterstitialResult is the method of InterstitialAdvManager. RewardedAdvManager has
    // one of the same name that is not registered, so a reference by name has to point at this
    // component.
    TypeRegistry::Component<InterstitialAdvManager>("InterstitialAdvManager")
        .Field("logs", &InterstitialAdvManager::logs)
        .Field("cutscenesMonitor", &InterstitialAdvManager::cutscenesMonitor)
        .Field("rewardWindow", &InterstitialAdvManager::rewardWindow)
        .Field("weWorkHardPopUp", &InterstitialAdvManager::weWorkHardPopUp)
        .Field("idleDelay", &InterstitialAdvManager::idleDelay)
        .Field("editorAdsDelay", &InterstitialAdvManager::editorAdsDelay)
        .Method("TryShowInterstitial", &InterstitialAdvManager::TryShowInterstitial)
        .Method("RewardedInterstitialResult", &InterstitialAdvManager::RewardedInterstitialResult);
    // The event slots are fields, since level data fills them, while _ShowInterstitialAds is a
    // call. Its leading underscore is part of the registered name, and a reference without it
    // would not match.
    TypeRegistry::Component<InterstitialTrigger>("InterstitialTrigger")
        .Field("OnMapClose", &InterstitialTrigger::OnMapClose)
        .Field("OnCelebrityCatalogClose", &InterstitialTrigger::OnCelebrityCatalogClose)
        .Field("OnDailyEventsClose", &InterstitialTrigger::OnDailyEventsClose)
        .Field("OnBoosterClose", &InterstitialTrigger::OnBoosterClose)
        .Field("OnShopClose", &InterstitialTrigger::OnShopClose)
        .Method("_ShowInterstitialAds", &InterstitialTrigger::_ShowInterstitialAds);
    // Open and Close are registered beside the fields, so both ends of the window's life can be
    // wired by name. The strings have to follow any rename of the members, and the level data has
    // to follow the strings.
    TypeRegistry::Component<InterstitialRewardWindow>("InterstitialRewardWindow")
        .Field("cashMultiplier", &InterstitialRewardWindow::cashMultiplier)
        .Field("cashText", &InterstitialRewardWindow::cashText)
        .Field("cashDependObject", &InterstitialRewardWindow::cashDependObject)
        .Field("closeBtn", &InterstitialRewardWindow::closeBtn)
        .Field("noAdsGO", &InterstitialRewardWindow::noAdsGO)
        .Field("myAnim", &InterstitialRewardWindow::myAnim)
        .Method("Open", &InterstitialRewardWindow::Open)
        .Method("Close", &InterstitialRewardWindow::Close);
    // blockingPanels is the one member registered, so it is the one part of the monitor that level
    // data can set by name.
    TypeRegistry::Component<BannerBlockerMonitor>("BannerBlockerMonitor")
        .Field("blockingPanels", &BannerBlockerMonitor::blockingPanels);
    // Here debugManager is a registered field, whereas RewardedAdvManager takes its own from
    // DebugManager::instance in Start. The capital in DebugRemoveBanners and the underscore in
    // _HideBanner belong to the names and must be kept in the strings.
    TypeRegistry::Component<BannerManager>("BannerManager")
        .Field("DebugRemoveBanners", &BannerManager::DebugRemoveBanners)
        .Field("bannerBlockerMonitor", &BannerManager::bannerBlockerMonitor)
        .Field("cutscenesMonitor", &BannerManager::cutscenesMonitor)
        .Field("debugManager", &BannerManager::debugManager)
        .Field("bannerCanvasSortOrder", &BannerManager::bannerCanvasSortOrder)
        .Method("_HideBanner", &BannerManager::_HideBanner)
        .Method("TryShowBanner", &BannerManager::TryShowBanner);
}

// Covers purchase data, timed offers, the shop and the purchase handling. Besides Component and
// Enum it uses Record and Asset, so before adding a type, check which kind it is: the call chosen
// decides how the registry treats it. The semicolon after each chain matters, because a Field line
// that follows without a new registration call belongs to the type above it.
void RegisterStore() {
    // Registered as a Record, not a Component: it is a small value made of a type and an amount,
    // with no game object of its own.
    TypeRegistry::Record<CurrencyBonus>("CurrencyBonus")
        .Field("type", &CurrencyBonus::type)
        .Field("amount", &CurrencyBonus::amount);
    // The one type in this function registered as an Asset. IAP_UI and IAP_Activator below have
    // fields named after it, iapData and IAPDatas. The IAPBonus names are in the registry by the
    // time this runs, because RegisterScreensTypes registers them before calling RegisterStore.
    TypeRegistry::Asset<IAPData>("IAPData")
        .Field("idIAP", &IAPData::idIAP)
        .Field("currencyBonuses", &IAPData::currencyBonuses)
        .Field("iapBonuses", &IAPData::iapBonuses);
    // Another Record, pairing a type with the text that shows an amount. It is registered just
    // ahead of IAP_UI, which has the entries field.
    TypeRegistry::Record<IAP_UIEntry>("IAP_UIEntry")
        .Field("type", &IAP_UIEntry::type)
        .Field("amountText", &IAP_UIEntry::amountText);
    // Brings the purchase data and its display entries together on one component. No method is
    // registered, so level data can fill it but cannot name a call on it.
    TypeRegistry::Component<IAP_UI>("IAP_UI")
        .Field("iapData", &IAP_UI::iapData)
        .Field("entries", &IAP_UI::entries);

    // The names follow the cycle of an offer: 0 before it first appears, 1 while it runs, 2 while
    // it waits. The numbers must agree with the PopupState enum, and PopUp, registered next, has a
    // _popupState field.
    TypeRegistry::Enum<PopupState>("PopupState", {{"FirstCooldown", 0}, {"Active", 1}, {"Cooldown", 2}});
    // The three durations in hours each have a debug twin, and each twin needs its own line, since
    // registering one does nothing for the other. Run-time flags such as isReady and isPopupOpen
    // are registered beside the settings, so they too can be reached by name. _CloseOffer,
    // CloseOffer and CloseOfferAuto are three separate methods. Swapping two of their strings
    // could still compile, and an event would then call the wrong one.
    TypeRegistry::Component<PopUp>("PopUp")
        .Field("offerType", &PopUp::offerType)
        .Field("initialDelayHours", &PopUp::initialDelayHours)
        .Field("activeDurationHours", &PopUp::activeDurationHours)
        .Field("cooldownHours", &PopUp::cooldownHours)
        .Field("debugMode", &PopUp::debugMode)
        .Field("debugInitialDelayHours", &PopUp::debugInitialDelayHours)
        .Field("debugActiveDurationHours", &PopUp::debugActiveDurationHours)
        .Field("debugCooldownHours", &PopUp::debugCooldownHours)
        .Field("minTaskNumber", &PopUp::minTaskNumber)
        .Field("isReady", &PopUp::isReady)
        .Field("isPurchased", &PopUp::isPurchased)
        .Field("isPopupOpen", &PopUp::isPopupOpen)
        .Field("isSelfClosing", &PopUp::isSelfClosing)
        .Field("checkMoreOffersOnClose", &PopUp::checkMoreOffersOnClose)
        .Field("countdownText", &PopUp::countdownText)
        .Field("countdownBtnText", &PopUp::countdownBtnText)
        .Field("countdownSlider", &PopUp::countdownSlider)
        .Field("offerUIHolder", &PopUp::offerUIHolder)
        .Field("offerUIBtnHolder", &PopUp::offerUIBtnHolder)
        .Field("offerUIAnim", &PopUp::offerUIAnim)
        .Field("popUpsManager", &PopUp::popUpsManager)
        .Field("OnOfferOpen", &PopUp::OnOfferOpen)
        .Field("OnOfferClose", &PopUp::OnOfferClose)
        .Field("_popupEntryPointCur", &PopUp::_popupEntryPointCur)
        .Field("_popupOpenTypeCur", &PopUp::_popupOpenTypeCur)
        .Field("_popupState", &PopUp::_popupState)
        .Method("_ShowOfferMainUI", &PopUp::_ShowOfferMainUI)
        .Method("_AcceptedOffer", &PopUp::_AcceptedOffer)
        .Method("_CloseOffer", &PopUp::_CloseOffer)
        .Method("CloseOfferAuto", &PopUp::CloseOfferAuto)
        .Method("CloseOffer", &PopUp::CloseOffer)
        .Method("CheckIfReady", &PopUp::CheckIfReady)
        .Method("StartCountdown", &PopUp::StartCountdown);
    // The leading underscores do not mean private. These pointers are formed in a free function,
    // so each member listed has to be accessible from outside its class, and making one private
    // would stop this chain from compiling. The four Apply methods are registered one by one, so a
    // new variant needs its own line before level data can name it.
    TypeRegistry::Component<PurchaseButtonController>("PurchaseButtonController")
        .Field("_popUp", &PurchaseButtonController::_popUp)
        .Field("_fullButtonHolder", &PurchaseButtonController::_fullButtonHolder)
        .Field("_discountButtonHolder", &PurchaseButtonController::_discountButtonHolder)
        .Field("_timerHolder", &PurchaseButtonController::_timerHolder)
        .Field("_discountOuterLabel", &PurchaseButtonController::_discountOuterLabel)
        .Field("_timerOuter", &PurchaseButtonController::_timerOuter)
        .Field("_timerName", &PurchaseButtonController::_timerName)
        .Field("_timerDurationHours", &PurchaseButtonController::_timerDurationHours)
        .Field("_isPackOfButtons", &PurchaseButtonController::_isPackOfButtons)
        .Field("_discountBlockControllers", &PurchaseButtonController::_discountBlockControllers)
        .Method("ApplyDiscountUI", &PurchaseButtonController::ApplyDiscountUI)
        .Method("ApplyDiscountUIButton", &PurchaseButtonController::ApplyDiscountUIButton)
        .Method("ApplyDiscountVidUIButton", &PurchaseButtonController::ApplyDiscountVidUIButton)
        .Method("ApplyWithoutDiscountButton", &PurchaseButtonController::ApplyWithoutDiscountButton)
        .Method("InitDiscountBlocks", &PurchaseButtonController::InitDiscountBlocks);
    // The three f's in OnLastOffferShow stand in both the string and the member. Changing the
    // spelling of the member alone is a compile error here, but changing the string alone compiles
    // and cuts off data that uses the present name.
    TypeRegistry::Component<PopUpsManager>("PopUpsManager")
        .Field("popUps", &PopUpsManager::popUps)
        .Field("maxOffersToShow", &PopUpsManager::maxOffersToShow)
        .Field("delayBeforeShow", &PopUpsManager::delayBeforeShow)
        .Field("_firstLaunchKey", &PopUpsManager::_firstLaunchKey)
        .Field("_gcDataHolder", &PopUpsManager::_gcDataHolder)
        .Field("_filmFestivalData", &PopUpsManager::_filmFestivalData)
        .Field("OnLastOffferShow", &PopUpsManager::OnLastOffferShow)
        .Method("PredCheck", &PopUpsManager::PredCheck)
        .Method("CheckAvailableOffer", &PopUpsManager::CheckAvailableOffer)
        .Method("ResetCurrentScene", &PopUpsManager::ResetCurrentScene);
    // CloseShopUI and _CloseShopUI are both registered and differ by one underscore, so take care
    // which of them an event names. The three scroll methods are separate entries, one each for
    // gems, coupons and cash, and none takes its target from the registered name. A pack field
    // such as starterPack and the method CheckStarterPack are also independent entries: renaming
    // one leaves the other unchanged.
    TypeRegistry::Component<ShopUIManager>("ShopUIManager")
        .Field("shopUIHolder", &ShopUIManager::shopUIHolder)
        .Field("noAdsPack", &ShopUIManager::noAdsPack)
        .Field("speedPack", &ShopUIManager::speedPack)
        .Field("helpersCapacityPack", &ShopUIManager::helpersCapacityPack)
        .Field("helpersSpeedPack", &ShopUIManager::helpersSpeedPack)
        .Field("premiumPack", &ShopUIManager::premiumPack)
        .Field("starterPack", &ShopUIManager::starterPack)
        .Field("shopUIAnim", &ShopUIManager::shopUIAnim)
        .Field("shopScrollRect", &ShopUIManager::shopScrollRect)
        .Field("shopBtn", &ShopUIManager::shopBtn)
        .Field("resourcesPlusBtns", &ShopUIManager::resourcesPlusBtns)
        .Field("gemsOffers", &ShopUIManager::gemsOffers)
        .Field("cashBlock", &ShopUIManager::cashBlock)
        .Field("couponsBlock", &ShopUIManager::couponsBlock)
        .Field("OnShopOpen", &ShopUIManager::OnShopOpen)
        .Field("OnVeryFirstShopOpen", &ShopUIManager::OnVeryFirstShopOpen)
        .Method("_ShowShopUI", &ShopUIManager::_ShowShopUI)
        .Method("_CloseShopUI", &ShopUIManager::_CloseShopUI)
        .Method("_CloseIAPPreview", &ShopUIManager::_CloseIAPPreview)
        .Method("CheckToOpenShop", &ShopUIManager::CheckToOpenShop)
        .Method("CheckStarterPack", &ShopUIManager::CheckStarterPack)
        .Method("_EnableShop", &ShopUIManager::_EnableShop)
        .Method("_OnNotEnoughGems", &ShopUIManager::_OnNotEnoughGems)
        .Method("_ScrollToGems", &ShopUIManager::_ScrollToGems)
        .Method("_ScrollToCoupons", &ShopUIManager::_ScrollToCoupons)
        .Method("_ScrollToCash", &ShopUIManager::_ScrollToCash)
        .Method("CloseShopUI", &ShopUIManager::CloseShopUI)
        .Method("RefreshShopUI", &ShopUIManager::RefreshShopUI);

    // Init and OnClick can both be named as calls. The fields mix several naming styles, such as
    // iapId beside originalIapID and gC_Reward_HolderPrefab beside IsShowProjectiles, so copy a
    // name from here rather than rebuild it from a pattern. The spelling of
    // gC_Reward_Addtional_Holders_Parent is likewise the one that data has to use.
    TypeRegistry::Component<ButtonVASK>("ButtonVASK")
        .Field("iapId", &ButtonVASK::iapId)
        .Field("originalIapID", &ButtonVASK::originalIapID)
        .Field("originalPriceText", &ButtonVASK::originalPriceText)
        .Field("productName", &ButtonVASK::productName)
        .Field("_buyButton", &ButtonVASK::_buyButton)
        .Field("_priceText", &ButtonVASK::_priceText)
        .Field("_offerType", &ButtonVASK::_offerType)
        .Field("shopSources", &ButtonVASK::shopSources)
        .Field("buttonName", &ButtonVASK::buttonName)
        .Field("sourceButtonToShop", &ButtonVASK::sourceButtonToShop)
        .Field("IsShowProjectiles", &ButtonVASK::IsShowProjectiles)
        .Field("rewardIconNumber", &ButtonVASK::rewardIconNumber)
        .Field("gC_Reward_Holders_Parent", &ButtonVASK::gC_Reward_Holders_Parent)
        .Field("gC_Reward_HolderPrefab", &ButtonVASK::gC_Reward_HolderPrefab)
        .Field("gC_Reward_Addtional_Holders_Parent", &ButtonVASK::gC_Reward_Addtional_Holders_Parent)
        .Field("OnPurchaseSuccess", &ButtonVASK::OnPurchaseSuccess)
        .Method("Init", &ButtonVASK::Init)
        .Method("OnClick", &ButtonVASK::OnClick);
    // showLogs is the single field; the other entries are calls. GiveReward is among them, so a
    // reward can be given by name as well as from code, and its signature has to stay one that the
    // registry accepts.
    TypeRegistry::Component<PurchaserVASK>("PurchaserVASK")
        .Field("showLogs", &PurchaserVASK::showLogs)
        .Method("RestorePurchases", &PurchaserVASK::RestorePurchases)
        .Method("UpdatePrice", &PurchaserVASK::UpdatePrice)
        .Method("UpdateSceneReferences", &PurchaserVASK::UpdateSceneReferences)
        .Method("GiveReward", &PurchaserVASK::GiveReward);
    // The longest chain, in a fixed grouping: tuning numbers, references to data and characters,
    // the usage and recharge widgets in pairs, projectiles, purchase events, then methods. Events
    // and methods do not pair up by name: OnHorsePurchase stands beside PurchaseHorseStick,
    // OnHelpersSpeedPurchase beside PurchaseSpeedAI, and PurchaseGems has no event of a matching
    // name in this chain. Look up each string exactly, including LoadPuchases, and put a new
    // member in its group so that a missing one is easy to spot.
    TypeRegistry::Component<IAP_Activator>("IAP_Activator")
        .Field("bonusCapacity", &IAP_Activator::bonusCapacity)
        .Field("bonusSpeed", &IAP_Activator::bonusSpeed)
        .Field("incomeMultiplier", &IAP_Activator::incomeMultiplier)
        .Field("incomeBonusDuration", &IAP_Activator::incomeBonusDuration)
        .Field("incomeBonusDelay", &IAP_Activator::incomeBonusDelay)
        .Field("horseStickSpeed", &IAP_Activator::horseStickSpeed)
        .Field("IAPDatas", &IAP_Activator::IAPDatas)
        .Field("remoteControlParameters", &IAP_Activator::remoteControlParameters)
        .Field("staffUpgrades", &IAP_Activator::staffUpgrades)
        .Field("playerStats", &IAP_Activator::playerStats)
        .Field("monowheel", &IAP_Activator::monowheel)
        .Field("charRefs", &IAP_Activator::charRefs)
        .Field("incomeBonusButton", &IAP_Activator::incomeBonusButton)
        .Field("incomeBonusAnimator", &IAP_Activator::incomeBonusAnimator)
        .Field("usageImage", &IAP_Activator::usageImage)
        .Field("rechargeImage", &IAP_Activator::rechargeImage)
        .Field("usageSlider", &IAP_Activator::usageSlider)
        .Field("rechargeSlider", &IAP_Activator::rechargeSlider)
        .Field("usageText", &IAP_Activator::usageText)
        .Field("rechargeText", &IAP_Activator::rechargeText)
        .Field("gemsProjectiles", &IAP_Activator::gemsProjectiles)
        .Field("couponProjectiles", &IAP_Activator::couponProjectiles)
        .Field("OnPremiumPackPurchase", &IAP_Activator::OnPremiumPackPurchase)
        .Field("OnNoAdsPurchase", &IAP_Activator::OnNoAdsPurchase)
        .Field("OnHelpersCapacityPurchase", &IAP_Activator::OnHelpersCapacityPurchase)
        .Field("OnHelpersSpeedPurchase", &IAP_Activator::OnHelpersSpeedPurchase)
        .Field("OnIncomeIncreasePurchase", &IAP_Activator::OnIncomeIncreasePurchase)
        .Field("OnHorsePurchase", &IAP_Activator::OnHorsePurchase)
        .Field("OnEventPassPurchase", &IAP_Activator::OnEventPassPurchase)
        .Field("OnStarterPackPurchase", &IAP_Activator::OnStarterPackPurchase)
        .Field("OnBillionerPackPurchase", &IAP_Activator::OnBillionerPackPurchase)
        .Method("PurchaseRemoveAds", &IAP_Activator::PurchaseRemoveAds)
        .Method("PurchaseRemoveAdsOnly", &IAP_Activator::PurchaseRemoveAdsOnly)
        .Method("PurchaseGems", &IAP_Activator::PurchaseGems)
        .Method("PurchaseCoupons", &IAP_Activator::PurchaseCoupons)
        .Method("PurchaseHorseStick", &IAP_Activator::PurchaseHorseStick)
        .Method("PurchasePremiumPack", &IAP_Activator::PurchasePremiumPack)
        .Method("PurchaseCapacityAI", &IAP_Activator::PurchaseCapacityAI)
        .Method("PurchaseSpeedAI", &IAP_Activator::PurchaseSpeedAI)
        .Method("PurchaseIncomeBonus", &IAP_Activator::PurchaseIncomeBonus)
        .Method("PurchaseStarterPack", &IAP_Activator::PurchaseStarterPack)
        .Method("PurchaseBillionerPack", &IAP_Activator::PurchaseBillionerPack)
        .Method("PurchaseSeasonPass", &IAP_Activator::PurchaseSeasonPass)
        .Method("PurchaseOfflineIncomeCollectionTime", &IAP_Activator::PurchaseOfflineIncomeCollectionTime)
        .Method("PurchaseLazyPack", &IAP_Activator::PurchaseLazyPack)
        .Method("PurchaseCollectiblesOffer", &IAP_Activator::PurchaseCollectiblesOffer)
        .Method("PurchaseCollectiblesVidOffer", &IAP_Activator::PurchaseCollectiblesVidOffer)
        .Method("LoadPuchases", &IAP_Activator::LoadPuchases)
        .Method("ApplyHorseStick", &IAP_Activator::ApplyHorseStick)
        .Method("SetGemsPricesFromRemoteControl", &IAP_Activator::SetGemsPricesFromRemoteControl)
        .Method("_AddBonusToCashTriggers", &IAP_Activator::_AddBonusToCashTriggers)
        .Method("BoostIncomeMultiplier", &IAP_Activator::BoostIncomeMultiplier);
}

} // namespace

// The single function of this file visible to other files, as the two helpers sit in an unnamed
// namespace. Level data that uses these names depends on this having run. A new group of types is
// added as another call here, after the enums its fields use.
void RegisterScreensTypes() {
    // Comes before RegisterAdverts, so the names of the advert types are known when the
    // RewardedAdsType field is described.
    RegisterRewardedAdvType();
    RegisterIdIAP();
    // Registered here and not inside RegisterStore, which puts it next to the other shared enums
    // and ahead of IAPData. The four numbers, 0 to 3, have to match the enumerators of IAPBonus.
    TypeRegistry::Enum<IAPBonus>("IAPBonus",
                                 {{"NoAds", 0}, {"HorseStick", 1}, {"FastStaff", 2}, {"StrongStaff", 3}});
    // The helpers only describe types and share no variables with each other; what they have in
    // common is the registry they write to.
    RegisterAdverts();
    RegisterStore();
    // The shop window types keep their registration in their own source, so changes to them are
    // made there and this call stays as it is.
    RegisterShopWindowTypes();
}

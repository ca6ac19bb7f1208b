/*
 * Binds the payment components to the names that level data uses for them. Each registration gives
 * a component type a string name and then chains the fields and methods that can be reached by
 * name. RegisterPaymentTypes runs the local groups after RegisterCurrencyButtonType. The strings
 * are the contract with level data: a C++ member can be renamed as long as its string stays, but a
 * changed string no longer matches data written with the old one.
 */
#include "game/ui/PaymentTypes.h"

#include "game/events/GC_Discount_Block_Controller.h"
#include "game/state/CurrencyDependImage.h"
#include "game/state/MapUIManager.h"
#include "game/ui/BlockExchangeUI.h"
#include "game/ui/BlockIAPUI.h"
#include "game/ui/BuildUsingGemsOrAds.h"
#include "game/ui/BuildingZonesUIHolder.h"
#include "game/ui/CheckHardCurrencyType.h"
#include "game/ui/CurrencyExchange.h"
#include "game/ui/GemsButton.h"
#include "game/ui/GetFreeButton.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/OpenBZWithGems.h"
#include "game/ui/PreciseCurrencyExchange.h"
#include "game/ui/TicketsBtn.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

namespace {

// The group functions are local to this file and run just through RegisterPaymentTypes. A new
// component can join an existing group; a new group also needs a call there, or its types stay
// unregistered.
void RegisterPriceButtons() {
    // OnSuccess is registered as a field and handlers such as OpenBZWithGems::_OnBuyClick as
    // methods, so level data can connect the two. needAmount may be set in level data, but
    // OpenBZWithGems::ShowOffer overwrites it with the zone's price on the buttons in its list and
    // then calls UpdateUI.
    TypeRegistry::Component<HardCurrencyButton>("HardCurrencyButton")
        .Field("currencyButtonType", &HardCurrencyButton::currencyButtonType)
        .Field("needAmount", &HardCurrencyButton::needAmount)
        .Field("exchangeRateMultiplier", &HardCurrencyButton::exchangeRateMultiplier)
        .Field("needText", &HardCurrencyButton::needText)
        .Field("onMap", &HardCurrencyButton::onMap)
        .Field("inactiveBtn", &HardCurrencyButton::inactiveBtn)
        .Field("redColor", &HardCurrencyButton::redColor)
        .Field("originColor", &HardCurrencyButton::originColor)
        .Field("OnSuccess", &HardCurrencyButton::OnSuccess)
        .Field("IsEnoughCurrency", &HardCurrencyButton::IsEnoughCurrency)
        .Method("Init", &HardCurrencyButton::Init)
        .Method("UpdateUI", &HardCurrencyButton::UpdateUI)
        .Method("_OnClick", &HardCurrencyButton::_OnClick);
    // Shares many strings with HardCurrencyButton, such as needText, onMap and OnSuccess, which
    // works because members are listed under their own component. The amount is the exception:
    // here it is needGems, not needAmount, so data cannot be moved between the two button types
    // unchanged.
    TypeRegistry::Component<GemsButton>("GemsButton")
        .Field("needGems", &GemsButton::needGems)
        .Field("needText", &GemsButton::needText)
        .Field("onMap", &GemsButton::onMap)
        .Field("inactiveBtn", &GemsButton::inactiveBtn)
        .Field("redColor", &GemsButton::redColor)
        .Field("originColor", &GemsButton::originColor)
        .Field("OnSuccess", &GemsButton::OnSuccess)
        .Method("Init", &GemsButton::Init)
        .Method("UpdateUI", &GemsButton::UpdateUI)
        .Method("_OnClick", &GemsButton::_OnClick);
    TypeRegistry::Component<GetFreeButton>("GetFreeButton")
        .Field("adsBtn", &GetFreeButton::adsBtn)
        .Field("ticketBtn", &GetFreeButton::ticketBtn)
        .Method("CheckIfEnoughCoupons", &GetFreeButton::CheckIfEnoughCoupons);
    // OnClick and _OnClick differ by one underscore but are different kinds of entry: the first is
    // a field, the second a method. Level data has to use the exact spelling for the one it means.
    TypeRegistry::Component<TicketsBtn>("TicketsBtn")
        .Field("needCoupons", &TicketsBtn::needCoupons)
        .Field("needText", &TicketsBtn::needText)
        .Field("myGetFreeButton", &TicketsBtn::myGetFreeButton)
        .Field("OnClick", &TicketsBtn::OnClick)
        .Method("_OnClick", &TicketsBtn::_OnClick)
        .Method("_OnClickWithMoreConditions", &TicketsBtn::_OnClickWithMoreConditions);
    // Has fields and no methods, so level data can set it up but has nothing to call on it by
    // name.
    TypeRegistry::Component<CheckHardCurrencyType>("CheckHardCurrencyType")
        .Field("canSwitch", &CheckHardCurrencyType::canSwitch)
        .Field("gemsBtn", &CheckHardCurrencyType::gemsBtn)
        .Field("filmTicketsBtn", &CheckHardCurrencyType::filmTicketsBtn);
}

void RegisterExchanges() {
    // SetCurrencyToGet and _ExchangeCurrency are the two entries that can be called by name. The
    // two outcomes, OnCurrencyExchange and OnNotEnoughCurrency, are fields, and
    // PreciseCurrencyExchange below uses the same two strings for its own.
    TypeRegistry::Component<CurrencyExchange>("CurrencyExchange")
        .Field("sourceCurrency", &CurrencyExchange::sourceCurrency)
        .Field("targetCurrency", &CurrencyExchange::targetCurrency)
        .Field("price", &CurrencyExchange::price)
        .Field("currencyToGetValue", &CurrencyExchange::currencyToGetValue)
        .Field("currencyToGetText", &CurrencyExchange::currencyToGetText)
        .Field("exchangeRateMultiplier", &CurrencyExchange::exchangeRateMultiplier)
        .Field("OnCurrencyExchange", &CurrencyExchange::OnCurrencyExchange)
        .Field("OnNotEnoughCurrency", &CurrencyExchange::OnNotEnoughCurrency)
        .Field("gemsHolder", &CurrencyExchange::gemsHolder)
        .Field("blockGems", &CurrencyExchange::blockGems)
        .Field("isFilmTicketsPriceSet", &CurrencyExchange::isFilmTicketsPriceSet)
        .Method("SetCurrencyToGet", &CurrencyExchange::SetCurrencyToGet)
        .Method("_ExchangeCurrency", &CurrencyExchange::_ExchangeCurrency);
    // Ads, coupons and gems each have a Green2Blue and a Blue2Green method, so the method name
    // chosen in level data settles both the way to pay and the direction. _Adv_Watched_Exchange is
    // a single entry without a direction in its name.
    TypeRegistry::Component<PreciseCurrencyExchange>("PreciseCurrencyExchange")
        .Field("sourceCurrency", &PreciseCurrencyExchange::sourceCurrency)
        .Field("targetCurrency", &PreciseCurrencyExchange::targetCurrency)
        .Field("price", &PreciseCurrencyExchange::price)
        .Field("currencyToGetValue", &PreciseCurrencyExchange::currencyToGetValue)
        .Field("priceText", &PreciseCurrencyExchange::priceText)
        .Field("currencyToGetText", &PreciseCurrencyExchange::currencyToGetText)
        .Field("basicExchangeRate", &PreciseCurrencyExchange::basicExchangeRate)
        .Field("exchangeRateMultiplier", &PreciseCurrencyExchange::exchangeRateMultiplier)
        .Field("slider", &PreciseCurrencyExchange::slider)
        .Field("myGemsButton", &PreciseCurrencyExchange::myGemsButton)
        .Field("myCouponsButton", &PreciseCurrencyExchange::myCouponsButton)
        .Field("mapUIManager", &PreciseCurrencyExchange::mapUIManager)
        .Field("currencyExchange", &PreciseCurrencyExchange::currencyExchange)
        .Field("RV_softExchange", &PreciseCurrencyExchange::RV_softExchange)
        .Field("OnCurrencyExchange", &PreciseCurrencyExchange::OnCurrencyExchange)
        .Field("OnNotEnoughCurrency", &PreciseCurrencyExchange::OnNotEnoughCurrency)
        .Method("UpdateValue", &PreciseCurrencyExchange::UpdateValue)
        .Method("_AdExchange_Green2Blue", &PreciseCurrencyExchange::_AdExchange_Green2Blue)
        .Method("_AdExchange_Blue2Green", &PreciseCurrencyExchange::_AdExchange_Blue2Green)
        .Method("_Adv_Watched_Exchange", &PreciseCurrencyExchange::_Adv_Watched_Exchange)
        .Method("_CouponsExchange_Green2Blue", &PreciseCurrencyExchange::_CouponsExchange_Green2Blue)
        .Method("_CouponsExchange_Blue2Green", &PreciseCurrencyExchange::_CouponsExchange_Blue2Green)
        .Method("_GemExchange_Green2Blue", &PreciseCurrencyExchange::_GemExchange_Green2Blue)
        .Method("_GemExchange_Blue2Green", &PreciseCurrencyExchange::_GemExchange_Blue2Green);
}

void RegisterZoneOffers() {
    // The ad path has two entries, one for the click and one for the success, while gems and film
    // tickets have one click entry each.
    TypeRegistry::Component<BuildUsingGemsOrAds>("BuildUsingGemsOrAds")
        .Field("offerWindow", &BuildUsingGemsOrAds::offerWindow)
        .Field("buildingWithGemsAdsHolder", &BuildUsingGemsOrAds::buildingWithGemsAdsHolder)
        .Field("offerWindowAnim", &BuildUsingGemsOrAds::offerWindowAnim)
        .Field("hardCurrencyButtons", &BuildUsingGemsOrAds::hardCurrencyButtons)
        .Field("gemsPrice", &BuildUsingGemsOrAds::gemsPrice)
        .Field("amountMultiplier", &BuildUsingGemsOrAds::amountMultiplier)
        .Method("ShowHideBuildingWithGemsAdsHolder", &BuildUsingGemsOrAds::ShowHideBuildingWithGemsAdsHolder)
        .Method("_BuildWithGemsClick", &BuildUsingGemsOrAds::_BuildWithGemsClick)
        .Method("_BuildWithFilmTicketsClick", &BuildUsingGemsOrAds::_BuildWithFilmTicketsClick)
        .Method("_BuildWithAdsClick", &BuildUsingGemsOrAds::_BuildWithAdsClick)
        .Method("_BuildWithAdsSuccess", &BuildUsingGemsOrAds::_BuildWithAdsSuccess);
    // ShowOffer is left out because it needs a zone; code reaches it through
    // BuildingZone::OnShowGemsOpening. The two registered methods take no arguments. buildingZone,
    // _pop and the two manager references are left out as well: Awake, Start and ShowOffer fill
    // them at run time and would overwrite a value from level data.
    TypeRegistry::Component<OpenBZWithGems>("OpenBZWithGems")
        .Field("panel", &OpenBZWithGems::panel)
        .Field("panelAnimator", &OpenBZWithGems::panelAnimator)
        .Field("price", &OpenBZWithGems::price)
        .Field("hardCurrencyButton", &OpenBZWithGems::hardCurrencyButton)
        .Method("HideOffer", &OpenBZWithGems::HideOffer)
        .Method("_OnBuyClick", &OpenBZWithGems::_OnBuyClick);
    // Another component with fields alone; isBuildUsingGemsOrAds, target and offset are set by
    // name and nothing here is called by name.
    TypeRegistry::Component<BuildingZonesUIHolder>("BuildingZonesUIHolder")
        .Field("isBuildUsingGemsOrAds", &BuildingZonesUIHolder::isBuildUsingGemsOrAds)
        .Field("target", &BuildingZonesUIHolder::target)
        .Field("offset", &BuildingZonesUIHolder::offset)
        .Field("myTransform", &BuildingZonesUIHolder::myTransform);
}

// The event shop's blocks, made at run time by the currency registry.
void RegisterEventShopBlocks() {
    // Some strings, such as _rectTransform, keep the leading underscore of the C++ member. The
    // underscore is part of the name, so data written without it would not match.
    TypeRegistry::Component<BlockExchangeUI>("BlockExchangeUI")
        .Field("_rectTransform", &BlockExchangeUI::_rectTransform)
        .Field("currencyDependImages", &BlockExchangeUI::currencyDependImages)
        .Field("projectiles", &BlockExchangeUI::projectiles)
        .Field("currencyExchanges", &BlockExchangeUI::currencyExchanges)
        .Field("gemsButtons", &BlockExchangeUI::gemsButtons)
        .Field("blockLabel", &BlockExchangeUI::blockLabel);
    TypeRegistry::Component<BlockIAPUI>("BlockIAPUI")
        .Field("_tileText", &BlockIAPUI::_tileText)
        .Field("_mainImage", &BlockIAPUI::_mainImage)
        .Field("_gcDiscountBlockController", &BlockIAPUI::_gcDiscountBlockController);
}

} // namespace

// No flag is kept here, so a second call repeats the registrations below; calling it twice works
// because the registry is expected to take the same name again. RegisterCurrencyButtonType goes
// first, ahead of HardCurrencyButton with its currencyButtonType field.
void RegisterPaymentTypes() {
    RegisterCurrencyButtonType();
    RegisterPriceButtons();
    RegisterExchanges();
    RegisterZoneOffers();
    RegisterEventShopBlocks();
}

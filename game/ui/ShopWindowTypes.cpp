/*
 * Pairs strings with pointers to members, so that the shop widgets, the settings and language
 * screens and the rating flow can be reached by name through the type registry. No object is
 * created and no state is kept here: RegisterShopWindowTypes runs three local helpers, and each of
 * them makes one chained registration per type. The compiler checks that every member exists and
 * is accessible, but it does not compare the member with its string. A renamed member therefore
 * compiles with the old string still in place, and data written against either name must be
 * changed along with it.
 */
#include "game/ui/ShopWindowTypes.h"

#include "game/state/SoundManager.h"
#include "game/ui/CustomOrderShop.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GameLinks.h"
#include "game/ui/GetDailyOffer.h"
#include "game/ui/IAPPreview.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/RateScript.h"
#include "game/ui/RateSliderManager.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/TabButton.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/present/VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

namespace {

// The tab classes are registered among the shop widgets although the event screens use the same
// strip, so a changed string here reaches those screens too.
void RegisterShopWidgets() {
    // The two managers are registered as fields beside the holder, animator and clip, so they can
    // be assigned by name like the rest. _ShowPreview is the one callable entry in this chain;
    // another method needs its own Method line before it can be called by name.
    TypeRegistry::Component<IAPPreview>("IAPPreview")
        .Field("iapPreviewHolder", &IAPPreview::iapPreviewHolder)
        .Field("iapPreviewAnim", &IAPPreview::iapPreviewAnim)
        .Field("myVideoPlayer", &IAPPreview::myVideoPlayer)
        .Field("myVideoClip", &IAPPreview::myVideoClip)
        .Field("guiManager", &IAPPreview::guiManager)
        .Field("soundManager", &IAPPreview::soundManager)
        .Method("_ShowPreview", &IAPPreview::_ShowPreview);
    // Fields and methods here differ in nothing but the case of the first letter: "defaultOrder"
    // is data and "DefaultOrder" is a call. The strings must keep that difference, since it is all
    // that tells them apart.
    TypeRegistry::Component<CustomOrderShop>("CustomOrderShop")
        .Field("defaultOrder", &CustomOrderShop::defaultOrder)
        .Field("newOrder", &CustomOrderShop::newOrder)
        .Method("DefaultOrder", &CustomOrderShop::DefaultOrder)
        .Method("NewOrder", &CustomOrderShop::NewOrder);
    // With no Field or Method chained on, this makes the type known by name and says nothing about
    // its members.
    TypeRegistry::Component<GemsInactiveBtn>("GemsInactiveBtn");
    // The registered name joins namespace and class with a dot where C++ writes two colons, so it
    // is a string of its own and does not follow a change of namespace. The private _isSelected
    // has no entry: data can set how a tab looks in both states, but not that it starts out
    // selected. Click is the registered way in because it takes no argument, unlike
    // OnPointerClick, which needs event data.
    TypeRegistry::Component<TabsSystem::TabButton>("TabsSystem.TabButton")
        .Field("_icon", &TabsSystem::TabButton::_icon)
        .Field("_spriteSelected", &TabsSystem::TabButton::_spriteSelected)
        .Field("_spriteUnselected", &TabsSystem::TabButton::_spriteUnselected)
        .Field("_colorSelected", &TabsSystem::TabButton::_colorSelected)
        .Field("_colorUnselected", &TabsSystem::TabButton::_colorUnselected)
        .Field("_onTabSelected", &TabsSystem::TabButton::_onTabSelected)
        .Field("_tabController", &TabsSystem::TabButton::_tabController)
        .Method("Click", &TabsSystem::TabButton::Click)
        .Method("UpdateAppearance", &TabsSystem::TabButton::UpdateAppearance);
    // The two lists are matched by index, so the third button shows the third panel and both must
    // be filled in the same order. OnTabSelected has no entry and is for subscribers in code,
    // whereas each button's _onTabSelected slot is registered.
    TypeRegistry::Component<TabsSystem::TabController>("TabsSystem.TabController")
        .Field("_tabButtons", &TabsSystem::TabController::_tabButtons)
        .Field("_contentPanels", &TabsSystem::TabController::_contentPanels)
        .Method("ActivatePanelByIndex", &TabsSystem::TabController::ActivatePanelByIndex)
        .Method("ResetToFirstTab", &TabsSystem::TabController::ResetToFirstTab);
    // OnOfferGet goes in through Field, not Method, although it reads like a call. The leading
    // underscore of _TryGetOffer, _GetOffer and _AdsGetOffer belongs to the registered string,
    // while UpdatePrice has none.
    TypeRegistry::Component<GetDailyOffer>("GetDailyOffer")
        .Field("offerCurrencyType", &GetDailyOffer::offerCurrencyType)
        .Field("offersStartAmount", &GetDailyOffer::offersStartAmount)
        .Field("offersCurAmount", &GetDailyOffer::offersCurAmount)
        .Field("offerCurrencyValue", &GetDailyOffer::offerCurrencyValue)
        .Field("offerBlocker", &GetDailyOffer::offerBlocker)
        .Field("offersAmountText", &GetDailyOffer::offersAmountText)
        .Field("countdownText", &GetDailyOffer::countdownText)
        .Field("offerCurrencyValueText", &GetDailyOffer::offerCurrencyValueText)
        .Field("shopBtnRedSign", &GetDailyOffer::shopBtnRedSign)
        .Field("OnOfferGet", &GetDailyOffer::OnOfferGet)
        .Field("useTicketCur", &GetDailyOffer::useTicketCur)
        .Field("popupActionType", &GetDailyOffer::popupActionType)
        .Method("_TryGetOffer", &GetDailyOffer::_TryGetOffer)
        .Method("_GetOffer", &GetDailyOffer::_GetOffer)
        .Method("_AdsGetOffer", &GetDailyOffer::_AdsGetOffer)
        .Method("UpdatePrice", &GetDailyOffer::UpdatePrice);
}

void RegisterSettings() {
    // Registered with Asset where the other types in this file use Component. It has four fields
    // and no methods, so by name it offers values and nothing to call.
    TypeRegistry::Asset<GameLinks>("GameLinks")
        .Field("storePageUrl", &GameLinks::storePageUrl)
        .Field("privacyPolicyUrl", &GameLinks::privacyPolicyUrl)
        .Field("termsOfUseUrl", &GameLinks::termsOfUseUrl)
        .Field("feedbackEmail", &GameLinks::feedbackEmail);
    // Music, sound and haptics follow one pattern: a button field, a text field and an
    // On_..._Pressed method. A fourth switch built the same way needs all three entries.
    // "LangaugeStatus" repeats the member's spelling letter for letter, and data that names the
    // method must do so too.
    TypeRegistry::Component<SettingsManager>("SettingsManager")
        .Field("soundKey", &SettingsManager::soundKey)
        .Field("settingsHolder", &SettingsManager::settingsHolder)
        .Field("settingsAnimator", &SettingsManager::settingsAnimator)
        .Field("deleteDataHolder", &SettingsManager::deleteDataHolder)
        .Field("deleteDataAnim", &SettingsManager::deleteDataAnim)
        .Field("languagesScrollView", &SettingsManager::languagesScrollView)
        .Field("close_languages_Btn", &SettingsManager::close_languages_Btn)
        .Field("musicBtn", &SettingsManager::musicBtn)
        .Field("soundBtn", &SettingsManager::soundBtn)
        .Field("hapticBtn", &SettingsManager::hapticBtn)
        .Field("musicBtnText", &SettingsManager::musicBtnText)
        .Field("soundBtnText", &SettingsManager::soundBtnText)
        .Field("hapticBtnText", &SettingsManager::hapticBtnText)
        .Field("deleteGameBtn", &SettingsManager::deleteGameBtn)
        .Field("restoreIAPBtn", &SettingsManager::restoreIAPBtn)
        .Field("privacySettingsBtn", &SettingsManager::privacySettingsBtn)
        .Field("privacyPolicyBtn", &SettingsManager::privacyPolicyBtn)
        .Field("termsOfUseBtn", &SettingsManager::termsOfUseBtn)
        .Field("activeBtn", &SettingsManager::activeBtn)
        .Field("inactiveBtn", &SettingsManager::inactiveBtn)
        .Field("activeColor", &SettingsManager::activeColor)
        .Field("inactiveColor", &SettingsManager::inactiveColor)
        .Field("restoreText", &SettingsManager::restoreText)
        .Field("restoreTextAnim", &SettingsManager::restoreTextAnim)
        .Field("links", &SettingsManager::links)
        .Method("On_ShowSettings_Pressed", &SettingsManager::On_ShowSettings_Pressed)
        .Method("On_CloseSettings_Pressed", &SettingsManager::On_CloseSettings_Pressed)
        .Method("On_Sound_Pressed", &SettingsManager::On_Sound_Pressed)
        .Method("On_Music_Pressed", &SettingsManager::On_Music_Pressed)
        .Method("On_Haptic_Pressed", &SettingsManager::On_Haptic_Pressed)
        .Method("ToggleSound", &SettingsManager::ToggleSound)
        .Method("On_RateGame_Pressed", &SettingsManager::On_RateGame_Pressed)
        .Method("On_BugReport_Pressed", &SettingsManager::On_BugReport_Pressed)
        .Method("_PrivacySettingsButtonClick", &SettingsManager::_PrivacySettingsButtonClick)
        .Method("_PrivacyPolicyButtonClick", &SettingsManager::_PrivacyPolicyButtonClick)
        .Method("_TermsOfUseButtonClick", &SettingsManager::_TermsOfUseButtonClick)
        .Method("DeleteData", &SettingsManager::DeleteData)
        .Method("DeleteYes", &SettingsManager::DeleteYes)
        .Method("DeleteNo", &SettingsManager::DeleteNo)
        .Method("SetLanguage", &SettingsManager::SetLanguage)
        .Method("CloseLanguages", &SettingsManager::CloseLanguages)
        .Method("RestorePurchases", &SettingsManager::RestorePurchases)
        .Method("ActivateButtons", &SettingsManager::ActivateButtons)
        .Method("LangaugeStatus", &SettingsManager::LangaugeStatus);
    // Fifteen methods and no fields: each language has its own method, so a button can pick one
    // without passing an argument. The list is not built from a table, so a further language needs
    // both a method in the class and a line here.
    TypeRegistry::Component<LanguageManager>("LanguageManager")
        .Method("English", &LanguageManager::English)
        .Method("Ukrainian", &LanguageManager::Ukrainian)
        .Method("Spanish", &LanguageManager::Spanish)
        .Method("Portuguese", &LanguageManager::Portuguese)
        .Method("German", &LanguageManager::German)
        .Method("French", &LanguageManager::French)
        .Method("Turkish", &LanguageManager::Turkish)
        .Method("Polish", &LanguageManager::Polish)
        .Method("Norwegian", &LanguageManager::Norwegian)
        .Method("Dutch", &LanguageManager::Dutch)
        .Method("Italian", &LanguageManager::Italian)
        .Method("Russian", &LanguageManager::Russian)
        .Method("Swedish", &LanguageManager::Swedish)
        .Method("Slovak", &LanguageManager::Slovak)
        .Method("Indonesian", &LanguageManager::Indonesian);
}

// Both rating types register a "DelayAction". The string is given to each type's own chain, so it
// stands for a different member in each.
void RegisterRateUs() {
    // The string here is "gUIManager" while IAPPreview has "guiManager". Each follows its own
    // class, so a field name cannot be carried over from one type to the other.
    TypeRegistry::Component<RateSliderManager>("RateSliderManager")
        .Field("slider", &RateSliderManager::slider)
        .Field("rateValueText", &RateSliderManager::rateValueText)
        .Field("submitBtn", &RateSliderManager::submitBtn)
        .Field("hand", &RateSliderManager::hand)
        .Field("gUIManager", &RateSliderManager::gUIManager)
        .Field("animationLayerIndex", &RateSliderManager::animationLayerIndex)
        .Method("StartMovingSlider", &RateSliderManager::StartMovingSlider)
        .Method("ValueChangeCheck", &RateSliderManager::ValueChangeCheck)
        .Method("StopAutoCycling", &RateSliderManager::StopAutoCycling)
        .Method("SumbitRate", &RateSliderManager::SumbitRate)
        .Method("SimplyCloseRate", &RateSliderManager::SimplyCloseRate)
        .Method("DelayAction", &RateSliderManager::DelayAction);
    // "emtpySprite" matches the member exactly, and data that sets this field has to use the same
    // spelling.
    TypeRegistry::Component<RateScript>("RateScript")
        .Field("starNumber", &RateScript::starNumber)
        .Field("starsImgs", &RateScript::starsImgs)
        .Field("rateButtons", &RateScript::rateButtons)
        .Field("starSprite", &RateScript::starSprite)
        .Field("emtpySprite", &RateScript::emtpySprite)
        .Method("PressStar", &RateScript::PressStar)
        .Method("PlaceStars", &RateScript::PlaceStars)
        .Method("DelayAction", &RateScript::DelayAction);
}

} // namespace

// The helpers sit in an unnamed namespace, so this is the only way to them from other files. It
// has to run before anything looks these types up by name. A new helper must be called here too,
// or its types stay unregistered.
void RegisterShopWindowTypes() {
    RegisterShopWidgets();
    RegisterSettings();
    RegisterRateUs();
}

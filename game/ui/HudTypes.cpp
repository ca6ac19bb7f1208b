/*
 * Fills the type registry with the names by which level data finds the HUD classes, their fields
 * and their methods. RegisterHudTypes runs three private groups in turn: the GUIManager hub, the
 * counters and flying icons, then the smaller widgets. Each entry pairs a string with a pointer to
 * member. The compiler checks the pointer but not the string: renaming a member stops the build
 * until its entry follows, while a changed string still compiles and cuts off level data that uses
 * the old name.
 */
#include "game/ui/HudTypes.h"

#include "game/player/Interactions.h"
#include "game/state/CurrencyData.h"
#include "game/state/LevelingSystem.h"
#include "game/state/MoveUIObject.h"
#include "game/ui/AnimatorUIStateController.h"
#include "game/ui/CelebrityWorkStatusPosition.h"
#include "game/ui/Character_UI.h"
#include "game/ui/CopyProgressUI.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/DraggableWithEvents.h"
#include "game/ui/FlyingUIProjectiles.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GameLinks.h"
#include "game/ui/LoadingScreenUI.h"
#include "game/ui/MoveUIText.h"
#include "game/ui/NewBehaviourScript.h"
#include "game/ui/OnEnableUIScript.h"
#include "game/ui/ProjectilesUI.h"
#include "game/ui/RateSliderManager.h"
#include "game/ui/SmoothSwipeRotate.h"
#include "game/ui/SocialNotConnectedCanvas.h"
#include "game/ui/TestLight.h"
#include "game/ui/ThrowParticles.h"
#include "game/ui/UITransparency.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugManager.h"

using engine::TypeRegistry;

namespace {

// The whole hub is one chained statement, so a new entry goes before the closing semicolon. A
// GUIManager member without an entry cannot be reached by name through this table; ClickFeedback,
// for one, is called directly from C++ by the price button and is not listed. Names are kept
// exactly as the members spell them, levelNumerText included, because the string is what level
// data has to match.
void RegisterHub() {
    TypeRegistry::Component<GUIManager>("GUIManager")
        .Field("levelNumerText", &GUIManager::levelNumerText)
        .Field("fpsText", &GUIManager::fpsText)
        .Field("adsStatus", &GUIManager::adsStatus)
        .Field("sessionTime", &GUIManager::sessionTime)
        .Field("rateGameText", &GUIManager::rateGameText)
        .Field("rateUIHolder", &GUIManager::rateUIHolder)
        .Field("confirmRateUIHolder", &GUIManager::confirmRateUIHolder)
        .Field("badRateUIHolder", &GUIManager::badRateUIHolder)
        .Field("rateUIAnim", &GUIManager::rateUIAnim)
        .Field("confirmRateUIAnim", &GUIManager::confirmRateUIAnim)
        .Field("badRateUIAnim", &GUIManager::badRateUIAnim)
        .Field("rateSliderManager", &GUIManager::rateSliderManager)
        .Field("links", &GUIManager::links)
        .Field("noAdsOnlyHolder", &GUIManager::noAdsOnlyHolder)
        .Field("noAdsOnlyAnim", &GUIManager::noAdsOnlyAnim)
        .Field("loadingIAPPanel", &GUIManager::loadingIAPPanel)
        .Field("guiHolder", &GUIManager::guiHolder)
        .Field("middleScreenTransform", &GUIManager::middleScreenTransform)
        .Field("shopUIHolder", &GUIManager::shopUIHolder)
        .Field("progressBarFillImage", &GUIManager::progressBarFillImage)
        .Field("levelProgressText", &GUIManager::levelProgressText)
        .Field("levelingSystem", &GUIManager::levelingSystem)
        .Field("debugManager", &GUIManager::debugManager)
        .Field("updateRate", &GUIManager::updateRate)
        .Method("CheckHaptic", &GUIManager::CheckHaptic)
        .Method("UpdateStarsBar", &GUIManager::UpdateStarsBar)
        .Method("UpdatePlayerLevelBar", &GUIManager::UpdatePlayerLevelBar)
        .Method("UpdateStars", &GUIManager::UpdateStars)
        .Method("_ProgressValue", &GUIManager::_ProgressValue)
        .Method("GiveProgressionReward", &GUIManager::GiveProgressionReward)
        .Method("GiveDominCreditsReward", &GUIManager::GiveDominCreditsReward)
        .Method("ComingSoon", &GUIManager::ComingSoon)
        .Method("CloseComingSoon", &GUIManager::CloseComingSoon)
        .Method("ShowRateUI", &GUIManager::ShowRateUI)
        .Method("ShowRateQuestion", &GUIManager::ShowRateQuestion)
        .Method("StartCloseRateQuestion", &GUIManager::StartCloseRateQuestion)
        .Method("OpenConfirmRateUI", &GUIManager::OpenConfirmRateUI)
        .Method("OpenRateUI", &GUIManager::OpenRateUI)
        .Method("OpenBadRateQuestionUI", &GUIManager::OpenBadRateQuestionUI)
        .Method("SendBadRateQuestionUI", &GUIManager::SendBadRateQuestionUI)
        .Method("CloseBadRateQuestionUI", &GUIManager::CloseBadRateQuestionUI)
        .Method("_OpenNoAdsOnlyUI", &GUIManager::_OpenNoAdsOnlyUI)
        .Method("_CloseNoAdsOnlyUI", &GUIManager::_CloseNoAdsOnlyUI)
        .Method("ShowLoadingIAPUI", &GUIManager::ShowLoadingIAPUI)
        .Method("HideLoadingIAPUI", &GUIManager::HideLoadingIAPUI)
        .Method("PauseGame", &GUIManager::PauseGame)
        .Method("ResumeGame", &GUIManager::ResumeGame)
        .Method("_ClickButton", &GUIManager::_ClickButton);
}

// Groups what moves or counts on screen: currency counters, flying icons and texts, and the
// display attached to a character. The one plain record comes first, the components after it.
void RegisterFlights() {
    // Registered as a Record, not a Component: it is a plain value made of a currency type and a
    // rectangle, used inside other data. Keep it ahead of the ProjectilesUI entry, which has a
    // currencyUITransforms field.
    TypeRegistry::Record<CurrencyUITransform>("CurrencyUITransform")
        .Field("currencyType", &CurrencyUITransform::currencyType)
        .Field("rectTransform", &CurrencyUITransform::rectTransform);
    // Capitals and leading underscores belong to the names, as InitOnStart, data and
    // _rectTransform show side by side. Copy the member's spelling verbatim when adding an entry.
    TypeRegistry::Component<CurrencyUI>("CurrencyUI")
        .Field("InitOnStart", &CurrencyUI::InitOnStart)
        .Field("data", &CurrencyUI::data)
        .Field("image", &CurrencyUI::image)
        .Field("amountText", &CurrencyUI::amountText)
        .Field("_rectTransform", &CurrencyUI::_rectTransform)
        .Field("plusButton", &CurrencyUI::plusButton)
        .Field("plusBg", &CurrencyUI::plusBg)
        .Method("OnCurrencyChanged", &CurrencyUI::OnCurrencyChanged)
        .Method("Destroy", &CurrencyUI::Destroy);
    // Fields only: level data can configure this type, but the entry offers no method to call by
    // name. startTime is listed next to duration, so data may supply a value for it too.
    TypeRegistry::Component<MoveUIObject>("MoveUIObject")
        .Field("uiObject", &MoveUIObject::uiObject)
        .Field("image", &MoveUIObject::image)
        .Field("duration", &MoveUIObject::duration)
        .Field("startTime", &MoveUIObject::startTime);
    // The registered name joins namespace and class with a dot, UI.MoveUIText, while C++ writes
    // UI::MoveUIText. Level data has to use the dotted form, as the bare class name is not
    // registered here.
    TypeRegistry::Component<UI::MoveUIText>("UI.MoveUIText")
        .Field("_countText", &UI::MoveUIText::_countText)
        .Field("_animator", &UI::MoveUIText::_animator)
        .Field("_image", &UI::MoveUIText::_image)
        .Field("_selfRectTransform", &UI::MoveUIText::_selfRectTransform)
        .Field("_startDelay", &UI::MoveUIText::_startDelay)
        .Field("_duration", &UI::MoveUIText::_duration)
        .Field("_heightOffset", &UI::MoveUIText::_heightOffset)
        .Field("flightDurationPhase1", &UI::MoveUIText::flightDurationPhase1)
        .Field("flightDurationPhase2", &UI::MoveUIText::flightDurationPhase2);
    // A leading underscore, as in _hiddenObjectBtnRectTransform, does not mean private. A pointer
    // to member can be formed here only while the member is accessible to this function, so making
    // such a field private would break this entry.
    TypeRegistry::Component<ProjectilesUI>("ProjectilesUI")
        .Field("projectile", &ProjectilesUI::projectile)
        .Field("initialPoolSize", &ProjectilesUI::initialPoolSize)
        .Field("textProjectile", &ProjectilesUI::textProjectile)
        .Field("initialTextPoolSize", &ProjectilesUI::initialTextPoolSize)
        .Field("currencyUITransforms", &ProjectilesUI::currencyUITransforms)
        .Field("_hiddenObjectBtnRectTransform", &ProjectilesUI::_hiddenObjectBtnRectTransform)
        .Field("canvas", &ProjectilesUI::canvas)
        .Field("projectilesMaxAmount", &ProjectilesUI::projectilesMaxAmount);
    // The method is spelled _ShowFlyingProjetiles in both the string and the member. The member
    // could be renamed freely with its pointer, but the string has to stay in step with the level
    // data.
    TypeRegistry::Component<FlyingUIProjectiles>("FlyingUIProjectiles")
        .Field("projectile", &FlyingUIProjectiles::projectile)
        .Field("startRectTransform", &FlyingUIProjectiles::startRectTransform)
        .Field("targetRectTransform", &FlyingUIProjectiles::targetRectTransform)
        .Field("parentRectTransform", &FlyingUIProjectiles::parentRectTransform)
        .Field("count", &FlyingUIProjectiles::count)
        .Method("_ShowFlyingProjetiles", &FlyingUIProjectiles::_ShowFlyingProjetiles);
    // _ShowProjectiles is reached in two ways: by name through this entry, and directly from
    // IAP_Activator::Fly after a gem or coupon purchase. A change to its signature has to suit
    // both.
    TypeRegistry::Component<UniversalProjectile>("UniversalProjectile")
        .Field("data", &UniversalProjectile::data)
        .Field("amount", &UniversalProjectile::amount)
        .Field("startPos", &UniversalProjectile::startPos)
        .Field("targetPos", &UniversalProjectile::targetPos)
        .Method("_ShowProjectiles", &UniversalProjectile::_ShowProjectiles);
    // The cash and circle displays each register their own show and hide methods, whereas the
    // missing-item image has the single NoItemImageStatus. Dropping one half of a pair would leave
    // level data able to name only the other.
    TypeRegistry::Component<Character_UI>("Character_UI")
        .Field("target", &Character_UI::target)
        .Field("offset", &Character_UI::offset)
        .Field("myTransform", &Character_UI::myTransform)
        .Field("cashUI", &Character_UI::cashUI)
        .Field("cashUIAnim", &Character_UI::cashUIAnim)
        .Field("circleUI", &Character_UI::circleUI)
        .Field("circleUIAnim", &Character_UI::circleUIAnim)
        .Field("_noItemImage", &Character_UI::_noItemImage)
        .Field("_noItemImgAnim", &Character_UI::_noItemImgAnim)
        .Field("cashAmount", &Character_UI::cashAmount)
        .Field("carryAmount", &Character_UI::carryAmount)
        .Field("carryProgress", &Character_UI::carryProgress)
        .Field("interactions", &Character_UI::interactions)
        .Field("ShowCarryDuration", &Character_UI::ShowCarryDuration)
        .Method("DisplayCashUI", &Character_UI::DisplayCashUI)
        .Method("NoItemImageStatus", &Character_UI::NoItemImageStatus)
        .Method("DisplayCircleUI", &Character_UI::DisplayCircleUI)
        .Method("HideCashUI", &Character_UI::HideCashUI)
        .Method("HideCircleUI", &Character_UI::HideCircleUI);
}

// No entry in this group introduces a Record or an Enum for a later one, so a new widget can go at
// any position in the list.
void RegisterWidgets() {
    TypeRegistry::Component<LoadingScreenUI>("LoadingScreenUI")
        .Field("loadingScreenHolder", &LoadingScreenUI::loadingScreenHolder)
        .Field("gameVersion", &LoadingScreenUI::gameVersion)
        .Field("timeToHide", &LoadingScreenUI::timeToHide)
        .Field("showOnStart", &LoadingScreenUI::showOnStart)
        .Field("hideAfterTime", &LoadingScreenUI::hideAfterTime)
        .Method("ShowLoadingScreen", &LoadingScreenUI::ShowLoadingScreen)
        .Method("HideLoadingScreen", &LoadingScreenUI::HideLoadingScreen);
    TypeRegistry::Component<CelebrityWorkStatusPosition>("CelebrityWorkStatusPosition")
        .Field("celebrityObj", &CelebrityWorkStatusPosition::celebrityObj)
        .Field("uiStatus", &CelebrityWorkStatusPosition::uiStatus)
        .Field("marginHorizontalPercentage", &CelebrityWorkStatusPosition::marginHorizontalPercentage)
        .Field("marginBottomPercentage", &CelebrityWorkStatusPosition::marginBottomPercentage)
        .Field("marginTopPercentage", &CelebrityWorkStatusPosition::marginTopPercentage);
    // parameterBoolName is registered as a field, so the animator's parameter name comes from
    // level data and not from a constant in this table.
    TypeRegistry::Component<AnimatorUIStateController>("AnimatorUIStateController")
        .Field("parameterBoolName", &AnimatorUIStateController::parameterBoolName)
        .Field("animator", &AnimatorUIStateController::animator)
        .Method("Show", &AnimatorUIStateController::Show)
        .Method("Hide", &AnimatorUIStateController::Hide);
    TypeRegistry::Component<CopyProgressUI>("CopyProgressUI")
        .Field("originalProgress", &CopyProgressUI::originalProgress)
        .Field("copyProgress", &CopyProgressUI::copyProgress)
        .Method("Copy", &CopyProgressUI::Copy)
        .Method("Set", &CopyProgressUI::Set);
    TypeRegistry::Component<DraggableWithEvents>("DraggableWithEvents")
        .Field("onBeginDragEvent", &DraggableWithEvents::onBeginDragEvent)
        .Field("onEndDragEvent", &DraggableWithEvents::onEndDragEvent);
    // Despite its verb-like name, OnCheckParentTrasnparency is a data member and so goes through
    // Field. Registering it with Method would not fit its pointer type.
    TypeRegistry::Component<OnEnableUIScript>("OnEnableUIScript")
        .Field("OnCheckParentTrasnparency", &OnEnableUIScript::OnCheckParentTrasnparency);
    TypeRegistry::Component<UITransparency>("UITransparency")
        .Field("canvasGroup", &UITransparency::canvasGroup)
        .Field("myUIgos", &UITransparency::myUIgos)
        .Method("_ChangeTransparency", &UITransparency::_ChangeTransparency);
    TypeRegistry::Component<SmoothSwipeRotate>("SmoothSwipeRotate")
        .Field("targetObject", &SmoothSwipeRotate::targetObject)
        .Field("rotationSpeed", &SmoothSwipeRotate::rotationSpeed)
        .Field("smoothTime", &SmoothSwipeRotate::smoothTime)
        .Field("swipeArea", &SmoothSwipeRotate::swipeArea);
    TypeRegistry::Component<SocialNotConnectedCanvas>("SocialNotConnectedCanvas")
        .Field("mainPanelRectTransform", &SocialNotConnectedCanvas::mainPanelRectTransform)
        .Method("OnClickClose", &SocialNotConnectedCanvas::OnClickClose);
    // The spelling _EmitPartciles is part of the registered name, so it changes only together with
    // the data that refers to it.
    TypeRegistry::Component<ThrowParticles>("ThrowParticles")
        .Field("myParticleSystem", &ThrowParticles::myParticleSystem)
        .Method("_EmitPartciles", &ThrowParticles::_EmitPartciles);
    // Neither this type nor the next has fields or methods to expose. The bare registration still
    // matters, because it makes the name known to level data that mentions the component.
    TypeRegistry::Component<TestLight>("TestLight");
    TypeRegistry::Component<NewBehaviourScript>("NewBehaviourScript");
}

} // namespace

// The only function here that other code can link to, as the three groups sit in an unnamed
// namespace. A new group must be called from here or its types stay unknown. There is no run-once
// guard: a second call registers every entry again and relies on TypeRegistry to accept the
// repetition.
void RegisterHudTypes() {
    RegisterHub();
    RegisterFlights();
    RegisterWidgets();
}

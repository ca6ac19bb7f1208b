/*
 * Ties string names to the data members and methods of the map, income and progress classes
 * through `engine::TypeRegistry`, so they can be reached by name. One public function runs five
 * file-local helpers, each covering one area. Within a helper, plain data types go in as records
 * with fields only, while behaviours go in as components that may also list methods. Values that
 * the classes work out while running, such as the marker set's `levelLoadIndex`, are left out.
 */
#include "game/state/MapTypes.h"

#include "game/player/BuildingZone.h"
#include "game/state/CinemaItemEvent.h"
#include "game/state/CinemaPassiveIncome.h"
#include "game/state/CollectCinemaCash.h"
#include "game/state/Map.h"
#include "game/state/MapCameraMover.h"
#include "game/state/MapUIManager.h"
#include "game/state/MapZoom.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/SceneData.h"
#include "game/state/TaskProgress.h"
#include "game/state/TaskProgressMap.h"
#include "game/state/TaskScript.h"
#include "game/ui/FlyingUIProjectiles.h"
#include "game/ui/GemsButton.h"
#include "game/ui/PreciseCurrencyExchange.h"
#include "game/ui/TicketsBtn.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/present/ParticleSystem.h"
#include "platform/present/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

namespace {
// Covers the screen manager and the three marker classes of Map.h. Members are bound by pointer,
// so each one has to be accessible from this free function; private ones such as
// `UI_Holder::SetupSequence` cannot be listed.
void RegisterMapScreen() {
    using M = MapUIManager;
    // `startPrestigeTut` and `startComeBackToAnoLevTut` are bound as fields and also have bound
    // setters, `_PrestigeTutorial` and `_ComeBackToAnoLevTutorial`. Either way the flag holds
    // until the next `ShowMapUI`, which acts on it and clears it. The manager's own
    // `ShowChosenCinemaUI` is not in the list; the method bound under that name belongs to `Map`
    // and takes a single place number.
    TypeRegistry::Component<M>("MapUIManager")
        .Field("mapCamera", &M::mapCamera)
        .Field("deepWater", &M::deepWater)
        .Field("mapMainVirtualCamera", &M::mapMainVirtualCamera)
        .Field("mapCanvasHolder", &M::mapCanvasHolder)
        .Field("gameCanvasHolder", &M::gameCanvasHolder)
        .Field("chosenCinemaUI", &M::chosenCinemaUI)
        .Field("mainMapUI", &M::mainMapUI)
        .Field("onboardingPrestigeUI", &M::onboardingPrestigeUI)
        .Field("chosenCinemaAnim", &M::chosenCinemaAnim)
        .Field("onboardingPrestigeUIAnim", &M::onboardingPrestigeUIAnim)
        .Field("loadingUI", &M::loadingUI)
        .Field("startPrestigeTut", &M::startPrestigeTut)
        .Field("startComeBackToAnoLevTut", &M::startComeBackToAnoLevTut)
        .Field("chosenCinemaName", &M::chosenCinemaName)
        .Field("preciseCurrencyExchanges", &M::preciseCurrencyExchanges)
        .Field("collectCinemaCash", &M::collectCinemaCash)
        .Field("prestigeLevelManager", &M::prestigeLevelManager)
        .Field("mapBtn", &M::mapBtn)
        .Field("OnContentEnd", &M::OnContentEnd)
        .Method("CheckToOpenMap", &M::CheckToOpenMap)
        .Method("_EnableMap", &M::_EnableMap)
        .Method("ShowMapUI", &M::ShowMapUI)
        .Method("CloseMapUI", &M::CloseMapUI)
        .Method("CloseChosenCinemaUI", &M::CloseChosenCinemaUI)
        .Method("_PlayChosenCinema", &M::_PlayChosenCinema)
        .Method("_ShowPrestigeInboardingUI", &M::_ShowPrestigeInboardingUI)
        .Method("_ClosePrestigeInboardingUI", &M::_ClosePrestigeInboardingUI)
        .Method("_PrestigeTutorial", &M::_PrestigeTutorial)
        .Method("_ComeBackToAnoLevTutorial", &M::_ComeBackToAnoLevTutorial)
        .Method("StartPrestigeOnboarding", &M::StartPrestigeOnboarding)
        .Method("SetCameraLookAtAndAim", &M::SetCameraLookAtAndAim)
        .Method("UpdateCurrencyExchanges", &M::UpdateCurrencyExchanges)
        .Method("RestartPrestigeTutorial", &M::RestartPrestigeTutorial);
    // `unlocked`, `youHere` and `locked` point to `ChosenCinema` markers, and each marker has its
    // own `uI_Holder` link back. Both directions need filling in: the screen manager hides a set
    // by going from marker to holder, and skips a marker whose link is empty. The tap handler is
    // the only method bound here, since `Map` starts the set-up from code.
    TypeRegistry::Component<UI_Holder>("UI_Holder")
        .Field("parent", &UI_Holder::parent)
        .Field("levelIndex", &UI_Holder::levelIndex)
        .Field("stageNumber", &UI_Holder::stageNumber)
        .Field("target", &UI_Holder::target)
        .Field("offset", &UI_Holder::offset)
        .Field("unlocked", &UI_Holder::unlocked)
        .Field("youHere", &UI_Holder::youHere)
        .Field("locked", &UI_Holder::locked)
        .Field("lockedAnim", &UI_Holder::lockedAnim)
        .Field("lockedStageText", &UI_Holder::lockedStageText)
        .Field("unlockedModel", &UI_Holder::unlockedModel)
        .Field("lockedModel", &UI_Holder::lockedModel)
        .Field("unlockFX", &UI_Holder::unlockFX)
        .Field("confettiFX", &UI_Holder::confettiFX)
        .Field("OnUnlockNewLevel", &UI_Holder::OnUnlockNewLevel)
        .Field("sceneData", &UI_Holder::sceneData)
        .Field("cam", &UI_Holder::cam)
        .Method("_LockedCinema", &UI_Holder::_LockedCinema);
    // The name is bound as the numeric text id `cinemaNameKey`. The translated `cinemaNameString`
    // is running state and stays unbound, as does the link to the screen manager.
    TypeRegistry::Component<ChosenCinema>("ChosenCinema")
        .Field("uI_Holder", &ChosenCinema::uI_Holder)
        .Field("cinemaNameKey", &ChosenCinema::cinemaNameKey)
        .Field("cinemaPivot", &ChosenCinema::cinemaPivot)
        .Field("cinemaName", &ChosenCinema::cinemaName)
        .Field("cinemaVirtCamera", &ChosenCinema::cinemaVirtCamera)
        .Field("OnOpenNewLevel", &ChosenCinema::OnOpenNewLevel)
        .Method("_OpenChosenCinemaUI", &ChosenCinema::_OpenChosenCinemaUI);
    // The order of `mapUIHolders` matters, because the sets start their set-up in that order.
    // `ShowChosenCinemaUI` does not index this list: its argument is compared with the priority
    // place of each set, so reordering the list leaves its meaning alone.
    TypeRegistry::Component<Map>("Map")
        .Field("mapGO", &Map::mapGO)
        .Field("mapUIHolders", &Map::mapUIHolders)
        .Method("ShowChosenCinemaUI", &Map::ShowChosenCinemaUI);
}

// The one-letter aliases are local to each helper. `C` is `MapCameraMover` here,
// `CollectCinemaCash` among the income types and `CinemaItemEvent` among the progress bar types,
// so a block moved to another helper must take its alias along.
void RegisterMapCamera() {
    using C = MapCameraMover;
    // The two cinema targets are bound although the markers also set them while running, so a
    // target can be in place before any marker has acted. `moveSpeed` starts at 0 in the class,
    // which leaves a glide standing still until something gives it a value. The height and glide
    // flag are private and cannot be bound.
    TypeRegistry::Component<C>("MapCameraMover")
        .Field("swipeSensitivity", &C::swipeSensitivity)
        .Field("moveSpeed", &C::moveSpeed)
        .Field("centerOffset", &C::centerOffset)
        .Field("minX", &C::minX)
        .Field("maxX", &C::maxX)
        .Field("minZ", &C::minZ)
        .Field("maxZ", &C::maxZ)
        .Field("onMouseButtonUp", &C::onMouseButtonUp)
        .Field("newCinemaTarget", &C::newCinemaTarget)
        .Field("currentCinemaTarget", &C::currentCinemaTarget)
        .Method("CenterOnTarget", &C::CenterOnTarget);
    // Size and speed each have a minimum and a maximum, giving the slider two ranges to work with.
    // The speed pair belongs with `MapCameraMover::moveSpeed`, which the zoom slider sets.
    TypeRegistry::Component<MapZoom>("MapZoom")
        .Field("zoomSlider", &MapZoom::zoomSlider)
        .Field("minCameraSize", &MapZoom::minCameraSize)
        .Field("maxCameraSize", &MapZoom::maxCameraSize)
        .Field("minCameraSpeed", &MapZoom::minCameraSpeed)
        .Field("maxCameraSpeed", &MapZoom::maxCameraSpeed)
        .Method("OnZoomSliderChanged", &MapZoom::OnZoomSliderChanged)
        .Method("_NavigateToCurrentLevel", &MapZoom::_NavigateToCurrentLevel)
        .Method("_NavigateToSelectedLevel", &MapZoom::_NavigateToSelectedLevel);
}

// Two records come first, then the two components that deal with a cinema's income.
// `CollectCinemaCash` has a `cinemaPassiveIncome` field, so the second component is linked to the
// first through bound data.
void RegisterPassiveIncome() {
    TypeRegistry::Record<LevelIncome>("LevelIncome")
        .Field("income", &LevelIncome::income)
        .Field("price", &LevelIncome::price);
    TypeRegistry::Record<Cinemas>("Cinemas")
        .Field("levelIncome", &Cinemas::levelIncome)
        .Field("totalTaskCount", &Cinemas::totalTaskCount);
    using P = CinemaPassiveIncome;
    // The strings are lookup keys and follow the spelling of the members, `nextValueBockAnim`
    // included. Anything that refers to a member by its string stops matching if the string alone
    // is changed here, and the compiler cannot notice it.
    TypeRegistry::Component<P>("CinemaPassiveIncome")
        .Field("nextValueBlock", &P::nextValueBlock)
        .Field("nextValueIcon", &P::nextValueIcon)
        .Field("nextValueText", &P::nextValueText)
        .Field("nextMaxValueText", &P::nextMaxValueText)
        .Field("gemsButton", &P::gemsButton)
        .Field("nextValueBockAnim", &P::nextValueBockAnim)
        .Field("maxValueHolder", &P::maxValueHolder)
        .Field("valueHolders", &P::valueHolders)
        .Field("cinemaIncome", &P::cinemaIncome)
        .Method("SetupUI", &P::SetupUI)
        .Method("_UpgradeCinema", &P::_UpgradeCinema);
    using C = CollectCinemaCash;
    // `SetupCashData` is bound by name and is also called directly by the screen manager, which
    // passes the cinema id each time the chosen-cinema panel opens. A change to its parameter
    // therefore affects both routes.
    TypeRegistry::Component<C>("CollectCinemaCash")
        .Field("maxCollectionPeriod", &C::maxCollectionPeriod)
        .Field("cinemaPassiveIncome", &C::cinemaPassiveIncome)
        .Field("cashSprites", &C::cashSprites)
        .Field("myFlyingUIProjectiles", &C::myFlyingUIProjectiles)
        .Field("cashImage", &C::cashImage)
        .Field("cashValueText", &C::cashValueText)
        .Field("cashValueMaxText", &C::cashValueMaxText)
        .Field("myGemsButton", &C::myGemsButton)
        .Field("myCouponsButton", &C::myCouponsButton)
        .Field("OnNotEnoughCash", &C::OnNotEnoughCash)
        .Method("SetupCashData", &C::SetupCashData)
        .Method("_AdGetCash", &C::_AdGetCash)
        .Method("_GemsGetCash", &C::_GemsGetCash)
        .Method("_CouponsGetCash", &C::_CouponsGetCash)
        .Method("_GetCashInCinema", &C::_GetCashInCinema)
        .Method("AddToStacks", &C::AddToStacks);
}
// Handles two kinds of progress point: `PointData` carries a `TaskNumber`, while `PointDataEvent`
// carries a `TaskPercent` with a currency type and an amount. `TaskProgress` binds a separate list
// for each, `pointsData` and `pointsDataEvent`.
void RegisterProgressBar() {
    TypeRegistry::Record<PointData>("PointData")
        .Field("TaskNumber", &PointData::TaskNumber)
        .Field("IconPoint", &PointData::IconPoint)
        .Field("taskDescriptionKey", &PointData::taskDescriptionKey)
        .Field("task", &PointData::task);
    TypeRegistry::Record<PointDataEvent>("PointDataEvent")
        .Field("TaskPercent", &PointDataEvent::TaskPercent)
        .Field("currencyType", &PointDataEvent::currencyType)
        .Field("amount", &PointDataEvent::amount)
        .Field("taskDescriptionKey", &PointDataEvent::taskDescriptionKey);
    using T = TaskProgress;
    // Methods are bound by bare address, as in `&T::ShowFinished`. Adding an overload of a bound
    // method can make that address ambiguous, and the entry would then need a cast to the wanted
    // signature.
    TypeRegistry::Component<T>("TaskProgress")
        .Field("sliderProgress", &T::sliderProgress)
        .Field("sliderPoints", &T::sliderPoints)
        .Field("targetPoint", &T::targetPoint)
        .Field("textPercent", &T::textPercent)
        .Field("imageNextLevel", &T::imageNextLevel)
        .Field("spriteLastLevel", &T::spriteLastLevel)
        .Field("taskDescAnim", &T::taskDescAnim)
        .Field("taskDescText", &T::taskDescText)
        .Field("levelEndDescAnim", &T::levelEndDescAnim)
        .Field("levelEndDescText", &T::levelEndDescText)
        .Field("timerFF", &T::timerFF)
        .Field("pointsData", &T::pointsData)
        .Field("speed", &T::speed)
        .Field("speedMultiplier", &T::speedMultiplier)
        .Field("finishedPointsParent", &T::finishedPointsParent)
        .Field("pointTemplate", &T::pointTemplate)
        .Field("finishedMarkerTemplate", &T::finishedMarkerTemplate)
        .Field("pointsDataEvent", &T::pointsDataEvent)
        .Field("OnEventFinished", &T::OnEventFinished)
        .Field("vipPointParent", &T::vipPointParent)
        .Field("buildingZone", &T::buildingZone)
        .Field("taskVipNumber", &T::taskVipNumber)
        .Field("taskVipDescriptionKey", &T::taskVipDescriptionKey)
        .Field("stepK", &T::stepK)
        .Method("_ShowTaskDescription", &T::_ShowTaskDescription)
        .Method("_ShowLevelEndDescription", &T::_ShowLevelEndDescription)
        .Method("ShowFinished", &T::ShowFinished)
        .Method("HandleOnBuilt", &T::HandleOnBuilt);
    using C = CinemaItemEvent;
    // `taskDescText` and `_ShowTaskDescription` also appear under `TaskProgress`. The entries do
    // not collide, because each belongs to the type named at the head of its chain.
    TypeRegistry::Component<C>("CinemaItemEvent")
        .Field("finishedObject", &C::finishedObject)
        .Field("targetObject", &C::targetObject)
        .Field("finishedImage", &C::finishedImage)
        .Field("targetImage", &C::targetImage)
        .Field("rewardAmount", &C::rewardAmount)
        .Field("finishedSprite", &C::finishedSprite)
        .Field("targetObjectRegular", &C::targetObjectRegular)
        .Field("targetImageRegular", &C::targetImageRegular)
        .Field("taskDescText", &C::taskDescText)
        .Field("targetDescAnim", &C::targetDescAnim)
        .Method("_ShowTaskDescription", &C::_ShowTaskDescription);
}
// `FakeCinema` is a record with just an icon, while `CinemaItem` is a component with a tap method.
// `TaskProgressMap` brings them together through its item template and its `fakeCinemas` field.
void RegisterProgressStrip() {
    TypeRegistry::Record<FakeCinema>("FakeCinema").Field("Icon", &FakeCinema::Icon);
    // The first field is bound as "SceneData" with a capital S, although the member is
    // `sceneData`. It is the one string in these registrations that differs from its member, so do
    // not align it without changing whatever uses the name. `UI_Holder` binds its own field as
    // "sceneData".
    TypeRegistry::Component<CinemaItem>("CinemaItem")
        .Field("SceneData", &CinemaItem::sceneData)
        .Field("pointStart", &CinemaItem::pointStart)
        .Field("pointEnd", &CinemaItem::pointEnd)
        .Field("pointIcon", &CinemaItem::pointIcon)
        .Field("cinemaName", &CinemaItem::cinemaName)
        .Field("prestigeMarker", &CinemaItem::prestigeMarker)
        .Field("cinemaNameAnim", &CinemaItem::cinemaNameAnim)
        .Method("_ShowCinema", &CinemaItem::_ShowCinema);
    // Only fields are bound for this component, so nothing can call it by name through this
    // registration.
    TypeRegistry::Component<TaskProgressMap>("TaskProgressMap")
        .Field("cinemaItemTemplate", &TaskProgressMap::cinemaItemTemplate)
        .Field("cinemaItemsGrid", &TaskProgressMap::cinemaItemsGrid)
        .Field("sliderProgress", &TaskProgressMap::sliderProgress)
        .Field("textPercent", &TaskProgressMap::textPercent)
        .Field("fakeCinemas", &TaskProgressMap::fakeCinemas);
}
} // namespace

// The sole way in, since the helpers have internal linkage. A new helper has no effect until it is
// called here, and a new member of an existing class stays unknown by name until it is added to
// that class's chain.
void RegisterMapTypes() {
    RegisterMapScreen();
    RegisterMapCamera();
    RegisterPassiveIncome();
    RegisterProgressBar();
    RegisterProgressStrip();
}

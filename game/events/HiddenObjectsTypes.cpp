#include "game/events/EventsTypes.h"
#include "game/events/GC_Data_Holder.h"
#include "game/events/HiddenObject.h"
#include "game/events/HiddenObjectBPHandler.h"
#include "game/events/HiddenObjectBattlePass.h"
#include "game/events/HiddenObjectsController.h"
#include "game/events/HiddenObjectsData.h"
#include "game/ui/HardCurrencyButton.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void RegisterHiddenObjectsHuntTypes() {
    using engine::TypeRegistry;
    using C = HiddenObjectsController;
    RegisterHiddenObjectType();
    TypeRegistry::Component<HiddenObject>("HiddenObject")
        .Field("_type", &HiddenObject::_type)
        .Field("_sprite", &HiddenObject::_sprite)
        .Field("_hiddenObjectsController", &HiddenObject::_hiddenObjectsController);
    TypeRegistry::Asset<HiddenObjectsData>("HiddenObjectsData")
        .Field("_hiddenObjectPrefabs", &HiddenObjectsData::_hiddenObjectPrefabs)
        .Field("_hiddenObjectBPHandler", &HiddenObjectsData::_hiddenObjectBPHandler)
        .Field("_hiddenObjectBPTabPrefab", &HiddenObjectsData::_hiddenObjectBPTabPrefab);
    TypeRegistry::Component<C>("HiddenObjectsController")
        .Field("_hiddenObjectsData", &C::_hiddenObjectsData)
        .Field("_hiddenObjectBattlePass", &C::_hiddenObjectBattlePass)
        .Field("_gcDataHolder", &C::_gcDataHolder)
        .Field("_btnHolderUI", &C::_btnHolderUI)
        .Field("_btnTimerHolderUI", &C::_btnTimerHolderUI)
        .Field("_btnTimerUI", &C::_btnTimerUI)
        .Field("_windowHolderUI", &C::_windowHolderUI)
        .Field("_windowTimerUI", &C::_windowTimerUI)
        .Field("_windowTimerFillerUI", &C::_windowTimerFillerUI)
        .Field("_windowObjectUI", &C::_windowObjectUI)
        .Field("_checkBoxAnim", &C::_checkBoxAnim)
        .Field("_timerLowAnim", &C::_timerLowAnim)
        .Field("_tutorialWindowAnim", &C::_tutorialWindowAnim)
        .Field("_celebrityRewardsHolderUI", &C::_celebrityRewardsHolderUI)
        .Field("_adsHintHolder", &C::_adsHintHolder)
        .Field("hardCurrencyButton", &C::hardCurrencyButton)
        .Method("_ShowRewardAd", &C::_ShowRewardAd)
        .Method("_OnRewardAdSuccess", &C::_OnRewardAdSuccess)
        .Method("_OnGemsClick", &C::_OnGemsClick)
        .Method("_OnRewardGemsSuccess", &C::_OnRewardGemsSuccess)
        .Method("_OpenTutorHiddenObject", &C::_OpenTutorHiddenObject)
        .Method("_CloseTutorial", &C::_CloseTutorial)
        .Method("OnBPWindowClose", &C::OnBPWindowClose)
        .Method("OnHiddenObjectCollected", &C::OnHiddenObjectCollected)
        .Method("_DebugOnCelebrityStop", &C::_DebugOnCelebrityStop);
}

void RegisterHiddenObjectsTrackTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Asset<HiddenObjectBPHandler>("HiddenObjectBPHandler");
    TypeRegistry::Component<HiddenObjectBattlePass>("HiddenObjectBattlePass");
}

} // namespace

void RegisterHiddenObjectsTypes() {
    RegisterHiddenObjectsHuntTypes();
    RegisterHiddenObjectsTrackTypes();
}

/*
 * Tells the engine's type registry about the hidden-object hunt and its reward track, so their
 * fields and methods can be reached by name. Each type is entered once with a chain of calls that
 * pairs a string with a member pointer. One public function runs the two halves, first the hunt
 * and then the track. The compiler checks the member pointers but not the strings: removing a
 * field breaks the build here, while a misspelt name compiles.
 */
#include "game/events/EventsTypes.h"
#include "game/events/GC_Data_Holder.h"
#include "game/events/HiddenObject.h"
#include "game/events/HiddenObjectBPHandler.h"
#include "game/events/HiddenObjectBPTab.h"
#include "game/events/HiddenObjectBattlePass.h"
#include "game/events/HiddenObjectsController.h"
#include "game/events/HiddenObjectsData.h"
#include "game/events/ScrollToCurrentItem.h"
#include "game/state/BaseReward.h"
#include "game/ui/HardCurrencyButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// Covers the hunt itself: the object to find, its configuration asset and the controller. The
// strings are independent of the C++ identifiers, so renaming a member leaves its registered name
// as it was until the string is edited too.
void RegisterHiddenObjectsHuntTypes() {
    using engine::TypeRegistry;
    using C = HiddenObjectsController;
    // The enum's names go in ahead of HiddenObject, whose Type() yields a value of it. The call is
    // idempotent, so it does no harm if the enum has been registered before.
    RegisterHiddenObjectType();
    TypeRegistry::Component<HiddenObject>("HiddenObject")
        .Field("_type", &HiddenObject::_type)
        .Field("_sprite", &HiddenObject::_sprite)
        .Field("_hiddenObjectsController", &HiddenObject::_hiddenObjectsController);
    // Registered as an Asset, not a Component, because HiddenObjectsData derives from
    // engine::Asset: it is shared configuration and sits on no game object.
    TypeRegistry::Asset<HiddenObjectsData>("HiddenObjectsData")
        .Field("_hiddenObjectPrefabs", &HiddenObjectsData::_hiddenObjectPrefabs)
        .Field("_hiddenObjectBPHandler", &HiddenObjectsData::_hiddenObjectBPHandler)
        .Field("_hiddenObjectBPTabPrefab", &HiddenObjectsData::_hiddenObjectBPTabPrefab);
    // The registered methods are the controller's entry points by name. GiveHint and
    // ShowTutorialWindow are not among them, because code reaches them: the first from the two
    // success handlers, the second through the delayed Invoke in _OpenTutorHiddenObject. A method
    // that is to be called by name has to be added to this chain.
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

// Covers the reward track from the inside out: the tier record, the asset with the tiers, the
// tab's states, a single tab and last the track that has the tabs.
void RegisterHiddenObjectsTrackTypes() {
    using engine::TypeRegistry;
    // A tier is a Record, neither a component nor an asset of its own, and is entered before the
    // handler that has the _tiers field.
    TypeRegistry::Record<BattlePassTier>("BattlePassTier")
        .Field("RequiredFoundCount", &BattlePassTier::RequiredFoundCount)
        .Field("Reward", &BattlePassTier::Reward);
    TypeRegistry::Asset<HiddenObjectBPHandler>("HiddenObjectBPHandler")
        .Field("_tiers", &HiddenObjectBPHandler::_tiers)
        .Method("ReSetupDelta", &HiddenObjectBPHandler::ReSetupDelta);
    // The names and numbers are written out by hand, unlike those of HiddenObjectType, which come
    // from a table. They have to be kept in step with TabState when a state is added or
    // renumbered.
    TypeRegistry::Enum<TabState>("TabState", {{"Locked", 0}, {"Unclaimed", 1}, {"Claimed", 2}});
    using Tab = HiddenObjectBPTab;
    // Mostly references to the tab's parts, but _levelIndex is registered along with them, so the
    // tab's place on the track can be reached by name as well.
    TypeRegistry::Component<Tab>("HiddenObjectBPTab")
        .Field("_progressSlider", &Tab::_progressSlider)
        .Field("_lockedLevelText", &Tab::_lockedLevelText)
        .Field("_openedLevelText", &Tab::_openedLevelText)
        .Field("_rewardHolder", &Tab::_rewardHolder)
        .Field("_rewardImage", &Tab::_rewardImage)
        .Field("_amountHolder", &Tab::_amountHolder)
        .Field("_amountText", &Tab::_amountText)
        .Field("_descriptionText", &Tab::_descriptionText)
        .Field("_lockedRewardHolder", &Tab::_lockedRewardHolder)
        .Field("_claimHolder", &Tab::_claimHolder)
        .Field("_collectedHolder", &Tab::_collectedHolder)
        .Field("_collectButton", &Tab::_collectButton)
        .Field("_levelIndex", &Tab::_levelIndex)
        .Method("SetFullProgress", &Tab::SetFullProgress);
    using Track = HiddenObjectBattlePass;
    // Progress values such as _totalCollectedCount and _level are registered beside the window's
    // parts. The debug methods are entered in the same way as the ordinary ones, with no build
    // condition around them.
    TypeRegistry::Component<Track>("HiddenObjectBattlePass")
        .Field("_counterUI", &Track::_counterUI)
        .Field("_counterSlider", &Track::_counterSlider)
        .Field("_contentParent", &Track::_contentParent)
        .Field("_currentLevelText", &Track::_currentLevelText)
        .Field("_nextLevelText", &Track::_nextLevelText)
        .Field("_rewardWindowHolderUI", &Track::_rewardWindowHolderUI)
        .Field("_mainSliderHolder", &Track::_mainSliderHolder)
        .Field("_maxSliderHolder", &Track::_maxSliderHolder)
        .Field("_winScreen", &Track::_winScreen)
        .Field("_redSignBtn", &Track::_redSignBtn)
        .Field("_scrollToCurrentItem", &Track::_scrollToCurrentItem)
        .Field("_totalCollectedCount", &Track::_totalCollectedCount)
        .Field("_level", &Track::_level)
        .Field("_tabs", &Track::_tabs)
        .Field("_controller", &Track::_controller)
        .Method("_OpenBPWindow", &Track::_OpenBPWindow)
        .Method("_CloseBPWindow", &Track::_CloseBPWindow)
        .Method("_CloseWinScreen", &Track::_CloseWinScreen)
        .Method("_DebugOnHiddenObjectFound", &Track::_DebugOnHiddenObjectFound)
        .Method("DebugAdvanceToNextLevel", &Track::DebugAdvanceToNextLevel)
        .Method("RefreshAllTabs", &Track::RefreshAllTabs)
        .Method("TryClaimReward", &Track::TryClaimReward);
}

} // namespace

// The only function here visible outside, since both halves are in the unnamed namespace. A new
// type of the hunt or the track belongs in one of them.
void RegisterHiddenObjectsTypes() {
    RegisterHiddenObjectsHuntTypes();
    RegisterHiddenObjectsTrackTypes();
}

/*
 * Fills the engine's type registry with the live-event enums, assets and components, pairing each
 * name string with a type, a number or a member pointer so that level data can refer to it.
 * RegisterEventsTypes drives the work: the daily-quest and boss groups are private helpers in this
 * source, while the collectibles, festival and hidden-objects groups are reached through declared
 * functions. No state is kept here; the registry holds the result. Order matters between an enum's
 * name table and the types with fields of that enum.
 */
#include "game/events/EventsTypes.h"

#include "game/events/BossCompetitionManager.h"
#include "game/events/CheckBossRaceLevel.h"
#include "game/events/DailyEventTracker.h"
#include "game/events/DailyEventUI.h"
#include "game/events/DailyEvents.h"
#include "game/events/DominanceLevelScript.h"
#include "game/events/GC_Block_SoftBag_UI.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_EventNames.h"
#include "game/events/GC_Reward_Holder.h"
#include "game/events/GC_TargetScenePoint.h"
#include "game/events/GC_Types.h"
#include "game/player/BuildingZone.h"
#include "game/state/CashDependLooks.h"
#include "game/state/CurrencyData.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// The two name tables go in ahead of the task asset that has the type and logic fields. There is
// no run-once flag here, so the repeat-call promise in EventsTypes.h rests on how TypeRegistry
// treats a name it already has.
void RegisterDailyQuestTypes() {
    using engine::TypeRegistry;
    // Maps 22 names to the numbers 0 to 21 without a gap. The table is written by hand, so a new
    // enumerator needs its own pair before data can name it. The delivery kinds are not one run:
    // they cover 0 to 5, 14, 15 and 17 to 21, with RemovedTrash at 16 between them, so a test such
    // as value <= 5 would miss DeliveredTowel at 15. Append new kinds, since renumbering changes
    // what an already saved number means.
    TypeRegistry::Enum<DailyTaskType>(
        "DailyTaskType",
        {{"DeliveredReels", 0},           {"DeliveredPosters", 1},       {"DeliveredPhotos", 2},
         {"DeliveredGlasses", 3},         {"DeliveredChampagne", 4},     {"DeliveredCoffee", 5},
         {"CelebrityEventStarted", 6},    {"CelebrityEventFinished", 7}, {"OpenAnyBuildingZone", 8},
         {"OpenSpecificBuildingZone", 9}, {"SpentMoneyAmount", 10},      {"PickupMoneyAmount", 11},
         {"UsedBoostersAmount", 12},      {"PushedClients", 13},         {"DeliveredFruitPack", 14},
         {"DeliveredTowel", 15},          {"RemovedTrash", 16},          {"DeliveredAmmoBox", 17},
         {"DeliveredBeerBarrel", 18},     {"DeliveredVynil", 19},        {"DeliveredChocoBox", 20},
         {"DeliveredCartridge", 21}});
    // A coarser grouping that no table ties to DailyTaskType. Data states the two independently,
    // for example type 5 (DeliveredCoffee) together with logic 0 (Delivery).
    TypeRegistry::Enum<DailyTaskLogic>(
        "DailyTaskLogic",
        {{"Delivery", 0}, {"Build", 1}, {"Money", 2}, {"Celebrity", 3}, {"Booster", 4}, {"Other", 5}});
    // An asset rather than a component, so a task is data in its own right. The description and
    // its localization key are separate entries, and setting one leaves the other as it was.
    TypeRegistry::Asset<DailyTaskInfo>("DailyTaskInfo")
        .Field("id", &DailyTaskInfo::id)
        .Field("description", &DailyTaskInfo::description)
        .Field("descLocalizationKey", &DailyTaskInfo::descLocalizationKey)
        .Field("type", &DailyTaskInfo::type)
        .Field("logic", &DailyTaskInfo::logic)
        .Field("deliveryItemType", &DailyTaskInfo::deliveryItemType)
        .Field("requiredAmount", &DailyTaskInfo::requiredAmount)
        .Field("rewardTokens", &DailyTaskInfo::rewardTokens);
    TypeRegistry::Component<DailyEventTracker>("DailyEventTracker").Field("logs", &DailyEventTracker::logs);
    // Field takes a pointer to a data member and Method a pointer to a member function, so the
    // compiler catches a C++ rename that is not followed here. The strings get no such check: a
    // slip in one compiles and shows up only as a name that data cannot find.
    TypeRegistry::Component<DailyEventUI>("DailyEventUI")
        .Field("description", &DailyEventUI::description)
        .Field("reward", &DailyEventUI::reward)
        .Field("progressValue", &DailyEventUI::progressValue)
        .Field("location", &DailyEventUI::location)
        .Field("progress", &DailyEventUI::progress)
        .Field("btn_reward", &DailyEventUI::btn_reward)
        .Field("btn_change", &DailyEventUI::btn_change)
        .Field("btn_show", &DailyEventUI::btn_show)
        .Field("checkedIcon", &DailyEventUI::checkedIcon)
        .Field("projectiles", &DailyEventUI::projectiles)
        .Field("canvasGroup", &DailyEventUI::canvasGroup)
        .Method("OnTakeReward", &DailyEventUI::OnTakeReward)
        .Method("OnShowBZ", &DailyEventUI::OnShowBZ)
        .Method("TryChangeDailyTask", &DailyEventUI::TryChangeDailyTask);
    // The strings repeat the member names letter for letter, including onboradingUI,
    // totalProgresSlider and _OpenOndboardingUI. The string is the key that data uses, so a new
    // spelling has to reach the data at the same moment, whereas the member behind it can be
    // renamed once the pointer is updated. The total reward has two sets of type and amount, with
    // and without the Event suffix, each under its own keys.
    TypeRegistry::Component<DailyEvents>("DailyEvents")
        .Field("logs", &DailyEvents::logs)
        .Field("EventDelaySeconds", &DailyEvents::EventDelaySeconds)
        .Field("taskAmount", &DailyEvents::taskAmount)
        .Field("totalRewardType", &DailyEvents::totalRewardType)
        .Field("totalRewardAmount", &DailyEvents::totalRewardAmount)
        .Field("totalRewardTypeEvent", &DailyEvents::totalRewardTypeEvent)
        .Field("totalRewardAmountEvent", &DailyEvents::totalRewardAmountEvent)
        .Field("tasks", &DailyEvents::tasks)
        .Field("FirstDayTasks", &DailyEvents::FirstDayTasks)
        .Field("SecondDayTasks", &DailyEvents::SecondDayTasks)
        .Field("sideTask", &DailyEvents::sideTask)
        .Field("buildingZones", &DailyEvents::buildingZones)
        .Field("buildingZonesIgnoreList", &DailyEvents::buildingZonesIgnoreList)
        .Field("AddSideBZafterTaskN", &DailyEvents::AddSideBZafterTaskN)
        .Field("delayUpdate", &DailyEvents::delayUpdate)
        .Field("timerName", &DailyEvents::timerName)
        .Field("panel", &DailyEvents::panel)
        .Field("panelAnim", &DailyEvents::panelAnim)
        .Field("onboradingUI", &DailyEvents::onboradingUI)
        .Field("onboardingAnim", &DailyEvents::onboardingAnim)
        .Field("dailyEventsBtn", &DailyEvents::dailyEventsBtn)
        .Field("redSignOnButton", &DailyEvents::redSignOnButton)
        .Field("completeIcon", &DailyEvents::completeIcon)
        .Field("completeIconAnim", &DailyEvents::completeIconAnim)
        .Field("timer", &DailyEvents::timer)
        .Field("timerOnBtn", &DailyEvents::timerOnBtn)
        .Field("totalRewardText", &DailyEvents::totalRewardText)
        .Field("totalProgressPercent", &DailyEvents::totalProgressPercent)
        .Field("totalProgresSlider", &DailyEvents::totalProgresSlider)
        .Field("totalRewardBtn", &DailyEvents::totalRewardBtn)
        .Field("progressTextLabel", &DailyEvents::progressTextLabel)
        .Field("totalRewardIcon", &DailyEvents::totalRewardIcon)
        .Field("dailyEventUI", &DailyEvents::dailyEventUI)
        .Field("gridParent", &DailyEvents::gridParent)
        .Method("CheckToOpenDailyEvents", &DailyEvents::CheckToOpenDailyEvents)
        .Method("_EnableDailyEvents", &DailyEvents::_EnableDailyEvents)
        .Method("_ShowDailyEventUI", &DailyEvents::_ShowDailyEventUI)
        .Method("_CloseDailyEventUI", &DailyEvents::_CloseDailyEventUI)
        .Method("ClosePanelSilent", &DailyEvents::ClosePanelSilent)
        .Method("_OpenOndboardingUI", &DailyEvents::_OpenOndboardingUI)
        .Method("_CloseOndboardingUI", &DailyEvents::_CloseOndboardingUI)
        .Method("ChangeDailyTask_AdsFinished", &DailyEvents::ChangeDailyTask_AdsFinished)
        .Method("TakeTotalReward", &DailyEvents::TakeTotalReward)
        .Method("StartEvent", &DailyEvents::StartEvent)
        .Method("RestartTask", &DailyEvents::RestartTask)
        .Method("RestartCurrentTask", &DailyEvents::RestartCurrentTask)
        .Method("RestartEvent", &DailyEvents::RestartEvent)
        .Method("RestartEventFull", &DailyEvents::RestartEventFull)
        .Method("IncrementCurrentTask", &DailyEvents::IncrementCurrentTask)
        .Method("IncrementCurrentTask5", &DailyEvents::IncrementCurrentTask5)
        .Method("IncrementCurrentTask50", &DailyEvents::IncrementCurrentTask50)
        .Method("FinishCurrentTask", &DailyEvents::FinishCurrentTask)
        .Method("FinishAll", &DailyEvents::FinishAll)
        .Method("SetTimer10", &DailyEvents::SetTimer10);
}

// The aliases B and D only shorten the member pointers. The registered strings carry the full
// class names, so renaming an alias does not affect data. The level script goes in before the
// manager that has the dominanceLevelScripts field.
void RegisterBossTypes() {
    using engine::TypeRegistry;
    using B = BossCompetitionManager;
    using D = DominanceLevelScript;
    // OnGemsClaimed reads like a handler but is entered with Field, while _ClaimReward is the one
    // member function exposed on this component. Locked and unlocked looks have separate entries,
    // so a new look needs one for each side.
    TypeRegistry::Component<D>("DominanceLevelScript")
        .Field("gemsRewardAmount", &D::gemsRewardAmount)
        .Field("softbagMultiplier", &D::softbagMultiplier)
        .Field("OnGemsClaimed", &D::OnGemsClaimed)
        .Field("rewardLock", &D::rewardLock)
        .Field("claimRewardBtn", &D::claimRewardBtn)
        .Field("rewardCheckMark", &D::rewardCheckMark)
        .Field("rewardCheckMarkAnim", &D::rewardCheckMarkAnim)
        .Field("domLevelUnlocked", &D::domLevelUnlocked)
        .Field("domLevelLocked", &D::domLevelLocked)
        .Field("domLevelUnlockedAnim", &D::domLevelUnlockedAnim)
        .Field("rewardGemsHolder", &D::rewardGemsHolder)
        .Field("rewardGemsText", &D::rewardGemsText)
        .Field("iconGemsReward", &D::iconGemsReward)
        .Field("rewardCashHolder", &D::rewardCashHolder)
        .Field("rewardCashText", &D::rewardCashText)
        .Field("cashDependObject", &D::cashDependObject)
        .Field("playerCreditsSlider", &D::playerCreditsSlider)
        .Field("bossCreditsSlider", &D::bossCreditsSlider)
        .Field("levelTextUnlocked", &D::levelTextUnlocked)
        .Field("levelTextLocked", &D::levelTextLocked)
        .Field("playerPositionGO", &D::playerPositionGO)
        .Field("bossPositionGO", &D::bossPositionGO)
        .Field("myRectTransform", &D::myRectTransform)
        .Method("_ClaimReward", &D::_ClaimReward);
    // Many entries come in player and boss pairs, such as playerCrown and bossCrown. Each half is
    // an independent key, so forgetting one still compiles. Opening also has two names, ending in
    // Automatic and OnClick, and data picks which one it calls.
    TypeRegistry::Component<B>("BossCompetitionManager")
        .Field("baseTreshold", &B::baseTreshold)
        .Field("addTreshold", &B::addTreshold)
        .Field("bossStartCredits", &B::bossStartCredits)
        .Field("bossBoostTimeMin", &B::bossBoostTimeMin)
        .Field("bossBoostTimeMax", &B::bossBoostTimeMax)
        .Field("currencyData", &B::currencyData)
        .Field("dominanceLevelScripts", &B::dominanceLevelScripts)
        .Field("bossCompUI", &B::bossCompUI)
        .Field("bossCompAnim", &B::bossCompAnim)
        .Field("bossCompBtn", &B::bossCompBtn)
        .Field("redMark", &B::redMark)
        .Field("bossOnboardingUI", &B::bossOnboardingUI)
        .Field("bossOnboardingAnim", &B::bossOnboardingAnim)
        .Field("scrollRect", &B::scrollRect)
        .Field("playerDomLevelSlider", &B::playerDomLevelSlider)
        .Field("bossDomLevelSlider", &B::bossDomLevelSlider)
        .Field("playerLevelText", &B::playerLevelText)
        .Field("bossLevelText", &B::bossLevelText)
        .Field("playerNextLevelText", &B::playerNextLevelText)
        .Field("bossNextLevelText", &B::bossNextLevelText)
        .Field("playerProgressText", &B::playerProgressText)
        .Field("bossProgressText", &B::bossProgressText)
        .Field("playerCrown", &B::playerCrown)
        .Field("bossCrown", &B::bossCrown)
        .Field("playerCrownHud", &B::playerCrownHud)
        .Field("bossCrownHud", &B::bossCrownHud)
        .Field("playerRays", &B::playerRays)
        .Field("bossRays", &B::bossRays)
        .Method("CheckToOpenBossCompetition", &B::CheckToOpenBossCompetition)
        .Method("UpdateValues", &B::UpdateValues)
        .Method("_OpenBossCompetitionUI_Automatic", &B::_OpenBossCompetitionUI_Automatic)
        .Method("_OpenBossCompetitionUI_OnClick", &B::_OpenBossCompetitionUI_OnClick)
        .Method("_CloseBossCompetitionUI", &B::_CloseBossCompetitionUI)
        .Method("_ShowOnboardingUI", &B::_ShowOnboardingUI)
        .Method("_CloseOnboardingUI", &B::_CloseOnboardingUI)
        .Method("_ScrollToCurrentLevel", &B::_ScrollToCurrentLevel);
    // With no fields or methods, this entry only makes the component known by name. A member added
    // to the class stays out of reach of data until it is chained on here.
    TypeRegistry::Component<CheckBossRaceLevel>("CheckBossRaceLevel");
}

} // namespace

// A group becomes known only through a call in this body. Explicit calls keep the order visible,
// where registration from static objects in several sources would leave it to their initialization
// order.
void RegisterEventsTypes() {
    using engine::TypeRegistry;
    // The enum first: fields of it resolve their names from the table.
    RegisterCollectiblesEventTypes();
    // The target and its path are separate keys, so filling in pathScenePoints does not set
    // targetScenePoint. The two visual methods differ in form: ActivateVisuals has a final s and
    // DisableVisual has none.
    TypeRegistry::Component<GC_TargetScenePoint>("GC_TargetScenePoint")
        .Field("eventName", &GC_TargetScenePoint::eventName)
        .Field("targetScenePoint", &GC_TargetScenePoint::targetScenePoint)
        .Field("pathScenePoints", &GC_TargetScenePoint::pathScenePoints)
        .Method("ActivateVisuals", &GC_TargetScenePoint::ActivateVisuals)
        .Method("DisableVisual", &GC_TargetScenePoint::DisableVisual)
        .Method("ArrangePathScenePointsInSquare", &GC_TargetScenePoint::ArrangePathScenePointsInSquare);
    // The leading underscore is part of both keys, unlike those of GC_Reward_Holder below, so data
    // has to spell it out.
    TypeRegistry::Component<GC_Block_SoftBag_UI>("GC_Block_SoftBag_UI")
        .Field("_gcRewardAmountText", &GC_Block_SoftBag_UI::_gcRewardAmountText)
        .Field("_gcRewardImage", &GC_Block_SoftBag_UI::_gcRewardImage);
    TypeRegistry::Component<GC_Reward_Holder>("GC_Reward_Holder")
        .Field("rewardIcon", &GC_Reward_Holder::rewardIcon)
        .Field("rewardText", &GC_Reward_Holder::rewardText)
        .Field("projectile", &GC_Reward_Holder::projectile)
        .Method("ShowProjectiles", &GC_Reward_Holder::ShowProjectiles);
    RegisterDailyQuestTypes();
    RegisterBossTypes();
    // Its body is in FestivalTypes.cpp, and it registers its own EventState table before the
    // festival types.
    RegisterFestivalTypes();
    RegisterHiddenObjectsTypes();
}

/*
 * Tells the type registry which fields and methods of the task chain, prestige and level-end
 * components can be reached by name. Each component is entered once, with its members chained onto
 * the entry, and one enum gets names for its values. Nothing is created or run here; the entries
 * only tie a text name to a member.
 */
#include "game/state/TaskTypes.h"

#include "game/events/BossCompetitionManager.h"
#include "game/events/DailyEvents.h"
#include "game/player/BuildingZone.h"
#include "game/state/EndLevelDecorationSwitcher.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/state/TriggerEndLevel.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

// A member left out of its chain cannot be reached by name through these entries, so a new field
// or handler needs a line here as well as in its class. The text is separate from the C++ name:
// renaming a member leaves the text as it was, and data that uses the old text depends on that.
void RegisterTaskTypes() {
    TypeRegistry::Enum<EndLevelType>("EndLevelType", {{"Regular", 0}, {"Prestige", 1}, {"FilmFestival", 2}});

    // Values worked out at run time, such as taskNumber, nextTask, amount and isDone, are left out
    // on purpose of level data. IsLastTask is listed, but TaskUIManager overwrites it when it
    // numbers the chain. CheckIfDone takes the running count as its argument, while SkipTask takes
    // none.
    TypeRegistry::Component<TaskScript>("TaskScript")
        .Field("IsLastTask", &TaskScript::IsLastTask)
        .Field("isRateGame", &TaskScript::isRateGame)
        .Field("delayShowTaskTime", &TaskScript::delayShowTaskTime)
        .Field("taskReward", &TaskScript::taskReward)
        .Field("showThisTaskOnStart", &TaskScript::showThisTaskOnStart)
        .Field("showOpenedAreaOnComplete", &TaskScript::showOpenedAreaOnComplete)
        .Field("taskStringKey", &TaskScript::taskStringKey)
        .Field("taskString", &TaskScript::taskString)
        .Field("taskSprite", &TaskScript::taskSprite)
        .Field("amountToCompleteTask", &TaskScript::amountToCompleteTask)
        .Field("myAnim", &TaskScript::myAnim)
        .Field("targetArea", &TaskScript::targetArea)
        .Field("buildingZone", &TaskScript::buildingZone)
        .Field("OnStartTask", &TaskScript::OnStartTask)
        .Field("OnComplete", &TaskScript::OnComplete)
        .Method("CheckIfDone", &TaskScript::CheckIfDone)
        .Method("SkipTask", &TaskScript::SkipTask);

    // The chain reads the cinema records and the save cycle when it first runs.
    TypeRegistry::Component<TaskUIManager>("TaskUIManager")
        .Field("totalTaskCount", &TaskUIManager::totalTaskCount)
        .Field("tasksHolder", &TaskUIManager::tasksHolder)
        .Field("taskDescription", &TaskUIManager::taskDescription)
        .Field("taskAmount", &TaskUIManager::taskAmount)
        .Field("taskImage", &TaskUIManager::taskImage)
        .Field("taskAnimator", &TaskUIManager::taskAnimator)
        .Field("taskHolder", &TaskUIManager::taskHolder)
        .Field("currentTaskHolder", &TaskUIManager::currentTaskHolder)
        .Field("extendedTuroialTextHolder", &TaskUIManager::extendedTuroialTextHolder)
        .Field("skipBtn", &TaskUIManager::skipBtn)
        .Field("taskFillImage", &TaskUIManager::taskFillImage)
        .Field("dailyEvents", &TaskUIManager::dailyEvents)
        .Field("bossCompetitionManager", &TaskUIManager::bossCompetitionManager)
        .Field("minimumTaskDuration", &TaskUIManager::minimumTaskDuration)
        .Method("_NavigateOnClick", &TaskUIManager::_NavigateOnClick)
        .Method("NavigateToLevelEnding", &TaskUIManager::NavigateToLevelEnding)
        .Method("DelayNavigateToTask", &TaskUIManager::DelayNavigateToTask)
        .Method("SkipTask", &TaskUIManager::SkipTask);

    // The prestige manager runs first so that everything reading IsPrestige sees this cinema's.
    TypeRegistry::Component<PrestigeLevelManager>("PrestigeLevelManager")
        .Field("enableDebugLogs", &PrestigeLevelManager::enableDebugLogs)
        .Field("prestigeBtnHolder", &PrestigeLevelManager::prestigeBtnHolder)
        .Field("confirmBtn", &PrestigeLevelManager::confirmBtn)
        .Field("cashStackBonusUIPrefab", &PrestigeLevelManager::cashStackBonusUIPrefab)
        .Field("shouldReplacementDev", &PrestigeLevelManager::shouldReplacementDev)
        .Method("Upgrade", &PrestigeLevelManager::Upgrade)
        .Method("ShowPrestigeUpgrade", &PrestigeLevelManager::ShowPrestigeUpgrade)
        .Method("LoadPrestigeLevel", &PrestigeLevelManager::LoadPrestigeLevel)
        .Method("_OnEmotionsTutorial", &PrestigeLevelManager::_OnEmotionsTutorial)
        .ExecutionOrder(-80);
    TypeRegistry::Component<PrestigeLevelObject>("PrestigeLevelObject")
        .Field("objectsToDisable", &PrestigeLevelObject::objectsToDisable);

    // TaskUIManager::NavigateToLevelEnding reads _previewSpawnPoint and relies on its first two
    // children, so the order of the children under that point matters.
    TypeRegistry::Component<EndLevelDecorationSwitcher>("EndLevelDecorationSwitcher")
        .Field("_previewSpawnPoint", &EndLevelDecorationSwitcher::_previewSpawnPoint)
        .Method("SpawnNextLevelPreview", &EndLevelDecorationSwitcher::SpawnNextLevelPreview);
    // The enum above has three values, but only the regular and the film festival ending have an
    // event slot in this entry; Prestige has none.
    TypeRegistry::Component<TriggerEndLevel>("TriggerEndLevel")
        .Field("_endLevelType", &TriggerEndLevel::_endLevelType)
        .Field("OnEndRegular", &TriggerEndLevel::OnEndRegular)
        .Field("OnEndFilmFestival", &TriggerEndLevel::OnEndFilmFestival)
        .Method("SetEndLevelType", &TriggerEndLevel::SetEndLevelType);
    // Only a method is entered, so this component takes no values by name.
    TypeRegistry::Component<OpenNextCinemaForGems>("OpenNextCinemaForGems")
        .Method("_Open", &OpenNextCinemaForGems::_Open);
}

/*
 * Carries one task of a level from its activation to the hand-over to the next. Start looks up the
 * managers, links the next task by number, then either finishes at once because the task's zone
 * already stands or announces the task and reports a count of zero. Beside that, ShowSequence
 * waits out the task's delay and puts the task on the bar of TaskUIManager. CheckIfDone and
 * SkipTask both lead into FinishSequence, which activates the next task. TaskUIManager has to
 * number the tasks before one is activated, because Start reads taskNumber.
 */
#include "game/state/TaskScript.h"

#include "game/player/BuildingZone.h"
#include "game/player/CameraControl.h"
#include "game/state/AnalyticController.h"
#include "game/state/CashStack.h"
#include "game/state/EconomicManager.h"
#include "game/state/LevelingSystem.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"
#include "platform/time/Sequence.h"
#include "tools/debug/DebugManager.h"

#include <algorithm>
#include <climits>

void TaskScript::Start() {
    soundManager_ = SoundManager::instance;
    guiManager_ = GUIManager::instance;
    debugManager_ = DebugManager::instance;
    taskUIManager_ = TaskUIManager::instance;
    cameraControl_ = CameraControl::instance;
    StartCoroutine(ShowSequence());

    // The link is worked out from the number, so whatever it held before is dropped. In a chain of
    // 5, task 4 looks for index 5, finds none and keeps an empty link, which FinishSequence takes
    // as the end of the chain. The test for a negative number matters because -1 plus 1 would
    // otherwise link to task 0.
    nextTask = {};
    if (TaskUIManager* manager = taskUIManager_.get()) {
        size_t next = static_cast<size_t>(taskNumber) + 1;
        if (taskNumber >= 0 && next < manager->allTasks.size()) nextTask = manager->allTasks[next];
    }
    // A task whose zone stands has already been sent to its finish sequence here, so it must not
    // fire OnStartTask, unlock the zone or report a count.
    if (IfObjectiveDone()) return;
    OnStartTask.Invoke();
    if (BuildingZone* zone = buildingZone.get()) zone->_UnlockBZ();
    CheckIfDone(0);
}

// The number is set before NavigateToTask, which picks its camera target by that number. Without a
// TaskUIManager the sequence ends early and no mission start is reported.
engine::Sequence TaskScript::ShowSequence() {
    co_await engine::Seconds(delayShowTaskTime);
    if (SoundManager* sound = soundManager_.get()) sound->RandomizeSfx(sound->newPlace);
    if (GUIManager* gui = guiManager_.get()) gui->CheckHaptic();
    TaskUIManager* manager = taskUIManager_.get();
    if (!manager) co_return;
    manager->SetCurrentTaskNumber(taskNumber);
    manager->tondrelMainTaskNumber = tondrelTaskNumber;
    manager->ShowTask(*this);
    if (showThisTaskOnStart) manager->NavigateToTask();
    LogMissionStart();
}

void TaskScript::CheckIfDone(int count) {
    // Only the current task counts: level events wired to a later task must not finish it early.
    if (!gameObject().activeInHierarchy()) return;
    TaskUIManager* manager = engine::CachedOr(taskUIManager_);
    if (manager) manager->UpdateTaskBar(count, amountToCompleteTask);
    // With a target of 3, a count of 2 only moves the bar and a count of 3 completes the task.
    // Later reports of 3 or more stop here because isDone is set, so the stars are paid once.
    if (count < amountToCompleteTask || isDone) return;
    ProgressManager::AddStars(taskReward);
    GUIManager* gui = Hub();
    if (gui && gui->levelingSystem) gui->levelingSystem->CheckPlayerLevelProgress();
    if (manager) manager->IncrementTask();
    if (gameObject().activeInHierarchy()) StartCoroutine(FinishSequence(IsLastTask));
    isDone = true;
    LogMissionComplete();
}

GUIManager* TaskScript::Hub() const {
    // A task activated before the hub woke still finds the one published since.
    return engine::CachedOr(guiManager_);
}

// A task with a zone gets the zone built and pays no stars here; one without a zone pays its stars
// directly. The chain's number stays as it is: the next task's ShowSequence sets it.
void TaskScript::SkipTask() {
    if (buildingZone) {
        FastSkip();
    } else {
        ProgressManager::AddStars(taskReward);
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(FinishSequence(true));
}

void TaskScript::FastSkip() {
    if (BuildingZone* zone = buildingZone.get()) zone->Build(true);
}

void TaskScript::TranslateTask() {
    taskTranslatedString = Locale::TranslatedText(taskStringKey);
}

void TaskScript::AssignTaskNumber(int i, int add) {
    taskNumber = i;
    tondrelTaskNumber = i + add;
}

// Either sign is enough: a zone at curLevel 1 counts as standing even if IsBuildingBuilt says no.
bool TaskScript::IfObjectiveDone() {
    BuildingZone* zone = buildingZone.get();
    if (!zone || (!zone->IsBuildingBuilt() && zone->curLevel <= 0)) return false;
    SkipTask();
    return true;
}

// Unskipped, the next task wakes after 0.65 + 0.55 = 1.2 seconds, or 1.75 when an opened area is
// shown first, and this object switches off one second after that. CheckIfDone passes IsLastTask
// as skip, so the last task always takes the short path.
engine::Sequence TaskScript::FinishSequence(bool skip) {
    TaskUIManager* manager = engine::CachedOr(taskUIManager_);
    if (GUIManager* gui = Hub()) gui->GiveProgressionReward();
    if (myAnim) myAnim->SetBool("use", true);
    // Skipping: one frame, then every later step at once.
    if (skip) {
        co_await engine::NextFrame();
    } else {
        co_await engine::Seconds(0.65f);
    }
    if (showOpenedAreaOnComplete && manager && targetArea) {
        manager->ShowNewArea(&targetArea->transform());
        if (!skip) co_await engine::Seconds(0.55f);
    }
    if (manager && manager->taskAnimator) manager->taskAnimator->Play("TaskComplete");
    if (GUIManager* gui = Hub()) gui->CheckHaptic();
    if (SoundManager* sound = soundManager_.get()) sound->RandomizeSfx2(sound->reward);
    if (!skip) co_await engine::Seconds(0.55f);
    if (nextTask) {
        nextTask->gameObject().SetActive(true);
    } else if (manager) {
        if (manager->taskHolder) manager->taskHolder->SetActive(false);
        if (manager->skipBtn) manager->skipBtn->SetActive(false);
    }
    if (!skip) co_await engine::Seconds(1.0f);
    if (isRateGame && !PrestigeLevelManager::IsPrestige()) {
        if (GUIManager* gui = Hub()) gui->ShowRateQuestion();
    }
    ScenesController* scenes = ScenesController::instance.get();
    const bool boughtWithGems = buildingZone && buildingZone->isPurchasedWithGems;
    // Opening the next cinema is tried only after the last task of an ordinary cinema outside
    // prestige, and not when the task's zone was bought with gems. If TryOpenLevel refuses, the
    // hub shows its coming-soon notice instead.
    if (IsLastTask && !PrestigeLevelManager::IsPrestige() && scenes && !scenes->IsCurrentSceneEvent() &&
        !boughtWithGems) {
        if (!scenes->TryOpenLevel()) {
            if (GUIManager* gui = Hub()) gui->ComingSoon();
        }
    }
    OnComplete.Invoke();
    // Switching off comes last, after the OnComplete listeners have run; from here on CheckIfDone
    // ignores reports to this task.
    gameObject().SetActive(false);
}

void TaskScript::LogMissionStart() {
    int missionID = AnalyticController::GetMissionID();
    AnalyticsParameters map =
        AnalyticController::GetMissionParams(buildingZone ? buildingZone->totalPrice : 0);
    map.Set("upgradesAvailable", GetActiveBuildingZoneCount());
    map.Set("cashstackAmount", GetCashStackAmount());
    map.Set("replayNumber", PrestigeLevelManager::GetLevel());
    map.Set("sc_balance", EconomicManager::GetCashAmount());
    map.Set("hc_balance", EconomicManager::gemsAmount());
    map.Set("missionID", missionID);
    map.Set("missionName", taskString);
    map.Set("customerSatisfaction", 0);
    parameters = map;
    AnalyticController::MissionStarted(map);
}

AnalyticsParameters TaskScript::MissionCompleteParameters(const std::string& missionName) {
    AnalyticsParameters map;
    map.Set("sc_balance", EconomicManager::GetCashAmount());
    map.Set("hc_balance", EconomicManager::gemsAmount());
    map.Set("cinemaName", SaveLoadSystem::GetCinemaNameCur(-1));
    map.Set("missionID", AnalyticController::GetMissionID());
    map.Set("replayNumber", PrestigeLevelManager::GetLevel());
    map.Set("missionName", missionName);
    // The visitors' mood joins with their mood manager; until then it reads 0.
    map.Set("customerSatisfaction", 0);
    return map;
}

void TaskScript::LogMissionComplete() {
    AnalyticsParameters map = MissionCompleteParameters(taskString);
    parameters = map;
    AnalyticController::MissionComplete(map);
}

int TaskScript::GetActiveBuildingZoneCount() {
    return static_cast<int>(engine::FindObjectsOfType<BuildingZone>(false).size());
}

int TaskScript::GetCashStackAmount() {
    // Inactive piles count too: their cash is still waiting for the player. Summed wide so that
    // many full piles cannot wrap.
    int64_t sum = 0;
    for (const CashStack* stack : engine::FindObjectsOfType<CashStack>(true))
        sum += stack->cashAmount;
    // Two piles of 1,500,000,000 add up to 3,000,000,000 and are reported as 2,147,483,647.
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

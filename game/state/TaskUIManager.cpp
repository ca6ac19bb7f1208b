/*
 * Keeps a level's chain of tasks: their order, the current number, the task bar and the stored
 * progress. Start collects and numbers the tasks and listens for the end of loading; Load restores
 * the number, and OnLoadedData then rebuilds the zones of earlier tasks and activates the current
 * one. From there the tasks drive it, calling UpdateTaskBar, IncrementTask and ShowTask as they
 * progress. The camera methods and SkipTask all act on the task at _currentTaskNumber. The tasks
 * must be counted before Load, which limits the stored number by that count.
 */
#include "game/state/TaskUIManager.h"

#include "game/events/BossCompetitionManager.h"
#include "game/events/DailyEvents.h"
#include "game/player/CameraControl.h"
#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/EndLevelDecorationSwitcher.h"
#include "game/state/MapUIManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskScript.h"
#include "game/state/ValueRange.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugManager.h"

#include <algorithm>

using engine::PlayerPrefs;

void TaskUIManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
    if (MapUIManager* map = GetComponent<MapUIManager>()) mapUIManager = engine::Ref<MapUIManager>(*map);
    // Only the saved task may run: a task left switched on in the level would start before the
    // load and replay the chain from its number. The load step switches the current one on.
    if (tasksHolder) {
        const engine::Transform& holder = tasksHolder->transform();
        for (int i = 0; i < holder.childCount(); ++i) {
            engine::GameObject& child = holder.GetChild(i).gameObject();
            if (child.GetComponent<TaskScript>()) child.SetActive(false);
        }
    }
}

// The bar and the skip button stay hidden until the first ShowTask. The tasks are numbered before
// the load listener is added, so OnLoadedData finds the list filled.
void TaskUIManager::Start() {
    AddToSavables();
    shopUIManager = ShopUIManager::instance;
    _TaskBar = engine::Animator::StringToHash("TaskPop");
    AddToTasks_And_AssignNumbers();
    if (skipBtn) skipBtn->SetActive(false);
    if (taskHolder) taskHolder->SetActive(false);
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) {
        // The save system is remembered so that OnDestroy takes the listener off the same object
        // it was added to. The listener holds a bare pointer to this manager and must not outlive
        // it.
        loadSource_ = SaveLoadSystem::instance;
        loadListener_ = save->OnLoadComplete.AddListener([this] { OnLoadedData(); });
    }
}

// The language is compared each frame, so a change made while a task is on the bar replaces its
// text without showing the task anew.
void TaskUIManager::Update() {
    TaskScript* task = shownTask_.get();
    if (!task || Locale::CurrentLanguage() == shownLanguage_) return;
    shownLanguage_ = Locale::CurrentLanguage();
    task->TranslateTask();
    if (taskDescription) taskDescription->SetText(task->taskTranslatedString);
}

void TaskUIManager::OnDestroy() {
    if (SaveLoadSystem* save = loadSource_.get()) save->OnLoadComplete.RemoveListener(loadListener_);
    loadSource_ = {};
}

// The order of the holder's children is the order of the chain, and children without a TaskScript
// take no number. Moving tasks in the level therefore changes what an already stored number points
// to.
void TaskUIManager::AddToTasks_And_AssignNumbers() {
    allTasks.clear();
    if (tasksHolder) {
        const engine::Transform& holder = tasksHolder->transform();
        for (int i = 0; i < holder.childCount(); ++i) {
            if (TaskScript* task = holder.GetChild(i).gameObject().GetComponent<TaskScript>())
                allTasks.emplace_back(*task);
        }
    }
    // The cinema's start number turns a place in the chain into a mission number: with a start of
    // 40, the third task gets taskNumber 2 and tondrelTaskNumber 42.
    int add = ScenesController::instance ? ScenesController::instance->GetStartNumberTaskCurrent() : 0;
    for (size_t i = 0; i < allTasks.size(); ++i) {
        allTasks[i]->AssignTaskNumber(static_cast<int>(i), add);
        // The chain ends with its last task whatever the level data marks.
        allTasks[i]->IsLastTask = i + 1 == allTasks.size();
    }
    // Only tasks count: a holder child without a task would leave the chain never finished.
    totalTaskCount = static_cast<int32_t>(allTasks.size());
    // A record running from 40 to 52 expects 12 tasks. A mismatch is only logged, and the counted
    // total stays in force; event scenes are not checked.
    SceneData* current =
        ScenesController::instance ? ScenesController::instance->GetCurrentSceneData() : nullptr;
    if (current && !current->IsEventScene &&
        current->maxTaskNumber - current->minTaskNumber != totalTaskCount) {
        engine::Debug::LogWarning("[TaskUIManager] " + current->sceneName + " holds " +
                                  std::to_string(totalTaskCount) + " tasks but its record counts " +
                                  std::to_string(current->maxTaskNumber - current->minTaskNumber));
    }
}

// With a restored number of 3, tasks 0, 1 and 2 get their zones built through FastSkip, without
// the finish sequence. Tasks that have no zone are passed over.
void TaskUIManager::OnLoadedData() {
    for (int i = 0; i < _currentTaskNumber && i < static_cast<int>(allTasks.size()); ++i) {
        if (allTasks[static_cast<size_t>(i)]) allTasks[static_cast<size_t>(i)]->FastSkip();
    }
    ActivateFirstTask();
    std::string data = DebugData();
    AnalyticController::DebugAnalytic("DebugTaskNumberLoad", data);
    engine::Debug::Log("DebugTaskNumberLoad:" + data);
}

void TaskUIManager::ActivateFirstTask() {
    // A finished chain has its number equal to the count of tasks, so no task is activated.
    if (_currentTaskNumber < 0 || _currentTaskNumber >= static_cast<int>(allTasks.size())) return;
    TaskScript* task = allTasks[static_cast<size_t>(_currentTaskNumber)].get();
    if (!task) return;
    task->gameObject().SetActive(true);
    task->amount = currentTaskAmount;
}

// Setting the same number raises no event. When task 4 completes, IncrementTask moves to 5 and
// raises it; ShowSequence of task 5 then sets 5 again and listeners hear nothing twice.
void TaskUIManager::SetCurrentTaskNumber(int value) {
    if (value == _currentTaskNumber) return;
    _currentTaskNumber = value;
    OnTaskNumberChanged.Invoke(value);
}

// Never below the cinema's start number, so a stored 0 in a cinema starting at 40 reads as 40.
int TaskUIManager::TondrelMainTaskNumber() const {
    int min = ScenesController::instance ? ScenesController::instance->GetStartNumberTaskCurrent() : 0;
    return std::max(tondrelMainTaskNumber, min);
}

// There is no upper limit: completing the last of 12 tasks gives 12, the value that stands for a
// finished chain here and in Load.
void TaskUIManager::IncrementTask() {
    ++_currentTaskNumber;
    OnTaskNumberChanged.Invoke(_currentTaskNumber);
}

void TaskUIManager::UpdateTaskBar(int amount, int maxAmount) {
    // A count of 6 for a target of 5 leaves the text, the fill and currentTaskAmount at their last
    // values.
    if (amount > maxAmount) return;
    if (taskAmount) taskAmount->SetText(std::to_string(amount) + "/" + std::to_string(maxAmount));
    currentTaskAmount = amount;
    taskFillAmount = TaskMaxValue == 0.0f ? 0.0f : static_cast<float>(amount) / TaskMaxValue;
    TaskMaxValue = static_cast<float>(maxAmount);
    if (taskFillImage && taskFillImage->fillAmount() != taskFillAmount)
        taskFillImage->SetFillAmount(taskFillAmount);
}

void TaskUIManager::UpdateTaskStats(const std::string& text, const std::string& icon) {
    if (taskHolder) taskHolder->SetActive(true);
    // The skip button shows only when a DebugManager exists and its ShowFPS is on.
    if (skipBtn)
        skipBtn->SetActive(DebugManager::instance && static_cast<bool>(DebugManager::instance->ShowFPS));
    if (taskAnimator) taskAnimator->Play(_TaskBar);
    if (taskDescription) taskDescription->SetText(text);
    if (taskImage) taskImage->sprite = icon;
}

// The text is translated first because UpdateTaskStats displays the stored result. Noting the task
// and the language lets Update tell when that text is out of date.
void TaskUIManager::ShowTask(TaskScript& task) {
    task.TranslateTask();
    shownTask_ = engine::Ref<TaskScript>(task);
    shownLanguage_ = Locale::CurrentLanguage();
    UpdateTaskStats(task.taskTranslatedString, task.taskSprite);
}

void TaskUIManager::NavigateToTask() {
    CameraControl* camera = CameraControl::instance.get();
    if (!camera) return;
    // The range test also covers a finished chain, whose number is one past the last index; the
    // camera then turns to the player.
    if (_currentTaskNumber >= 0 && _currentTaskNumber < static_cast<int>(allTasks.size()) &&
        allTasks[static_cast<size_t>(_currentTaskNumber)]) {
        camera->AddAndRemoveFromCamera(&allTasks[static_cast<size_t>(_currentTaskNumber)]->transform(), 0.0f,
                                       1.9f);
    } else if (PlayerController::instance) {
        camera->AddAndRemoveFromCamera(&PlayerController::instance->transform(), 0.0f, 0.0f);
    }
}

void TaskUIManager::ShowNewArea(engine::Transform* target) {
    if (CameraControl::instance) CameraControl::instance->AddAndRemoveFromCamera(target, 0.0f, 2.5f);
}

void TaskUIManager::_NavigateOnClick() {
    AnalyticController::UIInteraction("NavigateButton");
    Not_Interrupted_Navigate();
}

// Idle means that the player is the first camera target and smoothTime equals hardSmoothTime
// exactly; any other value counts as a move in progress. True also guarantees that the camera and
// the player exist, which NavigateToLevelEnding relies on when it uses both without a test.
bool TaskUIManager::CameraIdle() const {
    CameraControl* camera = CameraControl::instance.get();
    if (!camera || !PlayerController::instance || camera->cameraTargets.empty()) return false;
    return camera->cameraTargets.front().get() == &PlayerController::instance->transform() &&
           camera->smoothTime == camera->hardSmoothTime;
}

void TaskUIManager::Not_Interrupted_Navigate() {
    if (!CameraIdle()) return;
    GUIManager::ClickFeedback(SoundManager::instance.get(), GUIManager::instance.get());
    NavigateToTask();
}

void TaskUIManager::NavigateToLevelEnding() {
    if (!CameraIdle()) return;
    CameraControl* camera = CameraControl::instance.get();
    EndLevelDecorationSwitcher* end = engine::FindObjectOfType<EndLevelDecorationSwitcher>(true);
    engine::Transform* spawn = end ? end->_previewSpawnPoint.get() : nullptr;
    // The second child must be active for the camera to visit the first one. The count is tested
    // before GetChild(1), and with fewer than two children the camera goes to the player without
    // click feedback.
    if (spawn && spawn->childCount() >= 2 && spawn->GetChild(1).gameObject().activeInHierarchy()) {
        GUIManager::ClickFeedback(SoundManager::instance.get(), GUIManager::instance.get());
        camera->AddAndRemoveFromCamera(&spawn->GetChild(0), 0.0f, 1.5f);
    } else {
        camera->AddAndRemoveFromCamera(&PlayerController::instance->transform(), 0.0f, 0.0f);
    }
}

// The click is answered at once and only the camera waits. NavigateToTask reads the number when it
// runs, so if the chain moves on during the delay the camera goes to the newer task. CameraIdle is
// not asked here.
void TaskUIManager::DelayNavigateToTask(float time) {
    GUIManager::ClickFeedback(SoundManager::instance.get(), GUIManager::instance.get());
    Invoke(&TaskUIManager::NavigateToTask, time);
}

void TaskUIManager::SkipTask() {
    if (isTaskInProgress) return;
    StartCoroutine(SkipSequence());
}

// The flag drops further presses for minimumTaskDuration of real time, which does not follow the
// game's clock. The task's own SkipTask leaves _currentTaskNumber alone, so until the next task is
// shown this index still names the skipped one.
engine::Sequence TaskUIManager::SkipSequence() {
    isTaskInProgress = true;
    if (_currentTaskNumber >= 0 && _currentTaskNumber < static_cast<int>(allTasks.size()) &&
        allTasks[static_cast<size_t>(_currentTaskNumber)]) {
        allTasks[static_cast<size_t>(_currentTaskNumber)]->SkipTask();
    }
    co_await engine::RealSeconds(minimumTaskDuration);
    isTaskInProgress = false;
}

void TaskUIManager::ComingSoon() {
    if (SoundManager::instance) SoundManager::instance->RandomizeSfx(SoundManager::instance->reward);
    if (GUIManager::instance) GUIManager::instance->CheckHaptic();
    if (taskHolder) taskHolder->SetActive(false);
}

// Gives text such as curLevel:2;curTask:5;globalTask:45, with globalTask at 0 when there is no
// ScenesController.
std::string TaskUIManager::DebugData() const {
    int mission = ScenesController::instance ? ScenesController::instance->GetMissionID() : 0;
    return "curLevel:" + std::to_string(engine::SceneManager::GetActiveScene().buildIndex) +
           ";curTask:" + std::to_string(_currentTaskNumber) + ";globalTask:" + std::to_string(mission);
}

// Each key is a fixed prefix followed by a scene's id, which keeps the cinemas' numbers apart. The
// forms without an argument use the current scene. Save, Load and ResetSave must build their keys
// the same way, or stored progress is no longer found.
std::string TaskUIManager::GetKey() {
    return currentTaskStr + SaveLoadSystem::GetSceneID();
}
std::string TaskUIManager::GetKey(int sceneId) {
    return currentTaskStr + SaveLoadSystem::GetSceneID(sceneId);
}
std::string TaskUIManager::GetTondrelKey() {
    return currentTondrelTaskStr + SaveLoadSystem::GetSceneID();
}
std::string TaskUIManager::GetTondrelKey(int sceneId) {
    return currentTondrelTaskStr + SaveLoadSystem::GetSceneID(sceneId);
}
std::string TaskUIManager::GetKeyTotalTasks() {
    return totalTaskPerformedStr + SaveLoadSystem::GetSceneID();
}
std::string TaskUIManager::GetKeyTotalTasks(int sceneId) {
    return totalTaskPerformedStr + SaveLoadSystem::GetSceneID(sceneId);
}

// Works for a cinema whose scene is not running. Its task count is not at hand, so the limit is
// the general one rather than the chain's length as in Load. A cinema with nothing stored reads as
// 0.
int TaskUIManager::GetCurTaskBySceneID(int id) {
    const std::string key = currentTaskStr + SaveLoadSystem::GetSceneID(id);
    return ClampToRange("Stored '" + key + "'", PlayerPrefs::GetInt(key, 0), 0, SceneData::kTaskNumberLimit);
}

void TaskUIManager::AddToSavables() {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
}

void TaskUIManager::Save() {
    PlayerPrefs::SetInt(GetKey(), _currentTaskNumber);
    PlayerPrefs::SetInt(GetKeyTotalTasks(), totalTaskCount);
    PlayerPrefs::SetInt(GetTondrelKey(), tondrelMainTaskNumber);
    // No flush here: the save cycle flushes once after its last part.
    std::string data = DebugData();
    AnalyticController::DebugAnalytic("DebugTaskNumberSave", data);
    engine::Debug::Log("DebugTaskNumberSave:" + data);
}

void TaskUIManager::Load() {
    // Stored numbers feed the chain's and the mission numbering's arithmetic: a number past the
    // chain means it is done; a mission number stays within the cinemas' range.
    const std::string key = GetKey();
    // With 12 tasks, a stored 15 becomes 12 and a stored -3 becomes 0. If the tasks were not yet
    // counted, the upper limit would be 0 and the progress would restart.
    SetCurrentTaskNumber(
        ClampToRange("Stored '" + key + "'", PlayerPrefs::GetInt(key, 0), 0, totalTaskCount));
    (void)PlayerPrefs::GetInt(GetKeyTotalTasks(), 0);
    const std::string tondrelKey = GetTondrelKey();
    tondrelMainTaskNumber = ClampToRange("Stored '" + tondrelKey + "'", PlayerPrefs::GetInt(tondrelKey, 0), 0,
                                         SceneData::kTaskNumberLimit);
    // The features that open by stored flags show their buttons.
    // The map may sit on its own object: then the level's map screen answers.
    if (!mapUIManager && MapUIManager::instance) mapUIManager = MapUIManager::instance;
    // These checks come after both numbers are restored, and a feature that the level does not
    // have is passed over.
    if (MapUIManager* map = mapUIManager.get()) map->CheckToOpenMap();
    if (ShopUIManager* shop = shopUIManager.get()) shop->CheckToOpenShop();
    if (DailyEvents* daily = dailyEvents.get()) daily->CheckToOpenDailyEvents();
    if (BossCompetitionManager* boss = bossCompetitionManager.get()) boss->CheckToOpenBossCompetition();
}

// Listeners hear of the reset only if the number was not already 0. The count is cleared too, so
// Load would limit any number to 0 until AddToTasks_And_AssignNumbers counts again.
void TaskUIManager::ResetSave() {
    SetCurrentTaskNumber(0);
    tondrelMainTaskNumber = 0;
    totalTaskCount = 0;
    PlayerPrefs::DeleteKey(GetKey());
    PlayerPrefs::DeleteKey(GetKeyTotalTasks());
    PlayerPrefs::DeleteKey(GetTondrelKey());
}

/*
 * Runs the film festival within a level: after a delay it finds the level's task objects, listens
 * to them, decides whether the festival may begin and then drives its countdown. Control goes from
 * Start through Init and InitSequence to StartEvent, and a task change leads back to Init until
 * _isEventStarted is set. That flag also keeps the timer loop alive. State is asked of
 * FilmFestivalData anew, while the chosen window is held in _currentSchedule.
 */
#include "game/events/FilmFestivalManager.h"

#include "game/events/ScenesPrestigeEvent.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskProgress.h"
#include "game/state/TaskUIManager.h"
#include "game/state/TriggerEndLevel.h"
#include "game/ui/TimeConverter.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

void FilmFestivalManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void FilmFestivalManager::Start() {
    if (!lateCheckStarted_) {
        lateCheckStarted_ = true;
        StartCoroutine(LateTaskCheck());
    }
    Init();
}

void FilmFestivalManager::OnDestroy() {
    Unsubscribe();
    RemoveButtonListeners();
}

std::string FilmFestivalManager::PREFIX() {
    FilmFestivalManager* manager = instance.get();
    if (manager && manager->filmFestivalData) return manager->filmFestivalData->prefix;
    // Without a manager or its data, a temporary asset supplies the default prefix. The string is
    // returned by value, so it outlives the temporary.
    return FilmFestivalData{}.prefix;
}

EventState FilmFestivalManager::CurrentEventState() const {
    return filmFestivalData ? filmFestivalData->GetEventState() : EventState::Inactive;
}

bool FilmFestivalManager::IsCurrentSceneEvent() const {
    ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->IsCurrentSceneEvent();
}

int FilmFestivalManager::CurrentTaskNumber() const {
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    return tasks ? tasks->currentTaskNumber() : 0;
}

bool FilmFestivalManager::IsActiveAndMinTaskCount() const {
    // The task manager is tested separately because CurrentTaskNumber gives 0 without one, which
    // would pass if _minTaskCount were 0.
    return TaskUIManager::instance && CurrentEventState() == EventState::Active &&
           CurrentTaskNumber() >= _minTaskCount;
}

bool FilmFestivalManager::IsActiveAndMinTaskCountAndIsCurrentSceneEvent() const {
    return IsActiveAndMinTaskCount() && IsCurrentSceneEvent();
}

// ---- level start ----

engine::Sequence FilmFestivalManager::LateTaskCheck() {
    // A second chance: if InitSequence gave up before Subscribe, no task listener exists, and this
    // check can still lead to Init once the task manager is there.
    co_await engine::Seconds(kLateTaskCheck);
    CheckTask(CurrentTaskNumber());
}

void FilmFestivalManager::Init() {
    // Cancels a start that is still waiting, so several task changes in a row leave one pending
    // sequence, with its delay counted from the last of them.
    StopCoroutine(initSequence_);
    initSequence_ = StartCoroutine(InitSequence());
}

engine::Sequence FilmFestivalManager::InitSequence() {
    co_await engine::Seconds(_delayBeforeSpawnInSeconds);
    if (!TakeLevelParts()) co_return;
    // Subscribing comes before the readiness test so that a player who is short of tasks now is
    // picked up by a later task change.
    Subscribe();
    if (IsEventReady()) StartEvent();
}

bool FilmFestivalManager::TakeLevelParts() {
    _taskUiManager = TaskUIManager::instance;
    _scenesPrestigeEvent = ScenesPrestigeEvent::instance;
    // Names just the first missing part. A missing ScenesPrestigeEvent does not stop the festival,
    // since StartEvent tests for it before use.
    const char* missing =
        !_taskUiManager ? "task manager" : (!TaskProgress::instance ? "task progress bar" : nullptr);
    if (!missing) return true;
    engine::Debug::LogError("[FFManager] '" + gameObject().name() + "': the level has no " + missing +
                            "; the film festival stays off here");
    return false;
}

void FilmFestivalManager::Subscribe() {
    engine::Ref<FilmFestivalManager> self(this);
    // listenedTasks_ records which object holds the listener, so a repeated Init with the same
    // task manager adds no second one. When the manager has changed, the old listener is removed
    // first.
    if (TaskUIManager* tasks = _taskUiManager.get(); tasks && listenedTasks_.get() != tasks) {
        if (TaskUIManager* old = listenedTasks_.get()) old->OnTaskNumberChanged.RemoveListener(taskListener_);
        taskListener_ = tasks->OnTaskNumberChanged.AddListener([self](int task) {
            if (FilmFestivalManager* manager = self.get()) manager->CheckTask(task);
        });
        listenedTasks_ = _taskUiManager;
    }
    if (TaskProgress* progress = TaskProgress::instance.get();
        progress && listenedProgress_.get() != progress) {
        if (TaskProgress* old = listenedProgress_.get())
            old->OnEventFinished.RemoveListener(finishedListener_);
        finishedListener_ = progress->OnEventFinished.AddListener([self] {
            if (FilmFestivalManager* manager = self.get()) manager->OnEventFinished();
        });
        listenedProgress_ = TaskProgress::instance;
    }
}

void FilmFestivalManager::Unsubscribe() {
    // Uses the remembered objects because the current instances may have been replaced since.
    // Clearing the references afterwards lets a later Subscribe attach again.
    if (TaskUIManager* tasks = listenedTasks_.get()) tasks->OnTaskNumberChanged.RemoveListener(taskListener_);
    if (TaskProgress* progress = listenedProgress_.get())
        progress->OnEventFinished.RemoveListener(finishedListener_);
    listenedTasks_ = {};
    listenedProgress_ = {};
}

// The argument is ignored and the number read from the task manager, so the late check and the
// listener follow one rule.
void FilmFestivalManager::CheckTask(int /*task*/) {
    if (!_taskUiManager) _taskUiManager = TaskUIManager::instance;
    if (!_taskUiManager || _isEventStarted) return;
    if (_taskUiManager->currentTaskNumber() >= _minTaskCount) Init();
}

bool FilmFestivalManager::IsEventReady() {
    FilmFestivalData* data = filmFestivalData.get();
    if (!data) {
        engine::Debug::LogError("[FFManager] '" + gameObject().name() + "' has no festival data");
        return false;
    }
    // With _minTaskCount at 5, an unforced festival at task 4 stops here and its tutorial keys are
    // deleted, while a forced one passes. IsActiveAndMinTaskCount has no such exception and still
    // asks for 5.
    if (data->GetEventState() == EventState::Inactive ||
        (!data->IsForceEnableEvent() && CurrentTaskNumber() < _minTaskCount)) {
        ResetEventProgress();
        return false;
    }
    _currentSchedule = data->GetCurrentSchedule();
    OnDataReady.Invoke(data);
    engine::Debug::Log("<color=green>FilmFestival=" + data->name() + "</color>");
    return true;
}

void FilmFestivalManager::ResetEventProgress() {
    FilmFestivalData defaults;
    const FilmFestivalData& data = filmFestivalData ? *filmFestivalData : defaults;
    engine::PlayerPrefs::DeleteKey(data.FF_Tutorial_Save());
    engine::PlayerPrefs::DeleteKey(data.FF_Preview_Tutorial_Save());
    engine::Debug::Log("Event progress has been reset.");
}

// ---- the running festival ----

void FilmFestivalManager::StartEvent() {
    if (_isEventStarted) return;
    FilmFestivalData* data = filmFestivalData.get();
    if (!data) return;
    // A first launch during preview opens no live panel here; the state has to be Active as well.
    if (data->GetEventState() == EventState::Active && !engine::PlayerPrefs::HasKey(data->FF_Tutorial_Save()))
        _OpenLivePanel();
    // Set before the timer starts, because TimerSequence loops only while this is true.
    _isEventStarted = true;
    StopCoroutine(timerSequence_);
    timerSequence_ = StartCoroutine(TimerSequence());
    if (ScenesPrestigeEvent* sw = _scenesPrestigeEvent.get())
        sw->Init(data->GetCurrentScene(), data->GetCurrentSceneIndex());
    UpdateButtons();
    if (IsCurrentSceneEvent()) SetEndLevelType();
}

void FilmFestivalManager::SetEndLevelType() const {
    TriggerEndLevel* trigger = TriggerEndLevel::instance.get();
    if (!trigger) trigger = engine::FindObjectOfType<TriggerEndLevel>(true);
    if (!trigger) {
        engine::Debug::LogError("TriggerEndLevel not found");
        return;
    }
    trigger->SetEndLevelType(EndLevelType::FilmFestival);
}

engine::Sequence FilmFestivalManager::TimerSequence() {
    while (_isEventStarted) {
        // The state is asked for at each step, so the countdown can move from the preview's end to
        // the festival's end without a restart.
        ShowTimer(CurrentEventState() == EventState::Preview);
        // ShowTimer may have ended the festival, and leaving here avoids one more wait.
        if (!_isEventStarted) co_return;
        co_await engine::Seconds(kTimerStep);
    }
}

void FilmFestivalManager::ShowTimer(bool isPreview) {
    const FilmFestivalData* data = filmFestivalData.get();
    if (!data) return;
    const engine::TimeSpan left = isPreview ? data->TimeLeftToEndPreviewPeriod(_currentSchedule)
                                            : data->TimeLeftToEnd(_currentSchedule);
    // In preview, running out only skips the label update, since a later step can already be
    // counting the live festival. Outside preview it stops the event.
    if (left.TotalSeconds() <= 0.0 && _isEventStarted) {
        if (!isPreview) StopEvent();
        return;
    }
    const std::string text = TimeConverter::TimeSpanToString(left);
    for (const engine::Ref<engine::Text>& label : _timerTexts)
        if (engine::Text* t = label.get()) t->text = text;
}

void FilmFestivalManager::OnEventFinished() {
    StartCoroutine(FinishedPanelSequence());
}

engine::Sequence FilmFestivalManager::FinishedPanelSequence() {
    // This delay is in real seconds, unlike the engine::Seconds waits in the sequences above.
    co_await engine::RealSeconds(kFinishedPanelDelay);
    _OpenFinalPanel();
}

#pragma once
// Runs the film festival inside a level: the preview and live buttons and panels in the cinemas,
// the counter, purchase blocks, time left and final panel in the event level. Its PREFIX scopes
// the festival's keys and, through the save cycle, the event level's keys.
//
// Once per level start (0.9 s in, again whenever the task number changes while not started, and
// once after 60 s) it asks whether the festival is ready; a ready festival starts once, with the
// preview button (Preview) or the live button and the event level's shop (Active), and a
// one-second timer that stops it when its window is over. Panels and buttons live in
// FilmFestivalManager_UI.cpp.
//
// A level without a task manager or a task progress bar gets an error line and no festival.

#include "game/events/FilmFestivalData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/time/Sequence.h"

#include <optional>
#include <string>
#include <vector>

class BlockFilmFestivalIAPUI;
class ConfirmationLabel;
class CurrencyUI;
class GC_Discount_Block_Controller;
class ScenesPrestigeEvent;
class TaskProgress;
class TaskUIManager;

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class FilmFestivalManager : public engine::Behaviour {
public:
    static inline engine::Ref<FilmFestivalManager> instance; // the last one created wins

    static constexpr float kTimerStep = 1.0f;          // seconds of game time between timer texts
    static constexpr float kLateTaskCheck = 60.0f;     // seconds of game time to the one-shot check
    static constexpr float kTransitionDelay = 0.2f;    // real seconds behind the loading screen
    static constexpr float kFinishedPanelDelay = 0.6f; // real seconds after the chain is done

    // ---- level data ----
    engine::Ref<FilmFestivalData> filmFestivalData;
    float _delayBeforeSpawnInSeconds = 0.9f; // game time from Init to the readiness test
    int32_t _minTaskCount = 0;
    std::vector<engine::Ref<engine::Text>> _timerTexts;
    engine::Ref<engine::GameObject> _previewPanel; // each panel opens with the state "Pop"
    engine::Ref<engine::GameObject> _tutorialPanel;
    engine::Ref<engine::GameObject> _livePanel;
    engine::Ref<engine::GameObject> _finalPanel;
    engine::Ref<ConfirmationLabel> _confirmationLabel;
    engine::Ref<engine::Button> _liveButton;
    engine::Ref<engine::GameObject> _liveButtonObject;
    engine::Ref<engine::Button> _liveOkButton;
    engine::Ref<engine::Button> _previewButton;
    engine::Ref<engine::GameObject> _previewButtonObject;
    engine::Ref<engine::Button> _previewOkButton;
    engine::Ref<engine::GameObject> _tutorialToLevelBlock; // the tutorial's way into the event level
    engine::Ref<engine::GameObject> _tutorialCloseBlock;   // or its close button
    engine::Ref<engine::Text> _finalRewardText;
    std::vector<engine::Ref<GC_Discount_Block_Controller>> _popUpBlocks;
    engine::Ref<engine::GameObject> _discountSign;

    // ---- state ----
    engine::Ref<TaskUIManager> _taskUiManager;
    engine::Ref<ScenesPrestigeEvent> _scenesPrestigeEvent;
    engine::Ref<CurrencyUI> _currencyUI;                // event level: the festival counter
    engine::Ref<BlockFilmFestivalIAPUI> _blockIapUI;    // event level: the small shop block
    engine::Ref<BlockFilmFestivalIAPUI> _blockIapUIBig; // event level: the large shop block

    // ---- notices ----
    engine::Event<FilmFestivalData*> OnDataReady;
    engine::Event<> OnEventStops;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The festival's key prefix: the data asset's `prefix`, "FilmFestivalEvent" by default.
    static std::string PREFIX();

    FilmFestivalData* FilmFestivalDataAsset() const { return filmFestivalData.get(); }
    bool IsEventStarted() const { return _isEventStarted; }
    // The asset's state; Inactive without an asset.
    EventState CurrentEventState() const;
    bool IsCurrentSceneEvent() const;
    // State Active and the level's task number at least _minTaskCount (a forced festival too).
    bool IsActiveAndMinTaskCount() const;
    bool IsActiveAndMinTaskCountAndIsCurrentSceneEvent() const;
    const std::optional<EventDateSchedule>& CurrentSchedule() const { return _currentSchedule; }

    // Restarts the delayed readiness test (see the class comment).
    void Init();
    // Not ready below the minimum task (unforced) or while Inactive: the tutorial keys go.
    // Ready: the current window is taken and OnDataReady raised.
    bool IsEventReady();
    // Once per level: panels, timer, the level switch, the buttons and the end trigger's type.
    void StartEvent();
    // The window is over: buttons and shop gone, the final panel, keys deleted, OnEventStops.
    void StopEvent();
    // Deletes prefix + "_tutorial" and prefix + "_preview_tut".
    void ResetEventProgress();
    // Task-number listener: a festival not yet started is tested again from the minimum on.
    void CheckTask(int task);
    void UpdateButtons();
    // Writes the time left into every timer label, or stops a festival whose window is over.
    void ShowTimer(bool isPreview);
    // Event level only: the festival counter and the two shop blocks, each made once.
    void InitUI();

    // ---- handlers bound in level data and to the buttons ----
    void _OpenLivePanel();
    void _CloseLivePanel();
    void _OpenTutorialPanel();
    void _CloseTutorialPanel();
    void _OpenPreviewPanel();
    void _ClosePreviewPanel();
    void _OpenFinalPanel();
    void _CloseFinalPanel();
    void _OpenConfirmationPanel();
    void _CloseConfirmationPanel();
    // Loading screen, 0.2 real seconds, then the level switch in or out of the event level.
    void TransitionToEventLevel();
    // Listener of the task progress bar's chain-finished notice: the final panel 0.6 s later.
    void OnEventFinished();

protected:
    bool _isEventStarted = false;
    std::optional<EventDateSchedule> _currentSchedule;

private:
    engine::Sequence InitSequence();
    engine::Sequence LateTaskCheck();
    engine::Sequence TimerSequence();
    engine::Sequence TransitionSequence();
    engine::Sequence FinishedPanelSequence();
    // Takes the level's task manager, task progress bar and switch; false (with an error line)
    // when the level lacks one of the first two.
    bool TakeLevelParts();
    void Subscribe();
    void Unsubscribe();
    void EnableLiveButton();
    void EnablePreviewButton();
    void SetEndLevelType() const;
    void RemoveButtonListeners();
    int CurrentTaskNumber() const;

    engine::SequenceId initSequence_;
    engine::SequenceId timerSequence_;
    bool lateCheckStarted_ = false;
    engine::Ref<TaskUIManager> listenedTasks_;
    engine::Ref<TaskProgress> listenedProgress_;
    engine::ListenerId taskListener_ = 0;
    engine::ListenerId finishedListener_ = 0;
};

#pragma once
// The daily quests: a set of taskAmount tasks that lives 24 hours of local wall-clock time from its
// start, worked strictly in order; each finished task pays its tokens (domination credits) when
// claimed on its row, and the finished set pays a total reward. Days 1 and 2 use the predefined
// lists, later days are drawn from the catalogue by logic group; from a given task of the chain a
// side task to build one zone leads the set. Every key is global. The screens (panel, rows, HUD
// button, onboarding) live in DailyEvents_UI.cpp.

#include "game/events/DailyTask.h"
#include "game/state/CurrencyType.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/time/Sequence.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class BuildingZone;
class DailyEventTracker;
class DailyEventUI;
class ItemGiver;

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
} // namespace engine

class DailyEvents : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* EnabledDailyEventButtonKey = "EnabledDailyEventButton";
    static constexpr const char* TasksDataKey = "DailyEvent_TasksData";
    static constexpr const char* CurrentTaskKey = "DailyEvent_CurrentTask";
    static constexpr const char* RewardReadyKey = "DailyEvent_RewardReady";
    static constexpr const char* RewardTakenKey = "DailyEvent_RewardTaken";
    static constexpr const char* IterationKey = "DailyEvent_Iteration";
    static constexpr const char* TutorialKey = "daily_task_tut";
    static constexpr float kClaimDelay = 0.3f;      // game seconds from a claim to its credit
    static constexpr float kOnboardingDelay = 0.6f; // game seconds from the first opening

    // ---- level data: rules ----
    bool logs = false;
    int32_t EventDelaySeconds = 86400;
    int32_t taskAmount = 5;
    CurrencyType totalRewardType = CurrencyType::gems;
    int32_t totalRewardAmount = 0;
    CurrencyType totalRewardTypeEvent = CurrencyType::filmTickets;
    int32_t totalRewardAmountEvent = 0;
    std::vector<engine::Ref<DailyTaskInfo>> tasks; // the catalogue
    std::vector<engine::Ref<DailyTaskInfo>> FirstDayTasks;
    std::vector<engine::Ref<DailyTaskInfo>> SecondDayTasks;
    engine::Ref<DailyTaskInfo> sideTask;
    std::vector<engine::Ref<BuildingZone>> buildingZones; // side-task candidates, by priority
    std::vector<engine::Ref<BuildingZone>> buildingZonesIgnoreList;
    int32_t AddSideBZafterTaskN = 40;
    float delayUpdate = 0.5f;
    std::string timerName = "DailyEventsTimer";

    // ---- level data: screens ----
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::GameObject> onboradingUI;
    engine::Ref<engine::Animator> onboardingAnim;
    engine::Ref<engine::GameObject> dailyEventsBtn; // the HUD's daily quests button
    engine::Ref<engine::GameObject> redSignOnButton;
    engine::Ref<engine::GameObject> completeIcon;
    engine::Ref<engine::Animator> completeIconAnim;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> timerOnBtn;
    engine::Ref<engine::Text> totalRewardText;
    engine::Ref<engine::Text> totalProgressPercent;
    engine::Ref<engine::Slider> totalProgresSlider;
    engine::Ref<engine::Button> totalRewardBtn;
    engine::Ref<engine::GameObject> progressTextLabel;
    engine::Ref<engine::Image> totalRewardIcon;
    engine::Ref<DailyEventUI> dailyEventUI; // the row template
    engine::Ref<engine::Transform> gridParent;

    // ---- state ----
    int32_t currentTask = 0;
    int32_t currentIteration = -1; // the day counter; -1: never started on this device
    bool isTotalRewardTaken = false;
    bool isTotalRewardReady = false;
    bool useTicket = false;
    bool isTimerNeedsCheck = false;
    std::vector<engine::Ref<ItemGiver>> itemGivers;
    std::map<DailyTaskLogic, std::vector<const DailyTaskInfo*>> tasksByLogic;
    std::vector<std::shared_ptr<DailyTask>> selectedTasks;
    std::set<const DailyTaskInfo*> selectedTasksSet;
    engine::Ref<DailyEventTracker> tracker;
    std::vector<engine::Ref<DailyEventUI>> dailyEventsUIs;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // ---- ISavable ----
    void AddToSavables() override {}
    void Save() override;
    void Load() override;
    void ResetSave() override;

    void StartEvent();
    void CheckToOpenDailyEvents();
    // First call only: writes the enabled key and starts day 1 (replacing any running set).
    void _EnableDailyEvents();
    // Replaces the task at `index`; the old task stays when the catalogue has no replacement.
    void ChangeTask(const DailyTask& task, int index);
    void ChangeDailyTask_AdsFinished();
    void TakeTotalReward();
    void OnTaskCompleted(DailyTaskType type);

    std::optional<DailyTaskType> GetCurrentTaskType() const;
    bool IsTaskCompleatedOrActive(const DailyTask& task) const;
    int GetTaskId(const DailyTask& task) const;
    int GetCompletedTaskAmount() const;
    // A Delivery info is deliverable only while an active giver of the level gives its good.
    bool IsDeliverable(const DailyTaskInfo& info) const;

    // ---- screens ----
    void _ShowDailyEventUI();
    void _CloseDailyEventUI();
    void ClosePanelSilent();
    void _OpenOndboardingUI();
    void _CloseOndboardingUI();
    void UpdateUI();
    void InitUI();
    void SendAnalytics_RvWatched(int taskNumber = 0);
    // The button's "H h MM m" text and, while the panel shows, the panel's "HH:MM:SS".
    void UpdateTimerTexts();

    // ---- developer operations ----
    void RestartTask(int i);
    void RestartCurrentTask();
    void RestartEvent();
    void RestartEventFull();
    void IncrementCurrentTask();
    void IncrementCurrentTask5();
    void IncrementCurrentTask50();
    void FinishCurrentTask();
    void FinishAll();
    void SetTimer10();

    // Credits a claimed row's tokens after the wait; called by the rows.
    engine::Sequence ClaimTaskReward(std::shared_ptr<DailyTask> task);

private:
    void DevLog(const std::string& text) const;
    void RebuildTasksByLogic();
    void GenerateDailyTasks();
    // A random info of `from` that is deliverable, not in the set and of no type the set holds.
    const DailyTaskInfo* PickUniqueTask(const std::vector<const DailyTaskInfo*>& from) const;
    // The catalogue less the set's types, `changedType` and what cannot be delivered.
    const DailyTaskInfo* PickReplacement(DailyTaskType changedType) const;
    std::shared_ptr<DailyTask> NewTask(const DailyTaskInfo& info, float fraction, bool lowerAtFull) const;
    BuildingZone* FindSideTaskZone() const;
    std::string ZoneName(const BuildingZone& zone) const;
    void RegisterWithTracker();
    void DestroyRows();
    void ReportQuestStarted(int index) const;
    void Subscribe();
    void Unsubscribe();
    bool LoadRunningSet(const std::string& text);
    void IncrementCurrent(int amount);
    engine::Sequence TotalRewardSequence();
    engine::Sequence OnboardingSequence();
    engine::Sequence FinishAllSequence();

    // Claims whose credit has not run yet: saved as not taken, so a level change in the wait
    // leaves them to claim again instead of losing them.
    std::set<const DailyTask*> pendingClaims_;
    bool pendingTotal_ = false;
    float delayCounter_ = 0.0f;
    bool started_ = false;
    engine::ListenerId amountListener_ = 0;
    engine::ListenerId completedListener_ = 0;
};

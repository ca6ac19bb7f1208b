#pragma once
// The level's task chain: the tasks under one holder in child order, the current task number and
// its notice, the task bar, the camera's guide to the current task and the chain's keys.

#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
class Transform;
} // namespace engine
class BossCompetitionManager;
class DailyEvents;
class MapUIManager;
class SaveLoadSystem;
class ShopUIManager;
class TaskScript;

class TaskUIManager : public engine::Behaviour, public ISavable {
public:
    static inline engine::Ref<TaskUIManager> instance;
    static constexpr const char* currentTaskStr = "current_task_number";
    static constexpr const char* totalTaskPerformedStr = "total_task_performed";
    static constexpr const char* currentTondrelTaskStr = "current_tondrel_task_number";

    // The chain's length: the holder's children that carry a task (other children are not tasks).
    int32_t totalTaskCount = 0;
    int32_t tondrelMainTaskNumber = 0;
    engine::Event<int> OnTaskNumberChanged;

    // ---- level data ----
    engine::Ref<engine::GameObject> tasksHolder;
    engine::Ref<engine::Text> taskDescription;
    engine::Ref<engine::Text> taskAmount;
    engine::Ref<engine::Image> taskImage;
    engine::Ref<engine::Animator> taskAnimator;
    engine::Ref<engine::GameObject> taskHolder;
    engine::Ref<engine::GameObject> currentTaskHolder;         // switched by the player controller
    engine::Ref<engine::GameObject> extendedTuroialTextHolder; // switched by the player controller
    engine::Ref<engine::GameObject> skipBtn;
    engine::Ref<engine::Image> taskFillImage;
    engine::Ref<DailyEvents> dailyEvents;
    engine::Ref<BossCompetitionManager> bossCompetitionManager;
    float minimumTaskDuration = 0.8f; // real seconds the developer skip stays locked

    // ---- taken: the map of its own object when created (else the level's map screen at the
    // load), the shop when it first runs ----
    engine::Ref<MapUIManager> mapUIManager;
    engine::Ref<ShopUIManager> shopUIManager;

    // ---- state ----
    float TaskMaxValue = 0.0f;
    float taskFillAmount = 0.0f;
    int32_t currentTaskAmount = 0;
    std::vector<engine::Ref<TaskScript>> allTasks;
    int32_t _TaskBar = 0;
    bool isTaskInProgress = false;

    void Awake() override;
    void Start() override;
    // Follows a language switch: the shown task's text is translated again.
    void Update() override;
    void OnDestroy() override;

    int currentTaskNumber() const { return _currentTaskNumber; }
    // Writes the number; raises OnTaskNumberChanged when it changes.
    void SetCurrentTaskNumber(int value);
    // The larger of the stored main task number and the active cinema's first task number.
    int TondrelMainTaskNumber() const;
    // Adds one and always raises OnTaskNumberChanged.
    void IncrementTask();

    // Nothing when amount > maxAmount; else the bar's text, count and fill (fill against the
    // previous report's target, 0 while that is 0), then the target is kept for the next report.
    void UpdateTaskBar(int amount, int maxAmount);
    void UpdateTaskStats(const std::string& text, const std::string& icon);
    // UpdateTaskStats of `task`'s translated text and icon; the task bar keeps that text in the
    // current language from then on.
    void ShowTask(TaskScript& task);
    // Camera to the current task's object (0, 1.9); to the player (0, 0) when the number is no task.
    void NavigateToTask();
    void ShowNewArea(engine::Transform* target);
    void _NavigateOnClick();
    void Not_Interrupted_Navigate();
    void NavigateToLevelEnding();
    void DelayNavigateToTask(float time);
    // Developer skip of the current task; locked for minimumTaskDuration real seconds.
    void SkipTask();
    // No cinema left to open after the last task: reward sound, haptic, task bar hidden.
    void ComingSoon();

    static std::string GetKey();
    static std::string GetKey(int sceneId);
    static std::string GetTondrelKey();
    static std::string GetTondrelKey(int sceneId);
    static std::string GetKeyTotalTasks();
    static std::string GetKeyTotalTasks(int sceneId);
    static int GetCurTaskBySceneID(int id);

    void AddToSavables() override;
    void Save() override;
    void Load() override;
    void ResetSave() override;

private:
    void AddToTasks_And_AssignNumbers();
    void OnLoadedData();
    void ActivateFirstTask();
    bool CameraIdle() const;
    std::string DebugData() const;
    engine::Sequence SkipSequence();

    int32_t _currentTaskNumber = 0;
    engine::Ref<TaskScript> shownTask_;
    std::string shownLanguage_; // the language of the shown task's text
    engine::ListenerId loadListener_ = 0;
    engine::Ref<SaveLoadSystem> loadSource_;
};

#pragma once
// The level's task chain: the current task number and its notice, and the chain's keys.

#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>

class TaskUIManager : public engine::MonoBehaviour, public ISavable {
public:
    static inline engine::Ref<TaskUIManager> instance;
    static constexpr const char* currentTaskStr = "current_task_number";
    static constexpr const char* totalTaskPerformedStr = "total_task_performed";
    static constexpr const char* currentTondrelTaskStr = "current_tondrel_task_number";

    int32_t totalTaskCount = 0;
    int32_t tondrelMainTaskNumber = 0;
    engine::Event<int> OnTaskNumberChanged;

    void Awake() override;
    void Start() override;

    int currentTaskNumber() const { return _currentTaskNumber; }
    // Writes the number; raises OnTaskNumberChanged when it changes.
    void SetCurrentTaskNumber(int value);
    // The larger of the stored main task number and the active cinema's first task number.
    int TondrelMainTaskNumber() const;
    // Adds one and always raises OnTaskNumberChanged.
    void IncrementTask();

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
    int32_t _currentTaskNumber = 0;
};

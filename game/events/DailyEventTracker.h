#pragma once
// The one entry through which the game reports what a daily task may count: cash picked up or
// spent, goods delivered, zones built, boosters used, visitors pushed, celebrity events. It holds
// the running set's tasks by type (one task per type) and counts for the current task only.

#include "game/events/DailyTask.h"
#include "game/events/DailyTaskType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Instance.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

enum class ItemType : int32_t;
class BuildingZone;
class DailyEvents;

// The type's name as level data writes it ("Unknown" for a number out of the table).
std::string DailyTaskTypeName(DailyTaskType t);

class DailyEventTracker : public engine::Behaviour {
public:
    // Every new tracker takes the place.
    static inline engine::Ref<DailyEventTracker> instance;

    // ---- level data ----
    bool logs = false; // developer lines

    // ---- state: the set's tasks, owned by DailyEvents ----
    std::vector<std::shared_ptr<DailyTask>> taskCountsList;
    std::map<DailyTaskType, std::shared_ptr<DailyTask>> taskCounts;
    engine::Ref<DailyEvents> dailyEvents;

    engine::Event<DailyTaskType> OnTaskAdded;
    engine::Event<DailyTaskType> OnTaskCompleted;
    engine::Event<DailyTaskType, int> OnTaskAmountChanged;
    engine::Event<> OnAllTaskRemoved;

    void Awake() override;

    // Counts for the current task only; `bz` names the zone of zone tasks (may be null). Nothing
    // before a set is known or after its last task; amounts stay within 0..required.
    void IncrementTask(DailyTaskType taskType, int amount, BuildingZone* bz = nullptr);
    // One good handed to a receiver; goods without a task count nothing.
    void IncrementItemPicked(ItemType itemType);
    // A zone built or upgraded: counts nothing while the level loads.
    void IncrementBuildingZone(BuildingZone* bz, bool isLoading);

    // A second task of a type is refused with an error line.
    void AddNewTask(std::shared_ptr<DailyTask> task);
    void RemoveAllTasks();
    DailyTask* GetTaskByIndx(int i) const;
    int GetTaskCount(DailyTaskType t) const;
    int GetTaskCountById(int id) const;
    // Developer aid: adds `value` to the task with that id (any task, not only the current one).
    void SetTaskCountById(int id, int value);
    void UpdateListFromDictionary();
    void Init(DailyEvents& events);

    // Everything reported for a type since the tracker woke, whether a task counted it or not
    // (what the bot and the tests read).
    int CountedAmount(DailyTaskType taskType) const;

private:
    std::map<DailyTaskType, int> reported_;
};

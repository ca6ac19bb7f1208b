/*
 * Turns reports of game actions into progress on the running set of daily tasks. Item and zone
 * reports funnel into IncrementTask, which adds to a raw total per type, then moves a task only if
 * its type is that of the list entry at the manager's current index. The list gives the order and
 * the map the lookup by type; both point at the same task objects, so a change through one shows
 * in the other. Progress goes out as events, the amount first and completion after it. Until Init
 * supplies the manager, index 0 counts as current.
 */
#include "game/events/DailyEventTracker.h"

#include "game/events/DailyEvents.h"
#include "game/player/BuildingZone.h"
#include "game/player/ItemType.h"
#include "platform/core/Debug.h"

#include <algorithm>
#include <string>

namespace {

// The table is indexed by the enum's number, so its order must follow the enum: a type inserted
// there needs its name at the same place here. A negative number becomes huge as size_t and so
// also ends as "Unknown".
const char* TypeName(DailyTaskType t) {
    static const char* names[] = {"DeliveredReels",           "DeliveredPosters",       "DeliveredPhotos",
                                  "DeliveredGlasses",         "DeliveredChampagne",     "DeliveredCoffee",
                                  "CelebrityEventStarted",    "CelebrityEventFinished", "OpenAnyBuildingZone",
                                  "OpenSpecificBuildingZone", "SpentMoneyAmount",       "PickupMoneyAmount",
                                  "UsedBoostersAmount",       "PushedClients",          "DeliveredFruitPack",
                                  "DeliveredTowel",           "RemovedTrash",           "DeliveredAmmoBox",
                                  "DeliveredBeerBarrel",      "DeliveredVynil",         "DeliveredChocoBox",
                                  "DeliveredCartridge"};
    const auto i = static_cast<size_t>(t);
    return i < std::size(names) ? names[i] : "Unknown";
}

// Returns false and leaves `out` untouched for goods that no task counts, so a caller must test
// the result before using it.
bool ItemTask(ItemType item, DailyTaskType& out) {
    switch (item) {
    case ItemType::FilmReel:
        out = DailyTaskType::DeliveredReels;
        return true;
    case ItemType::Glasses:
        out = DailyTaskType::DeliveredGlasses;
        return true;
    case ItemType::Poster:
        out = DailyTaskType::DeliveredPosters;
        return true;
    case ItemType::CoffeePack:
        out = DailyTaskType::DeliveredCoffee;
        return true;
    case ItemType::Photos:
        out = DailyTaskType::DeliveredPhotos;
        return true;
    case ItemType::Champagne:
        out = DailyTaskType::DeliveredChampagne;
        return true;
    case ItemType::FruitPack:
        out = DailyTaskType::DeliveredFruitPack;
        return true;
    case ItemType::Towel:
        out = DailyTaskType::DeliveredTowel;
        return true;
    case ItemType::AmmoBox:
        out = DailyTaskType::DeliveredAmmoBox;
        return true;
    case ItemType::BeerBarrel:
        out = DailyTaskType::DeliveredBeerBarrel;
        return true;
    case ItemType::Vinyl:
        out = DailyTaskType::DeliveredVynil;
        return true;
    case ItemType::ChocoBox:
        out = DailyTaskType::DeliveredChocoBox;
        return true;
    case ItemType::Cartridge:
        out = DailyTaskType::DeliveredCartridge;
        return true;
    default:
        return false;
    }
}

} // namespace

std::string DailyTaskTypeName(DailyTaskType t) {
    return TypeName(t);
}

void DailyEventTracker::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    for (const auto& task : taskCountsList)
        if (task) taskCounts[task->taskType] = task;
}

void DailyEventTracker::IncrementTask(DailyTaskType taskType, int amount, BuildingZone* bz) {
    // The raw total grows before the checks below, so CountedAmount also sees reports that no task
    // takes.
    reported_[taskType] += amount;
    if (taskCounts.empty()) return;
    const DailyEvents* events = dailyEvents.get();
    const int i = events ? events->currentTask : 0;
    // An index past the end means there is no current task: with three tasks, index 3 stops here.
    if (i < 0 || i >= static_cast<int>(taskCountsList.size())) return;
    if (taskCountsList[static_cast<size_t>(i)]->taskType != taskType) {
        if (logs)
            engine::Debug::Log(std::string("task:") + TypeName(taskType) +
                               " not incremented because not current task");
        return;
    }
    auto it = taskCounts.find(taskType);
    if (it == taskCounts.end()) return;
    DailyTask& t = *it->second;
    // Without a zone the whole amount is added; with one, `amount` is ignored and a match counts
    // as 1. Zones are compared by identity, and a task without a zone object belongs to another
    // level.
    if (!bz) {
        t.IncrementAmount(amount);
        OnTaskAmountChanged.Invoke(taskType, t.currentAmount());
    } else if (!t.requiredBuildingZone) {
        if (logs) engine::Debug::Log("task for another level, skip tracking");
        return;
    } else if (t.requiredBuildingZone.get() == bz) {
        t.IncrementAmount(1);
        OnTaskAmountChanged.Invoke(taskType, t.currentAmount());
    } else {
        if (logs)
            engine::Debug::Log("<color=cyan>bz name:" + bz->gameObject().name() +
                               " not equals to: " + t.requiredBuildingZone->gameObject().name() + "</color>");
    }
    // The flag lets completion fire once: with 5 required, going from 4 to 5 sets it and raises
    // the event, and a later report finds it set.
    if (!t.isCompleted && t.currentAmount() >= t.requiredAmount) {
        t.isCompleted = true;
        OnTaskCompleted.Invoke(taskType);
    }
    UpdateListFromDictionary();
}

void DailyEventTracker::IncrementItemPicked(ItemType itemType) {
    DailyTaskType type{};
    if (ItemTask(itemType, type)) IncrementTask(type, 1, nullptr);
}

// One zone is reported under two types, since either kind of task may be current; IncrementTask
// drops the type that isn't. The first report passes no zone, so that any zone counts for it.
void DailyEventTracker::IncrementBuildingZone(BuildingZone* bz, bool isLoading) {
    if (isLoading) return;
    IncrementTask(DailyTaskType::OpenAnyBuildingZone, 1, nullptr);
    IncrementTask(DailyTaskType::OpenSpecificBuildingZone, 1, bz);
}

void DailyEventTracker::AddNewTask(std::shared_ptr<DailyTask> task) {
    if (!task) return;
    if (taskCounts.count(task->taskType)) {
        if (logs)
            engine::Debug::LogError(std::string("Task ") + TypeName(task->taskType) + " is already added.");
        return;
    }
    // The type is copied first because the move below empties `task`, and the event still needs
    // it.
    const DailyTaskType type = task->taskType;
    taskCounts[type] = task;
    taskCountsList.push_back(std::move(task));
    OnTaskAdded.Invoke(type);
    UpdateListFromDictionary();
}

// The totals in reported_ are kept, so CountedAmount runs on across sets.
void DailyEventTracker::RemoveAllTasks() {
    taskCounts.clear();
    taskCountsList.clear();
    OnAllTaskRemoved.Invoke();
}

DailyTask* DailyEventTracker::GetTaskByIndx(int i) const {
    if (i < 0 || i >= static_cast<int>(taskCountsList.size())) return nullptr;
    return taskCountsList[static_cast<size_t>(i)].get();
}

int DailyEventTracker::GetTaskCount(DailyTaskType t) const {
    auto it = taskCounts.find(t);
    return it == taskCounts.end() ? 0 : it->second->currentAmount();
}

int DailyEventTracker::GetTaskCountById(int id) const {
    for (const auto& [type, task] : taskCounts)
        if (task->taskId == id) return task->currentAmount();
    if (logs) engine::Debug::LogError("not found task with id:" + std::to_string(id));
    return 0;
}

// Skips the current-task check and adds rather than sets: value 3 on an amount of 2 asks for 5. It
// raises the completion event but not the amount event.
void DailyEventTracker::SetTaskCountById(int id, int value) {
    for (const auto& [type, task] : taskCounts) {
        if (task->taskId != id) continue;
        task->IncrementAmount(value);
        if (!task->isCompleted && task->currentAmount() >= task->requiredAmount) {
            task->isCompleted = true;
            OnTaskCompleted.Invoke(type);
        }
        UpdateListFromDictionary();
        return;
    }
    if (logs) engine::Debug::LogError("not found task with id:" + std::to_string(id));
}

void DailyEventTracker::UpdateListFromDictionary() {
    // The list and the map share the task objects; a list entry whose map task is another object
    // (never in practice) takes its values over.
    for (const auto& task : taskCountsList) {
        auto it = taskCounts.find(task->taskType);
        if (it == taskCounts.end() || it->second == task) continue;
        task->SetCurrentAmount(it->second->currentAmount());
        task->isCompleted = it->second->isCompleted;
    }
}

void DailyEventTracker::Init(DailyEvents& events) {
    dailyEvents = &events;
}

int DailyEventTracker::CountedAmount(DailyTaskType taskType) const {
    auto it = reported_.find(taskType);
    return it == reported_.end() ? 0 : it->second;
}

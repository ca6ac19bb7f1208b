/*
 * Keeps one daily set of tasks running: Load either restores the saved set while its timer is
 * active or falls through to StartEvent, which draws the next day's set. StartEvent and
 * LoadRunningSet both fill selectedTasks, hand it to the tracker through RegisterWithTracker and
 * then call InitUI. From there the tracker drives progress: its two events refresh the screens and
 * move currentTask, the index into selectedTasks of the task being worked on. Update polls the
 * timer and calls StartEvent again when it runs out. Code that edits selectedTasks must keep
 * selectedTasksSet in step and register again, because the tracker is asked for tasks by position.
 */
#include "game/events/DailyEvents.h"

#include "game/events/DailyEventTracker.h"
#include "game/player/BuildingZone.h"
#include "game/player/ItemGiver.h"
#include "game/state/AnalyticController.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/SceneIndex.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"
#include "game/state/Timer.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/level/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using engine::PlayerPrefs;

namespace {

// Appended to saved zone names, so that zones of the same name in different scenes can be told
// apart.
int ActiveBuildIndex() {
    return engine::SceneManager::GetActiveScene().buildIndex;
}

// A missing task and a task without info both give an empty name, so reporting needs no null
// checks of its own.
std::string QuestName(const DailyTask* task) {
    return task && task->dailyTaskInfo ? task->dailyTaskInfo->name() : "";
}

} // namespace

void DailyEvents::DevLog(const std::string& text) const {
    if (logs) engine::Debug::Log(text);
}

// The tracker has to be assigned before Subscribe, which does nothing without it.
void DailyEvents::Start() {
    tracker = DailyEventTracker::instance;
    if (DailyEventTracker* t = tracker.get()) t->Init(*this);
    Subscribe();
    if (engine::Button* button = totalRewardBtn.get())
        button->onClick.AddListener([this] { TakeTotalReward(); });
    // The givers are gathered once, but IsDeliverable tests their active state at each call, so a
    // listed giver counts or not according to its state at that moment.
    for (ItemGiver* giver : engine::FindObjectsOfType<ItemGiver>(true))
        itemGivers.emplace_back(giver);

    // Ids matter because a saved record holds the id and not the info itself. Loading compares
    // with the side task first and then takes the first catalogue entry that matches, so a shared
    // id would bring back a different task than the one saved.
    std::set<int32_t> ids;
    bool duplicates = false;
    bool sideReported = false;
    for (const auto& ref : tasks) {
        const DailyTaskInfo* info = ref.get();
        if (!info) continue;
        if (!ids.insert(info->id).second) duplicates = true;
        if (info == sideTask.get()) {
            DevLog("Daily Tasks: array contains side task. Remove it!");
        } else if (sideTask && info->id == sideTask->id && !sideReported) {
            DevLog("Daily Tasks:" + info->name() + " have same id as sideTask");
            sideReported = true;
        }
    }
    if (duplicates && logs)
        engine::Debug::LogError("Daily Tasks: the catalogue holds duplicate ids; make every id unique");

    // In an event scene the event's reward replaces the ordinary type and amount in the same two
    // fields, so later readers such as ReportQuestStarted need not know which kind of scene they
    // run in.
    ScenesController* scenes = ScenesController::instance.get();
    if (scenes && scenes->IsCurrentSceneEvent()) {
        totalRewardType = totalRewardTypeEvent;
        totalRewardAmount = totalRewardAmountEvent;
        const CurrencyDataManager* currencies = CurrencyDataManager::instance.get();
        const CurrencyData* data = currencies ? currencies->GetDataByType(totalRewardType) : nullptr;
        if (engine::Image* icon = totalRewardIcon.get(); icon && data) icon->sprite = data->GetIcon(0);
    }
    // From here on OnEnable may subscribe by itself.
    started_ = true;
    UpdateTimerTexts();
}

void DailyEvents::Subscribe() {
    DailyEventTracker* t = tracker.get();
    // A non-zero amountListener_ stands for both subscriptions, which are made and dropped
    // together. The test keeps a second call, such as OnEnable after Start, from registering the
    // handlers twice.
    if (!t || amountListener_) return;
    amountListener_ = t->OnTaskAmountChanged.AddListener([this](DailyTaskType, int) { UpdateUI(); });
    completedListener_ =
        t->OnTaskCompleted.AddListener([this](DailyTaskType type) { OnTaskCompleted(type); });
}

void DailyEvents::Unsubscribe() {
    if (DailyEventTracker* t = tracker.get()) {
        t->OnTaskAmountChanged.RemoveListener(amountListener_);
        t->OnTaskCompleted.RemoveListener(completedListener_);
    }
    // Cleared even when the tracker is gone; otherwise Subscribe would take the old ids for a live
    // subscription and refuse to subscribe again.
    amountListener_ = completedListener_ = 0;
}

void DailyEvents::OnEnable() {
    // An enable that comes before Start has no tracker to listen to yet; Start subscribes for that
    // case.
    if (started_) Subscribe();
}

void DailyEvents::OnDisable() {
    Unsubscribe();
}

void DailyEvents::Update() {
    // Frame time is summed and the work below runs once the sum exceeds delayUpdate. With 0.5 and
    // frames of 0.2 s the sums are 0.2, 0.4 and 0.6, so the third frame does the work and the
    // count restarts from zero, dropping the extra 0.1.
    delayCounter_ += engine::Time::deltaTime;
    if (delayCounter_ <= delayUpdate) return;
    delayCounter_ = 0.0f;
    // The flag goes down before the new set starts, and StartEvent raises it again after starting
    // the timer. If StartEvent returns early the flag stays down, so the expired timer does not
    // trigger it again at every check.
    if (isTimerNeedsCheck && !Timer::IsTimerActive(timerName, EventDelaySeconds)) {
        isTimerNeedsCheck = false;
        StartEvent();
        return;
    }
    UpdateTimerTexts();
}

// ---- the set ----

bool DailyEvents::IsDeliverable(const DailyTaskInfo& info) const {
    // Tasks of any other logic need no giver and pass at once.
    if (info.logic != DailyTaskLogic::Delivery) return true;
    for (const auto& ref : itemGivers) {
        const ItemGiver* giver = ref.get();
        if (giver && giver->gameObject().activeInHierarchy() && giver->itemType == info.deliveryItemType)
            return true;
    }
    return false;
}

void DailyEvents::RebuildTasksByLogic() {
    // The groups hold plain pointers to the catalogue's infos and are derived entirely from it.
    // GenerateDailyTasks reads them, so this has to run first whenever the catalogue may have
    // changed.
    tasksByLogic.clear();
    for (const auto& ref : tasks)
        if (const DailyTaskInfo* info = ref.get()) tasksByLogic[info->logic].push_back(info);
}

// Builds a task whose progress is the given fraction of the new requirement. For example 0.9 of 4
// is 3.6 and rounds to 4; with lowerAtFull it becomes 3, so a task that takes over progress does
// not begin already full. The test for a fraction above zero keeps a fresh task at 0 even when the
// requirement is 0, where the subtraction would give -1.
std::shared_ptr<DailyTask> DailyEvents::NewTask(const DailyTaskInfo& info, float fraction,
                                                bool lowerAtFull) const {
    const int required = info.requiredAmount;
    int current = engine::Mathf::RoundToInt(fraction * static_cast<float>(required));
    if (lowerAtFull && fraction > 0.0f && current >= required) current = required - 1;
    return std::make_shared<DailyTask>(info, current, required);
}

// Filters first and draws once from what is left, so every remaining candidate is in the same draw
// and no retries are needed. A null result is an ordinary outcome: the refill in
// GenerateDailyTasks uses it to discard a group, and LoadRunningSet uses it to fall back to
// PickReplacement.
const DailyTaskInfo* DailyEvents::PickUniqueTask(const std::vector<const DailyTaskInfo*>& from) const {
    std::vector<const DailyTaskInfo*> candidates;
    for (const DailyTaskInfo* info : from) {
        if (!info || selectedTasksSet.count(info) || !IsDeliverable(*info)) continue;
        // The tracker holds one task per type: a second task of a type would never count.
        const bool typeHeld = std::any_of(selectedTasks.begin(), selectedTasks.end(),
                                          [info](const auto& t) { return t->taskType == info->type; });
        if (!typeHeld) candidates.push_back(info);
    }
    if (candidates.empty()) {
        DevLog("No unique tasks available to select.");
        return nullptr;
    }
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// changedType is passed separately because the callers have already taken the outgoing task out of
// selectedTasks, or never put it in, so the scan of held types would not see it. Without it the
// replacement could be of the very type being replaced.
const DailyTaskInfo* DailyEvents::PickReplacement(DailyTaskType changedType) const {
    std::vector<const DailyTaskInfo*> candidates;
    for (const auto& ref : tasks) {
        const DailyTaskInfo* info = ref.get();
        if (!info || info->type == changedType || !IsDeliverable(*info)) continue;
        const bool typeHeld = std::any_of(selectedTasks.begin(), selectedTasks.end(),
                                          [info](const auto& t) { return t->taskType == info->type; });
        if (!typeHeld) candidates.push_back(info);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Returns the first usable zone in list order, which is how the list's priority takes effect; null
// means that no side task can be offered now.
BuildingZone* DailyEvents::FindSideTaskZone() const {
    for (const auto& ref : buildingZones) {
        BuildingZone* zone = ref.get();
        if (!zone || !zone->isSideTask || !zone->gameObject().activeInHierarchy() || zone->IsBuildingBuilt())
            continue;
        const bool ignored = std::any_of(buildingZonesIgnoreList.begin(), buildingZonesIgnoreList.end(),
                                         [zone](const auto& z) { return z.get() == zone; });
        if (!ignored) return zone;
    }
    return nullptr;
}

// A zone "Garage" in the scene with build index 2 becomes "Garage#2". LoadRunningSet builds the
// same suffix to strip it again, so the two formats must change together.
std::string DailyEvents::ZoneName(const BuildingZone& zone) const {
    return zone.gameObject().name() + "#" + std::to_string(ActiveBuildIndex());
}

// Fills the set in order of precedence: the side task, then either a predefined list or one draw
// per logic group followed by a refill. It expects currentIteration to be raised already and
// tasksByLogic to be rebuilt, as StartEvent does.
void DailyEvents::GenerateDailyTasks() {
    const int n = taskAmount;
    std::vector<DailyTaskLogic> groups;
    // Collects each logic once, in the order of its first appearance in the catalogue.
    for (const auto& ref : tasks) {
        const DailyTaskInfo* info = ref.get();
        if (info && std::find(groups.begin(), groups.end(), info->logic) == groups.end())
            groups.push_back(info->logic);
    }
    // With more groups than places, each group gets a random key and the n smallest keys win. With
    // 7 groups and n = 5, two groups are left out, and the order of the other five is random too.
    // The groups left out can still supply a task through the last fallback of the refill.
    if (static_cast<int>(groups.size()) > n) {
        std::vector<std::pair<float, DailyTaskLogic>> keyed;
        for (DailyTaskLogic g : groups)
            keyed.emplace_back(engine::Random::value(), g);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        groups.clear();
        for (int i = 0; i < n; ++i)
            groups.push_back(keyed[static_cast<size_t>(i)].second);
    }

    selectedTasks.clear();
    selectedTasksSet.clear();
    auto append = [this](std::shared_ptr<DailyTask> task) {
        selectedTasksSet.insert(task->dailyTaskInfo);
        selectedTasks.push_back(std::move(task));
    };
    const TaskUIManager* chain = TaskUIManager::instance.get();
    // Added before anything else, so it takes position 0, uses up one of the n places and blocks
    // its type for the draws that follow. Its requirement is 1: a single zone to build. Without a
    // usable zone the place is left to an ordinary task.
    if (sideTask && chain && chain->currentTaskNumber() >= AddSideBZafterTaskN) {
        if (BuildingZone* zone = FindSideTaskZone()) {
            auto task = std::make_shared<DailyTask>(*sideTask, 0, 1);
            task->requiredBuildingZone = zone;
            task->requiredBuildingZoneName = ZoneName(*zone);
            append(std::move(task));
        }
    }

    // Iteration 1 takes FirstDayTasks and other values below 3 take SecondDayTasks, in list order
    // and without a draw. If the side task already holds a place, a list of five with taskAmount 5
    // loses its last entry. There is no refill on this path, so the lists must be long enough for
    // taskAmount: Save refuses a shorter set.
    if (currentIteration < 3) {
        for (const auto& ref : currentIteration == 1 ? FirstDayTasks : SecondDayTasks) {
            const DailyTaskInfo* info = ref.get();
            if (!info) continue;
            if (static_cast<int>(selectedTasks.size()) >= taskAmount) {
                DevLog("Task:" + info->name() + " was not added because set is full");
                continue;
            }
            append(NewTask(*info, 0.0f, false));
        }
        return;
    }

    // One task per kept group gives the set its variety; a group that cannot yield is passed over
    // here and its place is left to the refill.
    for (DailyTaskLogic g : groups) {
        const auto& list = tasksByLogic[g];
        if (list.empty() || static_cast<int>(selectedTasks.size()) >= n) continue;
        if (const DailyTaskInfo* info = PickUniqueTask(list)) append(NewTask(*info, 0.0f, false));
    }
    // Refill: draw kept groups until one yields, but stop once no kept group can (the draws
    // would never end); then the whole catalogue once, and what is found stays.
    while (static_cast<int>(selectedTasks.size()) < n) {
        // The list of open groups is rebuilt for each free place, so a group that has just
        // supplied a task may be drawn again for the next one.
        std::vector<DailyTaskLogic> open;
        for (DailyTaskLogic g : groups)
            if (!tasksByLogic[g].empty()) open.push_back(g);
        const DailyTaskInfo* info = nullptr;
        while (!open.empty() && !info) {
            const size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())));
            info = PickUniqueTask(tasksByLogic[open[k]]);
            // Removing a barren group makes the inner loop finite: each round either finds a task
            // or shortens the list, so three open groups mean at most three draws.
            if (!info) open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
        }
        if (!info) {
            std::vector<const DailyTaskInfo*> all;
            for (const auto& ref : tasks)
                if (ref) all.push_back(ref.get());
            info = PickUniqueTask(all);
        }
        if (!info) {
            engine::Debug::LogError("DailyEvents: the catalogue cannot fill a set of " + std::to_string(n) +
                                    " tasks; the set holds " + std::to_string(selectedTasks.size()));
            return;
        }
        append(NewTask(*info, 0.0f, false));
    }
}

void DailyEvents::RegisterWithTracker() {
    DailyEventTracker* t = tracker.get();
    if (!t) {
        DevLog("DailyEventTracker missed!");
        return;
    }
    // The old tasks go first and the new ones are added in set order, because currentTask is used
    // as an index both here and in the tracker.
    t->RemoveAllTasks();
    for (const auto& task : selectedTasks)
        t->AddNewTask(task);
}

void DailyEvents::ReportQuestStarted(int index) const {
    // After the last task is finished currentTask equals the size of the set, so this also ends
    // the reporting without a special case in OnTaskCompleted.
    if (index < 0 || index >= static_cast<int>(selectedTasks.size())) return;
    // The quest number is reported counting from 1, hence index + 1.
    AnalyticController::DailyQuestAction(
        true, index + 1, QuestName(selectedTasks[static_cast<size_t>(index)].get()), currentIteration,
        totalRewardAmount, 0, EconomicManager::GetCashType(), totalRewardType);
}

// Starts the next day: it discards the running set with its saved keys, draws a new one and
// restarts the timer. IterationKey is left alone, since the day counter has to outlive each set.
void DailyEvents::StartEvent() {
    // A device that has never started the quests gets no set while the cinema index is 0.
    // _EnableDailyEvents and RestartEventFull get past this by setting the counter to 0 first.
    if (currentIteration < 0 && SceneIndex::GetCinemaIndex() == 0) return;
    // Stopped before the pending marks are cleared, so no waiting claim can resume against the new
    // set.
    StopAllCoroutines();
    pendingClaims_.clear(); // their waits stopped with the old set
    pendingTotal_ = false;
    for (const char* key : {RewardReadyKey, RewardTakenKey, TasksDataKey, CurrentTaskKey})
        PlayerPrefs::DeleteKey(key);
    isTotalRewardReady = isTotalRewardTaken = false;
    // Raised before the draw, because GenerateDailyTasks chooses between the predefined lists and
    // the random draw by this value.
    ++currentIteration;
    DestroyRows();
    selectedTasks.clear();
    selectedTasksSet.clear();
    if (DailyEventTracker* t = tracker.get()) t->RemoveAllTasks();
    currentTask = 0;
    RebuildTasksByLogic();
    GenerateDailyTasks();
    RegisterWithTracker();
    InitUI();
    Timer::StartTimer(timerName);
    isTimerNeedsCheck = true;
    ReportQuestStarted(0);
}

void DailyEvents::CheckToOpenDailyEvents() {
    // The key's presence decides, not its value.
    const bool enabled = PlayerPrefs::HasKey(EnabledDailyEventButtonKey);
    if (engine::GameObject* button = dailyEventsBtn.get()) button->SetActive(enabled);
}

void DailyEvents::_EnableDailyEvents() {
    if (PlayerPrefs::HasKey(EnabledDailyEventButtonKey)) return;
    PlayerPrefs::SetInt(EnabledDailyEventButtonKey, 1);
    // StartEvent raises the counter to 1, which selects FirstDayTasks; left at -1, its guard could
    // stop the start altogether.
    currentIteration = 0;
    StartEvent();
    CheckToOpenDailyEvents();
}

void DailyEvents::ChangeTask(const DailyTask& task, int index) {
    // The task is looked up by address, so one that is no longer in the set changes nothing.
    auto it = std::find_if(selectedTasks.begin(), selectedTasks.end(),
                           [&task](const auto& t) { return t.get() == &task; });
    if (it == selectedTasks.end()) return;
    // The replacement is found before anything is removed: with none the set stays whole.
    const std::shared_ptr<DailyTask> old = *it;
    const std::ptrdiff_t oldAt = it - selectedTasks.begin();
    selectedTasks.erase(it);
    const DailyTaskInfo* info = PickReplacement(old->taskType);
    if (!info) {
        DevLog("No unique tasks available to replace the selected task.");
        selectedTasks.insert(selectedTasks.begin() + oldAt, old);
        return;
    }
    DestroyRows();
    selectedTasksSet.erase(old->dailyTaskInfo);
    // The limit is the length after the removal. In a set of five, four tasks remain, so index 4
    // appends at the end, a larger index is brought down to 4 and a negative one becomes 0.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(selectedTasks.size()));
    selectedTasks.insert(selectedTasks.begin() + at, NewTask(*info, 0.0f, true));
    selectedTasksSet.insert(info);
    RegisterWithTracker();
    InitUI();
    ReportQuestStarted(currentTask);
}

// The completed type is not needed, since tasks are worked in order and a completion means the
// current one. currentTask moves on before UpdateUI and the report, so both deal with the next
// task.
void DailyEvents::OnTaskCompleted(DailyTaskType) {
    if (engine::GameObject* icon = completeIcon.get()) icon->SetActive(true);
    if (engine::Animator* anim = completeIconAnim.get()) anim->Play("Pop");
    ++currentTask;
    UpdateUI();
    ReportQuestStarted(currentTask);
}

std::optional<DailyTaskType> DailyEvents::GetCurrentTaskType() const {
    const DailyEventTracker* t = tracker.get();
    const DailyTask* task = t ? t->GetTaskByIndx(currentTask) : nullptr;
    // No value when there is no tracker or it has no task at the current position.
    if (!task) return std::nullopt;
    return task->taskType;
}

bool DailyEvents::IsTaskCompleatedOrActive(const DailyTask& task) const {
    if (task.isCompleted) return true;
    const DailyEventTracker* t = tracker.get();
    // Compared by address, so this relies on the tracker returning the very objects that
    // selectedTasks holds.
    return t && t->GetTaskByIndx(currentTask) == &task;
}

// Returns the position in the set, or -1 if absent; it is not the taskId under which a task is
// saved.
int DailyEvents::GetTaskId(const DailyTask& task) const {
    for (size_t i = 0; i < selectedTasks.size(); ++i)
        if (selectedTasks[i].get() == &task) return static_cast<int>(i);
    return -1;
}

int DailyEvents::GetCompletedTaskAmount() const {
    return static_cast<int>(std::count_if(selectedTasks.begin(), selectedTasks.end(),
                                          [](const auto& t) { return t->isCompleted; }));
}

// ---- saving ----

void DailyEvents::Save() {
    // With the counter still at -1 there is nothing to store, and the stored keys are left
    // untouched.
    if (currentIteration == -1) return;
    // The loop below indexes exactly taskAmount tasks, so a shorter set is not written and the
    // previously stored record remains.
    if (static_cast<int>(selectedTasks.size()) < taskAmount) {
        engine::Debug::LogWarning(
            "DailyEvents.Save(): selectedTasks list is shorter than expected taskAmount:" +
            std::to_string(selectedTasks.size()));
        return;
    }
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = 0; i < taskAmount; ++i) {
        const DailyTask& t = *selectedTasks[static_cast<size_t>(i)];
        nlohmann::ordered_json item;
        item["isCompleted"] = t.isCompleted;
        // A claim still waiting for its credit is recognised by the task's address in
        // pendingClaims_.
        item["isRewardTaken"] = t.isRewardTaken && !pendingClaims_.count(&t);
        item["id"] = t.taskId;
        item["requiredAmount"] = t.requiredAmount;
        item["currentAmount"] = t.currentAmount();
        item["requiredBuildingZoneName"] = t.requiredBuildingZoneName;
        items.push_back(std::move(item));
    }
    // LoadRunningSet reads these same key names back with checked access, so renaming one makes
    // stored sets unreadable.
    nlohmann::ordered_json record;
    record["items"] = std::move(items);
    PlayerPrefs::SetString(TasksDataKey, record.dump());
    // A total reward whose credit has not run yet is saved as still to claim.
    PlayerPrefs::SetInt(RewardReadyKey, (isTotalRewardReady || pendingTotal_) ? 1 : 0);
    PlayerPrefs::SetInt(RewardTakenKey, (isTotalRewardTaken && !pendingTotal_) ? 1 : 0);
    PlayerPrefs::SetInt(IterationKey, currentIteration);
    PlayerPrefs::SetInt(CurrentTaskKey, currentTask);
    PlayerPrefs::Save();
}

void DailyEvents::ResetSave() {
    // Unlike RestartEvent this also removes the day counter. Only stored keys are affected; the
    // set in memory goes on, and the key that enables the button stays.
    for (const char* key : {TasksDataKey, CurrentTaskKey, RewardReadyKey, RewardTakenKey, IterationKey})
        PlayerPrefs::DeleteKey(key);
}

void DailyEvents::Load() {
    selectedTasks.clear();
    selectedTasksSet.clear();
    const std::string text = PlayerPrefs::GetString(TasksDataKey, "");
    // Besides a missing string, an empty object and an empty item list also count as no saved set.
    const bool saved = !text.empty() && text != "{}" && text != R"({"items":[]})";
    // The order of the tests matters: LoadRunningSet alters the state, so it runs only for a set
    // whose time is not over. An expired or unreadable set ends in StartEvent below.
    if (saved && Timer::IsTimerActive(timerName, EventDelaySeconds) && LoadRunningSet(text)) return;

    // Restores the day that StartEvent then raises: a stored 4 leads to day 5. With a stored value
    // of 0 or less, a player far enough along the task chain gets 0, which passes StartEvent's
    // guard and gives day 1.
    if (PlayerPrefs::HasKey(IterationKey)) {
        const int stored = PlayerPrefs::GetInt(IterationKey, 0);
        const TaskUIManager* chain = TaskUIManager::instance.get();
        if (stored > 0)
            currentIteration = stored;
        else if (chain && chain->currentTaskNumber() > 42)
            currentIteration = 0;
    }
    StartEvent();
}

// Returns false only for unreadable text, and then the caller starts a new set. It works in three
// passes: parse every record, rebuild the tasks while noting those that cannot continue, then
// replace those once all the kept types are known.
bool DailyEvents::LoadRunningSet(const std::string& text) {
    struct Record {
        bool isCompleted, isRewardTaken;
        int id, requiredAmount, currentAmount;
        std::string zoneName;
    };
    // Everything is parsed into plain records before any task is built, so a fault in a late
    // record cannot leave half a set behind.
    std::vector<Record> records;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        for (const auto& item : json.at("items")) {
            // A missing field raises an exception that the handler below turns into "no set"; the
            // zone name alone may be absent and then reads as empty.
            records.push_back({item.at("isCompleted").get<bool>(), item.at("isRewardTaken").get<bool>(),
                               item.at("id").get<int>(), item.at("requiredAmount").get<int>(),
                               item.at("currentAmount").get<int>(),
                               item.value("requiredBuildingZoneName", std::string())});
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogWarning(
            std::string("DailyEvents: the stored set is not readable and counts as none (") + e.what() + ")");
        return false;
    }

    auto append = [this](std::shared_ptr<DailyTask> task) {
        selectedTasksSet.insert(task->dailyTaskInfo);
        selectedTasks.push_back(std::move(task));
    };
    const std::string suffix = "#" + std::to_string(ActiveBuildIndex());
    // Both positions are the length of selectedTasks at the moment a record is dropped, with -1
    // for none. A record dropped after one kept task gives 1, which is where its replacement goes.
    int droppedAt = -1;
    int sideDroppedAt = -1;
    Record dropped{};
    const DailyTaskInfo* droppedInfo = nullptr;
    for (size_t i = 0; i < records.size() && static_cast<int>(i) < taskAmount; ++i) {
        const Record& r = records[i];
        if (sideTask && r.id == sideTask->id) {
            auto task = std::make_shared<DailyTask>(*sideTask, r.currentAmount, r.requiredAmount,
                                                    r.isCompleted, r.isRewardTaken);
            // A finished side task needs no zone any more and is restored without one.
            if (!r.isCompleted) {
                if (r.zoneName.empty()) {
                    DevLog("something wrong with saved BZ for side Quest, bz is null");
                } else {
                    std::string objectName = r.zoneName;
                    // "Garage#2" becomes "Garage" when loaded in scene 2. In another scene the
                    // suffix differs and the name stays whole, so a zone that is merely called
                    // "Garage" there is not mistaken for the saved one.
                    if (objectName.size() >= suffix.size() &&
                        objectName.compare(objectName.size() - suffix.size(), suffix.size(), suffix) == 0)
                        objectName.resize(objectName.size() - suffix.size());
                    BuildingZone* match = nullptr;
                    for (const auto& ref : buildingZones) {
                        BuildingZone* zone = ref.get();
                        if (!zone || zone->IsBuildingBuilt() || zone->gameObject().name() != objectName)
                            continue;
                        const bool ignored =
                            std::any_of(buildingZonesIgnoreList.begin(), buildingZonesIgnoreList.end(),
                                        [zone](const auto& z) { return z.get() == zone; });
                        if (!ignored) match = zone;
                        if (match) break;
                    }
                    if (match) {
                        task->requiredBuildingZone = match;
                        task->requiredBuildingZoneName = r.zoneName;
                    } else {
                        DevLog("Required Building zone not found, trying to replace task or BZ:" +
                               r.zoneName);
                        // Another zone can stand in for the lost one; the task keeps its recorded
                        // amounts and takes the new zone's name, so the next save refers to the
                        // new zone.
                        if (BuildingZone* zone = FindSideTaskZone()) {
                            task->requiredBuildingZone = zone;
                            task->requiredBuildingZoneName = ZoneName(*zone);
                            DevLog("New BZ found, required BZ for side task is changed");
                        } else {
                            // Replaced once every record is read, so the replacement cannot take a
                            // type that a later record holds.
                            sideDroppedAt = static_cast<int>(selectedTasks.size());
                            continue;
                        }
                    }
                }
            }
            append(std::move(task));
            continue;
        }
        const DailyTaskInfo* info = nullptr;
        for (const auto& ref : tasks)
            if (ref && ref->id == r.id) {
                info = ref.get();
                break;
            }
        if (!info) {
            DevLog("Task with id:" + std::to_string(r.id) + " not found in current tasks list");
            continue;
        }
        // Only an unfinished delivery depends on a giver; a completed one stays, so its reward can
        // still be claimed.
        if (!r.isCompleted && !IsDeliverable(*info)) {
            droppedAt = static_cast<int>(selectedTasks.size());
            dropped = r;
            droppedInfo = info;
            continue;
        }
        append(std::make_shared<DailyTask>(*info, r.currentAmount, r.requiredAmount, r.isCompleted,
                                           r.isRewardTaken));
    }
    isTotalRewardReady = PlayerPrefs::GetInt(RewardReadyKey, 0) == 1;
    isTotalRewardTaken = PlayerPrefs::GetInt(RewardTakenKey, 0) == 1;
    currentIteration = PlayerPrefs::GetInt(IterationKey, currentIteration);
    currentTask = PlayerPrefs::GetInt(CurrentTaskKey, 0);

    if (droppedInfo) {
        // Carries over the share of work done instead of the raw amount: 6 of 10 gives 0.6, which
        // is 3 in a task that needs 5. A requirement of 0 gives no progress and avoids the
        // division.
        const float p = dropped.requiredAmount > 0 ? static_cast<float>(dropped.currentAmount) /
                                                         static_cast<float>(dropped.requiredAmount)
                                                   : 0.0f;
        // Another delivery is tried first, so that the replacement stays of the same logic.
        // Failing that, a task of another type is taken, held below its requirement so that the
        // player still has something to do.
        std::vector<const DailyTaskInfo*> deliveries;
        for (const auto& ref : tasks)
            if (ref && ref->logic == DailyTaskLogic::Delivery) deliveries.push_back(ref.get());
        std::shared_ptr<DailyTask> task;
        if (const DailyTaskInfo* info = PickUniqueTask(deliveries)) {
            task = NewTask(*info, p, false);
        } else {
            DevLog("New delivery task - not found, try to replace with another task");
            if (const DailyTaskInfo* other = PickReplacement(droppedInfo->type))
                task = NewTask(*other, p, true);
        }
        if (task) {
            selectedTasksSet.insert(task->dailyTaskInfo);
            const auto at =
                std::min<std::ptrdiff_t>(droppedAt, static_cast<std::ptrdiff_t>(selectedTasks.size()));
            selectedTasks.insert(selectedTasks.begin() + at, std::move(task));
        } else {
            DevLog("ERROR another task not found");
        }
    }
    // Handled after the delivery, so that the delivery's replacement already counts among the held
    // types. Its progress starts from zero, as a share of building one zone has no meaning for
    // another task.
    if (sideDroppedAt >= 0) {
        if (const DailyTaskInfo* info = PickReplacement(sideTask->type)) {
            DevLog("Not found any BZ for side task - replace it with another task, new task is: " +
                   info->name());
            selectedTasksSet.insert(info);
            const auto at =
                std::min<std::ptrdiff_t>(sideDroppedAt, static_cast<std::ptrdiff_t>(selectedTasks.size()));
            selectedTasks.insert(selectedTasks.begin() + at, NewTask(*info, 0.0f, true));
        } else {
            DevLog("ERROR while trying to replace side task");
        }
    }
    RebuildTasksByLogic();
    // Registered only now, when the replacements are in place and the order is final.
    RegisterWithTracker();
    InitUI();
    // The timer is not restarted here: the restored set lives out its remaining time, and Update
    // resumes watching for the end.
    isTimerNeedsCheck = true;
    return true;
}

// ---- total reward ----

void DailyEvents::TakeTotalReward() {
    // Further clicks stop here, as the reward counts as taken from the first one although the
    // credit comes later. pendingTotal_ covers that wait and is set before the coroutine starts,
    // so a save made in between still offers the reward.
    if (isTotalRewardTaken) return;
    isTotalRewardTaken = true;
    isTotalRewardReady = false;
    pendingTotal_ = true;
    StartCoroutine(TotalRewardSequence());
}

// ---- developer operations ----

void DailyEvents::RestartTask(int i) {
    // Resets the task object in place; currentTask is not moved back to it.
    if (i < 0 || i >= static_cast<int>(selectedTasks.size())) return;
    DailyTask& t = *selectedTasks[static_cast<size_t>(i)];
    t.SetCurrentAmount(0);
    t.isCompleted = false;
    t.isRewardTaken = false;
    UpdateUI();
}

void DailyEvents::RestartCurrentTask() {
    RestartTask(currentTask);
}

void DailyEvents::RestartEvent() {
    // IterationKey is kept, so StartEvent moves on to the following day instead of repeating the
    // current one: a counter of 2 becomes 3.
    for (const char* key : {TasksDataKey, CurrentTaskKey, RewardReadyKey, RewardTakenKey})
        PlayerPrefs::DeleteKey(key);
    currentTask = 0;
    StartEvent();
}

void DailyEvents::RestartEventFull() {
    // StartEvent raises this to 1, so the restart begins with the first day's list.
    currentIteration = 0;
    RestartEvent();
}

void DailyEvents::IncrementCurrent(int amount) {
    DailyEventTracker* t = tracker.get();
    const DailyTask* task = t ? t->GetTaskByIndx(currentTask) : nullptr;
    if (!task) {
        DevLog("ERROR");
        return;
    }
    // The task was obtained through t, so t cannot be null at this point.
    t->SetTaskCountById(task->taskId, amount);
    DevLog("done");
}

void DailyEvents::IncrementCurrentTask() {
    IncrementCurrent(1);
}
void DailyEvents::IncrementCurrentTask5() {
    IncrementCurrent(5);
}
void DailyEvents::IncrementCurrentTask50() {
    IncrementCurrent(50);
}

void DailyEvents::FinishCurrentTask() {
    DailyEventTracker* t = tracker.get();
    const DailyTask* task = t ? t->GetTaskByIndx(currentTask) : nullptr;
    // Without a current task the 0 is not used: IncrementCurrent looks the task up again, logs and
    // returns.
    IncrementCurrent(task ? task->dailyTaskInfo->requiredAmount : 0);
}

void DailyEvents::FinishAll() {
    StartCoroutine(FinishAllSequence());
}

// Relies on the tracker's completion event to advance currentTask between rounds, and the pause
// gives each completion time to show. It ends when the total reward is ready or taken or the set
// is used up; a new StartEvent also stops it along with the other coroutines.
engine::Sequence DailyEvents::FinishAllSequence() {
    while (!isTotalRewardReady && !isTotalRewardTaken &&
           currentTask < static_cast<int>(selectedTasks.size())) {
        FinishCurrentTask();
        UpdateUI();
        co_await engine::Seconds(0.1f);
    }
}

void DailyEvents::SetTimer10() {
    // The duration is passed anew at each timer check, so this shortens the running set too: one
    // that is already older than 10 seconds ends at the next check in Update.
    EventDelaySeconds = 10;
}

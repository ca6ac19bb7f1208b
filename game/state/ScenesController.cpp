/*
 * Keeps the list of cinemas and answers which one is active, which are open and which comes next.
 * Awake repairs task ranges, reads the open flags from PlayerPrefs, takes priorities from the
 * remote parameters and builds the sorted list; Start then works out the mission offset, which
 * needs those flags. Opening a cinema writes its stored key and leaves the flag in memory
 * unchanged until a later Awake. The play order is stored as well, so mission numbers do not shift
 * when priorities change.
 */
#include "game/state/ScenesController.h"

#include "game/state/EndLevelDecorationSwitcher.h"
#include "game/state/RemoteControlParameters.h"
#include "game/state/TaskUIManager.h"
#include "game/state/ValueRange.h"
#include "platform/core/Debug.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Json.h"

#include <algorithm>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// Puts the first cinema at the head of the sorted list as long as the other priorities stay below
// it.
constexpr int32_t kFirstCinemaPriority = 99999999;

// Takes the id counted from 1, not the list position: the third cinema uses "EnabledCinema_3".
std::string OpenKey(int id) {
    return std::string(ScenesController::SCENE_OPEN_PREF) + std::to_string(id);
}

// Empty entries are dropped, so callers may dereference the result unchecked. The stable sort
// keeps list order among equal priorities.
std::vector<engine::Ref<SceneData>> ByPriority(const std::vector<engine::Ref<SceneData>>& scenes,
                                               bool openOnly) {
    std::vector<engine::Ref<SceneData>> out;
    for (const auto& s : scenes) {
        if (s && (!openOnly || s->IsOpen)) out.push_back(s);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->priority > b->priority; });
    return out;
}

// Mission numbers add and subtract these: keep them where that cannot overflow.
void CheckTaskRange(SceneData& scene) {
    const std::string what = "SceneData '" + scene.sceneName + "': ";
    // The minimum is clamped first because it is the lower bound for the maximum: a pair of 50 and
    // 30 becomes 50 and 50, a cinema with no tasks.
    scene.minTaskNumber =
        ClampToRange(what + "minTaskNumber", scene.minTaskNumber, 0, SceneData::kTaskNumberLimit);
    scene.maxTaskNumber = ClampToRange(what + "maxTaskNumber", scene.maxTaskNumber, scene.minTaskNumber,
                                       SceneData::kTaskNumberLimit);
}

} // namespace

void ScenesController::Awake() {
    instance = engine::Ref<ScenesController>(this);
    for (const auto* list : {&scenesData, &scenesEventData}) {
        for (const auto& scene : *list) {
            if (scene) CheckTaskRange(*scene);
        }
    }
    // Stopping here leaves sortedScenes empty, so there is no next scene to find from the current
    // one.
    if (scenesData.empty() || !scenesData[0]) {
        Debug::LogError("[ScenesController] no cinemas are listed");
        return;
    }
    // The first cinema is always open.
    scenesData[0]->IsOpen = true;
    // Must be stored before the loop below, which rereads each flag from its key and would
    // otherwise close the first cinema again on a fresh store.
    PlayerPrefs::SetInt(OpenKey(1), 1);
    for (size_t i = 0; i < scenesData.size(); ++i) {
        if (scenesData[i])
            scenesData[i]->IsOpen = PlayerPrefs::GetInt(OpenKey(static_cast<int>(i) + 1), 0) == 1;
    }

    // Points into the parameters object, so the write to entry 0 changes that object's own list.
    std::vector<int32_t>* priorities =
        remoteControlParameters ? &remoteControlParameters->LevelsPriority : nullptr;
    if (!priorities || priorities->empty()) {
        Debug::LogError("[ScenesController] the remote parameters give no cinema priorities");
    } else {
        (*priorities)[0] = kFirstCinemaPriority;
    }
    for (size_t i = 0; i < scenesData.size(); ++i) {
        if (!scenesData[i]) continue;
        // A cinema past the end of the priority list gets 0, and GetSceneByPriority does not offer
        // it.
        scenesData[i]->priority = priorities && i < priorities->size() ? (*priorities)[i] : 0;
    }
    // Holds closed cinemas as well as open ones.
    sortedScenes = ByPriority(scenesData, false);
}

void ScenesController::Start() {
    if (!setUp) SetUpMissionOffset();
    if (_endLevelDecorationSwitcher) _endLevelDecorationSwitcher->Init(*this);
}

// Ids count from 1: id 2 is scenesData[1]. Event levels have no id, and an id outside the list
// gives null.
SceneData* ScenesController::GetSceneById(int id) const {
    if (id <= 0 || id > static_cast<int>(scenesData.size())) return nullptr;
    return scenesData[static_cast<size_t>(id - 1)].get();
}

int ScenesController::GetSceneId(const SceneData* scene) const {
    int index = GetIndexBySceneData(scene);
    return index < 0 ? -1 : index + 1;
}

// Cinemas are searched before event levels, so on a shared name the cinema is returned.
SceneData* ScenesController::GetSceneByName(const std::string& name) const {
    for (const auto& s : scenesData) {
        if (s && s->sceneName == name) return s.get();
    }
    for (const auto& s : scenesEventData) {
        if (s && s->sceneName == name) return s.get();
    }
    return nullptr;
}

// Null when the active level is in neither list; callers then use defaults such as 0, greenCash or
// an empty string.
SceneData* ScenesController::GetCurrentSceneData() const {
    return GetSceneByName(engine::SceneManager::GetActiveScene().name);
}

int ScenesController::GetCurrentSceneId() const {
    return GetSceneId(GetCurrentSceneData());
}

// Goes by the flag in the record, not by which list holds it.
bool ScenesController::IsCurrentSceneEvent() const {
    const SceneData* current = GetCurrentSceneData();
    return current && current->IsEventScene;
}

// The engine's build index, unlike GetCurrentSceneId, which is the place in scenesData plus one
// and is -1 for an event level.
int ScenesController::GetSceneIndex() const {
    return engine::SceneManager::GetActiveScene().buildIndex;
}

bool ScenesController::IsSceneCurrent(int sceneIndex) const {
    return sceneIndex == GetSceneIndex();
}

CurrencyType ScenesController::GetSceneCash() const {
    return GetSceneCash(engine::SceneManager::GetActiveScene().name);
}

CurrencyType ScenesController::GetSceneCash(const std::string& sceneName) const {
    const SceneData* scene = GetSceneByName(sceneName);
    return scene ? scene->sceneCash : CurrencyType::greenCash;
}

std::string ScenesController::GetSceneName() const {
    const SceneData* current = GetCurrentSceneData();
    return current ? current->sceneName : std::string();
}

std::string ScenesController::GetSceneName(int sceneId) const {
    const SceneData* scene = GetSceneById(sceneId);
    return scene ? scene->sceneName : std::string();
}

bool ScenesController::IsSceneOpen(const std::string& sceneName) const {
    for (const auto& s : scenesData) {
        if (s && s->sceneName == sceneName) return s->IsOpen;
    }
    return false;
}

int ScenesController::GetStartNumberTask(int cinemaID) const {
    const SceneData* scene = GetSceneById(cinemaID);
    return scene ? scene->minTaskNumber : 0;
}

int ScenesController::GetEndNumberTask(int cinemaID) const {
    const SceneData* scene = GetSceneById(cinemaID);
    return scene ? scene->maxTaskNumber : 0;
}

int ScenesController::GetStartNumberTaskCurrent() const {
    const SceneData* current = GetCurrentSceneData();
    return current ? current->minTaskNumber : 0;
}

int ScenesController::GetEndNumberTaskCurrent() const {
    const SceneData* current = GetCurrentSceneData();
    return current ? current->maxTaskNumber : 0;
}

// Ignores priority, so it can be true while GetSceneByPriority finds nothing to offer.
bool ScenesController::IsNewLevelExist() const {
    return std::any_of(scenesData.begin(), scenesData.end(), [](const auto& s) { return s && !s->IsOpen; });
}

// At least 1 once Awake has got past its first-cinema check.
int ScenesController::Opened() const {
    return static_cast<int>(
        std::count_if(scenesData.begin(), scenesData.end(), [](const auto& s) { return s && s->IsOpen; }));
}

int ScenesController::GetIndexBySceneData(const SceneData* sceneData) const {
    if (!sceneData) return -1;
    for (size_t i = 0; i < scenesData.size(); ++i) {
        if (scenesData[i].get() == sceneData) return static_cast<int>(i);
    }
    return -1;
}

int ScenesController::GetIndexBySceneDataWithPriority(const SceneData* sceneData) const {
    if (!sceneData) return -1;
    for (size_t i = 0; i < sortedScenes.size(); ++i) {
        if (sortedScenes[i].get() == sceneData) return static_cast<int>(i);
    }
    return -1;
}

SceneData* ScenesController::GetSceneByPriority() const {
    SceneData* best = nullptr;
    for (const auto& s : scenesData) {
        if (!s || s->IsOpen || s->priority <= 0) continue;
        // The strict comparison keeps the earlier cinema on a tie: among closed ones with
        // priorities 5, 8, 8 and 0 the first 8 is chosen.
        if (!best || s->priority > best->priority) best = s.get();
    }
    if (!best) Debug::Log("[ScenesController] all scenes opened, nothing to open next");
    return best;
}

// Takes the neighbour in the sorted list whether or not it is open. An event level is not in that
// list, so it has no next scene.
SceneData* ScenesController::GetNextSceneDataFromCurrent() const {
    int index = GetIndexBySceneDataWithPriority(GetCurrentSceneData());
    if (index >= 0 && index + 1 < static_cast<int>(sortedScenes.size())) {
        SceneData* next = sortedScenes[static_cast<size_t>(index + 1)].get();
        Debug::Log("<color=white> [ScenesController] opening next scene " + next->sceneName +
                   " with priority " + std::to_string(next->priority) + "</color>");
        return next;
    }
    Debug::Log("<color=white> [ScenesController] all scenes opened, nothing to open next</color>");
    return nullptr;
}

bool ScenesController::TryOpenLevel() {
    if (TaskUIManager* tasks = TaskUIManager::instance.get()) {
        // All tasks must be done first; without a TaskUIManager this condition is skipped.
        if (tasks->currentTaskNumber() < tasks->totalTaskCount) return false;
    }
    SceneData* next = GetSceneByPriority();
    if (!next) return false;
    // IsOpen stays false for now, so a second call in the same level picks the same cinema again.
    PlayerPrefs::SetInt(OpenKey(GetSceneId(next)), 1);
    return true;
}

// Makes the same choice as TryOpenLevel without asking for finished tasks.
void ScenesController::OpenNextSceneForGems() {
    if (SceneData* next = GetSceneByPriority()) PlayerPrefs::SetInt(OpenKey(GetSceneId(next)), 1);
}

namespace {
int MainTaskNumber() {
    TaskUIManager* tasks = TaskUIManager::instance.get();
    return tasks ? tasks->TondrelMainTaskNumber() : 0;
}
} // namespace

int ScenesController::GetMissionID() {
    const SceneData* current = GetCurrentSceneData();
    // Counts tasks within the cinema and shifts them by the offset: main task 25, minimum 20 and
    // offset 11 give mission 16.
    missionID = MainTaskNumber() + sceneOffset - (current ? current->minTaskNumber : 0);
    return missionID;
}

void ScenesController::SetUpMissionOffset() {
    const SceneData* current = GetCurrentSceneData();
    // Tasks already passed in this cinema, from the main task number less the cinema's minimum.
    int d = MainTaskNumber() - (current ? current->minTaskNumber : 0);
    int o = Opened();
    // With no progress and no open cinema, numbering starts at 1 and no order is stored.
    if (d == 0 && o == 0) {
        sceneOffset = 1;
    } else if (d > 0 || o >= 1) {
        UpdatePlayOrder();
    }
    setUp = true;
}

void ScenesController::UpdatePlayOrder() {
    std::vector<engine::Ref<SceneData>> order;
    // A stored order wins over priorities, which are used when there is no record yet. A record
    // that cannot be parsed gives an empty order, to which the current level is then added.
    if (PlayerPrefs::HasKey(OPEN_SCENES_PREF)) {
        nlohmann::json record;
        std::string text = PlayerPrefs::GetString(OPEN_SCENES_PREF, "");
        if (engine::Json::Parse(text, record, nullptr) && record.is_object() &&
            record.contains("sceneNames") && record["sceneNames"].is_array()) {
            for (const auto& name : record["sceneNames"]) {
                if (!name.is_string()) continue;
                // A name that no cinema carries any more is dropped, and so disappears from the
                // record written below.
                for (const auto& s : scenesData) {
                    if (s && s->sceneName == name.get<std::string>()) {
                        order.push_back(s);
                        break;
                    }
                }
            }
        }
    } else {
        order = ByPriority(scenesData, true);
    }

    SceneData* current = GetCurrentSceneData();
    bool listed = std::any_of(order.begin(), order.end(), [&](const auto& s) { return s.get() == current; });
    // A newly entered level goes last, so the offsets of those before it stay as they were.
    if (current && !listed) order.push_back(engine::Ref<SceneData>(current));

    // A chain holds maxTaskNumber - minTaskNumber tasks, so mission numbers run on without a gap
    // from one cinema to the next.
    sceneOffset = 1;
    // If two cinemas with ranges 0 to 10 and 10 to 25 come before the current one, its offset is 1
    // + 10 + 15 = 26.
    for (const auto& s : order) {
        if (s.get() == current) break;
        sceneOffset += s->maxTaskNumber - s->minTaskNumber;
    }
    opensWithPriority = order;

    nlohmann::json names = nlohmann::json::array();
    for (const auto& s : order)
        names.push_back(s->sceneName);
    // Stored as an object with one array, for example {"sceneNames":["Level_1","Level_2"]}, the
    // shape the reading code above checks for.
    PlayerPrefs::SetString(OPEN_SCENES_PREF, nlohmann::json{{"sceneNames", names}}.dump());
    PlayerPrefs::Save();
}

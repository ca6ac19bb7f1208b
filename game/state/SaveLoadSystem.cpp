/*
 * Runs loading, saving and wiping for the active level, with PlayerPrefs as the store. Start
 * launches a timed sequence that registers the listed objects, calls LoadAll and then starts the
 * autosave loop; pause, focus loss, quit and autosave all go through TrySave. Two flags guard that
 * gate: loadFinished opens it and dataDeleted closes it for the rest of this object's life. The
 * static helpers turn a build index and its prestige count into the key suffix that keeps one
 * cinema's data, and one rebuild's, apart from another's.
 */
#include "game/state/SaveLoadSystem.h"

#include "game/events/FilmFestivalManager.h"
#include "game/state/AnalyticController.h"
#include "game/state/CollectCinemaCash.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/FullPlayerPrefsExporter.h"
#include "game/state/ProgressManager.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"
#include "game/venue/CelebrityCatalog.h"
#include "platform/core/Debug.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>

using engine::Debug;
using engine::PlayerPrefs;
using engine::SceneManager;

namespace {
// Holds the rebuild count of one cinema: build index 2 gives "PrestigeLevel2".
std::string PrestigeKey(int buildIndex) {
    return std::string(SaveLoadSystem::PRESTIGE_PREF) + std::to_string(buildIndex);
}
} // namespace

void SaveLoadSystem::Awake() {
    instance = engine::Ref<SaveLoadSystem>(this);
}

void SaveLoadSystem::Start() {
    StartCoroutine(StartSequence());
}

void SaveLoadSystem::OnApplicationPause(bool paused) {
    if (paused) TrySave();
}

void SaveLoadSystem::OnApplicationFocus(bool focused) {
    if (!focused) TrySave();
}

void SaveLoadSystem::OnApplicationQuit() {
    TrySave();
}

// Compares addresses, so a part that registers itself and is also found through inactiveSavables
// is loaded and saved once per cycle. Registration order is also the order of loading, saving and
// resetting.
void SaveLoadSystem::AddToSavables(ISavable& newSavable) {
    for (const auto& s : savables) {
        if (s.get() == &newSavable) return;
    }
    savables.emplace_back(&newSavable);
}

std::string SaveLoadSystem::DebugData() const {
    int index = SceneManager::GetActiveScene().buildIndex;
    return "curLevel:" + std::to_string(index) +
           ";curTask:" + std::to_string(PlayerPrefs::GetInt(TaskUIManager::GetKey(), 0));
}

engine::Sequence SaveLoadSystem::StartSequence() {
    co_await engine::NextFrame();

    const int index = SceneManager::GetActiveScene().buildIndex;
    // Here -1 asks about the active level. An event level is not recorded, so GetLastActiveSceneId
    // keeps naming the last real cinema.
    if (!IsEventScene(-1)) {
        PlayerPrefs::SetInt(SAVE_PREF_ACTIVECINEMA, index);
        // ScenesController reads the same "EnabledCinema_" keys in Awake, so a cinema that has
        // been played counts as open from the next level load on.
        PlayerPrefs::SetInt(SAVE_PREF_ENABLEDCINEMA + std::to_string(index), 1);
    }
    AnalyticController::DebugAnalytic("DebugSendAnalyticStart", DebugData());

    for (const auto& object : inactiveSavables) {
        if (!object) continue;
        std::vector<ISavable*> parts = object->GetComponents<ISavable>();
        if (parts.empty()) {
            Debug::LogError(object->name() + " does not inherit ISavable interface dude");
            continue;
        }
        for (ISavable* part : parts)
            AddToSavables(*part);
    }

    // Gives parts time to register. One added after LoadAll has finished is still saved, but this
    // sequence does not load it.
    co_await engine::RealSeconds(0.5f);
    LoadAll();
    // Started after the load, so the first delay is not spent on a save that would be refused.
    StartCoroutine(AutoSave());
    AnalyticController::DebugAnalytic("DebugSendAnalyticLoaded", DebugData());

    co_await engine::RealSeconds(2.5f);
    int task = TaskUIManager::instance ? TaskUIManager::instance->currentTaskNumber() : 0;
    AnalyticController::DebugAnalytic("DebugSendAnalyticRun", "curLevel:" + std::to_string(index) +
                                                                  ";curTask:" + std::to_string(task) + ";");
}

// Economy and progress come first, so a part's Load can already read their loaded values.
void SaveLoadSystem::LoadAll() {
    EconomicManager::Load();
    ProgressManager::Load();
    // A part may register more parts while loading: index loop over a growing list.
    for (size_t i = 0; i < savables.size(); ++i) {
        if (ISavable* part = savables[i].get()) part->Load();
    }
    // Set before the event, so a listener that calls TrySave is not refused.
    loadFinished = true;
    OnLoadComplete.Invoke();
}

// Waits before saving: with the default of 30 the first autosave comes 30 seconds after the load.
engine::Sequence SaveLoadSystem::AutoSave() {
    while (gameObject().activeInHierarchy()) {
        co_await engine::Seconds(static_cast<float>(autoSaveDelay));
        TrySave();
    }
}

// True once the active level is the one marked as rebuilt; the default of -1 marks none.
bool SaveLoadSystem::prestigeSave() const {
    return SceneManager::GetActiveScene().buildIndex == PrestigeUpgradedLevel;
}

void SaveLoadSystem::TrySave() {
    // Saving before the load would overwrite stored state with starting values.
    if (!loadFinished) {
        Debug::Log("<color=red>Save blocked! Load not finished! </color>");
        return;
    }
    if (dataDeleted) {
        Debug::Log("<color=red>Save blocked! Data deleted! </color>");
        return;
    }
    SaveAll();
}

void SaveLoadSystem::SaveAll() {
    EconomicManager::Save();
    // The map counts a cinema's piled-up cash from its last save.
    const int active = SceneManager::GetActiveScene().buildIndex;
    if (!IsEventScene(-1)) CollectCinemaCash::WriteLastTimePlay(active);
    // After a rebuild the count has already gone up, so GetSceneID names the new cycle. Saving
    // progress and parts now would carry the finished cycle's state into it; the economy is still
    // kept and flushed.
    if (prestigeSave()) {
        int index = SceneManager::GetActiveScene().buildIndex;
        AnalyticController::DebugAnalytic("DebugSendAnalyticPrestige",
                                          "curLevel: " + std::to_string(index) + ";prestigeLevel:" +
                                              std::to_string(PlayerPrefs::GetInt(PrestigeKey(index), 0)));
        PlayerPrefs::Save();
        return;
    }
    ProgressManager::Save();
    for (size_t i = 0; i < savables.size(); ++i) {
        if (ISavable* part = savables[i].get()) part->Save();
    }
    // One flush for the whole cycle, after its last part: what reaches the disk must not depend
    // on which part happens to save last.
    PlayerPrefs::Save();
}

void SaveLoadSystem::ClearLevelData() {
    StartCoroutine(ClearLevelDataIE());
}

engine::Sequence SaveLoadSystem::ClearLevelDataIE() {
    // A reset made before LoadAll would be undone when the old values were loaded.
    while (!loadFinished)
        co_await engine::NextFrame();
    // Set ahead of the resets, so an autosave or pause before the reload cannot write the old
    // state back. The flag is not cleared here; the reloaded level starts with a new object.
    dataDeleted = true;
    if (CurrencyDataManager* currencies = CurrencyDataManager::instance.get()) {
        // Resets the level's own cash type; other currencies keep their amounts.
        if (CurrencyData* cash = currencies->GetDataByType(EconomicManager::GetCashType()))
            cash->ResetAmount();
    }
    ProgressManager::ResetValues();
    for (size_t i = 0; i < savables.size(); ++i) {
        if (ISavable* part = savables[i].get()) part->ResetSave();
    }
    AnalyticController::LoadingStarted();
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void SaveLoadSystem::ClearAllData() {
    // Nothing of the level being left may write its old state back (a pause before the unload would).
    dataDeleted = true;
    PlayerPrefs::DeleteAll();
    // DeleteAll clears the store, while the managers hold values of their own that need a separate
    // reset.
    EconomicManager::ResetValues();
    ProgressManager::ResetValues();
    if (CelebrityCatalog::instance) CelebrityCatalog::instance->LockAll();
    AnalyticController::LoadingStarted();
    SceneManager::LoadScene(0);
}

std::string SaveLoadSystem::GetSceneID() {
    return GetSceneID(SceneManager::GetActiveScene().buildIndex);
}

std::string SaveLoadSystem::GetSceneID(int sceneId) {
    const bool active = sceneId == SceneManager::GetActiveScene().buildIndex;
    // The active level is asked for as -1 because GetSceneById searches the cinema list alone,
    // while the current-level lookup also finds event levels.
    if (IsEventScene(active ? -1 : sceneId)) {
        const SceneData* scene = nullptr;
        if (ScenesController* controller = ScenesController::instance.get()) {
            scene = active ? controller->GetCurrentSceneData() : controller->GetSceneById(sceneId);
        }
        return FilmFestivalManager::PREFIX() + (scene ? scene->sceneName : std::string());
    }
    const std::string name = GetSceneNameByIndexClear(sceneId);
    // "Level_1" has an empty suffix before its first rebuild and "Rebuild_Level1_2" after two.
    // Stored keys depend on these exact forms, so changing one loses the data saved under it.
    if (name == "Level_1") {
        int n = PlayerPrefs::GetInt(PrestigeKey(1), 0);
        return n == 0 ? std::string() : "Rebuild_Level1_" + std::to_string(n);
    }
    int n = PlayerPrefs::GetInt(PrestigeKey(sceneId), 0);
    // With a count of 0 "Level_2" stays as it is; with 3 it becomes "Rebuild_Level_23", the number
    // following the name directly.
    return n == 0 ? name : "Rebuild_" + name + std::to_string(n);
}

// Without a controller the answer is false, so the level is treated as an ordinary cinema.
bool SaveLoadSystem::IsEventScene(int sceneId) {
    ScenesController* controller = ScenesController::instance.get();
    if (!controller) return false;
    if (sceneId == -1) return controller->IsCurrentSceneEvent();
    const SceneData* scene = controller->GetSceneById(sceneId);
    return scene && scene->IsEventScene;
}

std::string SaveLoadSystem::GetSceneNameByIndexClear(int buildIndex) {
    return SceneManager::GetSceneNameByBuildIndex(buildIndex);
}

// The empty name for "Level_1" matches the suffix GetSceneID gives it before any rebuild.
std::string SaveLoadSystem::GetSceneNameByIndex(int buildIndex) {
    std::string name = GetSceneNameByIndexClear(buildIndex);
    return name == "Level_1" ? std::string() : name;
}

int SaveLoadSystem::GetLastActiveSceneId() {
    return PlayerPrefs::GetInt(SAVE_PREF_ACTIVECINEMA, 1);
}

std::string SaveLoadSystem::GetCinemaNameCur(int sceneIndex) {
    ScenesController* controller = ScenesController::instance.get();
    if (!controller) return {};
    const SceneData* scene =
        sceneIndex == -1 ? controller->GetCurrentSceneData() : controller->GetSceneById(sceneIndex);
    return scene ? scene->description : std::string();
}

void SaveLoadSystem::SetPrestigeIndex(int indx) {
    PrestigeUpgradedLevel = indx;
}

// Raising the count from 0 to 1 moves the suffix from empty to "Rebuild_Level1_1", so the next
// cycle starts on unused keys. Marking level 1 also switches SaveAll to its short path while that
// level is active.
void SaveLoadSystem::IncrementLevel1Prestige() {
    PrestigeUpgradedLevel = 1;
    PlayerPrefs::SetInt(PrestigeKey(1), PlayerPrefs::GetInt(PrestigeKey(1), 0) + 1);
}

void SaveLoadSystem::IncrementLevel2Prestige() {
    PrestigeUpgradedLevel = 2;
    PlayerPrefs::SetInt(PrestigeKey(2), PlayerPrefs::GetInt(PrestigeKey(2), 0) + 1);
}

void SaveLoadSystem::GatherAllData() {
    FullPlayerPrefsExporter::ExportAllPrefsToJson();
}

/*
 * Runs the switch between a cinema level and the festival's event level. Init binds the event
 * level and brings its open flag up to date; the button then starts SwitchSequence, which leaves
 * the event level, re-enters an open one or starts a new event. The open flag lives both in
 * SceneData and in PlayerPrefs, so the two are written together. The static isFreshStart carries
 * the decision to wipe across the level load, where Start picks it up.
 */
#include "game/events/ScenesPrestigeEvent.h"

#include "game/events/FilmFestivalManager.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SceneData.h"
#include "game/state/ScenesController.h"
#include "platform/core/Debug.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::Debug;
using engine::PlayerPrefs;
using engine::SceneManager;

// Built anew on each call, so the key follows the prefix that FilmFestivalManager reports at that
// moment.
std::string ScenesPrestigeEvent::OPEN_SCENE_PREF() {
    return FilmFestivalManager::PREFIX() + "_Scene_Open";
}

std::string ScenesPrestigeEvent::INDEX_SCENE_PREF() {
    return FilmFestivalManager::PREFIX() + "_Scene_Index";
}

void ScenesPrestigeEvent::Awake() {
    instance = engine::Ref<ScenesPrestigeEvent>(this);
}

void ScenesPrestigeEvent::Start() {
    const ScenesController* scenes = ScenesController::instance.get();
    // Outside the event level the flag stays set, so it is still there when the event level
    // arrives.
    if (!scenes || !scenes->IsCurrentSceneEvent() || !isFreshStart) return;
    // Cleared before the wipe's reload, so the reloaded level is not wiped again.
    isFreshStart = false;
    ResetValuesForEvent();
}

// The order matters: the replay check needs the old stored index, so the new one is written last.
// The open flags are loaded after the check because it may just have written a 0. With no event
// scene only the flags are loaded.
void ScenesPrestigeEvent::Init(SceneData* eventScene, int index) {
    _currentSceneData = engine::Ref<SceneData>(eventScene);
    CheckForSceneReplay(index);
    LoadEventScenesOpenState();
    if (eventScene) PlayerPrefs::SetInt(INDEX_SCENE_PREF() + eventScene->name(), index);
}

void ScenesPrestigeEvent::CheckForSceneReplay(int index) {
    SceneData* scene = _currentSceneData.get();
    if (!scene) return;
    const std::string key = INDEX_SCENE_PREF() + scene->name();
    // With 3 stored and index 4 the event level is closed, so the next switch starts it afresh. An
    // equal index, or no stored index at all, leaves the flag alone.
    if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key, index) == index) return;
    scene->IsOpen = false;
    SaveOpenKey(0);
}

// A missing key reads as 0, and a value other than 1 also means closed.
void ScenesPrestigeEvent::LoadEventScenesOpenState() {
    const ScenesController* scenes = ScenesController::instance.get();
    if (!scenes) return;
    for (const auto& ref : scenes->scenesEventData) {
        if (SceneData* scene = ref.get())
            scene->IsOpen = PlayerPrefs::GetInt(OPEN_SCENE_PREF() + scene->sceneName, 0) == 1;
    }
}

// Writes only the stored flag; the caller must set IsOpen on the scene as well.
void ScenesPrestigeEvent::SaveOpenKey(int value) {
    if (const SceneData* scene = _currentSceneData.get())
        PlayerPrefs::SetInt(OPEN_SCENE_PREF() + scene->sceneName, value);
}

void ScenesPrestigeEvent::ResetValuesForEvent() {
    SaveLoadSystem* save = SaveLoadSystem::instance.get();
    if (!save) {
        Debug::LogError("[ScenesPrestigeEvent] the event level has no save system; its data stays");
        return;
    }
    // The reset runs on the save system, which it reloads with the level.
    save->StartCoroutine(save->ClearLevelDataIE());
}

void ScenesPrestigeEvent::_PrestigeEventButton() {
    // The prefix of the level's festival manager names every key of the switch and the event
    // level's save suffix: without it the switch would write under the wrong keys.
    if (!FilmFestivalManager::instance) {
        Debug::LogError("[ScenesPrestigeEvent] no festival manager in this level; the switch does nothing");
        return;
    }
    StartCoroutine(SwitchSequence());
}

engine::Sequence ScenesPrestigeEvent::SwitchSequence() {
    // A refused save (load not finished, data wiped) does not stop the switch.
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->TrySave();
    co_await engine::NextFrame();

    // Looked up after the wait, so no pointer is held across the frame.
    const ScenesController* scenes = ScenesController::instance.get();
    if (scenes && scenes->IsCurrentSceneEvent()) {
        LoadPreviousNormalScene();
        co_return;
    }
    // Must come before the next line, which uses _currentSceneData without a null check, and
    // before isFreshStart is set, so a refused switch leaves no pending wipe behind.
    if (!EventLevelLoadable()) co_return;
    if (_currentSceneData->IsOpen) {
        LoadEventLevel();
        co_return;
    }
    // Set before StartEvent requests the load, since Start in the event level reads it.
    isFreshStart = true;
    StartEvent();
    AnalyticController::Event_activated(false);
    AnalyticController::LiveOpsStarted(kEventId, kEventName, kMinMissionStart);
}

bool ScenesPrestigeEvent::EventLevelLoadable() const {
    const SceneData* scene = _currentSceneData.get();
    if (!scene) {
        Debug::LogError("[ScenesPrestigeEvent] no festival event level is bound; the switch does nothing");
        return false;
    }
    if (SceneManager::GetBuildIndexByName(scene->sceneName) < 0) {
        Debug::LogError("[ScenesPrestigeEvent] the event level '" + scene->sceneName +
                        "' is not in the build list; the switch does nothing");
        return false;
    }
    return true;
}

void ScenesPrestigeEvent::LoadEventLevel() {
    AnalyticController::LoadingStarted();
    SceneManager::LoadScene(_currentSceneData->sceneName);
}

// Checks the level again because this method is public and can be called without SwitchSequence.
// It does not set isFreshStart itself.
void ScenesPrestigeEvent::StartEvent() {
    if (!EventLevelLoadable()) return;
    _currentSceneData->IsOpen = true;
    SaveOpenKey(1);
    LoadEventLevel();
}

void ScenesPrestigeEvent::LoadPreviousNormalScene() {
    EconomicManager::Save();
    int cinema = SaveLoadSystem::GetLastActiveSceneId();
    const std::string name = SceneManager::GetSceneNameByBuildIndex(cinema);
    const ScenesController* scenes = ScenesController::instance.get();
    const SceneData* data = scenes ? scenes->GetSceneByName(name) : nullptr;
    // Build index 0 and below, a name unknown to ScenesController and an event level are all
    // refused. For example, a stored 0 becomes 1, and a stored event level cannot send the player
    // back into the event.
    if (cinema < 1 || !data || data->IsEventScene) {
        Debug::LogError("[ScenesPrestigeEvent] the stored cinema " + std::to_string(cinema) +
                        " is not a cinema level; going back to the first cinema");
        cinema = 1;
    }
    AnalyticController::LoadingStarted();
    SceneManager::LoadScene(cinema);
}

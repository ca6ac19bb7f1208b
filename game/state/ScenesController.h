/*
 * Declares the lookup service that other level code reaches through the static instance. The lists
 * of records are level data, and the remaining state is derived from them in Awake and Start, so
 * the offset and sorted list mean nothing before those have run. Lookups return raw pointers that
 * may be null, and callers must check them.
 */
#pragma once
// The level's view of the cinemas: which are open, their priorities, the current level's record,
// the choice of the next cinema to open and the play order behind the mission numbers.

#include "game/state/CurrencyType.h"
#include "game/state/SceneData.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

class RemoteControlParameters;
class EndLevelDecorationSwitcher;

class ScenesController : public engine::Behaviour {
public:
    static inline engine::Ref<ScenesController> instance;
    // Must stay equal to SaveLoadSystem::SAVE_PREF_ENABLEDCINEMA, since both classes write the
    // same keys.
    static constexpr const char* SCENE_OPEN_PREF = "EnabledCinema_";
    static constexpr const char* OPEN_SCENES_PREF = "OpenScenes";

    engine::Ref<RemoteControlParameters> remoteControlParameters;
    engine::Ref<EndLevelDecorationSwitcher> _endLevelDecorationSwitcher;
    // Order matters: position plus one is the id, and SaveLoadSystem passes build indices as ids,
    // so the two must agree.
    std::vector<engine::Ref<SceneData>> scenesData;
    // Searched by name alone; these records have no id.
    std::vector<engine::Ref<SceneData>> scenesEventData;

    int32_t missionID = 0;
    bool setUp = false;
    // Mission number of the current level's first task, set in Start and 0 before that.
    int32_t sceneOffset = 0;
    // Despite its name this is the play order, which follows priority just when it is first built.
    std::vector<engine::Ref<SceneData>> opensWithPriority;
    std::vector<engine::Ref<SceneData>> sortedScenes;

    void Awake() override;
    void Start() override;

    SceneData* GetSceneById(int id) const;
    int GetSceneId(const SceneData* scene) const;
    SceneData* GetSceneByName(const std::string& name) const;
    SceneData* GetCurrentSceneData() const;
    int GetCurrentSceneId() const;
    bool IsCurrentSceneEvent() const;
    int GetSceneIndex() const;
    bool IsSceneCurrent(int sceneIndex) const;
    CurrencyType GetSceneCash() const;
    CurrencyType GetSceneCash(const std::string& sceneName) const;
    std::string GetSceneName() const;
    std::string GetSceneName(int sceneId) const;
    bool IsSceneOpen(const std::string& sceneName) const;
    int GetStartNumberTask(int cinemaID) const;
    int GetEndNumberTask(int cinemaID) const;
    int GetStartNumberTaskCurrent() const;
    int GetEndNumberTaskCurrent() const;
    bool IsNewLevelExist() const;
    int Opened() const;
    const std::vector<engine::Ref<SceneData>>& GetEvenetScenesList() const { return scenesEventData; }
    int GetIndexBySceneData(const SceneData* sceneData) const;
    int GetIndexBySceneDataWithPriority(const SceneData* sceneData) const;
    SceneData* GetSceneByPriority() const;
    SceneData* GetNextSceneDataFromCurrent() const;
    bool TryOpenLevel();
    void OpenNextSceneForGems();
    int GetMissionID();

private:
    void SetUpMissionOffset();
    void UpdatePlayOrder();
};

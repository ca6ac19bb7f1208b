#pragma once
// The running level's save cycle: the registry of savable parts, the start sequence (record the
// active cinema, load everything 0.5 s of real time after the start, autosave), refused saves,
// the level reset and the full wipe, and the key suffix that scopes per-level keys.

#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <string>
#include <vector>

class SaveLoadSystem : public engine::Behaviour {
public:
    static inline engine::Ref<SaveLoadSystem> instance;

    static constexpr const char* SAVE_PREF_ACTIVECINEMA = "ActiveCinema";
    static constexpr const char* SAVE_PREF_ENABLEDCINEMA = "EnabledCinema_";
    static constexpr const char* SAVE_PREF_LASTTIMEPLAY = "LastTimePlay_";
    static constexpr const char* SAVE_PREF_LASTCASHCOUNT = "LastCashCount_";
    static constexpr const char* PRESTIGE_PREF = "PrestigeLevel";

    std::vector<engine::Ref<engine::GameObject>> inactiveSavables;
    std::vector<engine::Ref<ISavable>> savables;
    engine::Ref<engine::GameObject> screenUpgradesUI; // read by no operation
    std::string curKey;                               // read by no operation
    int32_t autoSaveDelay = 30;
    bool loadFinished = false;
    int32_t PrestigeUpgradedLevel = -1;
    bool dataDeleted = false;
    engine::Event<> OnLoadComplete;
    engine::Ref<engine::GameObject> collectCinemaCash; // read by no operation

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void AddToSavables(ISavable& newSavable);
    // Saves unless the load has not finished or the data was wiped (each logged). A save that
    // runs ends with one flush of the store, so a completed save is on disk.
    void TrySave();
    void LoadAll();
    void ClearLevelData();
    // The level reset as a sequence, for a caller that runs it on this object: waits until the
    // level has loaded, resets its cash, progress and every registered part's keys, then loads
    // the level again without saving.
    engine::Sequence ClearLevelDataIE();
    void ClearAllData();

    bool prestigeSave() const;

    // Key suffix of the active level, or of the cinema with that build index.
    static std::string GetSceneID();
    static std::string GetSceneID(int sceneId);
    static bool IsEventScene(int sceneId);
    static std::string GetSceneNameByIndexClear(int buildIndex);
    static std::string GetSceneNameByIndex(int buildIndex);
    static int GetLastActiveSceneId();
    static std::string GetCinemaNameCur(int sceneIndex = -1);

    // Developer operations for the level data to bind.
    void SetPrestigeIndex(int indx);
    void IncrementLevel1Prestige();
    void IncrementLevel2Prestige();
    // Writes the stored-state export (FullPlayerPrefsExporter) to the persistent-data folder.
    void GatherAllData();

private:
    void SaveAll();
    engine::Sequence StartSequence();
    engine::Sequence AutoSave();
    std::string DebugData() const;
};

#pragma once
// Moves the player from a cinema into the festival's event level and back, and decides whether an
// entry is the first of a schedule window (a fresh start wipes the event level's saved progress).

#include "platform/core/Component.h"

#include <string>

class SceneData;

class ScenesPrestigeEvent : public engine::Behaviour {
public:
    static inline engine::Ref<ScenesPrestigeEvent> instance; // the last one created wins
    // The next load of the event level is the first entry of a schedule window; survives loads.
    static inline bool isFreshStart = false;

    // Analytics of the festival's start.
    static constexpr int kEventId = 1;
    static constexpr const char* kEventName = "FilmFestival";
    static constexpr int kMinMissionStart = 52;

    engine::Ref<SceneData> _currentSceneData;

    // Global keys, scoped by the festival's prefix: the open flag (followed by the event level's
    // scene name) and the schedule index of the last festival start (followed by the name of the
    // level's SceneData asset).
    static std::string OPEN_SCENE_PREF();
    static std::string INDEX_SCENE_PREF();

    void Awake() override;
    // On arrival in the event level after a fresh entry: the level's saved data is wiped.
    void Start() override;

    // Binds the switch to the festival's current event level and its schedule index; called by
    // the festival manager when the festival starts in a level. `eventScene` may be none.
    void Init(SceneData* eventScene, int index);
    // The switch sequence: save, wait a frame, then into or out of the event level. Without a
    // festival manager in the level it logs an error and does nothing.
    void _PrestigeEventButton();

    // First entry of a schedule: opens the event level, loads it, reports the start.
    void StartEvent();
    // Writes the balances and goes back to the cinema stored under "ActiveCinema".
    void LoadPreviousNormalScene();
    // A stored schedule index other than `index` closes the current event level.
    void CheckForSceneReplay(int index);
    // Every event level's open flag from its key.
    void LoadEventScenesOpenState();
    // Wipes the event level's saved data and loads it again (once the level has loaded).
    void ResetValuesForEvent();

    // Writes the open key of the current event level (1 open, 0 closed).
    void SaveOpenKey(int value);

private:
    engine::Sequence SwitchSequence();
    // The current event level is in the build list; logs an error otherwise.
    bool EventLevelLoadable() const;
    void LoadEventLevel();
};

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

    engine::Ref<SceneData> _currentSceneData;

    void Awake() override;

    // Binds the switch to the festival's current event level and its schedule index; called by
    // the festival manager when the festival starts in a level. `eventScene` may be none.
    void Init(SceneData* eventScene, int index);
    // The switch sequence: save, wait a frame, then into or out of the event level.
    void _PrestigeEventButton();
};

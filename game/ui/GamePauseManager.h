#pragma once
// The game's one pause switch, used around full-screen adverts, open booster panels and a lost
// application focus. A pause stops game time, mutes the audio and halts every walking agent; a
// resume undoes all three.
//
// Pauses are not counted: two pauses need one resume. Callers that must not pause twice test
// isPaused first; callers that resume test nothing.

#include "platform/core/Component.h"

class GamePauseManager : public engine::Behaviour {
public:
    // The first manager created in the level stays.
    static inline engine::Ref<GamePauseManager> instance;

    // The settings screen's sound switch (int 1 = on, 0 = off).
    static constexpr const char* SOUND_PREF = "sound";

    bool isPaused = false;

    void Awake() override;

    // Nothing when already paused. Otherwise: time scale 0, master volume 0, and every active,
    // enabled agent standing on the navigation mesh is stopped (it keeps its path).
    void PauseGame();
    // Always (no test of isPaused): time scale 1, the volume from the "sound" setting when that
    // key exists (1 -> volume 1, anything else -> 0; absent: volume untouched), and every active,
    // enabled agent on the mesh is released, including ones stopped by other code.
    void ResumeGame();
    bool IsPaused() const { return isPaused; }
};

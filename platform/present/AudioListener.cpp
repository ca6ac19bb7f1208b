/*
 * Reads and writes the master volume and pause flag, which are fields of the running engine's
 * PresentationSystem. The class itself holds no state: each call looks the engine up again, so a
 * value set under one engine does not carry over to the next.
 */
#include "platform/present/AudioListener.h"

#include "platform/core/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/present/PresentationSystem.h"

#include <cmath>

namespace engine {

float AudioListener::volume() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->System<PresentationSystem>().listenerVolume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    // Tested before the engine lookup, so NaN gets this warning even when no engine is running.
    if (std::isnan(volume)) {
        Debug::LogWarning("AudioListener: volume NaN ignored");
        return;
    }
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Debug::LogWarning("AudioListener: no engine is running; volume not set");
        return;
    }
    // A volume of 1.5 is stored as 1 and -0.2 as 0, so readers need no clamp of their own.
    engine->System<PresentationSystem>().listenerVolume = Mathf::Clamp01(volume);
}

bool AudioListener::pause() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->System<PresentationSystem>().listenerPaused : false;
}

void AudioListener::SetPause(bool paused) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Debug::LogWarning("AudioListener: no engine is running; pause not set");
        return;
    }
    engine->System<PresentationSystem>().listenerPaused = paused;
}

} // namespace engine

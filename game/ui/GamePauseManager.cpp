#include "game/ui/GamePauseManager.h"

#include "platform/core/Instance.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/AudioListener.h"
#include "platform/time/Time.h"

namespace {

void SetAgentsStopped(bool stopped) {
    // Agents() lists only active and enabled agents; off-mesh ones are skipped.
    for (engine::NavMeshAgent* agent : engine::NavigationSystem::Agents()) {
        if (agent->isOnNavMesh()) agent->SetIsStopped(stopped);
    }
}

} // namespace

void GamePauseManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
}

void GamePauseManager::PauseGame() {
    if (isPaused) return;
    engine::Time::timeScale = 0.0f;
    isPaused = true;
    engine::AudioListener::SetVolume(0.0f);
    SetAgentsStopped(true);
}

void GamePauseManager::ResumeGame() {
    engine::Time::timeScale = 1.0f;
    isPaused = false;
    // The volume from before the pause is not restored: the setting decides.
    if (engine::PlayerPrefs::HasKey(SOUND_PREF)) {
        engine::AudioListener::SetVolume(engine::PlayerPrefs::GetInt(SOUND_PREF, 1) == 1 ? 1.0f : 0.0f);
    }
    SetAgentsStopped(false);
}

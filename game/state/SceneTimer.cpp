/*
 * Reads the stored seconds at start, adds frame time, and on destroy stores them without the
 * fraction: 61.9 is kept as 61.
 */
#include "game/state/SceneTimer.h"

#include "game/state/SaveLoadSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"

void SceneTimer::Start() {
    sceneTime = static_cast<float>(engine::PlayerPrefs::GetInt(PREF + SaveLoadSystem::GetSceneID(), 0));
}

void SceneTimer::Update() {
    sceneTime += engine::Time::deltaTime;
}

void SceneTimer::OnDestroy() {
    engine::PlayerPrefs::SetInt(PREF + SaveLoadSystem::GetSceneID(), static_cast<int32_t>(sceneTime));
}

#include "game/state/TaskUIManager.h"

#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>

using engine::PlayerPrefs;

void TaskUIManager::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins); }

void TaskUIManager::Start() { AddToSavables(); }

void TaskUIManager::SetCurrentTaskNumber(int value) {
    if (value == _currentTaskNumber) return;
    _currentTaskNumber = value;
    OnTaskNumberChanged.Invoke(value);
}

int TaskUIManager::TondrelMainTaskNumber() const {
    int min = ScenesController::instance ? ScenesController::instance->GetStartNumberTaskCurrent() : 0;
    return std::max(tondrelMainTaskNumber, min);
}

void TaskUIManager::IncrementTask() {
    ++_currentTaskNumber;
    OnTaskNumberChanged.Invoke(_currentTaskNumber);
}

std::string TaskUIManager::GetKey() { return currentTaskStr + SaveLoadSystem::GetSceneID(); }
std::string TaskUIManager::GetKey(int sceneId) { return currentTaskStr + SaveLoadSystem::GetSceneID(sceneId); }
std::string TaskUIManager::GetTondrelKey() { return currentTondrelTaskStr + SaveLoadSystem::GetSceneID(); }
std::string TaskUIManager::GetTondrelKey(int sceneId) { return currentTondrelTaskStr + SaveLoadSystem::GetSceneID(sceneId); }
std::string TaskUIManager::GetKeyTotalTasks() { return totalTaskPerformedStr + SaveLoadSystem::GetSceneID(); }
std::string TaskUIManager::GetKeyTotalTasks(int sceneId) { return totalTaskPerformedStr + SaveLoadSystem::GetSceneID(sceneId); }

int TaskUIManager::GetCurTaskBySceneID(int id) { return PlayerPrefs::GetInt(currentTaskStr + SaveLoadSystem::GetSceneID(id), 0); }

void TaskUIManager::AddToSavables() {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
}

void TaskUIManager::Save() {
    PlayerPrefs::SetInt(GetKey(), _currentTaskNumber);
    PlayerPrefs::SetInt(GetKeyTotalTasks(), totalTaskCount);
    PlayerPrefs::SetInt(GetTondrelKey(), tondrelMainTaskNumber);
    // The chain's save flushes, so every completed save cycle ends flushed.
    PlayerPrefs::Save();
}

void TaskUIManager::Load() {
    SetCurrentTaskNumber(PlayerPrefs::GetInt(GetKey(), 0));
    (void)PlayerPrefs::GetInt(GetKeyTotalTasks(), 0);
    tondrelMainTaskNumber = PlayerPrefs::GetInt(GetTondrelKey(), 0);
}

void TaskUIManager::ResetSave() {
    SetCurrentTaskNumber(0);
    tondrelMainTaskNumber = 0;
    totalTaskCount = 0;
    PlayerPrefs::DeleteKey(GetKey());
    PlayerPrefs::DeleteKey(GetKeyTotalTasks());
    PlayerPrefs::DeleteKey(GetTondrelKey());
}

#include "game/ui/GUIManager.h"

#include "game/state/LevelingSystem.h"
#include "game/state/ProgressManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/device/Haptics.h"

void GUIManager::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins); }

void GUIManager::UpdateStarsBar(int newStarsAmount) {
    progressBarFillAmount = _MaxProgress == 0.0f ? 0.0f : static_cast<float>(newStarsAmount) / _MaxProgress;
    if (engine::Image* fill = progressBarFillImage.get()) fill->SetFillAmount(progressBarFillAmount);

    const LevelingSystem* leveling = levelingSystem.get();
    if (!leveling) return;
    const auto& thresholds = leveling->playerLevelThresholds;
    const int64_t next = int64_t(ProgressManager::playerLevel) + 1;
    if (next >= 0 && next < static_cast<int64_t>(thresholds.size())) {
        _MaxProgress = static_cast<float>(thresholds[static_cast<size_t>(next)]);
    }
}

void GUIManager::CheckHaptic() {
    if (hapticOn) engine::Haptics::Medium();
}

void GUIManager::ShowLoadingIAPUI() {
    if (engine::GameObject* panel = loadingIAPPanel.get()) panel->SetActive(true);
}

void GUIManager::HideLoadingIAPUI() {
    if (engine::GameObject* panel = loadingIAPPanel.get()) panel->SetActive(false);
}

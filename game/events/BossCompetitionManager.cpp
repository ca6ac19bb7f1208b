#include "game/events/BossCompetitionManager.h"

#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

void BossCompetitionManager::Awake() {
    engine::PublishInstance(Instance, *this, engine::InstancePolicy::FirstWins);
}

void BossCompetitionManager::CheckToOpenBossCompetition() {
    const bool enabled = engine::PlayerPrefs::HasKey(EnabledBossCompetitionButtonKey);
    if (engine::GameObject* button = bossCompBtn.get()) button->SetActive(enabled);
}

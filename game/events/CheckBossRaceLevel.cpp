/*
 * Writes the player's level over the number of ladder cells when enabled. It is a snapshot: later
 * level changes show only after the next enable.
 */
#include "game/events/CheckBossRaceLevel.h"

#include "game/events/BossCompetitionManager.h"
#include "game/ui/Locale.h"
#include "platform/ui/Text.h"

void CheckBossRaceLevel::OnEnable() {
    const BossCompetitionManager* boss = BossCompetitionManager::Instance.get();
    engine::Text* label = GetComponent<engine::Text>();
    if (!boss || !label) return;
    label->text = Locale::TranslatedText(613) + ": " + std::to_string(boss->charDomLevel) + "/" +
                  std::to_string(boss->dominanceLevelScripts.size());
}

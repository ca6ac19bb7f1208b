/*
 * Converts collected stars into player levels using a threshold table. The stars and the level
 * themselves live in ProgressManager, and CheckPlayerLevelProgress loops until the next level is
 * out of reach.
 */
#include "game/state/LevelingSystem.h"

#include "game/state/ProgressManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"

#include <algorithm>
#include <limits>

void LevelingSystem::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
    if (std::any_of(playerLevelThresholds.begin(), playerLevelThresholds.end(),
                    [](int32_t t) { return t < 0; })) {
        engine::Debug::LogWarning(
            "LevelingSystem '" + gameObject().name() +
            "': negative playerLevelThresholds entries give stars instead of spending them");
    }
}

void LevelingSystem::Start() {
    gUIManager = GUIManager::instance;
}

void LevelingSystem::CheckPlayerLevelProgress() {
    const int64_t n = static_cast<int64_t>(playerLevelThresholds.size());
    // With thresholds {0, 0, 10, 20}, level 1 and 35 stars, it spends 10, then 20, and stops at
    // level 3 with 5 stars left.
    while (true) {
        const int64_t next = int64_t(ProgressManager::playerLevel) + 1;
        if (next < 1 || next >= n) break; // the table's last position (or a level set out of range)
        const int32_t threshold = playerLevelThresholds[static_cast<size_t>(next)];
        if (ProgressManager::starsAmount < threshold) break;
        // Spent before LevelUp, so OnLevelUp handlers and the star bar see the remainder. The cap
        // matters for negative thresholds, which raise the count.
        ProgressManager::starsAmount = static_cast<int32_t>(std::min<int64_t>(
            std::numeric_limits<int32_t>::max(), int64_t(ProgressManager::starsAmount) - threshold));
        LevelUp();
    }
}

void LevelingSystem::LevelUp() {
    ProgressManager::IncreasePlayerLevel(1);
    OnLevelUp.Invoke();
    if (GUIManager* hub = gUIManager.get()) hub->UpdateStarsBar(ProgressManager::starsAmount);
}

// With entries {0, 5, 10} the running sums are 0, 5 and 15, so 3 stars give 1 and 7 give 2.
int LevelingSystem::GetLevel(int starsAmount) const {
    int64_t sum = 0;
    for (size_t i = 0; i < playerLevelThresholds.size(); ++i) {
        sum += playerLevelThresholds[i];
        if (starsAmount < sum) return static_cast<int>(i);
    }
    return std::max(0, static_cast<int>(playerLevelThresholds.size()) - 1);
}

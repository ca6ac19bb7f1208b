/*
 * Keeps the star count and player level in static memory and moves them to and from PlayerPrefs.
 * Gameplay changes alter memory and notify listeners; nothing reaches the prefs until Save. Load
 * replaces both values and then notifies.
 */
#include "game/state/ProgressManager.h"

#include "game/state/SaveLoadSystem.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <limits>
#include <string>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// value + amount (amount > 0), stopped at INT32_MAX with a warning naming what overflowed.
int32_t CappedSum(int32_t value, int32_t amount, const char* what) {
    // The sum is compared in 64 bits, since adding first in 32 bits could overflow. With value
    // 2147483640 and amount 10 the result is 2147483647.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (int64_t(value) + amount <= kMax) return value + amount;
    Debug::LogWarning(std::string(what) + " capped at " + std::to_string(kMax));
    return static_cast<int32_t>(kMax);
}

// The suffix is asked for on each call, so Save, Load and ResetValues act on whichever scene ID is
// current at that moment.
std::string StarsKey() {
    return ProgressManager::currentStarsStr + SaveLoadSystem::GetSceneID();
}
std::string LevelKey() {
    return ProgressManager::playerLevelStr + SaveLoadSystem::GetSceneID();
}

} // namespace

void ProgressManager::AddStars(int amount) {
    if (amount <= 0) return;
    starsAmount = CappedSum(starsAmount, amount, "Stars");
    OnStarsChanged.Invoke(starsAmount);
    OnStarsChangedAmount.Invoke(amount);
    OnStarsAdded.Invoke(amount);
}

void ProgressManager::IncreasePlayerLevel(int amount) {
    if (amount <= 0) return;
    playerLevel = CappedSum(playerLevel, amount, "Player level");
    OnPlayerLevelChanged.Invoke(playerLevel);
}

// Unlike IncreasePlayerLevel, this can also lower the level.
void ProgressManager::SetPlayerLevel(int newLevel) {
    if (newLevel <= 0) return;
    playerLevel = newLevel;
    OnPlayerLevelChanged.Invoke(playerLevel);
}

void ProgressManager::Save() {
    PlayerPrefs::SetInt(LevelKey(), playerLevel);
    PlayerPrefs::SetInt(StarsKey(), starsAmount);
}

void ProgressManager::Load() {
    const std::string starsKey = StarsKey();
    const std::string levelKey = LevelKey();
    starsAmount = PlayerPrefs::GetInt(starsKey, 0);
    playerLevel = PlayerPrefs::GetInt(levelKey, 1);
    if (starsAmount < 0) {
        Debug::LogWarning("Stored '" + starsKey + "' is negative (" + std::to_string(starsAmount) +
                          "); 0 stars used");
        starsAmount = 0;
    }
    if (playerLevel < 1) {
        Debug::LogWarning("Stored '" + levelKey + "' is below 1 (" + std::to_string(playerLevel) +
                          "); level 1 used");
        playerLevel = 1;
    }
    // Both values are read and corrected before the first notification, so a level listener that
    // reads starsAmount sees the loaded count. Corrections stay in memory until the next Save.
    OnPlayerLevelChanged.Invoke(playerLevel);
    OnStarsChanged.Invoke(starsAmount);
}

// With the keys gone, a later Load falls back to the same 0 stars and level 1.
void ProgressManager::ResetValues() {
    starsAmount = 0;
    playerLevel = 1;
    PlayerPrefs::DeleteKey(LevelKey());
    PlayerPrefs::DeleteKey(StarsKey());
}

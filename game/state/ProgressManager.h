#pragma once
// Stars and player level of the active level, under per-level keys (each cinema and each rebuild
// has its own). A static class: the save cycle loads, saves and resets it; screens follow its
// notifications.

#include "platform/core/Event.h"

#include <cstdint>

class ProgressManager {
public:
    ProgressManager() = delete;

    static inline int32_t starsAmount = 0; // stars toward the next level
    static inline int32_t playerLevel = 1;

    static inline engine::Event<int> OnStarsAdded;         // stars just added
    static inline engine::Event<int> OnStarsChanged;       // new star count
    static inline engine::Event<int> OnStarsChangedAmount; // stars just added
    static inline engine::Event<int> OnPlayerLevelChanged; // new level

    static constexpr const char* playerLevelStr = "player_level_number";
    static constexpr const char* currentStarsStr = "current_stars_number";

    // amount <= 0: nothing. Else the stars grow (capped at INT32_MAX with a warning), then
    // OnStarsChanged(total), OnStarsChangedAmount(amount), OnStarsAdded(amount), in that order.
    static void AddStars(int amount);
    // amount <= 0: nothing. Else the level grows (capped likewise), then OnPlayerLevelChanged.
    static void IncreasePlayerLevel(int amount);
    // newLevel <= 0: nothing. Else the level is set, then OnPlayerLevelChanged.
    static void SetPlayerLevel(int newLevel);

    // Level, then stars, under the level's suffix. No flush.
    static void Save();
    // Stars (0 when absent) and level (1 when absent; a stored level below 1 or negative stars
    // are bad values: warning and the default), then OnPlayerLevelChanged, then OnStarsChanged.
    static void Load();
    // 0 stars, level 1, both keys of the current suffix deleted; no notification.
    static void ResetValues();
};

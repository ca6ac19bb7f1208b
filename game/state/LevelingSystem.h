#pragma once
// The level's table of player-level thresholds; turns stars into levels after stars were added.
// Entry k is the number of stars that level k - 1 spends to reach level k (levels start at 1, so
// the conversion reads from entry 2 on; entries 0 and 1 serve only GetLevel).

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <vector>

class GUIManager;

class LevelingSystem : public engine::Behaviour {
public:
    // The first one created in the level stays.
    static inline engine::Ref<LevelingSystem> instance;

    // ---- level data ----
    std::vector<int32_t> playerLevelThresholds;
    engine::EventSlot OnLevelUp; // raised at each level gained

    engine::Ref<GUIManager> gUIManager; // the level's hub, taken when the component first runs

    void Awake() override;
    void Start() override;

    // While the player level is below the table's last position and the stars reach the next
    // threshold: the stars are lowered by it (no star notification) and LevelUp runs. One call may
    // raise several levels.
    void CheckPlayerLevelProgress();
    // One level up: ProgressManager::IncreasePlayerLevel(1), OnLevelUp, then the hub's star bar
    // with the stars left.
    void LevelUp();
    // The first position at which `starsAmount` is below the running sum of the entries up to and
    // including it; the last position when the count reaches the total (0 for an empty table).
    int GetLevel(int starsAmount) const;
};

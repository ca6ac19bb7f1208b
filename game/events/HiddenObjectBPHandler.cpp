#include "game/events/HiddenObjectBPHandler.h"

// Bodies grow with the reward track.

const BattlePassTier* HiddenObjectBPHandler::GetTier(int index) const {
    if (index < 0 || index >= TierCount()) return nullptr;
    return &_tiers[static_cast<size_t>(index)];
}

int HiddenObjectBPHandler::TotalRequiredFoundCount() const {
    return 0;
}

/*
 * Looks up and sums the tiers of the reward track, whose position in the vector is their level
 * index.
 */
#include "game/events/HiddenObjectBPHandler.h"

#include "platform/core/Debug.h"

const BattlePassTier* HiddenObjectBPHandler::GetTier(int index) const {
    if (index < 0 || index >= TierCount()) {
        // The progress report asks for the tier after the last one too.
        engine::Debug::LogWarning("Index out of range (If from Analytics ITS OK)");
        return nullptr;
    }
    return &_tiers[static_cast<size_t>(index)];
}

int HiddenObjectBPHandler::TotalRequiredFoundCount() const {
    int total = 0;
    // Counts of 0, 3 and 5 give 8.
    for (size_t i = 1; i < _tiers.size(); ++i)
        total += _tiers[i].RequiredFoundCount;
    return total;
}

void HiddenObjectBPHandler::ReSetupDelta() {
    // Each call subtracts again: 10 becomes 6, then 2.
    for (size_t i = 2; i < _tiers.size(); ++i)
        _tiers[i].RequiredFoundCount -= 4;
}

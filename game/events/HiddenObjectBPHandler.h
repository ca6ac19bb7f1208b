#pragma once
// The tiers of the hidden-objects reward track: each asks for a number of further finds and holds
// one reward. Tier 0 is the starting level and is never claimed.

#include "platform/level/Asset.h"

#include <cstdint>
#include <vector>

class BaseReward;

struct BattlePassTier {
    int32_t RequiredFoundCount = 0; // the finds this tier adds
    engine::Ref<BaseReward> Reward;
};

class HiddenObjectBPHandler : public engine::Asset {
public:
    std::vector<BattlePassTier> _tiers;

    int TierCount() const { return static_cast<int>(_tiers.size()); }
    // The tier, or none (with a warning) outside [0, TierCount).
    const BattlePassTier* GetTier(int index) const;
    // Every tier's count but the first's.
    int TotalRequiredFoundCount() const;
    void SetTiers(std::vector<BattlePassTier> tiers) { _tiers = std::move(tiers); }
    // Editing aid: every tier from index 2 on asks for 4 finds fewer.
    void ReSetupDelta();
};

#pragma once
// What a reward track or event grants, as configuration assets: an amount of a currency, a booster
// or a skin. Reward lists read each one's name, amount, icon and description; RewardManager grants
// them.

#include "game/player/Booster.h"
#include "game/player/SkinData.h"
#include "game/state/CurrencyData.h"
#include "platform/level/Asset.h"

#include <cstdint>
#include <string>

class BaseReward : public engine::Asset {
public:
    virtual std::string RewardName() const { return {}; }
    virtual int GetAmount() { return 0; }
    virtual std::string GetSprite() const { return {}; }
    virtual std::string GetDescription() const { return {}; }
};

class CurrencyReward : public BaseReward {
public:
    engine::Ref<CurrencyData> _reward;
    int32_t _amount = 0;
    float _recalculateCount = 0.0f; // the last computed amount

    CurrencyData* Reward() const { return _reward.get(); }
    // The currency type's name.
    std::string RewardName() const override;
    // `_amount`; for the universalCash record times the reference price. Recomputed each call.
    int GetAmount() override;
    // The currency's icon 1.
    std::string GetSprite() const override;
    std::string GetDescription() const override;
};

class BoosterReward : public BaseReward {
public:
    engine::Ref<Booster> _reward;

    Booster* Reward() const { return _reward.get(); }
    std::string RewardName() const override;
    int GetAmount() override { return 1; }
    std::string GetSprite() const override;
    std::string GetDescription() const override;
};

class SkinReward : public BaseReward {
public:
    engine::Ref<SkinData> _reward;

    SkinData* Reward() const { return _reward.get(); }
    std::string RewardName() const override;
    int GetAmount() override { return 1; }
    // The skin's icon for the player's current body.
    std::string GetSprite() const override;
    std::string GetDescription() const override;
};

#pragma once
// One reward cell of an event pack's store button: the currency's icon, the amount and the cell's
// flying icons.

#include "platform/core/Component.h"

class CurrencyData;
struct GC_Reward;
class UniversalProjectile;

namespace engine {
class Image;
class Text;
} // namespace engine

class GC_Reward_Holder : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<UniversalProjectile> projectile; // the cell's flying icons

    // The icon `iconNumber` of the currency and the amount; the flying icons carry the currency.
    void Init(CurrencyData* currency, int amount, int iconNumber);
    // The same from a reward (its current InterpolateCount); nothing for a reward without currency.
    void Init(GC_Reward& reward, int iconNumber);
    // Icon and amount only; the flying icons keep their currency.
    void InitForBattlePass(GC_Reward& reward, int iconNumber);
    // The cell's icons fly to their counter.
    void ShowProjectiles();
};

#pragma once
// One reward cell of an event pack's store button. So far the parts the store button uses; the
// set-up from a reward grows here.

#include "platform/core/Component.h"

class CurrencyData;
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
};

#pragma once
// The level's reference price: the highest price among the level's building zones, scaled by the
// task tier, plus 10 percent, rounded up to a hundred and kept within the bounds. Computed afresh
// on every request, never saved. The building zones are not in the game yet, so the highest
// price is 0 so far and the price is the lower bound.

#include "platform/core/Component.h"

#include <cstdint>

class PriceMonitor : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<PriceMonitor> instance;

    int32_t maxAllowedValue = 25000;
    int32_t minAllowedValue = 1000;
    int32_t currentActualPrice = 0; // the last computed reference price

    void Awake() override;

    // UpdateValue, then currentActualPrice.
    int32_t GetActualPrice();
    // Recomputes currentActualPrice.
    void UpdateValue();
};

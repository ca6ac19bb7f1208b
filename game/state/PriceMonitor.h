#pragma once
// The level's reference price: the highest price among the level's counted building zones, scaled
// by the task tier, plus 10 percent, rounded up to a hundred and kept within the bounds. Rewards,
// offers and packs multiply or copy it. Computed afresh on every request, never saved.
//
// A zone counts when its object is active in the hierarchy or it stands built, it is not locked
// behind a task, and it is not sold for gems.

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

class BuildingZone;

class PriceMonitor : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<PriceMonitor> instance;

    static constexpr int32_t kMinValue = 1000;
    static constexpr int32_t kMaxValue = 25000;

    // ---- level data ----
    std::vector<engine::Ref<BuildingZone>> buildingZones; // empty entries are skipped
    int32_t maxAllowedValue = kMaxValue;
    int32_t minAllowedValue = kMinValue;

    // ---- state ----
    int32_t currentActualPrice = 0; // the last computed reference price

    void Awake() override;

    // UpdateValue, then currentActualPrice.
    int32_t GetActualPrice();
    // Recomputes currentActualPrice from the zones and the task manager's current task number
    // (0 without a task manager).
    void UpdateValue();
    // The highest counted final price (0 when none counts) within the bounds (a larger minimum
    // wins over the maximum).
    int32_t GetClearPrice();

    // The reference price of `bzPrice` at a task number: `taskOrder` when it is 0 or more, else
    // `idForSideTasks`; fixed bounds 1000 .. 25000.
    static int32_t GetSoftbagValueForTaskId(int32_t bzPrice, int32_t taskOrder, int32_t idForSideTasks);
    // How many such values make up `bzPrice`: the quotient in single precision, rounded up.
    static int32_t GetSoftbagAmountForTaskId(int32_t bzPrice, int32_t taskOrder, int32_t idForSideTasks);

    // The formula itself: tier factor by `taskNumber` (<= 23: 0.9, <= 44: 0.6, <= 76: 0.45, else
    // 0.33), plus a tenth, up to a whole hundred, then at most `maxValue` and at least `minValue`.
    static int32_t Compute(int32_t highestPrice, int32_t taskNumber, int32_t minValue, int32_t maxValue);

private:
    int32_t HighestCountedPrice();
};

#pragma once
// Level-authoring aid: prices a row of building zones along a growth curve from firstPrice (the
// first zone) to finalPrice (the last one). Side-task zones cost 70 percent. Edit mode only.

#include "platform/core/Component.h"

#include <vector>

class BuildingZone;

class GrowthCurveBuildingZoneCalculator : public engine::Behaviour {
public:
    // ---- level data (declared order) ----
    float firstPrice = 40.0f;
    float finalPrice = 50000.0f;
    float exponent = 3.0f;
    float growthFactor = 0.0f;
    std::vector<engine::Ref<BuildingZone>> buildingZones;

    // While the game runs: the warning "This operation is intended for Edit mode!" only.
    // Otherwise the factor, then every zone's price, then "Prices applied successfully!".
    // Fewer than two zones: an error, and nothing changes. Returns whether prices were applied.
    bool ApplyPrices();
    // growthFactor := (finalPrice / firstPrice - 1) / (n - 1)^exponent, in single precision.
    // Returns false (error logged, factor unchanged) with fewer than two zones.
    bool CalculateGrowthFactor();
    // firstPrice x (growthFactor x upgradeLevel^exponent + 1), unrounded.
    float CalculatePrice(int upgradeLevel) const;
    // Zone i: CalculatePrice(i), x 0.7 for a side task; totalPrice := that / 10 rounded half to
    // even, x 10. Returns false (error logged, nothing changed) with fewer than two zones.
    bool CalculatePricesForBuildingZones();

private:
    bool HasRow() const;
};

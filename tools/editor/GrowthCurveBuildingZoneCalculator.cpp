/*
 * Fits a power curve through the first and last price and sets the zones' total prices from it.
 * ApplyPrices is the guarded way in: it refuses while the game runs, then computes the growth
 * factor and after it the prices, which read that factor. The two steps can also be called alone;
 * each checks the row of zones itself, but neither checks for a running game.
 */
#include "tools/editor/GrowthCurveBuildingZoneCalculator.h"

#include "game/player/BuildingZone.h"
#include "platform/core/Debug.h"
#include "platform/device/Application.h"

#include <cmath>

bool GrowthCurveBuildingZoneCalculator::HasRow() const {
    if (buildingZones.empty()) {
        engine::Debug::LogError("No BuildingZones assigned!");
        return false;
    }
    // One zone is both the first and the last: the curve's step would divide by zero.
    if (buildingZones.size() < 2) {
        engine::Debug::LogError("A growth curve needs at least two BuildingZones; nothing changed.");
        return false;
    }
    return true;
}

bool GrowthCurveBuildingZoneCalculator::ApplyPrices() {
    if (engine::Application::isPlaying) {
        engine::Debug::LogWarning("This operation is intended for Edit mode!");
        return false;
    }
    // The order matters: the prices use the stored growthFactor, which would otherwise still
    // belong to older settings or another number of zones.
    if (!CalculateGrowthFactor() || !CalculatePricesForBuildingZones()) return false;
    engine::Debug::Log("Prices applied successfully!");
    return true;
}

bool GrowthCurveBuildingZoneCalculator::CalculateGrowthFactor() {
    if (!HasRow()) return false;
    const float steps = static_cast<float>(buildingZones.size() - 1);
    // Solves the curve for its last point. With 40, 50000, exponent 3 and 11 zones, steps is 10
    // and the factor is (1250 - 1) / 1000 = 1.249; level 10 then gives 40 x (1249 + 1) = 50000.
    growthFactor = (finalPrice / firstPrice - 1.0f) / std::pow(steps, exponent);
    return true;
}

float GrowthCurveBuildingZoneCalculator::CalculatePrice(int upgradeLevel) const {
    return firstPrice * (growthFactor * std::pow(static_cast<float>(upgradeLevel), exponent) + 1.0f);
}

bool GrowthCurveBuildingZoneCalculator::CalculatePricesForBuildingZones() {
    if (!HasRow()) return false;
    for (size_t i = 0; i < buildingZones.size(); ++i) {
        BuildingZone* zone = buildingZones[i].get();
        // An empty slot is skipped but still counts as a level, so the zones after it keep their
        // place on the curve.
        if (!zone) continue;
        float price = CalculatePrice(static_cast<int>(i));
        // The reduction comes before rounding, so side tasks also end on a full ten: 40 becomes
        // 28, then 30.
        if (zone->isSideTask) price *= 0.7f;
        // Halves go to the even ten (628.5 -> 628).
        zone->totalPrice = static_cast<int32_t>(std::nearbyint(price / 10.0f)) * 10;
    }
    return true;
}

#pragma once
// A pad on the floor of a cinema level through which the player spends the level's cash. So far
// only its price: the final price from the level's price multiplier, the remaining price, the
// chunk taken per pick and the price label. Paying, building, upgrades and saving grow here.

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <vector>

class DebugManager;

class BuildingZone : public engine::Behaviour {
public:
    // ---- level data ----
    int32_t totalPrice = 0;            // base price in level cash
    engine::Ref<engine::Text> priceUI; // the remaining price

    // ---- state ----
    int32_t finalPrice = 0; // totalPrice times the level's price multiplier
    int32_t curPrice = 0;   // remaining price
    int32_t CashPerPick = 10;
    std::vector<int32_t> denominations{1000, 500, 200, 100, 50, 20, 10, 1};
    engine::Ref<DebugManager> debugManager;

    void Start() override;

    // finalPrice := EconomicManager::sqauresPriceMultiplier x totalPrice (float, halves to even);
    // curPrice := finalPrice when `canBeUpdated` or when nothing is left to pay; then the label
    // and the chunk are refreshed.
    void SetPrice(bool canBeUpdated);
    // Takes the developer menu when it has none, then SetPrice(false); returns finalPrice.
    int32_t GetFinalPrice();
    // The chunk: from the start place the price gives (above 10000: 500; above 5000: 200; above
    // 1000: 100; above 500: 50; else 20), the first denomination no larger than the remaining
    // price and the level cash balance; 1 when none fits. Nothing while nothing is left to pay.
    void SetCashPerPick();
    // The price label shows the remaining price.
    void UpdateView();
};

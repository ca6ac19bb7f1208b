#include "game/player/BuildingZone.h"

#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "platform/math/Mathf.h"
#include "tools/debug/DebugManager.h"

void BuildingZone::Start() {
    debugManager = DebugManager::instance;
    SetPrice(false);
}

void BuildingZone::SetPrice(bool canBeUpdated) {
    finalPrice =
        engine::Mathf::RoundToInt(EconomicManager::sqauresPriceMultiplier * static_cast<float>(totalPrice));
    if (canBeUpdated || curPrice == 0) curPrice = finalPrice;
    UpdateView();
    SetCashPerPick();
}

int32_t BuildingZone::GetFinalPrice() {
    if (!debugManager) debugManager = DebugManager::instance;
    SetPrice(false);
    return finalPrice;
}

void BuildingZone::SetCashPerPick() {
    if (curPrice <= 0) return;
    size_t start = 5;
    if (curPrice > 10000) {
        start = 1;
    } else if (curPrice > 5000) {
        start = 2;
    } else if (curPrice > 1000) {
        start = 3;
    } else if (curPrice > 500) {
        start = 4;
    }
    const int32_t balance = EconomicManager::GetCashAmount();
    for (size_t i = start; i < denominations.size(); ++i) {
        if (denominations[i] <= curPrice && denominations[i] <= balance) {
            CashPerPick = denominations[i];
            return;
        }
    }
    CashPerPick = 1;
}

void BuildingZone::UpdateView() {
    if (engine::Text* label = priceUI.get()) label->SetText(Formatting::FormatPrice(curPrice));
}

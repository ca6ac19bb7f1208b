/*
 * Finds the highest price among the zones that count and turns it into a rounded, bounded
 * reference price. GetActualPrice goes through UpdateValue, which scans the zones, asks the task
 * manager for the tier and stores the result. GetClearPrice uses the same scan but skips the
 * formula. The softbag methods are static: they run the formula on a price the caller supplies and
 * touch no zones.
 */
#include "game/state/PriceMonitor.h"

#include "game/player/BuildingZone.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/math/Mathf.h"

#include <cmath>

void PriceMonitor::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

int32_t PriceMonitor::GetActualPrice() {
    UpdateValue();
    return currentActualPrice;
}

// For 12340 at task 30 the factor is 0.6: base 7404, bonus 740, sum 8144, rounded up to 8200. A
// price of 0 stays 0 until the minimum lifts it. The minimum is applied last, so it wins if the
// bounds cross.
int32_t PriceMonitor::Compute(int32_t highestPrice, int32_t taskNumber, int32_t minValue, int32_t maxValue) {
    const float factor = taskNumber <= 23 ? 0.9f : taskNumber <= 44 ? 0.6f : taskNumber <= 76 ? 0.45f : 0.33f;
    const int32_t base = engine::Mathf::RoundToInt(static_cast<float>(highestPrice) * factor);
    const int32_t bonus = engine::Mathf::RoundToInt(static_cast<float>(base) * 0.1f);
    // In 64 bits: a huge zone price must clamp, not wrap.
    int64_t value = (static_cast<int64_t>(base) + bonus + 99) / 100 * 100;
    if (value > maxValue) value = maxValue;
    if (value < minValue) value = minValue;
    return static_cast<int32_t>(value);
}

int32_t PriceMonitor::HighestCountedPrice() {
    int32_t highest = 0;
    for (const engine::Ref<BuildingZone>& ref : buildingZones) {
        BuildingZone* zone = ref.get();
        if (!zone) continue;
        // A built zone counts even while its object is inactive.
        const bool present = zone->gameObject().activeInHierarchy() || zone->isBuildingBuilt;
        if (!present || zone->isLocked || zone->allowedToPurchaseWithGems) continue;
        const int32_t price = zone->GetFinalPrice();
        if (price > highest) highest = price;
    }
    return highest;
}

void PriceMonitor::UpdateValue() {
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    const int task = tasks ? tasks->currentTaskNumber() : 0;
    currentActualPrice = Compute(HighestCountedPrice(), task, minAllowedValue, maxAllowedValue);
}

int32_t PriceMonitor::GetClearPrice() {
    int32_t value = HighestCountedPrice();
    if (value > maxAllowedValue) value = maxAllowedValue;
    if (value < minAllowedValue) value = minAllowedValue;
    return value;
}

int32_t PriceMonitor::GetSoftbagValueForTaskId(int32_t bzPrice, int32_t taskOrder, int32_t idForSideTasks) {
    return Compute(bzPrice, taskOrder >= 0 ? taskOrder : idForSideTasks, kMinValue, kMaxValue);
}

int32_t PriceMonitor::GetSoftbagAmountForTaskId(int32_t bzPrice, int32_t taskOrder, int32_t idForSideTasks) {
    const int32_t value = GetSoftbagValueForTaskId(bzPrice, taskOrder, idForSideTasks);
    // The value is at least kMinValue, so the divisor is never zero. A price of 12340 at task 30
    // gives 12340 / 8200, about 1.5, hence 2.
    return static_cast<int32_t>(std::ceil(static_cast<float>(bzPrice) / static_cast<float>(value)));
}

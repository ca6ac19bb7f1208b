#include "game/state/PriceMonitor.h"

#include "game/state/TaskUIManager.h"
#include "platform/core/Instance.h"
#include "platform/math/Mathf.h"

void PriceMonitor::Awake() { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

int32_t PriceMonitor::GetActualPrice() {
    UpdateValue();
    return currentActualPrice;
}

void PriceMonitor::UpdateValue() {
    // The highest final price of the counted building zones joins here with the zones.
    const int32_t highest = 0;
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    const int task = tasks ? tasks->currentTaskNumber() : 0;
    const float factor = task <= 23 ? 0.9f : task <= 44 ? 0.6f : task <= 76 ? 0.45f : 0.33f;
    const int32_t base = engine::Mathf::RoundToInt(static_cast<float>(highest) * factor);
    const int32_t bonus = engine::Mathf::RoundToInt(static_cast<float>(base) * 0.1f);
    int32_t value = (base + bonus + 99) / 100 * 100;
    if (value > maxAllowedValue) value = maxAllowedValue;
    if (value < minAllowedValue) value = minAllowedValue;
    currentActualPrice = value;
}

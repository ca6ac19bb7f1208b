#include "game/events/DailyEventTracker.h"

#include "game/player/ItemType.h"

void DailyEventTracker::IncrementItemPicked(ItemType /*itemType*/) {}

void DailyEventTracker::IncrementTask(DailyTaskType taskType, int amount, BuildingZone* /*bz*/) {
    counted_[taskType] += amount;
}

int DailyEventTracker::CountedAmount(DailyTaskType taskType) const {
    auto it = counted_.find(taskType);
    return it == counted_.end() ? 0 : it->second;
}

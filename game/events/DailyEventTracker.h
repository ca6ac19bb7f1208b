#pragma once
// The one entry through which the game reports what a daily task may count. So far only the
// delivered-goods report that carriers make and a plain count per task type (no task set yet);
// the daily tasks and their rules grow here.

#include "game/events/DailyTaskType.h"
#include "platform/core/Component.h"
#include "platform/core/Instance.h"

#include <map>

enum class ItemType : int32_t;
class BuildingZone;

class DailyEventTracker : public engine::Behaviour {
public:
    // Every new tracker takes the place.
    static inline engine::Ref<DailyEventTracker> instance;

    void Awake() override { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

    // The player handed one item of `itemType` to a service point. Counts nothing yet.
    void IncrementItemPicked(ItemType itemType);
    // Counts `amount` for a task type. Until the daily task set exists every type is simply
    // summed since the tracker woke; `bz` names the zone of zone tasks (may be null).
    void IncrementTask(DailyTaskType taskType, int amount, BuildingZone* bz = nullptr);
    // The sum counted for a type so far (0 when none).
    int CountedAmount(DailyTaskType taskType) const;

private:
    std::map<DailyTaskType, int> counted_;
};

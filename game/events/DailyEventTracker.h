#pragma once
// The one entry through which the game reports what a daily task may count. So far only the
// delivered-goods report that carriers make; the daily tasks and their counts grow here.

#include "platform/core/Component.h"
#include "platform/core/Instance.h"

enum class ItemType : int32_t;

class DailyEventTracker : public engine::Behaviour {
public:
    // Every new tracker takes the place.
    static inline engine::Ref<DailyEventTracker> instance;

    void Awake() override { engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins); }

    // The player handed one item of `itemType` to a service point. Counts nothing yet.
    void IncrementItemPicked(ItemType itemType);
};

#pragma once
// One collectibles event's data. So far what the building zones read: the event's name and the
// currency record of its item; the schedules and rewards grow here.

#include "game/events/GC_EventNames.h"
#include "platform/level/Asset.h"

#include <cstdint>

class CurrencyData;

// One exchange of the event shop: gems paid for event items received.
struct ExchangePair {
    int32_t sourceCount = 0; // price in gems
    int32_t targetCount = 0; // event items received
};

// The pass part of an event's data.
struct GC_Data_Pass {
    engine::Ref<CurrencyData> item; // the currency record of the event's item

    // Event items a cash bag grants: 1 below task 48, 2 from 48 to 68, 3 above (the current
    // task number of the level's task manager; 0 without one).
    int GetInterpolateSoftBagAmount() const;
};

class GC_Data : public engine::Asset {
public:
    GC_EventNames eventName = GC_EventNames::None;
    GC_Data_Pass gcDataPass;
};

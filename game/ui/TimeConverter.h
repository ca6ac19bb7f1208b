#pragma once
// The remaining-time text of the live events' timers: the two largest units that are not zero,
// with the translated unit letters (texts 600 days, 339 hours, 340 minutes, 341 seconds).

#include "platform/services/TimeSpan.h"

#include <string>

class TimeConverter {
public:
    TimeConverter() = delete;

    // Days above 0: "<d><600> <hh><339>"; else hours above 0: "<hh><339> <mm><340>"; else minutes
    // above 0: "<mm><340> <ss><341>"; else "<ss><341>". A negative span shows only its seconds part
    // ("-05", or "00" below a second).
    static std::string TimeSpanToString(engine::TimeSpan span);
};

#pragma once
// Calendar records of the live events: a local date-time to the minute, and a window between two
// of them with both ends included. Every "now" comes from engine::Clock.

#include "platform/services/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

struct Date {
    int32_t _day = 1;
    int32_t _month = 1;
    int32_t _year = 2000;
    int32_t _hour = 0;
    int32_t _minute = 0;

    // Day, month, year, hour and minute of `time`; seconds and fractions are dropped.
    static Date From(const engine::DateTime& time);

    // A real calendar date with hour 0..23 and minute 0..59.
    bool IsValid() const;
    // The local date-time year/month/day hour:minute:00; none when the fields make no real date.
    std::optional<engine::DateTime> DateTime() const;
    // Midnight of the date; none as above.
    std::optional<engine::DateTime> DateTimeWithoutTime() const;
    // "yyyy-MM-dd HH:mm" of the raw fields, for log lines.
    std::string ToText() const;
};

struct EventDateSchedule {
    Date _startDate;
    Date _endDate;

    static EventDateSchedule From(const engine::DateTime& start, const engine::DateTime& end);

    std::optional<engine::DateTime> StartDate() const { return _startDate.DateTime(); }
    std::optional<engine::DateTime> EndDate() const { return _endDate.DateTime(); }
    // Both bounds are real dates.
    bool IsValid() const { return _startDate.IsValid() && _endDate.IsValid(); }
    // StartDate <= now <= EndDate. A bound that is no real date never makes the window active.
    bool IsActive() const;
    // The start's calendar date is today.
    bool IsActiveToday() const;
};

/*
 * Turns stored calendar fields into local date-times on each query and compares them with the
 * clock. Validity, midnight and the window tests all go through Date::DateTime, so a record such
 * as 30 February is turned down in one place.
 */
#include "game/events/EventDateSchedule.h"

#include "platform/services/Clock.h"

#include <cstdio>

Date Date::From(const engine::DateTime& time) {
    Date d;
    d._day = time.Day();
    d._month = time.Month();
    d._year = time.Year();
    d._hour = time.Hour();
    d._minute = time.Minute();
    return d;
}

bool Date::IsValid() const {
    return DateTime().has_value();
}

std::optional<engine::DateTime> Date::DateTime() const {
    return engine::DateTime::FromParts(_year, _month, _day, _hour, _minute, 0, 0,
                                       engine::DateTimeKind::Local);
}

std::optional<engine::DateTime> Date::DateTimeWithoutTime() const {
    // The time of day must be valid too, although it is dropped: hour 24 gives no date.
    std::optional<engine::DateTime> full = DateTime();
    if (!full) return std::nullopt;
    return full->Date();
}

std::string Date::ToText() const {
    // Five integers of at most 11 characters, four separators and the terminator need 60 bytes, so
    // even nonsense fields fit.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", _year, _month, _day, _hour, _minute);
    return text;
}

EventDateSchedule EventDateSchedule::From(const engine::DateTime& start, const engine::DateTime& end) {
    EventDateSchedule s;
    s._startDate = Date::From(start);
    s._endDate = Date::From(end);
    return s;
}

bool EventDateSchedule::IsActive() const {
    const std::optional<engine::DateTime> start = StartDate();
    const std::optional<engine::DateTime> end = EndDate();
    if (!start || !end) return false;
    // Read once, so both bounds are compared with the same instant. An end of 18:30 means
    // 18:30:00, and one second later the window is closed.
    const engine::DateTime now = engine::Clock::Now();
    return *start <= now && now <= *end;
}

// The end date plays no part, not even when it is invalid.
bool EventDateSchedule::IsActiveToday() const {
    const std::optional<engine::DateTime> start = _startDate.DateTimeWithoutTime();
    return start && *start == engine::Clock::Today();
}

#pragma once
// A calendar date and time: 100-ns ticks since 0001-01-01 00:00:00 plus a kind. The tick count is
// the value the game stores as decimal text, so it must stay bit-exact across save and load.
// Local times use the offset of engine::Clock (one fixed offset per run, no daylight-saving rules).

#include "platform/services/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;                   // 0001-01-01 00:00:00
    static constexpr int64_t MaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    // 0001-01-01 00:00:00, Unspecified.
    constexpr DateTime() = default;

    // ticks: clamped into [MinTicks, MaxTicks].
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // year 1..9999, month 1..12, day 1..DaysInMonth, hour 0..23, minute 0..59, second 0..59,
    // millisecond 0..999. Returns nullopt when any field is out of range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }

    static bool IsLeapYear(int year);
    // Days in the month, or 0 when year is outside 1..9999 or month outside 1..12.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const; // 1..366

    DateTime Date() const;      // midnight of the same day, same kind
    TimeSpan TimeOfDay() const; // time since midnight
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    // Kind conversions at the clock's offset. Unspecified counts as local for ToUniversalTime and as
    // UTC for ToLocalTime. Results clamp at the ends of the range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Arithmetic keeps the kind and clamps at the ends of the range instead of failing.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    // Calendar months; the day is cut to the last day of a shorter month (Jan 31 + 1 = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }

    // Comparisons look at the ticks only, whatever the kinds.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" (Utc), "+hh:mm"/"-hh:mm" (Local), nothing (Unspecified).
    std::string ToRoundTrip() const;
    // "MM/dd/yyyy HH:mm:ss", the invariant culture's default text.
    std::string ToInvariantString() const;
    // Custom pattern: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f..fffffff,
    // tt t, K (zone as in ToRoundTrip); '\x' and quoted '...' / "..." are literal, other characters
    // are copied. Month and day names are English.
    std::string ToString(std::string_view format) const;

    // The round-trip text, fraction of 1..7 digits optional. "Z" gives Utc; an offset gives the same
    // instant as Local at the clock's offset; no zone gives Unspecified. nullopt on anything else.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    // Lenient: surrounding spaces; dates "yyyy-M-d" or "M/d/yyyy"; optional time "H:mm[:ss[.f..]]"
    // after 'T' or spaces, optionally with "AM"/"PM" (hour 1..12); optional "Z" or "+hh:mm" zone,
    // which gives the instant as Local. nullopt for bad text or any field out of range.
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine

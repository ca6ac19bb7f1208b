/*
 * Checks calendar dates and time spans that are both counted in 100 ns ticks, dates from 1 January
 * of year 1. Dates are built from parts, ticks or text, then read back through fields, formatted
 * text and arithmetic, so the conversions check each other. Local values depend on the clock's
 * offset, which the fixture pins at +02:00; the time span tests need no clock and do without the
 * fixture. Bad parts and bad text give an empty optional, while arithmetic that runs out of range
 * stops at the nearest end.
 */
#include "platform/services/DateTime.h"
#include "platform/services/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

// Pins the clock's local offset for a test and puts the machine's back afterwards.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::SetUtcOffsetMinutes(120); }
    void TearDown() override { Clock::UseMachineUtcOffset(); }

    // Bad parts are recorded as a test failure and give a default DateTime, so the remaining
    // checks of the test still run.
    static DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0,
                       DateTimeKind kind = DateTimeKind::Unspecified) {
        const std::optional<DateTime> value = DateTime::FromParts(y, mo, d, h, mi, s, 0, kind);
        EXPECT_TRUE(value.has_value());
        return value.value_or(DateTime());
    }
};

TEST_F(DateTimeTest, KnownDatesHaveTheStoredTickValues) {
    struct Case {
        int year, month, day;
        int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // Ticks are whole days times 864,000,000,000: 1 January 1970 is day 719,162, which gives
    // 621355968000000000. 29 February is day 31 + 29 = 60.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 1, 1, 630822816000000000, DayOfWeek::Saturday, 1},
        {2024, 2, 29, 638447616000000000, DayOfWeek::Thursday, 60},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(At(c.year, c.month, c.day).Ticks(), c.ticks);
        const DateTime back = DateTime::FromTicks(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
}

// Walks every day over four centuries (1700, 1800, 1900 are not leap years, 2000 is): the calendar
// conversion must step by exactly one day each time and read back what it wrote.
TEST_F(DateTimeTest, CalendarStepsOneDayAtATimeAcrossCenturies) {
    DateTime day = At(1699, 12, 31);
    // The weekday is counted on separately from here, so a calendar that skipped or repeated a day
    // would drift away from it.
    int expectedWeekday = static_cast<int>(day.DayOfWeek());
    while (day.Year() < 2101) {
        const DateTime next = day.AddDays(1);
        expectedWeekday = (expectedWeekday + 1) % 7;
        const bool sameMonth = next.Day() == day.Day() + 1 && next.Month() == day.Month();
        // A month may turn only from its last day, and either to the next month or from December
        // to January.
        const bool newMonth = next.Day() == 1 &&
                              day.Day() == DateTime::DaysInMonth(day.Year(), day.Month()) &&
                              (next.Month() == day.Month() + 1 || (next.Month() == 1 && day.Month() == 12));
        // ASSERT ends the walk at the first bad day; with EXPECT one slip could repeat over some
        // 146,000 steps.
        ASSERT_TRUE(sameMonth || newMonth)
            << day.ToString("yyyy-MM-dd") << " -> " << next.ToString("yyyy-MM-dd");
        // Building the date again from its fields checks the opposite conversion, from parts to
        // ticks.
        ASSERT_EQ(At(next.Year(), next.Month(), next.Day()), next);
        ASSERT_EQ(static_cast<int>(next.DayOfWeek()), expectedWeekday);
        day = next;
    }
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

// Each row has one field just outside its range, with the month lengths of the given year counted
// in: 29 February fails in 2023.
TEST_F(DateTimeTest, FromPartsRejectsFieldsOutOfRange) {
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
    EXPECT_FALSE(DateTime::FromParts(10000, 1, 1));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 1000));
    // Unlike FromParts, FromTicks does not refuse: values beyond either end are moved to that end.
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::FromTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, PartsOfTheTimeOfDay) {
    const DateTime t =
        DateTime::FromTicks(638452408291234567, DateTimeKind::Utc); // 2024-03-05 13:07:09.1234567
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 7);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 123);
    // At gives an Unspecified date and t is Utc; they compare equal because only ticks count, so
    // the kind needs its own check.
    EXPECT_EQ(t.Date(), At(2024, 3, 5));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    // 13:07:09 is 47,229 s, or 472,290,000,000 ticks, and the fraction adds 1,234,567.
    EXPECT_EQ(t.TimeOfDay().Ticks(), 472291234567);
}

TEST_F(DateTimeTest, RoundTripTextCarriesKindAndAllSevenFractionDigits) {
    const int64_t ticks = 638452408291234567; // 2024-03-05 13:07:09.1234567
    struct Case {
        DateTimeKind kind;
        int offsetMinutes;
        const char* text;
    };
    // Only Local text carries the clock's offset: Utc ends in Z and Unspecified in nothing, even
    // with the clock at +02:00. For -330 minutes the one sign covers both hours and minutes.
    const Case cases[] = {
        {DateTimeKind::Utc, 120, "2024-03-05T13:07:09.1234567Z"},
        {DateTimeKind::Local, 120, "2024-03-05T13:07:09.1234567+02:00"},
        {DateTimeKind::Local, -330, "2024-03-05T13:07:09.1234567-05:30"},
        {DateTimeKind::Local, 0, "2024-03-05T13:07:09.1234567+00:00"},
        {DateTimeKind::Unspecified, 120, "2024-03-05T13:07:09.1234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The offset has to be set before writing and stay the same for reading, or Local text
        // would come back with other ticks.
        Clock::SetUtcOffsetMinutes(c.offsetMinutes);
        const DateTime value = DateTime::FromTicks(ticks, c.kind);
        EXPECT_EQ(value.ToRoundTrip(), c.text);
        const std::optional<DateTime> parsed = DateTime::ParseRoundTrip(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Ticks(), ticks);
        EXPECT_EQ(parsed->Kind(), c.kind);
    }
    EXPECT_EQ(At(2024, 3, 5).ToRoundTrip(), "2024-03-05T00:00:00.0000000");
    // One tick is the last of the seven fraction digits.
    EXPECT_EQ(DateTime::FromTicks(1).ToRoundTrip(), "0001-01-01T00:00:00.0000001");
}

TEST_F(DateTimeTest, RoundTripWithAnotherOffsetGivesTheSameInstantAsLocal) {
    // Written at +05:00, read where the clock says +02:00 (the fixture's offset).
    const std::optional<DateTime> parsed = DateTime::ParseRoundTrip("2024-03-05T13:07:09.5000000+05:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    // 13:07:09 at +05:00 is 08:07:09 UTC, which is 10:07:09 at +02:00. The original offset is not
    // kept.
    EXPECT_EQ(parsed->ToRoundTrip(), "2024-03-05T10:07:09.5000000+02:00");
    EXPECT_EQ(parsed->ToUniversalTime().ToRoundTrip(), "2024-03-05T08:07:09.5000000Z");
}

TEST_F(DateTimeTest, ParseRoundTripRefusesOtherShapes) {
    // This parser is stricter than TryParse, which takes a date alone or a space in place of the
    // T. A dot needs one to seven digits after it, and the last row names an instant an hour
    // before year 1 in UTC.
    const char* bad[] = {
        "",
        "2024-03-05",
        "03/05/2024 13:07:09",
        "2024-3-05T13:07:09",
        "2024-03-05 13:07:09",
        "2024-03-05T13:07",
        "2024-03-05T13:07:09.",
        "2024-03-05T13:07:09.12345678",
        "2024-03-05T13:07:09Zjunk",
        "2024-02-30T00:00:00",
        "0001-01-01T00:00:00+01:00",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(DateTime::ParseRoundTrip(text)) << text;
    }
}

TEST_F(DateTimeTest, DayAndInvariantTexts) {
    const DateTime t = At(2024, 3, 5, 13, 7, 9);
    EXPECT_EQ(t.ToString("yyyy-MM-dd"), "2024-03-05");
    EXPECT_EQ(t.ToInvariantString(), "03/05/2024 13:07:09");
    EXPECT_EQ(t.ToString("dddd d MMM yy h:mm tt"), "Tuesday 5 Mar 24 1:07 PM");
    // Quoted text and a character after a backslash are copied as they stand, so only the first d
    // stands for the day number.
    EXPECT_EQ(t.ToString("'day' d\\d"), "day 5d");
    // The 12-hour clock has no zero: half past midnight is written as 12:30 AM.
    EXPECT_EQ(At(2024, 3, 5, 0, 30).ToString("hh:mm tt"), "12:30 AM");
}

TEST_F(DateTimeTest, TryParseAcceptsTheFormsTheGameWrites) {
    struct Case {
        const char* text;
        int64_t ticks;
        DateTimeKind kind;
    };
    const int64_t day = 638451936000000000; // 2024-03-05 00:00
    const int64_t h = TimeSpan::TicksPerHour;
    const int64_t m = TimeSpan::TicksPerMinute;
    const int64_t s = TimeSpan::TicksPerSecond;
    // Slashed dates are read month first, and outer spaces are ignored. With AM or PM, 12 AM
    // becomes hour 0, 12 PM stays 12 and 1 PM becomes 13. A text without a zone keeps its digits
    // and is Unspecified.
    const Case cases[] = {
        {"2024-03-05T13:07:09.1234567", day + 13 * h + 7 * m + 9 * s + 1234567, DateTimeKind::Unspecified},
        {"2024-03-05", day, DateTimeKind::Unspecified},
        {"2024-3-5", day, DateTimeKind::Unspecified},
        {"03/05/2024 13:07:09", day + 13 * h + 7 * m + 9 * s, DateTimeKind::Unspecified},
        {"3/5/2024 1:07:09 PM", day + 13 * h + 7 * m + 9 * s, DateTimeKind::Unspecified},
        {"3/5/2024 12:00:00 AM", day, DateTimeKind::Unspecified},
        {"3/5/2024 12:30:00 pm", day + 12 * h + 30 * m, DateTimeKind::Unspecified},
        {"03/05/2024", day, DateTimeKind::Unspecified},
        {"  2024-03-05 13:07  ", day + 13 * h + 7 * m, DateTimeKind::Unspecified},
        // A zone names an instant; it comes back as local time at the clock's +02:00.
        {"2024-03-05T13:07:09Z", day + 15 * h + 7 * m + 9 * s, DateTimeKind::Local},
        {"2024-03-05T13:07:09.0000000+01:00", day + 14 * h + 7 * m + 9 * s, DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Ticks(), c.ticks);
        EXPECT_EQ(parsed->Kind(), c.kind);
    }
}

TEST_F(DateTimeTest, TryParseRefusesBadText) {
    // std::string and not const char*, for the row with a zero byte: a C string would end there
    // and leave a valid date. The row of twenty nines is larger than 64 bits can hold and must not
    // wrap round to a usable year.
    const std::string bad[] = {
        "",
        "   ",
        "garbage",
        "2024-13-01",
        "02/30/2024 10:00:00",
        "2023-02-29",
        "0000-01-01",
        "10000-01-01",
        "-2024-01-01",
        "2024/01/01",
        "13/01/2024 10:00:00",
        "2024-01-01T24:00:00",
        "2024-01-01T10:60:00",
        "2024-01-01T10:00:60",
        "2024-01-01T",
        "2024-01-01T10",
        "2024-01-01 10:5",
        "1/1/2024 13:00:00 PM",
        "1/1/2024 0:00:00 AM",
        "2024-01-01T10:00:00+15:00",
        "2024-01-01 10:00:00 extra",
        "9999-12-31T23:59:59Z",      // past the last day once moved to +02:00
        "0001-01-01T00:00:00+01:00", // before the first day in UTC
        std::string("2024-01-01\0", 11),
        "99999999999999999999-01-01",
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST_F(DateTimeTest, ArithmeticKeepsKindAndFollowsTheCalendar) {
    const DateTime t = At(2023, 12, 31, 23, 59, 59, DateTimeKind::Local);
    EXPECT_EQ(t.AddSeconds(1.5).ToRoundTrip(), "2024-01-01T00:00:00.5000000+02:00");
    EXPECT_EQ(t.AddMinutes(-60).Hour(), 22);
    // 24 h lead to 1 January 23:59:59 and the half hour to 00:29:59 on the 2nd; the format leaves
    // the seconds out.
    EXPECT_EQ(t.AddHours(24.5).ToString("yyyy-MM-dd HH:mm"), "2024-01-02 00:29");
    EXPECT_EQ(t.AddDays(-365).ToString("yyyy-MM-dd"), "2022-12-31");
    // When the target month is shorter, the day drops to that month's last one and does not spill
    // into the next: 31 January plus a month is 29 February in 2024 and 28 February in 2023.
    EXPECT_EQ(At(2024, 1, 31).AddMonths(1), At(2024, 2, 29));
    EXPECT_EQ(At(2023, 1, 31).AddMonths(1), At(2023, 2, 28));
    EXPECT_EQ(At(2024, 3, 31).AddMonths(-1), At(2024, 2, 29));
    EXPECT_EQ(At(2024, 2, 29).AddYears(1), At(2025, 2, 28));
    // Two days, because 29 February 2024 lies between them.
    EXPECT_EQ((At(2024, 3, 1) - At(2024, 2, 28)).TotalDays(), 2.0);
    EXPECT_EQ(At(2024, 3, 1) + TimeSpan::FromHours(1), At(2024, 3, 1, 1));
}

TEST_F(DateTimeTest, ArithmeticClampsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    // 1e300 s is far beyond 64-bit ticks, so the amount must be limited before it is added.
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddMonths(-1), DateTime::MinValue());
    // A month past the end gives the last tick of the calendar, not the 1 December it started
    // from.
    EXPECT_EQ(At(9999, 12, 1).AddMonths(1).Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, ComparisonIgnoresKindAndConversionsUseTheClockOffset) {
    const DateTime utc = At(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc);
    // Equality looks at ticks alone, so a test that cares about the kind has to compare Kind() as
    // well.
    EXPECT_EQ(utc, utc.WithKind(DateTimeKind::Local));
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_GT(utc, utc.AddTicks(-1));
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 14);
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    // Converting to the kind a value already has changes nothing; otherwise the +02:00 would be
    // applied twice.
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
}

TEST(TimeSpanTest, ComponentsAndTotals) {
    // 26 h, 3 min and 4.5 s, so the hours carry over into one day and two hours.
    const TimeSpan span = TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");

    const TimeSpan back = TimeSpan::FromHours(-1.5);
    // Each part of a negative span has the sign, -1 h and -30 min, while the text shows it once in
    // front. The fraction is written only when it isn't zero.
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_DOUBLE_EQ(back.TotalMinutes(), -90.0);
    EXPECT_EQ(back.Duration(), TimeSpan::FromMinutes(90));
    EXPECT_EQ(back.ToString(), "-01:30:00");
    EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan::FromDays(2).TotalSeconds(), 172800.0);
    // 0.00005 ms is half a tick; cutting it off would give 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1); // rounds to the nearest tick
}

TEST(TimeSpanTest, OutOfRangeValuesSaturateInsteadOfWrapping) {
    // NaN has no nearest end to saturate to, so it becomes zero.
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), INT64_MAX);
    EXPECT_EQ(TimeSpan::FromDays(-1e300).Ticks(), INT64_MIN);
    EXPECT_EQ((TimeSpan(INT64_MAX) + TimeSpan(1)).Ticks(), INT64_MAX);
    EXPECT_EQ((TimeSpan(INT64_MIN) - TimeSpan(1)).Ticks(), INT64_MIN);
    // The smallest 64-bit value has no positive counterpart, so negating it, or taking its
    // Duration, gives the largest value, one tick short.
    EXPECT_EQ((-TimeSpan(INT64_MIN)).Ticks(), INT64_MAX);
    EXPECT_EQ(TimeSpan(INT64_MIN).Duration().Ticks(), INT64_MAX);
    // Writing this value needs its magnitude, which doesn't fit in int64_t; the check is just that
    // some text comes out.
    EXPECT_FALSE(TimeSpan(INT64_MIN).ToString().empty());
}

} // namespace
} // namespace engine

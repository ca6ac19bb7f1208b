/*
 * Converts between a count of 100 ns ticks since 0001-01-01 and calendar fields, and writes and
 * reads dates as text. Calendar fields are derived on demand from ticks_ through CivilFromDays,
 * and DaysFromCivil goes the other way. Parsing runs in stages: a TextCursor consumes the text
 * into ParsedFields, then Build checks the ranges and applies the zone. Arithmetic clamps at the
 * ends of the range, while parsing refuses with nullopt. Local conversions, zone text and zoned
 * parsing read the Clock's current offset, so they take its mutex.
 */
#include "platform/services/DateTime.h"

#include "platform/services/Clock.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// Days between 0001-01-01 and 1970-01-01; the civil algorithms below count from 1970.
constexpr int64_t kDaysTo1970 = 719162;

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
};

// Proleptic Gregorian day count since 0001-01-01 (era-based, valid for every year we allow).
int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, which puts the leap day last. January and February therefore
    // belong to the year before.
    const int64_t y = month <= 2 ? year - 1 : year;
    // Integer division truncates towards zero, so negative years are shifted first to round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // Day within the March-based year, from 0. For 1 April the month number is 1, giving (153 + 2)
    // / 5 = 31, the length of March.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days. For 0001-01-01 dayOfEra is 306, and 306 - 719468 +
    // 719162 gives 0, the first day.
    return era * 146097 + dayOfEra - 719468 + kDaysTo1970;
}

// The inverse of DaysFromCivil. Day 0 gives z = 306, yearOfEra 0, mp 10 and day 1, which become
// January of year 1.
CivilDate CivilFromDays(int64_t daysSinceYear1) {
    const int64_t z = daysSinceYear1 - kDaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the right year even on
    // the last day of a leap year.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // mp counts from 0 for March to 11 for February; the next line adds the year back for January
    // and February.
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

int64_t ClampTicks(int64_t ticks) {
    return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
}

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// The width is a minimum, not a limit: 7 at width 2 gives "07", while 2024 at width 2 stays
// "2024".
std::string Padded(int64_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    return buffer;
}

// "Z", "+hh:mm"/"-hh:mm" or "" for the kind.
std::string ZoneText(DateTimeKind kind) {
    if (kind == DateTimeKind::Utc) {
        return "Z";
    }
    if (kind == DateTimeKind::Unspecified) {
        return "";
    }
    // The offset is the clock's at the time of writing, not one stored with the value. The sign is
    // split off first, because / and % would carry it into both parts: -330 becomes "-05:30".
    const int offset = Clock::UtcOffsetMinutes();
    const int magnitude = offset < 0 ? -offset : offset;
    return std::string(offset < 0 ? "-" : "+") + Padded(magnitude / 60, 2) + ":" + Padded(magnitude % 60, 2);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Overflow needs both numbers to have the same sign, so the sign of b alone tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

// Reads the date and time texts; every step fails softly so bad text ends in nullopt.
class TextCursor {
public:
    // Keeps a view, so the text must outlive the cursor.
    explicit TextCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Accept(char c) {
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // The word must be given in lower case; ASCII capitals in the text are folded to match. A
    // mismatch consumes nothing, so another word can be tried at the same place.
    bool AcceptWord(std::string_view word) {
        if (text_.size() - pos_ < word.size()) {
            return false;
        }
        for (size_t k = 0; k < word.size(); ++k) {
            const char c = text_[pos_ + k];
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != word[k]) {
                return false;
            }
        }
        pos_ += word.size();
        return true;
    }
    int SkipSpaces() {
        int count = 0;
        while (!AtEnd() && text_[pos_] == ' ') {
            ++pos_;
            ++count;
        }
        return count;
    }
    // Whether the next `count` characters are digits followed by `after`.
    bool Ahead(int count, char after) const {
        // Uses <= because one more character than the digits is needed, the one compared with
        // `after`.
        if (text_.size() - pos_ <= static_cast<size_t>(count)) {
            return false;
        }
        for (int k = 0; k < count; ++k) {
            if (!IsDigit(text_[pos_ + k])) {
                return false;
            }
        }
        return text_[pos_ + count] == after;
    }
    // Reads minCount..maxCount digits; *digitsRead tells how many were taken.
    bool Digits(int minCount, int maxCount, int& value, int* digitsRead = nullptr) {
        // On failure the value is untouched but the digits read are consumed, so callers must give
        // up rather than retry. Callers ask for at most 7 digits, which fits an int.
        int count = 0;
        int result = 0;
        while (count < maxCount && !AtEnd() && IsDigit(text_[pos_])) {
            result = result * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        if (count < minCount) {
            return false;
        }
        value = result;
        if (digitsRead != nullptr) {
            *digitsRead = count;
        }
        return true;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    size_t pos_ = 0;
};

// The zeros double as defaults: text without a time means midnight, and text without seconds means
// second 0.
struct ParsedFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    bool hasZone = false;
    bool zoneIsUtc = false;
    int zoneOffsetMinutes = 0;
};

std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// '.' already read: 1..7 digits, scaled to ticks.
bool ReadFraction(TextCursor& cursor, int64_t& ticks) {
    int value = 0;
    int digits = 0;
    if (!cursor.Digits(1, 7, value, &digits)) {
        return false;
    }
    // Missing digits count as trailing zeros: ".5" reads 5 with one digit and is scaled six times
    // to 5000000 ticks, half a second. An eighth digit stays unread and makes the parse fail at
    // its end check.
    int64_t scaled = value;
    for (int k = digits; k < 7; ++k) {
        scaled *= 10;
    }
    ticks = scaled;
    return true;
}

// Optional "Z" or "+hh:mm", "+hhmm", "+hh" (either sign), offsets up to 14 hours.
bool ReadZone(TextCursor& cursor, ParsedFields& fields) {
    if (cursor.Accept('Z') || cursor.Accept('z')) {
        fields.hasZone = true;
        fields.zoneIsUtc = true;
        return true;
    }
    const bool negative = cursor.Accept('-');
    if (!negative && !cursor.Accept('+')) {
        return true; // no zone
    }
    int hours = 0;
    int minutes = 0;
    if (!cursor.Digits(2, 2, hours)) {
        return false;
    }
    // After a colon the minutes are required. Without one, either the text ends, as in "+05", or
    // two more digits must follow, as in "+0530".
    if (cursor.Accept(':')) {
        if (!cursor.Digits(2, 2, minutes)) {
            return false;
        }
    } else if (!cursor.AtEnd() && !cursor.Digits(2, 2, minutes)) {
        return false;
    }
    // Tests the total, so +14:00 passes and +14:01 does not.
    if (minutes > 59 || hours * 60 + minutes > 14 * 60) {
        return false;
    }
    fields.hasZone = true;
    fields.zoneOffsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

// Checks the fields and applies the zone. A "Z" gives Utc when utcStaysUtc, else every zone gives
// the same instant as Local at the clock's offset.
std::optional<DateTime> Build(const ParsedFields& fields, bool utcStaysUtc) {
    const std::optional<DateTime> parts =
        DateTime::FromParts(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second);
    if (!parts) {
        return std::nullopt;
    }
    // The fraction is added here because FromParts takes whole milliseconds and would lose the
    // finer digits.
    const int64_t ticks = parts->Ticks() + fields.fractionTicks;
    if (!fields.hasZone) {
        return DateTime::FromTicks(ticks);
    }
    // Offsets count east of UTC, so they are subtracted: 12:00+02:00 is 10:00 UTC.
    const int64_t utc = ticks - fields.zoneOffsetMinutes * TimeSpan::TicksPerMinute;
    if (fields.zoneIsUtc && utcStaysUtc) {
        return DateTime::FromTicks(utc, DateTimeKind::Utc);
    }
    // An instant out of range is refused here, since FromTicks below would quietly move it to the
    // nearest end.
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) {
        return std::nullopt;
    }
    // With the clock at -300 minutes, the 10:00 UTC above becomes 05:00 local; the offset in the
    // text itself is not kept.
    const int64_t local = utc + Clock::UtcOffsetMinutes() * TimeSpan::TicksPerMinute;
    if (local < DateTime::MinTicks || local > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime::FromTicks(local, DateTimeKind::Local);
}

} // namespace

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    return DateTime(ClampTicks(ticks), kind);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // A result of 0 marks a bad year or month, so this one call covers the checks for both. Hour
    // 24 and second 60 are refused as well.
    const int daysInMonth = DaysInMonth(year, month);
    if (daysInMonth == 0 || day < 1 || day > daysInMonth || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                          hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                          second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

bool DateTime::IsLeapYear(int year) {
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// Counts from 0 for Sunday, the order of kDayNames: day 0 gives (0 + 1) % 7 = 1, Monday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    // Counts from 1, so 1 February is day 32.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

// Unspecified is treated as local time here, whereas ToLocalTime treats it as UTC. Clock::SetFixed
// relies on neither and converts Local values alone.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    const int64_t offset = Clock::UtcOffsetMinutes() * TimeSpan::TicksPerMinute;
    return DateTime(ClampTicks(ticks_ - offset), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    const int64_t offset = Clock::UtcOffsetMinutes() * TimeSpan::TicksPerMinute;
    return DateTime(ClampTicks(ticks_ + offset), DateTimeKind::Local);
}

DateTime DateTime::Add(TimeSpan span) const {
    // The sum saturates before it is clamped, so a huge span ends at the range limit instead of
    // wrapping round.
    return DateTime(ClampTicks(SaturatingAdd(ticks_, span.Ticks())), kind_);
}

DateTime DateTime::AddMonths(int months) const {
    const CivilDate date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Counts months from year 0, so January of year 1 is 12 and December 9999 is 119999. The
    // 64-bit sum holds any int step.
    const int64_t monthIndex = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
    if (monthIndex < 12) {
        return DateTime(MinTicks, kind_);
    }
    if (monthIndex >= 10000 * 12) {
        return DateTime(MaxTicks, kind_);
    }
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    // A day the target month lacks falls back to its last: 31 January 2023 plus one month is 28
    // February. Adding one month twice can therefore differ from adding two at once.
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay,
                    kind_);
}

std::string DateTime::ToRoundTrip() const {
    return ToString("yyyy-MM-ddTHH:mm:ss.fffffffK");
}

std::string DateTime::ToInvariantString() const {
    // The slashes and colons are no format letters, so ToString copies them as they stand,
    // whatever the locale.
    return ToString("MM/dd/yyyy HH:mm:ss");
}

// Walks the format by runs of one repeated letter, and the run's length picks the form: "M" gives
// 3, "MM" 03, "MMM" Mar and "MMMM" March. Other characters are copied.
std::string DateTime::ToString(std::string_view format) const {
    const CivilDate date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    const int hour = Hour();
    std::string text;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A backslash at the very end has nothing to escape and is written as itself.
        if (c == '\\' && i + 1 < format.size()) {
            text += format[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            // A quote that is not closed takes the rest of the format as literal text.
            const size_t close = format.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? format.size() : close;
            text.append(format.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? format.size() : close + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        const int n = static_cast<int>(run);
        switch (c) {
        case 'y':
            // One or two letters give the year within the century, so 2005 is "5" or "05"; longer
            // runs pad the full year.
            text += n <= 2 ? Padded(date.year % 100, n) : Padded(date.year, n);
            break;
        case 'M':
            text += n >= 4   ? kMonthNames[date.month - 1]
                    : n == 3 ? std::string(kMonthNames[date.month - 1], 3)
                             : Padded(date.month, n);
            break;
        case 'd':
            text += n >= 4   ? kDayNames[static_cast<int>(DayOfWeek())]
                    : n == 3 ? std::string(kDayNames[static_cast<int>(DayOfWeek())], 3)
                             : Padded(date.day, n);
            break;
        case 'H':
            text += Padded(hour, std::min(n, 2));
            break;
        case 'h':
            // Midnight and noon both show as 12, and 13 shows as 1.
            text += Padded(hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
            break;
        case 'm':
            text += Padded(Minute(), std::min(n, 2));
            break;
        case 's':
            text += Padded(Second(), std::min(n, 2));
            break;
        case 'f': {
            // A second holds seven digits of ticks, and the extra ones are cut, not rounded: with
            // "fff" the divisor is 10000 and 1234567 gives "123".
            const int digits = std::min(n, 7);
            int64_t divisor = 1;
            for (int k = digits; k < 7; ++k) {
                divisor *= 10;
            }
            text += Padded(ticks_ % TimeSpan::TicksPerSecond / divisor, digits);
            break;
        }
        case 't':
            text += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
            break;
        case 'K':
            // A run of several K letters still writes the zone once.
            text += ZoneText(kind_);
            break;
        default:
            text.append(run, c);
            break;
        }
        i += run;
    }
    return text;
}

// Accepts the shape ToRoundTrip writes, with the fraction and the zone optional. The chain stops
// at the first piece that does not fit, and a "Z" value stays Utc.
std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    TextCursor cursor(Trimmed(text));
    ParsedFields f;
    const bool shapeOk = cursor.Digits(4, 4, f.year) && cursor.Accept('-') && cursor.Digits(2, 2, f.month) &&
                         cursor.Accept('-') && cursor.Digits(2, 2, f.day) && cursor.Accept('T') &&
                         cursor.Digits(2, 2, f.hour) && cursor.Accept(':') && cursor.Digits(2, 2, f.minute) &&
                         cursor.Accept(':') && cursor.Digits(2, 2, f.second) &&
                         (!cursor.Accept('.') || ReadFraction(cursor, f.fractionTicks)) &&
                         ReadZone(cursor, f) && cursor.AtEnd();
    if (!shapeOk) {
        return std::nullopt;
    }
    return Build(f, true);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    TextCursor cursor(Trimmed(text));
    ParsedFields f;
    // Four digits and a dash mean year first; anything else is read as month/day/year, the order
    // ToInvariantString writes.
    const bool isoDate = cursor.Ahead(4, '-');
    const bool dateOk =
        isoDate ? cursor.Digits(4, 4, f.year) && cursor.Accept('-') && cursor.Digits(1, 2, f.month) &&
                      cursor.Accept('-') && cursor.Digits(1, 2, f.day)
                : cursor.Digits(1, 2, f.month) && cursor.Accept('/') && cursor.Digits(1, 2, f.day) &&
                      cursor.Accept('/') && cursor.Digits(4, 4, f.year);
    if (!dateOk) {
        return std::nullopt;
    }
    if (cursor.AtEnd()) {
        return Build(f, false);
    }
    // The time must be set apart by a "T" or at least one space.
    if (!cursor.Accept('T') && cursor.SkipSpaces() == 0) {
        return std::nullopt;
    }
    const bool timeOk =
        cursor.Digits(1, 2, f.hour) && cursor.Accept(':') && cursor.Digits(2, 2, f.minute) &&
        (!cursor.Accept(':') ||
         (cursor.Digits(2, 2, f.second) && (!cursor.Accept('.') || ReadFraction(cursor, f.fractionTicks))));
    if (!timeOk) {
        return std::nullopt;
    }
    cursor.SkipSpaces();
    const bool am = cursor.AcceptWord("am");
    const bool pm = !am && cursor.AcceptWord("pm");
    if (am || pm) {
        // With am or pm the hour must be on the 12-hour clock, so "0:30 am" and "13:00 pm" are
        // refused.
        if (f.hour < 1 || f.hour > 12) {
            return std::nullopt;
        }
        // 12 am becomes 0, 12 pm stays 12 and 3 pm becomes 15.
        f.hour = f.hour % 12 + (pm ? 12 : 0);
    }
    cursor.SkipSpaces();
    // ReadZone also succeeds when there is no zone, so the end check is what catches leftover
    // text.
    if (!ReadZone(cursor, f) || !cursor.AtEnd()) {
        return std::nullopt;
    }
    // Unlike ParseRoundTrip, a "Z" is turned into local time here.
    return Build(f, false);
}

} // namespace engine

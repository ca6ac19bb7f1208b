/*
 * Converts, combines and prints tick counts without signed overflow. The From functions share
 * FromUnits, which rounds and clamps a double; the operators detect overflow with compiler
 * builtins and saturate, and unary minus reuses the subtraction.
 */
#include "platform/services/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

constexpr int64_t kMaxTicks = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinTicks = std::numeric_limits<int64_t>::min();

// FromSeconds(1.5) gives 1.5 * 10,000,000 = 15,000,000 ticks. The range checks must precede the
// cast, because converting a double outside the int64_t range is undefined; infinities end up at
// the limits as well.
TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) {
        return TimeSpan();
    }
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (ticks >= 9223372036854775808.0) {
        return TimeSpan(kMaxTicks);
    }
    // Strictly less, because -2^63 itself still fits.
    if (ticks < -9223372036854775808.0) {
        return TimeSpan(kMinTicks);
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ >= 0) {
        return *this;
    }
    // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
    return ticks_ == kMinTicks ? TimeSpan(kMaxTicks) : TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        // A sum overflows only when both operands have the same sign, so the sign of one tells
        // which end was passed.
        return TimeSpan(other.ticks_ > 0 ? kMaxTicks : kMinTicks);
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        // Here the sign is reversed: taking away a negative span can only pass the upper end.
        return TimeSpan(other.ticks_ < 0 ? kMaxTicks : kMinTicks);
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    return TimeSpan() - *this;
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so the most negative span prints too.
    const uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    // Each part is the total count of its unit, less what the larger unit holds. 900,615,000,000
    // ticks are 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute, 90061 % 60 = 1 second and 5,000,000
    // ticks: "1.01:01:01.5000000".
    const uint64_t days = magnitude / TicksPerDay;
    const unsigned hours = static_cast<unsigned>(magnitude / TicksPerHour % 24);
    const unsigned minutes = static_cast<unsigned>(magnitude / TicksPerMinute % 60);
    const unsigned seconds = static_cast<unsigned>(magnitude / TicksPerSecond % 60);
    const unsigned fraction = static_cast<unsigned>(magnitude % TicksPerSecond);

    std::string text = ticks_ < 0 ? "-" : "";
    if (days != 0) {
        text += std::to_string(days) + ".";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", hours, minutes, seconds);
    text += buffer;
    if (fraction != 0) {
        // Seven digits with leading zeros, as a second has 10^7 ticks: one tick prints as
        // ".0000001".
        std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        text += buffer;
    }
    return text;
}

} // namespace engine

/*
 * Builds short price and duration texts; the time units come from Locale, so they follow its
 * translations, while the "K" of prices is fixed.
 */
#include "game/state/Formatting.h"

#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// An integer with at least `digits` digits, the sign in front of the padding ("-05").
std::string Digits(int64_t value, int digits) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

// floor(f) as an integer; values beyond the 64-bit range stop at its ends.
int64_t FloorToInt64(float f) {
    const float floored = std::floor(f);
    if (floored >= 9.2e18f) return INT64_MAX;
    // Stops at -INT64_MAX, not INT64_MIN, because Digits negates negative values and INT64_MIN has
    // no positive counterpart.
    if (floored <= -9.2e18f) return -INT64_MAX;
    return static_cast<int64_t>(floored);
}

} // namespace

std::string Formatting::FormatPrice(int price) {
    if (price <= 999) return std::to_string(price);
    const float k = static_cast<float>(price) * 0.001f;
    // One decimal, halves away from zero: on the value times ten.
    const float tenths = k * 10.0f;
    // 12345 gives about 123.45 tenths, truncated to 123 and shown as "12.3K". 1960 gives about
    // 19.6, which goes up to 20 and so to 2.0, shown as "2K" without a decimal.
    float whole = std::trunc(tenths);
    if (std::fabs(tenths - whole) >= 0.5f) whole += tenths < 0.0f ? -1.0f : 1.0f;
    const float rounded = whole / 10.0f;
    if (rounded != std::trunc(rounded)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(rounded));
        return std::string(text) + "K";
    }
    return std::to_string(static_cast<int64_t>(rounded)) + "K";
}

std::string Formatting::FormatTime(float timeToDisplay) {
    if (!std::isfinite(timeToDisplay)) {
        engine::Debug::LogWarning("Formatting::FormatTime: time is not a finite number; 0 is shown");
        timeToDisplay = 0.0f;
    }
    const int64_t minutes = FloorToInt64(timeToDisplay / 60.0f);
    // Both parts are floored, so 59.9 shows 59 seconds and never 60. For 75 the minutes are 1 and
    // the remainder is 15.
    const int64_t seconds = FloorToInt64(std::fmod(timeToDisplay, 60.0f));
    if (minutes <= 0) return Digits(seconds, 2) + Locale::TranslatedText(341);
    return Digits(minutes, 1) + Locale::TranslatedText(340) + " " + Digits(seconds, 2) +
           Locale::TranslatedText(341);
}

std::string Formatting::FormatTime(int timeToDisplay) {
    return FormatTime(static_cast<float>(timeToDisplay));
}

/*
 * Turns a time span into short countdown text by testing days, hours and minutes in that order and
 * formatting the first positive unit with the one below it.
 */
#include "game/ui/TimeConverter.h"

#include "game/ui/Locale.h"
#include "lib/core/CompositeFormat.h"

namespace {

constexpr int kDaysText = 600;
constexpr int kHoursText = 339;
constexpr int kMinutesText = 340;
constexpr int kSecondsText = 341;

// Arguments 0 and 2 are the numbers, 1 and 3 their unit texts, so a format writes {1} right after
// {0}.
std::string Format(std::string_view format, int first, int firstUnit, int second, int secondUnit) {
    using TessalyUtilities::FormatArg;
    const FormatArg args[] = {first, Locale::TranslatedText(firstUnit), second,
                              Locale::TranslatedText(secondUnit)};
    std::string out;
    // The formats are ours and take whole numbers: this cannot fail.
    TessalyUtilities::CompositeFormat::TryFormat(format, args, std::size(args), out);
    return out;
}

} // namespace

std::string TimeConverter::TimeSpanToString(engine::TimeSpan span) {
    if (span.Days() > 0)
        return Format("{0:D1}{1} {2:D2}{3}", span.Days(), kDaysText, span.Hours(), kHoursText);
    // 2 hours 5 minutes give "02", the hour text, a space, "05" and the minute text.
    if (span.Hours() > 0)
        return Format("{0:D2}{1} {2:D2}{3}", span.Hours(), kHoursText, span.Minutes(), kMinutesText);
    if (span.Minutes() > 0)
        return Format("{0:D2}{1} {2:D2}{3}", span.Minutes(), kMinutesText, span.Seconds(), kSecondsText);
    // This format uses only the first pair; the other two arguments just fill the parameter list.
    return Format("{0:D2}{1}", span.Seconds(), kSecondsText, 0, kSecondsText);
}

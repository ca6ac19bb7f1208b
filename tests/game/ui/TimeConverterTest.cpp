// The remaining-time text with the shipped English unit letters (600 d, 339 h, 340 m, 341 s).

#include "game/ui/TimeConverter.h"
#include "game/ui/Locale.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a time span with the text that TimeConverter must give for it in English. For
// every row the fixture opens an in-memory preference store, resets the locale and picks the
// language, then the single parameterised test converts the span and compares the result. Together
// the rows pin down which two units are chosen, the zero padding and the handling of fractions and
// signs.
struct SpanCase {
    const char* name;
    engine::TimeSpan span;
    const char* text;
};

engine::TimeSpan Span(int days, int hours, int minutes, double seconds) {
    return engine::TimeSpan::FromDays(days) + engine::TimeSpan::FromHours(hours) +
           engine::TimeSpan::FromMinutes(minutes) + engine::TimeSpan::FromSeconds(seconds);
}

class TimeSpanText : public ::testing::TestWithParam<SpanCase> {
protected:
    void SetUp() override {
        engine::PlayerPrefs::OpenInMemory();
        Locale::Reset();
        Locale::SetCurrentLanguage("English");
    }
    void TearDown() override { Locale::Reset(); }
};

TEST_P(TimeSpanText, TheTwoLargestUnits) {
    EXPECT_EQ(TimeConverter::TimeSpanToString(GetParam().span), GetParam().text);
}

// Smaller units are cut off, not rounded: 12 min 3.9 s gives 12m 03s. The negative rows skip
// larger units and show only the seconds part: -90 s splits into -1 min and -30 s, so the text is
// -30s.
INSTANTIATE_TEST_SUITE_P(TimeConverter, TimeSpanText,
                         ::testing::Values(SpanCase{"DayAndHours", Span(1, 3, 20, 5), "1d 03h"},
                                           SpanCase{"ManyDaysNoHours", Span(12, 0, 59, 0), "12d 00h"},
                                           SpanCase{"Hours", Span(0, 5, 7, 30), "05h 07m"},
                                           SpanCase{"Minutes", Span(0, 0, 12, 3.9), "12m 03s"},
                                           SpanCase{"Seconds", Span(0, 0, 0, 59), "59s"},
                                           SpanCase{"Zero", engine::TimeSpan(), "00s"},
                                           SpanCase{"NegativeKeepsItsSecondsPart", -Span(0, 0, 1, 30),
                                                    "-30s"},
                                           SpanCase{"NegativeFewSeconds", -Span(0, 0, 0, 5), "-05s"},
                                           SpanCase{"NegativeBelowASecond", -Span(0, 0, 0, 0.5), "00s"},
                                           SpanCase{"NegativeDays", -Span(2, 0, 0, 7), "-07s"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

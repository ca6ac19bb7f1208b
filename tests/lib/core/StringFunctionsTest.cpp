/*
 * Covers the text and number helpers of CoreUtils and the Utf16 conversions beneath them. Texts
 * are stored as UTF-8, but lengths, offsets and edit distances count UTF-16 code units, so many
 * cases use a two-byte and a four-byte character to tell units from bytes. Absent texts are kept
 * apart from empty ones. Bad input gives a fallback value, and where a log entry is expected a
 * LogCapture is opened before the calls and counted afterwards.
 */
#include "lib/core/CoreUtils.h"
#include "lib/core/Utf16.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

using TessalyUtilities::CoreUtils;
using TessalyUtilities::MaybeText;
using TessalyUtilities::RegexOptions;
using TessalyUtilities::Utf16;

namespace {

const std::optional<std::string> kAbsent;

// "é" is one code unit in two bytes; "😀" two code units in four bytes.
const char* kE = "\xC3\xA9";
const char* kSmile = "\xF0\x9F\x98\x80";

} // namespace

TEST(Utf16, CountsCodeUnitsNotBytes) {
    EXPECT_EQ(Utf16::Length(""), 0);
    EXPECT_EQ(Utf16::Length("abc"), 3);
    EXPECT_EQ(Utf16::Length(kE), 1);
    EXPECT_EQ(Utf16::Length(kSmile), 2);
    // The literal is split because "a" is a hex digit and would otherwise become part of the
    // escape.
    EXPECT_EQ(Utf16::Length("\xFF"
                            "a"),
              2)
        << "a bad byte is one unit";
    EXPECT_EQ(Utf16::Length("\xE2\x82"), 2) << "a cut sequence is one unit per byte";
    // Eight bytes but five units: "a" takes 1 byte and 1 unit, "é" 2 bytes and 1 unit, "😀" 4 bytes
    // and 2 units, "z" 1 and 1. Unit 2 therefore starts at byte 1 + 2 = 3, and unit 4 at byte 3 +
    // 4 = 7. An index past the end gives the size in bytes.
    const std::string mixed = std::string("a") + kE + kSmile + "z";
    EXPECT_EQ(Utf16::ToUtf8(Utf16::ToUtf16(mixed)), mixed);
    EXPECT_EQ(Utf16::ByteOffset(mixed, 2), 3u);
    EXPECT_EQ(Utf16::ByteOffset(mixed, 3), 3u) << "inside the pair: the pair's start";
    EXPECT_EQ(Utf16::ByteOffset(mixed, 4), 7u);
    EXPECT_EQ(Utf16::ByteOffset(mixed, 99), mixed.size());
}

// Blanks, tabs and line ends count as content, so a text made only of white space is not empty.
TEST(CoreUtilsText, NullOrEmptyTrimsNothing) {
    EXPECT_TRUE(CoreUtils::IsNullOrEmpty(kAbsent));
    EXPECT_TRUE(CoreUtils::IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_FALSE(CoreUtils::IsNullOrEmpty(std::optional<std::string>(" ")));
    EXPECT_FALSE(CoreUtils::IsNullOrEmpty(std::optional<std::string>("\t")));
    EXPECT_FALSE(CoreUtils::IsNullOrEmpty(std::optional<std::string>("\n")));
    const std::string empty, word = "x";
    // The cast gives the null a string pointer type, which selects the pointer overload.
    EXPECT_TRUE(CoreUtils::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(CoreUtils::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CoreUtils::IsNullOrEmpty(&word));
}

// Two absent texts are the same, but an absent and an empty one are not, in either order. The
// comparison respects case.
TEST(CoreUtilsText, SameAsTellsAbsentFromEmpty) {
    struct Case {
        MaybeText a, b;
        bool same;
    } cases[] = {
        {kAbsent, kAbsent, true}, {kAbsent, "", false}, {"", kAbsent, false},
        {"", "", true},           {"abc", "abc", true}, {"abc", "ABC", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreUtils::SameAs(c.a, c.b), c.same)
            << std::string(c.a.view()) << " / " << std::string(c.b.view());
    }
}

// "flaw" becomes "lawn" in 2 steps by dropping the f and adding an n. The last two rows would give
// 4 and 2 if bytes were counted: "😀" is two units to delete, and "é" is one unit to replace.
TEST(CoreUtilsText, EditDistanceCountsCodeUnits) {
    struct Case {
        MaybeText s, t;
        int distance;
    } cases[] = {
        {"flaw", "lawn", 2}, {"abc", "", 3},           {"", "abc", 3},  {"Abc", "abc", 1},
        {"same", "same", 0}, {"kitten", "sitting", 3}, {kSmile, "", 2}, {kE, "e", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreUtils::LevenshteinDistance(c.s, c.t), c.distance)
            << std::string(c.s.view()) << " / " << std::string(c.t.view());
    }
}

// The two flags in the line tell which side was absent, first argument first. The entry is a plain
// log line, neither a warning nor an error, and 999 is returned even when both sides are absent.
TEST(CoreUtilsText, EditDistanceWithAnAbsentTextLogsOneLineAnd999) {
    engine::LogCapture log;
    EXPECT_EQ(CoreUtils::LevenshteinDistance(kAbsent, "x"), 999);
    EXPECT_EQ(CoreUtils::LevenshteinDistance("x", kAbsent), 999);
    EXPECT_EQ(CoreUtils::LevenshteinDistance(kAbsent, kAbsent), 999);
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].text, "Compared string is null: True False");
    EXPECT_EQ(log.Entries()[1].text, "Compared string is null: False True");
    EXPECT_EQ(log.Entries()[2].text, "Compared string is null: True True");
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Log);
}

// The result is an index, or -1 when nothing could be compared. For "cat" the distances are dog 3,
// car 1 and cut 1, and the earlier of the two equals wins, so the answer is 1.
TEST(CoreUtilsText, MostSimilarTakesTheFirstOfEquals) {
    EXPECT_EQ(CoreUtils::FindMostSimilarFrom("cat", std::vector<std::string>{"dog", "car", "cut"}), 1);
    EXPECT_EQ(CoreUtils::FindMostSimilarFrom("cat", std::vector<std::string>{}), -1);
    EXPECT_EQ(CoreUtils::FindMostSimilarFrom("cat", std::vector<std::string>{"cat", "cat"}), 0);
    engine::LogCapture log;
    EXPECT_EQ(
        CoreUtils::FindMostSimilarFrom("cat", std::vector<std::optional<std::string>>{std::nullopt, "cut"}),
        1)
        << "an absent element is passed over";
    EXPECT_EQ(CoreUtils::FindMostSimilarFrom("cat", std::vector<std::optional<std::string>>{std::nullopt}),
              -1);
    // One line for each of the two lists that hold an absent element. "False True" shows that the
    // searched word is passed first and the element second.
    EXPECT_EQ(log.Count("Compared string is null: False True"), 2);
}

// The first argument is a regular expression and the second the text searched. It may match
// anywhere unless it is anchored, and an empty pattern matches any text.
TEST(CoreUtilsText, PatternSearches) {
    struct Case {
        const char* pattern;
        const char* text;
        RegexOptions opt;
        bool found;
    } cases[] = {
        {"foo", "xxFOOxx", RegexOptions::IgnoreCase, true},
        {"foo", "xxFOOxx", RegexOptions::None, false},
        {"f.o", "fxo", RegexOptions::None, true}, // a pattern, not a literal
        {"f.o", "f.", RegexOptions::None, false},
        {"^ab", "cab", RegexOptions::None, false},
        {"a*", "", RegexOptions::None, true},
        {"", "anything", RegexOptions::None, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreUtils::IsSubstringOf(c.pattern, c.text, c.opt), c.found)
            << c.pattern << " in " << c.text;
    }
    EXPECT_TRUE(CoreUtils::IsSubstringOf("hall", "Main HALL")) << "ignore case by default";
    EXPECT_TRUE(CoreUtils::IsIncludedIn("ABC", "xabcx"));
}

// The three helpers share one memory of reported patterns: 50 rounds of 3 calls are 150 failed
// searches, yet only a single warning comes out.
TEST(CoreUtilsText, AnInvalidPatternMatchesNothingAndWarnsOncePerPattern) {
    engine::LogCapture log;
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_FALSE(CoreUtils::IsSubstringOf("(", "a (bracket)"));
        EXPECT_FALSE(CoreUtils::IsIncludedIn("(", "("));
        // The search is split at the blank, and its second word is the same bad pattern "(". It is
        // therefore already reported, and the whole search fails although "ok" is found.
        EXPECT_FALSE(CoreUtils::AreSubstringsOf("ok (", "ok ("));
    }
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1)
        << "a search field redrawn every frame must not flood the log";
    EXPECT_TRUE(log.Contains("Search pattern \"(\" is not a valid regular expression; it matches nothing"));
    EXPECT_FALSE(CoreUtils::IsSubstringOf("[", "["));
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 2) << "a different bad pattern is reported too";
    EXPECT_TRUE(CoreUtils::IsSubstringOf("\\(", "a (bracket)"))
        << "valid patterns still match after a bad one";
}

// A search that hits a limit is reported as not found, even where the text would fit the pattern:
// the first long alternation does end in the "c" it looks for. The last row shows that length
// alone is no obstacle when the pattern needs no deep backtracking.
TEST(CoreUtilsText, ARunawayPatternCountsAsNoMatchAndWarnsOnce) {
    struct Case {
        const char* name;
        std::string pattern;
        std::string text;
        bool found;
    } cases[] = {
        // Backtracking without end: the match limit stops it.
        {"nested stars", "^(a*)*$", std::string(28, 'a') + "!", false},
        {"nested plus", "(a+)+b", std::string(30, 'a') + "c", false},
        {"stars without the end", "(a*)*b", std::string(20, 'a'), false},
        // One backtracking frame per character: the depth limit stops it before memory runs out.
        {"long alternation", "(a|b)*c", std::string(200000, 'a') + "c", false},
        {"long alternation without the end", "(a|b)*c", std::string(200000, 'a'), false},
        {"a plain search of a long text", "c$", std::string(200000, 'a') + "c", true},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(CoreUtils::IsSubstringOf(c.pattern, c.text), c.found) << c.name;
        // An upper bound and not an exact count, since the row that finds its match has nothing to
        // warn about.
        EXPECT_LE(log.CountOfType(engine::LogType::Warning), 1) << c.name << ": one warning per pattern";
    }
    engine::LogCapture log;
    // A pattern the table has not used: each one is reported only once, so reusing "^(a*)*$" here
    // could leave this capture empty.
    EXPECT_FALSE(CoreUtils::IsSubstringOf("^(b*)*$", std::string(28, 'b') + "!"));
    EXPECT_TRUE(log.ContainsFragment("Search pattern \"^(b*)*$\" gave up"))
        << "the warning names the pattern";
    // Giving up depends on the text and is not held against the pattern. Without the final "!" the
    // same 28 letters match straight away.
    EXPECT_TRUE(CoreUtils::IsSubstringOf("^(b*)*$", std::string(28, 'b')))
        << "the same pattern still matches";
}

// The search is split at blanks and each word has to occur somewhere in the name, in any order.
// The option is honoured only when there are several words, so "foo" finds "FOO" even with None.
TEST(CoreUtilsText, WordSearch) {
    struct Case {
        const char* search;
        const char* name;
        RegexOptions opt;
        bool found;
    } cases[] = {
        {"", "anything", RegexOptions::None, true},
        {"foo bar", "BarFoo", RegexOptions::IgnoreCase, true},
        {"foo bar", "BarFoo", RegexOptions::None, false},
        {"foo", "FOO", RegexOptions::None, true},         // one word always ignores case
        {"foo  bar", "foobar", RegexOptions::None, true}, // the empty word between the blanks matches
        {"foo baz", "foobar", RegexOptions::IgnoreCase, false},
        {"bar foo", "foo bar", RegexOptions::None, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreUtils::AreSubstringsOf(c.search, c.name, c.opt), c.found)
            << "\"" << c.search << "\" in " << c.name;
    }
}

// SimplifyTypeName cuts after the last point or plus only if more than three units follow, so
// "Foo.Bar" stays whole and "A.B+Cdef" becomes "Cdef". RemoveAssetsPart keeps what follows the
// word when zero or one unit stands before it, and otherwise what stands before it: "/Assets/x"
// gives "/x", but "Data/Assets/x" gives "Data/". ReplaceLastOccurrence searches from the end, so
// in "aaa" the match for "aa" starts at index 1 and "ab" results.
TEST(CoreUtilsText, Edits) {
    struct Case {
        std::string got, expected;
    } cases[] = {
        {CoreUtils::SimplifyTypeName("TessalyUtilities.CoreUtils"), "CoreUtils"},
        {CoreUtils::SimplifyTypeName("Outer+Nested"), "Nested"},
        {CoreUtils::SimplifyTypeName("Foo.Bar"), "Foo.Bar"}, // only three units follow the point
        {CoreUtils::SimplifyTypeName("NoScope"), "NoScope"},
        {CoreUtils::SimplifyTypeName("A.B+Cdef"), "Cdef"},
        {CoreUtils::SimplifyTypeName("A+B.Cdef"), "Cdef"},
        {CoreUtils::SimplifyTypeName(std::string("a.") + kE + kE + kE),
         std::string("a.") + kE + kE + kE}, // 6 bytes, 3 units
        {CoreUtils::SimplifyTypeName(std::string("a.") + kE + kE + kE + kE), std::string(kE) + kE + kE + kE},
        {CoreUtils::SimplifyDirectory("a/b/c"), "c"},
        {CoreUtils::SimplifyDirectory("a/b/"), "a/b/"},
        {CoreUtils::SimplifyDirectory("abc"), "abc"},
        {CoreUtils::RemoveAssetsPart("Assets/Textures/x.png"), "/Textures/x.png"},
        {CoreUtils::RemoveAssetsPart("/Assets/x"), "/x"},
        {CoreUtils::RemoveAssetsPart("Data/Assets/x"), "Data/"},
        {CoreUtils::RemoveAssetsPart("Textures/x.png"), "Textures/x.png"},
        {CoreUtils::RemoveAssetsPart(std::string(kE) + "Assets/x"), "/x"}, // one unit before the word
        {CoreUtils::RemoveFirst("hello", 2), "llo"},
        {CoreUtils::RemoveFirst("hello", 0), "hello"},
        {CoreUtils::RemoveFirst("hello", 5), ""},
        {CoreUtils::RemoveFirst(std::string(kSmile) + "x", 2), "x"},
        {CoreUtils::RemoveFirst(std::string(kE) + "xy", 1), "xy"},
        {CoreUtils::ReplaceLastOccurrence("a.b.c", ".", "+"), "a.b+c"},
        {CoreUtils::ReplaceLastOccurrence("abc", "x", "y"), "abc"},
        {CoreUtils::ReplaceLastOccurrence("aaa", "aa", "b"), "ab"},
        {CoreUtils::ReplaceLastOccurrence("abc", "", "y"), "abc"},
        {CoreUtils::ToSuccessString(true), "Success"},
        {CoreUtils::ToSuccessString(false), "Failed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

// Cutting exactly the whole length is allowed and leaves an empty text; one more, or a negative
// count, is refused. Each refusal logs its own error, with no once-only rule as for search
// patterns.
TEST(CoreUtilsText, RemoveFirstOutsideTheTextIsAnErrorThatChangesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(CoreUtils::RemoveFirst("hello", 6), "hello");
    EXPECT_EQ(CoreUtils::RemoveFirst("hello", -1), "hello");
    EXPECT_EQ(CoreUtils::RemoveFirst(kSmile, 3), kSmile) << "the length counts code units";
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 3);
}

// Exact ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. RoundTo6Dec rounds to
// whole steps of 0.000001f: both 0.0000015f and 0.0000025f end at 2 steps.
TEST(CoreUtilsNumbers, Rounding) {
    struct Case {
        // Compared bit for bit, without a tolerance. The RoundTo6Dec rows therefore spell the
        // expected value as a step count times 0.000001f, since a decimal literal could differ in
        // the last bit.
        float got, expected;
    } cases[] = {
        {CoreUtils::RoundTo(2.5f, 0), 2.0f},
        {CoreUtils::RoundTo(3.5f, 0), 4.0f},
        {CoreUtils::RoundTo(0.125f, 2), 0.12f}, // an exact tie goes to the even neighbour
        {CoreUtils::RoundTo(1.23456f, 3), 1.235f},
        {CoreUtils::RoundTo(-1.23456f, 1), -1.2f},
        {CoreUtils::RoundTo6Dec(0.0000025f), 2.0f * 0.000001f},
        {CoreUtils::RoundTo6Dec(0.0000015f), 2.0f * 0.000001f},
        {CoreUtils::RoundTo6Dec(0.1234565f), 123456.0f * 0.000001f},
        {CoreUtils::RoundTo6Dec(-0.0000025f), -2.0f * 0.000001f},
        {CoreUtils::RoundTo6Dec(1.0f), 1000000.0f * 0.000001f},
        {CoreUtils::RoundTo6Dec(0.0f), 0.0f},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;

    engine::LogCapture log;
    // Digit counts of 16 and -1 are out of range: the value comes back unchanged and each call
    // logs one error.
    EXPECT_EQ(CoreUtils::RoundTo(1.25f, 16), 1.25f);
    EXPECT_EQ(CoreUtils::RoundTo(1.25f, -1), 1.25f);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 2);
}

// White space around the number and a single sign are accepted; separators, fractions, hex
// prefixes and inner blanks are not. The limits are the exact int range, so 2147483647 is read and
// 2147483648, one more, is refused.
TEST(CoreUtilsNumbers, IntegerTexts) {
    struct Case {
        MaybeText text;
        int expected;
    } cases[] = {
        {"42", 42},
        {"  42  ", 42},
        {"\t-3\n", -3},
        {"+7", 7},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"4.2", -1},
        {"", -1},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"1,000", -1},
        {"+", -1},
        {"--1", -1},
        {"4 2", -1},
        {kAbsent, -1},
        {"0x10", -1},
    };
    // The second argument is the value returned on failure. No row holds a valid "-1", so an
    // expected -1 always means that the text was refused.
    for (const Case& c : cases)
        EXPECT_EQ(CoreUtils::ToIntFromTextSafe(c.text, -1), c.expected)
            << "\"" << std::string(c.text.view()) << "\"";
    // Plain subtraction of the code of '0', which is 48, with no check for a digit: 'A' is 65 and
    // gives 17, a blank is 32 and gives -16. Callers have to make sure they pass a digit.
    EXPECT_EQ(CoreUtils::CharToInt(u'7'), 7);
    EXPECT_EQ(CoreUtils::CharToInt(u'A'), 17);
    EXPECT_EQ(CoreUtils::CharToInt(u' '), -16);
}

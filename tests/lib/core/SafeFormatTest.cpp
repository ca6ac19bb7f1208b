/*
 * Pins down what CoreUtils::F returns for good and bad formats, one test for each family of
 * overloads: texts, objects, a type, and an array of FormatArg. A bad format never throws; the
 * result is a text that starts with "!Bad format: " and repeats the format. Whether the arguments
 * follow depends on the overload, which is why each family has failure cases of its own. The last
 * test makes sure that failures stay out of the log.
 */
#include "lib/core/CoreUtils.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using TessalyUtilities::CoreUtils;
using TessalyUtilities::FormatArg;

namespace {

const std::optional<std::string> kAbsent;

// A minimal named object for the object overloads, which show its NameForTESK text whether it is
// passed by reference or by pointer.
struct Named : Glavinor::IGotName {
    std::string name;
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string NameForTESK() const override { return name; }
    void SetNameForTESK(const std::string& n) override { name = n; }
};

} // namespace

// With one or two texts the failure repeats them after the format, with three it gives the format
// alone. Doubled braces stand for literal ones: "{{{0}}}" reads as "{{", "{0}", "}}" and gives
// "{x}". Surplus arguments are ignored.
TEST(SafeFormat, TextOverloadsAndTheirFailureTexts) {
    struct Case {
        // The calls run while the table is built, because the argument types in each row choose
        // the overload. The loop below only compares finished texts.
        std::string got, expected;
    } cases[] = {
        {CoreUtils::F("{0}{1}", "save", ".json"), "save.json"},
        {CoreUtils::F("{1}", "x"), "!Bad format: {1} x"},
        {CoreUtils::F("{2}", "a", "b"), "!Bad format: {2} a b"},
        {CoreUtils::F("{0} and {1}", "a", "b", "c"), "a and b"},
        {CoreUtils::F("{", "a", "b", "c"), "!Bad format: {"},
        {CoreUtils::F("plain", "x"), "plain"},
        {CoreUtils::F("plain", "x", "y", "z"), "plain"},
        {CoreUtils::F("{0}{0}", "ab"), "abab"},
        {CoreUtils::F("{{{0}}}", "x"), "{x}"},
        {CoreUtils::F("}", "x"), "!Bad format: } x"},
        {CoreUtils::F("{0", "x"), "!Bad format: {0 x"},
        {CoreUtils::F("{x}", "x"), "!Bad format: {x} x"},
        {CoreUtils::F("{0}!", kAbsent), "!"},                // an absent argument is empty
        {CoreUtils::F("{1}", kAbsent), "!Bad format: {1} "}, // and counts as empty in the failure
        {CoreUtils::F(kAbsent, "x"), "!Bad format:  x"},     // an absent format always fails
        {CoreUtils::F(kAbsent, "x", "y", "z"), "!Bad format: "},
        {CoreUtils::F("[{0,5}|{0,-5}]", "ab"), "[   ab|ab   ]"},
        {CoreUtils::F("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]"},                // padding counts code units
        {CoreUtils::F("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]"}, // a pair is two units
        {CoreUtils::F("{0:N2}", "abc"), "abc"}, // a text ignores a format specifier
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

// Here only the single-argument form repeats its argument on failure. Two or three objects leave
// just the format, unlike two texts, so a mixed pair such as "a" and 7 follows the object rule.
TEST(SafeFormat, ObjectOverloadsHandOverDisplayTexts) {
    const Named door("Door");
    // A typed null pointer, so that the call is still made with a named object's type. It shows as
    // "NULL" and is not a failure.
    const Named* none = nullptr;
    struct Case {
        std::string got, expected;
    } cases[] = {
        {CoreUtils::F("{0}", 5), "5"},
        {CoreUtils::F("{1}", 5), "!Bad format: {1} 5"},
        {CoreUtils::F("{0}!", door), "Door!"},
        {CoreUtils::F("{1}", &door), "!Bad format: {1} Door"},
        {CoreUtils::F("{0}", none), "NULL"},
        {CoreUtils::F("{0}-{1}", 1, 2.5), "1-2.5"},
        {CoreUtils::F("{0}-{1}", "a", 7), "a-7"}, // not all texts: the object form
        {CoreUtils::F("{2}", 1, 2), "!Bad format: {2}"},
        {CoreUtils::F("{0}{1}{2}", door, true, 0.1f), "DoorTrue0.1"},
        {CoreUtils::F("{3}", door, true, 0.1f), "!Bad format: {3}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

// A success shows the short name, a failure the full one with its scope. An absent type fails even
// when the format has no placeholder that would use it.
TEST(SafeFormat, TypeOverloadUsesTheShortNameAndFailsForAnAbsentType) {
    const std::type_info* absent = nullptr;
    EXPECT_EQ(CoreUtils::F("{0}", absent), "!Bad format: {0} null type");
    EXPECT_EQ(CoreUtils::F("no placeholder", absent), "!Bad format: no placeholder null type");
    EXPECT_EQ(CoreUtils::F("Type {0}", &typeid(CoreUtils)), "Type CoreUtils");
    EXPECT_EQ(CoreUtils::F("{1}", &typeid(CoreUtils)), "!Bad format: {1} TessalyUtilities.CoreUtils");
}

TEST(SafeFormat, ArrayOverloadHonoursNumberSpecifiers) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        // The currency text is written as two literals because a hex escape takes in every hex
        // digit after it: "\xA4" joined to "3.50" would be read as one longer escape.
        std::string expected;
    } cases[] = {
        {"{0:N2} {1:D3} {2:P1} {3:X} {4}", {1234.5, 7, 0.125, 255, "txt"}, "1,234.50 007 12.5 % FF txt"},
        {"{0:F1} {1:F0} {2:F0}", {0.25, 2.5, -2.5}, "0.3 3 -3"}, // halves away from zero
        {"{0:F2}", {0.1}, "0.10"},
        {"{0:E2}", {12345.678}, "1.23E+004"},
        {"{0:e}", {0.0}, "0.000000e+000"},
        {"{0:G3}", {12345.678}, "1.23E+04"},
        {"{0:G3}", {0.5}, "0.5"},
        {"{0} {1} {2}", {0.1f, 1e20, 1e-7}, "0.1 1E+20 1E-07"},
        {"{0} {1}", {1234567.0f, 1e7f}, "1234567 1E+07"},
        {"{0:x} {1:X4} {2:X}", {-5, 10, int64_t(-1)}, "fffffffb 000A FFFFFFFFFFFFFFFF"},
        {"{0:D} {1:D5}", {-42, uint8_t(9)}, "-42 00009"},
        {"{0:N0} {1:N}", {-1234567, 0.005}, "-1,234,567 0.01"},
        {"{0:C}",
         {-3.5},
         "(\xC2\xA4"
         "3.50)"},
        {"{0:R}", {0.30000000000000004}, "0.30000000000000004"},
        {"{0:0.00} {1:#,##0} {2:0.#} {3:00} {4:0%}",
         {3.14159, 1234567, 2.0, 5, 0.25},
         "3.14 1,234,567 2 05 25%"},
        {"{0:#.##} {1:0.0;(0.0);zero}", {0.5, -1.25}, ".5 (1.3)"},
        {"{0:0.0;(0.0);zero}", {0}, "zero"},
        {"{0:#,##0,}K", {1234567}, "1,235K"},
        {"{0:'#'0}", {7}, "#7"},
        {"{0:abc}", {12}, "abc"},
        {"{0} {1} {2}", {true, 'c', FormatArg()}, "True c "},
        {"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {"{0:F2}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoreUtils::F(c.format, c.args), c.expected) << c.format;
}

// Even a single argument is left out of the failure text here, while the one-argument text and
// object overloads repeat theirs.
TEST(SafeFormat, ArrayOverloadFailsWithTheFormatOnly) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
    } cases[] = {
        {"{0:D2}", {1.5}},     // D takes integers only
        {"{0:X}", {2.0f}},     // and so does X
        {"{0:Q}", {1}},        // no such specifier
        {"{0:F100}", {1.0}},   // too precise
        {"{0:0.0E+0}", {1.0}}, // exponent notation in a custom specifier
        {"{1}", {1}},          {"{0:N2", {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoreUtils::F(c.format, c.args), std::string("!Bad format: ") + c.format) << c.format;
}

// One failure each through the text, object and array overloads; the returned text is the only
// sign of it.
TEST(SafeFormat, NeverLogs) {
    engine::LogCapture log;
    CoreUtils::F("{9}", "x");
    CoreUtils::F(kAbsent, 1, 2);
    // The vector type is spelled out so that the array overload is the one called.
    CoreUtils::F("{0:D}", std::vector<FormatArg>{1.5});
    EXPECT_TRUE(log.Entries().empty());
}

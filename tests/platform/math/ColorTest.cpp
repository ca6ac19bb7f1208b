/*
 * Checks that colours survive the trip between text, bytes and floats, and that blending treats
 * alpha like the other channels. Parsing writes through an output parameter, so both its result
 * and what it leaves there on failure are tested. Bytes are the common ground: parsed and written
 * colours are compared after conversion to Color32.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace engine {
namespace {

TEST(ColorMath, ParsesHtmlStrings) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit, so the 8 in "#f80" becomes 0x88, which is 136, while the 80
    // in "#FF8000" is 128. Alpha is 255 unless the text gives it, and letter case does not matter.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},
        {"#ff8000", {255, 128, 0, 255}},
        {"#f80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#000000", {0, 0, 0, 255}},
        {"#FFFFFF00", {255, 255, 255, 0}},
        {"red", {255, 0, 0, 255}},
        {"GREEN", {0, 128, 0, 255}},
        {"Blue", {0, 0, 255, 255}},
        {"yellow", {255, 255, 0, 255}},
        {"cyan", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}},
        {"white", {255, 255, 255, 255}},
        {"black", {0, 0, 0, 255}},
        {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        Color color = Color::clear;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(ToColor32(color), c.expected) << c.text;
        EXPECT_TRUE(Approximately(color, ToColor(c.expected), 1e-6f)) << c.text;
    }
}

TEST(ColorMath, RejectsBadStringsAndKeepsTheColour) {
    // Only 3, 4, 6 or 8 digits are accepted. "#-12345" and "#12 456" have six characters after the
    // hash, so it is the digit check that must reject them, not the length.
    const char* bad[] = {"",        "#",        "#1",       "#12",  "#12345", "#1234567", "#123456789",
                         "#GG0000", "#12 456",  "FF0000",   " red", "red ",   "purple",   "re",
                         "#-12345", "##FF0000", "#FF00001", "0x",   "#ff80zz"};
    // Four distinct, unusual values make any partial write by a failed parse visible.
    const Color sentinel(0.1f, 0.2f, 0.3f, 0.4f);
    for (const char* text : bad) {
        Color color = sentinel;
        EXPECT_FALSE(Color::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, sentinel) << '"' << text << '"';
    }
    // A NUL inside the view is a bad digit, not the end of the text.
    std::string withNul = "#FF00FF";
    // The string keeps its length of seven, so it still looks like a six-digit colour and only the
    // digit check can refuse it.
    withNul[3] = '\0';
    Color color = sentinel;
    EXPECT_FALSE(Color::TryParseHtmlString(withNul, color));
    EXPECT_EQ(color, sentinel);
}

TEST(ColorMath, HtmlTextIsUppercaseClampedAndRounded) {
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 0.25f).ToHtmlRGB(), "FF8000"); // 127.5 rounds to 128
    // Alpha 0.25 * 255 is 63.75, which rounds to 64, or 40 in hex.
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 0.25f).ToHtmlRGBA(), "FF800040");
    EXPECT_EQ(Color(0.0393f, 0.702f, 0.9999f).ToHtmlRGBA(), "0AB3FFFF");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values outside 0 to 1 are clamped and NaN counts as 0, so the text always has two digits per
    // channel.
    EXPECT_EQ(Color(2.0f, -1.0f, nan, 7.0f).ToHtmlRGBA(), "FF0000FF");
    // Written text reads back to the same bytes.
    for (int v = 0; v < 256; v += 5) {
        // The channels follow different formulas so that swapped ones would show: v = 10 gives 10,
        // 245, 5 and 80.
        const Color32 c32(static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v / 2),
                          static_cast<uint8_t>(v ^ 0x5A));
        Color parsed;
        ASSERT_TRUE(Color::TryParseHtmlString("#" + ToColor(c32).ToHtmlRGBA(), parsed));
        EXPECT_EQ(ToColor32(parsed), c32);
    }
}

TEST(ColorMath, Color32ConversionRoundTripsEveryByte) {
    for (int v = 0; v < 256; ++v) {
        // Alpha runs opposite to the colour channels, so it is covered over the full range without
        // merely mirroring them.
        const Color32 c(static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v),
                        static_cast<uint8_t>(255 - v));
        ASSERT_EQ(ToColor32(ToColor(c)), c) << v;
    }
    EXPECT_EQ(ToColor(Color32(255, 0, 51, 0)), Color(1.0f, 0.0f, 0.2f, 0.0f));
}

TEST(ColorMath, LerpBlendsAlphaAndClampsT) {
    // Both ends are black and differ only in alpha, 1 against 0, so halfway must give 0.5.
    EXPECT_EQ(Color::Lerp(Color::black, Color::clear, 0.5f), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::red, Color::blue, 3.0f), Color::blue);
    EXPECT_EQ(Color::Lerp(Color::red, Color::blue, -1.0f), Color::red);
    // Going twice the way from 0 to gray's 0.5 gives 1. Alpha is 1 at both ends and stays there.
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::gray, 2.0f), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1.0f, 0.5f), Color(0.5f, 0.25f, 1.0f, 0.5f));
}

} // namespace
} // namespace engine

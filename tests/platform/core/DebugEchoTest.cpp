// The console echo of log lines: rich-text tags as terminal colours, or left out; the logged text
// itself stays as it was written.

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

using engine::Debug;
using engine::EchoStyle;

namespace {

// Plain drops known tags, Colour turns them into terminal escapes, and Verbatim returns the input.
// Closing a nested colour restores the outer one, so after "in" the green is written again, and
// the last close writes the default colour. A text that produced an escape ends with a full reset,
// while one with just a size tag gets none. An unknown colour stays as text, though its closing
// tag is still taken out.
TEST(DebugEcho, RichTextTagsBecomeColoursOrGo) {
    struct Case {
        const char* text;
        const char* plain;
        const char* colour;
    } cases[] = {
        {"<color=orange>Billing init OK</color>", "Billing init OK",
         "\x1b[38;2;255;165;0mBilling init OK\x1b[39m\x1b[0m"},
        {"a <b>bold</b> <i>word</i>", "a bold word", "a \x1b[1mbold\x1b[22m \x1b[3mword\x1b[23m\x1b[0m"},
        {"<color=#00FF00><color=red>in</color>out</color>", "inout",
         "\x1b[38;2;0;255;0m\x1b[38;2;255;0;0min\x1b[38;2;0;255;0mout\x1b[39m\x1b[0m"},
        {"<size=40>big</size>", "big", "big"},
        {"no tags at all", "no tags at all", "no tags at all"},
        {"a < b and c > d", "a < b and c > d", "a < b and c > d"},
        {"<none> <color=nosuch>x</color> <color=orange", "<none> <color=nosuch>x <color=orange",
         "<none> <color=nosuch>x\x1b[39m <color=orange\x1b[0m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Debug::EchoText(c.text, EchoStyle::Plain), c.plain) << c.text;
        EXPECT_EQ(Debug::EchoText(c.text, EchoStyle::Colour), c.colour) << c.text;
        EXPECT_EQ(Debug::EchoText(c.text, EchoStyle::Verbatim), c.text);
    }
}

TEST(DebugEcho, TheLoggedTextKeepsItsTags) {
    engine::LogCapture log;
    // The style is static state, so it is set back to Auto below to keep Plain from leaking into
    // later tests.
    Debug::SetEchoStyle(EchoStyle::Plain);
    Debug::Log("<color=orange>store items found in scene:1</color>");
    Debug::SetEchoStyle(EchoStyle::Auto);
    EXPECT_TRUE(log.Contains("<color=orange>store items found in scene:1</color>"));
}

} // namespace

#pragma once
// The label markup: <b>..</b>, <i>..</i>, <color=#RRGGBB>..</color> (any HTML colour text or
// colour name, quoted or not; <#RRGGBB> is short for it) and <size=N>..</size> (pixels, "Npx",
// or "N%" of the label's size). Tag names ignore case; closing tags end the innermost open one of
// their kind and are dropped when none is open. Anything else in angle brackets is plain text.

#include "platform/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 0.0f;

    bool operator==(const TextRun&) const = default;
};

struct TextStyle {
    Color color = Color::white;
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
};

// Splits marked-up text into runs (adjacent runs of one style are merged; no empty runs).
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
// The text without its markup.
std::string StripRichText(std::string_view text);

} // namespace engine

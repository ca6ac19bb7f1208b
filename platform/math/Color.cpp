/*
 * Converts colours between float channels, bytes and text, and blends them. Text is read into
 * bytes first and then scaled to floats; writing goes through ToByte and prints the bytes as hex.
 * Text therefore carries 256 steps per channel.
 */
#include "platform/math/Color.h"

#include <cstdio>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only text is folded, and only A to Z, so lowerName must already be lower case, as the names in
// kNamedColors are.
bool EqualsIgnoreCase(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerName[i]) return false;
    }
    return true;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// The web colour values, which is what markup written by hand expects.
constexpr NamedColor kNamedColors[] = {
    {"red", {255, 0, 0}},      {"green", {0, 128, 0}},    {"blue", {0, 0, 255}},   {"white", {255, 255, 255}},
    {"black", {0, 0, 0}},      {"yellow", {255, 255, 0}}, {"cyan", {0, 255, 255}}, {"magenta", {255, 0, 255}},
    {"grey", {128, 128, 128}}, {"gray", {128, 128, 128}},
};

uint8_t ToByte(float channel) {
    // The bounds are handled first, so the product stays within a byte: 0.5 gives 127.5, which
    // rounds to 128.
    if (!(channel > 0.0f)) return 0; // NaN too
    if (channel >= 1.0f) return 255;
    return static_cast<uint8_t>(Mathf::RoundToInt(channel * 255.0f));
}

} // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

bool Color::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                // Byte values make "green" 128/255, about 0.5, where Color::green is 1.
                color = ToColor(named.value);
                return true;
            }
        }
        return false;
    }

    const std::string_view digits = text.substr(1);
    int values[8] = {};
    // The loop stops at the array's size; longer text is refused by the switch below.
    for (size_t i = 0; i < digits.size() && i < 8; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return false;
    }
    // Alpha starts opaque for the forms that give none.
    uint8_t channels[4] = {0, 0, 0, 255};
    switch (digits.size()) {
    case 3:
    case 4: // one digit per channel, doubled: "F80" is "FF8800"
        // Multiplying by 17 repeats a hex digit: 8 * 17 = 136 = 0x88.
        for (size_t i = 0; i < digits.size(); ++i)
            channels[i] = static_cast<uint8_t>(values[i] * 17);
        break;
    case 6:
    case 8:
        // "FF8000" pairs up as 255, 128 and 0.
        for (size_t i = 0; i < digits.size() / 2; ++i)
            channels[i] = static_cast<uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
        break;
    default:
        return false;
    }
    color = ToColor(Color32(channels[0], channels[1], channels[2], channels[3]));
    return true;
}

std::string Color::ToHtmlRGB() const {
    const Color32 c = ToColor32(*this);
    // Six digits and the terminator fit, since a byte prints as two.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

std::string Color::ToHtmlRGBA() const {
    const Color32 c = ToColor32(*this);
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

Color32 ToColor32(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

} // namespace engine

#pragma once
// The names of sprites and what each draws as: a glyph of the icon font in a colour, or a plain
// colour swatch. Read from data/sprites.json:
//
//   {"sprites": {"cash_green": {"glyph": "money", "color": "#22C55E"},
//                "panel_dark": {"color": "#1F2937"}}}
//
// Glyph names are the icon font's own names, looked up in its style sheet (".fa-money:before {
// content: "\f0d6"; }"), so the data reads as words and a name the installed font lacks fails at
// load. No window library is needed: tests read the catalog without a display.

#include "platform/math/Color.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

struct SpriteEntry {
    uint32_t glyph = 0; // code point in the icon font; 0: a swatch
    Color colour = Color::white;
};

class SpriteCatalog {
public:
    static constexpr const char* kDefaultStyleSheet = "/usr/share/fonts-fork-awesome/css/fork-awesome.css";
    static constexpr const char* kDefaultFont =
        "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf";

    // Reads the glyph names of the icon font's style sheet. Returns false with `error` set when the
    // file cannot be read or names no glyph.
    bool LoadStyleSheet(const std::string& path, std::string& error);
    // Reads the sprite file; needs the style sheet first for glyph names. Entries with a problem
    // (unknown glyph, bad colour, not an object) are skipped and each is named in `problems`
    // (one per line); the rest load. Returns false with `error` set when the file is missing or not
    // JSON of that shape, leaving the catalog as it was.
    bool LoadSprites(const std::string& path, std::string& error, std::string* problems = nullptr);

    // The entry of `name`; null when it has none.
    const SpriteEntry* Find(const std::string& name) const;
    size_t size() const { return sprites_.size(); }
    // Changes whenever entries already handed out may be gone (a sprite file loaded).
    uint64_t revision() const { return revision_; }
    // Code point of a glyph name of the style sheet; 0 when unknown.
    uint32_t GlyphOf(const std::string& glyphName) const;
    size_t glyphCount() const { return glyphs_.size(); }
    // Lowest and highest glyph code points of the style sheet (the font range to load).
    uint32_t lowestGlyph() const { return lowest_; }
    uint32_t highestGlyph() const { return highest_; }

    // Up to two capital letters standing for a name: "cash_green" -> "CG", "popcornMachine" -> "PM".
    static std::string Initials(const std::string& name);
    // UTF-8 bytes of a code point (empty for an invalid one).
    static std::string Utf8(uint32_t codePoint);

private:
    std::unordered_map<std::string, uint32_t> glyphs_;
    std::unordered_map<std::string, SpriteEntry> sprites_;
    uint32_t lowest_ = 0;
    uint32_t highest_ = 0;
    uint64_t revision_ = 0;
};

} // namespace engine

/*
 * Turns an icon style sheet into a map from glyph name to code point, and a JSON file into a map
 * from sprite name to glyph and colour. LoadSprites resolves glyph names through GlyphOf as it
 * reads, so a style sheet loaded afterwards does not change sprites already read. Both loaders
 * fill a local map and move it in at the end, so a failed load keeps the old contents. Initials
 * and Utf8 hold no state and give the text to draw for a name or a code point.
 */
#include "platform/window/SpriteCatalog.h"

#include "platform/services/Files.h"
#include "platform/services/Json.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {

namespace {

// The cast keeps isalnum defined for bytes above 127, which are negative where char is signed.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

bool SpriteCatalog::LoadStyleSheet(const std::string& path, std::string& error) {
    std::string text;
    if (!Files::ReadText(path, text)) {
        error = "cannot read the icon style sheet '" + path + "'";
        return false;
    }
    // Rules look like ".fa-a:before,\n.fa-b:before {\n  content: "\f0d6";\n}": the names gathered
    // since the last rule take the code point of the next content line.
    std::unordered_map<std::string, uint32_t> found;
    std::vector<std::string> pending;
    size_t at = 0;
    while (at < text.size()) {
        const size_t dot = text.find(".fa-", at);
        const size_t content = text.find("content:", at);
        if (dot == std::string::npos && content == std::string::npos) break;
        // Whichever token comes first is handled, so names gather in text order before the content
        // that ends their rule.
        if (dot != std::string::npos && (content == std::string::npos || dot < content)) {
            size_t end = dot + 4;
            while (end < text.size() && IsNameChar(text[end]))
                ++end;
            // Only a name followed directly by ":before" counts; a class such as ".fa-lg {" is
            // passed over.
            if (text.compare(end, 7, ":before") == 0) pending.push_back(text.substr(dot + 4, end - dot - 4));
            at = end;
            continue;
        }
        const size_t slash = text.find('\\', content);
        const size_t close = text.find('}', content);
        at = content + 8;
        // A backslash beyond the closing brace belongs to a later rule, so this rule has no code
        // point and its names are dropped.
        if (slash == std::string::npos || (close != std::string::npos && slash > close)) {
            pending.clear();
            continue;
        }
        uint32_t code = 0;
        size_t digits = 0;
        // Stops after six hex digits, the CSS limit for an escape. "\f0d6" builds up as 15, 240,
        // 3853, 61654, which is 0xF0D6.
        for (size_t i = slash + 1; i < text.size() && digits < 6 && HexValue(text[i]) >= 0; ++i, ++digits)
            code = code * 16 + static_cast<uint32_t>(HexValue(text[i]));
        // emplace keeps the first code point when a name turns up again.
        if (digits > 0 && code > 0)
            for (const std::string& name : pending)
                found.emplace(name, code);
        pending.clear();
    }
    if (found.empty()) {
        error = "the icon style sheet '" + path + "' names no glyph";
        return false;
    }
    glyphs_ = std::move(found);
    // Both bounds start from a real entry, which exists because an empty map has returned above.
    lowest_ = highest_ = glyphs_.begin()->second;
    for (const auto& [name, code] : glyphs_) {
        lowest_ = std::min(lowest_, code);
        highest_ = std::max(highest_, code);
    }
    return true;
}

bool SpriteCatalog::LoadSprites(const std::string& path, std::string& error, std::string* problems) {
    std::string text;
    if (!Files::ReadText(path, text)) {
        error = "cannot read the sprite file '" + path + "'";
        return false;
    }
    nlohmann::json doc;
    std::string parseError;
    if (!Json::Parse(text, doc, &parseError)) {
        error = "the sprite file '" + path + "' is not JSON: " + parseError;
        return false;
    }
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        error = "the sprite file '" + path + "' has no \"sprites\" object";
        return false;
    }
    std::unordered_map<std::string, SpriteEntry> loaded;
    auto complain = [&](const std::string& name, const std::string& why) {
        if (problems) *problems += "sprite '" + name + "': " + why + "\n";
    };
    for (const auto& [name, def] : doc["sprites"].items()) {
        if (!def.is_object()) {
            complain(name, "not an object");
            continue;
        }
        // The colour starts as white, so an entry with a glyph and no "color" draws in the plain
        // tint.
        SpriteEntry entry;
        if (def.contains("color")) {
            if (!def["color"].is_string() ||
                !Color::TryParseHtmlString(def["color"].get<std::string>(), entry.colour)) {
                complain(name, "\"color\" is not a colour text like \"#22C55E\"");
                continue;
            }
        }
        if (def.contains("glyph")) {
            // A glyph that is not a string and a name the style sheet lacks both become 0 and are
            // reported alike; dump() prints whatever value was there.
            const uint32_t code = def["glyph"].is_string() ? GlyphOf(def["glyph"].get<std::string>()) : 0;
            if (code == 0) {
                complain(name, "the icon font has no glyph " + def["glyph"].dump());
                continue;
            }
            entry.glyph = code;
        } else if (!def.contains("color")) {
            complain(name, "needs a \"glyph\" or a \"color\"");
            continue;
        }
        loaded.emplace(name, entry);
    }
    // Pointers that Find gave out earlier end with the old map, so the revision moves with it and
    // tells holders to look up again.
    sprites_ = std::move(loaded);
    ++revision_;
    return true;
}

const SpriteEntry* SpriteCatalog::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

uint32_t SpriteCatalog::GlyphOf(const std::string& glyphName) const {
    auto it = glyphs_.find(glyphName);
    return it == glyphs_.end() ? 0 : it->second;
}

// Takes the first letter or digit of each word and any capital right after a small letter, up to
// two. "popcornMachine" gives P, then M after the n; "HUDIcon" gives only "H", as no capital there
// follows a small letter. A name without letters or digits gives "?".
std::string SpriteCatalog::Initials(const std::string& name) {
    std::string out;
    bool wordStart = true;
    char previous = 0;
    for (char c : name) {
        const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        const bool lowerBefore = std::islower(static_cast<unsigned char>(previous)) != 0;
        if (alnum && (wordStart || (upper && lowerBefore))) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (out.size() == 2) break;
        }
        wordStart = !alnum;
        previous = c;
    }
    return out.empty() ? "?" : out;
}

// The lead byte carries the length and the top bits, and each following byte carries six more.
// 0xF0D6 takes the three-byte branch and becomes EF 83 96.
std::string SpriteCatalog::Utf8(uint32_t c) {
    std::string out;
    if (c < 0x80) {
        // Zero marks "no glyph" in the catalog, and as a character it would end the C string
        // handed to the font.
        if (c == 0) return out;
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Surrogate values are halves of UTF-16 pairs and have no UTF-8 form.
        if (c >= 0xD800 && c < 0xE000) return out;
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace engine

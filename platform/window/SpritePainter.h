#pragma once
// Draws a sprite by name into a box: its picture (data/sprites/<name>.png) when there is one, else
// its entry of the sprite catalog (an icon glyph in its colour, or a colour swatch), else the
// name's initials in a neutral badge, with one warning per name. Shared by the level view and the
// screens. Internal to the window.

#include "platform/math/Color.h"

#include <imgui.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SpriteCache;
class SpriteCatalog;
struct SpriteEntry;
struct SpriteTexture;

class SpritePainter {
public:
    enum class Kind { Picture, Glyph, Swatch, Missing };

    void SetSources(SpriteCache* pictures, const SpriteCatalog* catalog, ImFont* font) {
        pictures_ = pictures;
        catalog_ = catalog;
        font_ = font;
        resolved_.clear();
    }
    bool ready() const { return font_ != nullptr; }
    ImFont* font() const { return font_; }

    // What `name` draws as; a missing name is warned about here, once per name. Each name is
    // looked up in the pictures and the catalog once and remembered until either of them changes
    // (their revisions) or the sources are set again.
    Kind Resolve(const std::string& name, const SpriteTexture** picture = nullptr,
                 const SpriteEntry** entry = nullptr);

    // Draws `name` fitted into [min, max] (window pixels), centred, its colours times `tint`.
    void Draw(ImDrawList& draw, const std::string& name, const ImVec2& min, const ImVec2& max,
              const Color& tint = Color::white);
    // The glyph of a catalog entry, `size` pixels high, centred on `centre`.
    void DrawGlyph(ImDrawList& draw, uint32_t glyph, const ImVec2& centre, float size, ImU32 colour) const;
    // The neutral badge: a grey rounded square with the name's initials.
    void DrawBadge(ImDrawList& draw, const std::string& name, const ImVec2& min, const ImVec2& max) const;

    static ImU32 ToU32(const Color& c);

private:
    SpriteCache* pictures_ = nullptr;
    const SpriteCatalog* catalog_ = nullptr;
    ImFont* font_ = nullptr;
    std::unordered_set<std::string> warned_;
    struct Resolved {
        Kind kind = Kind::Missing;
        const SpriteTexture* picture = nullptr;
        const SpriteEntry* entry = nullptr;
    };
    std::unordered_map<std::string, Resolved> resolved_;
    uint64_t picturesRevision_ = 0;
    uint64_t catalogRevision_ = 0;
};

} // namespace engine

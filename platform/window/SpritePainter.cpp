/*
 * Decides what a sprite name draws as and draws it into a box. Resolve tries the picture cache,
 * then the catalog, then settles for Missing, and remembers the answer with pointers into those
 * two stores. It forgets all answers when either store's revision moves, because the pointers may
 * then be gone. Draw picks the shape from the resolved kind, while DrawGlyph and DrawBadge can
 * also be called on their own. Text needs a font, yet pictures, swatches and the badge's square
 * are drawn without one.
 */
#include "platform/window/SpritePainter.h"

#include "platform/core/Debug.h"
#include "platform/window/SpriteCache.h"
#include "platform/window/SpriteCatalog.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

ImU32 SpritePainter::ToU32(const Color& c) {
    // Clamping comes first because IM_COL32 packs the channels by shifting, and a value over 255
    // would spill into its neighbour. 0.5 gives 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

SpritePainter::Kind SpritePainter::Resolve(const std::string& name, const SpriteTexture** picture,
                                           const SpriteEntry** entry) {
    // A source that is not set counts as revision 0. The comparison comes before the lookup, so
    // that a pointer from an older revision is never returned.
    const uint64_t picturesRevision = pictures_ ? pictures_->revision() : 0;
    const uint64_t catalogRevision = catalog_ ? catalog_->revision() : 0;
    if (picturesRevision != picturesRevision_ || catalogRevision != catalogRevision_) {
        resolved_.clear();
        picturesRevision_ = picturesRevision;
        catalogRevision_ = catalogRevision;
    }
    auto known = resolved_.find(name);
    if (known == resolved_.end()) {
        Resolved found;
        if (pictures_) {
            if (const SpriteTexture& texture = pictures_->Get(name); texture.valid()) {
                found.kind = Kind::Picture;
                found.picture = &texture;
            }
        }
        // A picture hides the catalog entry of the same name, and `entry` then stays null.
        if (!found.picture) {
            if (const SpriteEntry* listed = catalog_ ? catalog_->Find(name) : nullptr) {
                found.kind = listed->glyph != 0 ? Kind::Glyph : Kind::Swatch;
                found.entry = listed;
            } else if (warned_.insert(name).second) {
                // warned_ is not emptied along with resolved_, so a name looked up afresh after a
                // reload does not warn again.
                Debug::LogWarning("Window: sprite '" + name +
                                  "' has no picture and no entry in sprites.json; drawn as '" +
                                  SpriteCatalog::Initials(name) + "'");
            }
        }
        known = resolved_.emplace(name, found).first;
    }
    // The outputs are written only when there is something to give, so callers start their
    // pointers at null.
    if (picture && known->second.picture) *picture = known->second.picture;
    if (entry && known->second.entry) *entry = known->second.entry;
    return known->second.kind;
}

void SpritePainter::DrawGlyph(ImDrawList& draw, uint32_t glyph, const ImVec2& centre, float size,
                              ImU32 colour) const {
    if (!font_ || size < 1.0f) return;
    // An invalid code point becomes an empty string, and nothing is drawn.
    const std::string text = SpriteCatalog::Utf8(glyph);
    const ImVec2 extent = font_->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    // Half the measured extent is taken off the centre and the result put on a whole pixel: centre
    // 50 with extent 17 gives 41.5, drawn at 42.
    draw.AddText(font_, size,
                 ImVec2(std::round(centre.x - extent.x * 0.5f), std::round(centre.y - extent.y * 0.5f)),
                 colour, text.c_str());
}

void SpritePainter::DrawBadge(ImDrawList& draw, const std::string& name, const ImVec2& min,
                              const ImVec2& max) const {
    const float side = std::min(max.x - min.x, max.y - min.y);
    if (side < 2.0f) return;
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const ImVec2 lo(c.x - side * 0.5f, c.y - side * 0.5f), hi(c.x + side * 0.5f, c.y + side * 0.5f);
    draw.AddRectFilled(lo, hi, IM_COL32(96, 100, 110, 230), side * 0.2f);
    draw.AddRect(lo, hi, IM_COL32(200, 204, 212, 200), side * 0.2f, 0, 1.0f);
    // Without a font, or under 8 pixels, the bare square stands for the sprite.
    if (!font_ || side < 8.0f) return;
    const std::string initials = SpriteCatalog::Initials(name);
    // Two letters get smaller type to fit the width: on a side of 40 they are 16.8 pixels high, a
    // single one 22.
    const float size = side * (initials.size() > 1 ? 0.42f : 0.55f);
    const ImVec2 extent = font_->CalcTextSizeA(size, FLT_MAX, 0.0f, initials.c_str());
    draw.AddText(font_, size, ImVec2(std::round(c.x - extent.x * 0.5f), std::round(c.y - extent.y * 0.5f)),
                 IM_COL32(240, 240, 244, 255), initials.c_str());
}

void SpritePainter::Draw(ImDrawList& draw, const std::string& name, const ImVec2& min, const ImVec2& max,
                         const Color& tint) {
    if (name.empty()) return;
    const SpriteTexture* picture = nullptr;
    const SpriteEntry* entry = nullptr;
    const float side = std::min(max.x - min.x, max.y - min.y);
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    switch (Resolve(name, &picture, &entry)) {
    case Kind::Picture: {
        const float aspect = picture->height > 0
                                 ? static_cast<float>(picture->width) / static_cast<float>(picture->height)
                                 : 1.0f;
        float w = max.x - min.x, h = max.y - min.y;
        // Shrinks one side so the whole picture fits undistorted. A 200x100 picture (aspect 2) in
        // a 100x100 box has 1 against 2, so w stays 100 and h becomes 50. The 1e-3 floors keep a
        // flat box or a zero aspect from dividing by zero.
        if (w / std::max(h, 1e-3f) > aspect)
            w = h * aspect;
        else
            h = w / std::max(aspect, 1e-3f);
        // The upload put the picture's top row at v = 0, and window y grows downwards, so (0, 0)
        // at the upper left shows it upright.
        draw.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(picture->texture)),
                      ImVec2(c.x - w * 0.5f, c.y - h * 0.5f), ImVec2(c.x + w * 0.5f, c.y + h * 0.5f),
                      ImVec2(0, 0), ImVec2(1, 1), ToU32(tint));
        return;
    }
    case Kind::Glyph:
        DrawGlyph(draw, entry->glyph, c, side * 0.9f, ToU32(entry->colour * tint));
        return;
    case Kind::Swatch:
        // A swatch fills the whole box, not a centred square; the short side only sets the corner
        // radius.
        draw.AddRectFilled(min, max, ToU32(entry->colour * tint), side * 0.15f);
        return;
    case Kind::Missing:
        DrawBadge(draw, name, min, max);
        return;
    }
}

} // namespace engine

/*
 * Draws a list of UI items through ImGui, turning coordinates with y upwards into window pixels
 * with y downwards. Draw takes the items in list order, so later ones lie on top; it sets the
 * clip, then hands text to the TextPainter and images to DrawImage as an origin with two edge
 * vectors. DrawImage resolves the sprite, FillShape writes the visible part to outline_ as points
 * of a unit square, and EmitFan maps those into triangles. outline_ is shared between the two, so
 * FillShape has to run before EmitFan for each image.
 */
#include "platform/window/UiView.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/window/SpriteCache.h"
#include "platform/window/SpriteCatalog.h"
#include "platform/window/SpritePainter.h"
#include "platform/window/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

ImU32 ToU32(const Color& c, float alphaScale = 1.0f) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alphaScale));
}

float Length(const ImVec2& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Distance along the ray from `c` (inside or on the unit square) at `degrees` to the square's edge.
ImVec2 RayToEdge(const ImVec2& c, float degrees) {
    const float rad = degrees * 3.14159265f / 180.0f;
    const float dx = std::cos(rad), dy = std::sin(rad);
    // The nearest edge the ray heads for is the hit. From (0.5, 0.5) at 0 degrees only the right
    // edge counts, so t is 0.5 and the point (1, 0.5). Components within 1e-6 of zero are left
    // out, which avoids dividing by almost nothing.
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0.0f;
    return ImVec2(c.x + dx * t, c.y + dy * t);
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and needs the 360 added to become 270.
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

} // namespace

// Writes the visible part of the image to outline_, with (0, 0) at the lower left and y upwards,
// and sets the point the fan spreads from. An empty outline means nothing shows. Rectangles repeat
// their first point to close the fan; radial fills stay open, as their two ends meet at the
// centre.
void UiView::FillShape(const UiDrawItem& item, ImVec2& centre) {
    outline_.clear();
    // NaN is tested apart because clamp would pass it through; it counts as empty.
    float amount = std::isnan(item.fillAmount) ? 0.0f : std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (item.imageType != Image::Type::Filled) amount = 1.0f;
    auto rectangle = [&](float u0, float v0, float u1, float v1) {
        outline_ = {ImVec2(u0, v0), ImVec2(u1, v0), ImVec2(u1, v1), ImVec2(u0, v1), ImVec2(u0, v0)};
        centre = ImVec2((u0 + u1) * 0.5f, (v0 + v1) * 0.5f);
    };
    if (item.imageType != Image::Type::Filled) {
        rectangle(0.0f, 0.0f, 1.0f, 1.0f);
        return;
    }
    if (amount <= 0.0f) return;
    const int origin = item.fillOrigin;
    switch (item.fillMethod) {
    case Image::FillMethod::Horizontal:
        // Origin 1 anchors the strip at the right, any other value at the left: an amount of 0.25
        // covers x from 0.75 to 1, or from 0 to 0.25.
        if (origin == 1)
            rectangle(1.0f - amount, 0.0f, 1.0f, 1.0f);
        else
            rectangle(0.0f, 0.0f, amount, 1.0f);
        return;
    case Image::FillMethod::Vertical:
        if (origin == 1)
            rectangle(0.0f, 1.0f - amount, 1.0f, 1.0f);
        else
            rectangle(0.0f, 0.0f, 1.0f, amount);
        return;
    default:
        break;
    }

    // Radial fills: a fan from a centre, from a start direction, over part of a turn.
    float start = 0.0f, range = 360.0f;
    // Angles run anticlockwise from the right, as y points up here, so a clockwise fill takes its
    // sweep with a minus sign.
    const bool cw = item.fillClockwise;
    if (item.fillMethod == Image::FillMethod::Radial360) {
        centre = ImVec2(0.5f, 0.5f);
        static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
        // The double modulo folds any origin, negative ones too, into 0 to 3: -1 % 4 is -1, and
        // adding 4 gives 3.
        start = starts[((origin % 4) + 4) % 4];
    } else if (item.fillMethod == Image::FillMethod::Radial180) {
        static const ImVec2 centres[4] = {
            {0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}}; // bottom, left, top, right
        static const float edges[4] = {-90.0f, 180.0f, 90.0f, 0.0f};
        const int k = ((origin % 4) + 4) % 4;
        centre = centres[k];
        // edges[k] points out of the square, so a quarter turn from it lies along the edge. From
        // the bottom, clockwise starts at -90 - 90 = -180, pointing left, and passes over the top
        // to the right.
        start = cw ? edges[k] - 90.0f : edges[k] + 90.0f;
        range = 180.0f;
    } else {
        static const ImVec2 corners[4] = {
            {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}; // BL, TL, TR, BR
        // The low end of the quarter turn that lies inside the square: the top left corner spans
        // -90 to 0. Clockwise starts from the high end, anticlockwise from the low one.
        static const float lows[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        const int k = ((origin % 4) + 4) % 4;
        centre = corners[k];
        start = cw ? lows[k] + 90.0f : lows[k];
        range = 90.0f;
    }
    const float sweep = amount * range;
    const float sign = cw ? -1.0f : 1.0f;
    outline_.push_back(RayToEdge(centre, start));
    // The square's corners inside the sweep keep its edges straight.
    struct Corner {
        float along;
        ImVec2 point;
    };
    Corner inside[4];
    int count = 0;
    static const ImVec2 square[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    for (const ImVec2& corner : square) {
        const float dx = corner.x - centre.x, dy = corner.y - centre.y;
        // In a corner fill the centre is itself one of these corners and has no direction from
        // there.
        if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
        const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
        // How far into the sweep this corner lies, from 0 up to 360 in either direction. Clockwise
        // from the top (start 90), the upper right corner at 45 gives -(45 - 90) = 45.
        const float along = Wrap360(sign * (angle - start));
        // Corners at either end of the sweep are left out, since the RayToEdge points already
        // stand there.
        if (along > 1e-3f && along < sweep - 1e-3f) inside[count++] = Corner{along, corner};
    }
    for (int i = 1; i < count; ++i) // at most four: insertion order by the angle swept
        for (int j = i; j > 0 && inside[j].along < inside[j - 1].along; --j)
            std::swap(inside[j], inside[j - 1]);
    for (int i = 0; i < count; ++i)
        outline_.push_back(inside[i].point);
    // Half of a clockwise full-circle fill from the top ends up as (0.5, 1), (1, 1), (1, 0), (0.5,
    // 0): the right half.
    outline_.push_back(RayToEdge(centre, start + sign * sweep));
}

void UiView::EmitFan(ImDrawList& draw, const Frame& frame, const ImVec2& centre, ImU32 colour,
                     ImTextureID texture) {
    const int n = static_cast<int>(outline_.size());
    if (n < 2) return;
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    // The picture's top row is at v = 0 while the unit square has y upwards, so v is turned over.
    // Plain colours sample the white pixel of the font texture and need no texture change.
    auto uv = [&](const ImVec2& p) { return texture ? ImVec2(p.x, 1.0f - p.y) : white; };
    if (texture) draw.PushTextureID(texture);
    // ImGui needs the writes below to match this exactly: three indices for each of n - 1
    // triangles, and n points plus the centre. A closed rectangle has n = 5, so 12 indices and 6
    // vertices.
    draw.PrimReserve((n - 1) * 3, n + 1);
    // Read after PrimReserve, which may restart the index count for a large list, and before
    // PrimWriteVtx, which advances it.
    const unsigned int base = draw._VtxCurrentIdx;
    draw.PrimWriteVtx(frame.At(centre.x, centre.y), uv(centre), colour);
    for (const ImVec2& p : outline_)
        draw.PrimWriteVtx(frame.At(p.x, p.y), uv(p), colour);
    for (int i = 0; i < n - 1; ++i) {
        draw.PrimWriteIdx(static_cast<ImDrawIdx>(base));
        draw.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + static_cast<unsigned>(i)));
        draw.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + static_cast<unsigned>(i)));
    }
    if (texture) draw.PopTextureID();
}

void UiView::DrawImage(ImDrawList& draw, const UiDrawItem& item, const Frame& quad, SpritePainter& sprites) {
    Frame frame = quad;
    const SpriteTexture* texture = nullptr;
    const SpriteEntry* entry = nullptr;
    // An image without a sprite name becomes a swatch with no entry, and so fills with the item's
    // own colour.
    const SpritePainter::Kind kind =
        item.sprite.empty() ? SpritePainter::Kind::Swatch : sprites.Resolve(item.sprite, &texture, &entry);
    if (texture && item.preserveAspect && texture->height > 0) {
        const float aspect = static_cast<float>(texture->width) / static_cast<float>(texture->height);
        const float lu = Length(frame.u), lv = Length(frame.v);
        if (lu > 0.0f && lv > 0.0f) {
            // The side that is too long shrinks about its middle. A square picture in a 200 by 100
            // frame has 2 against 1, so k = 0.5, the origin moves a quarter along u, and u shrinks
            // to 100.
            if (lu / lv > aspect) {
                const float k = aspect * lv / lu;
                // The origin has to move before u is scaled, because At still needs the full edge.
                frame.origin = frame.At((1.0f - k) * 0.5f, 0.0f);
                frame.u = ImVec2(frame.u.x * k, frame.u.y * k);
            } else {
                const float k = lu / (aspect * lv);
                frame.origin = frame.At(0.0f, (1.0f - k) * 0.5f);
                frame.v = ImVec2(frame.v.x * k, frame.v.y * k);
            }
        }
    }
    ImVec2 centre(0.5f, 0.5f);
    FillShape(item, centre);
    if (kind == SpritePainter::Kind::Glyph || kind == SpritePainter::Kind::Missing) {
        // Icons stand upright in the image's bounds; a filled image shows them once it has begun.
        if (item.imageType == Image::Type::Filled && outline_.empty()) return;
        const ImVec2 corners[4] = {frame.At(0, 0), frame.At(1, 0), frame.At(1, 1), frame.At(0, 1)};
        // The bounds start inside out, so the first corner sets both ends.
        ImVec2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
        for (const ImVec2& c : corners) {
            lo = ImVec2(std::min(lo.x, c.x), std::min(lo.y, c.y));
            hi = ImVec2(std::max(hi.x, c.x), std::max(hi.y, c.y));
        }
        if (kind == SpritePainter::Kind::Missing) {
            sprites.DrawBadge(draw, item.sprite, lo, hi);
            return;
        }
        const float side = std::min(hi.x - lo.x, hi.y - lo.y);
        sprites.DrawGlyph(draw, entry->glyph, ImVec2((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f), side * 0.9f,
                          ToU32(entry->colour * item.color));
        return;
    }
    if (kind == SpritePainter::Kind::Swatch) {
        EmitFan(draw, frame, centre, ToU32(entry ? entry->colour * item.color : item.color), nullptr);
        return;
    }
    // Only Kind::Picture gets this far, and Resolve sets the texture for that kind.
    const ImTextureID id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture->texture));
    EmitFan(draw, frame, centre, ToU32(item.color), id);
}

void UiView::Draw(ImDrawList& draw, const UiDrawList& list, const ImVec2& size, SpritePainter& sprites,
                  TextPainter& text, std::vector<std::string>* texts) {
    itemsDrawn_ = 0;
    auto flip = [&](const Vector2& p) { return ImVec2(p.x, size.y - p.y); };
    for (const UiDrawItem& item : list.items) {
        if (item.clipped) {
            // Skipping before the push keeps every PushClipRect paired with the PopClipRect at the
            // end of the loop. Such items are not counted in itemsDrawn_.
            if (item.clip.width <= 0.0f || item.clip.height <= 0.0f) continue;
            // The flip makes yMax the upper edge. The last argument intersects this clip with the
            // one already set.
            draw.PushClipRect(ImVec2(item.clip.xMin(), size.y - item.clip.yMax()),
                              ImVec2(item.clip.xMax(), size.y - item.clip.yMin()), true);
        }
        // The order is lower left, upper left, upper right, lower right; equal opposite corners
        // are taken as not given.
        std::array<Vector2, 4> c = item.corners;
        if (c[0] == c[2]) { // corners not given: the bounds
            c = {Vector2(item.rect.xMin(), item.rect.yMin()), Vector2(item.rect.xMin(), item.rect.yMax()),
                 Vector2(item.rect.xMax(), item.rect.yMax()), Vector2(item.rect.xMax(), item.rect.yMin())};
        }
        if (item.kind == UiDrawKind::Image) {
            Frame frame;
            frame.origin = flip(c[0]);
            // Three corners are enough for a parallelogram. The vectors are taken after the flip,
            // so for an upright image v has a negative y.
            const ImVec2 lr = flip(c[3]), ul = flip(c[1]);
            frame.u = ImVec2(lr.x - frame.origin.x, lr.y - frame.origin.y);
            frame.v = ImVec2(ul.x - frame.origin.x, ul.y - frame.origin.y);
            DrawImage(draw, item, frame, sprites);
        } else {
            // Text sizes are in canvas units, and the root canvas gives the factor to pixels.
            // Without a graphic or canvas it stays 1, and the floor of 0.01 keeps it above zero.
            float scale = 1.0f;
            if (Graphic* g = item.graphic.get())
                if (Canvas* canvas = g->canvas()) scale = std::max(canvas->rootCanvas().scaleFactor, 0.01f);
            const ImVec2 lo(item.rect.xMin(), size.y - item.rect.yMax());
            const ImVec2 hi(item.rect.xMax(), size.y - item.rect.yMin());
            // Text is laid out in the item's upright bounds; the corners are used for images only.
            text.Draw(draw, item.runs, item.fontSize, item.lineSpacing, item.alignment, lo, hi, scale);
            // When the caller passes a list, the joined runs of each text item that is not empty
            // are added in drawing order.
            if (texts) {
                std::string all;
                for (const TextRun& run : item.runs)
                    all += run.text;
                if (!all.empty()) texts->push_back(std::move(all));
            }
        }
        ++itemsDrawn_;
        if (item.clipped) draw.PopClipRect();
    }
}

} // namespace engine

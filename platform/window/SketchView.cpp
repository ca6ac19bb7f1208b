/*
 * Turns the world sketch into ImGui draw calls, in two passes that the caller places below and
 * above the characters. Each item goes through `toWindow` and `scale`, is dropped when its box
 * lies outside the window, and is then drawn from back to front, since a draw list paints in call
 * order. The caller sets the public fields before a pass. The count of drawn items adds up over
 * both passes until ResetCount, and the text that really gets drawn is also copied to `texts` when
 * that is set.
 */
#include "platform/window/SketchView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/window/SpritePainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

namespace {

// Scales the alpha the colour already has instead of replacing it, so a half-clear colour stays
// half-clear in proportion: alpha 255 at 0.35 gives 89, alpha 200 at 0.5 gives 100. Factors
// outside 0 to 1 are clamped, which keeps the result within its 8 bits.
ImU32 WithAlpha(ImU32 colour, float alpha) {
    const unsigned a = (colour >> IM_COL32_A_SHIFT) & 0xFF;
    const unsigned scaled =
        static_cast<unsigned>(std::lround(static_cast<float>(a) * std::clamp(alpha, 0.0f, 1.0f)));
    return (colour & ~IM_COL32_A_MASK) | (scaled << IM_COL32_A_SHIFT);
}

// Alpha is left alone, so that fading stays the job of WithAlpha.
Color Darker(const Color& c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

} // namespace

// Overlap test against the window from (0, 0) to `size`. A box that only touches an edge counts as
// visible. Callers must widen the box by whatever they draw outside it.
bool SketchView::Visible(const ImVec2& lo, const ImVec2& hi) const {
    return hi.x >= 0.0f && hi.y >= 0.0f && lo.x <= size.x && lo.y <= size.y;
}

float SketchView::Label(ImDrawList& draw, const std::string& text, const ImVec2& centre, float px,
                        ImU32 colour, float alpha) {
    // The zero height matters to DrawStation, which stacks the note under the label: with no label
    // the note moves up into its place.
    if (text.empty() || !font) return 0.0f;
    const ImVec2 extent = font->CalcTextSizeA(px, FLT_MAX, 0.0f, text.c_str());
    // Whole pixels keep the glyphs sharp; a fractional position would blur them.
    const ImVec2 at(std::round(centre.x - extent.x * 0.5f), std::round(centre.y - extent.y * 0.5f));
    draw.AddRectFilled(ImVec2(at.x - 4.0f, at.y - 1.0f),
                       ImVec2(at.x + extent.x + 4.0f, at.y + extent.y + 1.0f),
                       WithAlpha(IM_COL32(12, 14, 20, 190), alpha), 4.0f);
    draw.AddText(font, px, at, WithAlpha(colour, alpha), text.c_str());
    // Reached only for text that was drawn, so a culled item leaves no entry.
    if (texts) texts->push_back(text);
    return extent.y;
}

void SketchView::DrawStation(ImDrawList& draw, const SketchStation& s, SpritePainter& sprites) {
    const ImVec2 c = toWindow(s.centre);
    const float hw = s.width * 0.5f * scale, hd = s.depth * 0.5f * scale;
    const ImVec2 lo(c.x - hw, c.y - hd), hi(c.x + hw, c.y + hd);
    // The label and note hang below the box and may be wider than it, so the test box gets a
    // margin: 60 pixels at the sides, 20 above, 30 below. Without it the text would vanish while
    // still partly in view.
    if (!Visible(ImVec2(lo.x - 60.0f, lo.y - 20.0f), ImVec2(hi.x + 60.0f, hi.y + 30.0f))) return;
    ++drawn_;
    const float alpha = s.faint ? 0.35f : 1.0f;
    const float round = std::min(hw, hd) * 0.25f;
    draw.AddRectFilled(lo, hi, WithAlpha(SpritePainter::ToU32(Darker(s.colour, 0.55f)), alpha * 0.92f),
                       round);
    draw.AddRect(lo, hi, WithAlpha(SpritePainter::ToU32(s.colour), alpha), round, 0, s.faint ? 1.0f : 2.0f);
    for (size_t i = 0; i < s.seats.size(); ++i) {
        const ImVec2 p = toWindow(s.seats[i]);
        // Half the side of the seat's square: 7.2 pixels at scale 24, and never under 3, so that
        // seats stay visible when zoomed far out.
        const float r = std::max(0.3f * scale, 3.0f);
        // `seatTaken` may be shorter than `seats`; a seat without an entry is drawn as free.
        const bool taken = i < s.seatTaken.size() && s.seatTaken[i];
        draw.AddRectFilled(ImVec2(p.x - r, p.y - r), ImVec2(p.x + r, p.y + r),
                           WithAlpha(taken ? IM_COL32(200, 70, 80, 255) : IM_COL32(120, 40, 50, 255), alpha),
                           r * 0.4f);
    }
    // The icon fills most of a small station; a hall keeps its seats in view and shows its icon
    // and label in its lower part, where the visitors walk in.
    const bool hall = !s.seats.empty();
    // Sizes come from the half extents with a pixel cap. With hw 30 and hd 20 a small station's
    // icon is 26 pixels wide, while a hall's is 11. Below 6 pixels the icon is left out, but its
    // size still places a hall's label.
    const float side = hall ? std::min(hd * 0.55f, 36.0f) : std::min(std::min(hw, hd) * 1.3f, 44.0f);
    const float labelPx = std::clamp(scale * 0.55f, 12.0f, 18.0f);
    const ImVec2 iconCentre(c.x, hall ? c.y + hd * 0.05f : c.y - labelPx * 0.3f);
    if (!s.icon.empty() && side >= 6.0f)
        sprites.Draw(draw, s.icon, ImVec2(iconCentre.x - side * 0.5f, iconCentre.y - side * 0.5f),
                     ImVec2(iconCentre.x + side * 0.5f, iconCentre.y + side * 0.5f), Color(1, 1, 1, alpha));
    // A hall's label sits under its icon, other labels under the box's lower edge.
    const float labelY = hall ? iconCentre.y + side * 0.5f + labelPx * 0.7f : hi.y + labelPx * 0.7f;
    const float h = Label(draw, s.label, ImVec2(c.x, labelY), labelPx, IM_COL32(245, 245, 245, 255), alpha);
    if (!s.note.empty())
        Label(draw, s.note, ImVec2(c.x, labelY + h + 2.0f), labelPx * 0.85f, IM_COL32(255, 224, 130, 255),
              alpha);
}

// Layers from the bottom up: pad, paid share, dashed edge, lock, price, label. The price must come
// after the fill or a mostly paid zone would hide it.
void SketchView::DrawZone(ImDrawList& draw, const SketchZone& z, SpritePainter& sprites) {
    const ImVec2 c = toWindow(z.centre);
    const float hw = z.width * 0.5f * scale, hd = z.depth * 0.5f * scale;
    const ImVec2 lo(c.x - hw, c.y - hd), hi(c.x + hw, c.y + hd);
    if (!Visible(lo, hi)) return;
    ++drawn_;
    const ImU32 edge = z.locked ? IM_COL32(150, 150, 160, 200) : IM_COL32(255, 214, 90, 235);
    draw.AddRectFilled(lo, hi, z.locked ? IM_COL32(40, 40, 48, 120) : IM_COL32(60, 50, 20, 130), 4.0f);
    // The paid share fills from the bottom edge up.
    const float share = std::clamp(z.paidShare, 0.0f, 1.0f);
    // Window y grows downwards, so the top of the fill is measured up from hi.y: a share of 0.25
    // on a pad 80 pixels tall covers the lowest 20.
    if (share > 0.0f)
        draw.AddRectFilled(ImVec2(lo.x, hi.y - (hi.y - lo.y) * share), hi, IM_COL32(80, 200, 110, 150), 4.0f);
    // Dashed outline: a pad to stand on, not a wall.
    const ImVec2 corners[4] = {lo, ImVec2(hi.x, lo.y), hi, ImVec2(lo.x, hi.y)};
    for (int k = 0; k < 4; ++k) {
        const ImVec2 a = corners[k], b = corners[(k + 1) % 4];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        // The edge is cut into slots of about 8 pixels and every second slot is drawn: 80 pixels
        // give 10 slots and 5 dashes. At least one slot is kept, so a very short edge never
        // divides by zero.
        const int dashes = std::max(1, static_cast<int>(len / 8.0f));
        for (int i = 0; i < dashes; i += 2) {
            const float t0 = static_cast<float>(i) / static_cast<float>(dashes);
            const float t1 = std::min(1.0f, static_cast<float>(i + 1) / static_cast<float>(dashes));
            draw.AddLine(ImVec2(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0),
                         ImVec2(a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1), edge, 2.0f);
        }
    }
    // The price shows locked or not (a player plans ahead); a locked zone adds its lock and greys.
    const float px = std::clamp(scale * 0.6f, 12.0f, 20.0f);
    if (z.locked)
        sprites.Draw(draw, kLockedZoneSprite, ImVec2(c.x - px * 0.6f, lo.y + 2.0f),
                     ImVec2(c.x + px * 0.6f, lo.y + 2.0f + px * 1.2f));
    // Icon, a gap of 3 pixels and the price are centred as one unit. At scale 25 px is 15 and the
    // icon 16.5, so a price 30 pixels wide makes 49.5 in total and starts 24.75 left of the
    // centre. The icon's room is kept even when there is no icon.
    const float icon = px * 1.1f;
    const ImVec2 extent = font ? font->CalcTextSizeA(px, FLT_MAX, 0.0f, z.price.c_str()) : ImVec2(0, 0);
    const float total = icon + 3.0f + extent.x;
    const float x0 = c.x - total * 0.5f;
    if (!z.priceIcon.empty())
        sprites.Draw(draw, z.priceIcon, ImVec2(x0, c.y - icon * 0.5f), ImVec2(x0 + icon, c.y + icon * 0.5f));
    if (font && !z.price.empty()) {
        draw.AddText(font, px, ImVec2(std::round(x0 + icon + 3.0f), std::round(c.y - extent.y * 0.5f)),
                     z.locked ? IM_COL32(190, 190, 198, 220) : IM_COL32(255, 255, 255, 255), z.price.c_str());
        // The price bypasses Label, as it has no pill and is not centred on its own, so it must be
        // recorded here.
        if (texts) texts->push_back(z.price);
    }
    Label(draw, z.label, ImVec2(c.x, hi.y + px * 0.6f), px * 0.75f, IM_COL32(255, 236, 170, 255));
}

void SketchView::DrawPile(ImDrawList& draw, const SketchPile& p, SpritePainter& sprites) {
    if (p.pieces <= 0) return;
    const ImVec2 c = toWindow(p.at);
    const float side = std::clamp(scale * 0.7f, 10.0f, 26.0f);
    // The box reaches three sides up to take in the stack and the amount above it.
    if (!Visible(ImVec2(c.x - side, c.y - side * 3.0f), ImVec2(c.x + side, c.y + side))) return;
    ++drawn_;
    // Five pieces stand for any larger pile; the amount text tells the rest. At side 20 each piece
    // rises 4.4 pixels, the fifth lies 17.6 up and the amount is centred 36 above the base.
    const int shown = std::min(p.pieces, 5);
    // A stack seen slightly from the side: each piece a little higher.
    for (int i = 0; i < shown; ++i) {
        const float y = c.y - static_cast<float>(i) * side * 0.22f;
        sprites.Draw(draw, p.icon, ImVec2(c.x - side * 0.5f, y - side * 0.5f),
                     ImVec2(c.x + side * 0.5f, y + side * 0.5f));
    }
    if (!p.amount.empty())
        Label(draw, p.amount, ImVec2(c.x, c.y - static_cast<float>(shown) * side * 0.22f - side * 0.7f),
              std::clamp(scale * 0.5f, 11.0f, 16.0f), IM_COL32(170, 255, 170, 255));
}

// Badge, activity and mood overlap, so their order here decides which stays readable: the later
// ones lie on top. Positions are multiples of `side`, which keeps the layout the same at every
// zoom.
void SketchView::DrawMark(ImDrawList& draw, const SketchMark& m, SpritePainter& sprites) {
    if (!m.character) return;
    const ImVec2 c = toWindow(m.character->transform().position());
    const float side = std::clamp(scale * 0.45f, 9.0f, 18.0f);
    // Covers the tallest and widest parts: the sixth carried item ends 2.75 sides up, and the
    // carried stack reaches 1.6 sides to the left. Moving a part further out means widening this
    // box.
    if (!Visible(ImVec2(c.x - side * 2.0f, c.y - side * 3.0f), ImVec2(c.x + side * 2.0f, c.y + side))) return;
    ++drawn_;
    if (!m.look.empty()) {
        // A badge over the character, big enough to tell the outfit's colour and the body apart.
        const ImVec2 at(c.x, c.y - side * 1.3f);
        const float r = side * 1.05f;
        draw.AddCircleFilled(at, r, IM_COL32(12, 14, 20, 220), 16);
        draw.AddCircle(at, r, IM_COL32(255, 255, 255, 200), 16, 1.5f);
        sprites.Draw(draw, m.look, ImVec2(at.x - r * 0.8f, at.y - r * 0.8f),
                     ImVec2(at.x + r * 0.8f, at.y + r * 0.8f));
    }
    // A null sprite name means this activity has nothing to show.
    if (const char* activity = ActivitySprite(m.activity)) {
        const ImVec2 at(c.x + side * 0.6f, c.y - side * 0.9f);
        draw.AddCircleFilled(at, side * 0.62f, IM_COL32(12, 14, 20, 200));
        sprites.Draw(draw, activity, ImVec2(at.x - side * 0.45f, at.y - side * 0.45f),
                     ImVec2(at.x + side * 0.45f, at.y + side * 0.45f));
    }
    if (!m.mood.empty()) { // over the head, above the activity
        const ImVec2 at(c.x, c.y - side * 1.9f);
        draw.AddCircleFilled(at, side * 0.62f, IM_COL32(12, 14, 20, 200));
        sprites.Draw(draw, m.mood, ImVec2(at.x - side * 0.5f, at.y - side * 0.5f),
                     ImVec2(at.x + side * 0.5f, at.y + side * 0.5f));
    }
    // Carried goods: a small stack beside the character, bottom first.
    const int shown = std::min(static_cast<int>(m.carried.size()), 6);
    for (int i = 0; i < shown; ++i) {
        const float y = c.y - static_cast<float>(i) * side * 0.45f;
        const float x = c.x - side * 1.1f;
        sprites.Draw(draw, m.carried[static_cast<size_t>(i)], ImVec2(x - side * 0.5f, y - side * 0.5f),
                     ImVec2(x + side * 0.5f, y + side * 0.5f));
    }
}

float SketchView::FigureRadius() const {
    // Proportional between scales of about 14.7 and 41.2, fixed outside them: the default scale of
    // 24 gives 8.16 pixels.
    return std::clamp(scale * 0.34f, 5.0f, 14.0f);
}

// Does not add to the drawn count, because DrawMark counts the same character.
void SketchView::DrawFigure(ImDrawList& draw, const SketchMark& m) {
    const SketchFigure& f = m.figure;
    if (!f.shown || !m.character) return;
    const ImVec2 c = toWindow(m.character->transform().position());
    const float r = FigureRadius();
    if (!Visible(ImVec2(c.x - r, c.y - r), ImVec2(c.x + r, c.y + r))) return;
    // Shoulders in the clothes' colour on a dark rim, the head on them, hair over its back half.
    // The rim is a disc under the shoulders: a drawn ring costs five times its triangles. Small
    // discs take as many sides as keep them within the window's tolerance of a true circle.
    draw.AddCircleFilled(c, r + 1.0f, IM_COL32(20, 20, 20, 200));
    draw.AddCircleFilled(c, r, SpritePainter::ToU32(f.clothes));
    const ImVec2 head(c.x, c.y - r * 0.12f);
    // The skin disc must follow the hair disc, as it covers the front of it. At r 10 the hair
    // spans from 8.2 above the centre to 3.4 below and the face from 4.8 above to 4 below, which
    // leaves a band of hair 3.4 deep at the top.
    draw.AddCircleFilled(ImVec2(head.x, head.y - r * 0.12f), r * 0.58f, SpritePainter::ToU32(f.hair));
    draw.AddCircleFilled(ImVec2(head.x, head.y + r * 0.08f), r * 0.44f, SpritePainter::ToU32(f.skin));
    // Drawn after the face, and at r 10 reaching 1 pixel below it.
    if (f.beard)
        draw.AddCircleFilled(ImVec2(head.x, head.y + r * 0.36f), r * 0.26f, SpritePainter::ToU32(f.hair));
    if (f.glasses) {
        const ImU32 rim = IM_COL32(15, 15, 25, 255);
        const float lens = r * 0.17f;
        draw.AddCircle(ImVec2(head.x - r * 0.2f, head.y + r * 0.04f), lens, rim, 8, 1.5f);
        draw.AddCircle(ImVec2(head.x + r * 0.2f, head.y + r * 0.04f), lens, rim, 8, 1.5f);
        // The bridge spans exactly the gap between the lenses: each centre is 0.2 r out and each
        // lens 0.17 r wide, leaving 0.03 r either side of the middle.
        draw.AddLine(ImVec2(head.x - r * 0.03f, head.y + r * 0.04f),
                     ImVec2(head.x + r * 0.03f, head.y + r * 0.04f), rim, 1.5f);
    }
}

// Faint stations go under the zones and solid ones over them, so a pad stays readable on a faint
// station but never covers a solid one.
void SketchView::DrawGround(ImDrawList& draw, const WorldSketch& sketch, SpritePainter& sprites) {
    for (const SketchStation& s : sketch.stations)
        if (s.faint) DrawStation(draw, s, sprites);
    for (const SketchZone& z : sketch.zones)
        DrawZone(draw, z, sprites);
    for (const SketchStation& s : sketch.stations)
        if (!s.faint) DrawStation(draw, s, sprites);
}

void SketchView::DrawOver(ImDrawList& draw, const WorldSketch& sketch, SpritePainter& sprites) {
    // Piles come first, so figures and badges are painted over them.
    for (const SketchPile& p : sketch.piles)
        DrawPile(draw, p, sprites);
    for (const SketchMark& m : sketch.marks) // every figure under every badge
        DrawFigure(draw, m);
    for (const SketchMark& m : sketch.marks)
        DrawMark(draw, m, sprites);
}

} // namespace engine

/*
 * Breaks styled runs into positioned pieces and draws them, or adds up their size. Layout does the
 * shared work and rebuilds pieces_ and lines_ on each call: Measure runs it at scale 1 without
 * wrapping, while Draw wraps at the box width and then places the lines by the alignment. The
 * pieces point into the runs' own text, so they are good only while the caller's runs live. Layout
 * uses the fonts unchecked, which is why both callers test ready() first.
 */
#include "platform/window/TextPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

namespace {

ImU32 ToU32(const Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

} // namespace

// Tries the exact face first and then bold before italic, so bold italic text without its own face
// takes the bold one if there is one. fakeBold is true only when the regular face stands in for
// bold, and Draw then strikes the text twice.
ImFont* TextPainter::FontFor(bool bold, bool italic, bool& fakeBold) const {
    fakeBold = false;
    if (bold && italic && fonts_.boldItalic) return fonts_.boldItalic;
    if (bold && fonts_.bold) return fonts_.bold;
    if (italic && fonts_.italic) return fonts_.italic;
    fakeBold = bold;
    return fonts_.regular;
}

void TextPainter::Layout(const std::vector<TextRun>& runs, float fontSize, float lineSpacing, float scale,
                         float maxWidth) {
    pieces_.clear();
    lines_.clear();
    // One line exists from the start, so lines_.back() is valid and empty text still has a height.
    lines_.push_back(Line{});
    float x = 0.0f;
    auto newLine = [&] {
        lines_.push_back(Line{});
        x = 0.0f;
    };
    for (const TextRun& run : runs) {
        bool fakeBold = false;
        ImFont* font = FontFor(run.bold, run.italic, fakeBold);
        // A run without a size takes the label's: 14 at scale 1.5 gives 21 pixels.
        const float size = std::max((run.size > 0.0f ? run.size : fontSize) * scale, 1.0f);
        const ImU32 colour = ToU32(run.color);
        const char* p = run.text.data();
        const char* end = p + run.text.size();
        while (p < end) {
            if (*p == '\n') {
                // A blank line has no pieces, so it takes its height from the run that holds the
                // line break.
                lines_.back().size = std::max(lines_.back().size, size);
                newLine();
                ++p;
                continue;
            }
            // A word and the spaces after it.
            const char* wordEnd = p;
            while (wordEnd < end && *wordEnd != ' ' && *wordEnd != '\n')
                ++wordEnd;
            const char* q = wordEnd;
            while (q < end && *q == ' ')
                ++q;
            // The word alone decides the wrap, while the width with its spaces moves x. At limit
            // 100 and x = 70, a word of 25 stays on the line even if its spaces reach past 100.
            const float wordWidth = font->CalcTextSizeA(size, FLT_MAX, 0.0f, p, wordEnd).x;
            const float width = q > wordEnd ? font->CalcTextSizeA(size, FLT_MAX, 0.0f, p, q).x : wordWidth;
            // Testing x > 0 keeps a word wider than the box from leaving a blank line before it;
            // such a word runs over the edge.
            if (maxWidth > 0.0f && x > 0.0f && x + wordWidth > maxWidth) newLine();
            Piece piece;
            piece.font = font;
            piece.fakeBold = fakeBold;
            piece.size = size;
            piece.colour = colour;
            piece.begin = p;
            piece.end = q;
            piece.x = x;
            piece.line = static_cast<int>(lines_.size()) - 1;
            pieces_.push_back(piece);
            x += width;
            Line& line = lines_.back();
            line.width = std::max(line.width, x - (width - wordWidth)); // trailing spaces do not count
            line.size = std::max(line.size, size);
            p = q;
        }
    }
    // Lines that got no size, as in empty text or after a final line break, count at the label's
    // size.
    for (Line& line : lines_)
        if (line.size <= 0.0f) line.size = std::max(fontSize * scale, 1.0f);
    // A line is 1.2 times its largest type size, times the spacing; a negative spacing counts as
    // 0.
    lineFactor_ = 1.2f * std::max(lineSpacing, 0.0f);
}

Vector2 TextPainter::Measure(const std::vector<TextRun>& runs, float fontSize, float lineSpacing) {
    if (!ready()) return Vector2::zero;
    Layout(runs, fontSize, lineSpacing, 1.0f, 0.0f);
    float width = 0.0f, height = 0.0f;
    for (const Line& line : lines_) {
        width = std::max(width, line.width);
        height += line.size * lineFactor_;
    }
    return Vector2(width, height);
}

void TextPainter::Draw(ImDrawList& draw, const std::vector<TextRun>& runs, float fontSize, float lineSpacing,
                       TextAnchor alignment, const ImVec2& min, const ImVec2& max, float scale) {
    if (!ready() || runs.empty()) return;
    const float boxWidth = max.x - min.x;
    // The half pixel of slack keeps text that just fits from wrapping through rounding. A box at
    // most 1 pixel wide turns wrapping off.
    Layout(runs, fontSize, lineSpacing, scale, boxWidth > 1.0f ? boxWidth + 0.5f : 0.0f);

    std::vector<float> tops(lines_.size());
    float height = 0.0f;
    for (size_t i = 0; i < lines_.size(); ++i) {
        tops[i] = height;
        height += lines_[i].size * lineFactor_;
    }
    // The anchor is read as row * 3 + column, so this depends on the order of the enum's values: 5
    // gives column 2 and row 1, middle right.
    const int column = static_cast<int>(alignment) % 3; // left, centre, right
    const int row = static_cast<int>(alignment) / 3;    // upper, middle, lower
    float y0 = min.y;
    if (row == 1)
        y0 = (min.y + max.y - height) * 0.5f;
    else if (row == 2)
        y0 = max.y - height;

    for (const Piece& piece : pieces_) {
        const Line& line = lines_[static_cast<size_t>(piece.line)];
        float x0 = min.x;
        if (column == 1)
            x0 = (min.x + max.x - line.width) * 0.5f;
        else if (column == 2)
            x0 = max.x - line.width;
        // Smaller runs sit on the line's baseline, roughly.
        const float lineHeight = line.size * lineFactor_;
        // Centres the piece in the line's height, then lowers it by part of the size difference.
        // With line size 20 and factor 1.2, a piece of size 10 moves down (24 - 12) * 0.5 + 10 *
        // 0.3 = 9 pixels, and one of size 20 stays at 0.
        const float y = y0 + tops[static_cast<size_t>(piece.line)] + (lineHeight - piece.size * 1.2f) * 0.5f +
                        (line.size - piece.size) * 0.3f;
        const ImVec2 at(std::round(x0 + piece.x), std::round(y));
        draw.AddText(piece.font, piece.size, at, piece.colour, piece.begin, piece.end);
        // The second strike, one pixel to the right, thickens the strokes; the layout does not
        // count that extra pixel.
        if (piece.fakeBold)
            draw.AddText(piece.font, piece.size, ImVec2(at.x + 1.0f, at.y), piece.colour, piece.begin,
                         piece.end);
    }
}

} // namespace engine

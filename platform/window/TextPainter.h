#pragma once
// Lays out and draws label runs (rich text) with the window's fonts: words wrap at the box
// width, lines align by the label's anchor, and runs keep their own colour, size and weight.
// Also the measure the window installs for Text::PreferredSize. Internal to the window.

#include "platform/math/Vector2.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

#include <imgui.h>

#include <vector>

namespace engine {

struct TextFonts {
    ImFont* regular = nullptr; // required for drawing; the others fall back to it
    ImFont* bold = nullptr;
    ImFont* italic = nullptr;
    ImFont* boldItalic = nullptr;
};

class TextPainter {
public:
    void SetFonts(const TextFonts& fonts) { fonts_ = fonts; }
    bool ready() const { return fonts_.regular != nullptr; }

    // The unwrapped size of `runs` in pixels at scale 1 (a run of size 0 takes `fontSize`).
    Vector2 Measure(const std::vector<TextRun>& runs, float fontSize, float lineSpacing);

    // Draws `runs` in the window box [min, max] (top-left origin), wrapped at its width and placed
    // by `alignment`. `scale` turns canvas units into pixels. Does nothing without fonts.
    void Draw(ImDrawList& draw, const std::vector<TextRun>& runs, float fontSize, float lineSpacing,
              TextAnchor alignment, const ImVec2& min, const ImVec2& max, float scale);

private:
    struct Piece {
        ImFont* font = nullptr;
        bool fakeBold = false; // no bold face: drawn twice
        float size = 0.0f;
        ImU32 colour = 0;
        const char* begin = nullptr;
        const char* end = nullptr;
        float x = 0.0f;
        int line = 0;
    };
    struct Line {
        float width = 0.0f;
        float size = 0.0f; // largest run size on the line
    };
    // Fills pieces_ and lines_; wraps at `maxWidth` when it is > 0.
    void Layout(const std::vector<TextRun>& runs, float fontSize, float lineSpacing, float scale,
                float maxWidth);
    ImFont* FontFor(bool bold, bool italic, bool& fakeBold) const;

    TextFonts fonts_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    float lineFactor_ = 1.2f;
};

} // namespace engine

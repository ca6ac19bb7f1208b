#pragma once
// A label. With richText on, its markup (see RichText.h) styles parts of the text; Runs() gives
// the styled stretches a renderer draws, PlainText() what a reader sees.

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;
    // Font asset name for the renderer; empty is its default font.
    std::string font;
    float lineSpacing = 1.0f;

    void SetText(const std::string& value) { text = value; }
    // The text as shown, markup removed (kept as typed when richText is off).
    std::string PlainText() const;
    // Styled stretches in reading order; colours are the label's own (tint and groups not applied).
    std::vector<TextRun> Runs() const;

    // The size the text needs (layout's preferred size), from the installed measure.
    Vector2 PreferredSize() const;
    // Measures runs at a base font size; the desktop window installs its font metrics here. The
    // default estimate: half the size per character across, 1.2 times the size per line down.
    using Measure =
        std::function<Vector2(const std::vector<TextRun>& runs, float fontSize, float lineSpacing)>;
    static void SetMeasure(Measure measure);
    // Changes with every SetMeasure (sizes measured before may no longer hold).
    static int measureVersion();

    void FillDrawItem(UiDrawItem& item) const override;
};

} // namespace engine

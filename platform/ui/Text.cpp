/*
 * Turns a label's text and style into runs for drawing and measuring. Runs feeds both FillDrawItem
 * and PreferredSize, so what is measured matches what is drawn. Measuring goes through one
 * replaceable function shared by all labels, with a rough estimate as the default.
 */
#include "platform/ui/Text.h"

#include "platform/math/Mathf.h"
#include "platform/ui/UiDrawList.h"

namespace engine {
namespace {

// Example: "ab\nc" at size 20 with spacing 1 is 20 wide (two steps of 10) and 48 high (two lines
// of 24). A line is as high as its largest run. Text ending in a newline gains no extra height,
// and empty text measures zero.
Vector2 EstimateSize(const std::vector<TextRun>& runs, float /*fontSize*/, float lineSpacing) {
    float width = 0.0f, line = 0.0f, lineHeight = 0.0f, height = 0.0f;
    bool any = false;
    auto endLine = [&] {
        width = Mathf::Max(width, line);
        height += lineHeight * 1.2f * lineSpacing;
        line = 0.0f;
        lineHeight = 0.0f;
    };
    for (const TextRun& run : runs) {
        for (unsigned char c : run.text) {
            any = true;
            lineHeight = Mathf::Max(lineHeight, run.size);
            if (c == '\n') {
                endLine();
            } else if ((c & 0xC0) != 0x80) { // one step per code point, not per UTF-8 byte
                line += run.size * (run.bold ? 0.55f : 0.5f);
            }
        }
    }
    if (any) endLine();
    return Vector2(width, height);
}

// A static inside the function is built on first use, so it is ready even during static
// initialization elsewhere.
Text::Measure& CurrentMeasure() {
    static Text::Measure measure = EstimateSize;
    return measure;
}

int& MeasureVersion() {
    static int version = 0;
    return version;
}

} // namespace

void Text::SetMeasure(Measure measure) {
    // An empty function restores the estimate. The version rises with each call, so a holder of
    // cached sizes can tell that they are out of date.
    CurrentMeasure() = measure ? std::move(measure) : Measure(EstimateSize);
    ++MeasureVersion();
}

int Text::measureVersion() {
    return MeasureVersion();
}

std::vector<TextRun> Text::Runs() const {
    TextStyle base;
    base.color = color;
    base.size = fontSize;
    base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (richText) return ParseRichText(text, base);
    if (text.empty()) return {};
    // With markup off, tags stay in the text as written. The values follow TextRun's member order,
    // which differs from TextStyle's.
    return {TextRun{text, base.color, base.bold, base.italic, base.size}};
}

std::string Text::PlainText() const {
    return richText ? StripRichText(text) : text;
}

Vector2 Text::PreferredSize() const {
    return CurrentMeasure()(Runs(), fontSize, lineSpacing);
}

void Text::FillDrawItem(UiDrawItem& item) const {
    item.kind = UiDrawKind::Text;
    // The colour reaches the item inside the runs.
    item.runs = Runs();
    item.fontSize = fontSize;
    item.alignment = alignment;
    item.fontStyle = fontStyle;
    item.font = font;
    item.lineSpacing = lineSpacing;
}

} // namespace engine

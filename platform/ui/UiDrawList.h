#pragma once
// What the screens look like this frame, for a renderer: every visible graphic of the
// screen-space canvases, back to front, with its screen rectangle in pixels (origin bottom-left;
// flip y for a top-left window), final colour (tint and canvas-group alpha applied) and what to
// draw in it. Items with a final alpha of 0 are left out.

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

enum class UiDrawKind { Image, Text };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    // Axis-aligned bounds of the corners.
    Rect rect;
    // Lower-left, upper-left, upper-right, lower-right (differ from `rect` when rotated).
    std::array<Vector2, 4> corners{};
    // Images: the tint of the picture (or the fill of a plain rectangle). Labels: the base text
    // colour; the runs carry their own.
    Color color = Color::white;
    int sortingOrder = 0;
    // Draw only inside `clip` when set (masks above).
    bool clipped = false;
    Rect clip;
    Ref<Graphic> graphic;
    Ref<GameObject> object;

    // Images.
    std::string sprite; // empty: a plain rectangle; a RawImage's texture name
    Image::Type imageType = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Labels (run colours with tint and alpha applied).
    std::vector<TextRun> runs;
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    std::string font;
    float lineSpacing = 1.0f;
};

class UiDrawList {
public:
    std::vector<UiDrawItem> items;

    // Lays the canvases out, then lists what they show. Empty without a running engine.
    static UiDrawList Collect();
};

} // namespace engine

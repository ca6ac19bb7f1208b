#pragma once
// Draws the screens (the UI draw list) over the level: images as coloured or pictured rectangles
// with their fills, labels through the text painter, in the list's back-to-front order with the
// masks' clip rectangles. Sprites draw through the sprite painter (picture, icon glyph, swatch or
// the initials badge). Internal to the window.

#include "platform/ui/UiDrawList.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace engine {

class SpritePainter;
class TextPainter;

class UiView {
public:
    // Draws `list` into `draw` over a window of `size` pixels. When `texts` is given, the text of
    // every label drawn is added to it.
    void Draw(ImDrawList& draw, const UiDrawList& list, const ImVec2& size, SpritePainter& sprites,
              TextPainter& text, std::vector<std::string>* texts = nullptr);

    int itemsDrawn() const { return itemsDrawn_; }

private:
    // Maps (u, v) in [0, 1]^2 (v up) onto the item's quad in window pixels.
    struct Frame {
        ImVec2 origin, u, v;
        ImVec2 At(float s, float t) const {
            return ImVec2(origin.x + u.x * s + v.x * t, origin.y + u.y * s + v.y * t);
        }
    };
    void DrawImage(ImDrawList& draw, const UiDrawItem& item, const Frame& frame, SpritePainter& sprites);
    // The part of the unit square an image shows: a fan around `centre` through `outline_`.
    void FillShape(const UiDrawItem& item, ImVec2& centre);
    void EmitFan(ImDrawList& draw, const Frame& frame, const ImVec2& centre, ImU32 colour,
                 ImTextureID texture);

    std::vector<ImVec2> outline_; // (u, v) points, counter-clockwise or clockwise
    int itemsDrawn_ = 0;
};

} // namespace engine

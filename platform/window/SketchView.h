#pragma once
// Draws the game's world sketch (stations, zones, piles, character marks) in the level view's
// coordinates. Internal to the window.

#include "platform/window/WorldSketch.h"

#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SpritePainter;

class SketchView {
public:
    // World point (y ignored) to window pixels, and pixels per metre, of the current draw.
    std::function<ImVec2(const Vector3&)> toWindow;
    float scale = 24.0f;
    ImVec2 size{0.0f, 0.0f};
    ImFont* font = nullptr;                    // labels
    std::vector<std::string>* texts = nullptr; // labels drawn, when collecting them

    // Zones and stations: what stands on the floor, under the characters.
    void DrawGround(ImDrawList& draw, const WorldSketch& sketch, SpritePainter& sprites);
    // Piles and character marks: over the characters.
    void DrawOver(ImDrawList& draw, const WorldSketch& sketch, SpritePainter& sprites);

    // Pixels of a figure's shoulders at this scale (its rim lies one pixel outside).
    float FigureRadius() const;

    int drawn() const { return drawn_; }
    void ResetCount() { drawn_ = 0; }

private:
    void DrawStation(ImDrawList& draw, const SketchStation& station, SpritePainter& sprites);
    void DrawZone(ImDrawList& draw, const SketchZone& zone, SpritePainter& sprites);
    void DrawPile(ImDrawList& draw, const SketchPile& pile, SpritePainter& sprites);
    void DrawMark(ImDrawList& draw, const SketchMark& mark, SpritePainter& sprites);
    void DrawFigure(ImDrawList& draw, const SketchMark& mark);
    // A text centred on `centre` over a dark pill; returns its height.
    float Label(ImDrawList& draw, const std::string& text, const ImVec2& centre, float size, ImU32 colour,
                float alpha = 1.0f);
    bool Visible(const ImVec2& lo, const ImVec2& hi) const;

    int drawn_ = 0;
};

} // namespace engine

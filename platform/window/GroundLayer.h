#pragma once
// The level's ground (floors, obstacles, stations, zones and their labels) changes far less often
// than the characters walking over it. Its draw list is still built every frame, but it is
// rendered only when it differs from the list last rendered (or the window's size or clear colour
// changed); otherwise the picture kept from then is copied into the frame in place of the clear,
// which costs a software rasteriser a fraction of rendering it. The copy is the same list rendered
// by the same renderer into a target of the window's size; a renderer may round a pixel on a
// blended edge by one level differently there than in the window itself. A ground that changes
// at every frame (the view following the player) is drawn straight into the window until it
// holds still again.
//
//   ImDrawList& ground = layer.Begin(*ImGui::GetBackgroundDrawList(), size);
//   ... draw the ground into it, the rest into the background list ...
//   ImGui::Render();
//   layer.Present(*ImGui::GetDrawData(), w, h, clearColour); // instead of clearing the window
//   ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
//
// Needs the window's OpenGL context current and the renderer of Dear ImGui started. Without a
// framebuffer object (none could be made) it clears and renders the list straight into the window.
// Internal to the window.

#include <imgui.h>

#include <cstdint>
#include <vector>

namespace engine {

class GroundLayer {
public:
    GroundLayer() = default;
    ~GroundLayer() = default; // the GL objects go with Release, while the context is current
    GroundLayer(const GroundLayer&) = delete;
    GroundLayer& operator=(const GroundLayer&) = delete;

    // Off: every frame renders the list straight into the window (the picture is the same).
    bool keep = true;

    // Empties the list for a new frame, with the flags, font texture and a clip rectangle of
    // `size` pixels like those of `like` (the frame's background list). Call after ImGui::NewFrame.
    ImDrawList& Begin(const ImDrawList& like, const ImVec2& size);
    // Fills the window's framebuffer (w x h pixels, [Limit: > 0]) with `clear` and the list over
    // it, placed as the lists of `frame` (the frame's draw data) are: rendered when it changed,
    // else copied from the kept picture. Leaves the window's framebuffer bound.
    void Present(const ImDrawData& frame, int w, int h, ImU32 clear);
    // Frees the GL objects; the next Present makes them again. Call with the context current.
    void Release();

    // Whether the last Present copied the kept picture instead of rendering the list.
    bool reused() const { return reused_; }
    // Whether it rendered the list straight into the window, keeping no picture: keeping is off
    // or cannot be done, or the list changed at each of the last frames (more than
    // kChangesBeforeStraight in a row); an unchanged frame makes a picture again.
    bool straight() const { return straight_; }
    static constexpr int kChangesBeforeStraight = 2;

private:
    bool Prepare(int w, int h); // the target of w x h pixels; false when it cannot be made
    bool Same(ImU32 clear, int w, int h) const;
    void Keep(ImU32 clear, int w, int h);
    void Render(const ImDrawData& frame, int w, int h, ImU32 clear);

    ImDrawList list_{nullptr};
    bool started_ = false;
    bool reused_ = false, straight_ = false;
    bool picture_ = false; // the texture shows the kept list
    int changes_ = 0;      // frames in a row whose list changed, up to one past the limit
    bool failed_ = false;  // a framebuffer object could not be made: render straight
    unsigned texture_ = 0, framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    // What the kept picture shows.
    bool kept_ = false;
    ImU32 keptClear_ = 0;
    int keptWidth_ = 0, keptHeight_ = 0;
    std::vector<ImDrawVert> keptVertices_;
    std::vector<ImDrawIdx> keptIndices_;
    std::vector<ImDrawCmd> keptCommands_;
};

} // namespace engine

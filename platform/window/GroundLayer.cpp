/*
 * Draws the ground and keeps it as a picture in a texture, so that an unchanged ground costs a
 * copy instead of a full draw. Begin hands out an emptied ImGui draw list to fill; Present
 * compares it with the kept copy of an earlier one, then reuses the picture, redraws it or draws
 * straight to the window. If the framebuffer cannot be set up, the layer draws straight from then
 * on. The window's OpenGL context must be current for Present and Release.
 */
#include "platform/window/GroundLayer.h"

#include "platform/core/Debug.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Framebuffer objects are OpenGL 3.0, past what the system's GL header declares as functions.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC gen = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC remove = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bind = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC attach = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC status = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit = nullptr;

    bool Load() {
        if (blit) return true;
        gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
        remove = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glDeleteFramebuffers"));
        bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        attach =
            reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
        status = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(
            SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
        PFNGLBLITFRAMEBUFFERPROC b =
            reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
        if (!gen || !remove || !bind || !attach || !status || !b) return false;
        // Set last, once the other five entry points are known, so that a non-null blit also means
        // the whole set is loaded.
        blit = b;
        return true;
    }
};

FramebufferCalls gl;

// Compared field by field, because padding inside the struct may hold different bytes in equal
// commands.
bool SameCommand(const ImDrawCmd& a, const ImDrawCmd& b) {
    return a.ClipRect.x == b.ClipRect.x && a.ClipRect.y == b.ClipRect.y && a.ClipRect.z == b.ClipRect.z &&
           a.ClipRect.w == b.ClipRect.w && a.TextureId == b.TextureId && a.VtxOffset == b.VtxOffset &&
           a.IdxOffset == b.IdxOffset && a.ElemCount == b.ElemCount && a.UserCallback == b.UserCallback &&
           a.UserCallbackData == b.UserCallbackData;
}

void Clear(ImU32 colour) {
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(colour);
    glClearColor(c.x, c.y, c.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

ImDrawList& GroundLayer::Begin(const ImDrawList& like, const ImVec2& size) {
    list_._Data = ImGui::GetDrawListSharedData();
    list_._ResetForNewFrame();
    // The reset puts back the flags and empties the texture and clip stacks, so these three are
    // set after it. ImGui needs a texture and a clip rectangle in place before shapes are added.
    list_.Flags = like.Flags;
    list_.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list_.PushClipRect(ImVec2(0.0f, 0.0f), size, false);
    started_ = true;
    return list_;
}

bool GroundLayer::Prepare(int w, int h) {
    // Release leaves failed_ as it is, so a failure is logged once and not tried again every
    // frame.
    if (failed_) return false;
    if (framebuffer_ && width_ == w && height_ == h) return true;
    Release();
    if (!gl.Load()) {
        Debug::LogWarning("Window: no framebuffer objects; the ground is drawn every frame");
        failed_ = true;
        return false;
    }
    GLint lastTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and this texture has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
    GLuint framebuffer = 0;
    gl.gen(1, &framebuffer);
    gl.bind(GL_FRAMEBUFFER, framebuffer);
    gl.attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const GLenum status = gl.status(GL_FRAMEBUFFER);
    gl.bind(GL_FRAMEBUFFER, 0);
    // Stored before the status is looked at, so that Release can free both if the framebuffer is
    // incomplete.
    texture_ = texture;
    framebuffer_ = framebuffer;
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogWarning("Window: the ground's framebuffer is incomplete (" + std::to_string(status) +
                          "); the ground is drawn every frame");
        Release();
        failed_ = true;
        return false;
    }
    width_ = w;
    height_ = h;
    return true;
}

void GroundLayer::Release() {
    if (framebuffer_ && gl.remove) {
        const GLuint framebuffer = framebuffer_;
        gl.remove(1, &framebuffer);
    }
    if (texture_) {
        const GLuint texture = texture_;
        glDeleteTextures(1, &texture);
    }
    framebuffer_ = texture_ = 0;
    width_ = height_ = 0;
    // The picture goes with its texture. Clearing kept_ makes the next Same fail, so the ground is
    // drawn anew after a change of size.
    kept_ = picture_ = false;
}

bool GroundLayer::Same(ImU32 clear, int w, int h) const {
    if (!kept_ || keptClear_ != clear || keptWidth_ != w || keptHeight_ != h) return false;
    const size_t vertices = static_cast<size_t>(list_.VtxBuffer.Size);
    const size_t indices = static_cast<size_t>(list_.IdxBuffer.Size);
    const size_t commands = static_cast<size_t>(list_.CmdBuffer.Size);
    // Equal counts come first, since the comparisons below read the kept copies by the list's
    // counts.
    if (vertices != keptVertices_.size() || indices != keptIndices_.size() ||
        commands != keptCommands_.size())
        return false;
    for (size_t i = 0; i < commands; ++i)
        if (!SameCommand(list_.CmdBuffer[static_cast<int>(i)], keptCommands_[i])) return false;
    // A vertex is two positions, two texture coordinates and a colour, without padding.
    static_assert(sizeof(ImDrawVert) == 5 * 4, "vertices compared as bytes");
    // memcmp must not be given a null pointer even for zero bytes, hence the tests for 0. Four
    // vertices compare as 4 * 20 = 80 bytes. As bytes, 0.0 and -0.0 differ, which costs a redraw
    // and does not change the picture.
    return (vertices == 0 ||
            std::memcmp(list_.VtxBuffer.Data, keptVertices_.data(), vertices * sizeof(ImDrawVert)) == 0) &&
           (indices == 0 ||
            std::memcmp(list_.IdxBuffer.Data, keptIndices_.data(), indices * sizeof(ImDrawIdx)) == 0);
}

void GroundLayer::Keep(ImU32 clear, int w, int h) {
    // Copied, because the next Begin empties list_.
    keptVertices_.assign(list_.VtxBuffer.Data, list_.VtxBuffer.Data + list_.VtxBuffer.Size);
    keptIndices_.assign(list_.IdxBuffer.Data, list_.IdxBuffer.Data + list_.IdxBuffer.Size);
    keptCommands_.assign(list_.CmdBuffer.Data, list_.CmdBuffer.Data + list_.CmdBuffer.Size);
    keptClear_ = clear;
    keptWidth_ = w;
    keptHeight_ = h;
    kept_ = true;
}

void GroundLayer::Render(const ImDrawData& frame, int w, int h, ImU32 clear) {
    glViewport(0, 0, w, h);
    Clear(clear);
    // The clear has already run, so an empty ground still shows the clear colour.
    if (list_.CmdBuffer.Size == 0 || list_.IdxBuffer.Size == 0) return;
    ImDrawList* lists[1] = {&list_};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list_.VtxBuffer.Size;
    data.TotalIdxCount = list_.IdxBuffer.Size;
    data.DisplayPos = frame.DisplayPos; // placed on the window as the frame's own lists are
    data.DisplaySize = frame.DisplaySize;
    data.FramebufferScale = frame.FramebufferScale;
    ImGui_ImplOpenGL3_RenderDrawData(&data);
}

void GroundLayer::Present(const ImDrawData& frame, int w, int h, ImU32 clear) {
    reused_ = straight_ = false;
    // Without a Begin the list still holds the ground of an earlier frame, which would be shown
    // again.
    if (!started_) { // nothing drawn into it this frame
        list_.CmdBuffer.resize(0);
        list_.VtxBuffer.resize(0);
        list_.IdxBuffer.resize(0);
    }
    started_ = false;
    if (!keep || w <= 0 || h <= 0 || !Prepare(w, h)) { // no picture of nothing (a minimised window)
        kept_ = picture_ = false;
        straight_ = true;
        Render(frame, w, h, clear);
        return;
    }
    const bool same = Same(clear, w, h);
    if (same && picture_) {
        reused_ = true;
        changes_ = 0;
    } else {
        if (!same) Keep(clear, w, h);
        // Up to kChangesBeforeStraight changed frames in a row go into the picture, and the next
        // one goes straight; the cap stops the counter from growing on. Once the ground holds
        // still, `same` is true with no picture: the count drops to 0, the picture is made, and
        // the frame after that reuses it.
        changes_ = same ? 0 : std::min(changes_ + 1, kChangesBeforeStraight + 1);
        // A ground that changes frame after frame (the view following the player) is drawn
        // straight: a picture made only to be copied once costs the copy for nothing.
        if (changes_ > kChangesBeforeStraight) {
            picture_ = false;
            straight_ = true;
            Render(frame, w, h, clear);
            return;
        }
        gl.bind(GL_FRAMEBUFFER, framebuffer_);
        Render(frame, w, h, clear);
        gl.bind(GL_FRAMEBUFFER, 0);
        picture_ = true;
    }
    // The copy covers the whole window, so what belongs on top of the ground has to be drawn after
    // Present.
    gl.bind(GL_READ_FRAMEBUFFER, framebuffer_);
    gl.bind(GL_DRAW_FRAMEBUFFER, 0);
    gl.blit(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bind(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
}

} // namespace engine

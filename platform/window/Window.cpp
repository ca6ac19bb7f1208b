/*
 * Opens one SDL window with an OpenGL 3 context and runs the game's screen, input, sound and
 * timing through it. Open builds the context, Dear ImGui, the fonts, icons and sounds in an order
 * where each step leans on the one before, and Close takes them down in reverse. While the window
 * is open, PumpEvents turns SDL events into input and engine notices, and Draw renders one frame:
 * ground, level, screens, then the window's own banners and overlay. All state sits in Impl, which
 * Open replaces whole. Settings made through the setters work before Open and are carried into the
 * new state.
 */
#include "platform/window/Window.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/level/SceneManager.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/present/Screen.h"
#include "platform/services/Files.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/window/GroundLayer.h"
#include "platform/window/InputFeed.h"
#include "platform/window/LevelView.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SoundBank.h"
#include "platform/window/SoundPlayer.h"
#include "platform/window/SpriteCache.h"
#include "platform/window/SpriteCatalog.h"
#include "platform/window/SpritePainter.h"
#include "platform/window/TextPainter.h"
#include "platform/window/UiView.h"

#include <GL/gl.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>

namespace engine {

namespace {

bool windowOpen = false; // Dear ImGui's context and the text measure are process-wide

// Latin with its extensions, Greek, Cyrillic, punctuation, currency and arrows.
const ImWchar kGlyphRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x04FF, 0x2000, 0x206F,
                                0x20A0, 0x20CF, 0x2190, 0x21FF, 0x2600, 0x26FF, 0};

// The error_code overload reports a failure as false instead of throwing, and an empty path never
// reaches the file system.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Drivers SDL falls back to when nothing can show a window; taken only when asked for by name
// (SDL_VIDEODRIVER), say for pictures without a display.
bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                      std::strcmp(driver, "evdev") == 0);
}

// The software OpenGL driver builds and frees megabytes of its frame's work lists every frame.
// Left as they are, the C library's limits hand that memory back to the system after each frame
// and page-fault it in again on the next, a sizeable share of the frame's own time. Keeping up
// to a frame's worth of freed memory costs a few tens of megabytes at most. Process-wide, set
// once when the first window opens.
void KeepFrameMemory() {
    static bool kept = false;
    if (kept) return;
    kept = true;
    // Both limits are in bytes: 64 << 20 is 64 MiB of free heap kept before trimming, and blocks
    // under 32 MiB come from the heap instead of their own mapping, so that freeing them leaves
    // the memory in reach for the next frame.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// SDL's video stays up once started: shutting it down unloads the OpenGL driver, which costs a
// reload for the next window and leaks a little inside the driver at every unload.
bool StartVideo(std::string& error) {
    // Video may be up already from DisplayAvailable or an earlier window, so the driver check
    // below runs only on the call that starts it.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // SDL_VIDEODRIVER may hold a comma-separated list, hence the substring search: "x11,offscreen"
    // accepts the driver "offscreen", while an unset variable accepts no headless driver.
    if (IsHeadlessDriver(driver) && !(asked && std::strstr(asked, driver))) {
        error = std::string("only SDL's '") + driver + "' video driver answers";
        // Without this the refused driver would stay initialised, and the next call would return
        // true at the SDL_WasInit test. The message is built first because the driver's name
        // belongs to SDL.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// Turns a difference of performance counter readings into seconds. At a frequency of 1,000,000,000
// ticks a second, 16,000,000 ticks give 0.016.
double Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

// Lives behind a unique_ptr so that its members keep their addresses: the painter holds pointers
// to sprites and catalog, the level to the painter, and the text measure hook to measure. Open
// starts from a new Impl, so a member that has to outlast reopening must be copied there by hand.
struct Window::Impl {
    WindowDef def;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    ImGuiContext* imgui = nullptr;
    // These two record which ImGui backends started, so that Close shuts down just those after a
    // partial Open.
    bool imguiSdl = false;
    bool imguiGl = false;
    int screenWidth = Screen::kDefaultWidth; // Screen size before the window opened
    int screenHeight = Screen::kDefaultHeight;

    LevelView level;
    GroundLayer ground;
    UiView ui;
    SpriteCache sprites;
    SpriteCatalog catalog;
    SpritePainter painter;
    std::vector<ImWchar> iconRanges; // alive until the font atlas is built
    TextPainter text;
    SoundBank soundBank;
    SoundPlayer sound;
    bool captureTexts = false;
    std::vector<std::string> texts;
    TextPainter measure; // its own layout scratch: layout may measure while the screens draw
    InputFeed input;

    // Stays set once raised: PumpEvents then returns false without polling, until Open brings a
    // fresh state.
    bool closeRequested = false;
    // The last focus and minimise state passed to the engine. PumpEvents compares against them so
    // that repeated SDL events send no second notice.
    bool focused = true;
    bool minimised = false;
    bool paused = false;
    bool overlay = false;
    // Empty means that no notice is drawn.
    std::string notice;
    uint64_t lastFrameStart = 0;
    WindowStats stats;
};

// The state exists from construction on, so setters and getters work without an open window.
Window::Window() : impl_(std::make_unique<Impl>()) {}

// Close tests each handle, so it also suits a window that never opened or was closed already.
Window::~Window() {
    Close();
}

// Fills reason only on failure, and accepts null for callers that need just the answer.
bool Window::DisplayAvailable(std::string* reason) {
    std::string error;
    if (StartVideo(error)) return true; // stays up for the window
    if (reason) *reason = error;
    return false;
}

// The SDL window handle is the sole mark of being open; Close resets it to null.
bool Window::isOpen() const {
    return impl_->window != nullptr;
}

// Returns false after logging the cause. Failures once window creation has begun go through Close,
// which undoes whatever was built so far, so a later Open can try again.
bool Window::Open(const WindowDef& def) {
    // The first test covers this object, the second any other Window in the process.
    if (isOpen() || windowOpen) {
        Debug::LogError("Window: a window is open already");
        return false;
    }
    if (def.width < 64 || def.height < 64 || def.width > 16384 || def.height > 16384) {
        Debug::LogError("Window: size " + std::to_string(def.width) + "x" + std::to_string(def.height) +
                        " is outside 64..16384");
        return false;
    }
    // A fresh state for this window; view settings and hooks given before it opened stay.
    auto fresh = std::make_unique<Impl>();
    fresh->level.zoom = impl_->level.zoom;
    fresh->level.showColliders = impl_->level.showColliders;
    fresh->level.centreHook = std::move(impl_->level.centreHook);
    fresh->level.isCarriedItem = std::move(impl_->level.isCarriedItem);
    fresh->level.sketchHook = std::move(impl_->level.sketchHook);
    fresh->captureTexts = impl_->captureTexts;
    fresh->overlay = impl_->overlay;
    impl_ = std::move(fresh);
    // Bound only after the swap, since a reference taken earlier would point into the state just
    // destroyed.
    Impl& m = *impl_;
    m.def = def;
    std::string error;
    if (!StartVideo(error)) {
        Debug::LogError("Window: no display (" + error + ")");
        return false;
    }
    KeepFrameMemory();

    // OpenGL 3.2 core first (the renderer can then draw lists of any length), else 3.0.
    const int versions[2][3] = {{3, 2, SDL_GL_CONTEXT_PROFILE_CORE}, {3, 0, 0}};
    // Indexed together with versions: a 3.2 context takes GLSL 150 and a 3.0 context takes 130.
    const char* glsl[2] = {"#version 150", "#version 130"};
    int chosen = -1;
    const Uint32 flags = static_cast<Uint32>(SDL_WINDOW_OPENGL) |
                         (def.resizable ? static_cast<Uint32>(SDL_WINDOW_RESIZABLE) : 0u);
    // The GL attributes must be set before SDL_CreateWindow, which picks the pixel format from
    // them. That is why a failed context also costs its window and the next version starts with a
    // new one.
    for (int i = 0; i < 2 && chosen < 0; ++i) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, versions[i][0]);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, versions[i][1]);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, versions[i][2]);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        m.window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    def.width, def.height, flags);
        if (!m.window) break;
        m.gl = SDL_GL_CreateContext(m.window);
        if (m.gl) {
            chosen = i;
        } else {
            SDL_DestroyWindow(m.window);
            m.window = nullptr;
        }
    }
    if (chosen < 0) {
        Debug::LogError(std::string("Window: cannot open an OpenGL 3 window (") + SDL_GetError() + ")");
        Close();
        return false;
    }
    windowOpen = true;
    SDL_GL_MakeCurrent(m.window, m.gl);
    SDL_GL_SetSwapInterval(def.vsync ? 1 : 0);
    m.ground.keep = def.keepGround;

    IMGUI_CHECKVERSION();
    m.imgui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // A null name stops Dear ImGui from writing its settings or log file into the working
    // directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // Discs and round corners within half a pixel of true, not a third: the same look for about a
    // third fewer of their triangles, which a software rasteriser pays for one by one.
    ImGui::GetStyle().CircleTessellationMaxError = 0.5f;
    // The renderer is tried only after the SDL backend has started, so testing imguiGl alone below
    // catches a failure of either.
    m.imguiSdl = ImGui_ImplSDL2_InitForOpenGL(m.window, m.gl);
    m.imguiGl = m.imguiSdl && ImGui_ImplOpenGL3_Init(glsl[chosen]);
    if (!m.imguiGl) {
        Debug::LogError("Window: the OpenGL renderer did not start");
        Close();
        return false;
    }

    // Icons: the glyph names of the icon font, then the sprite names; problems are logged and the
    // names concerned draw as initials.
    std::string problem;
    if (!m.catalog.LoadStyleSheet(def.iconStyleSheet, problem)) Debug::LogWarning("Window: " + problem);
    const std::string spriteFile =
        def.spriteFile.empty() ? Files::DataPath() + "/sprites.json" : def.spriteFile;
    std::string problems;
    if (!m.catalog.LoadSprites(spriteFile, problem, &problems)) Debug::LogWarning("Window: " + problem);
    // Drops the last character of the collected text; the test for empty keeps size() - 1 from
    // wrapping round.
    if (!problems.empty()) Debug::LogWarning("Window: " + problems.substr(0, problems.size() - 1));
    const bool icons = m.catalog.glyphCount() > 0 && FileExists(def.iconFontFile);
    // A zero-ended range for the font atlas, from the lowest to the highest icon glyph. Each end
    // is capped because ImWchar has 16 bits by default: 0xE000 to 0xF8FF passes unchanged, while a
    // top glyph of 0x1F600 becomes 0xFFFF instead of being cut to a wrong, lower code.
    if (icons)
        m.iconRanges = {static_cast<ImWchar>(std::min<uint32_t>(m.catalog.lowestGlyph(), 0xFFFF)),
                        static_cast<ImWchar>(std::min<uint32_t>(m.catalog.highestGlyph(), 0xFFFF)), 0};

    // Fonts: a small face for the window's own text, large faces for labels (scaled down well);
    // the icon font is merged into the regular faces, so a label can hold an icon.
    ImFontConfig small;
    small.OversampleH = 2;
    ImFontConfig large;
    large.OversampleH = 1;
    large.PixelSnapH = true;
    // Gives null for a missing file, which leaves the choice of a substitute to each caller below.
    auto load = [&](const std::string& file, float size, ImFontConfig& cfg) -> ImFont* {
        return FileExists(file) ? io.Fonts->AddFontFromFileTTF(file.c_str(), size, &cfg, kGlyphRanges)
                                : nullptr;
    };
    // MergeMode adds the glyphs to the font added last, so each call has to come directly after
    // the face it should extend.
    auto mergeIcons = [&](float size) {
        if (!icons) return;
        ImFontConfig merge;
        merge.MergeMode = true;
        merge.PixelSnapH = true;
        merge.GlyphMinAdvanceX = size; // icons line up in columns
        io.Fonts->AddFontFromFileTTF(def.iconFontFile.c_str(), size, &merge, m.iconRanges.data());
    };
    ImFont* ui = load(def.fontFile, 15.0f, small);
    if (!ui) ui = io.Fonts->AddFontDefault();
    mergeIcons(15.0f);
    io.FontDefault = ui;
    TextFonts fonts;
    fonts.regular = load(def.fontFile, 32.0f, large);
    // Merging only when the face loaded matters: otherwise the last font would still be the small
    // one, and the icons would go into it a second time at the wrong size.
    if (fonts.regular) mergeIcons(32.0f);
    // Regular is never null from here on, whereas bold, italic and bold italic stay null when
    // their files are missing.
    if (!fonts.regular) fonts.regular = ui;
    fonts.bold = load(def.boldFontFile, 32.0f, large);
    if (fonts.bold) mergeIcons(32.0f);
    fonts.italic = load(def.italicFontFile, 32.0f, large);
    fonts.boldItalic = load(def.boldItalicFontFile, 32.0f, large);
    // Must follow the last font added, as it bakes them all into one atlas and reads the icon
    // ranges while doing so.
    io.Fonts->Build();
    m.text.SetFonts(fonts);
    m.measure.SetFonts(fonts);
    // The hook outlives this call and keeps only the pointer. Close removes the hook before the
    // fonts it measures with are destroyed.
    TextPainter* measure = &m.measure;
    Text::SetMeasure([measure](const std::vector<TextRun>& runs, float fontSize, float lineSpacing) {
        return measure->Measure(runs, fontSize, lineSpacing);
    });
    m.painter.SetSources(&m.sprites, &m.catalog, fonts.regular);
    m.level.sprites = &m.painter;
    m.level.labelFont = fonts.bold ? fonts.bold : fonts.regular;

    if (def.sound) {
        const std::string soundFile =
            def.soundFile.empty() ? Files::DataPath() + "/sounds.json" : def.soundFile;
        std::string soundProblems;
        if (!m.soundBank.Load(soundFile, Files::DataPath(), problem, &soundProblems))
            Debug::LogWarning("Window: " + problem);
        if (!soundProblems.empty())
            Debug::LogWarning("Window: " + soundProblems.substr(0, soundProblems.size() - 1));
        // Runs even when the bank failed to load, after the problem has been logged.
        m.sound.Open(m.soundBank);
    }

    m.sprites.SetFolder(def.spriteFolder.empty() ? Files::DataPath() + "/sprites" : def.spriteFolder);

    // Saved before SetResolution below overwrites them, so that Close can put the earlier size
    // back.
    m.screenWidth = Screen::width;
    m.screenHeight = Screen::height;
    int w = 0, h = 0;
    // The size is asked for and not taken from def, because the system may grant another one and
    // the drawable is counted in pixels.
    SDL_GL_GetDrawableSize(m.window, &w, &h);
    Screen::SetResolution(w, h);
    m.input.SetHeight(h);
    // Restarting the clock here keeps the time spent loading out of the first frame's frameMs.
    m.lastFrameStart = SDL_GetPerformanceCounter();
    return true;
}

// The order matters: textures and buffers go while their GL context is current, the backends
// before the ImGui context, and the GL context before its window. Handles are reset as they go, so
// a second call finds nothing left to free.
void Window::Close() {
    Impl& m = *impl_;
    m.sound.Close();
    if (m.imgui) {
        Text::SetMeasure(nullptr);
        m.input.ReleaseAll();
        // The sprite and ground releases below work on the current context, which another part of
        // the program may have changed.
        if (m.gl) SDL_GL_MakeCurrent(m.window, m.gl);
        m.sprites.Clear();
        m.ground.Release();
        if (m.imguiGl) ImGui_ImplOpenGL3_Shutdown();
        if (m.imguiSdl) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(m.imgui);
        m.imgui = nullptr;
        m.imguiGl = m.imguiSdl = false;
        Screen::SetResolution(m.screenWidth, m.screenHeight);
    }
    if (m.gl) {
        SDL_GL_DeleteContext(m.gl);
        m.gl = nullptr;
    }
    if (m.window) {
        SDL_DestroyWindow(m.window);
        m.window = nullptr;
        // Cleared only along with a window this object owned, so closing a Window whose Open was
        // refused leaves the flag of the open one alone.
        windowOpen = false;
    }
}

// Handles all waiting events and returns false once the window should close or is not open. Call
// it before Draw in each turn of the loop, so that the frame shows the newest input.
bool Window::PumpEvents() {
    Impl& m = *impl_;
    if (!isOpen()) return false;
    if (m.closeRequested) return false;
    // May be null, so each use below is guarded and the window also runs without an engine.
    Engine* engine = Engine::TryCurrent();
    const Uint32 id = SDL_GetWindowID(m.window);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // ImGui gets every event first, but its WantCapture flags are worked out in NewFrame, so
        // the ones read here reflect the last frame drawn.
        ImGui_ImplSDL2_ProcessEvent(&e);
        const ImGuiIO& io = ImGui::GetIO();
        switch (e.type) {
        case SDL_QUIT:
            m.closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != id) break;
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                m.closeRequested = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (!m.focused) break;
                m.focused = false;
                // Keys still held would otherwise stay down, as their release goes to whichever
                // window has the focus next.
                m.input.ReleaseAll();
                if (engine) engine->SendApplicationFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (m.focused) break;
                m.focused = true;
                if (engine) engine->SendApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (m.minimised) break;
                m.minimised = true;
                if (engine) engine->SendApplicationPause(true);
                break;
            // Any of these may end a minimise. The first one clears the flag and the rest stop at
            // the test, so the engine gets a single resume.
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                if (!m.minimised) break;
                m.minimised = false;
                if (engine) engine->SendApplicationPause(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int w = 0, h = 0;
                SDL_GL_GetDrawableSize(m.window, &w, &h);
                // A drawable without area is ignored and the last real size kept, so that nothing
                // divides by a zero width or height.
                if (w > 0 && h > 0) {
                    Screen::SetResolution(w, h);
                    m.input.SetHeight(h);
                }
                break;
            }
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Dropping auto-repeat makes a held F1, F2 or Esc toggle once instead of flickering.
            if (e.key.repeat || io.WantCaptureKeyboard) break;
            const bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.keysym.sym == SDLK_F1) m.overlay = !m.overlay;
            if (down && e.key.keysym.sym == SDLK_F2) m.level.showColliders = !m.level.showColliders;
            if (down && e.key.keysym.sym == SDLK_ESCAPE) SetPaused(!m.paused);
            // The window's own keys are passed on as well, so the game also sees F1, F2 and Esc.
            m.input.OnKey(e.key.keysym.sym, down);
            break;
        }
        case SDL_MOUSEMOTION:
            m.input.OnMouseMotion(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        // Unlike keys and the wheel, buttons are not dropped when ImGui wants the mouse; the input
        // feed gets that wish as its last argument.
        case SDL_MOUSEBUTTONUP:
            m.input.OnMouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y,
                                  io.WantCaptureMouse);
            break;
        case SDL_MOUSEWHEEL: {
            if (io.WantCaptureMouse) break;
            float lines = e.wheel.preciseY;
            // Flipped devices report the opposite sign, so 1.0 becomes -1.0 and the wheel zooms
            // the same way on each.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) lines = -lines;
            // Flushed first, so that the wheel acts after the input that came before it.
            m.input.Flush();
            // The level zooms only when the input feed did not take the wheel.
            if (!m.input.OnWheel(lines, m.input.mouseX(), m.input.mouseY())) m.level.Zoom(lines);
            break;
        }
        default:
            break;
        }
    }
    m.input.Flush();
    if (m.closeRequested) {
        // Reached once per close, because later calls return at the closeRequested test near the
        // top.
        if (engine) engine->Quit();
        return false;
    }
    return true;
}

// Builds and shows one frame, and copies it into pixels when that is not null. It does not check
// for an open window; its callers do.
void Window::RenderFrame(std::vector<uint8_t>* pixels) {
    Impl& m = *impl_;
    const uint64_t start = SDL_GetPerformanceCounter();
    // Measured from start to start, so it holds the game's update and any wait for vsync too,
    // while drawMs covers this method alone.
    m.stats.frameMs = static_cast<float>(Seconds(start - m.lastFrameStart) * 1000.0);
    m.lastFrameStart = start;
    SDL_GL_MakeCurrent(m.window, m.gl);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m.window, &w, &h);
    const ImVec2 size(static_cast<float>(w), static_cast<float>(h));

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The background list lies under ImGui's windows and the foreground list over them. The level
    // and the screens share the former, so their drawing order decides what covers what.
    ImDrawList& back = *ImGui::GetBackgroundDrawList();
    m.texts.clear();
    std::vector<std::string>* texts = m.captureTexts ? &m.texts : nullptr;
    m.level.texts = texts;
    const ImVec2 mouse(static_cast<float>(m.input.mouseX()), static_cast<float>(m.input.mouseY()));
    // The level is told of the mouse only when its position is known and neither a screen nor an
    // ImGui window is under it. That stops tips from showing through a menu.
    const bool hoverLevel =
        m.input.mouseKnown() && !m.input.pointerOverUi() && !ImGui::GetIO().WantCaptureMouse;
    ImDrawList& ground = m.ground.Begin(back, size);
    m.level.Draw(ground, back, size, hoverLevel ? &mouse : nullptr);
    Engine* engine = Engine::TryCurrent();
    if (engine) {
        const UiDrawList list = UiDrawList::Collect();
        m.ui.Draw(back, list, size, m.painter, m.text, texts);
    }

    ImDrawList& front = *ImGui::GetForegroundDrawList();
    if (m.paused) {
        const char* banner = "PAUSED  (Esc)";
        const ImVec2 ts = ImGui::CalcTextSize(banner);
        // Centred across the top: in a window 1280 wide, a banner 100 wide starts at x = 590 and
        // its box runs from 580 to 700.
        const ImVec2 at((size.x - ts.x) * 0.5f, 8.0f);
        front.AddRectFilled(ImVec2(at.x - 10, at.y - 4), ImVec2(at.x + ts.x + 10, at.y + ts.y + 4),
                            IM_COL32(0, 0, 0, 170), 4.0f);
        front.AddText(at, IM_COL32(255, 230, 120, 255), banner);
    }
    if (!m.notice.empty()) {
        // Seven tenths of the width, but at least 200 pixels: 1280 wraps at 896, while 250 would
        // give 175 and so wraps at 200. The same wrap goes to the measuring and the drawing, or
        // the box would not fit the text.
        const float wrap = std::max(200.0f, size.x * 0.7f);
        const ImVec2 ts = ImGui::CalcTextSize(m.notice.c_str(), nullptr, false, wrap);
        const ImVec2 at((size.x - ts.x) * 0.5f, (size.y - ts.y) * 0.5f);
        front.AddRectFilled(ImVec2(at.x - 16, at.y - 12), ImVec2(at.x + ts.x + 16, at.y + ts.y + 12),
                            IM_COL32(60, 16, 16, 235), 6.0f);
        front.AddText(ImGui::GetFont(), ImGui::GetFontSize(), at, IM_COL32(255, 235, 235, 255),
                      m.notice.c_str(), nullptr, wrap);
    }
    // Valid only after the level's Draw above, which works out what lies under the mouse in this
    // frame.
    if (hoverLevel && !m.level.hoveredText().empty()) {
        const std::string& tip = m.level.hoveredText();
        const ImVec2 ts = ImGui::CalcTextSize(tip.c_str());
        ImVec2 at(mouse.x + 14.0f, mouse.y + 10.0f);
        // Keeps the tip inside the right and bottom edges. With a width of 1280, a tip 100 wide
        // and the mouse at 1250, x would be 1264 and is pulled back to 1174.
        at.x = std::min(at.x, size.x - ts.x - 6.0f);
        at.y = std::min(at.y, size.y - ts.y - 6.0f);
        front.AddRectFilled(ImVec2(at.x - 4, at.y - 2), ImVec2(at.x + ts.x + 4, at.y + ts.y + 2),
                            IM_COL32(20, 20, 24, 220), 3.0f);
        front.AddText(at, IM_COL32(240, 240, 240, 255), tip.c_str());
        if (texts) texts->push_back(tip);
    }
    if (m.overlay) {
        ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowBgAlpha(0.8f);
        // Passing the flag gives the panel a close button that clears it. ImGui::End has to follow
        // whatever Begin returned, so it stands outside the block.
        if (ImGui::Begin("Engine", &m.overlay,
                         ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoFocusOnAppearing)) {
            // drawMs still holds the previous frame's value here, since this frame's is known only
            // after the swap.
            ImGui::Text("frame %.2f ms (%.0f fps)   draw %.2f ms", m.stats.frameMs,
                        m.stats.frameMs > 0.0f ? 1000.0f / m.stats.frameMs : 0.0f, m.stats.drawMs);
            if (engine) {
                const NavigationSystem* nav = engine->FindSystem<NavigationSystem>();
                const int agents = nav ? static_cast<int>(NavigationSystem::Agents().size()) : 0;
                ImGui::Text("objects %d   agents %d   shapes drawn %d", engine->world().objectCount(), agents,
                            m.level.stats().shapes);
                ImGui::Text("level %s", SceneManager::GetActiveScene().name.c_str());
            }
            ImGui::Text("time scale %.2f%s   game time %.2f s   frame %d", Time::timeScale,
                        m.paused ? " (paused)" : "", Time::time, Time::frameCount);
            const Vector3 c = m.level.centre();
            ImGui::Text("collect %.2f ms   sketched %d   sounds %d", m.level.stats().collectMs,
                        m.level.stats().sketched, m.sound.started());
            // A zoom of 0 means that the view fits itself, so the scale in use is printed instead
            // of the setting.
            ImGui::Text("view %.1f px/m%s at (%.1f, %.1f)", m.level.scale(),
                        m.level.zoom > 0.0f ? "" : " (fitted)", c.x, c.z);
            ImGui::Separator();
            ImGui::TextDisabled("F1 overlay   F2 colliders and names   Esc pause   wheel zoom");
        }
        ImGui::End();
    }

    ImGui::Render();
    const ImDrawData* drawData = ImGui::GetDrawData();
    // Totals add the ground list to ImGui's own lists. Three indices make a triangle, so 6000
    // indices count as 2000.
    m.stats.vertices = drawData->TotalVtxCount + ground.VtxBuffer.Size;
    m.stats.triangles = (drawData->TotalIdxCount + ground.IdxBuffer.Size) / 3;
    m.stats.drawCalls = ground.CmdBuffer.Size;
    for (int i = 0; i < drawData->CmdListsCount; ++i)
        m.stats.drawCalls += drawData->CmdLists[i]->CmdBuffer.Size;
    glViewport(0, 0, w, h);
    // Must come before ImGui's lists are rendered, as it covers the whole framebuffer and would
    // wipe them out.
    m.ground.Present(*drawData, w, h, m.level.backdrop()); // in place of the clear
    m.stats.groundKept = m.ground.reused();
    m.stats.groundStraight = m.ground.straight();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Read before the swap, after which the contents of the back buffer are undefined.
    if (pixels) Screenshot::ReadFramebuffer(w, h, *pixels);
    SDL_GL_SwapWindow(m.window);

    m.stats.drawMs = static_cast<float>(Seconds(SDL_GetPerformanceCounter() - start) * 1000.0);
    m.stats.objects = m.level.stats().objects;
    m.stats.shapes = m.level.stats().shapes;
    m.stats.characters = m.level.stats().characters;
    m.stats.uiItems = m.ui.itemsDrawn();
    m.stats.sketched = m.level.stats().sketched;
    m.stats.collectMs = m.level.stats().collectMs;
    m.stats.sketchMs = m.level.stats().sketchMs;
    // Sound advances once per rendered frame, so it needs Draw to be called regularly. The count
    // is read afterwards to include what this update started.
    m.sound.Update();
    m.stats.soundsStarted = m.sound.started();
}

void Window::Draw() {
    if (!isOpen()) return;
    RenderFrame(nullptr);
}

// Renders a new frame instead of reading the last one, so it also swaps the window, advances the
// sounds and restarts the frame timing. Returns false without a window or when writing the file
// fails.
bool Window::SaveScreenshot(const std::string& path) {
    if (!isOpen()) {
        Debug::LogError("Window: no window is open for a screenshot");
        return false;
    }
    std::vector<uint8_t> pixels;
    RenderFrame(&pixels);
    return Screenshot::WritePng(path, width(), height(), pixels);
}

// Asked from SDL at each call, in drawable pixels, which can differ from the size given to Open; 0
// without a window.
int Window::width() const {
    if (!isOpen()) return 0;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return w;
}

int Window::height() const {
    if (!isOpen()) return 0;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return h;
}

uint32_t Window::sdlWindowId() const {
    // SDL numbers its windows from 1, so 0 stands for none.
    return isOpen() ? SDL_GetWindowID(impl_->window) : 0;
}

bool Window::paused() const {
    return impl_->paused;
}

// Pausing works through the time scale alone: events and drawing go on. Resuming sets the scale to
// exactly 1.
void Window::SetPaused(bool paused) {
    impl_->paused = paused;
    Time::timeScale = paused ? 0.0f : 1.0f;
}

void Window::SetNotice(std::string text) {
    impl_->notice = std::move(text);
}

bool Window::overlayVisible() const {
    return impl_->overlay;
}
void Window::SetOverlayVisible(bool visible) {
    impl_->overlay = visible;
}
bool Window::collidersVisible() const {
    return impl_->level.showColliders;
}
void Window::SetCollidersVisible(bool visible) {
    impl_->level.showColliders = visible;
}
float Window::zoom() const {
    return impl_->level.zoom;
}

// Zero, a negative value or NaN fails the comparison and gives 0, the fitted view: -5 becomes 0.
// Positive values are clamped to the level view's limits.
void Window::SetZoom(float pixelsPerMetre) {
    impl_->level.zoom =
        pixelsPerMetre > 0.0f ? std::clamp(pixelsPerMetre, LevelView::kMinZoom, LevelView::kMaxZoom) : 0.0f;
}

// The hook lives in the level view and Open moves it along, so it may be set before or after
// opening. An empty function takes it away again.
void Window::SetCentreHook(std::function<bool(Vector3& centre)> hook) {
    impl_->level.centreHook = std::move(hook);
}

void Window::SetCarriedItemRule(std::function<bool(const GameObject& child)> rule) {
    impl_->level.isCarriedItem = std::move(rule);
}

void Window::SetSketchHook(std::function<void(WorldSketch& sketch)> hook) {
    impl_->level.sketchHook = std::move(hook);
}

// Capture begins with the next frame drawn; switching it off empties the list at once, so no old
// texts linger.
void Window::SetTextCapture(bool on) {
    impl_->captureTexts = on;
    if (!on) impl_->texts.clear();
}

// Refers to the live list, which the next frame clears and Open replaces. Copy it to keep it
// longer.
const std::vector<std::string>& Window::drawnTexts() const {
    return impl_->texts;
}

GroundRect Window::viewRect() const {
    return impl_->level.view();
}

bool Window::venueRect(GroundRect& out) const {
    return impl_->level.venue(out);
}

// Returns a copy, so the text stays valid while later frames change the hovered object.
std::string Window::hoveredText() const {
    return impl_->level.hoveredText();
}
// Also a live reference: each frame updates it in place, and opening a window again destroys what
// it refers to.
const WindowStats& Window::stats() const {
    return impl_->stats;
}

} // namespace engine

#pragma once
// The desktop window of the game: an SDL2 window with an OpenGL context and Dear ImGui, drawing
// the running engine's level from above with its screens on top, and feeding keyboard and mouse
// to the engine's input and UI event system.
//
//   engine::Window window;
//   if (window.Open(engine::WindowDef{})) {
//       while (window.PumpEvents()) { engine.Step(); window.Draw(); }
//       window.Close();
//   }
//
// Sprites draw by name: a picture of the sprite folder, else their entry of the sprite file (a glyph
// of the icon font merged into every font, or a colour swatch), else their initials in a neutral
// badge. With `sound` on, the level's audio sources play through the sound device.
//
// Keys: WASD / arrows (Input axes and the virtual joystick), F1 engine overlay, F2 colliders,
// triggers and object names, Escape pause (Time::timeScale 0 / 1). Mouse: a press on a screen element goes to
// the UI event system, a press and drag anywhere else drives the joystick, the wheel zooms. Focus loss and
// minimising reach the engine as SendApplicationFocus(false) / SendApplicationPause( true) and back; closing
// the window runs Engine::Quit (which flushes the preference store). While it is open the window sets
// Screen::width / height to its size and installs its font metrics for Text::PreferredSize; Close puts both
// back. One window can be open at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
struct GroundRect;
struct Vector3;
struct WorldSketch;

struct WindowDef {
    std::string title = "Cinema";
    int width = 1280; // pixels [Limit: 64 .. 16384]
    int height = 720; // pixels [Limit: 64 .. 16384]
    bool resizable = true;
    // Waits for the display's refresh at each frame shown (off for runs that go as fast as they can).
    bool vsync = true;
    // Folder of the sprite pictures, <name>.png; empty: <data folder>/sprites.
    std::string spriteFolder;
    // Sprite names (data/sprites.json when empty) and the icon font with its style sheet of names.
    std::string spriteFile;
    std::string iconFontFile = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf";
    std::string iconStyleSheet = "/usr/share/fonts-fork-awesome/css/fork-awesome.css";
    // Plays the level's sounds (clips mapped in `soundFile`, data/sounds.json when empty). Off by
    // default: only the game's own window opens a sound device.
    bool sound = false;
    std::string soundFile;
    // Keeps the picture of the level's ground (floors, stations, zones) between the frames where
    // it is unchanged instead of drawing it every frame. Off, the picture is the same but for a
    // renderer's rounding of a few edge pixels by one level.
    bool keepGround = true;
    // Label fonts (TrueType); a missing file falls back to the regular face or the built-in font.
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string italicFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    std::string boldItalicFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
};

// What the last frame cost and showed.
struct WindowStats {
    float frameMs = 0.0f;   // real time between the starts of the last two frames drawn
    float drawMs = 0.0f;    // building and showing the last frame (level, screens, swap)
    int objects = 0;        // active level objects looked at
    int shapes = 0;         // level shapes drawn
    int characters = 0;     // agents drawn
    int uiItems = 0;        // screen items drawn
    int sketched = 0;       // stations, zones, piles and marks of the game's sketch drawn
    float collectMs = 0.0f; // the level view's look at the level and the sketch
    float sketchMs = 0.0f;  // the sketch alone (part of collectMs)
    int soundsStarted = 0;  // clips started since the window opened (0 without sound)
    int vertices = 0;       // vertices handed to OpenGL for the last frame
    int triangles = 0;      // and the triangles made of them
    int drawCalls = 0;      // draw commands of the last frame (one OpenGL draw each)
    // The level's ground was copied from the picture kept at an earlier frame instead of drawn
    // (then the frame's vertices, triangles and draw calls include the ground's, not drawn again).
    bool groundKept = false;
    // It was drawn straight into the window, no picture kept: keeping is off, or the ground
    // changed at each of the last frames (the view following the player).
    bool groundStraight = false;
};

class Window {
public:
    Window();
    ~Window(); // closes
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether a window can be opened here (a display answers). `reason` gets the error when not.
    static bool DisplayAvailable(std::string* reason = nullptr);

    // Opens the window. Returns false, with an error logged and nothing left open, when there is
    // no display, no OpenGL 3 context, a bad size, or another window is open.
    bool Open(const WindowDef& def = {});
    void Close();
    bool isOpen() const;

    // Handles every pending window event. Returns false once the window was asked to close (after
    // running Engine::Quit on the current engine), and while it is not open.
    bool PumpEvents();
    // Draws the current engine state and shows it. Does nothing while closed.
    void Draw();
    // Draws the current state and writes what the window shows as a PNG of the window's size.
    // Returns false (with an error logged) when closed or the file cannot be written.
    bool SaveScreenshot(const std::string& path);

    // Drawable size in pixels (0 while closed).
    int width() const;
    int height() const;
    // The SDL id of the window (tests address pushed events to it); 0 while closed.
    uint32_t sdlWindowId() const;

    // A text shown in a box in the middle of the window until replaced (empty: none).
    void SetNotice(std::string text);

    bool paused() const;
    // Escape does this: timeScale 0 while paused, 1 after.
    void SetPaused(bool paused);
    bool overlayVisible() const;
    void SetOverlayVisible(bool visible);
    bool collidersVisible() const;
    void SetCollidersVisible(bool visible);
    // Pixels per metre of the level view; 0 fits the floors in the window.
    float zoom() const;
    void SetZoom(float pixelsPerMetre);
    // The game's own camera subject: returns true with the point the level view centres on (tried
    // before the cameras). Empty: the default choice.
    void SetCentreHook(std::function<bool(Vector3& centre)> hook);
    // Which descendants of a character count as its carried items (the number on its disc).
    // Empty: active descendants tagged "CarriedItem" or named "Carried...".
    void SetCarriedItemRule(std::function<bool(const GameObject& child)> rule);
    // The game's sketch of its world, filled once per frame (see WorldSketch).
    void SetSketchHook(std::function<void(WorldSketch& sketch)> hook);
    // "Name (kind)" of the level object under the pointer at the last frame; empty when none or
    // while the colliders are hidden.
    std::string hoveredText() const;
    // Keeps the text of every label drawn in the last frame (screens, the sketch, tips), for tests.
    void SetTextCapture(bool on);
    const std::vector<std::string>& drawnTexts() const;
    // The ground shown at the last frame and the venue's bounds (false without a floor).
    GroundRect viewRect() const;
    bool venueRect(GroundRect& out) const;
    const WindowStats& stats() const;

private:
    struct Impl;
    void RenderFrame(std::vector<uint8_t>* pixels);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine

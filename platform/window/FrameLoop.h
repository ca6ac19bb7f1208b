#pragma once
// The windowed game loop: open a window, then per frame handle its events, step the engine by
// the fixed frame time (EngineDef::frameDelta, 1/60 s by default) and draw. Because every frame
// advances the same fixed time as a headless run does, a windowed and a headless run of the same
// number of frames end in the same state (input aside).

#include "platform/window/Window.h"

#include <functional>
#include <string>

namespace engine {

class Engine;

struct RunDef {
    WindowDef window;
    // Stop once this much game time has passed (checked before each frame, as headless runs do);
    // < 0: no limit.
    float seconds = -1.0f;
    // Stop once this much real time has passed since the window opened; < 0: no limit. Unlike game
    // time it runs on while the game pauses (focus lost, Escape).
    float realSeconds = -1.0f;
    // Stop after this many frames; < 0: no limit.
    int frames = -1;
    // Asked before each frame is drawn: a text shown over the game (an error the player must see),
    // or empty for none. Optional.
    std::function<std::string()> notice;
    // When set, the last frame is written here as a PNG of the window's size before closing.
    std::string screenshot;
    // Hold frames to 60 per second of real time; off runs as fast as the machine can.
    bool paced = true;
    // Called once the window is open, before the first frame (the game sets its hooks here).
    std::function<void(Window& window)> setUp;
};

enum RunResult : int {
    kRunDone = 0,
    kRunScreenshotFailed = 1, // the run went on to its end, but the picture was not written
    kRunNoWindow = 2,         // no window could open; nothing ran
};

// Runs the game in a window until the window closes, the game quits or a limit is reached, then
// closes the window. Closing the window runs Engine::Quit. Returns a RunResult (errors logged).
int RunWindowed(Engine& engine, const RunDef& def);

} // namespace engine

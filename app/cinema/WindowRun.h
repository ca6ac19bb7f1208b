#pragma once
// How `cinema` plays once the game is loaded: in the window when a display answers, else
// headless (saying so), stepping the same fixed frame time either way.

#include "platform/core/Engine.h"

#include <optional>
#include <string>

namespace app {

struct PlayDef {
    bool headless = false;
    // The limit of the run; < 0: until the window closes (headless: 60). Game seconds headless; in
    // a window real seconds, since the game stops its clock while the window has no focus.
    float seconds = -1.0f;
    // The window's last frame goes here as a PNG (the run then goes as fast as it can and, without
    // `seconds`, lasts 5 seconds). Ignored, with a notice, when running headless.
    std::optional<std::string> screenshot;
};

// Runs the game; returns the process exit code (0; 1 when the screenshot was not written or the
// game could not start).
int Play(engine::Engine& engine, const PlayDef& def);

// Whether a window could open here, without asking SDL when no display is named at all (SDL then
// writes its own complaints to the console). `reason` says why not.
bool DisplayAvailable(std::string& reason);

// Watches the first loads: when the boot level or the level it opens cannot load, the game cannot
// start. Headless that ends the run (the error line is already in the log); a window shows it.
// Install it before the first frame.
class BootWatch : public engine::EngineSystem {
public:
    void EndOfFrame() override;
    // Whether a failed start ends the run (headless) or stays on screen (a window; the default).
    static void SetEndsRun(bool endsRun);
    // The load error that stopped the start; empty while none.
    static const std::string& failure();
};

// Headless runs take the wall clock from the simulated frame time: it starts at the machine's time
// and moves by each frame's unscaled delta, so every wait on it repeats exactly.
class SimulatedWallClock : public engine::EngineSystem {
public:
    SimulatedWallClock();
    void BeginFrame() override;
};

} // namespace app

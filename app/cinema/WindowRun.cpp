#include "app/cinema/WindowRun.h"

#include "game/ui/CinemaSketch.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/Window.h"

#include <cstdio>

namespace app {

int Play(engine::Engine& engine, const PlayDef& def) {
    if (!def.headless) {
        std::string reason;
        if (engine::Window::DisplayAvailable(&reason)) {
            engine::RunDef run;
            run.seconds = def.seconds;
            // The game's window is the one place that plays sound (not a run for a picture, which
            // goes as fast as it can); its view shows the cinema.
            run.window.sound = !def.screenshot;
            run.setUp = [](engine::Window& window) { window.SetSketchHook(&CinemaSketch::Collect); };
            if (def.screenshot) {
                run.screenshot = *def.screenshot;
                run.paced = false;
                if (run.seconds < 0.0f) run.seconds = 5.0f;
            }
            const int result = engine::RunWindowed(engine, run);
            if (result != engine::kRunNoWindow) return result == engine::kRunDone ? 0 : 1;
            reason = "the window did not open";
        }
        std::fprintf(stderr, "cinema: no display (%s); running headless\n", reason.c_str());
    }
    if (def.screenshot) std::fprintf(stderr, "cinema: --screenshot needs the window; no picture taken\n");
    const float seconds = def.seconds < 0.0f ? 60.0f : def.seconds;
    while (engine::Time::time < seconds && !engine.quitRequested())
        engine.Step();
    return 0;
}

} // namespace app

/*
 * Runs the engine in a window, one step to a drawn frame. Each pass handles events, checks the
 * limits, steps, draws and, when paced, sleeps until the next frame is due. The limits are checked
 * before the step, so a limit of 0 frames runs none.
 */
#include "platform/window/FrameLoop.h"

#include "platform/core/Engine.h"
#include "platform/time/Time.h"

#include <SDL.h>

namespace engine {

int RunWindowed(Engine& engine, const RunDef& def) {
    Window window;
    WindowDef windowDef = def.window;
    // Waiting for the display's refresh would hold an unpaced run back.
    if (!def.paced) windowDef.vsync = false;
    if (!window.Open(windowDef)) return kRunNoWindow;
    if (def.setUp) def.setUp(window);

    const double frameSeconds = engine.def().frameDelta > 0.0f ? engine.def().frameDelta : 1.0 / 60.0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t next = SDL_GetPerformanceCounter();
    const uint64_t opened = next;
    int frames = 0;
    while (window.PumpEvents() && !engine.quitRequested()) {
        if (def.seconds >= 0.0f && !(Time::time < def.seconds)) break;
        if (def.realSeconds >= 0.0f && static_cast<double>(SDL_GetPerformanceCounter() - opened) >=
                                           static_cast<double>(def.realSeconds) * frequency) {
            break;
        }
        if (def.frames >= 0 && frames >= def.frames) break;
        engine.Step();
        ++frames;
        if (def.notice) window.SetNotice(def.notice());
        window.Draw();
        if (!def.paced) continue;
        // Counting from the last due time, not from now, lets later frames make up for a slightly
        // late one. At 10,000,000 ticks a second and 1/60 s a frame, the due time moves on by
        // 166,666 ticks.
        next += static_cast<uint64_t>(frameSeconds * frequency);
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now < next) {
            SDL_Delay(static_cast<Uint32>(static_cast<double>(next - now) * 1000.0 / frequency));
        } else if (static_cast<double>(now - next) > 0.25 * frequency) {
            next = now; // after a stall, do not rush to catch up
        }
    }

    int result = kRunDone;
    if (def.notice) window.SetNotice(def.notice());
    if (!def.screenshot.empty() && !window.SaveScreenshot(def.screenshot)) result = kRunScreenshotFailed;
    window.Close();
    return result;
}

} // namespace engine

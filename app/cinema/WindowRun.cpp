#include "app/cinema/WindowRun.h"

#include "game/ui/CinemaSketch.h"
#include "platform/core/Engine.h"
#include "platform/kit/LocalKit.h"
#include "platform/level/SceneManager.h"
#include "platform/services/Clock.h"
#include "platform/time/Time.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/Window.h"

#include <cstdio>
#include <cstdlib>

namespace app {
namespace {
std::string g_bootFailure;
bool g_bootEndsRun = false;

// The stand-in kit's advert has no picture of its own: the window shows what plays while it plays.
std::string StandInAdvertText() {
    const auto* kit = dynamic_cast<const engine::LocalKit*>(&engine::PublisherKit::Instance());
    if (!kit || kit->showingPlacement().empty()) return {};
    return std::string(kit->showingInterstitial() ? "Advert" : "Rewarded advert") + " (stand-in)\n\n" +
           kit->showingPlacement();
}
} // namespace

bool DisplayAvailable(std::string& reason) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    return engine::Window::DisplayAvailable(&reason);
}

void BootWatch::EndOfFrame() {
    if (!g_bootFailure.empty()) return;
    const std::string error = engine::SceneManager::lastLoadError();
    if (error.empty()) return;
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    // A later level that fails leaves the player in a running cinema; only the start is fatal.
    if (scene.IsValid() && scene.buildIndex != 0) return;
    g_bootFailure = error;
    if (g_bootEndsRun) engine::Engine::Current().RequestQuit();
}

void BootWatch::SetEndsRun(bool endsRun) {
    g_bootEndsRun = endsRun;
    if (endsRun && !g_bootFailure.empty()) engine::Engine::Current().RequestQuit();
}

const std::string& BootWatch::failure() {
    return g_bootFailure;
}

SimulatedWallClock::SimulatedWallClock() {
    engine::Clock::SetFixed(engine::Clock::UtcNow());
}

void SimulatedWallClock::BeginFrame() {
    engine::Clock::Advance(engine::Time::unscaledDeltaTime);
}

int Play(engine::Engine& engine, const PlayDef& def) {
    if (!def.headless) {
        std::string reason;
        if (DisplayAvailable(reason)) {
            engine::RunDef run;
            // The game's window is the one place that plays sound (not a run for a picture, which
            // goes as fast as it can); its view shows the cinema.
            run.window.sound = !def.screenshot;
            run.setUp = [](engine::Window& window) { window.SetSketchHook(&CinemaSketch::Collect); };
            // Real seconds: a window without focus pauses the game, and its clock with it.
            run.realSeconds = def.seconds;
            run.notice = [] {
                if (!BootWatch::failure().empty()) return "The game cannot start:\n\n" + BootWatch::failure();
                return StandInAdvertText();
            };
            if (def.screenshot) {
                run.screenshot = *def.screenshot;
                run.paced = false;
                if (run.realSeconds < 0.0f) run.realSeconds = 5.0f;
            }
            const int result = engine::RunWindowed(engine, run);
            if (result != engine::kRunNoWindow) {
                return result == engine::kRunDone && BootWatch::failure().empty() ? 0 : 1;
            }
            reason = "the window did not open";
        }
        std::fprintf(stderr, "cinema: no display (%s); running headless\n", reason.c_str());
    }
    if (engine::Time::frameCount == 0) engine.InstallSystem(std::make_unique<SimulatedWallClock>());
    BootWatch::SetEndsRun(true);
    if (def.screenshot) std::fprintf(stderr, "cinema: --screenshot needs the window; no picture taken\n");
    const float seconds = def.seconds < 0.0f ? 60.0f : def.seconds;
    while (engine::Time::time < seconds && !engine.quitRequested())
        engine.Step();
    return BootWatch::failure().empty() ? 0 : 1;
}

} // namespace app

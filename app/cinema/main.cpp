// `cinema`: the game. Headless runs step the engine with a fixed frame time as fast as possible;
// with --bot a scripted player plays them and a summary line is printed per game minute.

#include "app/cinema/Options.h"
#include "app/cinema/SaveLock.h"
#include "app/cinema/StopSignals.h"
#include "app/cinema/WindowRun.h"
#include "game/GameTypes.h"
#include "game/state/ScenesInit.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/SceneManager.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "tools/bot/BotRun.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Plays the scripted player headless; returns the exit code.
int PlayBot(engine::Engine& engine, const app::Options& options) {
    // The bot holds the stick itself, which the window's own input would fight over.
    if (!options.headless) std::fprintf(stderr, "cinema: --bot plays headless\n");
    if (options.screenshot) std::fprintf(stderr, "cinema: --screenshot needs the window; no picture taken\n");
    engine.InstallSystem(std::make_unique<app::SimulatedWallClock>());
    app::BootWatch::SetEndsRun(true);
    bot::BotRunDef run;
    run.seconds = options.seconds < 0.0f ? 60.0f : options.seconds;
    run.onReport = [](const bot::BotSummary& summary) {
        if (!app::BootWatch::failure().empty()) return; // a game that did not start has nothing to show
        std::printf("%s\n", summary.Line().c_str());
        std::fflush(stdout);
    };
    bot::RunBot(engine, run);
    return app::BootWatch::failure().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::string error;
    if (!app::ParseOptions(args, options, error)) {
        std::fprintf(stderr, "cinema: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }

    engine::Files::SetDataPath(engine::Files::FindDataPath(options.dataDir));
    if (options.saveDir) engine::Files::SetPersistentDataPath(*options.saveDir);
    const std::string data = engine::Files::DataPath();
    const std::string saveFolder = engine::Files::PersistentDataPath();

    // One copy per save folder: a second one would overwrite the first one's keys.
    std::error_code ec;
    std::filesystem::create_directories(saveFolder, ec);
    app::SaveLock lock;
    if (lock.Acquire(saveFolder, error) == app::LockStatus::InUse) {
        std::fprintf(stderr, "cinema: %s\n", error.c_str());
        return 2;
    }
    app::InstallStopSignals();
    engine::Random::Seed(options.seed);
    // Before any system reads the clock: the headless runs freeze it from here.
    if (options.clock) app::StartClockAt(*options.clock);

    engine::Engine engine;
    engine.InstallSystem(std::make_unique<app::StopOnSignal>());
    engine.InstallSystem(std::make_unique<app::BootWatch>());
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    if (!engine::PlayerPrefs::Open(saveFolder + "/prefs.db")) {
        std::printf("save: memory only (%s); progress will not be saved\n",
                    engine::PlayerPrefs::MemoryOnlyReason().c_str());
        std::fflush(stdout);
    }
    engine::AssetDatabase::LoadFolder(data + "/assets");
    engine::TemplateLibrary::SetFolder(data + "/templates");
    if (!engine::SceneManager::LoadBuildList(data + "/levels")) return 1;
    ScenesInit::startLevel = options.level;
    engine::SceneManager::LoadScene(0);

    const int played = options.bot
                           ? PlayBot(engine, options)
                           : app::Play(engine, {options.headless, options.seconds, options.screenshot});
    engine.Quit();
    engine::PlayerPrefs::Close();

    engine::Scene scene = engine::SceneManager::GetActiveScene();
    std::printf("level=%s index=%d frames=%d game_seconds=%.2f objects=%d seed=%u\n", scene.name.c_str(),
                scene.buildIndex, engine::Time::frameCount, engine::Time::time, engine.world().objectCount(),
                options.seed);
    if (!app::BootWatch::failure().empty()) {
        std::fprintf(stderr, "cinema: the game cannot start: %s\n", app::BootWatch::failure().c_str());
    }
    if (const int signal = app::StopSignal()) return 128 + signal;
    return played;
}

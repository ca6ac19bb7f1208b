// `cinema`: the game. Headless runs step the engine with a fixed frame time as fast as possible;
// with --bot a scripted player plays them and a summary line is printed per game minute.

#include "app/cinema/Options.h"
#include "app/cinema/WindowRun.h"
#include "game/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/SceneManager.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"
#include "platform/time/Time.h"
#include "tools/bot/BotRun.h"

#include <cstdio>
#include <string>
#include <vector>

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

    engine::Engine engine;
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    engine::PlayerPrefs::Open(engine::Files::PersistentDataPath() + "/prefs.db");
    engine::AssetDatabase::LoadFolder(data + "/assets");
    engine::TemplateLibrary::SetFolder(data + "/templates");
    if (!engine::SceneManager::LoadBuildList(data + "/levels")) return 1;
    engine::SceneManager::LoadScene(0);

    int played = 0;
    if (options.bot) {
        // The bot holds the stick itself, which the window's own input would fight over.
        if (!options.headless) std::fprintf(stderr, "cinema: --bot plays headless\n");
        if (options.screenshot) std::fprintf(stderr, "cinema: --screenshot needs the window; no picture taken\n");
        bot::BotRunDef run;
        run.seconds = options.seconds < 0.0f ? 60.0f : options.seconds;
        run.onReport = [](const bot::BotSummary& summary) {
            std::printf("%s\n", summary.Line().c_str());
            std::fflush(stdout);
        };
        bot::RunBot(engine, run);
    } else {
        played = app::Play(engine, {options.headless, options.seconds, options.screenshot});
    }
    engine.Quit();
    engine::PlayerPrefs::Close();

    engine::Scene scene = engine::SceneManager::GetActiveScene();
    std::printf("level=%s index=%d frames=%d game_seconds=%.2f objects=%d\n", scene.name.c_str(), scene.buildIndex,
                engine::Time::frameCount, engine::Time::time, engine.world().objectCount());
    return played;
}

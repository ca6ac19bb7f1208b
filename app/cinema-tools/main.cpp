// `cinema-tools`: the level designers' zone aids as sub-commands over level files.

#include "app/cinema-tools/ToolOptions.h"
#include "game/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/services/Files.h"
#include "tools/editor/LevelDocument.h"
#include "tools/editor/ZoneTools.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "cinema-tools: %s\n", message.c_str());
    return 1;
}

// A level name ("Level_1") means the file of that name in the data folder's levels.
std::string LevelPath(const std::string& level, const std::string& data) {
    // With the data folder "d", "Level_1" becomes "d/levels/Level_1.json". Anything with an
    // extension or a folder part, such as "Level_1.json" or "x/Level_1", is used unchanged, so a
    // name containing a dot is taken for a path.
    const std::filesystem::path path(level);
    if (path.has_extension() || path.has_parent_path()) return level;
    return (std::filesystem::path(data) / "levels" / (level + ".json")).string();
}

// The aid's log lines as it wrote them; true when none was an error.
bool Print(const engine::LogCapture& log) {
    // Only error entries clear this; a warning leaves the exit status at 0.
    bool ok = true;
    for (const engine::LogEntry& entry : log.Entries()) {
        switch (entry.type) {
        case engine::LogType::Log:
            std::printf("%s\n", entry.text.c_str());
            break;
        case engine::LogType::Warning:
            std::fflush(stdout); // the lines keep their order when both streams go to one place
            std::fprintf(stderr, "warning: %s\n", entry.text.c_str());
            break;
        case engine::LogType::Error:
            std::fflush(stdout);
            std::fprintf(stderr, "error: %s\n", entry.text.c_str());
            ok = false;
            break;
        }
    }
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    tools_app::ToolOptions options;
    std::string error;
    if (!tools_app::ParseToolOptions(args, options, error)) {
        std::fprintf(stderr, "cinema-tools: %s\n%s", error.c_str(), tools_app::ToolUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(tools_app::ToolUsage().c_str(), stdout);
        return 0;
    }

    engine::Application::isPlaying = false; // the aids work in edit mode
    engine::Debug::SetEcho(false);
    // The data folder comes first, since the asset folder, the template folder and the path of a
    // bare level name are all built from it.
    engine::Files::SetDataPath(engine::Files::FindDataPath(options.dataDir));
    const std::string data = engine::Files::DataPath();
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    engine::AssetDatabase::LoadFolder(data + "/assets");
    engine::TemplateLibrary::SetFolder(data + "/templates");

    // The file's text takes the place of a --names value, so the aid sees no difference between
    // the two. Reading it before the level loads lets a bad path end the run early.
    if (options.namesFile) {
        std::string names;
        if (!engine::Files::Exists(*options.namesFile) || !engine::Files::ReadText(*options.namesFile, names))
            return Fail(*options.namesFile + ": cannot be read");
        options.settings.nameList = names;
    }

    // The capture must exist before the load, so that a failed load can still print what was
    // logged on the way.
    engine::LogCapture log;
    const std::string levelPath = LevelPath(options.level, data);
    DevelopmentUtils::LevelDocument document;
    if (!document.Load(levelPath, error)) {
        Print(log);
        return Fail(error);
    }
    engine::GameObject* holder = document.Find(options.holder, error);
    if (!holder) return Fail(document.levelName() + ": " + error);

    DevelopmentUtils::ZoneToolRun run;
    const bool written =
        DevelopmentUtils::RunZoneTool(options.tool, document, *holder, options.settings, run, error);
    // Whatever the aid printed to stdout goes out before the notes on stderr.
    std::fflush(stdout);
    for (const std::string& note : run.notes)
        std::fprintf(stderr, "cinema-tools: %s\n", note.c_str());
    // The log is printed before the result is looked at, so a failed aid still shows its lines
    // ahead of the final message.
    const bool clean = Print(log);
    if (!written) return Fail(error);
    // The exporting commands end here and never reach the save.
    if (!options.changesLevel) return clean ? 0 : 1;

    const std::string target = options.output.value_or(levelPath);
    // Without edits the level file is left untouched, but an explicit --output still gets its copy
    // further down.
    if (document.edits() == 0 && !options.output) {
        std::printf("%s: nothing changed\n", document.levelName().c_str());
        return clean ? 0 : 1;
    }
    if (!document.Save(target, error)) return Fail(error);
    if (document.edits() == 0) {
        std::printf("%s: nothing changed; written to %s\n", document.levelName().c_str(), target.c_str());
    } else {
        std::printf("%s: %zu change%s written to %s\n", document.levelName().c_str(), document.edits(),
                    document.edits() == 1 ? "" : "s", target.c_str());
    }
    // An error line in the log gives status 1 even though the level has been saved by now.
    return clean ? 0 : 1;
}

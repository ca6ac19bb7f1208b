#pragma once
// Command line of `cinema-tools`: one sub-command per level-authoring aid, run on a holder object
// of a level file.

#include "tools/editor/ZoneTools.h"

#include <optional>
#include <string>
#include <vector>

namespace tools_app {

struct ToolOptions {
    bool help = false;
    std::string command;
    DevelopmentUtils::ZoneTool tool = DevelopmentUtils::ZoneTool::NameAssigner;
    bool changesLevel = false;
    std::string level;  // a level file, or a level name of <data>/levels
    std::string holder; // id or name of the object whose direct children are the zones
    std::optional<std::string> dataDir;
    std::optional<std::string> output;    // write the changed level here instead
    std::optional<std::string> namesFile; // rename: the list read from a file
    DevelopmentUtils::ZoneToolSettings settings;
};

// Parses argv (without the program name); false with `error` for a usage error.
bool ParseToolOptions(const std::vector<std::string>& args, ToolOptions& out, std::string& error);
std::string ToolUsage();

} // namespace tools_app

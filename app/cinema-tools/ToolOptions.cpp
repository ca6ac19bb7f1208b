/*
 * Turns the words of a command line into a filled ToolOptions by way of one table of sub-commands,
 * which also supplies the command list of the usage text. The parser walks the words once, left to
 * right: the first word without a leading "--" picks a table row, and the options after it are
 * checked against that row, so an aid's own options must follow its command. Rules about the line
 * as a whole, such as the number of positional words or two options that clash, wait until the
 * walk is over.
 */
#include "app/cinema-tools/ToolOptions.h"

#include <charconv>
#include <cmath>

namespace tools_app {

namespace {

using DevelopmentUtils::ZoneTool;

struct SubCommand {
    const char* name;
    ZoneTool tool;
    const char* component;
    // Decides whether --output is accepted; main also reads the copy in ToolOptions to choose
    // between saving the level and stopping after the aid.
    bool changesLevel;
    const char* options; // the options it takes, for the usage text and the checks
    const char* summary;
};

// A new row reaches the lookup, the option check and the usage text by itself. A new option
// spelling also needs its own branch in ParseToolOptions, because whatever has no branch there
// ends in the number case and sets the exponent.
const SubCommand kCommands[] = {
    {"assign-names", ZoneTool::NameAssigner, "BuildingZoneNameAssigner", true, "--file",
     "names the holder's children \"[Building Zone] <line>\" from a text file, one name a line"},
    {"rename", ZoneTool::Rename, "RenameChildren", true, "--names --names-file --tag",
     "names the holder's children \"<tag> <name>\" from a list, one name a line"},
    {"export-prices", ZoneTool::PriceExporter, "BuildingZonePriceExporter", false, "--add-prices --out-dir",
     "writes BuildingZonesDetails<level>.txt: each zone's name (and price and credits)"},
    {"growth-curve", ZoneTool::GrowthCurve, "GrowthCurveBuildingZoneCalculator", true,
     "--first --final --exponent",
     "prices the holder's zones along a growth curve (side tasks at 70 percent)"},
    {"wire-badges", ZoneTool::ModifyBadges, "ModifyBuildingZones", true, "",
     "wires each zone's credits badge from its \"DomCredsHolder\" and \"DomCredsAmount\""},
    {"wire-labels", ZoneTool::FindLabels, "FindChildrenInEditor", true, "",
     "wires each zone's faces and name label from \"Unlocked\", \"Locked\" and \"Name_BZ\""},
    {"export-tasks", ZoneTool::TaskNames, "TaskNamesExport", false, "--add-zones --out-dir",
     "writes TasksDetails_<level>.txt: each task's name (and the zone it builds)"},
};

// The match is exact and case-sensitive. The pointer refers to the static table, so it stays valid
// for the whole run; null means no such command.
const SubCommand* FindCommand(const std::string& name) {
    for (const SubCommand& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

// Puts spaces around both the list and the option so that only whole words match: "--names" is
// found in " --names --names-file --tag ", while "--name" is not. An empty list matches no option.
bool Takes(const SubCommand& command, const std::string& option) {
    const std::string list = std::string(" ") + command.options + " ";
    return list.find(" " + option + " ") != std::string::npos;
}

// The number must use up the whole text: "2.5" passes, "2.5x" stops at the x and fails, and "inf"
// parses but is turned down by isfinite. After a failure `out` may already hold the part that was
// read.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

} // namespace

std::string ToolUsage() {
    std::string text =
        "usage: cinema-tools [--data DIR] COMMAND [OPTIONS] LEVEL HOLDER\n"
        "       cinema-tools --help\n"
        "\n"
        "Runs one level-authoring aid on the direct children of HOLDER (an object id or name) in\n"
        "LEVEL (a level file, or a level name of DIR/levels such as Level_1). The aid takes its\n"
        "fields from HOLDER's own component when the level gives it one, else from the options.\n"
        "A command that changes the level writes it back (or to --output FILE).\n"
        "\n"
        "commands:\n";
    for (const SubCommand& c : kCommands) {
        // Pads the name to 16 columns, so "rename" with 6 letters gets 10 spaces. Names in the
        // table must not be longer than 16, or the unsigned subtraction wraps around to a huge
        // count.
        text += "  " + std::string(c.name) + std::string(16 - std::string(c.name).size(), ' ') + c.component +
                "\n";
        text += "                  " + std::string(c.summary) + "\n";
    }
    text += "\n"
            "options:\n"
            "  --data DIR        the data folder (default: $CINEMA_DATA, else the source tree's data/)\n"
            "  --output FILE     write the changed level to FILE instead of LEVEL\n"
            "  --file PATH       assign-names: the names file\n"
            "                    (default Assets/_Project/Data/BuildingZonesDetails.txt)\n"
            "  --names TEXT      rename: the names, one a line\n"
            "  --names-file PATH rename: the names read from a file\n"
            "  --tag TEXT        rename: the tag in front of each name (default \"[Building Zone]\")\n"
            "  --add-prices      export-prices: add the price and the credits to each line\n"
            "  --out-dir DIR     export-prices, export-tasks: the folder of the file\n"
            "                    (default: the data folder)\n"
            "  --first N         growth-curve: the first zone's price (default 40)\n"
            "  --final N         growth-curve: the last zone's price (default 50000)\n"
            "  --exponent N      growth-curve: the curve's exponent (default 3)\n"
            "  --add-zones       export-tasks: add a tab and the zone each task builds to its line\n"
            "\n"
            "exit status: 0 done, 1 the aid or the level failed, 2 a usage error\n";
    return text;
}

// On failure `out` keeps whatever was read before the bad word, so use it only after true. A
// repeated option overwrites its earlier value.
bool ParseToolOptions(const std::vector<std::string>& args, ToolOptions& out, std::string& error) {
    out = ToolOptions{};
    std::vector<std::string> positional;
    const SubCommand* command = nullptr;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help ends the parse at once, so a missing command or holder is no error here, but a bad
        // word before it still is.
        if (a == "--help" || a == "-h") {
            out.help = true;
            return true;
        }
        if (a.rfind("--", 0) != 0) {
            if (!command) {
                command = FindCommand(a);
                if (!command) return (error = "unknown command '" + a + "'"), false;
                continue;
            }
            positional.push_back(a);
            continue;
        }
        // These two may stand before the command, as they belong to no table row.
        const bool global = a == "--data" || a == "--output";
        if (!global && (!command || !Takes(*command, a))) {
            return (error = command ? "'" + std::string(command->name) + "' takes no option " + a
                                    : "unknown option " + a),
                   false;
        }
        // The two flags are handled before the value is fetched; further down they would swallow
        // the next word.
        if (a == "--add-prices") {
            out.settings.addPrices = true;
            continue;
        }
        if (a == "--add-zones") {
            out.settings.addZones = true;
            continue;
        }
        if (i + 1 >= args.size()) return (error = a + " needs a value"), false;
        // The next word is taken as it is, even when it begins with "--", and the increment keeps
        // the loop from reading it again.
        const std::string& value = args[++i];
        if (a == "--data") {
            out.dataDir = value;
        } else if (a == "--output") {
            out.output = value;
        } else if (a == "--file") {
            out.settings.filePath = value;
        } else if (a == "--names") {
            out.settings.nameList = value;
        } else if (a == "--names-file") {
            out.namesFile = value;
        } else if (a == "--tag") {
            out.settings.tag = value;
        } else if (a == "--out-dir") {
            if (value.empty()) return (error = "--out-dir needs a folder"), false;
            out.settings.exportFolder = value;
        } else {
            // The check against the table leaves only --first, --final and --exponent for this
            // branch.
            float number = 0.0f;
            if (!ParseFloat(value, number))
                return (error = a + " needs a number, not '" + value + "'"), false;
            (a == "--first"   ? out.settings.firstPrice
             : a == "--final" ? out.settings.finalPrice
                              : out.settings.exponent) = number;
        }
    }
    if (!command) return (error = "no command given"), false;
    if (positional.size() != 2) return (error = "expected LEVEL and HOLDER after the command"), false;
    // Both feed settings.nameList: main would replace the --names text with the file's.
    if (out.settings.nameList && out.namesFile)
        return (error = "give --names or --names-file, not both"), false;
    if (out.output && !command->changesLevel)
        return (error =
                    "'" + std::string(command->name) + "' does not change the level; --output is not used"),
               false;
    out.command = command->name;
    out.tool = command->tool;
    out.changesLevel = command->changesLevel;
    out.level = positional[0];
    out.holder = positional[1];
    return true;
}

} // namespace tools_app

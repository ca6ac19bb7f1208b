#pragma once
// The level-authoring aids run on a level file: each takes its fields from the holder's own
// component when the level gives it one, else from the settings (the command line) with the
// aids' defaults, runs on the holder's direct children, and writes what it changed into the
// level document. Saving the document is the caller's step.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace DevelopmentUtils {

class LevelDocument;

enum class ZoneTool { NameAssigner, Rename, PriceExporter, GrowthCurve, ModifyBadges, FindLabels, TaskNames };

struct ZoneToolSettings {
    std::optional<std::string> filePath; // BuildingZoneNameAssigner
    std::optional<std::string> nameList; // RenameChildren
    std::optional<std::string> tag;      // RenameChildren
    std::optional<bool> addPrices;       // BuildingZonePriceExporter
    std::string exportFolder;            // empty: the data folder
    std::optional<bool> addZones;        // TaskNamesExport
    std::optional<float> firstPrice;     // GrowthCurveBuildingZoneCalculator
    std::optional<float> finalPrice;
    std::optional<float> exponent;
};

struct ZoneToolRun {
    std::vector<std::string> notes; // settings the holder's component overrode
    std::string exportedPath;       // the price or task export's file, when written
};

// Runs `tool` on `holder`. False with `error` when its changes cannot be put into the document;
// the tool's own refusals are log lines (errors among them mean the run failed).
bool RunZoneTool(ZoneTool tool, LevelDocument& document, engine::GameObject& holder,
                 const ZoneToolSettings& settings, ZoneToolRun& run, std::string& error);

} // namespace DevelopmentUtils

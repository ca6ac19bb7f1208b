#pragma once
// Level-authoring aid: writes the names (and, with addPrices, the prices and credits) of the
// building zones among the direct children of its object to
// "BuildingZonesDetails<level name>.txt", one zone a line.

#include "platform/core/Component.h"

#include <string>
#include <vector>

class BuildingZone;

class BuildingZonePriceExporter : public engine::Behaviour {
public:
    // ---- level data ----
    bool addPrices = false;
    std::vector<engine::Ref<engine::GameObject>> childObjects;
    std::vector<engine::Ref<BuildingZone>> buildingZones;

    // ---- tool settings (not level data) ----
    std::string sceneName;    // empty: the active level's name
    std::string exportFolder; // empty: the data folder

    // Collects the direct children and their zones anew; no zone: the warning "No BuildingZone
    // components found in children!"; else ExportToFile.
    void CollectChildrenAndExport();
    // Writes the file whole, replacing an older one, and logs "BuildingZone details exported
    // to: <path>". Returns false (error logged) when it cannot be written.
    bool ExportToFile();
    // "BuildingZonesDetails" + the level name with every character not allowed in file names
    // replaced by "_" + ".txt".
    std::string GetFileName() const;
    // One zone's line: the name without "[Building Zone]", trimmed; with addPrices a tab, the
    // total price and a tab and the credits, both as single-precision general numbers.
    std::string Line(const BuildingZone& zone) const;
    // Set by the last export: the path written, empty when nothing was.
    std::string exportedPath;
};

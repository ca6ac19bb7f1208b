/*
 * Gathers the building zones among the object's direct children and writes one text line for each.
 * CollectChildrenAndExport fills the lists that ExportToFile then reads, so calling the export
 * alone uses the lists as they stand. Without prices the result is a plain list of names, the
 * format BuildingZoneNameAssigner reads.
 */
#include "tools/editor/BuildingZonePriceExporter.h"

#include "game/player/BuildingZone.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/SceneManager.h"
#include "platform/services/Files.h"
#include "tools/editor/EditorText.h"

#include <filesystem>

namespace {

std::string WithoutTag(std::string name) {
    static const std::string tag = "[Building Zone]";
    // The search resumes at the same index because the erase moves the following text there.
    // "[Building Zone] Bar" becomes " Bar", and the trim drops the space.
    for (size_t at = name.find(tag); at != std::string::npos; at = name.find(tag, at))
        name.erase(at, tag.size());
    return editortext::Trim(name);
}

} // namespace

void BuildingZonePriceExporter::CollectChildrenAndExport() {
    childObjects.clear();
    buildingZones.clear();
    // Cleared up front so that stopping for lack of zones does not leave the path of an earlier
    // export.
    exportedPath.clear();
    for (engine::Transform* child : transform().children()) {
        childObjects.emplace_back(&child->gameObject());
        if (BuildingZone* zone = child->gameObject().GetComponent<BuildingZone>())
            buildingZones.emplace_back(zone);
    }
    if (buildingZones.empty()) {
        engine::Debug::LogWarning("No BuildingZone components found in children!");
        return;
    }
    ExportToFile();
}

std::string BuildingZonePriceExporter::Line(const BuildingZone& zone) const {
    const std::string name = WithoutTag(zone.gameObject().name());
    if (!addPrices) return name;
    // A zone "Bar" with price 1500 and 20 credits gives "Bar", "1500" and "20" with tabs between
    // them.
    return name + "\t" + editortext::GeneralFloat(static_cast<float>(zone.totalPrice)) + "\t" +
           editortext::GeneralFloat(static_cast<float>(zone.dominCredsAmount));
}

bool BuildingZonePriceExporter::ExportToFile() {
    std::string text;
    // A reference whose zone no longer exists is skipped and leaves no empty line.
    for (const engine::Ref<BuildingZone>& ref : buildingZones)
        if (const BuildingZone* zone = ref.get()) text += Line(*zone) + "\n";
    const std::string folder = exportFolder.empty() ? engine::Files::DataPath() : exportFolder;
    const std::string path = (std::filesystem::path(folder) / GetFileName()).string();
    if (!engine::Files::WriteText(path, text)) {
        engine::Debug::LogError("BuildingZone details could not be written to: " + path);
        return false;
    }
    exportedPath = path;
    engine::Debug::Log("BuildingZone details exported to: " + path);
    return true;
}

std::string BuildingZonePriceExporter::GetFileName() const {
    const std::string name = sceneName.empty() ? engine::SceneManager::GetActiveScene().name : sceneName;
    return "BuildingZonesDetails" + editortext::FileNameSafe(name) + ".txt";
}

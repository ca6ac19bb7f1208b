/*
 * Enters the level-authoring components in the type registry under text names, together with their
 * fields and some of their methods. LevelDocument depends on such entries: it looks a field up by
 * its registered name, reads its value through the entry, and refuses to write a field that has
 * none. The field names given here are thus also the keys used in level data, so changing one
 * means changing the levels that hold it.
 */
#include "tools/editor/EditorTypes.h"

#include "game/player/BuildingZone.h"
#include "game/state/TaskScript.h"
#include "platform/level/TypeRegistry.h"
#include "tools/editor/BuildingZoneNameAssigner.h"
#include "tools/editor/BuildingZonePriceExporter.h"
#include "tools/editor/FindChildrenInEditor.h"
#include "tools/editor/GrowthCurveBuildingZoneCalculator.h"
#include "tools/editor/ModifyBuildingZones.h"
#include "tools/editor/RenameChildren.h"
#include "tools/editor/TaskNamesExport.h"

using engine::TypeRegistry;

// The member pointers tie each text name to a class member. Renaming a member without changing
// this table fails to compile, while a changed text compiles and shows only when something looks
// the old name up.
void RegisterEditorTypes() {
    TypeRegistry::Component<BuildingZoneNameAssigner>("BuildingZoneNameAssigner")
        .Field("filePath", &BuildingZoneNameAssigner::filePath)
        .Method("RenameChildObjects", &BuildingZoneNameAssigner::RenameChildObjects);
    TypeRegistry::Component<BuildingZonePriceExporter>("BuildingZonePriceExporter")
        .Field("addPrices", &BuildingZonePriceExporter::addPrices)
        .Field("childObjects", &BuildingZonePriceExporter::childObjects)
        .Field("buildingZones", &BuildingZonePriceExporter::buildingZones)
        .Method("CollectChildrenAndExport", &BuildingZonePriceExporter::CollectChildrenAndExport);
    using G = GrowthCurveBuildingZoneCalculator;
    // ApplyPrices has no entry, so the table offers the curve's settings and result but not the
    // calculation itself.
    TypeRegistry::Component<G>("GrowthCurveBuildingZoneCalculator")
        .Field("firstPrice", &G::firstPrice)
        .Field("finalPrice", &G::finalPrice)
        .Field("exponent", &G::exponent)
        .Field("growthFactor", &G::growthFactor)
        .Field("buildingZones", &G::buildingZones);
    TypeRegistry::Component<ModifyBuildingZones>("ModifyBuildingZones")
        .Field("childObjects", &ModifyBuildingZones::childObjects)
        .Field("buildingZones", &ModifyBuildingZones::buildingZones)
        .Method("CollectChildrenAndExport", &ModifyBuildingZones::CollectChildrenAndExport);
    TypeRegistry::Component<FindChildrenInEditor>("FindChildrenInEditor")
        .Field("gameObjects", &FindChildrenInEditor::gameObjects);
    TypeRegistry::Component<RenameChildren>("RenameChildren")
        .Field("nameList", &RenameChildren::nameList)
        .Field("buildingZoneTag", &RenameChildren::buildingZoneTag)
        .Method("RenameChildObjects", &RenameChildren::RenameChildObjects);
    // sceneName, exportFolder and exportedPath are left out on purpose as tool settings: without
    // an entry, LevelDocument finds no such field to write.
    TypeRegistry::Component<TaskNamesExport>("TaskNamesExport")
        .Field("addBZs", &TaskNamesExport::addBZs)
        .Field("childObjects", &TaskNamesExport::childObjects)
        .Field("tasks", &TaskNamesExport::tasks)
        .Method("CollectChildrenAndExport", &TaskNamesExport::CollectChildrenAndExport);
}

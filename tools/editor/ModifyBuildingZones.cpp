/*
 * Gathers the direct children of its object, keeps those with a building zone, and sets each
 * zone's credits holder and credits label from descendants found by name. CollectChildrenAndExport
 * fills the lists and then calls Modify, which works on whatever buildingZones holds. Despite the
 * method's name no file is written; the results are the zones' references and the log.
 */
#include "tools/editor/ModifyBuildingZones.h"

#include "game/player/BuildingZone.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "tools/editor/TransformExtensions.h"

void ModifyBuildingZones::CollectChildrenAndExport() {
    // Both lists are emptied first, so running it again does not add children twice.
    childObjects.clear();
    buildingZones.clear();
    for (engine::Transform* child : transform().children()) {
        childObjects.emplace_back(&child->gameObject());
        // Children without a zone stay in childObjects only, so the same index in the two lists
        // need not mean the same child.
        if (BuildingZone* zone = child->gameObject().GetComponent<BuildingZone>())
            buildingZones.emplace_back(zone);
    }
    if (buildingZones.empty()) {
        engine::Debug::LogWarning("No BuildingZone components found in children!");
        return;
    }
    Modify();
}

void ModifyBuildingZones::Modify() {
    for (const engine::Ref<BuildingZone>& ref : buildingZones) {
        BuildingZone* zone = ref.get();
        if (!zone) continue;
        engine::Transform* holder = FindDeepChild(zone->transform(), "DomCredsHolder");
        engine::Transform* amount = FindDeepChild(zone->transform(), "DomCredsAmount");
        // A descendant that is not found stores an empty reference, which also removes one set
        // earlier.
        zone->dominCredsHolder = engine::Ref<engine::GameObject>(holder ? &holder->gameObject() : nullptr);
        zone->dominCredsText =
            engine::Ref<engine::Text>(amount ? amount->gameObject().GetComponent<engine::Text>() : nullptr);
        engine::Debug::Log("Assigned references for " + zone->gameObject().name() +
                           ": DomCredsHolder = " + (holder ? holder->gameObject().name() : "null") +
                           ", DomCredsText = " + (amount ? amount->gameObject().name() : "null"));
    }
}

engine::Transform* ModifyBuildingZones::FindDeepChild(const engine::Transform& parent,
                                                      std::string_view childName) {
    return TransformExtensions::FindDeepChild(parent, childName);
}

#pragma once
// Level-authoring aid: wires the credits badge of every building zone among the direct children
// of its object from the zone's descendants "DomCredsHolder" and "DomCredsAmount".

#include "platform/core/Component.h"

#include <string_view>
#include <vector>

class BuildingZone;

class ModifyBuildingZones : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> childObjects;
    std::vector<engine::Ref<BuildingZone>> buildingZones;

    // Collects the direct children and their zones anew; no zone: the warning "No BuildingZone
    // components found in children!"; else Modify.
    void CollectChildrenAndExport();
    // Each zone: dominCredsHolder := the object "DomCredsHolder", dominCredsText := the text label
    // of "DomCredsAmount" (none when missing), and one log line naming both hits or "null".
    void Modify();
    // TransformExtensions::FindDeepChild.
    static engine::Transform* FindDeepChild(const engine::Transform& parent, std::string_view childName);
};

#pragma once
// Switches objects on once every listed building zone stands built. Wired to the zones' built
// events; not saved, because loading a built zone raises its built event again.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <vector>

class BuildingZone;

class PostBuildingActivator : public engine::Behaviour {
public:
    bool isActive = false;
    std::vector<engine::Ref<BuildingZone>> buildingZones;
    std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
    engine::EventSlot onActivate;

    // Nothing once active. Otherwise, when every listed zone is built or is `currentBuildingZone`
    // (the one just built; may be null): active, onActivate, and the objects switched on. An empty
    // entry in the list counts as not built.
    void Activate(BuildingZone* currentBuildingZone);
};

/*
 * Checks the whole zone list on every call and fires once, at the first call that finds no zone
 * missing. An empty list passes the check at once.
 */
#include "game/player/PostBuildingActivator.h"

#include "game/player/BuildingZone.h"
#include "game/player/CashGenerator.h"
#include "game/player/PremierVariationData.h"
#include "game/player/VariationData.h"
#include "game/venue/Projector.h"
#include "game/venue/QueueController.h"
#include "platform/core/GameObject.h"

void PostBuildingActivator::Activate(BuildingZone* currentBuildingZone) {
    if (isActive) return;
    for (const engine::Ref<BuildingZone>& zone : buildingZones) {
        const BuildingZone* z = zone.get();
        if (!z || (!z->IsBuildingBuilt() && z != currentBuildingZone)) return;
    }
    // Set before the event is raised, so a listener that calls Activate again returns at the first
    // line.
    isActive = true;
    onActivate.Invoke();
    for (const engine::Ref<engine::GameObject>& object : objectsToActivate)
        if (engine::GameObject* o = object.get()) o->SetActive(true);
}

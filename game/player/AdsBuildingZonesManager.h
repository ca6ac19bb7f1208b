#pragma once
// Watches the listed screen zones and places an advert pad on a zone 5 s of game time after it
// takes one of its free variations (also when a load replays one). A zone has at most one pad.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <utility>
#include <vector>

class AdsBuildingZone;
class BuildingZone;

class AdsBuildingZonesManager : public engine::Behaviour {
public:
    static constexpr float kSpawnDelay = 5.0f;

    // ---- level data ----
    engine::Ref<AdsBuildingZone> adsZonePrefab; // template carrying the pad
    std::vector<engine::Ref<BuildingZone>> referenceZones;

    void Awake() override;
    void OnDestroy() override;

    // The pad now standing on `zone`, or null.
    AdsBuildingZone* PadOf(const BuildingZone* zone) const;

private:
    void OnUpgradeFinish(BuildingZone* zone, int variation);
    engine::Sequence SpawnLater(engine::Ref<BuildingZone> zone);
    void Spawn(BuildingZone& zone);

    std::vector<std::pair<engine::Ref<BuildingZone>, engine::ListenerId>> listeners_;
    std::vector<std::pair<engine::Ref<BuildingZone>, engine::Ref<AdsBuildingZone>>> pads_;
};

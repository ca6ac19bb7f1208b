/*
 * Listens to the upgrade events of the listed zones and places an advert pad on a zone after a
 * delay. Awake subscribes, OnUpgradeFinish starts one delayed sequence per event, and Spawn makes
 * the final checks and records the pad in pads_.
 */
#include "game/player/AdsBuildingZonesManager.h"

#include "game/player/AdsBuildingZone.h"
#include "game/player/BuildingZone.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"

#include <algorithm>

void AdsBuildingZonesManager::Awake() {
    for (const engine::Ref<BuildingZone>& ref : referenceZones) {
        BuildingZone* zone = ref.get();
        if (!zone) continue;
        const engine::ListenerId id = zone->OnUpgradeFinish.AddListener(
            [this](BuildingZone* upgraded, int variation) { OnUpgradeFinish(upgraded, variation); });
        // The listener captures this, so its id is kept with the zone for OnDestroy to remove it.
        listeners_.emplace_back(ref, id);
    }
}

void AdsBuildingZonesManager::OnDestroy() {
    for (auto& [ref, id] : listeners_)
        if (BuildingZone* zone = ref.get()) zone->OnUpgradeFinish.RemoveListener(id);
    listeners_.clear();
}

// An entry whose pad is gone does not count, so its zone can receive a new pad.
AdsBuildingZone* AdsBuildingZonesManager::PadOf(const BuildingZone* zone) const {
    for (const auto& [z, pad] : pads_)
        if (z.get() == zone && pad) return pad.get();
    return nullptr;
}

void AdsBuildingZonesManager::OnUpgradeFinish(BuildingZone* zone, int /*variation*/) {
    if (!zone || zone->curVariation == AdsBuildingZone::kPremiumVariation) return;
    StartCoroutine(SpawnLater(engine::Ref<BuildingZone>(zone)));
}

// Two upgrades within the delay start two sequences; the second finds the first one's pad in Spawn
// and stops.
engine::Sequence AdsBuildingZonesManager::SpawnLater(engine::Ref<BuildingZone> zone) {
    co_await engine::Seconds(kSpawnDelay);
    if (BuildingZone* target = zone.get()) Spawn(*target);
}

void AdsBuildingZonesManager::Spawn(BuildingZone& zone) {
    // One pad per zone: a zone upgraded through several free stages keeps its first pad, and a
    // zone that took the premium screen in the meantime gets none.
    if (PadOf(&zone) || zone.curVariation == AdsBuildingZone::kPremiumVariation) return;
    const AdsBuildingZone* source = adsZonePrefab.get();
    if (!source) return;
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), nullptr);
    if (!copy) return;
    AdsBuildingZone* pad = copy->GetComponent<AdsBuildingZone>();
    if (!pad) return;
    pad->Init(&zone);
    copy->transform().SetPosition(zone.transform().position());
    // Drops entries whose zone or pad is gone, so the list does not keep growing.
    std::erase_if(pads_, [](const auto& entry) { return !entry.first || !entry.second; });
    pads_.emplace_back(engine::Ref<BuildingZone>(&zone), engine::Ref<AdsBuildingZone>(pad));
}

#pragma once
// The advert pad: a small pad placed on a screen zone after a free screen upgrade. Standing on it
// (walking counts) for timeToActivate seconds opens the premium-room panel, which sells the
// zone's premium screen (variation 2) for an advert, a coupon or gems. Pads are made at run time
// by AdsBuildingZonesManager and are not saved: loading the zone replays its variation, which
// places the pad again.

#include "platform/core/Component.h"

namespace engine {
class Image;
}
class BuildingZone;
class GUIManager;
class SoundManager;

class AdsBuildingZone : public engine::Behaviour {
public:
    // The premium variation of a screen zone's first stage.
    static constexpr int kPremiumVariation = 2;

    // ---- level data (declared order) ----
    engine::Ref<BuildingZone> referenceBuildingZone; // the zone it upgrades
    engine::Ref<engine::Image> loadingImage;         // its fill shows the standing progress
    float timer = 0.0f;
    float timeToActivate = 0.8f;
    bool IsPlayerInside = false;
    bool IsPanelShown = false;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GUIManager> gUIManager;

    void Update() override;

    // Pad enter (true) / exit (false): the standing time starts over either way.
    void _SetPlayerInside(bool state);
    void Init(BuildingZone* zone);
    // The panel's success: the pad goes off, the camera shows the zone, and 0.5 s later the zone
    // takes the premium variation without changing its level.
    void Build();

private:
    void DelayBuild();
    void SetFill(float value) const;
};

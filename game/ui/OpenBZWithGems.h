#pragma once
// The gems opening: a panel that sells a building zone still locked behind its task for a fixed
// gems price. It opens when the player steps into such a zone and closes when the player leaves
// any zone (BuildingZone::OnShowGemsOpening / OnHideGemsOpening, answered by the level's
// instance). Buying builds the zone, shows it with the camera and, when it is the zone of the
// level's last task, opens the next cinema at once.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

namespace engine {
class Animator;
class Text;
} // namespace engine
class BuildingZone;
class GUIManager;
class HardCurrencyButton;
class SoundManager;

class OpenBZWithGems : public engine::Behaviour {
public:
    // The last gems opening created.
    static inline engine::Ref<OpenBZWithGems> instance;

    // ---- level data ----
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<engine::Text> price;
    std::vector<engine::Ref<HardCurrencyButton>> hardCurrencyButton;

    // ---- state ----
    engine::Ref<BuildingZone> buildingZone;
    int32_t _pop = 0;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GUIManager> gUIManager;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the panel for `zone` (null: nothing): "Pop", the price label and every price button
    // at the zone's gemsPrice (each logs its name and the price).
    void ShowOffer(BuildingZone* zone);
    // Closes the panel when it is shown and forgets the zone.
    void HideOffer();
    // Wired to the price buttons' success (they have charged): spending and mission reports, the
    // camera shows the zone, the zone is built and marked bought for gems, the next cinema opens
    // when it is the last task's zone, the panel closes.
    void _OnBuyClick();

    // The mission-complete report of the zone's task.
    void LogMissionComplete(const BuildingZone& zone) const;

private:
    engine::ListenerId showListener_ = 0;
    engine::ListenerId hideListener_ = 0;
};

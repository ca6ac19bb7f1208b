#pragma once
// The capacity booster: a map booster whose panel doubles the player's carry capacity for a
// minute, for gems or a rewarded advert. Its panel does not pause the game and sends no panel
// analytics. Its switch is stored under "Booster__CapBooster", shared by every cinema and rebuild.

#include "game/player/Booster.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <string>

namespace engine {
class Animator;
class Slider;
class Text;
} // namespace engine
class PlayerStats;
class RewardedAdvTrigger;

class CapBooster : public engine::Behaviour, public IBooster, public ISavable {
public:
    static constexpr const char* PREFIX = "Booster_";
    static constexpr const char* SUFFIX = "_CapBooster";
    static constexpr const char* RV_capBoost = "RV_capBoost";

    // ---- level data ----
    float spawnRadius = 0.3f;
    float capBoostDuration = 60.0f; // the asset's activeTime is not used here
    float multiplier = 2.0f;
    engine::Ref<Booster> capBoosterData;
    engine::Ref<engine::GameObject> capBooster; // the on-map pick-up
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::Text> panelCrystalPrice;
    engine::Ref<engine::GameObject> durationSliderHolder;
    engine::Ref<engine::Slider> durationSlider;
    engine::Ref<PlayerStats> playerStats; // the player's when unset
    // Receives the outcome of this booster's adverts alone (the celebrity booster asks for the
    // same advert type); unset: the type-wide request.
    engine::Ref<RewardedAdvTrigger> rewardTrigger;
    engine::EventSlot OnChangeLocation;
    engine::EventSlot OnBoosterStart;
    engine::EventSlot OnBoosterEnd;

    // ---- state ----
    bool IsCapBoosterActive = false;
    bool capBoosterReady = false;
    bool capBoosterAppeared = false;
    bool capBoosterChangePosReady = true;
    float capBoosterTimerAppear = 0.0f;
    float capBoosterTimerPosition = 0.0f;
    float capBoosterTimerActive = 0.0f;
    float activeTimeProgress = 0.0f;

    static std::string Key() { return std::string(PREFIX) + SUFFIX; }

    void Start() override;
    void Update() override;

    void ShowBoosterInZone(engine::Transform& zone) override;
    // Sound, haptic, the panel and "Pop"; no pause.
    void _ShowPanelUI();
    void _HidePanelUI();
    // An advert of type Booster_Capacity ("RV_capBoost"); the offer report without a ticket.
    void _TryRewardAds(bool useTicket);
    void _TakeRewardAds();
    // Takes the gems itself; nothing when short.
    void _TakeRewardCrystal();
    void ActivateBooster();
    void SetCapBoosterReady();

    void AddToSavables() override;
    void Save() override;
    // The switch from the key; on: every wait restarts as the reload wait.
    void Load() override;
    void ResetSave() override;

private:
    void StartBooster();
    void ShowCountdown(bool shown);
    engine::Sequence AppearAfter(float seconds);
    float Delay() const;
};

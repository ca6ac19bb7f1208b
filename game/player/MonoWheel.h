#pragma once
// The one-wheel speed ride: a map booster whose panel mounts the player on a wheel that doubles the
// walking speed for the booster's active time, for gems, film tickets or a rewarded advert (a
// booster reward mounts it for free). Owning the horse stick disables it for good. Its switch is
// stored under "Booster__MonoWheel" followed by the level suffix.

#include "game/player/Booster.h"
#include "game/player/BoosterCommon.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
class Slider;
class Text;
} // namespace engine
class CharacterReferences;
class HardCurrencyButton;
class PlayerController;
class PlayerStats;

class MonoWheel : public engine::Behaviour, public IBooster, public ISavable {
public:
    static constexpr const char* PREFIX = "Booster_";
    static constexpr const char* SUFFIX = "_MonoWheel";
    static constexpr const char* RV_speedBoost = "RV_speedBoost";

    // ---- level data ----
    float spawnRadius = 0.3f;
    float speedMultiplier = 2.0f;
    engine::Ref<Booster> wheelData;
    engine::Ref<engine::GameObject> wheelOnScene; // the on-map pick-up
    int32_t amountMultiplier = 2;                 // film tickets per gem, for the report
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Animator> panelAnim;
    engine::Ref<engine::GameObject> durationSliderHolder;
    engine::Ref<engine::Slider> durationSlider;
    engine::Ref<engine::Text> durationSliderText;
    std::vector<engine::Ref<HardCurrencyButton>> hardCurrencyButtons;
    engine::Ref<PlayerStats> playerStats; // the player's when unset
    engine::Ref<engine::GameObject> upgradeFX;
    engine::EventSlot OnChangeLocation;
    engine::EventSlot OnBoosterStart;
    engine::EventSlot OnBoosterEnd;

    // ---- state ----
    bool isWheelActive = false;
    bool wheelReady = false;
    bool wheelAppeared = false;
    bool wheelChangePosReady = true;
    float wheelTimerAppear = 0.0f;
    float wheelTimerPosition = 0.0f;
    float wheelTimerActive = 0.0f;
    float activeTimeProgress = 0.0f;
    bool wheelDisabled = false;
    bool useTicketCur = false;
    engine::Ref<engine::GameObject> wheelOnPlayer; // from the avatar at each switch
    engine::Ref<engine::Animator> playerAnimator;  // from the avatar at each switch
    engine::Ref<CharacterReferences> charRefs;

    static std::string Key();

    void Start() override;
    void Update() override;

    // Nothing once disabled for good.
    void ShowBoosterInZone(engine::Transform& zone) override;
    // Mounts (true) or dismounts (false); either takes the wheel off the map.
    void SetMonoWheelActive(bool state);
    // A free ride (booster reward): mounted, and the pause of its own panel released.
    void _ActivateBooster();
    // For good: dismounted, countdown hidden, the speed back at once, the component off.
    void DisableMonoWheel();

    void _ShowPanelUI();
    void HidePanelUI();
    void _HidePanelUI();
    void _TryRewardAds(bool useTicket);
    void _UseBoosterAds();
    // The price buttons have taken the payment already.
    void _UseBoosterCrystals();
    void _UseBoosterFilmTickets();
    void SetWheelReady();
    // Shows or hides the countdown; shown: the bar and the remaining-time label.
    void ShowDurationSlider(bool state);

    void AddToSavables() override;
    void Save() override;
    // The switch from the key; on: the first-appearance wait again.
    void Load() override;
    void ResetSave() override;

private:
    engine::Sequence AppearAfterFirstDelay();
    float ActiveTime() const;
    int32_t CrystalsPrice() const;
    void TakeAvatar();
    void ReportPayment(PopupActionType action);

    BoosterPanelPause pause_;
};

// Smoke from the wheel while the player moves faster than 0.5.
class MonobikeSmoke : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> moveSmoke;
    engine::Ref<PlayerController> playerController;

    void FixedUpdate() override;
};

#pragma once
// The player-upgrade panel that follows a level-up reward: walking speed on odd levels, carry
// capacity on even ones, free, for an advert or a coupon, or for 2 x level gems. An upgrade
// closes the level-up window with the upgrade effect on the player and guides the camera to the
// task unless the building-variation panel is open.

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
}
class GUIManager;
class HardCurrencyButton;
class PlayerController;
class SoundManager;
class TaskUIManager;

class PlayerUpgradesManager : public engine::Behaviour {
public:
    // The first one created stays.
    static inline engine::Ref<PlayerUpgradesManager> instance;

    static constexpr const char* RV_premSpeedUpg = "RV_premSpeedUpg";
    static constexpr const char* RV_premCapUpg = "RV_premCapUpg";
    static constexpr float kCloseDelay = 0.1f; // seconds of game time from an upgrade to the close

    // ---- level data ----
    engine::Ref<engine::GameObject> playerLevelUpHolder;
    engine::Ref<engine::GameObject> levelUpHolder; // the level-up window, closed after an upgrade
    engine::Ref<engine::Animator> playerLevelUpAnimator;
    engine::Ref<engine::GameObject> upgradeFX; // template
    engine::Ref<TaskUIManager> taskUIManager;
    engine::Ref<engine::GameObject> capacityUpgrade;
    engine::Ref<engine::GameObject> speedUpgrade;
    std::vector<engine::Ref<HardCurrencyButton>> hardCurrencyButtons;

    // ---- state ----
    engine::Ref<PlayerController> player; // taken at the first run
    int32_t gemPrice = 0;
    bool useTicketCur = false;

    void Awake() override;
    void Start() override;

    // Opens the panel with the offer of the player's level and its gem price.
    void On_ShowPlayerLevelUp_Pressed();

    // ---- upgrade handlers (level data; the amount comes with the binding) ----
    void _UpgradePlayerSpeed(float value);
    void AdReward_UpgradePlayerSpeed(float value);
    void _Gems_UpgradePlayerSpeed(float value);
    void _TryRewardAds_PlayerSpeed(bool useTicket);
    void _UpgradePlayerCapacity(int value);
    void AdReward_UpgradePlayerCapacity(int value);
    void _Gems_UpgradePlayerCapacity(int value);
    void _TryRewardAds_PlayerCapacity(bool useTicket);
    // Reward sound, panel hidden, the close 0.1 s later.
    void On_Upgrade_Press();
    void ClosePlayerLevelUp();

private:
    void AddSpeed(float value);
    void AddCapacity(int value);
    engine::Ref<SoundManager> soundManager_;
    engine::Ref<GUIManager> guiManager_;
    int pop_ = 0;
};

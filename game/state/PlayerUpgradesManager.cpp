/*
 * Offers one player upgrade per level-up and applies it. Opening the panel picks the offer from
 * the player level's parity and sets the gem price that the gem handlers later report. Free, gem
 * and reward handlers all go through AddSpeed or AddCapacity, which change the stats and start the
 * delayed close. The advert and coupon path has two stages: a _TryRewardAds_ method makes the
 * request and stores the payment kind in useTicketCur, and the matching AdReward_ method reads it
 * when granting the upgrade.
 */
#include "game/state/PlayerUpgradesManager.h"

#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/BuildingVariationUI.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/RewardedAdvManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/present/Animator.h"

#include <string>

namespace {
void UpgradePopup(PopupActionType action) {
    AnalyticController::PopupAction(OfferType::levelUp, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, action);
}
void UpgradeSpent(CurrencyType currency, int amount, TransactionCategories category) {
    AnalyticController::SpentTransaction(currency, amount, category, TransactionSources::LevelUp,
                                         SourceType::Optional, TransactionSources::UI, -1);
}
// Fills the shared advert fields of AnalyticController, so it is called before RvAvailable or
// RvClicked. At level 3 the speed detail reads "PlayerUpgrade: Speed (current player lvl: 3)".
void SetAdvertContext(bool speed) {
    AnalyticController::area_Rv = TransactionSources::None;
    AnalyticController::location_Rv =
        speed ? PlayerUpgradesManager::RV_premSpeedUpg : PlayerUpgradesManager::RV_premCapUpg;
    AnalyticController::locationDetailed_Rv =
        std::string(speed ? "PlayerUpgrade: Speed (current player lvl: "
                          : "PlayerUpgrade: Capacity (current player lvl: ") +
        std::to_string(ProgressManager::playerLevel) + ")";
}
// Handed to ShowRewardedAds as a callback. The reward is an upgrade and not money, so the amount
// is 0 and the currency is None.
void AdvertWatched() {
    AnalyticController::reward_Rv = 0;
    AnalyticController::currency_Rv = "None";
    AnalyticController::currencyName_Rv = CurrencyType::None;
    AnalyticController::RvWatched();
}
} // namespace

void PlayerUpgradesManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
    pop_ = engine::Animator::StringToHash("Pop");
}

void PlayerUpgradesManager::Start() {
    // The handlers use these cached references; while they are empty, sound, haptics and stat
    // changes are skipped.
    soundManager_ = SoundManager::instance;
    guiManager_ = GUIManager::instance;
    player = PlayerController::instance;
}

void PlayerUpgradesManager::On_ShowPlayerLevelUp_Pressed() {
    if (SoundManager* sound = soundManager_.get()) sound->RandomizeSfx(sound->bonus);
    if (GUIManager* gui = guiManager_.get()) gui->CheckHaptic();
    if (engine::GameObject* panel = playerLevelUpHolder.get()) panel->SetActive(true);
    if (engine::Animator* anim = playerLevelUpAnimator.get()) anim->Play(pop_);
    const int level = ProgressManager::playerLevel;
    // Exactly one offer is switched on: level 3 shows speed for 6 gems, level 4 shows capacity for
    // 8.
    if (engine::GameObject* offer = speedUpgrade.get()) offer->SetActive(level % 2 != 0);
    if (engine::GameObject* offer = capacityUpgrade.get()) offer->SetActive(level % 2 == 0);
    gemPrice = 2 * level;
    for (const engine::Ref<HardCurrencyButton>& ref : hardCurrencyButtons) {
        if (HardCurrencyButton* button = ref.get()) {
            // The price is written before UpdateUI so that the button refreshes with the new
            // amount.
            button->needAmount = gemPrice;
            button->UpdateUI();
        }
    }
    // With at least one coupon in hand no advert offer is reported as available.
    if (EconomicManager::IsEnoughCurrency(CurrencyType::coupons, 1)) return;
    const engine::GameObject* speed = speedUpgrade.get();
    const engine::GameObject* capacity = capacityUpgrade.get();
    // activeInHierarchy also depends on the parents, so this check has to come after the panel and
    // the offer were switched on above. An offer under a hidden parent is not reported.
    if (speed && speed->activeInHierarchy()) {
        SetAdvertContext(true);
        AnalyticController::RvAvailable();
    } else if (capacity && capacity->activeInHierarchy()) {
        SetAdvertContext(false);
        AnalyticController::RvAvailable();
    }
}

// Adds value to the current speed, so repeated upgrades accumulate. Without player stats only a
// warning is logged, and the panel still closes.
void PlayerUpgradesManager::AddSpeed(float value) {
    PlayerController* p = player.get();
    PlayerStats* stats = p ? p->playerStats.get() : nullptr;
    if (!stats) {
        engine::Debug::LogWarning("PlayerUpgradesManager: no player stats; the speed upgrade is not applied");
    } else {
        stats->SetSpeed(stats->speed + value);
    }
    On_Upgrade_Press();
}

void PlayerUpgradesManager::AddCapacity(int value) {
    PlayerController* p = player.get();
    PlayerStats* stats = p ? p->playerStats.get() : nullptr;
    if (!stats) {
        engine::Debug::LogWarning(
            "PlayerUpgradesManager: no player stats; the capacity upgrade is not applied");
    } else {
        stats->SetCapacity(stats->capacity + value);
    }
    On_Upgrade_Press();
}

void PlayerUpgradesManager::_UpgradePlayerSpeed(float value) {
    AddSpeed(value);
    UpgradePopup(PopupActionType::upPlayerSpeed_used_Free);
}

// gemPrice is still the value from the last opening of the panel, which is twice the player level
// at that moment.
void PlayerUpgradesManager::_Gems_UpgradePlayerSpeed(float value) {
    AddSpeed(value);
    UpgradePopup(PopupActionType::upPlayerSpeed_used_Gems);
    UpgradeSpent(CurrencyType::gems, gemPrice, TransactionCategories::playerSpeedUpgrades);
}

// Reports no popup action, because _TryRewardAds_PlayerSpeed already did so at the click. Only a
// coupon counts as spent currency; a watched advert costs nothing.
void PlayerUpgradesManager::AdReward_UpgradePlayerSpeed(float value) {
    AddSpeed(value);
    if (useTicketCur) UpgradeSpent(CurrencyType::coupons, 1, TransactionCategories::playerSpeedUpgrades);
}

void PlayerUpgradesManager::_UpgradePlayerCapacity(int value) {
    AddCapacity(value);
    UpgradePopup(PopupActionType::upPlayerCapacity_used_Free);
}

void PlayerUpgradesManager::_Gems_UpgradePlayerCapacity(int value) {
    AddCapacity(value);
    UpgradePopup(PopupActionType::upPlayerCapacity_used_Gems);
    UpgradeSpent(CurrencyType::gems, gemPrice, TransactionCategories::playerCapacityUpgrades);
}

void PlayerUpgradesManager::AdReward_UpgradePlayerCapacity(int value) {
    AddCapacity(value);
    if (useTicketCur) UpgradeSpent(CurrencyType::coupons, 1, TransactionCategories::playerCapacityUpgrades);
}

// A coupon request reports just the popup action; an advert request also sets the advert context
// and reports the click and the offer. Both then go through the same advert manager call, told
// apart by useTicket.
void PlayerUpgradesManager::_TryRewardAds_PlayerSpeed(bool useTicket) {
    if (useTicket) {
        UpgradePopup(PopupActionType::upPlayerSpeed_used_Tickets);
    } else {
        UpgradePopup(PopupActionType::upPlayerSpeed_used_Ads);
        SetAdvertContext(true);
        AnalyticController::RvClicked();
        AnalyticController::RvOffer("LevelUpPopUp", "UpgradePlayerSpeed", "", "unlimited");
    }
    // Stored before the request, because AdReward_UpgradePlayerSpeed reads it to decide whether a
    // coupon was spent.
    useTicketCur = useTicket;
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        adverts->ShowRewardedAds(RewardedAdvType::Upgrade_Player_Speed, RV_premSpeedUpg, useTicket,
                                 AdvertWatched);
    } else {
        engine::Debug::LogWarning("PlayerUpgradesManager: the level has no rewarded advert manager");
    }
}

// Capacity twin of _TryRewardAds_PlayerSpeed; it shares useTicketCur, so the flag describes the
// latest request of either kind.
void PlayerUpgradesManager::_TryRewardAds_PlayerCapacity(bool useTicket) {
    if (useTicket) {
        UpgradePopup(PopupActionType::upPlayerCapacity_used_Tickets);
    } else {
        UpgradePopup(PopupActionType::upPlayerCapacity_used_Ads);
        SetAdvertContext(false);
        AnalyticController::RvClicked();
        AnalyticController::RvOffer("LevelUpPopUp", "UpgradePlayerCapacity", "", "unlimited");
    }
    useTicketCur = useTicket;
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        adverts->ShowRewardedAds(RewardedAdvType::Upgrade_Player_Capacity, RV_premCapUpg, useTicket,
                                 AdvertWatched);
    } else {
        engine::Debug::LogWarning("PlayerUpgradesManager: the level has no rewarded advert manager");
    }
}

// Shared end of both Add methods. It hides just the upgrade panel; the level-up window around the
// offer stays until the delayed ClosePlayerLevelUp runs.
void PlayerUpgradesManager::On_Upgrade_Press() {
    if (SoundManager* sound = soundManager_.get()) sound->RandomizeSfx2(sound->reward);
    if (engine::GameObject* panel = playerLevelUpHolder.get()) panel->SetActive(false);
    Invoke(&PlayerUpgradesManager::ClosePlayerLevelUp, kCloseDelay);
}

void PlayerUpgradesManager::ClosePlayerLevelUp() {
    GUIManager::ClickFeedback(soundManager_.get(), guiManager_.get());
    if (engine::GameObject* window = levelUpHolder.get()) window->SetActive(false);
    if (PlayerController* p = player.get()) {
        if (const engine::GameObject* fx = upgradeFX.get()) {
            engine::Transform& at = p->gameObject().transform();
            if (engine::GameObject* copy =
                    engine::Instantiate(*fx, at.position(), engine::Quaternion::identity)) {
                // Attaching the copy to the player with its world position kept lets the effect
                // follow the player as they walk.
                copy->transform().SetParent(&at, true);
            }
        }
    }
    const BuildingVariationUI* variations = BuildingVariationUI::instance.get();
    const engine::GameObject* panel = variations ? variations->buildingPanel.get() : nullptr;
    const bool variationOpen = panel && panel->activeInHierarchy();
    // An open building panel keeps the camera from being sent to the task; a missing variation UI
    // counts as closed.
    if (!variationOpen) {
        if (TaskUIManager* tasks = taskUIManager.get()) tasks->DelayNavigateToTask(1.5f);
    }
    AnalyticController::PopupAction(OfferType::levelUp, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::close);
}

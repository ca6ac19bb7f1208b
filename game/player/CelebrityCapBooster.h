#pragma once
// The celebrity capacity booster: offered while a celebrity signs posters, it adds 6 to the carry
// capacity for its active time and makes the current signing a sure win. Paid by an advert, a skip
// ticket, gems, film tickets or for free; a booster reward of its kind starts it too. Not a map
// booster, and nothing is saved.

#include "game/player/Booster.h"
#include "game/player/BoosterCommon.h"
#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Slider;
class Text;
} // namespace engine
class HardCurrencyButton;
class PlayerStats;
class RewardedAdvTrigger;

class CelebrityCapBooster : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> booster;
    engine::Ref<PlayerStats> playerStats; // the player's when unset
    int32_t bonusCapacity = 6;
    engine::Ref<engine::GameObject> upgradeFX;
    engine::Ref<Booster> capBoosterData; // only activeTime is read
    engine::Ref<engine::GameObject> buttonActivate;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Slider> durationSlider;
    engine::Ref<engine::Text> durationSliderText;
    engine::Ref<engine::GameObject> durationSliderHolder;
    engine::Ref<engine::GameObject> tutorialHand;
    std::string RV_capBoost = "RV_capBoost";
    int32_t amountMultiplier = 2; // film tickets per gem when no ticket button is set
    // The price buttons whose debits the reports name (3 gems and 3 x amountMultiplier film
    // tickets when unset).
    engine::Ref<HardCurrencyButton> gemsButton;
    engine::Ref<HardCurrencyButton> filmTicketsButton;
    // Receives the outcome of this booster's adverts alone (the map capacity booster asks for the
    // same advert type); unset: the type-wide request.
    engine::Ref<RewardedAdvTrigger> rewardTrigger;

    // ---- state ----
    bool IsBoosterActive = false;
    engine::Ref<engine::Animator> panelAnim; // the panel's, taken at the first run
    float activeTimer = 0.0f;
    float activeTimeProgress = 0.0f;
    bool useTicketCur = false;

    void Start() override;
    void Update() override;

    // The effect; also what a booster reward of type CapBooster starts.
    void _ActivateBooster();
    void _ShowBooster();
    void _HideBooster();
    void _ShowPanelUI();
    void HidePanelUI();
    void _HidePanelUI();
    void _TryRewardAds(bool useTicket);
    void _TakeRewardAds();
    // The price buttons have taken the payment already.
    void _TakeRewardGems();
    void _TakeRewardFilmTickets();
    void _TakeRewardFree();

private:
    float ActiveTime() const;
    void ShowCountdown(bool shown);
    void ReportPayment(PopupActionType action);

    BoosterPanelPause pause_;
};

/*
 * Takes one capacity boost from offer to expiry. _ShowPanelUI opens the panel and takes a pause, a
 * payment handler reports how it was paid, and _ActivateBooster applies the effect and sets
 * IsBoosterActive. From then on Update advances activeTimer until ActiveTime has passed and clears
 * the state. The advert path is split in two: _TryRewardAds closes the panel and asks for the
 * advert, _TakeRewardAds grants the boost, and useTicketCur carries the ticket choice between
 * them.
 */
#include "game/player/CelebrityCapBooster.h"

#include "game/player/PlayerStats.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

void ReportPopup(PopupOpenType open, PopupEntryPoint entry, PopupActionType action) {
    AnalyticController::PopupAction(OfferType::boosterCapacity, open, entry, action);
}

void SpentBoosters(CurrencyType currency, int amount) {
    BoosterCommon::ReportSpent(TransactionSources::Capacity, currency, amount);
}

} // namespace

// Without a data asset the boost lasts 60 seconds.
float CelebrityCapBooster::ActiveTime() const {
    const Booster* data = capBoosterData.get();
    return data ? data->activeTime : 60.0f;
}

void CelebrityCapBooster::Start() {
    if (engine::GameObject* p = panel.get()) {
        if (auto* anim = p->GetComponent<engine::Animator>())
            panelAnim = engine::Ref<engine::Animator>(*anim);
    }
}

// Expiry is tested after the countdown is drawn, so the holder is hidden one frame later, by the
// idle branch. Only the countdown state is reset here; the length of the capacity boost was handed
// to PlayerStats at activation.
void CelebrityCapBooster::Update() {
    if (!IsBoosterActive) {
        ShowCountdown(false);
        return;
    }
    activeTimer += engine::Time::deltaTime;
    ShowCountdown(true);
    if (activeTimer > ActiveTime()) {
        activeTimer = 0.0f;
        activeTimeProgress = 0.0f;
        IsBoosterActive = false;
    }
}

// With an active time of 60 and a timer of 15, progress is 1 - 15/60 = 0.75 and the label gets 45.
// The check on active avoids a division by zero. While idle the timer is 0, so the hidden slider
// rests at full.
void CelebrityCapBooster::ShowCountdown(bool shown) {
    const float active = ActiveTime();
    activeTimeProgress = active > 0.0f ? 1.0f - activeTimer / active : 0.0f;
    if (engine::GameObject* holder = durationSliderHolder.get()) holder->SetActive(shown);
    if (engine::Slider* slider = durationSlider.get()) slider->SetValue(activeTimeProgress);
    if (!shown) return;
    if (engine::Text* label = durationSliderText.get())
        label->SetText(BoosterCommon::RemainingLabel(active > 0.0f ? active - activeTimer : 0.0f));
}

// The same ActiveTime goes to the stats and drives the countdown in Update, which keeps the bar in
// step with the capacity. Each reference is optional, and a missing one skips just its own step.
void CelebrityCapBooster::_ActivateBooster() {
    if (engine::GameObject* button = buttonActivate.get()) button->SetActive(false);
    if (PlayerStats* stats = BoosterCommon::Stats(playerStats))
        stats->BoostCapacityAmount(bonusCapacity, ActiveTime());
    if (CelebrityWorkController* signing = CelebrityWorkController::instance.get())
        signing->randomWinChance = 100;
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    BoosterCommon::PlaceOnPlayer(upgradeFX);
    _HideBooster();
    IsBoosterActive = true;
    BoosterCommon::CountUsedBooster();
    // Only the pause this booster's panel took: a reward granted with no panel open releases none.
    pause_.Release();
}

void CelebrityCapBooster::_ShowBooster() {
    if (engine::GameObject* b = booster.get()) b->SetActive(true);
}

void CelebrityCapBooster::_HideBooster() {
    if (engine::GameObject* b = booster.get()) b->SetActive(false);
}

void CelebrityCapBooster::_ShowPanelUI() {
    BoosterCommon::Sfx(&SoundManager::bonus, false);
    BoosterCommon::Haptic();
    if (engine::GameObject* p = panel.get()) p->SetActive(true);
    if (engine::Animator* anim = panelAnim.get()) anim->Play("Pop");
    pause_.Take();
    ReportPopup(PopupOpenType::entryZone, PopupEntryPoint::automatic, PopupActionType::open);
    const engine::GameObject* hand = tutorialHand.get();
    // The advert counts as available only when the player has no coupon left and the tutorial hand
    // is not on screen. The static fields are filled before the report is sent.
    if (EconomicManager::couponsAmount() < 1 && !(hand && hand->activeInHierarchy())) {
        AnalyticController::area_Rv = TransactionSources::Hall;
        AnalyticController::location_Rv = "RV_capBoost";
        AnalyticController::locationDetailed_Rv = "Boosters: Capacity";
        AnalyticController::RvAvailable();
    }
}

void CelebrityCapBooster::HidePanelUI() {
    BoosterCommon::ClosePanel(panel, pause_);
}

// Closing by choice is reported; the advert path uses HidePanelUI instead, so accepting an advert
// is not also reported as a closed panel.
void CelebrityCapBooster::_HidePanelUI() {
    HidePanelUI();
    BoosterCommon::ReportPanelClosed(OfferType::boosterCapacity);
}

void CelebrityCapBooster::ReportPayment(PopupActionType action) {
    BoosterCommon::ReportPayment(OfferType::boosterCapacity, action);
}

void CelebrityCapBooster::_TryRewardAds(bool useTicket) {
    HidePanelUI();
    BoosterCommon::ReportAdvertChoice(OfferType::boosterCapacity, useTicket, "CapacityBoosterPopUp",
                                      "CapacityBooster");
    // Stored before the request, so the value is in place however soon the outcome arrives.
    useTicketCur = useTicket;
    BoosterCommon::RequestAdvert(rewardTrigger.get(), RewardedAdvType::Booster_Capacity, RV_capBoost,
                                 useTicket, [] {
                                     AnalyticController::reward_Rv = 0;
                                     AnalyticController::currencyName_Rv = CurrencyType::None;
                                     AnalyticController::currency_Rv = "None";
                                     AnalyticController::RvWatched();
                                 });
}

// Only a skip ticket counts as spent, as one coupon; a watched advert reports no spending.
void CelebrityCapBooster::_TakeRewardAds() {
    _ActivateBooster();
    if (useTicketCur) SpentBoosters(CurrencyType::coupons, 1);
}

void CelebrityCapBooster::_TakeRewardGems() {
    ReportPayment(PopupActionType::accepted_used_Gems);
    _ActivateBooster();
    const HardCurrencyButton* button = gemsButton.get();
    SpentBoosters(CurrencyType::gems, button ? button->Price() : 3);
}

void CelebrityCapBooster::_TakeRewardFilmTickets() {
    ReportPayment(PopupActionType::accepted_used_FilmTickets);
    _ActivateBooster();
    // The button's own price is used as it stands. The multiplier belongs to the fallback alone: 3
    // * 2 = 6 tickets by default.
    const HardCurrencyButton* button = filmTicketsButton.get();
    SpentBoosters(CurrencyType::filmTickets, button ? button->Price() : 3 * amountMultiplier);
}

void CelebrityCapBooster::_TakeRewardFree() {
    ReportPayment(PopupActionType::accepted_used_Free);
    _ActivateBooster();
}

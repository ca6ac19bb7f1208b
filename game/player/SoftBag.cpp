/*
 * Runs the cash bag in one of two modes set by softbagType: a UI button that comes and goes on
 * timers, or a bag on the map moved by MapBoosterCycle. Both use the same panel: _ShowPanelUI
 * prices the bag and takes the pause, and the advert, gem and film-ticket methods all end in
 * TakeReward, which pays out. currentSoftBagValue is the shared figure behind the panel label, the
 * payment and the reports; GetPrice, ShowBoosterInZone and _ShowPanelUI each recompute it.
 */
#include "game/player/SoftBag.h"

#include "game/events/DailyEventTracker.h"
#include "game/events/GC_Block_SoftBag_UI.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/player/MapBoosterCycle.h"
#include "game/player/SoftBagButton.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/PriceMonitor.h"
#include "game/state/SaveLoadSystem.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace {

// The cycle object is built anew for each call and then dropped, so its progress has to live in
// the bag's own fields passed here.
MapBoosterCycle CycleOf(SoftBag& b) {
    return {b.softBagReady, b.softBagAppeared, b.softBagChangePosReady, b.softBagTimerAppear,
            b.softBagTimerPosition};
}

void ReportPopup(PopupOpenType open, PopupEntryPoint entry, PopupActionType action) {
    AnalyticController::PopupAction(OfferType::boosterSoftBag, open, entry, action);
}

void SpentBoosters(CurrencyType currency, int amount) {
    BoosterCommon::ReportSpent(TransactionSources::SoftBag, currency, amount);
}

// Returns null both without a manager and while its event is not ready, so callers need a single
// test.
GC_Pass_Manager* RunningEvent() {
    GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    return pass && pass->IsGcEventReady() ? pass : nullptr;
}

} // namespace

void RegisterSoftbagType() {
    engine::TypeRegistry::Enum<SoftbagType>("SoftbagType", {{"UI", 0}, {"OnMap", 1}});
}

std::string SoftBag::Key() {
    return std::string(PREFIX) + SUFFIX + SaveLoadSystem::GetSceneID();
}

// Until this delay ends Update does not step the map cycle and ShowBoosterInZone refuses every
// zone.
engine::Sequence SoftBag::MapAppearAfter(float seconds) {
    co_await engine::Seconds(seconds);
    softBagReady = true;
    softBagAppeared = true;
}

engine::Sequence SoftBag::ShowButtonAfter(float seconds) {
    co_await engine::Seconds(seconds);
    SetUISoftBag(true);
}

void SoftBag::Start() {
    // The booster data may be missing; each delay and price then falls back to the literal beside
    // it.
    const Booster* data = Data();
    if (softbagType == SoftbagType::UI) {
        if (SoftBagButton* button = softBagButton.get()) {
            // The click handler may outlive the bag, so it holds a Ref and looks the bag up on
            // each click instead of capturing this.
            engine::Ref<SoftBag> self(*this);
            button->OnButtonClick([self] {
                if (SoftBag* bag = self.get()) bag->_ShowPanelUI();
            });
        }
        StartCoroutine(ShowButtonAfter(data ? data->UIappearDelay : 240.0f));
    } else {
        StartCoroutine(MapAppearAfter(data ? data->firstAppearDelay : 150.0f));
    }
    // The fallback of 5 has to agree with the one in _TakeRewardCrystal, or the price on the
    // button and the reported amount would differ.
    for (const auto& ref : hardCurrencyButtons) {
        if (HardCurrencyButton* button = ref.get()) button->needAmount = data ? data->crystalsPrice : 5;
    }
}

void SoftBag::Update() {
    const Booster* data = Data();
    const float dt = engine::Time::deltaTime;
    if (softbagType == SoftbagType::OnMap) {
        if (softBagAppeared) CycleOf(*this).Step(softBag.get(), data ? data->positionChangeDelay : 24.0f, dt);
        return;
    }
    const float activeTime = data ? data->UIactiveTime : 30.0f;
    const float appearDelay = data ? data->UIappearDelay : 240.0f;
    // Two phases with a timer each, the finished one being zeroed at the switch. Left alone with
    // the fallback values, the button shows for just over 30 s, then stays hidden for just over
    // 240 s.
    if (softBagUIAppeared) {
        softBagTimerUIActive += dt;
        if (SoftBagButton* button = softBagButton.get()) button->UpdateTime(softBagTimerUIActive, activeTime);
        if (softBagTimerUIActive > activeTime) {
            softBagTimerUIActive = 0.0f;
            SetUISoftBag(false);
        }
    } else {
        softBagTimerUIAppear += dt;
        if (softBagTimerUIAppear > appearDelay) {
            softBagTimerUIAppear = 0.0f;
            SetUISoftBag(true);
        }
    }
}

// More than a getter: it also overwrites currentSoftBagValue, the sum that TakeReward pays.
int SoftBag::GetPrice() {
    AssignSoftBagValue();
    return currentSoftBagValue;
}

void SoftBag::AssignSoftBagValue() {
    PriceMonitor* prices = PriceMonitor::instance.get();
    currentSoftBagValue = prices ? prices->GetActualPrice() : PriceMonitor::kMinValue;
}

void SoftBag::ShowBoosterInZone(engine::Transform& zone) {
    if (!softBagReady) return;
    AssignSoftBagValue();
    if (CycleOf(*this).Offer(softBag.get(), zone, spawnRadius)) {
        OnChangeLocation.Invoke();
        // Armed by a successful placement and cleared by the next panel opening, so reopening the
        // panel for the same placement does not report again.
        readyToSendRvAvailableAnalytic = true;
    }
}

void SoftBag::_ShowPanelUI() {
    // Comes before the label below, which prints the stored value.
    AssignSoftBagValue();
    if (engine::GameObject* p = panel.get()) p->SetActive(true);
    if (engine::Animator* anim = panelAnim.get()) anim->Play("Pop");
    if (engine::Text* label = panelReward.get())
        label->SetText("$" + Formatting::FormatPrice(currentSoftBagValue));
    for (const auto& ref : hardCurrencyButtons) {
        if (HardCurrencyButton* button = ref.get()) button->UpdateUI();
    }
    InitGCBlock();
    // Held while the panel is up; TakeReward releases it, and HidePanelUI passes it to ClosePanel.
    pause_.Take();
    BoosterCommon::Sfx(&SoundManager::bonus, false);
    BoosterCommon::Haptic();
    ReportPopup(PopupOpenType::entryZone, PopupEntryPoint::automatic, PopupActionType::open);
    // Advert availability is reported only when the player has no coupon, but the flag is cleared
    // either way.
    if (readyToSendRvAvailableAnalytic) {
        if (EconomicManager::couponsAmount() < 1) {
            AnalyticController::area_Rv = TransactionSources::Hall;
            AnalyticController::location_Rv = "RV_softBag";
            AnalyticController::locationDetailed_Rv = "Boosters: SoftBag";
            AnalyticController::RvAvailable();
        }
        readyToSendRvAvailableAnalytic = false;
    }
}

void SoftBag::HidePanelUI() {
    BoosterCommon::ClosePanel(panel, pause_);
}

// Adds the closing report to HidePanelUI. _TryRewardAds uses the silent version, because choosing
// an advert is reported as a choice and not as a closing.
void SoftBag::_HidePanelUI() {
    HidePanelUI();
    BoosterCommon::ReportPanelClosed(OfferType::boosterSoftBag);
}

void SoftBag::ReportPayment(PopupActionType action) {
    BoosterCommon::ReportPayment(OfferType::boosterSoftBag, action);
}

void SoftBag::_TryRewardAds(bool useTicket) {
    HidePanelUI();
    BoosterCommon::ReportAdvertChoice(OfferType::boosterSoftBag, useTicket, "SoftBagPopUp", "SoftBag");
    // Remembered for _TakeRewardAds, which runs later and has no argument to tell a ticket from an
    // advert.
    useTicketCur = useTicket;
    // Copied so that the callback needs no access to the bag and reports the value as it stood at
    // the request.
    const int32_t value = currentSoftBagValue;
    BoosterCommon::RequestAdvert(
        rewardTrigger.get(), RewardedAdvType::Booster_Cash, RV_softBag, useTicket, [value] {
            const CurrencyType cash = EconomicManager::GetCashType();
            AnalyticController::reward_Rv = value;
            AnalyticController::currencyName_Rv = cash;
            AnalyticController::currency_Rv = EconomicManager::CurrencyCategoryByType(cash);
            AnalyticController::RvWatched();
        });
}

// With a ticket, one coupon is reported as spent and the income counts under boosters; after a
// watched advert nothing is spent and the income counts under RV.
void SoftBag::_TakeRewardAds() {
    TakeReward();
    if (useTicketCur) SpentBoosters(CurrencyType::coupons, 1);
    ReportIncome(useTicketCur ? TransactionCategories::boosters : TransactionCategories::RV);
}

void SoftBag::_TakeRewardCrystal() {
    ReportPayment(PopupActionType::accepted_used_Gems);
    TakeReward();
    SendAnalytics_GetSoftBagHard(CurrencyType::gems, Data() ? Data()->crystalsPrice : 5);
}

void SoftBag::_TakeRewardFilmTickets() {
    ReportPayment(PopupActionType::accepted_used_FilmTickets);
    TakeReward();
    // The film-ticket price is the gem price times amountMultiplier; without booster data that is
    // 5 times the multiplier.
    SendAnalytics_GetSoftBagHard(CurrencyType::filmTickets,
                                 (Data() ? Data()->crystalsPrice : 5) * amountMultiplier);
}

void SoftBag::SendAnalytics_GetSoftBagHard(CurrencyType currency, int amount) {
    SpentBoosters(currency, amount);
    ReportIncome(TransactionCategories::boosters);
}

void SoftBag::ReportIncome(TransactionCategories category) {
    AnalyticController::IncomeTransaction(EconomicManager::GetCashType(), currentSoftBagValue, category,
                                          TransactionSources::SoftBag, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
}

// Withdraws the bag first, then pays. Neither mode's withdrawal is given currentSoftBagValue, so
// the sum shown on the panel is the sum added and the one the callers report afterwards.
void SoftBag::TakeReward() {
    if (softbagType == SoftbagType::UI) {
        SetUISoftBag(false);
    } else {
        CycleOf(*this).Take(softBag.get());
    }
    EconomicManager::AddCurrency(EconomicManager::GetCashType(), currentSoftBagValue, false);
    BoosterCommon::PlaceOnPlayer(upgradeFX);
    OnTakeReward.Invoke();
    // The advert path has already closed the panel in _TryRewardAds; for gems and film tickets
    // this is where it goes.
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    BoosterCommon::Sfx(&SoundManager::reward, true);
    MapBoosterCycle::Detach(softBag.get());
    if (DailyEventTracker* tracker = DailyEventTracker::instance.get()) {
        tracker->IncrementTask(DailyTaskType::UsedBoostersAmount, 1);
        tracker->IncrementTask(DailyTaskType::PickupMoneyAmount, currentSoftBagValue);
    }
    if (GC_Pass_Manager* pass = RunningEvent()) {
        pass->AddItem(GC_Data_Pass::GetInterpolateSoftBagAmount(), TransactionSources::SoftBag, false);
    }
    pause_.Release();
}

void SoftBag::InitGCBlock() {
    GC_Pass_Manager* pass = RunningEvent();
    if (!pass) {
        // Hidden explicitly, since the block may still be active from an opening during an event.
        SetActiveGCBlock(false);
        return;
    }
    SetActiveGCBlock(true);
    _gcDataPass = pass->GCDataCurrent->GCDataPass();
    GC_Block_SoftBag_UI* block = _gcPassBlock.get();
    if (block && _gcDataPass) block->Init(*_gcDataPass);
}

void SoftBag::SetActiveGCBlock(bool active) {
    if (GC_Block_SoftBag_UI* block = _gcPassBlock.get()) block->gameObject().SetActive(active);
}

void SoftBag::SetUISoftBag(bool state) {
    // Set before the button check, so the timers in Update keep alternating even without a button.
    softBagUIAppeared = state;
    SoftBagButton* button = softBagButton.get();
    if (!button) return;
    button->gameObject().SetActive(state);
    if (state) {
        PriceMonitor* prices = PriceMonitor::instance.get();
        // This price goes to the button only. The panel computes its own on opening, so the two
        // can differ if the reference price moves in between.
        button->UpdateValue(prices ? prices->GetActualPrice() : PriceMonitor::kMinValue);
    }
}

// Gives the same state as MapAppearAfter, without the wait.
void SoftBag::SetSoftBagReady() {
    softBagReady = true;
    softBagAppeared = true;
}

void SoftBag::ForceOpen() {
    SetEnabled(true);
    Save();
}

void SoftBag::AddToSavables() {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
}

void SoftBag::Save() {
    BoosterSwitch::Save(Key(), enabled());
}

void SoftBag::Load() {
    const bool on = BoosterSwitch::Load(Key());
    SetEnabled(on);
    if (!on) return;
    // The delay begun by Start would otherwise run on beside the new one. On the map this replaces
    // the first-appearance wait, 150 s by fallback, with the shorter reload wait of 50 s.
    StopAllCoroutines();
    const Booster* data = Data();
    if (softbagType == SoftbagType::UI)
        StartCoroutine(ShowButtonAfter(data ? data->UIappearDelay : 240.0f));
    else
        StartCoroutine(MapAppearAfter(data ? data->sceneReloadAppearDelay : 50.0f));
}

void SoftBag::ResetSave() {
    BoosterSwitch::Reset(Key());
}

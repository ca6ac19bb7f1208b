/*
 * Runs a timed speed ride from map pick-up to dismount. After a first wait, Update steps the
 * shared map cycle and zones offer the pick-up; the panel then leads to a payment handler, and
 * each handler mounts the player through SetMonoWheelActive(true). From there Update counts the
 * ride and dismounts through the same method with false. wheelDisabled blocks both the update and
 * the offers. A separate small component switches the wheel's smoke by player speed.
 */
#include "game/player/MonoWheel.h"

#include "game/player/CharacterReferences.h"
#include "game/player/MapBoosterCycle.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/ui/HardCurrencyButton.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"
#include "platform/present/ParticleSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// The view is filled by position, so the order must match the struct's fields; two swapped flags
// would still compile.
MapBoosterCycle CycleOf(MonoWheel& w) {
    return {w.wheelReady, w.wheelAppeared, w.wheelChangePosReady, w.wheelTimerAppear, w.wheelTimerPosition};
}

void ReportPopup(PopupOpenType open, PopupEntryPoint entry, PopupActionType action) {
    AnalyticController::PopupAction(OfferType::boosterMonoWheel, open, entry, action);
}

void SpentBoosters(CurrencyType currency, int amount) {
    AnalyticController::SpentTransaction(currency, amount, TransactionCategories::boosters,
                                         TransactionSources::MonoWheel, SourceType::Optional,
                                         TransactionSources::UI);
}

} // namespace

std::string MonoWheel::Key() {
    return std::string(PREFIX) + SUFFIX + SaveLoadSystem::GetSceneID();
}

// Update, the countdown and the speed boost all take the duration from here, so they agree even on
// the 60-second fallback.
float MonoWheel::ActiveTime() const {
    const Booster* data = wheelData.get();
    return data ? data->activeTime : 60.0f;
}

int32_t MonoWheel::CrystalsPrice() const {
    const Booster* data = wheelData.get();
    return data ? data->crystalsPrice : 5;
}

engine::Sequence MonoWheel::AppearAfterFirstDelay() {
    const Booster* data = wheelData.get();
    co_await engine::Seconds(data ? data->firstAppearDelay : 150.0f);
    // From here Update steps the cycle. wheelChangePosReady starts out true, so the first offer
    // also places the pick-up.
    wheelReady = true;
    wheelAppeared = true;
}

void MonoWheel::Start() {
    charRefs = CharacterReferences::instance;
    for (const auto& ref : hardCurrencyButtons) {
        // The buttons get the same price that _UseBoosterCrystals later reports as spent.
        if (HardCurrencyButton* button = ref.get()) button->needAmount = CrystalsPrice();
    }
    StartCoroutine(AppearAfterFirstDelay());
}

void MonoWheel::Update() {
    if (wheelDisabled) return;
    // The map cycle stands still during a ride: this branch returns before Step, so the wait for
    // the next pick-up starts only after the dismount.
    if (isWheelActive) {
        wheelTimerActive += engine::Time::deltaTime;
        ShowDurationSlider(true);
        if (wheelTimerActive > ActiveTime()) {
            ShowDurationSlider(false);
            SetMonoWheelActive(false);
            wheelTimerActive = 0.0f;
        }
        return;
    }
    const Booster* data = wheelData.get();
    // Without this check the cycle's own timer, 24 seconds by default, would bring the wheel out
    // well before the first wait of 150 seconds has passed.
    if (wheelAppeared)
        CycleOf(*this).Step(wheelOnScene.get(), data ? data->positionChangeDelay : 24.0f,
                            engine::Time::deltaTime);
}

void MonoWheel::ShowBoosterInZone(engine::Transform& zone) {
    if (wheelDisabled) return;
    if (CycleOf(*this).Offer(wheelOnScene.get(), zone, spawnRadius)) OnChangeLocation.Invoke();
}

// Covers the case where no avatar was published yet when Start ran.
void MonoWheel::TakeAvatar() {
    if (!charRefs) charRefs = CharacterReferences::instance;
}

// Common path for mounting and dismounting. The pick-up is taken and the panel closed in both
// cases, so a ride that starts without the panel leaves the same state. The panel is hidden
// directly rather than through HidePanelUI, which would add a haptic pulse and a click sound.
void MonoWheel::SetMonoWheelActive(bool state) {
    TakeAvatar();
    CycleOf(*this).Take(wheelOnScene.get());
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    MapBoosterCycle::Detach(wheelOnScene.get());
    const CharacterReferences* avatar = charRefs.get();
    wheelOnPlayer = avatar ? avatar->monowheel : engine::Ref<engine::GameObject>();
    if (engine::GameObject* wheel = wheelOnPlayer.get()) wheel->SetActive(state);
    playerAnimator = avatar ? avatar->animator : engine::Ref<engine::Animator>();
    isWheelActive = state;
    // Only the pause this booster's panel took; an advert or another panel keeps theirs.
    pause_.Release();
    if (state) {
        if (engine::Animator* anim = playerAnimator.get()) anim->SetBool("Monobike", true);
        // The stats receive the ride's full duration and end the boost themselves, so the dismount
        // branch leaves the speed alone.
        if (PlayerStats* stats = BoosterCommon::Stats(playerStats))
            stats->BoostSpeed(speedMultiplier, ActiveTime());
        OnBoosterStart.Invoke();
        BoosterCommon::CountUsedBooster();
    } else {
        if (engine::Animator* anim = playerAnimator.get()) anim->SetBool("Monobike", false);
        OnBoosterEnd.Invoke();
    }
}

void MonoWheel::_ActivateBooster() {
    SetMonoWheelActive(true);
    pause_.Release();
}

void MonoWheel::DisableMonoWheel() {
    // Set first, so that zones and Update already refuse the wheel while the rest is torn down.
    wheelDisabled = true;
    // Before the first appearance with no ride running there is nothing to take away, and
    // OnBoosterEnd is not raised. The isWheelActive test covers a free ride granted during that
    // first wait.
    if (isWheelActive || wheelAppeared) SetMonoWheelActive(false);
    ShowDurationSlider(false);
    // Ended at once, as the stats' own revert would.
    if (PlayerStats* stats = BoosterCommon::Stats(playerStats)) stats->ReturnSpeedBack();
    SetEnabled(false);
}

void MonoWheel::ShowDurationSlider(bool state) {
    if (engine::GameObject* holder = durationSliderHolder.get()) holder->SetActive(state);
    if (!state) return;
    const float active = ActiveTime();
    // The bar runs from full to empty: 15 seconds into a 60-second ride it shows 1 - 15/60 = 0.75
    // and the label gets 45. A duration of zero would divide by zero, so it shows an empty bar
    // instead.
    if (active > 0.0f) {
        activeTimeProgress = 1.0f - wheelTimerActive / active;
    } else {
        activeTimeProgress = 0.0f;
    }
    if (engine::Slider* slider = durationSlider.get()) slider->SetValue(activeTimeProgress);
    if (engine::Text* label = durationSliderText.get())
        label->SetText(BoosterCommon::RemainingLabel(active > 0.0f ? active - wheelTimerActive : 0.0f));
}

void MonoWheel::_ShowPanelUI() {
    // Refreshed before the panel is shown, so it opens with current button states.
    for (const auto& ref : hardCurrencyButtons) {
        if (HardCurrencyButton* button = ref.get()) button->UpdateUI();
    }
    BoosterCommon::Sfx(&SoundManager::bonus, false);
    BoosterCommon::Haptic();
    if (engine::GameObject* p = panel.get()) p->SetActive(true);
    if (engine::Animator* anim = panelAnim.get()) anim->Play("Pop");
    // Held until HidePanelUI or SetMonoWheelActive releases it; a new way of closing the panel
    // must release it too.
    pause_.Take();
    ReportPopup(PopupOpenType::entryZone, PopupEntryPoint::mainUI, PopupActionType::open);
    // The advert offer is reported only when the player has no coupon. RvAvailable takes no
    // arguments, so the static fields are filled in before the call.
    if (EconomicManager::couponsAmount() < 1) {
        AnalyticController::area_Rv = TransactionSources::Hall;
        AnalyticController::location_Rv = RV_speedBoost;
        AnalyticController::locationDetailed_Rv = "Boosters: Speed";
        AnalyticController::RvAvailable();
    }
}

void MonoWheel::HidePanelUI() {
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    pause_.Release();
    BoosterCommon::Haptic();
    BoosterCommon::Sfx(&SoundManager::buttonClick, true);
}

void MonoWheel::_HidePanelUI() {
    HidePanelUI();
    ReportPopup(PopupOpenType::requiredClick, PopupEntryPoint::windowUI, PopupActionType::close);
}

void MonoWheel::_TryRewardAds(bool useTicket) {
    // Closes without the report that _HidePanelUI sends, since the player has not declined;
    // ReportPayment reports the close once the ride is granted.
    HidePanelUI();
    if (!useTicket) {
        AnalyticController::RvClicked();
        AnalyticController::RvOffer("MonoWheelBoosterPopUp", "SpeedBooster", "", "unlimited");
    }
    // _UseBoosterAds takes no argument and reads this to tell a coupon from a watched advert, so
    // it is set before the request goes out.
    useTicketCur = useTicket;
    BoosterCommon::RequestAdvert(nullptr, RewardedAdvType::Booster_Speed, RV_speedBoost, useTicket, [] {
        AnalyticController::reward_Rv = 0;
        AnalyticController::currencyName_Rv = CurrencyType::None;
        AnalyticController::currency_Rv = "None";
        AnalyticController::RvWatched();
    });
}

// Sends two reports for one payment: the player's choice, then the panel closing by itself as a
// result.
void MonoWheel::ReportPayment(PopupActionType action) {
    ReportPopup(PopupOpenType::requiredClick, PopupEntryPoint::windowUI, action);
    ReportPopup(PopupOpenType::auto_, PopupEntryPoint::automatic, PopupActionType::close);
}

void MonoWheel::_UseBoosterAds() {
    SetMonoWheelActive(true);
    BoosterCommon::PlaceOnPlayer(upgradeFX);
    if (useTicketCur) {
        SpentBoosters(CurrencyType::coupons, 1);
        ReportPayment(PopupActionType::accepted_used_Tickets);
    } else {
        ReportPayment(PopupActionType::accepted_used_Ads);
    }
}

void MonoWheel::_UseBoosterCrystals() {
    SetMonoWheelActive(true);
    BoosterCommon::Haptic();
    BoosterCommon::Sfx(&SoundManager::buttonClick, true);
    SpentBoosters(CurrencyType::gems, CrystalsPrice());
    ReportPayment(PopupActionType::accepted_used_Gems);
}

void MonoWheel::_UseBoosterFilmTickets() {
    SetMonoWheelActive(true);
    BoosterCommon::Haptic();
    BoosterCommon::Sfx(&SoundManager::buttonClick, true);
    // The ticket price is derived from the crystal price: 5 crystals at a multiplier of 2 are
    // reported as 10 tickets.
    SpentBoosters(CurrencyType::filmTickets, CrystalsPrice() * amountMultiplier);
    ReportPayment(PopupActionType::accepted_used_FilmTickets);
}

// Sets the same flags as the end of the first wait, so the next zone can offer the wheel at once.
void MonoWheel::SetWheelReady() {
    wheelReady = true;
    wheelAppeared = true;
}

void MonoWheel::AddToSavables() {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
}

void MonoWheel::Save() {
    // DisableMonoWheel turns the component off, so storing the enabled state is what carries a
    // permanent disable into later sessions.
    BoosterSwitch::Save(Key(), enabled());
}

void MonoWheel::Load() {
    const bool on = BoosterSwitch::Load(Key());
    SetEnabled(on);
    if (!on) return;
    // Drops a wait already under way, such as the one from Start; otherwise two would run and the
    // older one would end the wait early.
    StopAllCoroutines();
    StartCoroutine(AppearAfterFirstDelay());
}

void MonoWheel::ResetSave() {
    BoosterSwitch::Reset(Key());
}

void MonobikeSmoke::FixedUpdate() {
    engine::ParticleSystem* smoke = moveSmoke.get();
    const PlayerController* player = playerController.get();
    if (!smoke || !player) return;
    const bool fast = player->curMoveSpeed() > 0.5f;
    // The isPlaying checks limit Play and Stop to changes of state instead of repeating them every
    // physics step.
    if (fast && !smoke->isPlaying()) smoke->Play();
    if (!fast && smoke->isPlaying()) smoke->Stop();
}

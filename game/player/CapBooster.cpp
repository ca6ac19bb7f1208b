/*
 * Takes the booster from a first wait, through offers on the map, to a timed boost. AppearAfter
 * opens the map cycle, which Update and ShowBoosterInZone then drive through MapBoosterCycle. The
 * gem, advert and direct routes meet in StartBooster, which raises the capacity and sets
 * IsCapBoosterActive. While that flag is set Update runs only the countdown, so the map cycle is
 * not stepped until the boost ends.
 */
#include "game/player/CapBooster.h"

#include "game/player/BoosterCommon.h"
#include "game/player/MapBoosterCycle.h"
#include "game/player/PlayerStats.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"

namespace {

// The values are matched by position: three flags, then two timers. Swapping two of the same type
// would still compile, so keep this order in step with MapBoosterCycle.
MapBoosterCycle CycleOf(CapBooster& b) {
    return {b.capBoosterReady, b.capBoosterAppeared, b.capBoosterChangePosReady, b.capBoosterTimerAppear,
            b.capBoosterTimerPosition};
}

} // namespace

float CapBooster::Delay() const {
    const Booster* data = capBoosterData.get();
    return data ? data->positionChangeDelay : 24.0f;
}

engine::Sequence CapBooster::AppearAfter(float seconds) {
    co_await engine::Seconds(seconds);
    // Update does not step the map cycle before capBoosterAppeared is true, so this wait holds
    // back the whole cycle.
    capBoosterReady = true;
    capBoosterAppeared = true;
}

void CapBooster::Start() {
    const Booster* data = capBoosterData.get();
    StartCoroutine(AppearAfter(data ? data->firstAppearDelay : 150.0f));
}

void CapBooster::Update() {
    if (IsCapBoosterActive) {
        capBoosterTimerActive += engine::Time::deltaTime;
        ShowCountdown(true);
        if (capBoosterTimerActive > capBoostDuration) {
            ShowCountdown(false);
            // The timer and the flag are cleared before the event, so a listener that starts a new
            // boost at once does not have its state wiped afterwards.
            capBoosterTimerActive = 0.0f;
            IsCapBoosterActive = false;
            OnBoosterEnd.Invoke();
        }
        return;
    }
    ShowCountdown(false);
    if (capBoosterAppeared) CycleOf(*this).Step(capBooster.get(), Delay(), engine::Time::deltaTime);
}

void CapBooster::ShowCountdown(bool shown) {
    if (engine::GameObject* holder = durationSliderHolder.get()) holder->SetActive(shown);
    // The share of time left: 15 s into a 60 s boost gives 1 - 0.25 = 0.75. A duration of zero or
    // less gives 0 instead of a division by zero.
    activeTimeProgress = capBoostDuration > 0.0f ? 1.0f - capBoosterTimerActive / capBoostDuration : 0.0f;
    if (engine::Slider* slider = durationSlider.get()) slider->SetValue(activeTimeProgress);
}

void CapBooster::ShowBoosterInZone(engine::Transform& zone) {
    if (CycleOf(*this).Offer(capBooster.get(), zone, spawnRadius)) OnChangeLocation.Invoke();
}

void CapBooster::_ShowPanelUI() {
    BoosterCommon::Sfx(&SoundManager::bonus, false);
    BoosterCommon::Haptic();
    if (engine::GameObject* p = panel.get()) p->SetActive(true);
    if (engine::Animator* anim = panelAnim.get()) anim->Play("Pop");
}

void CapBooster::_HidePanelUI() {
    BoosterCommon::Haptic();
    BoosterCommon::Sfx(&SoundManager::buttonClick, true);
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
}

// Only asks for the advert and closes the panel; the boost itself starts in _TakeRewardAds.
void CapBooster::_TryRewardAds(bool useTicket) {
    BoosterCommon::RequestAdvert(rewardTrigger.get(), RewardedAdvType::Booster_Capacity, RV_capBoost,
                                 useTicket, nullptr);
    if (!useTicket) AnalyticController::RvOffer("CapBoosterPopUp", "CapacityBooster", "", "unlimited");
    _HidePanelUI();
}

void CapBooster::_TakeRewardAds() {
    StartBooster();
}

void CapBooster::_TakeRewardCrystal() {
    const Booster* data = capBoosterData.get();
    const int32_t price = data ? data->crystalsPrice : 5;
    // The gems are taken only after the balance check passes, and the boost starts only if the
    // taking succeeds too.
    if (EconomicManager::IsEnoughGems(price) && EconomicManager::TryTakeGems(price)) StartBooster();
}

void CapBooster::ActivateBooster() {
    StartBooster();
}

void CapBooster::StartBooster() {
    MapBoosterCycle cycle = CycleOf(*this);
    cycle.Take(capBooster.get());
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
    MapBoosterCycle::Detach(capBooster.get());
    if (PlayerStats* stats = BoosterCommon::Stats(playerStats))
        stats->BoostCapacity(multiplier, capBoostDuration);
    IsCapBoosterActive = true;
    OnBoosterStart.Invoke();
    BoosterCommon::CountUsedBooster();
}

void CapBooster::SetCapBoosterReady() {
    capBoosterReady = true;
    capBoosterAppeared = true;
}

void CapBooster::AddToSavables() {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
}

void CapBooster::Save() {
    BoosterSwitch::Save(Key(), enabled());
}

void CapBooster::Load() {
    const bool on = BoosterSwitch::Load(Key());
    SetEnabled(on);
    if (!on) return;
    // Drops the wait begun by Start or an earlier Load, so that it cannot bring the booster out
    // ahead of the reload wait. Without an asset that wait is 50 s instead of the first run's 150
    // s.
    StopAllCoroutines();
    const Booster* data = capBoosterData.get();
    StartCoroutine(AppearAfter(data ? data->sceneReloadAppearDelay : 50.0f));
}

void CapBooster::ResetSave() {
    BoosterSwitch::Reset(Key());
}

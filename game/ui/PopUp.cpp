/*
 * Runs one offer window: its timed cycle, its button, and how it opens and closes. Start puts off
 * the setup, which for timed offers that are not yet bought calls CheckIfReady and starts a
 * countdown with one pass a second. Both share currentCycleStart and currentActiveEnd:
 * CheckIfReady sets them from stored time or from an event's schedule, and UpdateCountdown
 * compares them with the clock and asks for a new check once the end has passed. _ShowOffer and
 * CloseOffer move the window, and the methods around them report each action to analytics.
 */
#include "game/ui/PopUp.h"

#include "game/events/FilmFestivalManager.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/state/AnalyticController.h"
#include "game/state/OfflineIncomeScript.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/IAP_Activator.h"
#include "game/ui/Locale.h"
#include "game/ui/OfferDateText.h"
#include "game/ui/PopUpsManager.h"
#include "game/ui/ShopUIManager.h"
#include "lib/core/TextForm.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/services/Clock.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <optional>

namespace {

using TessalyUtilities::TextForm;

constexpr const char* kCollectorPurchasedKey = "collector_purchased";

// Prefers the reference cached by Start and falls back to the other one, so callers also work
// before Start has run or after the cached object is gone. Both can be empty, so callers must test
// the result.
template <class T> T* RefOr(const engine::Ref<T>& ref, const engine::Ref<T>& fallback) {
    T* value = ref.get();
    return value ? value : fallback.get();
}

std::optional<engine::DateTime> ReadStoredTime(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return OfferDateText::Parse(engine::PlayerPrefs::GetString(key));
}

// Hours as a span of whole seconds: the stored text keeps whole seconds, so the cycle in memory
// matches the one read back (0.01 h in single precision is 35.99999 s, stored as 35 otherwise).
engine::TimeSpan WholeSeconds(float hours) {
    return engine::TimeSpan::FromSeconds(std::round(static_cast<double>(hours) * 3600.0));
}

} // namespace

// Without an offerUIHolder the popup's own object serves as the window, so hiding the window then
// switches off the object that carries this component.
engine::GameObject& PopUp::Holder() {
    engine::GameObject* holder = offerUIHolder.get();
    return holder ? *holder : gameObject();
}

bool PopUp::IsOpen() const {
    const engine::GameObject* holder = offerUIHolder.get();
    return (holder ? holder : &gameObject())->activeSelf();
}

void PopUp::SetButton(bool shown) {
    if (engine::GameObject* button = offerUIBtnHolder.get()) button->SetActive(shown);
}

void PopUp::SetWindow(bool shown) {
    Holder().SetActive(shown);
}

bool PopUp::IsEventOffer() const {
    return offerType == OfferType::gcEventOffer || offerType == OfferType::filmFestivalEventOffer;
}

// The key depends on the offer type alone: two popups of one type share a stored cycle, and a
// change in the type's text form would begin a new one.
std::string PopUp::CycleStartKey() const {
    return std::string(CycleStartKeyPrefix) + TextForm::Of(offerType);
}

int PopUp::CurrentTaskNumber() const {
    const TaskUIManager* tasks = RefOr(taskUIManager, TaskUIManager::instance);
    return tasks ? tasks->currentTaskNumber() : 0;
}

void PopUp::Start() {
    soundManager = SoundManager::instance;
    guiManager = GUIManager::instance;
    taskUIManager = TaskUIManager::instance;
    Invoke(&PopUp::DelayStartTimers, 2.0f);
}

void PopUp::DelayStartTimers() {
    switch (offerType) {
    case OfferType::premiumPackOffer:
    case OfferType::cashCollectorOffer:
    case OfferType::noAdsOffer:
    case OfferType::gcEventOffer:
    case OfferType::filmFestivalEventOffer:
    case OfferType::starterPackOffer:
        isPurchased = IsOfferPurchased();
        // A bought offer gets no cycle and no countdown, so nothing brings its button back later.
        if (!isPurchased) {
            CheckIfReady();
            StartCountdown();
        }
        break;
    case OfferType::offlineIncome:
        isPurchased = false;
        break;
    case OfferType::weWorkHard:
        isPurchased = false;
        // The key is saved as soon as the offer becomes ready, not when the window opens. Later
        // runs find the key and do not set isReady here.
        if (!engine::PlayerPrefs::HasKey(WeWorkHardKey)) {
            isReady = true;
            engine::PlayerPrefs::SetInt(WeWorkHardKey, 1);
            engine::PlayerPrefs::Save();
            engine::Debug::Log("[PopUp] " + TextForm::Of(offerType) + " weWorkHard: 'we_work_hard' flag set");
        }
        break;
    default:
        break;
    }
}

bool PopUp::IsOfferPurchased() const {
    switch (offerType) {
    case OfferType::premiumPackOffer:
        return engine::PlayerPrefs::HasKey(IAP_Activator::PREMIUM_PACK_PREF);
    case OfferType::cashCollectorOffer:
        return engine::PlayerPrefs::HasKey(kCollectorPurchasedKey);
    case OfferType::noAdsOffer:
        return engine::PlayerPrefs::HasKey(IAP_Activator::NOADS_PREF);
    case OfferType::starterPackOffer:
        return engine::PlayerPrefs::HasKey(IAP_Activator::START_PACK_PREF);
    default:
        return false;
    }
}

// Event offers pass at once for a player with prestige, whatever the task number. The starter pack
// ignores minTaskNumber and leaves the decision to the shop.
bool PopUp::IsOverMinTaskNumber() const {
    if (IsEventOffer()) return PrestigeLevelManager::IsPrestige() || CurrentTaskNumber() >= minTaskNumber;
    if (offerType == OfferType::starterPackOffer) return ShopUIManager::IsStarterPackAvailable();
    return CurrentTaskNumber() >= minTaskNumber;
}

void PopUp::CheckIfReady() {
    if (IsEventOffer()) {
        CheckIfReadyEvent();
    } else {
        CheckIfReadyRegular();
    }
}

// Places now in a repeating cycle of an active time followed by a cooldown. With 24 active hours
// and 48 of cooldown, a start on Monday noon runs until Tuesday noon and comes back on Thursday
// noon. The start is stored, so the cycle goes on while the game is closed.
void PopUp::CheckIfReadyRegular() {
    const engine::TimeSpan delay = WholeSeconds(debugMode ? debugInitialDelayHours : initialDelayHours);
    const engine::TimeSpan active = WholeSeconds(debugMode ? debugActiveDurationHours : activeDurationHours);
    const engine::TimeSpan cycle = active + WholeSeconds(debugMode ? debugCooldownHours : cooldownHours);
    // A zero cycle would also be a zero divisor in the step count further down.
    if (cycle <= engine::TimeSpan::Zero()) {
        // The catch-up below would never move the start forward.
        if (!cycleErrorLogged_)
            engine::Debug::LogError("[PopUp] " + TextForm::Of(offerType) +
                                    " - active duration plus cooldown must be above 0; offer unavailable");
        // Logged once, because the countdown can come back here every second.
        cycleErrorLogged_ = true;
        isReady = false;
        SetButton(false);
        return;
    }

    const engine::DateTime now = engine::Clock::Now();
    const std::string key = CycleStartKey();
    std::optional<engine::DateTime> stored = ReadStoredTime(key);
    engine::DateTime start;
    if (stored) {
        start = *stored;
    } else {
        // The initial delay counts from the first launch when that is stored, not from the first
        // time this popup runs. For a long-standing player the first start may therefore already
        // lie in the past.
        const std::optional<engine::DateTime> firstLaunch = ReadStoredTime(FirstLaunchKey);
        start = (firstLaunch ? *firstLaunch : now) + delay;
        engine::PlayerPrefs::SetString(key, OfferDateText::Format(start));
        engine::PlayerPrefs::Save();
    }
    engine::DateTime end = start + active;

    if (now < start) {
        isReady = false;
        SetButton(false);
    } else if (now < end) {
        isReady = true;
        if (IsOverMinTaskNumber() && !IsOfferPurchased()) SetButton(true);
    } else {
        // The first whole number of cycles that puts now before the end; one step at a time
        // would take millions of steps after a long absence with a short cycle.
        const int64_t steps = (now - end).Ticks() / cycle.Ticks() + 1;
        // Take an active time of 2 h, a cycle of 5 h and a start at 0:00, so the end is 2:00. At
        // 11:00, 9 h past the end give 9 / 5 + 1 = 2 steps: start 10:00, end 12:00, active now. At
        // 13:00, 11 h give 3 steps: start 15:00, still cooling down.
        start = start.AddTicks(steps * cycle.Ticks());
        end = start + active;
        // Hidden even if the new cycle is already active; the next countdown pass shows the button
        // when the other conditions hold.
        SetButton(false);
        engine::Debug::Log("<color=yellow>[PopUp] " + TextForm::Of(offerType) +
                           " - Active period over. activeEnd = " + end.ToInvariantString() +
                           ", timeLeft = " + (end - now).ToString() + "</color>");
        engine::PlayerPrefs::SetString(key, OfferDateText::Format(start));
        engine::PlayerPrefs::Save();
        isReady = now >= start && now < end;
    }
    currentCycleStart = start;
    currentActiveEnd = end;
}

void PopUp::CheckIfReadyEvent() {
    std::optional<EventDateSchedule> schedule;
    const FilmFestivalManager* festival = FilmFestivalManager::instance.get();
    // The festival comes first. When it is active here, the collectibles event is not consulted,
    // even if the festival has no data or schedule to give.
    if (festival && festival->IsActiveAndMinTaskCountAndIsCurrentSceneEvent()) {
        if (const FilmFestivalData* data = festival->FilmFestivalDataAsset())
            schedule = data->GetCurrentSchedule();
    } else if (const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get()) {
        if (const GC_Data* data = pass->GCDataCurrent.get()) schedule = data->GetCurrentSchedule();
    }
    const std::optional<engine::DateTime> start = schedule ? schedule->StartDate() : std::nullopt;
    const std::optional<engine::DateTime> end = schedule ? schedule->EndDate() : std::nullopt;
    isReady = schedule && schedule->IsActive() && start && end;
    // Old times are kept when there is no active schedule. Once they have run out, the countdown
    // therefore returns here each second and picks up a new schedule when one appears.
    if (isReady) {
        currentCycleStart = *start;
        currentActiveEnd = *end;
    }
    SetButton(isReady);
}

void PopUp::StartCountdown() {
    // Stops the earlier loop first, so that two loops never update the same labels.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountdownLoop());
}

engine::Sequence PopUp::CountdownLoop() {
    while (true) {
        UpdateCountdown();
        co_await engine::Seconds(1.0f);
    }
}

std::string PopUp::CountdownText(engine::TimeSpan left) {
    const int minutes = left.Minutes();
    std::string text = std::to_string(left.Hours()) + Locale::TranslatedText(339) + " ";
    // Pads a single digit: 3 hours and 5 minutes give "3", text 339, a space, "05" and text 340.
    text += (minutes < 10 && minutes >= 0 ? "0" : "") + std::to_string(minutes) + Locale::TranslatedText(340);
    return text;
}

// Moves the popup between waiting, active and ended. Before the start it hides the slider and the
// button; in the active time it shows them if the offer is allowed and not bought. After the end
// it has the times worked out again and leaves the labels and _popupState for the next pass.
void PopUp::UpdateCountdown() {
    const engine::DateTime now = engine::Clock::Now();
    engine::Slider* slider = countdownSlider.get();
    if (now < currentCycleStart) {
        timeLeft = currentCycleStart - now;
        if (slider) slider->gameObject().SetActive(false);
        SetButton(false);
        _popupState = PopupState::Cooldown;
    } else if (now < currentActiveEnd) {
        timeLeft = currentActiveEnd - now;
        const bool taskPassed = IsOverMinTaskNumber();
        if (IsEventOffer() && !taskPassed) {
            // the event's own screens decide; only the state moves
        } else if (!taskPassed || IsOfferPurchased()) {
            SetWindow(false);
            SetButton(false);
        } else {
            if (slider) {
                slider->gameObject().SetActive(true);
                // The range is set on each pass because the cycle can change underneath. The value
                // is the time left, so the slider runs from full down to zero.
                slider->SetMaxValue(
                    static_cast<float>((currentActiveEnd - currentCycleStart).TotalSeconds()));
                slider->SetValue(static_cast<float>(timeLeft.TotalSeconds()));
            }
            SetButton(true);
        }
        _popupState = PopupState::Active;
    } else {
        if (isSelfClosing) {
            SetButton(false);
            SetWindow(false);
        }
        CheckIfReady();
        return;
    }
    const std::string text = CountdownText(timeLeft);
    if (engine::Text* label = countdownText.get()) label->SetText(text);
    if (engine::Text* label = countdownBtnText.get()) label->SetText(text);
    if (debugMode) {
        const std::string type = TextForm::Of(offerType);
        engine::Debug::Log("[PopUp] " + type + " UpdateCountdown: " + type + " " + TextForm::Of(_popupState) +
                           " timeLeft = " + timeLeft.ToString());
    }
}

// The test made at the moment of opening. Apart from the early exit for a bought offer it also
// refreshes isReady, so it is not a plain query. Event offers ask their managers rather than the
// cycle times.
bool PopUp::IsOfferAvailable() {
    if (IsOfferPurchased()) return false;
    switch (offerType) {
    case OfferType::offlineIncome: {
        const OfflineIncomeScript* offline = OfflineIncomeScript::instance.get();
        isReady = offline && offline->IsReady();
        return isReady;
    }
    case OfferType::gcEventOffer: {
        const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
        isReady = pass && pass->GCDataCurrent && IsOverMinTaskNumber();
        return isReady;
    }
    case OfferType::filmFestivalEventOffer: {
        const FilmFestivalManager* festival = FilmFestivalManager::instance.get();
        isReady = festival && festival->IsActiveAndMinTaskCountAndIsCurrentSceneEvent();
        return isReady;
    }
    case OfferType::starterPackOffer: {
        const int task = CurrentTaskNumber();
        // The same range as the starter pack rule in OfferPermissionService::AllowedOffers; both
        // need to change together, or an offer allowed there would refuse to open here.
        isReady = task >= 10 && task <= 29;
        return isReady;
    }
    default: {
        CheckIfReady();
        const engine::DateTime now = engine::Clock::Now();
        return now >= currentCycleStart && now < currentActiveEnd && IsOverMinTaskNumber();
    }
    }
}

void PopUp::_ShowOfferMainUI() {
    _ShowOffer(PopupEntryPoint::mainUI, PopupOpenType::requiredClick);
}

// weWorkHard skips the availability test and opens whenever asked. For other types a failed test
// returns before any sound, window change or report.
void PopUp::_ShowOffer(PopupEntryPoint entry, PopupOpenType open) {
    if (offerType != OfferType::weWorkHard) {
        if (!IsOfferAvailable()) return;
        if (checkMoreOffersOnClose) {
            const std::string type = TextForm::Of(offerType);
            engine::Debug::Log("<color=yellow>[PopUp] " + type + " Setting state for " + type + "</color>");
            isPopupOpen = true;
        }
    }
    if (GUIManager* gui = RefOr(guiManager, GUIManager::instance)) gui->CheckHaptic();
    if (SoundManager* sound = RefOr(soundManager, SoundManager::instance)) sound->RandomizeSfx(sound->bonus);
    SetWindow(true);
    OnOfferOpen.Invoke();
    SetButton(false);
    if (engine::Animator* anim = offerUIAnim.get()) anim->Play("Pop");
    // Stored before the report, which reads these fields. The entry point also stays for the later
    // close or accept report, while the open type is set anew by those methods.
    _popupEntryPointCur = entry;
    _popupOpenTypeCur = open;
    SendAnalytics_PopupAction(PopupActionType::open);
}

void PopUp::CloseOffer() {
    GUIManager::ClickFeedback(RefOr(soundManager, SoundManager::instance),
                              RefOr(guiManager, GUIManager::instance));
    SetWindow(false);
    if (!checkMoreOffersOnClose) return;
    // The window is already hidden when the manager looks for the next offer.
    if (PopUpsManager* manager = popUpsManager.get()) manager->CheckAvailableOffer();
}

void PopUp::_CloseOffer() {
    CloseOffer();
    _popupOpenTypeCur = PopupOpenType::requiredClick;
    SendAnalytics_PopupAction(PopupActionType::close);
}

// Differs from _CloseOffer just in the open type it reports: automatic instead of a click.
void PopUp::CloseOfferAuto() {
    CloseOffer();
    _popupOpenTypeCur = PopupOpenType::auto_;
    SendAnalytics_PopupAction(PopupActionType::close);
}

// Reports the acceptance and nothing more: the window stays as it is and isPurchased is not
// touched.
void PopUp::_AcceptedOffer() {
    _popupOpenTypeCur = PopupOpenType::requiredClick;
    SendAnalytics_PopupAction(PopupActionType::accepted);
}

void PopUp::SendAnalytics_PopupAction(PopupActionType action) const {
    AnalyticController::PopupAction(offerType, _popupOpenTypeCur, _popupEntryPointCur, action);
}

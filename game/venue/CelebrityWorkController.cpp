/*
 * Runs a celebrity's signing visit from the wait for the player to the cash payout.
 * WaitPlayerInteraction sets the limits and starts the timer; received posters raise
 * predictionValue, and posters taken from the receiver raise curItemsCount. ShowResultsWindow
 * offers to complete the posters by advert, gems or film tickets, and CloseResultsWindow picks the
 * reward, sends the celebrity out and clears the visit. completionPending_ ties an accepted offer
 * to its delayed delivery, and advUsed marks it delivered. Summoning is a separate path that gives
 * the price back when nobody comes.
 */
#include "game/venue/CelebrityWorkController.h"

#include "game/events/DailyEventTracker.h"
#include "game/player/CashGenerator.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerStats.h"
#include "game/player/SoftBag.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ShowCelebrity.h"
#include "game/state/SoundManager.h"
#include "game/ui/BuildUsingGemsOrAds.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/RewardedAdvType.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityRoomController.h"
#include "game/venue/PlayerRewardSliderPrediction.h"
#include "game/venue/QueueController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Limits and rewards are worked out in 64 bits and cut to the 32-bit range here, so 3,000,000,000
// becomes 2,147,483,647 instead of wrapping to a negative reward.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace

void CelebrityWorkController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void CelebrityWorkController::Start() {
    // Read the queue's delay before the reset below: the reset writes baseDelayCelebrityWorkTime
    // back into the queue, and signing later shortens the queue's value, so this is the copy that
    // later visits return to.
    if (queueController) baseDelayCelebrityWorkTime = queueController->delayManagerWork;
    ResetDelayCelebrityWorkTime();
    if (resultsWindowEndSessionBtn) {
        engine::Ref<CelebrityWorkController> self(this);
        // The listener keeps a Ref and tests it at each click, rather than capturing a bare
        // pointer that could outlive this component.
        resultsWindowEndSessionBtn->onClick.AddListener([self] {
            if (self) self->CloseResultsWindow();
        });
    }
    celebrityAIController = CelebrityAIController::instance;
    if (CelebrityAIController* arrivals = celebrityAIController.get()) {
        // A summon window left open would sell a summon that can bring nobody.
        engine::Ref<CelebrityWorkController> self(this);
        arrivals->OnForceCelebrityStart.AddListener([self](bool) {
            if (self) self->HideSummonWindow();
        });
    }
    ProlongType = EconomicManager::GetCashType();
    if (!registered_) {
        registered_ = true;
        AddToSavables();
    }
}

// ---- helpers ----

SoftBag* CelebrityWorkController::GetSoftBag() const {
    return softbag.get();
}

// The gate for showing results, paying out and delivering posters. A celebrity still walking in or
// already leaving gives false, as does a missing controller, character or CelebrityAI component.
bool CelebrityWorkController::CelebritySeated() const {
    const CelebrityAIController* arrivals = CelebrityAIController::instance.get();
    if (!arrivals || !arrivals->celebrityCurrent) return false;
    const auto* ai = arrivals->celebrityCurrent->GetComponent<CelebrityAI>();
    return ai && ai->curCelebrityState == CelebrityState::Sits;
}

bool CelebrityWorkController::ReceiverFull() const {
    return itemReceiver && itemReceiver->curAmount >= itemReceiver->maxAmount;
}

void CelebrityWorkController::UpdateAmountUI() {
    if (amountUI && itemReceiver)
        amountUI->SetText(std::to_string(itemReceiver->curAmount) + "/" +
                          std::to_string(itemReceiver->maxAmount));
}

// Warns when posters are about to run out although a better reward is within reach. Both limits
// are exclusive: with limits 20 and 55, a prediction of 40 and 2 posters held warns, while a
// prediction of 20 or 55, or 4 posters held, doesn't. A missing receiver counts as 0 held and
// turns the warning off.
void CelebrityWorkController::UpdateWarning() {
    const int held = itemReceiver ? itemReceiver->curAmount : 0;
    const bool warning =
        held >= 1 && held <= 3 && predictionValue > rewardFirstLimit && predictionValue < rewardThirdLimit;
    if (amountUIAnimator) amountUIAnimator->SetBool("warning", warning);
    if (playerRewardSliderPrediction) playerRewardSliderPrediction->CheckIfLowTime(warning);
}

void CelebrityWorkController::ShowHolder(bool show) {
    if (BuildUsingGemsOrAds* holder = BuildUsingGemsOrAds::instance.get())
        holder->ShowHideBuildingWithGemsAdsHolder(show);
}

// The results window and the building holder take turns: closing one brings back the other. It may
// be called with the window already closed, as several purchase paths do.
void CelebrityWorkController::HideResults() {
    if (resultsWindowBody) resultsWindowBody->SetActive(false);
    ShowHolder(true);
}

void CelebrityWorkController::Sound(int which) const {
    SoundManager* sounds = SoundManager::instance.get();
    if (!sounds) return;
    sounds->RandomizeSfx(which == 0 ? sounds->buttonClick : which == 1 ? sounds->reward : sounds->bonus);
}

void CelebrityWorkController::Haptic() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

// Reports two events in a row: the player's choice, then the popup's closing. Callers hide the
// window themselves.
void CelebrityWorkController::PopupChoice(const char* action) {
    AnalyticController::PopupAction(OfferType::celebrityEvent, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, std::string(action));
    AnalyticController::PopupAction(OfferType::celebrityEvent, PopupOpenType::auto_,
                                    PopupEntryPoint::automatic, PopupActionType::close);
}

void CelebrityWorkController::ClearRvReward() {
    AnalyticController::reward_Rv = 0;
    AnalyticController::currencyName_Rv = CurrencyType::None;
    AnalyticController::currency_Rv = "None";
}

void CelebrityWorkController::SpendReport(CurrencyType currency, int amount, const char* source) const {
    AnalyticController::SpentTransaction(currency, amount, TransactionCategories::premierZone,
                                         std::string(source), SourceType::Optional,
                                         TransactionSources::PremierZone, -1);
}

// ---- the visit ----

void CelebrityWorkController::ResetDelayCelebrityWorkTime() {
    curDelayCelebrityWorkTime = baseDelayCelebrityWorkTime;
    if (queueController) {
        queueController->delayManagerWork = baseDelayCelebrityWorkTime;
        // The queue reopens here just when its own purchasedBase says so, which undoes the closing
        // done by ShowResultsWindow without opening a queue that isn't owned.
        if (queueController->purchasedBase) queueController->Purchased(true);
    }
    curItemsCount = 0;
    if (playerRewardSliderPrediction) playerRewardSliderPrediction->Hide();
    // The counters of one visit end here. predictionValue, advUsed and InWork are not among them:
    // GoToExit clears the first and CloseResultsWindow the other two.
    prolong = IsCanUseAssistant = supplyAfterSigningStartedStatus = playEventWithPlayer = false;
    supplyAfterSigningStarted = prolongCashValue = eventRewardNumber = 0;
}

// Starts a visit once the celebrity can be served. The roll made here decides in _OnItemsSubtract
// which time step speeds up signing. Both the visit count and the offer count rise by one and are
// kept in the save.
void CelebrityWorkController::WaitPlayerInteraction() {
    ++starComeTimes;
    randomWinChance = engine::Random::Range(0, 100);
    PlayerRewardSliderSetup();
    if (starComeTimes >= 2 && celebCapBtn) celebCapBtn->SetActive(true);
    // Replaces the roll on the first two visits. It has to follow the random draw, which would
    // otherwise overwrite it. The second visit meets both conditions, so it has the cap button and
    // the fixed roll.
    if (starComeTimes <= 2) randomWinChance = kCertainRoll;
    StartWaitPlayerTimer(kWaitSeconds);
    const CelebrityRoomController* room = CelebrityRoomController::instance.get();
    if (room && room->GetReady())
        if (CelebrityCatalog* catalog = CelebrityCatalog::instance.get()) catalog->CelebrityStartSign();
    ++starEventCountOffer;
}

void CelebrityWorkController::StartWaitPlayerTimer(float timeInSeconds) {
    totalSecondsCelebrityWait = timeInSeconds;
    timerWaitPlayerRemaining = timeInSeconds;
    timerWaitPlayerIsRunning = true;
}

// Derives three poster limits and their rewards. With m = 20, c = 5, l = 2 and r = 10 the third
// limit is 20 + 2 * 10 + 15 = 55 and the second is 75 / 2 = 37. A bag price of 100 and a
// multiplier of 1.5 add 150 to the top reward, so the rewards are 200, 370 and 700. The slider's
// maximum is 55 + 5 = 60.
void CelebrityWorkController::PlayerRewardSliderSetup() {
    const int64_t m = itemReceiver ? itemReceiver->maxAmount : 0;
    const int64_t c = playerStats ? playerStats->GetCurrentCapacity() : 0;
    const int64_t l = celebrityLevelValue;
    const int64_t r = cashGenerator ? cashGenerator->GetReward() : 0;
    rewardFirstLimit = Saturate(m);
    rewardThirdLimit = Saturate(m + l * (c + 5) + 15);
    rewardSecondLimit = Saturate((static_cast<int64_t>(rewardFirstLimit) + rewardThirdLimit) / 2);
    const float bagPrice = softbag ? static_cast<float>(softbag->GetPrice()) : 0.0f;
    const int64_t bonus = static_cast<int64_t>(std::nearbyint(bagPrice * multiplierSoftBag));
    // r is a 64-bit value, so each product is formed in 64 bits before Saturate cuts it. With a
    // 32-bit r it could overflow first.
    rewardFirstLevel = Saturate(rewardFirstLimit * r);
    rewardSecondLevel = Saturate(rewardSecondLimit * r);
    rewardThirdLevel = Saturate(rewardThirdLimit * r + bonus);
    if (PlayerRewardSliderPrediction* slider = playerRewardSliderPrediction.get()) {
        slider->Setup(Saturate(rewardThirdLimit + c), rewardFirstLimit, rewardSecondLimit, rewardThirdLimit,
                      rewardFirstLevel, rewardSecondLevel, rewardThirdLevel);
        if (itemReceiver && itemReceiver->IsFull()) slider->Show();
    }
}

void CelebrityWorkController::Update() {
    // An arrival can happen while the summon spot is showing, so the spot is switched off in each
    // frame that has a celebrity present.
    if (celebrityAIController && celebrityAIController->celebrityCurrent && interactAdvCelebrity)
        interactAdvCelebrity->SetActive(false);
    if (!timerWaitPlayerIsRunning) return;
    CelebrityCatalog* catalog = CelebrityCatalog::instance.get();
    // Expiry is tested before the time is reduced, so a timer that reaches zero in one frame is
    // handled in the next. The running flag is cleared with it, which lets this branch run once
    // per wait.
    if (timerWaitPlayerRemaining <= 0.0f) {
        if (catalog) catalog->CelebrityGone();
        timerWaitPlayerRemaining = 0.0f;
        timerWaitPlayerIsRunning = false;
        // Nothing may be bought for a celebrity that is leaving.
        if (resultsWindowBody && resultsWindowBody->activeSelf()) HideResults();
        if (advUsed && CelebritySeated()) {
            // The completion was paid for: the visit closes with its top reward.
            CloseResultsWindow();
            // CloseResultsWindow has already called GoToExit. Going on would send the celebrity
            // out and report the visit a second time.
            return;
        }
        GoToExit(true);
        if (playerRewardSliderPrediction) playerRewardSliderPrediction->Hide();
        return;
    }
    if (catalog) catalog->SetTimerCelebrityExit(timerWaitPlayerRemaining, totalSecondsCelebrityWait);
    timerWaitPlayerRemaining -= engine::Time::deltaTime;
    // A full receiver ends the wait without ending the visit: the timer stops here, so the expiry
    // branch above isn't reached. The test for more than 0 keeps a receiver with a maximum of 0
    // from counting as full.
    if (itemReceiver && itemReceiver->curAmount > 0 && ReceiverFull()) {
        timerWaitPlayerRemaining = 0.0f;
        timerWaitPlayerIsRunning = false;
    }
}

void CelebrityWorkController::_OnItemsReceive() {
    // GoToExit sets the prediction to 0, so the first poster of a visit works out the limits again
    // with the current capacity, level and cash reward.
    if (predictionValue <= 0) PlayerRewardSliderSetup();
    UpdateAmountUI();
    // Posters that arrive while the results are open change the shown amount but not the
    // prediction, because the window has already offered the difference up to the third limit.
    if (resultsWindowBody && resultsWindowBody->activeSelf()) return;
    ++predictionValue;
    PlayerRewardSliderPrediction* slider = playerRewardSliderPrediction.get();
    // At the third limit the slider glides to its end and the receiver's object is switched off,
    // so it stops taking posters. CloseResultsWindow switches it on again. AddValue is skipped
    // because the glide moves the slider itself.
    if (predictionValue >= rewardThirdLimit && slider && slider->shown && slider->enabled()) {
        StartCoroutine(LerpSliderValue(slider->MaxValue()));
        if (itemReceiver) itemReceiver->gameObject().SetActive(false);
        return;
    }
    UpdateWarning();
    if (slider) slider->AddValue();
}

void CelebrityWorkController::_OnItemsFullLoaded() {
    UpdateAmountUI();
    if (playerRewardSliderPrediction) playerRewardSliderPrediction->Show();
}

void CelebrityWorkController::_OnItemsEmpty() {
    UpdateAmountUI();
}

void CelebrityWorkController::_OnItemsSubtract() {
    // The first poster taken marks the start of work. The test relies on curItemsCount being 0,
    // which the reset at the end of the previous visit ensures.
    if (curItemsCount == 0) {
        OnCelebrityStartWork.Invoke();
        InWork = true;
        eventStartTime = engine::Time::time;
    }
    ++curItemsCount;
    if (predictionValue >= rewardFirstLimit) {
        const float step = randomWinChance < kSlowRollFrom ? subtractTimeStepFail : subtractTimeStepWin;
        // std::clamp needs its lower bound not to exceed the upper one, so a minimum above the
        // base delay is cut to the base. With base 1.0, minimum 0.3 and step 0.1, the delay falls
        // 1.0, 0.9, 0.8 and so on, then stays at 0.3.
        const float low = std::min(minTimeWork, baseDelayCelebrityWorkTime);
        curDelayCelebrityWorkTime =
            std::clamp(curDelayCelebrityWorkTime - step, low, baseDelayCelebrityWorkTime);
        if (queueController) queueController->delayManagerWork = curDelayCelebrityWorkTime;
    }
    UpdateWarning();
    UpdateAmountUI();
}

void CelebrityWorkController::_PosterSigned() {
    const PlayerRewardSliderPrediction* slider = playerRewardSliderPrediction.get();
    if (slider && static_cast<float>(slider->GetValue()) >= slider->thirdLimit && curItemsCount <= 0 &&
        itemReceiver)
        itemReceiver->Reset();
}

// Works together with _CelebrityReceivePosters below. A hand-over during work raises a flag, and
// the next receipt turns it into one count, so three calls here before one receipt still count as
// a single supply.
void CelebrityWorkController::_PlayerGivePosters1() {
    playEventWithPlayer = true;
    if (InWork) supplyAfterSigningStartedStatus = true;
}

void CelebrityWorkController::_CelebrityReceivePosters() {
    IsCanUseAssistant = true;
    if (InWork && supplyAfterSigningStartedStatus) {
        supplyAfterSigningStartedStatus = false;
        ++supplyAfterSigningStarted;
    }
}

// ---- results and close ----

void CelebrityWorkController::ShowResultsWindow() {
    if (!CelebritySeated()) return;
    // Nothing is left to offer once the posters were completed or the third limit is reached, so
    // the visit closes without opening the window.
    if (advUsed || predictionValue >= rewardThirdLimit) {
        CloseResultsWindow();
        return;
    }
    if (resultsWindowAdvBtn) resultsWindowAdvBtn->SetActive(true);
    if (resultsWindowEndSessionBtn) {
        resultsWindowEndSessionBtn->gameObject().SetActive(false);
        // Stops the countdown of an earlier opening, which could otherwise bring the close button
        // up too soon in this one.
        if (closeButton_) StopCoroutine(closeButton_);
        closeButton_ = StartCoroutine(ShowCloseButtonLater());
    }
    Sound(2);
    Haptic();
    if (resultsWindowItemsCount) {
        resultsWindowItemsCount->SetText(std::to_string(curItemsCount));
        // Coloured by the posters signed, not by the prediction. With limits 37 and 55, 36 is bad,
        // 37 to 54 is normal and 55 is great.
        resultsWindowItemsCount->color = curItemsCount < rewardSecondLimit  ? resultColorBad
                                         : curItemsCount < rewardThirdLimit ? resultColorNormal
                                                                            : resultColorGreat;
    }
    if (resultsWindowMaxItemsCount) resultsWindowMaxItemsCount->SetText(std::to_string(rewardThirdLimit));
    if (playerRewardSliderPrediction) playerRewardSliderPrediction->CheckIfLowTime(false);
    // Above zero here, since a prediction at or over the third limit returned earlier: 55 - 40
    // offers +15.
    advMaxItemsCount = rewardThirdLimit - predictionValue;
    if (addPostersCountText) addPostersCountText->SetText("+" + std::to_string(advMaxItemsCount));
    // The best count is raised but never created: without a stored key nothing is written.
    // KEY_BEST is used without the scene suffix that Key adds to the other counters, so it is
    // shared between scenes.
    if (engine::PlayerPrefs::HasKey(KEY_BEST) && engine::PlayerPrefs::GetInt(KEY_BEST) < curItemsCount)
        engine::PlayerPrefs::SetInt(KEY_BEST, curItemsCount);
    if (resultsWindowBody) resultsWindowBody->SetActive(true);
    if (resultsWindowBodyAnim) resultsWindowBodyAnim->Play("Pop");
    ShowHolder(false);
    if (queueController) queueController->Purchased(false);
    AnalyticController::PopupAction(OfferType::celebrityEvent, PopupOpenType::auto_,
                                    PopupEntryPoint::automatic, PopupActionType::open);
    if (EconomicManager::couponsAmount() <= 0) {
        AnalyticController::area_Rv = TransactionSources::None;
        AnalyticController::location_Rv = RV_starProlong;
        AnalyticController::locationDetailed_Rv = "Celebrity add posters";
        AnalyticController::RvAvailable();
    }
}

engine::Sequence CelebrityWorkController::ShowCloseButtonLater() {
    co_await engine::Seconds(kCloseButtonDelay);
    if (resultsWindowEndSessionBtn) resultsWindowEndSessionBtn->gameObject().SetActive(true);
}

// Ends a visit in a fixed order. The reward is worked out while the slider, the limits and the
// celebrity are still in place, GoToExit reports the totals, and only then are the counters
// cleared. Moving the reset up would report zero posters and lose the prolonged reward.
void CelebrityWorkController::CloseResultsWindow() {
    if (!CelebritySeated()) {
        // The visit already ended (its wait ran out): nothing to close but the window.
        if (resultsWindowBody) HideResults();
        return;
    }
    eventDuration = engine::Time::time - eventStartTime;
    if (playEventWithPlayer) ++starEventCountPlay;
    if (DailyEventTracker* tracker = DailyEventTracker::instance.get())
        tracker->IncrementTask(DailyTaskType::CelebrityEventStarted, 1);
    Sound(0);
    Haptic();
    HideResults();
    OnCelebrityFinishWork.Invoke();
    if (itemReceiver) itemReceiver->gameObject().SetActive(true);
    CalculateCashReward();
    if (itemReceiver) itemReceiver->Reset();
    GoToExit(false);
    advUsed = false;
    // A completion still waiting for its delay finds this flag cleared and adds nothing to a visit
    // that is over.
    completionPending_ = false;
    ResetDelayCelebrityWorkTime();
    InWork = false;
    AnalyticController::PopupAction(OfferType::celebrityEvent, PopupOpenType::requiredClick,
                                    PopupEntryPoint::mainUI, PopupActionType::close);
    // The amount is passed by value and kept by the coroutine, so clearing eventMoneyValue on the
    // next line doesn't touch the delayed payout.
    StartCoroutine(PayoutLater(eventMoneyValue));
    eventMoneyValue = 0;
}

engine::Sequence CelebrityWorkController::PayoutLater(int amount) {
    co_await engine::Seconds(kPayoutDelay);
    if (cashGenerator && amount > 0) cashGenerator->_AddCashAmountSlowly(amount);
}

void CelebrityWorkController::CashRewardValuesForAnalytics(int playerReward) {
    // A completed visit pays the top reward whatever the slider shows: with rewards 200, 370 and
    // 700 and a slider in the second tier, the payout is 700 rather than 370.
    if (prolong) {
        EventRewardLast = eventMoneyValue = prolongCashValue = rewardThirdLevel;
    } else {
        eventMoneyValue = playerReward;
        prolongCashValue = 0;
    }
}

// Picks the highest tier reached, testing from the top. With limits 20, 37 and 55 a value of 40
// gives tier 2, 20 gives tier 1 and 19 gives tier 0 with no cash. The slider's value takes
// precedence over predictionValue, which serves when there is no slider.
void CelebrityWorkController::CalculateCashReward() {
    const int v = playerRewardSliderPrediction ? playerRewardSliderPrediction->GetValue() : predictionValue;
    int reward = 0;
    if (v >= rewardThirdLimit) {
        eventRewardNumber = 3;
        reward = rewardThirdLevel;
    } else if (v >= rewardSecondLimit) {
        eventRewardNumber = 2;
        reward = rewardSecondLevel;
    } else if (v >= rewardFirstLimit) {
        eventRewardNumber = 1;
        reward = rewardFirstLevel;
    } else {
        eventRewardNumber = 0;
    }
    CashRewardValuesForAnalytics(reward);
    const bool win = eventRewardNumber == 3;
    if (win)
        if (DailyEventTracker* tracker = DailyEventTracker::instance.get())
            tracker->IncrementTask(DailyTaskType::CelebrityEventFinished, 1);
    CelebrityData* data = nullptr;
    if (celebrityAIController && celebrityAIController->celebrityCurrent)
        if (const auto* id = celebrityAIController->celebrityCurrent->GetComponent<CelebrityID>())
            data = id->data.get();
    // The catalogue is told of the visit in each tier, with win true just for the third. data
    // stays null if the character has no CelebrityID.
    if (CelebrityCatalog* catalog = CelebrityCatalog::instance.get()) catalog->OpenCelebrity(data, win);
}

// Stops the wait, reports the visit and starts the walk out. The report reads the visit's
// counters, so a caller must clear them afterwards, not before.
void CelebrityWorkController::GoToExit(bool byWait) {
    (void)byWait; // a visit ended by its wait keeps its count and receiver until the next close
    timerWaitPlayerIsRunning = false;
    AnalyticController::StarEvent(curItemsCount, eventMoneyValue, EconomicManager::cashAmount(), "cash",
                                  supplyAfterSigningStarted, prolong, prolongCashValue,
                                  softbag ? softbag->GetPrice() : 0, eventDuration, starEventCountOffer,
                                  starEventCountPlay, eventRewardNumber);
    if (celebrityAIController && celebrityAIController->celebrityCurrent)
        if (auto* ai = celebrityAIController->celebrityCurrent->GetComponent<CelebrityAI>())
            ai->SetCelebrityState(CelebrityState::WalkToExit);
    if (celebCapBtn) celebCapBtn->SetActive(false);
    predictionValue = 0;
}

// ---- the slider glide ----

void CelebrityWorkController::LerpValue(int targetValue) {
    StartCoroutine(LerpSliderValue(static_cast<float>(targetValue)));
}

engine::Sequence CelebrityWorkController::LerpSliderValue(float target) {
    PlayerRewardSliderPrediction* slider = playerRewardSliderPrediction.get();
    if (!slider) co_return;
    int steps = 0;
    while (std::fabs(slider->RawValue() - target) > 0.01f) {
        const float v = slider->RawValue();
        // Each frame covers a share of the remaining distance: going from 40 to 60 with a frame
        // time of 0.02, the share is 0.06 and the slider moves to 41.2. The cap at 1 makes a long
        // frame land on the target instead of passing it.
        slider->SetRawValue(v + (target - v) * std::min(1.0f, 3.0f * engine::Time::deltaTime));
        if (steps < 5) slider->ChangeSliderValue(static_cast<int>(std::nearbyint(slider->RawValue())));
        ++steps;
        co_await engine::NextFrame();
        // The slider can vanish between frames, and the plain pointer wouldn't show it. The
        // reference is tested before the pointer is used again.
        if (!playerRewardSliderPrediction) co_return;
        if (target > slider->MaxValue() + 0.01f) break; // the slider can never reach it
    }
    // Puts the prediction at the third limit once the glide ends, so a later ShowResultsWindow
    // closes the visit directly instead of offering posters again.
    predictionValue = rewardThirdLimit;
    slider->ChangeSliderValue(static_cast<int>(std::nearbyint(target)));
}

// ---- completion ----

void CelebrityWorkController::_AdvTryAddPosters(bool useTicket) {
    if (!CelebritySeated()) return;
    useTicketCur = useTicket;
    // prolong and ProlongType take their values only when the posters come, so a failed advert
    // leaves the visit as it was.
    pendingType_ = useTicket ? CurrencyType::coupons : CurrencyType::RV;
    // Set before the advert is requested, because _AdvAddPostersFailed does nothing without it and
    // the window would stay hidden after a failure.
    completionPending_ = true;
    // The window goes first: an advert that fails at once gives it back.
    HideResults();
    if (useTicket) {
        PopupChoice("accepted_used_Tickets");
        SpendReport(CurrencyType::coupons, 1, "AddPosters");
    } else {
        PopupChoice("accepted_used_Ads");
        AnalyticController::RvClicked();
        ClearRvReward();
        AnalyticController::RvOffer("StarResultPopUp", "AddPosters", "Posters", "unlimited");
    }
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        adverts->ShowRewardedAds(RewardedAdvType::Celebrity_Add20Posters, RV_starProlong, useTicket,
                                 [] { AnalyticController::RvWatched(); });
    } else {
        engine::Debug::LogWarning(
            "[CelebrityWorkController] No RewardedAdvManager in the level; no posters added.");
        _AdvAddPostersFailed();
    }
}

// Gives the results window back once per attempt. The pending flag is cleared first, so a repeated
// failure call has no effect, and a celebrity who left meanwhile gets no window.
void CelebrityWorkController::_AdvAddPostersFailed() {
    if (!completionPending_) return;
    completionPending_ = false;
    if (CelebritySeated() && resultsWindowBody) {
        resultsWindowBody->SetActive(true);
        ShowHolder(false);
    }
}

void CelebrityWorkController::_GemsAddPosters() {
    if (!CelebritySeated()) {
        // The purchase came too late for this visit, so the button's price is credited back and no
        // spending is reported.
        if (gemsButton_AddPosters)
            EconomicManager::AddCurrency(CurrencyType::gems, gemsButton_AddPosters->Price());
        return;
    }
    HideResults();
    pendingType_ = CurrencyType::gems;
    completionPending_ = true;
    PopupChoice("accepted_used_Gems");
    SpendReport(CurrencyType::gems, gemsButton_AddPosters ? gemsButton_AddPosters->Price() : 0, "AddPosters");
    StartCompletion();
}

void CelebrityWorkController::_FilmTicketsAddPosters() {
    if (!CelebritySeated()) {
        if (filmTickets_AddPosters)
            EconomicManager::AddCurrency(CurrencyType::filmTickets, filmTickets_AddPosters->Price());
        return;
    }
    HideResults();
    pendingType_ = CurrencyType::filmTickets;
    completionPending_ = true;
    PopupChoice("accepted_used_FilmTickets");
    SpendReport(CurrencyType::filmTickets, filmTickets_AddPosters ? filmTickets_AddPosters->Price() : 0,
                "AddPosters");
    StartCompletion();
}

void CelebrityWorkController::_AdvAddPosters() {
    StartCompletion();
}

void CelebrityWorkController::AddPosters() {
    // A call without a pending purchase is treated as one in the current ProlongType. A pending
    // purchase keeps its own currency.
    if (!completionPending_) pendingType_ = ProlongType;
    completionPending_ = true;
    StartCompletion();
}

void CelebrityWorkController::StartCompletion() {
    if (!completionPending_) return;
    StartCoroutine(CompletionAfterDelay());
}

engine::Sequence CelebrityWorkController::CompletionAfterDelay() {
    co_await engine::RealSeconds(kCompletionDelay);
    // The celebrity may have left during the delay, or another run may have delivered already. Two
    // runs started close together deliver once, because the first clears the flag that the second
    // tests here.
    if (!completionPending_ || !CelebritySeated()) {
        completionPending_ = false;
        co_return;
    }
    completionPending_ = false;
    prolong = true;
    ProlongType = pendingType_;
    // Read before the glide starts, since the glide ends by raising predictionValue to the third
    // limit, which would leave a difference of 0.
    advMaxItemsCount = std::max(0, rewardThirdLimit - predictionValue);
    if (PlayerRewardSliderPrediction* slider = playerRewardSliderPrediction.get())
        StartCoroutine(LerpSliderValue(slider->MaxValue()));
    if (itemReceiver && advMaxItemsCount > 0) itemReceiver->TryReceiveAmount(advMaxItemsCount);
    HideResults();
    if (celebrityAIController && celebrityAIController->celebrityCurrent)
        if (auto* ai = celebrityAIController->celebrityCurrent->GetComponent<CelebrityAI>())
            ai->SetCelebrityState(CelebrityState::Sits);
    if (queueController) queueController->Purchased(true);
    Sound(1);
    Haptic();
    // From here on a further results call or the end of the wait closes the visit with its reward.
    advUsed = true;
}

// ---- summon ----

bool CelebrityWorkController::HideSummonWindow() {
    if (!uiWindowAdvCelebrity || !uiWindowAdvCelebrity->activeSelf()) return false;
    uiWindowAdvCelebrity->SetActive(false);
    return true;
}

void CelebrityWorkController::ShowInteractAdvCelebrity() {
    // Restarting replaces the earlier run, so an old one can't hide the spot in the middle of the
    // new showing.
    if (summonSpot_) StopCoroutine(summonSpot_);
    summonSpot_ = StartCoroutine(SummonSpot());
}

engine::Sequence CelebrityWorkController::SummonSpot() {
    co_await engine::Seconds(kSummonSpotDelay);
    // Holds the spot back while a celebrity is present, so its showing time starts after the guest
    // has gone.
    while (CelebrityAIController::instance && CelebrityAIController::instance->celebrityCurrent)
        co_await engine::NextFrame();
    if (interactAdvCelebrity) interactAdvCelebrity->SetActive(true);
    co_await engine::Seconds(kSummonSpotSeconds);
    if (interactAdvCelebrity) interactAdvCelebrity->SetActive(false);
}

// Counts a summon as successful just when nobody was there before and somebody is there after.
// With a price of 30 and a guest already present, the 30 go back and no spending is reported. An
// amount of 0 means nothing to report or return, as for an advert watched without a ticket.
void CelebrityWorkController::GetNewCelebrityOrRefund(CurrencyType currency, int amount) {
    CelebrityAIController* arrivals = CelebrityAIController::instance.get();
    const bool presentBefore = arrivals && arrivals->celebrityCurrent;
    if (arrivals) arrivals->CheckToCreateNewCelebrity(true);
    const bool came = arrivals && !presentBefore && arrivals->celebrityCurrent;
    if (came && arrivals->celebrityCurrent)
        if (auto* focus = arrivals->celebrityCurrent->GetComponent<ShowCelebrity>()) {
            engine::PlayerPrefs::DeleteKey(focus->key);
            focus->StartFocus();
        }
    HideSummonWindow();
    if (summonSpot_) StopCoroutine(summonSpot_);
    summonSpot_ = {};
    if (closeButton_) StopCoroutine(closeButton_);
    closeButton_ = {};
    if (came) {
        if (amount > 0) SpendReport(currency, amount, "CallCelebrity");
        return;
    }
    if (amount > 0) {
        engine::Debug::LogWarning("[CelebrityWorkController] No celebrity came; " + std::to_string(amount) +
                                  " given back.");
        EconomicManager::AddCurrency(currency, amount);
    }
}

void CelebrityWorkController::_AdvTryAddCelebrity(bool useTicket) {
    Sound(1);
    Haptic();
    useTicketCur = useTicket;
    if (!useTicket) AnalyticController::RvClicked();
    ClearRvReward();
    HideSummonWindow();
    if (!useTicket) AnalyticController::RvOffer("PremierZone", "StarSummon", "Star", "unlimited");
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get())
        adverts->ShowRewardedAds(RewardedAdvType::Celebrity_GetNewPerson, "RV_starSummon", useTicket,
                                 [] { AnalyticController::RvWatched(); });
    else if (useTicket)
        EconomicManager::AddCurrency(CurrencyType::coupons, 1); // nobody can answer: the ticket back
}

void CelebrityWorkController::_AdvGetNewCelebrity() {
    // A ticket counts as one coupon and an advert as 0, so a failed summon returns a coupon just
    // to a player who used one. The flag is cleared afterwards so that it can't cause another
    // refund.
    GetNewCelebrityOrRefund(CurrencyType::coupons, useTicketCur ? 1 : 0);
    useTicketCur = false;
}

void CelebrityWorkController::_AddCelebrityGems() {
    Sound(1);
    Haptic();
    GetNewCelebrityOrRefund(CurrencyType::gems,
                            gemsButton_CallCelebrity ? gemsButton_CallCelebrity->Price() : 0);
}

void CelebrityWorkController::_AddCelebrityFilmTickets() {
    Sound(1);
    Haptic();
    GetNewCelebrityOrRefund(CurrencyType::filmTickets,
                            filmTickets_CallCelebrity ? filmTickets_CallCelebrity->Price() : 0);
}

void CelebrityWorkController::OnShow_SummonStarUI() {
    Sound(2);
    Haptic();
}

void CelebrityWorkController::OnClick_CloseSummonStarUI() {
    Sound(0);
    Haptic();
}

// ---- keeping only some posters ----

void CelebrityWorkController::RemoveItemsAndKeepOnlyIE(int itemsCount) {
    StartCoroutine(KeepOnly(itemsCount));
}

engine::Sequence CelebrityWorkController::KeepOnly(int itemsCount) {
    // Removes one poster per step and pays for each: from 12 held down to 4 kept is 8 removals,
    // about 0.1 seconds apart. The receiver is tested again each time because it can disappear
    // during a pause.
    while (itemReceiver && itemReceiver->curAmount > itemsCount) {
        itemReceiver->RemoveLastItem();
        if (cashGenerator) cashGenerator->_AddCash();
        co_await engine::Seconds(0.1f);
    }
}

// ---- save ----

std::string CelebrityWorkController::Key(const char* name) const {
    // The scene's id is part of the key, so each scene keeps its own counters.
    return std::string(name) + SaveLoadSystem::GetSceneID();
}

void CelebrityWorkController::AddToSavables() {
    if (SaveLoadSystem* saves = SaveLoadSystem::instance.get()) saves->AddToSavables(*this);
}

// Save, Load and ResetSave work on the same four keys, so a new counter has to be added to all
// three.
void CelebrityWorkController::Save() {
    engine::PlayerPrefs::SetInt(Key(KEY_OFFERED), starEventCountOffer);
    engine::PlayerPrefs::SetInt(Key(KEY_COME_TIMES), starComeTimes);
    engine::PlayerPrefs::SetInt(Key(KEY_PLAYED), starEventCountPlay);
    engine::PlayerPrefs::SetInt(Key(KEY_LEVEL), celebrityLevelValue);
}

void CelebrityWorkController::Load() {
    // A missing key reads as 0, so a first game starts at visit 0 and its first two visits use the
    // fixed roll.
    starEventCountOffer = engine::PlayerPrefs::GetInt(Key(KEY_OFFERED), 0);
    starComeTimes = engine::PlayerPrefs::GetInt(Key(KEY_COME_TIMES), 0);
    starEventCountPlay = engine::PlayerPrefs::GetInt(Key(KEY_PLAYED), 0);
    celebrityLevelValue = engine::PlayerPrefs::GetInt(Key(KEY_LEVEL), 0);
}

// Deletes the stored values and leaves the counters in memory as they are. A Save before the next
// Load would write them back.
void CelebrityWorkController::ResetSave() {
    for (const char* name : {KEY_OFFERED, KEY_COME_TIMES, KEY_PLAYED, KEY_LEVEL})
        engine::PlayerPrefs::DeleteKey(Key(name));
}

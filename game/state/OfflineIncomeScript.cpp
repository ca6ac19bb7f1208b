/*
 * Measures the minutes away with a stored timer, turns them into claim amounts and pays the one
 * the player picks. _CalculateIncomeAmounts must run before a claim, since it sets the amounts and
 * reopens claiming. Each paying claim adds its currency, reports it and ends in ReceiveReward,
 * which blocks further claims, restarts the timer and closes the pop-up after a delay. The
 * collection window is shared by the cap on the minutes, the fraction of the price and the choice
 * of share.
 */
#include "game/state/OfflineIncomeScript.h"

#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/PriceMonitor.h"
#include "game/state/SoundManager.h"
#include "game/state/Timer.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/Locale.h"
#include "game/ui/PopUp.h"
#include "game/ui/RewardedAdvManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMinutesUnitText = 185;
constexpr int kHoursUnitText = 200;

// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundHalfEven(float value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

void ReportPopup(const engine::Ref<PopUp>& popUp, PopupActionType action) {
    if (const PopUp* p = popUp.get()) p->SendAnalytics_PopupAction(action);
}

// Reports the spending only; the claims below call EconomicManager just to add income.
void Spent(CurrencyType currency, int amount) {
    AnalyticController::SpentTransaction(currency, amount, TransactionCategories::offlineIncome,
                                         TransactionSources::OfflineIncome, SourceType::Optional,
                                         TransactionSources::UI, -1);
}

// A missing button makes the reported price 0 and does not stop the claim.
int GemsPrice(const engine::Ref<HardCurrencyButton>& button) {
    const HardCurrencyButton* b = button.get();
    return b ? b->needAmount : 0;
}
} // namespace

void OfflineIncomeScript::Start() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    // The key is written by IncreaseCollectionTime, so without it the window from the level data
    // stays.
    if (engine::PlayerPrefs::HasKey(SAVE_PREF_TIME)) {
        _collectionTimeMinutes = engine::PlayerPrefs::GetInt(SAVE_PREF_TIME, _collectionTimeMinutes);
    }
    currencyType = EconomicManager::GetCashType();
}

void OfflineIncomeScript::OnDisable() {
    ResetTimer();
}

void OfflineIncomeScript::OnApplicationPause(bool paused) {
    if (paused) {
        ResetTimer();
        return;
    }
    // isLoad starts as true, so no resume opens the offer until _IsLoadStatus(false) has been
    // called.
    if (isLoad) return;
    if (PopUp* p = popUp.get()) p->_ShowOffer(PopupEntryPoint::automatic, PopupOpenType::auto_);
}

bool OfflineIncomeScript::IsReady() const {
    if (_isForceInvoke) return true;
    // The minutes compared here are already capped at the window. A window shorter than
    // _minTimeToShowPopUp would therefore never be ready unless forced.
    return GetPassedTimeInMinutes() >= static_cast<float>(_minTimeToShowPopUp);
}

float OfflineIncomeScript::GetPassedTimeInMinutes() const {
    const float minutes = static_cast<float>(Timer::GetElapsedTime(SAVE_PREF_TIMER).TotalMinutes());
    // 200 minutes away with a window of 60 counts as 60.
    return std::min(minutes, static_cast<float>(_collectionTimeMinutes));
}

void OfflineIncomeScript::_CalculateIncomeAmounts() {
    const float passed = GetPassedTimeInMinutes();
    const int32_t window = _collectionTimeMinutes;
    SetLabel(passedTimeMaxText, FormatTimeSpan(engine::TimeSpan::FromMinutes(passed)));
    SetLabel(totalTimeMaxText, FormatTimeSpan(engine::TimeSpan::FromMinutes(window)));

    PriceMonitor* monitor = PriceMonitor::instance.get();
    if (!monitor)
        engine::Debug::LogWarning("OfflineIncomeScript: the level has no price monitor; the income is 0");
    const int32_t price = monitor ? monitor->GetClearPrice() : 0;
    // A window of 0 (bad data) pays nothing rather than dividing by zero.
    const float fraction = window > 0 ? passed / static_cast<float>(window) : 0.0f;
    // 45 minutes of a 60-minute window at a price of 1000 give 0.75 * 1000 = 750. The normal claim
    // is then 0.3 * 750 = 225 and the gems claim 0.6 * 750 = 450.
    baseIncome = RoundHalfEven(fraction * static_cast<float>(price));
    // The premium share is recognised by comparing the window with the premium length, not by a
    // separate flag. Changing either number in the level data can therefore switch the share as
    // well as the fraction.
    const float share = window == _collectionTimePremiumMinutes ? kPremiumShare : kShare;
    normalIncome = RoundHalfEven(share * static_cast<float>(baseIncome));
    // Doubles the share rather than normalIncome, so rounding happens once. A base of 5 gives a
    // normal claim of 2 but a gems claim of 3, not 4.
    gemsIncome = RoundHalfEven((share + share) * static_cast<float>(baseIncome));
    adsIncome = gemsIncome;
    SetLabel(normalIncomeText, "$" + Formatting::FormatPrice(normalIncome));
    SetLabel(gemsIncomeText, "$" + Formatting::FormatPrice(gemsIncome));

    if (engine::CanvasGroup* group = canvasGroup.get()) group->interactable = true;
    // The only place that lifts the claim block; until this runs again, the paying claims return
    // at once.
    receiving_ = false;
    if (engine::GameObject* block = IAP_Block.get())
        block->SetActive(window != _collectionTimePremiumMinutes);
}

void OfflineIncomeScript::IncreaseCollectionTime() {
    // Set before the recalculation, which reads it. For 100 minutes away at a price of 1000, the
    // base goes from 1000 (capped at 60 of 60) to 556 (100 of 180), yet the normal claim rises
    // from 300 to 500 through the larger share.
    _collectionTimeMinutes = _collectionTimePremiumMinutes;
    engine::PlayerPrefs::SetInt(SAVE_PREF_TIME, _collectionTimeMinutes);
    // A purchase: it must survive a crash right after it.
    engine::PlayerPrefs::Save();
    _CalculateIncomeAmounts();
}

void OfflineIncomeScript::ResetTimer() {
    Timer::StartTimer(SAVE_PREF_TIMER);
}

void OfflineIncomeScript::_IsLoadStatus(bool status) {
    isLoad = status;
}

void OfflineIncomeScript::_ReceiveRewardNormal() {
    // The same guard opens every paying claim, so a second tap, or a tap on another button while
    // the pop-up is closing, pays nothing.
    if (receiving_) return;
    ReportPopup(popUp, PopupActionType::accepted_used_Free);
    EconomicManager::AddCurrency(currencyType, normalIncome, false);
    AnalyticController::IncomeTransaction(currencyType, normalIncome, TransactionCategories::offlineIncome,
                                          TransactionSources::OfflineIncome, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
    ReceiveReward();
}

void OfflineIncomeScript::_ReceiveRewardGems() {
    if (receiving_) return;
    ReportPopup(popUp, PopupActionType::accepted_used_Gems);
    Spent(CurrencyType::gems, GemsPrice(gemsButton));
    EconomicManager::AddCurrency(currencyType, gemsIncome, false);
    AnalyticController::IncomeTransaction(currencyType, gemsIncome, TransactionCategories::Gems,
                                          TransactionSources::OfflineIncome, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
    ReceiveReward();
}

void OfflineIncomeScript::_ReceiveRewardFilmTickets() {
    if (receiving_) return;
    ReportPopup(popUp, PopupActionType::accepted_used_FilmTickets);
    // The ticket price derives from the gems button: a gems price of 5 with a multiplier of 2
    // reports 10 tickets.
    Spent(CurrencyType::filmTickets, GemsPrice(gemsButton) * amountMultiplier);
    EconomicManager::AddCurrency(currencyType, gemsIncome, false);
    AnalyticController::IncomeTransaction(currencyType, gemsIncome, TransactionCategories::offlineIncome,
                                          TransactionSources::OfflineIncome, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
    ReceiveReward();
}

void OfflineIncomeScript::_ReceiveRewardTicket() {
    if (receiving_) return;
    ReportPopup(popUp, PopupActionType::accepted_used_Tickets);
    Spent(CurrencyType::coupons, 1);
    EconomicManager::AddCurrency(currencyType, adsIncome, false);
    AnalyticController::IncomeTransaction(currencyType, adsIncome, TransactionCategories::Coupons,
                                          TransactionSources::OfflineIncome, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
    ReceiveReward();
}

void OfflineIncomeScript::_ReceiveRewardAds() {
    // The pop-up action is not reported here, because _TryRewardAds already did so when the advert
    // was asked for.
    if (receiving_) return;
    EconomicManager::AddCurrency(currencyType, adsIncome, false);
    AnalyticController::IncomeTransaction(currencyType, adsIncome, TransactionCategories::RV,
                                          TransactionSources::OfflineIncome, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
    ReceiveReward();
}

// Starts the advert and pays nothing itself; the money comes from _ReceiveRewardAds. The fields
// set before RvClicked describe the advert to the analytics, so they must be filled first.
void OfflineIncomeScript::_TryRewardAds() {
    ReportPopup(popUp, PopupActionType::accepted_used_Ads);
    const std::string detail = "Get $" + std::to_string(adsIncome);
    AnalyticController::area_Rv = TransactionSources::OfflineIncome;
    AnalyticController::location_Rv = RV_offlineIncome;
    AnalyticController::locationDetailed_Rv = detail;
    AnalyticController::RvClicked();
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        // The callback captures copies and not this object, so it can run after the pop-up's
        // script is gone and still reports the amount that was offered, even if the income was
        // recalculated meanwhile.
        const int32_t reward = adsIncome;
        const CurrencyType currency = currencyType;
        adverts->ShowRewardedAds(
            RewardedAdvType::OfflineIncomeReward, RV_offlineIncome, false, [detail, reward, currency] {
                // The shared analytics fields are written again because other code may have
                // changed them while the advert was on screen.
                AnalyticController::area_Rv = TransactionSources::OfflineIncome;
                AnalyticController::location_Rv = RV_offlineIncome;
                AnalyticController::locationDetailed_Rv = detail;
                AnalyticController::reward_Rv = reward;
                AnalyticController::currency_Rv = EconomicManager::CurrencyCategoryByType(currency);
                AnalyticController::currencyName_Rv = currency;
                AnalyticController::RvWatched();
            });
    } else {
        engine::Debug::LogWarning("OfflineIncomeScript: the level has no rewarded advert manager");
    }
    AnalyticController::RvOffer("OfflineIncomePopUp", "OfflineIncomeReward", "", "no more than 30 minutes");
}

void OfflineIncomeScript::_TryIncreaseCollectionTime() {
    ReportPopup(popUp, PopupActionType::buy_IAP);
}

// Common end of every paying claim, called after the currency was added. The block is raised
// first, before the sound, the haptics and the event listeners run.
void OfflineIncomeScript::ReceiveReward() {
    receiving_ = true;
    SoundManager* sound = SoundManager::instance.get();
    if (sound) sound->RandomizeSfx(sound->bonus);
    GUIManager* gui = GUIManager::instance.get();
    if (gui && gui->hapticOn) gui->CheckHaptic();
    if (engine::CanvasGroup* group = canvasGroup.get()) group->interactable = false;
    // Starts the next period from the claim, so the minutes just paid for are not counted again.
    ResetTimer();
    StartCoroutine(CloseAfterReward());
}

engine::Sequence OfflineIncomeScript::CloseAfterReward() {
    OnReceivedReward.Invoke();
    co_await engine::Seconds(kCloseDelay);
    // The pop-up is looked up after the wait, since it may have gone in the meantime.
    if (PopUp* p = popUp.get()) p->CloseOfferAuto();
}

std::string OfflineIncomeScript::FormatTimeSpan(const engine::TimeSpan& timeSpan) {
    const int h = timeSpan.Hours();
    const int m = timeSpan.Minutes();
    // Covers spans under a minute, which would otherwise pass both tests below and give an empty
    // text.
    if (h == 0 && m == 0) return "0 " + Locale::TranslatedText(kMinutesUnitText);
    std::string text;
    if (h > 0) text = std::to_string(h) + " " + Locale::TranslatedText(kHoursUnitText);
    // 90 minutes give both parts, 1 hour and 30 minutes; exactly 60 give the hour part alone. The
    // blank is added only when an hour part precedes it.
    if (m > 0)
        text +=
            (text.empty() ? "" : " ") + std::to_string(m) + " " + Locale::TranslatedText(kMinutesUnitText);
    return text;
}

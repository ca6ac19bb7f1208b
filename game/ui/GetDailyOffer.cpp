/*
 * Keeps a currency's daily portions in the stored preferences, counts down to their refill and
 * hands them out for a rewarded advert or a ticket. At the start it loads the count, subscribes to
 * the shop's opening events and begins a one-second tick that runs the refill check once the time
 * is due. A press enters through _TryGetOffer, which only makes the request; the credit is given
 * in _GetOffer. The request must come first, because it sets the ticket flag and the pop-up action
 * that the collection reports. Cash portions are resized when the shop opens and after each
 * collection.
 */
#include "game/ui/GetDailyOffer.h"

#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/EconomyTypes.h"
#include "game/state/Formatting.h"
#include "game/state/PriceMonitor.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/OfferDateText.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/ui/Text.h"

#include <cstdio>

namespace {

// Pads to two places, so 7 gives "07"; longer numbers are printed whole. The buffer has room for
// every 32-bit value with its sign.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

int32_t ReferencePrice() {
    if (PriceMonitor* monitor = PriceMonitor::instance.get()) return monitor->GetActualPrice();
    engine::Debug::LogWarning("GetDailyOffer: the level has no price monitor");
    return 0;
}

} // namespace

std::string GetDailyOffer::AmountKey(CurrencyType type) {
    return "CurrentOffer" + CurrencyTypeName(type) + "Amount";
}

std::string GetDailyOffer::TimeKey(CurrencyType type) {
    return "NextOffer" + CurrencyTypeName(type) + "Time";
}

// A price of 1000 gives 33.3, rounded to 33, so the portion is 330. A price of 75 gives exactly
// 2.5, which rounds to the even 2 and makes 20. Prices from 0 to 15 give a portion of 0.
int32_t GetDailyOffer::FirstCashPortion(int32_t referencePrice) {
    const float tenths = static_cast<float>(referencePrice) / 3.0f / 10.0f;
    return engine::Mathf::RoundToInt(tenths) * 10;
}

// Whole days are dropped: 26 hours, 5 minutes and 9 seconds show as "02:05:09".
std::string GetDailyOffer::CountdownText(engine::TimeSpan left) {
    return TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

bool GetDailyOffer::IsGemsOffer() const {
    return offerCurrencyType == CurrencyType::gems;
}

bool GetDailyOffer::IsCashOffer() const {
    return EconomicManager::IsCashCurrency(offerCurrencyType);
}

void GetDailyOffer::Start() {
    soundManager_ = SoundManager::instance;
    guiManager_ = GUIManager::instance;
    // A currency with no stored count starts with the full day's portions.
    offersCurAmount = engine::PlayerPrefs::GetInt(AmountKey(offerCurrencyType), offersStartAmount);
    // Uses the plain reference price and leaves the first-time key alone, so merely loading the
    // level does not use up the smaller first portion. UpdatePrice sizes the real one when the
    // shop opens.
    if (IsCashOffer()) offerCurrencyValue = ReferencePrice();

    if (ShopUIManager* shop = ShopUIManager::instance.get()) {
        shop_ = ShopUIManager::instance;
        engine::Ref<GetDailyOffer> self(this);
        auto update = [self] {
            if (GetDailyOffer* offer = self.get()) offer->UpdatePrice();
        };
        openListener_ = shop->OnShopOpen.AddListener(update);
        firstOpenListener_ = shop->OnVeryFirstShopOpen.AddListener(update);
    }

    // The refill check comes first because it sets nextOfferTime, which the countdown's first tick
    // reads at once, and may reset the count that the display then shows.
    CheckRefill();
    StartCountdown();
    RefreshDisplay();

    // A block inside the shop window wakes when the window first opens, after that opening's
    // event went out: it takes its part of the opening now.
    const ShopUIManager* shop = shop_.get();
    if (shop && shop->shopUIHolder && shop->shopUIHolder->activeInHierarchy() &&
        gameObject().activeInHierarchy()) {
        UpdatePrice();
    }
}

void GetDailyOffer::OnDestroy() {
    // The listeners are removed from the shop they were added to, kept in shop_, and not from
    // whichever instance is current by now.
    if (ShopUIManager* shop = shop_.get()) {
        shop->OnShopOpen.RemoveListener(openListener_);
        shop->OnVeryFirstShopOpen.RemoveListener(firstOpenListener_);
    }
    openListener_ = firstOpenListener_ = 0;
}

void GetDailyOffer::CheckRefill() {
    const engine::DateTime now = engine::Clock::Now();
    const std::string stored = engine::PlayerPrefs::GetString(TimeKey(offerCurrencyType), "");
    const std::optional<engine::DateTime> next = OfferDateText::Parse(stored);
    // A missing or unreadable time counts as due now, so the test below falls through to a refill,
    // and a valid time is written in its place.
    nextOfferTime = next ? *next : now;
    if (now < nextOfferTime) return;

    // The count is set, not added to, so days away do not pile up: after a week the player still
    // finds one day's portions. A refill due at 10:00 but found at 18:00 makes the next one due at
    // 18:00 the following day.
    offersCurAmount = offersStartAmount;
    nextOfferTime = now.AddDays(1);
    StorePortions();
    engine::PlayerPrefs::SetString(TimeKey(offerCurrencyType), OfferDateText::Format(nextOfferTime));
    engine::PlayerPrefs::Save();
    RefreshDisplay();
}

// Delayed calls keep running while the shop window is hidden, so the refill is found on time.
void GetDailyOffer::StartCountdown() {
    // Any earlier repeat is cancelled first, so starting again cannot leave two ticks per second.
    // The direct call fills the label without waiting for the first second to pass.
    CancelInvoke(&GetDailyOffer::CountdownTick);
    CountdownTick();
    InvokeRepeating(&GetDailyOffer::CountdownTick, 1.0f, 1.0f);
}

void GetDailyOffer::CountdownTick() {
    const engine::DateTime now = engine::Clock::Now();
    if (now < nextOfferTime) {
        if (engine::Text* label = countdownText.get()) label->SetText(CountdownText(nextOfferTime - now));
    } else {
        // The check reads the stored time again instead of relying on nextOfferTime, so a later
        // time already stored for this currency is taken over without another refill. The label
        // changes on the next tick.
        CheckRefill();
    }
}

void GetDailyOffer::RefreshDisplay() {
    if (engine::Text* label = offersAmountText.get())
        label->SetText(std::to_string(offersCurAmount) + "/" + std::to_string(offersStartAmount));
    if (engine::Text* label = offerCurrencyValueText.get())
        label->SetText("$" + Formatting::FormatPrice(offerCurrencyValue));
    if (engine::GameObject* blocker = offerBlocker.get()) blocker->SetActive(offersCurAmount <= 0);
    if (engine::GameObject* mark = shopBtnRedSign.get())
        mark->SetActive(offersCurAmount == offersStartAmount);
}

void GetDailyOffer::CalculatePrice() {
    const int32_t reference = ReferencePrice();
    // The key is written when the small portion is sized, not when it is collected. With a
    // reference price of 1000, the first opening of the shop offers 330; the next opening or a
    // collection, whichever comes first, raises it to 1000. The key carries no currency name, so
    // cash blocks of different currencies share this one first portion.
    if (!engine::PlayerPrefs::HasKey(FirstTimeDailyCashKey)) {
        offerCurrencyValue = FirstCashPortion(reference);
        engine::PlayerPrefs::SetInt(FirstTimeDailyCashKey, 1);
        engine::PlayerPrefs::Save();
    } else {
        offerCurrencyValue = reference;
    }
}

void GetDailyOffer::UpdatePrice() {
    if (IsCashOffer()) CalculatePrice();
    RefreshDisplay();
    SendAvailability();
}

void GetDailyOffer::Haptic() const {
    if (GUIManager* gui = engine::CachedOr(guiManager_)) gui->CheckHaptic();
}

void GetDailyOffer::_TryGetOffer(bool useTicket) {
    if (useTicket) {
        popupActionType = PopupActionType::accepted_used_Tickets;
    } else {
        popupActionType = PopupActionType::accepted_used_Ads;
        // The click is reported only when the context could be set; with no portion left, or with
        // a ticket in hand, it is not sent.
        if (SetAdvertContext()) AnalyticController::RvClicked();
    }
    // Must be set before the advert request, as must popupActionType above: a ticket collects
    // inside that request, and _GetOffer and SendIncome read both.
    useTicketCur = useTicket;
    Haptic();
    if (SoundManager* sound = engine::CachedOr(soundManager_)) sound->RandomizeSfx(sound->buttonClick);

    RewardedAdvType type;
    if (IsCashOffer()) {
        type = RewardedAdvType::DailyOfferCash;
    } else if (IsGemsOffer()) {
        type = RewardedAdvType::DailyOfferGems;
    } else {
        engine::Debug::LogError("Unknown currency type for daily offer");
        return;
    }

    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        // A ticket collects before the completion runs, and a cash collection resizes the next
        // portion: the report names the portion asked for.
        engine::Ref<GetDailyOffer> self(this);
        // With a reference price of 1000 and the first portion on offer, this keeps 330 for the
        // report, although offerCurrencyValue is already 1000 once the collection has run.
        const int32_t reward = offerCurrencyValue;
        adverts->ShowRewardedAds(type, AdvertPlacement, useTicket, [self, reward] {
            if (GetDailyOffer* offer = self.get()) offer->SendAdvertWatched(reward);
        });
    } else {
        engine::Debug::LogWarning("GetDailyOffer: the level has no rewarded advert manager");
    }
    if (!useTicket)
        AnalyticController::RvOffer("Shop", "DailyOffer", IsCashOffer() ? "Cash" : "Gems", "3x a day");
}

void GetDailyOffer::_AdsGetOffer() {
    _GetOffer();
}

void GetDailyOffer::_GetOffer() {
    Haptic();
    if (offersCurAmount > 0) {
        // The used portion is saved before the currency is added, so a stop between the two cannot
        // leave the player with both the credit and the portion.
        --offersCurAmount;
        StorePortions();
        engine::PlayerPrefs::Save();
        if (SoundManager* sound = engine::CachedOr(soundManager_)) sound->RandomizeSfx(sound->reward);
        // Copied because CalculatePrice below overwrites offerCurrencyValue with the next portion,
        // while the income report needs the amount just paid.
        const int32_t credited = offerCurrencyValue;
        // Cash is paid in the type that GetCashType names, not in the block's own
        // offerCurrencyType, which for cash serves as the storage key.
        EconomicManager::AddCurrency(IsCashOffer() ? EconomicManager::GetCashType() : offerCurrencyType,
                                     credited);
        OnOfferGet.Invoke();
        if (IsCashOffer()) CalculatePrice();
        RefreshDisplay();
        SendIncome(credited);
    }
    AnalyticController::PopupAction(IsGemsOffer() ? OfferType::dailyOfferGems : OfferType::dailyOfferCash,
                                    PopupOpenType::requiredClick, PopupEntryPoint::windowUI, popupActionType);
    SendAvailability();
}

void GetDailyOffer::StorePortions() const {
    engine::PlayerPrefs::SetInt(AmountKey(offerCurrencyType), offersCurAmount);
}

// Although const, this writes the shared analytics fields, so callers send their event straight
// after it. On false those fields keep their earlier values and nothing should be sent. After one
// of three portions is collected, the detail reads "2/3".
bool GetDailyOffer::SetAdvertContext() const {
    if (offersCurAmount <= 0 || EconomicManager::IsEnoughCoupons(1)) return false;
    AnalyticController::area_Rv = TransactionSources::None;
    AnalyticController::location_Rv = IsCashOffer() ? "RV_dailyOffer_Cash" : "RV_dailyOffer_Gems";
    AnalyticController::locationDetailed_Rv =
        std::to_string(offersCurAmount) + "/" + std::to_string(offersStartAmount);
    return true;
}

void GetDailyOffer::SendAvailability() const {
    if (SetAdvertContext()) AnalyticController::RvAvailable();
}

void GetDailyOffer::SendIncome(int32_t amount) const {
    // Every cash type is reported as greenCash, whichever one was credited. The category tells a
    // ticket collection (IAP) from an advert (RV).
    const CurrencyType reported = IsCashOffer() ? CurrencyType::greenCash : CurrencyType::gems;
    const TransactionCategories category =
        useTicketCur ? TransactionCategories::IAP : TransactionCategories::RV;
    AnalyticController::IncomeTransaction(reported, amount, category, TransactionSources::IAP_DailyOffer,
                                          SourceType::Optional, 1, 0, CurrencyType::greenCash);
    // Only reports the coupon as spent; the ticket button has already taken it, so no balance
    // changes here.
    if (useTicketCur) {
        AnalyticController::SpentTransaction(CurrencyType::coupons, 1, TransactionCategories::IAP,
                                             TransactionSources::IAP_DailyOffer, SourceType::Optional,
                                             TransactionSources::UI, -1);
    }
}

void GetDailyOffer::SendAdvertWatched(int32_t reward) const {
    // RvWatched takes no arguments, so these three shared fields have to be filled before the
    // call.
    AnalyticController::reward_Rv = reward;
    AnalyticController::currencyName_Rv = offerCurrencyType;
    AnalyticController::currency_Rv = EconomicManager::CurrencyCategoryByType(offerCurrencyType);
    AnalyticController::RvWatched();
}

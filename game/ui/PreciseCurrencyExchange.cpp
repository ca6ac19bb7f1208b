/*
 * Turns a slider position into a price and a target amount, and carries out the exchange once it
 * is paid for. SetValues sets the slider from the source balance and UpdateValue derives price and
 * currencyToGetValue, which the payment paths and _Exchange then read. Coupon and gem payments
 * take their fee and exchange at once; the advert path only requests the advert, and
 * _Adv_Watched_Exchange completes it. Each path sets currencyExchange before calling _Exchange,
 * because the analytics choose their reports from it. After an exchange the balances are read
 * again, so the slider returns to the whole remaining source.
 */
#include "game/ui/PreciseCurrencyExchange.h"

#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/MapUIManager.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GemsButton.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/TicketsBtn.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void PreciseCurrencyExchange::Start() {
    soundManager_ = SoundManager::instance;
    guiManager_ = GUIManager::instance;
    if (engine::Slider* s = slider.get()) {
        // The listener holds a reference and tests it on each call, so a slider that outlives this
        // exchanger does not reach a destroyed object.
        engine::Ref<PreciseCurrencyExchange> self(this);
        // Remembers which slider was subscribed to, so OnDestroy removes the listener from that
        // one even if the slider field has been reassigned.
        listenedSlider_ = slider;
        sliderListener_ = s->onValueChanged.AddListener([self](float value) {
            if (PreciseCurrencyExchange* exchanger = self.get()) exchanger->UpdateValue(value);
        });
    }
    Initialise();
}

void PreciseCurrencyExchange::OnEnable() {
    SendRvAvailable();
    Initialise();
}

void PreciseCurrencyExchange::OnDestroy() {
    if (engine::Slider* s = listenedSlider_.get()) s->onValueChanged.RemoveListener(sliderListener_);
    sliderListener_ = 0;
}

void PreciseCurrencyExchange::Initialise() {
    if (MapUIManager* map = mapUIManager.get()) map->UpdateCurrencyExchanges();
    SetValues();
    // Without a slider the value is 0, which gives a price of 0, and every payment path refuses
    // that.
    UpdateValue(slider ? slider->value() : 0.0f);
}

void PreciseCurrencyExchange::SetValues() {
    // A source other than blue or green cash keeps 0, so the slider has no range and nothing can
    // be bought.
    int32_t resource = 0;
    if (sourceCurrency == CurrencyType::blueCash) {
        resource = EconomicManager::blueCashAmount();
    } else if (sourceCurrency == CurrencyType::greenCash) {
        resource = EconomicManager::cashAmount();
    }
    engine::Slider* s = slider.get();
    if (!s) return;
    // The maximum is set before the value, so that a balance that has grown is not held back by
    // the old range.
    s->SetMaxValue(static_cast<float>(resource));
    s->SetValue(s->maxValue());
    UpdateValue(s->value());
}

void PreciseCurrencyExchange::UpdateValue(float value) {
    price = engine::Mathf::RoundToInt(value);
    // The target is computed from the rounded price, not from the raw slider value. At a rate of
    // 120 and a multiplier of 1, a value of 2.6 gives price 3 and target 360. A value of 0.5
    // rounds to price 0, so the target is 0 there too.
    currencyToGetValue = value < 0.5f
                             ? 0
                             : engine::Mathf::RoundToInt(basicExchangeRate * static_cast<float>(price) *
                                                         exchangeRateMultiplier);
    ClickFeedback();
    if (engine::Text* label = priceText.get()) label->SetText(Formatting::FormatPrice(price));
    if (engine::Text* label = currencyToGetText.get())
        label->SetText(Formatting::FormatPrice(currencyToGetValue));
}

void PreciseCurrencyExchange::ClickFeedback() {
    GUIManager::ClickFeedback(engine::CachedOr(soundManager_), engine::CachedOr(guiManager_));
}

// Shared by all payment paths for a zero price, a missing fee button or too little currency. It
// changes no balance.
void PreciseCurrencyExchange::Refuse() {
    if (SoundManager* sound = engine::CachedOr(soundManager_)) sound->RandomizeSfx2(sound->fail);
    OnNotEnoughCurrency.Invoke();
}

// The six named entries share one implementation per payment method. The direction comes from
// sourceCurrency and targetCurrency, not from the entry that was called.
void PreciseCurrencyExchange::_AdExchange_Green2Blue() {
    AdExchange();
}
void PreciseCurrencyExchange::_AdExchange_Blue2Green() {
    AdExchange();
}
void PreciseCurrencyExchange::_CouponsExchange_Green2Blue() {
    CouponsExchange();
}
void PreciseCurrencyExchange::_CouponsExchange_Blue2Green() {
    CouponsExchange();
}
void PreciseCurrencyExchange::_GemExchange_Green2Blue() {
    GemExchange();
}
void PreciseCurrencyExchange::_GemExchange_Blue2Green() {
    GemExchange();
}

void PreciseCurrencyExchange::AdExchange() {
    ClickFeedback();
    // No advert for an exchange the source no longer covers: its reward would be refused.
    if (price <= 0 || !IsEnoughCurrency()) {
        Refuse();
        return;
    }
    AnalyticController::RvClicked();
    // The direction of the advert is taken from the source alone: blue cash asks for the blue to
    // green advert, anything else for the opposite one.
    const RewardedAdvType type = sourceCurrency == CurrencyType::blueCash
                                     ? RewardedAdvType::ExchangeBlue2Green
                                     : RewardedAdvType::ExchangeGreen2Blue;
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        engine::Ref<PreciseCurrencyExchange> self(this);
        // This callback only reports the watched advert and moves no currency. It tests its
        // reference because the exchanger may be gone by the time the advert ends.
        adverts->ShowRewardedAds(type, RV_softExchange, false, [self] {
            if (PreciseCurrencyExchange* exchanger = self.get()) exchanger->SendRvWatched();
        });
    } else {
        engine::Debug::LogWarning("PreciseCurrencyExchange: the level has no rewarded advert manager");
    }
    AnalyticController::RvOffer("Map", "CurrencyExchange", "Cash", "unlimited");
}

void PreciseCurrencyExchange::_Adv_Watched_Exchange() {
    // Green cash marks payment by advert here, whatever the source is. The analytics rely on this
    // to leave out a fee and to file the income under RV.
    currencyExchange = CurrencyType::greenCash;
    _Exchange();
}

// The fee is taken only when the exchange it pays for can go through: a fee paid for an exchange
// the source no longer covers would be lost.
void PreciseCurrencyExchange::CouponsExchange() {
    ClickFeedback();
    const TicketsBtn* fee = myCouponsButton.get();
    // The order of the tests matters: the first three only read, and TryTakeCoupons comes last
    // because it changes the balance. With a fee of 3 and 5 coupons but too little source
    // currency, evaluation stops before the take and all 5 coupons remain.
    if (price <= 0 || !fee || !EconomicManager::IsEnoughCoupons(fee->needCoupons) || !IsEnoughCurrency() ||
        !EconomicManager::TryTakeCoupons(fee->needCoupons)) {
        Refuse();
        return;
    }
    currencyExchange = CurrencyType::coupons;
    _Exchange();
}

void PreciseCurrencyExchange::GemExchange() {
    ClickFeedback();
    const GemsButton* fee = myGemsButton.get();
    // Same order as for coupons: the gems are taken only after the price, the button, the gem
    // balance and the source have all passed.
    if (price <= 0 || !fee || !EconomicManager::IsEnoughGems(fee->needGems) || !IsEnoughCurrency() ||
        !EconomicManager::TryTakeGems(fee->needGems)) {
        Refuse();
        return;
    }
    currencyExchange = CurrencyType::gems;
    _Exchange();
}

bool PreciseCurrencyExchange::IsEnoughCurrency() const {
    if (sourceCurrency == CurrencyType::blueCash) return EconomicManager::IsEnoughBlueCash(price);
    if (sourceCurrency == CurrencyType::greenCash) return EconomicManager::IsEnoughCash(price);
    // A source that is neither blue nor green cash never counts as covered, so the payment paths
    // refuse it.
    return false;
}

bool PreciseCurrencyExchange::TryTakeCurrency() const {
    if (sourceCurrency == CurrencyType::blueCash) return EconomicManager::TryTakeBlueCash(price);
    if (sourceCurrency == CurrencyType::greenCash) return EconomicManager::TryTakeCash(price);
    return false;
}

void PreciseCurrencyExchange::_Exchange() {
    // Checked again here because the advert path arrives later, when the balance may have changed
    // since AdExchange tested it. On failure nothing is credited, reported or refreshed.
    if (!IsEnoughCurrency() || !TryTakeCurrency()) return;
    SoundManager* sound = engine::CachedOr(soundManager_);
    if (GUIManager* gui = engine::CachedOr(guiManager_)) gui->CheckHaptic();
    if (sound) sound->RandomizeSfx(sound->cashPick);
    if (targetCurrency == CurrencyType::greenCash || targetCurrency == CurrencyType::blueCash) {
        EconomicManager::AddCurrency(targetCurrency, currencyToGetValue);
    } else {
        engine::Debug::LogWarning("Unknown currency type in AddCurrency.");
    }
    if (sound) sound->RandomizeSfx2(sound->bonus);
    // The refresh below recomputes price and amount from the new balances; the report names
    // what this exchange moved.
    const int32_t paid = price;
    const int32_t received = currencyToGetValue;
    OnCurrencyExchange.Invoke();
    // This overwrites price and currencyToGetValue. With a balance of 500 and a price of 200,
    // price becomes 300 here, while the report below still gets 200 from its copy.
    UpdateUIValues();
    SendExchangeAnalytics(paid, received);
    SendRvAvailable();
}

void PreciseCurrencyExchange::UpdateUIValues() {
    if (MapUIManager* map = mapUIManager.get()) map->UpdateCurrencyExchanges();
    SetValues();
}

void PreciseCurrencyExchange::SendExchangeAnalytics(int32_t paidAmount, int32_t receivedAmount) const {
    // The pair is derived from sourceCurrency alone, and a source other than the two cash types
    // reports nothing.
    CurrencyType paid;
    CurrencyType received;
    if (sourceCurrency == CurrencyType::blueCash) {
        paid = CurrencyType::blueCash;
        received = CurrencyType::greenCash;
    } else if (sourceCurrency == CurrencyType::greenCash) {
        paid = CurrencyType::greenCash;
        received = CurrencyType::blueCash;
    } else {
        return;
    }
    // A coupon or gem exchange reports two expenses, first the fee and then the source currency.
    // An advert exchange reports only the source.
    if (currencyExchange == CurrencyType::coupons || currencyExchange == CurrencyType::gems) {
        const int32_t fee = currencyExchange == CurrencyType::coupons
                                ? (myCouponsButton ? myCouponsButton->needCoupons : 0)
                                : (myGemsButton ? myGemsButton->needGems : 0);
        AnalyticController::SpentTransaction(currencyExchange, fee, TransactionCategories::map,
                                             TransactionSources::CurrencyExchange, SourceType::Optional,
                                             TransactionSources::UI);
    } else if (currencyExchange != CurrencyType::greenCash) {
        return;
    }
    AnalyticController::SpentTransaction(paid, paidAmount, TransactionCategories::map,
                                         TransactionSources::CurrencyExchange, SourceType::Optional,
                                         TransactionSources::UI);
    // Income earned through an advert is filed under RV, the rest under map.
    const TransactionCategories incomeCategory =
        currencyExchange == CurrencyType::greenCash ? TransactionCategories::RV : TransactionCategories::map;
    AnalyticController::IncomeTransaction(received, receivedAmount, incomeCategory,
                                          TransactionSources::CurrencyExchange, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
}

void PreciseCurrencyExchange::SendRvAvailable() const {
    // Without a coupon button the threshold is one coupon. The advert is reported as available
    // only while the player cannot cover the coupon fee.
    const int32_t needCoupons = myCouponsButton ? myCouponsButton->needCoupons : 1;
    if (EconomicManager::IsEnoughCoupons(needCoupons)) return;
    AnalyticController::area_Rv = TransactionSources::None;
    AnalyticController::location_Rv = RV_softExchange;
    AnalyticController::locationDetailed_Rv = gameObject().name();
    AnalyticController::RvAvailable();
}

void PreciseCurrencyExchange::SendRvWatched() const {
    // These shared static fields describe the advert to RvWatched, so they must all be filled in
    // before that call.
    AnalyticController::area_Rv = TransactionSources::None;
    AnalyticController::location_Rv = RV_softExchange;
    AnalyticController::locationDetailed_Rv = gameObject().name();
    AnalyticController::reward_Rv = currencyToGetValue;
    AnalyticController::currencyName_Rv = targetCurrency;
    AnalyticController::currency_Rv = EconomicManager::CurrencyCategoryByType(targetCurrency);
    AnalyticController::RvWatched();
}

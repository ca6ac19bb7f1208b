/*
 * Turns a tap on a shop tile into one debit and one credit. Start and OnEnable settle what is
 * charged in the current level and, for a cash target, how much is handed out. _ExchangeCurrency
 * then reads the same fields for the balance check, the debit, the credit and the reports, so
 * these agree. SetUpExchange can replace the target, price and amount from outside.
 */
#include "game/ui/CurrencyExchange.h"

#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/PriceMonitor.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "platform/core/Instance.h"
#include "platform/math/Mathf.h"
#include "platform/present/Animator.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>

void CurrencyExchange::Start() {
    soundManager_ = SoundManager::instance;
    guiManager_ = GUIManager::instance;
    // The placeholder cash type is resolved to the level's own, so that balance checks and debits
    // name a concrete currency.
    if (sourceCurrency == CurrencyType::universalCash) sourceCurrency = EconomicManager::GetCashType();
    SetFilmTicketsPrice();
    if (targetCurrency == CurrencyType::universalCash) targetCurrency = EconomicManager::GetCashType();
}

void CurrencyExchange::OnEnable() {
    SetFilmTicketsPrice();
    UpdateCashAmount();
}

void CurrencyExchange::SetFilmTicketsPrice() {
    // Start and OnEnable both call this, and the flag limits them to one conversion. It is set
    // only when the conversion happens, so a call made before the scenes controller exists leaves
    // the tile open to a later one.
    if (isFilmTicketsPriceSet) return;
    ScenesController* scenes = ScenesController::instance.get();
    if (sourceCurrency != CurrencyType::gems || !scenes || !scenes->IsCurrentSceneEvent()) return;
    isFilmTicketsPriceSet = true;
    sourceCurrency = CurrencyType::filmTickets;
    // Widened to 64 bits before multiplying, so a huge price is capped at the int32 maximum
    // instead of overflowing. A price of 50 becomes 100.
    const int64_t doubled = int64_t{price} * kFilmTicketsPerGem;
    price = doubled > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                          : static_cast<int32_t>(doubled);
}

void CurrencyExchange::UpdateCashAmount() {
    if (!EconomicManager::IsCashCurrency(targetCurrency)) return;
    PriceMonitor* monitor = PriceMonitor::instance.get();
    // A missing monitor counts as 0, which the floor lifts to 1000. With a multiplier of 1.5 and a
    // reference of 1230, scaled is 1845, 18.45 rounds to 18 and the tile offers 1800.
    const int32_t reference = std::max(monitor ? monitor->GetActualPrice() : 0, 1000);
    const int32_t scaled = engine::Mathf::RoundToInt(exchangeRateMultiplier * static_cast<float>(reference));
    const int32_t hundreds = engine::Mathf::RoundToInt(static_cast<float>(scaled) / 100.0f);
    SetCurrencyToGet(hundreds * 100);
}

// The source currency stays as it is. For a cash target the amount lasts until the next OnEnable,
// which computes it again from the reference price.
void CurrencyExchange::SetUpExchange(CurrencyType target, int newPrice, int newCurrencyToGetValue) {
    targetCurrency = target;
    price = newPrice;
    SetCurrencyToGet(newCurrencyToGetValue);
}

void CurrencyExchange::SetCurrencyToGet(int value) {
    currencyToGetValue = value;
    if (engine::Text* label = currencyToGetText.get()) label->SetText(Formatting::FormatPrice(value));
}

void CurrencyExchange::_ExchangeCurrency() {
    SoundManager* sound = engine::CachedOr(soundManager_);
    if (GUIManager* gui = engine::CachedOr(guiManager_)) gui->CheckHaptic();

    // A balance equal to the price is enough. The test precedes the debit so that a short balance
    // gets its own feedback and opens the shop.
    if (EconomicManager::GetBalanceByType(sourceCurrency) < price) {
        if (sound) sound->RandomizeSfx2(sound->fail);
        OnNotEnoughCurrency.Invoke();
        if (sourceCurrency == CurrencyType::gems) {
            if (engine::Animator* holder = gemsHolder.get()) holder->SetTrigger("LackOfGems");
            if (engine::Animator* block = blockGems.get()) block->SetTrigger("Highlight");
        }
        HardCurrencyButton::OpenShopAt(sourceCurrency);
        return;
    }
    // The debit can still be refused; leaving here keeps the credit, the event and the reports
    // from following an unpaid exchange.
    if (!EconomicManager::TryTake(sourceCurrency, price)) return;

    if (sound) sound->RandomizeSfx(sound->reward);
    EconomicManager::AddCurrency(targetCurrency, currencyToGetValue, false);
    OnCurrencyExchange.Invoke();
    SendAnalytics();
}

void CurrencyExchange::SendAnalytics() const {
    // Every cash target is reported as greenCash, whichever cash the level uses; other targets
    // keep their own type.
    const CurrencyType received =
        EconomicManager::IsCashCurrency(targetCurrency) ? CurrencyType::greenCash : targetCurrency;
    AnalyticController::IncomeTransaction(received, currencyToGetValue, TransactionCategories::IAP,
                                          TransactionSources::IAP_CashPack, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
    // The currency actually paid: film tickets in an event level, not gems.
    AnalyticController::SpentTransaction(sourceCurrency, price, TransactionCategories::IAP,
                                         TransactionSources::IAP_CashPack, SourceType::Optional,
                                         TransactionSources::UI);
}

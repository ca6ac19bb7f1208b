#pragma once
// A fixed-price exchange tile of the shop and the event shop: pays `price` of one currency for
// `currencyToGetValue` of another. A tile that sells cash offers an amount that follows the
// level's reference price. Inside an event level a gems tile charges twice as many film tickets.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>

namespace engine {
class Animator;
class Text;
} // namespace engine
class GUIManager;
class ShopUIManager;
class SoundManager;

class CurrencyExchange : public engine::Behaviour {
public:
    // Film tickets per gem inside an event level.
    static constexpr int32_t kFilmTicketsPerGem = 2;

    // ---- level data ----
    CurrencyType sourceCurrency = CurrencyType::gems;          // what is paid
    CurrencyType targetCurrency = CurrencyType::universalCash; // what is received
    int32_t price = 50;
    int32_t currencyToGetValue = 0;
    engine::Ref<engine::Text> currencyToGetText;
    float exchangeRateMultiplier = 1.0f; // scales a cash target's amount
    engine::EventSlot OnCurrencyExchange;
    engine::EventSlot OnNotEnoughCurrency;
    engine::Ref<engine::Animator> gemsHolder; // "LackOfGems" when gems are short
    engine::Ref<engine::Animator> blockGems;  // "Highlight" when gems are short

    // ---- state ----
    bool isFilmTicketsPriceSet = false;

    void Start() override;
    void OnEnable() override;

    // Once per tile: in an event level a gems source becomes film tickets at twice the price.
    void SetFilmTicketsPrice();
    // The amount of a cash target: round(round(multiplier x max(reference price, 1000)) / 100)
    // x 100, in float, halves to even. A non-cash target keeps its amount.
    void UpdateCashAmount();
    // Sets the target, the price and the amount received (the label follows).
    void SetUpExchange(CurrencyType target, int newPrice, int newCurrencyToGetValue);
    void SetCurrencyToGet(int value);

    // The tile's button. Short: haptic, fail clip, OnNotEnoughCurrency (and the gems highlights),
    // then the shop at the source's section. Otherwise the debit, the credit, OnCurrencyExchange
    // and the income and spending reports.
    void _ExchangeCurrency();

private:
    void SendAnalytics() const;

    engine::Ref<SoundManager> soundManager_;
    engine::Ref<GUIManager> guiManager_;
};

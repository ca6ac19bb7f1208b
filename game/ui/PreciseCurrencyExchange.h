#pragma once
// One direction of the map's slider exchange between green and blue cash: the slider chooses how
// much of the source to pay (it starts at the whole balance), the rate gives the target amount,
// and the exchange is paid for with a rewarded advert, a coupon fee or a gem fee.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine
class GemsButton;
class GUIManager;
class MapUIManager;
class SoundManager;
class TicketsBtn;

class PreciseCurrencyExchange : public engine::Behaviour {
public:
    // ---- level data ----
    CurrencyType sourceCurrency = CurrencyType::greenCash;
    CurrencyType targetCurrency = CurrencyType::blueCash;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> currencyToGetText;
    float basicExchangeRate = 120.0f; // target units per source unit
    float exchangeRateMultiplier = 1.0f;
    engine::Ref<engine::Slider> slider;
    engine::Ref<GemsButton> myGemsButton;    // its needGems is the gem fee
    engine::Ref<TicketsBtn> myCouponsButton; // its needCoupons is the coupon fee
    engine::Ref<MapUIManager> mapUIManager;
    std::string RV_softExchange = "RV_softExchange"; // advert placement
    engine::EventSlot OnCurrencyExchange;
    engine::EventSlot OnNotEnoughCurrency;

    // ---- state ----
    int32_t price = 0;              // source to pay (the slider value rounded)
    int32_t currencyToGetValue = 0; // target to receive
    CurrencyType currencyExchange =
        CurrencyType::greenCash; // how the last exchange was paid (greenCash: advert)

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The map refreshes every exchanger, then this one, then UpdateValue(slider value).
    void Initialise();
    // The slider's range := the source balance (green or blue, else 0), its value := the whole.
    void SetValues();
    // price := value rounded (halves to even); target := 0 below 0.5, else rate x price x
    // multiplier (float, halves to even); click clip, haptic, both labels.
    void UpdateValue(float value);

    // ---- payment entries (level data) ----
    void _AdExchange_Green2Blue();
    void _AdExchange_Blue2Green();
    void _Adv_Watched_Exchange(); // the advert's reward, both directions
    void _CouponsExchange_Green2Blue();
    void _CouponsExchange_Blue2Green();
    void _GemExchange_Green2Blue();
    void _GemExchange_Blue2Green();

    // Pays the source and credits the target when the source still covers the price.
    void _Exchange();
    // The map's refresh, then SetValues.
    void UpdateUIValues();

    bool IsEnoughCurrency() const;
    bool TryTakeCurrency() const;

private:
    void AdExchange();
    void CouponsExchange();
    void GemExchange();
    void Refuse();
    void ClickFeedback();
    void SendExchangeAnalytics(int32_t paidAmount, int32_t receivedAmount) const;
    void SendRvAvailable() const;
    void SendRvWatched() const;

    engine::Ref<SoundManager> soundManager_;
    engine::Ref<GUIManager> guiManager_;
    engine::ListenerId sliderListener_ = 0;
    engine::Ref<engine::Slider> listenedSlider_;
};

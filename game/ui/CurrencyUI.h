#pragma once
// The counter of one currency on the heads-up display: the currency's picture and its balance in
// short form ("950", "12.3K"), refreshed at every change of the record. Counters made at run time
// are bound by Init; the level's own ones set InitOnStart.
//
// A counter does not register itself as a landing point of flying icons: the screen that makes it
// calls ProjectilesUI::AddCurrencyUI with its CurrencyUITransform (and RemoveCurrencyUI before
// destroying it).

#include "game/state/AnalyticsTypes.h"
#include "game/ui/CurrencyUITransform.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class CurrencyData;

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class CurrencyUI : public engine::Behaviour {
public:
    // ---- level data ----
    bool InitOnStart = false;
    engine::Ref<CurrencyData> data;
    engine::Ref<engine::Image> image; // the currency's flying-icon picture
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::RectTransform> _rectTransform; // its own when unset
    engine::Ref<engine::Button> plusButton;
    engine::Ref<engine::Image> plusBg;

    // ---- state ----
    bool initComplete = false;

    // Binds the counter to `record` (a universalCash record is replaced by the level cash's own
    // record; without one nothing is bound, the registry logs why). A second call rebinds: one
    // subscription per counter.
    void Init(CurrencyData* record);
    // amountText := Formatting::FormatPrice of the bound record's balance.
    void OnCurrencyChanged();
    // plusBg takes the currency's plus colour; the plus button's code listeners are replaced by
    // two: scroll the shop to `shopTarget`, then the "shopEntered" event (source, MainShop).
    void InitPlusButton(engine::RectTransform* shopTarget, ShopEnteredSources source);
    // Destroys the counter's object.
    void Destroy();

    engine::RectTransform* RectTransform() const;
    const ::CurrencyUITransform& CurrencyUITransform() const { return _currencyUITransform; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Unbind();

    ::CurrencyUITransform _currencyUITransform;
    engine::Ref<CurrencyData> bound_; // the record subscribed to
    engine::ListenerId listener_ = 0;
};

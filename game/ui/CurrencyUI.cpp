/*
 * Keeps one label in step with one currency record by listening to its change event. Init resolves
 * the record, drops the old subscription, takes a new one and writes the first value. From then on
 * the record calls back until Unbind, run at a rebind or at destruction, removes the listener.
 * InitPlusButton reads the bound record, so it has to follow Init for the plus background to get
 * its colour.
 */
#include "game/ui/CurrencyUI.h"

#include "game/state/AnalyticController.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void CurrencyUI::Awake() {
    // A reference set in the level data wins. The cast gives null on an object whose transform is
    // not a rectangle, and the reference then stays empty.
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

void CurrencyUI::Start() {
    if (InitOnStart) Init(data.get());
}

void CurrencyUI::Init(CurrencyData* record) {
    if (record && record->IsUniversalCash()) {
        const CurrencyDataManager* registry = CurrencyDataManager::instance.get();
        record = registry ? registry->GetDataByType(EconomicManager::GetCashType()) : nullptr;
    }
    // Leaving before Unbind keeps the present binding alive when the new record cannot be
    // resolved.
    if (!record) return;
    Unbind();
    data = record;
    bound_ = record;
    // Copies the rectangle reference as it is now, so _rectTransform has to be filled before Init.
    _currencyUITransform = ::CurrencyUITransform{record->type, _rectTransform};
    if (engine::Image* picture = image.get()) picture->sprite = record->ProjectileIcon();
    // The listener captures this counter, so it must be removed before the counter is gone;
    // OnDestroy sees to that through Unbind.
    listener_ = record->OnCurrencyChanged.AddListener([this] { OnCurrencyChanged(); });
    OnCurrencyChanged();
    initComplete = true;
}

void CurrencyUI::OnCurrencyChanged() {
    const CurrencyData* record = bound_.get();
    engine::Text* label = amountText.get();
    if (record && label) label->SetText(Formatting::FormatPrice(record->GetAmount()));
}

void CurrencyUI::InitPlusButton(engine::RectTransform* shopTarget, ShopEnteredSources source) {
    if (engine::Image* background = plusBg.get()) {
        if (const CurrencyData* record = bound_.get()) background->color = record->GetPlusColor();
    }
    engine::Button* button = plusButton.get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    engine::Ref<engine::RectTransform> target(shopTarget);
    button->onClick.AddListener([target] {
        if (ShopUIManager* shop = ShopUIManager::instance.get()) shop->_ScrollToTarget(target.get());
    });
    button->onClick.AddListener([source] { AnalyticController::ShopEntered(source, ShopSources::MainShop); });
}

void CurrencyUI::Destroy() {
    engine::Object::Destroy(&gameObject());
}

engine::RectTransform* CurrencyUI::RectTransform() const {
    return _rectTransform.get();
}

void CurrencyUI::OnDestroy() {
    Unbind();
}

void CurrencyUI::Unbind() {
    // With no record bound, or the record already gone, there is nothing to remove, so repeated
    // calls do no harm.
    if (CurrencyData* record = bound_.get()) record->OnCurrencyChanged.RemoveListener(listener_);
    bound_.Reset();
    listener_ = 0;
    initComplete = false;
}

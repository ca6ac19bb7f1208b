/*
 * Tests a balance against a price, paints the result on the label and, on a press, either debits
 * and raises OnSuccess or leads to the shop. CheckIfEnough leaves its answer in IsEnoughCurrency,
 * and both UpdateUI and _OnClick call it just before reading that flag, because the balance can
 * change between two refreshes. The listener for the shop's closing lives from OnEnable to
 * OnDisable, with its id as the record of whether it is registered.
 */
#include "game/ui/HardCurrencyButton.h"

#include "game/state/EconomicManager.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/level/TypeRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <limits>
#include <string>

// The pairs repeat the enum's values by hand, so a new enumerator or a changed number has to be
// entered here as well.
void RegisterCurrencyButtonType() {
    engine::TypeRegistry::Enum<CurrencyButtonType>("CurrencyButtonType",
                                                   {{"Gems", 0}, {"FilmTickets", 1}, {"Other", 2}});
}

void HardCurrencyButton::Start() {
    shopUIManager_ = ShopUIManager::instance;
    soundManager_ = SoundManager::instance;
    guiManager_ = GUIManager::instance;
}

void HardCurrencyButton::OnEnable() {
    Subscribe();
    UpdateUI();
}

void HardCurrencyButton::OnDisable() {
    Unsubscribe();
}

void HardCurrencyButton::Subscribe() {
    // A nonzero id means a listener is already registered. Adding a second one would overwrite the
    // id of the first, which could then no longer be removed.
    if (shopClosedListener_ != 0) return;
    // The listener holds a Ref and resolves it when the event fires, instead of capturing a raw
    // this; if the Ref yields null by then, the call does nothing.
    engine::Ref<HardCurrencyButton> self(this);
    shopClosedListener_ = ShopUIManager::OnCloseShopUI.AddListener([self] {
        if (HardCurrencyButton* button = self.get()) button->UpdateUI();
    });
}

void HardCurrencyButton::Unsubscribe() {
    if (shopClosedListener_ == 0) return;
    ShopUIManager::OnCloseShopUI.RemoveListener(shopClosedListener_);
    // Back to 0, so that the next OnEnable can subscribe again.
    shopClosedListener_ = 0;
}

void HardCurrencyButton::Init(int amount) {
    needAmount = amount;
    UpdateUI();
}

int32_t HardCurrencyButton::Price() const {
    // Both factors are widened before the multiplication, since a 32-bit product could overflow.
    // For example 100000 x 50000 is 5000000000, which is above the int32 maximum and comes back as
    // 2147483647.
    const int64_t price = int64_t{needAmount} * int64_t{exchangeRateMultiplier};
    if (price > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (price < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(price);
}

void HardCurrencyButton::CheckIfEnough() {
    switch (currencyButtonType) {
    case CurrencyButtonType::Gems:
        IsEnoughCurrency = EconomicManager::gemsAmount() >= Price();
        break;
    case CurrencyButtonType::FilmTickets:
        IsEnoughCurrency = EconomicManager::GetBalanceByType(CurrencyType::filmTickets) >= Price();
        break;
    case CurrencyButtonType::Other:
        break;
    }
}

void HardCurrencyButton::UpdateUI() {
    CheckIfEnough();
    if (engine::Text* label = needText.get()) {
        label->SetText(std::to_string(Price()));
        label->color = IsEnoughCurrency ? originColor : redColor;
    }
    if (engine::GameObject* inactive = inactiveBtn.get()) inactive->SetActive(false);
}

void HardCurrencyButton::_OnClick() {
    SoundManager* sound = engine::CachedOr(soundManager_);
    GUIManager* gui = engine::CachedOr(guiManager_);
    auto feedback = [sound, gui] { GUIManager::ClickFeedback(sound, gui); };

    // Tested again at the press: another purchase may have spent the balance since the label was
    // last painted.
    CheckIfEnough();
    if (IsEnoughCurrency) {
        if (!onMap) {
            feedback();
            const int32_t price = Price();
            // Starts as true because a button of type Other has no debit to make and goes straight
            // on to OnSuccess. For the two real currencies the result of the debit replaces it.
            bool paid = true;
            if (currencyButtonType == CurrencyButtonType::FilmTickets) {
                paid = EconomicManager::TryTake(CurrencyType::filmTickets, price);
            } else if (currencyButtonType == CurrencyButtonType::Gems) {
                paid = EconomicManager::TryTakeGems(price);
            }
            // A refused debit (a negative price) must not hand out the offer.
            if (!paid) {
                UpdateUI();
                return;
            }
        }
        OnSuccess.Invoke();
    } else {
        if (!IsShopActive()) return;
        if (!onMap) {
            feedback();
            if (currencyButtonType == CurrencyButtonType::FilmTickets) {
                OpenShopAt(CurrencyType::filmTickets);
            } else if (currencyButtonType == CurrencyButtonType::Gems) {
                OpenShopNotEnoughGems();
            }
        }
    }
    UpdateUI();
}

bool HardCurrencyButton::IsShopActive() {
    const ShopUIManager* shop = ShopUIManager::instance.get();
    // The stored unlock counts too: the shop copies it into isShopActive only when asked to.
    return shop && (shop->isShopActive || engine::PlayerPrefs::HasKey(ShopUIManager::EnabledShopButtonKey));
}

void HardCurrencyButton::OpenShopNotEnoughGems() {
    if (ShopUIManager* shop = ShopUIManager::instance.get()) shop->_OnNotEnoughGems();
}

void HardCurrencyButton::OpenShopAt(CurrencyType type) {
    // Only the section scroll: the lack-of-gems opening (unlock, its own report) is the gem
    // buttons' alone.
    if (ShopUIManager* shop = ShopUIManager::instance.get()) shop->_ScrollToTarget(type);
}

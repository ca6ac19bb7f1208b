/*
 * Sells an offer for gems, or for film tickets in an event level, by testing the balance, taking
 * the price and then raising OnSuccess. While enabled, the button listens for the shop closing, so
 * its label is refreshed after a visit that may have changed the balance. A press goes through
 * CanPay first, and the debit that follows must use the same currency and amount as that test. On
 * the map the debit is left out, and OnSuccess only says that the player can afford the price.
 */
#include "game/ui/GemsButton.h"

#include "game/state/EconomicManager.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/ui/Text.h"

#include <limits>
#include <string>

namespace {
bool InEventLevel() {
    ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->IsCurrentSceneEvent();
}

// The product is formed in 64 bits and capped, because doubling passes the 32-bit limit above
// 1,073,741,823 gems. A price of 1,500,000,000 gems becomes 2,147,483,647 tickets instead of
// wrapping to a negative number.
int32_t FilmTicketsFor(int32_t gems) {
    const int64_t tickets = int64_t{gems} * GemsButton::kFilmTicketsPerGem;
    return tickets > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                         : static_cast<int32_t>(tickets);
}
} // namespace

GemsButton::GemsButton()
    : redColor(HardCurrencyButton::kRedColor), originColor(HardCurrencyButton::kOriginColor) {}

void GemsButton::Start() {
    shopUIManager_ = ShopUIManager::instance;
    soundManager_ = SoundManager::instance;
    guiManager_ = GUIManager::instance;
}

void GemsButton::OnEnable() {
    // An id of 0 means not subscribed, so enabling twice adds no second listener. OnDisable sets
    // it back to 0 for the next enable.
    if (shopClosedListener_ == 0) {
        engine::Ref<GemsButton> self(this);
        shopClosedListener_ = ShopUIManager::OnCloseShopUI.AddListener([self] {
            if (GemsButton* button = self.get()) button->UpdateUI();
        });
    }
    UpdateUI();
}

void GemsButton::OnDisable() {
    if (shopClosedListener_ == 0) return;
    ShopUIManager::OnCloseShopUI.RemoveListener(shopClosedListener_);
    shopClosedListener_ = 0;
}

void GemsButton::Init(int amount) {
    needGems = amount;
    UpdateUI();
}

void GemsButton::UpdateUI() {
    if (engine::Text* label = needText.get()) {
        label->SetText(std::to_string(needGems));
        label->color = EconomicManager::gemsAmount() >= needGems ? originColor : redColor;
    }
    if (engine::GameObject* inactive = inactiveBtn.get()) inactive->SetActive(false);
}

bool GemsButton::CanPay() const {
    if (InEventLevel())
        return EconomicManager::GetBalanceByType(CurrencyType::filmTickets) >= FilmTicketsFor(needGems);
    return EconomicManager::gemsAmount() >= needGems;
}

void GemsButton::_OnClick() {
    SoundManager* sound = engine::CachedOr(soundManager_);
    GUIManager* gui = engine::CachedOr(guiManager_);
    auto feedback = [sound, gui] { GUIManager::ClickFeedback(sound, gui); };

    if (CanPay()) {
        if (!onMap) {
            feedback();
            const bool paid =
                InEventLevel() ? EconomicManager::TryTake(CurrencyType::filmTickets, FilmTicketsFor(needGems))
                               : EconomicManager::TryTakeGems(needGems);
            // A refused debit (a negative price) must not hand out the offer.
            if (!paid) {
                UpdateUI();
                return;
            }
        }
        OnSuccess.Invoke();
    } else {
        // A locked shop ends the press here, before any feedback or refresh. With the shop
        // unlocked, a button on the map skips the shop window and is only refreshed.
        if (!HardCurrencyButton::IsShopActive()) return;
        if (!onMap) {
            feedback();
            HardCurrencyButton::OpenShopNotEnoughGems();
        }
    }
    UpdateUI();
}

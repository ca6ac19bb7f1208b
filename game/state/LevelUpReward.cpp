/*
 * Holds one reward offer from display to payment. Init must come first, because it stores the
 * amounts that ShowProjectiles and GiveReward later use. Each of the three asks separately whether
 * the level is an event level, and the answer selects which stored amount counts.
 */
#include "game/state/LevelUpReward.h"

#include "game/state/CashDependLooks.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/ScenesController.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace {
// Without a scenes controller the level counts as a normal one, so gems are used.
bool InEventLevel() {
    const ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->IsCurrentSceneEvent();
}
} // namespace

void LevelUpReward::Init(int32_t gems, int32_t cash) {
    cashAmount = cash;
    if (InEventLevel()) {
        // An offer of 2 gems becomes 4 tickets.
        filmTicketsAmount = 2 * gems;
        if (engine::Text* label = gemsAmountText.get()) label->SetText(std::to_string(filmTicketsAmount));
        const CurrencyDataManager* manager = CurrencyDataManager::instance.get();
        const CurrencyData* tickets = manager ? manager->GetDataByType(CurrencyType::filmTickets) : nullptr;
        // The icon keeps its sprite when the currency data is missing.
        if (engine::Image* icon = gemsProjectiles.get(); icon && tickets) icon->sprite = tickets->GetIcon(0);
    } else {
        gemsAmount = gems;
        if (engine::Text* label = gemsAmountText.get()) label->SetText(std::to_string(gemsAmount));
    }
    if (engine::Text* label = cashAmountText.get()) label->SetText(Formatting::FormatPrice(cash));
}

// Keeps no record of having paid, so every call credits again; LevelUpManager prevents repeats by
// locking the buttons.
void LevelUpReward::GiveReward() {
    if (InEventLevel()) {
        EconomicManager::AddCurrency(CurrencyType::filmTickets, filmTicketsAmount);
    } else {
        EconomicManager::AddCurrency(CurrencyType::gems, gemsAmount);
    }
    EconomicManager::AddCash(cashAmount);
}

void LevelUpReward::ShowProjectiles() {
    ProjectilesUI* flights = ProjectilesUI::Instance.get();
    const engine::Image* icon = gemsProjectiles.get();
    if (flights && icon) {
        // The flight starts at the icon's own rectangle.
        auto* start = icon->gameObject().GetComponent<engine::RectTransform>();
        if (InEventLevel()) {
            flights->Show(CurrencyType::filmTickets, start, filmTicketsAmount);
        } else {
            flights->Show(CurrencyType::gems, start, gemsAmount);
        }
    }
    if (CashDependObject* cash = cashProjectiles.get()) cash->ShowFlyingProjectiles();
}

// Sets only the interactable flag; the buttons stay visible.
void LevelUpReward::SetBtnInteractable(bool state) {
    for (const engine::Ref<engine::Button>& ref : claimBtns) {
        if (engine::Button* button = ref.get()) button->interactable = state;
    }
}

/*
 * Chooses between two price buttons on each enable, so a change of scene or canSwitch shows only
 * at the next one.
 */
#include "game/ui/CheckHardCurrencyType.h"

#include "game/state/ScenesController.h"
#include "platform/core/GameObject.h"

void CheckHardCurrencyType::OnEnable() {
    ScenesController* scenes = ScenesController::instance.get();
    // Without a ScenesController this is false: gems show.
    const bool filmTickets = canSwitch && scenes && scenes->IsCurrentSceneEvent();
    if (engine::GameObject* gems = gemsBtn.get()) gems->SetActive(!filmTickets);
    if (engine::GameObject* tickets = filmTicketsBtn.get()) tickets->SetActive(filmTickets);
}

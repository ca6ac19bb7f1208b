/*
 * Scales the bars' service times while the player works and restores them afterwards. managerDelay
 * is indexed like barControllers, so that list must keep its order between start and stop.
 */
#include "game/venue/BarsDelayManagerController.h"

#include "game/venue/QueueController.h"

void BarsDelayManagerController::PlayerStartedWorking(QueueController* queueControllerInWork) {
    // With a factor of 3, 2 s becomes 6 s; restoring first keeps a second start from reaching 18
    // s.
    if (slowed_) PlayerStoppedWorking();
    managerDelay.assign(barControllers.size(), 0.0f);
    for (size_t i = 0; i < barControllers.size(); ++i) {
        QueueController* bar = barControllers[i].get();
        if (!bar) continue;
        managerDelay[i] = bar->SetDelayManagerWork();
        if (bar != queueControllerInWork) bar->SetDelayManagerWork(deceleration * managerDelay[i]);
    }
    slowed_ = true;
}

void BarsDelayManagerController::PlayerStoppedWorking() {
    if (!slowed_) return;
    for (size_t i = 0; i < barControllers.size() && i < managerDelay.size(); ++i)
        if (QueueController* bar = barControllers[i].get()) bar->SetDelayManagerWork(managerDelay[i]);
    slowed_ = false;
}

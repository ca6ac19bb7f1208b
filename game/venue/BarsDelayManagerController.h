#pragma once
// Slows the other bars down while the player works one bar: the staff at the others then take
// `deceleration` times as long per visitor. Both handlers are bound in the level data to the
// player starting and stopping work at a bar.

#include "platform/core/Component.h"

#include <vector>

class QueueController;

class BarsDelayManagerController : public engine::Behaviour {
public:
    // ---- level data ----
    std::vector<engine::Ref<QueueController>> barControllers;
    float deceleration = 3.0f;

    // ---- state ----
    std::vector<float> managerDelay; // each listed bar's own service time, while a slow-down holds

    // Records every listed bar's service time and multiplies it by `deceleration` for every bar
    // but `queueControllerInWork` (which may be null or unlisted: then every bar slows). A second
    // call before PlayerStoppedWorking first gives the recorded times back, so times never
    // compound.
    void PlayerStartedWorking(QueueController* queueControllerInWork);
    // Gives every listed bar its recorded time back. Without a slow-down in force: nothing.
    void PlayerStoppedWorking();

private:
    bool slowed_ = false;
};

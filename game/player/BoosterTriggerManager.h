#pragma once
// The level's appear zones for the map boosters. The zones are the manager's direct children;
// when the player leaves one, the manager offers it to its boosters in their component order,
// skipping any booster once the zone has received a child, so one zone holds one booster.

#include "platform/core/Component.h"

#include <vector>

class IBooster;

class BoosterTriggerManager : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> ObjectWithBoosters; // carries the booster components

    // ---- gathered at the first run ----
    std::vector<IBooster*> boosters; // owned by ObjectWithBoosters, in its component order
    std::vector<engine::Ref<engine::Transform>> triggers;

    void Start() override;

    // Offers `trigger` to each booster while it still has no child.
    void PlayerEnterTrigger(engine::Transform& trigger);

private:
    engine::Ref<engine::GameObject> boostersOwner_; // guards `boosters` against a destroyed owner
};

// One appear zone: a trigger volume, a direct child of the manager.
class BoosterAppearTrigger : public engine::Behaviour {
public:
    engine::Ref<BoosterTriggerManager> triggerManager; // the parent's, found at creation

    // Without a manager on the parent: the error line once, and the zone stays inert.
    void Awake() override;
    // The player's volume (tag "Player") leaving offers this zone.
    void OnTriggerExit(engine::Collider& other) override;
};

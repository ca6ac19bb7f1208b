#pragma once
// A pad that reacts only to the player (a volume tagged "Player"): relays its entering, staying
// (every physics step, also while walking) and leaving to the level data's event slots, and while
// the player stands in it turns the player towards LookAtTarget, as carry stations do.
//
// A volume that leaves the physics world (switched off, deactivated, destroyed) ends its contact
// without an exit event.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

class TriggerPlayer : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> LookAtTarget; // optional
    engine::EventSlot OnTriggerEnterEvent;
    engine::EventSlot OnTriggerExitEvent;
    engine::EventSlot OnTriggerStayEvent;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

#pragma once
// A trigger volume of the level that reports what enters, stays in and leaves it (anything but
// the player) through event slots the level data wires; a carrier staying in it turns to face
// LookAtTarget.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

class ClientTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> LookAtTarget; // optional
    engine::EventSlot OnTriggerEnterEvent, OnTriggerExitEvent, OnTriggerStayEvent;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

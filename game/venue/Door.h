#pragma once
// Doors of the venue. `Door` opens for the player and the hired helpers ("Player" and
// "Helper_NPC" volumes). `OpenDoorTrigger` opens for every person passing (visitors, celebrities,
// paparazzi, a boss, the reel carrier, couriers, glasses keepers, the player when asked) and only
// the last person to enter closes it, so a crowd passing through never shuts it in a face.

#include "platform/core/Component.h"
#include "platform/present/Animator.h"

namespace engine {
class Collider;
class GameObject;
} // namespace engine

class Door : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Animator> myAnim; // states "Open" and "Close"

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

class OpenDoorTrigger : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Animator> doorAnimator; // states "Open" and "Close"
    bool forPlayerToo = false;

    // ---- state ----
    int insidePerson = 0; // identity number of the last person to enter; 0 for none

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The character that counts as a person for this door (the collider's object or one of its
    // parents), or null.
    const engine::GameObject* PersonOf(const engine::Collider& other) const;
};

#pragma once
// The carry component of a carrier (the player or a staff member). So far what the player's
// movement, stats and pads use: the capacity, the body that faces stations, the carry notices and
// the facing towards a zone; the stack, the stations and their timers grow here.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/present/Animator.h"

#include <cstdint>

class CharacterReferences;
class PlayerController;

class Interactions : public engine::MonoBehaviour {
public:
    // ---- level data ----
    bool isPlayer = false; // only the player's carrier faces zones
    engine::Ref<engine::Transform> body;             // the node turned to face a station
    engine::Ref<engine::Transform> stackPos;         // anchor of the carried stack
    engine::Ref<engine::Animator> animator;          // its node becomes `body`
    int32_t maxCarryCapacity = 3;                    // items; written by the player's stats

    // ---- state ----
    engine::Ref<PlayerController> playerController;  // the player's carrier only
    engine::Ref<engine::Transform> lookTarget;       // the node faced this frame
    engine::Vector3 lookPos;                         // the point faced
    engine::Ref<CharacterReferences> charRefs;

    // true when a stack starts, false when it empties.
    engine::Event<bool> OnCarry;
    // The new number of carried items.
    engine::Event<int> OnCarryStackChange;

    // `body` from the animator's node (else the child "Male", else "Female"); the player's carrier
    // takes its own controller.
    void Awake() override;
    void Start() override;

    // Player only, and only while the player is nearly still (measured speed 0.1 or less): the body
    // faces `zone` at the body's own height and the close-up camera pivot follows. A null zone does
    // nothing.
    void LookAtZone(engine::Transform* zone);
};

#pragma once
// Mirrors the player's carry state into the animator's "Carry" boolean while enabled.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/present/Animator.h"

#include <string>

class Interactions;

class PlayerAnimator : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Animator> animator;
    engine::Ref<Interactions> interactions;
    std::string CarryBool = "Carry";

    // Sets the animator boolean named by CarryBool.
    void CarryItem(bool state);

    // Missing references are taken from its own object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId carryListener_ = 0;
    engine::Ref<Interactions> subscribed_;
};

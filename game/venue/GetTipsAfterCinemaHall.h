#pragma once
// A trigger volume on the way out of a hall: a visitor in the watched state that walks through it
// pays a tip (one flying cash copy and the cash generator's reward) and, unless it came by car,
// moves on to the next state.

#include "game/venue/ClientState.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

class CashGenerator;

class GetTipsAfterCinemaHall : public engine::Behaviour {
public:
    engine::Ref<CashGenerator> cashGenerator; // optional: no payment without it
    ClientState checkClientState = ClientState::WalkToExitWithTips;
    ClientState setClientState = ClientState::WalkToExit;
    engine::Ref<engine::Transform> animationTargetProjectilePoint; // where the cash flies
    engine::EventSlot OnClientCheck;

    void OnTriggerEnter(engine::Collider& other) override;
};

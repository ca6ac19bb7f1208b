#pragma once
// One loose bill shot by a cash cannon. It lies where it lands; the player's touch makes it fly to
// the player and credit its amount of the cinema's cash once, within one unit. Untouched, it goes
// back to its pool 60 s after it was shot (also mid-flight, then without credit); touching a VIP
// visitor sends it back at once.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"

#include <cstdint>

class PickableCash : public engine::Behaviour {
public:
    // ---- level data ----
    int32_t cashAmount = 0;
    float flySpeed = 6.0f;           // units per second
    float returnToPoolAfter = 60.0f; // seconds of game time

    // ---- state ----
    CurrencyType cashType = CurrencyType::greenCash;
    bool isFlyToPlayer = false;
    engine::Ref<engine::Transform> player;
    float timer = 0.0f;

    // The active level's cash currency; the body falls freely again.
    void Init();
    // Only while active: the flight ends and the bill goes back to its pool.
    void ReturnToPool();
    // Back to the pool with a haptic pulse; its time restarts.
    void Reset();

    // The level view's sketch draws it while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Sequence FlyToPlayer();
};

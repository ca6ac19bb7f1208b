#pragma once
// A cannon carried by VIP visitors: when its visitor leaves a hall it shoots a burst of loose bills
// from the PickableCash pool into the air. One burst per start: the hall clears shootStarted
// before each call, so each show gives one burst per VIP visitor.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

class CashCannon : public engine::Behaviour {
public:
    static constexpr float kDelayBetweenShots = 0.1f;

    // ---- level data ----
    float startShootDelay = 0.0f;
    engine::Vector2 shootAmount{0.0f, 0.0f}; // x: fewest bills, y: most (whole parts, both kept)
    float shotPower = 10.0f;

    // ---- state ----
    bool shootStarted = false;

    // Starts a burst unless one has started.
    void StartShoot();
    // One bill: from the pool, one unit above the cannon, kicked up with a random sideways spread.
    void Shot();
    void ResetTransform(engine::GameObject& item) const;

private:
    engine::Sequence Shoot();
};

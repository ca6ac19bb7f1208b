#pragma once
// A cannon carried by VIP visitors that shoots loose cash when they leave a hall. So far only the
// started flag and its start call; the shot itself (delay, count, power) grows here.

#include "platform/core/Component.h"

class CashCannon : public engine::Behaviour {
public:
    bool shootStarted = false;

    // Marks the shooting started; a second call while started does nothing.
    void StartShoot() {
        if (shootStarted) return;
        shootStarted = true;
    }
};

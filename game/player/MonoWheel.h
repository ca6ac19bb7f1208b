#pragma once
// The one-wheel speed ride booster. So far its permanent switch-off, used once the horse stick is
// owned; the ride itself grows here.

#include "platform/core/Component.h"

class MonoWheel : public engine::Behaviour {
public:
    bool wheelDisabled = false;

    // Switches the booster off for good: marked disabled and the component turned off.
    void DisableMonoWheel();
};

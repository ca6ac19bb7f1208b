#pragma once
// The store's staff bonuses applied to every staff member under this component. So far the two
// entries the purchase grants call; the staff they reach grow here with the staff characters.

#include "platform/core/Component.h"

#include <cstdint>

class IAPStaffUpgrades : public engine::Behaviour {
public:
    // Every carrier under the component carries `bonusCapacity` more.
    void ApplyBonusCapacity(int32_t bonusCapacity);
    // Every speed-upgradable staff member walks `bonusSpeed` faster.
    void ApplyBonusSpeed(float bonusSpeed);
};

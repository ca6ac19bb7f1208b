#pragma once
// A staff member whose walk can be made faster: the store's speed bonus reaches every hired hand
// through this.

class IStaffUpgradeSpeed {
public:
    virtual ~IStaffUpgradeSpeed() = default;
    // Adds `amount` (any finite value) to the walk speed.
    virtual void Upgrade(float amount) = 0;
};

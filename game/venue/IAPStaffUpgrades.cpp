#include "game/venue/IAPStaffUpgrades.h"

// The staff characters are not in the game yet: there is nobody to upgrade so far.
void IAPStaffUpgrades::ApplyBonusCapacity(int32_t /*bonusCapacity*/) {}

void IAPStaffUpgrades::ApplyBonusSpeed(float /*bonusSpeed*/) {}

#pragma once
// An object that flies cash icons of the level's cash when something pays out. So far the call
// the payers make; without an icon emitter it does nothing, which is all there is yet.

#include "platform/core/Component.h"

class CashDependObject : public engine::Behaviour {
public:
    int showCount = 0; // flights asked for, for what reads the effect

    void ShowFlyingProjectiles() { ++showCount; }
};

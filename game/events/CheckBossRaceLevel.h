#pragma once
// A label with the player's level in the boss competition ("<text 613>: level/cells").

#include "platform/core/Component.h"

class CheckBossRaceLevel : public engine::Behaviour {
public:
    void OnEnable() override;
};

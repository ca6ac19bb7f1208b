#pragma once
// The collectibles event's scene hook: when it starts it asks the level's pass manager to
// start. The event shop's scene blocks grow here.

#include "platform/core/Component.h"

class GC_Manager : public engine::Behaviour {
public:
    void Start() override;
};

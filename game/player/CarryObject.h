#pragma once
// Marks a child of a visitor that shows one product; visitors show exactly the child whose type
// they carry.

#include "game/player/ProjectileType.h"
#include "platform/core/Component.h"

class CarryObject : public engine::Behaviour {
public:
    ProjectileType type = ProjectileType::None;
};

#pragma once
// A light tint pair placed in levels; the game reads neither colour.

#include "platform/core/Component.h"
#include "platform/math/Color.h"

class TestLight : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Color32 basicColor;
    engine::Color32 prestigeColor;
};

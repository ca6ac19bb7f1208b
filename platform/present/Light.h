#pragma once
// A light as the level data places it: its kind and colour. Nothing is lit by it; the game's
// shaders read its direction and colour.

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Behaviour {
public:
    // ---- level data ----
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
};

} // namespace engine

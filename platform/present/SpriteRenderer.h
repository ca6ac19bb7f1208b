#pragma once
// A flat picture in the world (markers, shadows), named for the window.

#include "platform/math/Color.h"
#include "platform/present/Renderer.h"

#include <string>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite; // sprite name; empty means none
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine

#pragma once
// Renderers of meshes: a static mesh and a skinned (animated) mesh, named for the window.

#include "platform/present/Renderer.h"

#include <string>

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::string mesh; // mesh name; empty means none
};

class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh; // mesh name; empty means none
};

} // namespace engine

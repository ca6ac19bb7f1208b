#pragma once
// A box cut out of the navigation mesh, as level data: furniture, pillars, closed areas.
//
// Data form: like NavMeshFloor (centred on the object's world position, its world rotation,
// `size` in metres, scale ignored). With `carve` (the default) the floor under and inside the box
// is not walkable, and walkable space keeps the build's agent radius away from it; an obstacle
// with `carve` false is ignored by the mesh. Example:
//
//   {"type": "NavMeshObstacle", "fields": {"size": [1, 3, 1]}}
//
// The mesh is rebuilt when an obstacle is enabled, disabled or destroyed; moving one, or changing
// `carve`, at run time needs NavMesh::Build().

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshObstacle : public Behaviour {
public:
    Vector3 size = Vector3::one;
    bool carve = true;

    NavBox Box() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

#pragma once
// Walkable floor for the navigation mesh, as level data.
//
// Data form: a component on any object; the box is centred on the object's world position,
// turned by its world rotation (the object's scale does not apply), `size` is its full extent in
// metres. Its upper face (y + size.y / 2) is the walkable surface, so a thin floor may use
// size.y = 0. `area` names the area the floor belongs to ("Walkable" by default; "Not Walkable"
// makes a hole; other names must be registered areas, see NavMesh). Example:
//
//   {"type": "NavMeshFloor", "fields": {"size": [60, 0, 60]}}
//   {"type": "NavMeshFloor", "fields": {"size": [4, 0, 20], "area": "NonPlayerWalkable"}}
//
// Overlaps: an area other than Walkable wins over Walkable, and of two other areas the floor
// listed later wins. The mesh is rebuilt when a floor is enabled, disabled or destroyed; moving
// one at run time needs NavMesh::Build().

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshBuilder.h"

#include <string>

namespace engine {

class NavMeshFloor : public Behaviour {
public:
    Vector3 size = Vector3(10.0f, 0.0f, 10.0f);
    std::string area = "Walkable";

    // The floor's box in world space, with its area resolved (an unknown name logs an error and
    // counts as Walkable; "Not Walkable" gives NavBox::kHole).
    NavBox Box() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

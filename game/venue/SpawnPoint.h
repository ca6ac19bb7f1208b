#pragma once
// What the character spawners share: finding the mesh point under a spawn point and the turn a
// spawned character starts with.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <string>

namespace engine {
class Transform;
}

namespace SpawnPoint {

// The mesh point nearest to `point` within 2, over all areas. None for a null `point`, and none
// (after the warning `warningPrefix` + position text + `warningSuffix`) when the mesh is farther.
std::optional<engine::Vector3> OnMesh(const engine::Transform* point, const char* warningPrefix,
                                      const char* warningSuffix);
// A turn of `degrees` about the vertical axis.
engine::Quaternion Yaw(float degrees);
// "(x, y, z)" with two decimals, as the spawn and placement warnings show positions.
std::string PositionText(const engine::Vector3& p);

constexpr float kMeshRadius = 2.0f;

} // namespace SpawnPoint

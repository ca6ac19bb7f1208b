/*
 * Turns a level's spawn point into a place where a character can stand: its position is moved onto
 * the navigation mesh, and a miss is logged with that position as text.
 */
#include "game/venue/SpawnPoint.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"

#include <cstdio>

namespace SpawnPoint {

std::string PositionText(const engine::Vector3& p) {
    // snprintf cuts whatever exceeds the buffer and still ends it with a zero, so huge coordinates
    // give shortened text.
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return buf;
}

engine::Quaternion Yaw(float degrees) {
    return engine::Quaternion::Euler(0.0f, degrees, 0.0f);
}

std::optional<engine::Vector3> OnMesh(const engine::Transform* point, const char* warningPrefix,
                                      const char* warningSuffix) {
    if (!point) return std::nullopt;
    const engine::Vector3 at = point->position();
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(at, hit, kMeshRadius, engine::NavMesh::AllAreas)) {
        engine::Debug::LogWarning(std::string(warningPrefix) + PositionText(at) + warningSuffix);
        return std::nullopt;
    }
    return hit.position;
}

} // namespace SpawnPoint

/*
 * Keeps a ground line from this object to a destination up to date. Awake prepares the line and
 * draws once, then FixedUpdate calls Draw at intervals; Draw grounds both ends, plans the path and
 * hands lifted corners to the line. Stop halts the timer as well, so only a direct call to Draw
 * starts the redraws again.
 */
#include "game/player/NavmeshPathDraw.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/physics/Physics.h"
#include "platform/present/Material.h"
#include "platform/time/Time.h"

void NavmeshPathDraw::Awake() {
    lr = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    if (engine::LineRenderer* line = lr.get()) {
        // Path corners are world positions; in local space the line would shift with its object.
        line->useWorldSpace = true;
        if (!line->sharedMaterial()) {
            if (engine::Material* material = engine::AssetDatabase::Find<engine::Material>(kLineMaterial)) {
                line->SetSharedMaterial(material);
            } else {
                engine::Debug::LogWarning(std::string("NavmeshPathDraw: material '") + kLineMaterial +
                                          "' not found");
            }
        }
    } else {
        engine::Debug::LogWarning("NavmeshPathDraw on '" + gameObject().name() + "' has no LineRenderer");
    }
    path.ClearCorners();
    Draw();
}

void NavmeshPathDraw::FixedUpdate() {
    if (!recalculatePath) return;
    if (!stopped) time += engine::Time::fixedDeltaTime;
    if (time >= recalculationTime && !stopped) {
        time = 0.0f;
        Draw();
    }
}

void NavmeshPathDraw::Draw() {
    // Anything shorter than 0.00001 units counts as no destination. Returning before the flag is
    // cleared keeps a stopped drawer stopped.
    if (destination.sqrMagnitude() < 1e-10f) return;
    stopped = false;
    const engine::Vector3 end = DownwardRay(destination);
    const engine::Vector3 start = DownwardRay(transform().position());
    engine::NavMesh::CalculatePath(start, end, engine::NavMesh::AllAreas, path);
    // A copy, so the lift changes only the drawn points and path keeps the planned corners.
    std::vector<engine::Vector3> points = path.corners;
    for (engine::Vector3& p : points)
        p.y += offsetHeight;
    if (engine::LineRenderer* line = lr.get()) line->SetPositions(points);
}

void NavmeshPathDraw::Stop() {
    stopped = true;
    if (engine::LineRenderer* line = lr.get()) line->SetPositionCount(0);
}

engine::Vector3 NavmeshPathDraw::DownwardRay(const engine::Vector3& origin) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, engine::Vector3::down, hit, engine::Mathf::Infinity,
                                  groundLayers.value))
        return origin;
    const engine::Transform* ground = hit.transform();
    if (!ground) return origin;
    return engine::Vector3(origin.x, ground->position().y, origin.z);
}

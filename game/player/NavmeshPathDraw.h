#pragma once
// Draws a navigation path on the ground as a polyline, from the drawer's own position to
// `destination`, both dropped onto the ground below them; redrawn every `recalculationTime`
// seconds of physics time.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/LayerMask.h"
#include "platform/present/LineRenderer.h"

class NavmeshPathDraw : public engine::Behaviour {
public:
    // The material given to a line without one.
    static constexpr const char* kLineMaterial = "material/path_mat";

    // ---- level data ----
    engine::Vector3 destination;
    bool recalculatePath = true;
    float recalculationTime = 0.5f; // seconds between redraws
    engine::LayerMask groundLayers{-1};
    float offsetHeight = 0.05f; // lift of the line above the ground

    // ---- state ----
    engine::NavMeshPath path;
    engine::Ref<engine::LineRenderer> lr;
    float time = 0.0f;
    bool stopped = false;

    // Takes the polyline on its own object (world coordinates, the path material when it has
    // none) and draws.
    void Awake() override;
    void FixedUpdate() override;

    // Nothing for a zero destination (the previous line stays). Otherwise the line gets the
    // corners of a path over all areas, each lifted by offsetHeight; a path that cannot be planned
    // gives an empty line.
    void Draw();
    // Stops the redraws and empties the line.
    void Stop();
    // `origin` with its height replaced by that of the ground object straight below it (the
    // object's own position, not the hit point); `origin` itself when nothing is below.
    engine::Vector3 DownwardRay(const engine::Vector3& origin) const;
};

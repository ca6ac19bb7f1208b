#pragma once
// Queries on the navigation mesh of the running level, and the table of named areas.
//
// The mesh is built from the level's NavMeshFloor and NavMeshObstacle components (see
// NavMeshFloor.h for their data form) the first time anything needs it after they change, so
// game code just queries. All calls are main-thread only and fail softly (false, empty result)
// when no engine runs or the level has no floor.
//
// Areas: every floor belongs to a named area with an index in [0, kMaxAreas). An area mask has
// bit i set for area i; AllAreas (-1) lets every area through. Built-in areas: "Walkable" 0,
// "Not Walkable" 1 (floors of this area are holes), "Jump" 2, "NonPlayerWalkable" 3.

#include "platform/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Result of SamplePosition and Raycast.
struct NavMeshHit {
    Vector3 position = Vector3(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity); // point on the mesh
    float distance = Mathf::Infinity; // from the query's source point
    int mask = 0;                     // area bit of the polygon at `position` (0 when nothing was found)
    bool hit = false;                 // whether `position` holds a result
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A path as straight segments over the mesh: `corners` run from the start to the end point.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // Polygon flags are 16 bits wide, so masks use their low 16 bits.
    static constexpr int kMaxAreas = 16;

    // ---- areas ----

    // Index of a named area, or -1 when no area has that name.
    static int GetAreaFromName(std::string_view name);
    // Name of an area index; empty when out of range or unused.
    static std::string GetAreaName(int area);
    // Adds a named area with a traversal cost and returns its index. A name that exists already
    // keeps its index and cost. Returns -1 (and logs) for an empty name or when all kMaxAreas
    // indices are taken.
    //  @param[in] cost  Cost per metre relative to Walkable. [Limit: >= 1]
    static int RegisterArea(const std::string& name, float cost = 1.0f);
    // Cost per metre of an area; 1 for an index out of range.
    static float GetAreaCost(int area);
    // Changes an area's cost for paths planned from now on. Logs and ignores a bad index or a cost
    // below 1.
    static void SetAreaCost(int area, float cost);
    // Back to the four built-in areas with their default costs (tests).
    static void ResetAreas();
    // Changes whenever an area is added or a cost changes (lets filters refresh lazily).
    static int areaTableVersion();

    // ---- building ----

    // Rebuilds the mesh now from every active floor and obstacle of the world. Agents on the old
    // mesh are placed on the new one and re-plan to their destinations. Returns whether the new
    // mesh has any walkable polygon.
    static bool Build();

    // ---- queries ----

    // Finds the point of the mesh nearest to `source` within `maxDistance`, on an area that
    // `areaMask` lets through.
    //  @param[in]  source       Query point.
    //  @param[out] hit          The point found; hit.hit false (and infinite position) when none.
    //  @param[in]  maxDistance  Search radius. [Limit: > 0]
    //  @param[in]  areaMask     Areas that may be returned.
    // Returns true when a point was found.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);

    // Plans a path between two points near the mesh (within 1 m sideways and 2 m up or down).
    //  @param[out] path  Corners from start to end. Complete: reaches `to`; Partial: ends at the
    //                    reachable point nearest to `to`; Invalid: no corners.
    // Returns true for a complete or partial path.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);

    // Traces a straight line over the mesh surface from `from` towards `to` (as a walker would).
    //  @param[out] hit  When blocked: the point where the line leaves the allowed mesh and its
    //                   distance from `from`. When clear: `to` on the mesh, hit.hit false.
    // Returns true when the line is blocked before `to`, or when `from` is not on the mesh.
    static bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask);
};

} // namespace engine

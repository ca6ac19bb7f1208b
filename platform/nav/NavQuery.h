#pragma once
// Our queries over one built mesh (engine types in, engine types out). Internal to platform/nav:
// game code calls NavMesh.

#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

namespace engine {

class NavQuery {
public:
    // How far from the mesh a path end or an agent may be and still count as on it.
    static constexpr float kSnapSideways = 1.0f;
    static constexpr float kSnapVertical = 2.0f;
    static constexpr int kMaxPathPolys = 1024;
    static constexpr int kMaxCorners = 256;

    explicit NavQuery(const dtNavMesh& mesh);
    ~NavQuery();
    NavQuery(const NavQuery&) = delete;
    NavQuery& operator=(const NavQuery&) = delete;

    bool ok() const { return query_ != nullptr; }
    dtNavMeshQuery& detour() { return *query_; }

    // Area mask -> Detour filter: polygons pass when their flag bit is in the mask; costs come
    // from the area table.
    static void FillFilter(dtQueryFilter& filter, int areaMask);

    // Polygon nearest to `point` within the box of `halfExtents`; 0 when none. `nearest` gets the
    // closest point on it.
    dtPolyRef FindNearest(const Vector3& point, const Vector3& halfExtents, const dtQueryFilter& filter,
                          Vector3& nearest) const;
    dtPolyRef FindNearest(const Vector3& point, const dtQueryFilter& filter, Vector3& nearest) const {
        return FindNearest(point, Vector3(kSnapSideways, kSnapVertical, kSnapSideways), filter, nearest);
    }

    // Length of the straight path from `start` to `end` through `polys` (a corridor); -1 on failure.
    float StraightLength(const Vector3& start, const Vector3& end, const dtPolyRef* polys, int count) const;

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const;
    bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const;

private:
    const dtNavMesh& mesh_;
    dtNavMeshQuery* query_ = nullptr;
};

inline Vector3 FromDetour(const float* v) {
    return {v[0], v[1], v[2]};
}
inline void ToDetour(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
inline bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace engine

/*
 * Answers point, path and line queries on one Detour mesh that it refers to but does not own, so
 * the mesh must outlive it. The public queries turn the area mask into a filter, snap their points
 * to polygons with FindNearest, and convert Detour's results back to engine types. FindNearest
 * returns 0 without a query object or for a point that is not finite, and the callers rely on that
 * to stop before they touch query_.
 */
#include "platform/nav/NavQuery.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace engine {
namespace {
// Past this radius a nearest-point search walks too many empty tiles to be useful.
constexpr float kMaxSearchRadius = 500.0f;
constexpr int kSearchNodes = 4096;
} // namespace

NavQuery::NavQuery(const dtNavMesh& mesh) : mesh_(mesh) {
    query_ = dtAllocNavMeshQuery();
    // A failed init leaves query_ null, which ok() reports; the destructor can still run, since
    // Detour's free function accepts null.
    if (query_ && dtStatusFailed(query_->init(&mesh_, kSearchNodes))) {
        dtFreeNavMeshQuery(query_);
        query_ = nullptr;
    }
}

NavQuery::~NavQuery() {
    dtFreeNavMeshQuery(query_);
}

void NavQuery::FillFilter(dtQueryFilter& filter, int areaMask) {
    // Detour keeps 16 flag bits per polygon, so only the low half of the mask counts: -1 becomes
    // 0xffff and lets any flag through.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    for (int area = 0; area < NavMesh::kMaxAreas; ++area)
        filter.setAreaCost(area, NavMesh::GetAreaCost(area));
}

dtPolyRef NavQuery::FindNearest(const Vector3& point, const Vector3& halfExtents, const dtQueryFilter& filter,
                                Vector3& nearest) const {
    if (!query_ || !IsFinite(point)) return 0;
    float center[3], extents[3], closest[3];
    ToDetour(point, center);
    ToDetour(halfExtents, extents);
    // Negative extents become 0 and large ones stop at the limit: a maxDistance of 2000 still
    // searches only 500 to each side.
    for (float& e : extents)
        e = std::clamp(e, 0.0f, kMaxSearchRadius);
    dtPolyRef ref = 0;
    // Detour also reports success when the box holds no polygon, leaving ref at 0, so both tests
    // are needed. `nearest` is written only on success.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, closest)) || ref == 0)
        return 0;
    nearest = FromDetour(closest);
    return ref;
}

float NavQuery::StraightLength(const Vector3& start, const Vector3& end, const dtPolyRef* polys,
                               int count) const {
    if (!query_ || count <= 0) return -1.0f;
    float s[3], e[3];
    ToDetour(start, s);
    ToDetour(end, e);
    std::vector<float> corners(static_cast<size_t>(kMaxCorners) * 3);
    int n = 0;
    if (dtStatusFailed(query_->findStraightPath(s, e, polys, count, corners.data(), nullptr, nullptr, &n,
                                                kMaxCorners, 0))) {
        return -1.0f;
    }
    // The first leg is the gap between the start and the first corner, zero when the start already
    // lies on the corridor. Corners (0,0,0), (3,0,0), (3,0,4) from a start at the origin give 0 +
    // 3 + 4 = 7.
    float length = n > 0 ? dtVdist(s, corners.data()) : 0.0f;
    for (int i = 1; i < n; ++i)
        length += dtVdist(&corners[static_cast<size_t>(i - 1) * 3], &corners[static_cast<size_t>(i) * 3]);
    return length;
}

bool NavQuery::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances.
    if (!(maxDistance > 0.0f) || !IsFinite(source)) return false;
    dtQueryFilter filter;
    FillFilter(filter, areaMask);
    Vector3 nearest;
    const dtPolyRef ref =
        FindNearest(source, Vector3(maxDistance, maxDistance, maxDistance), filter, nearest);
    if (!ref) return false;
    const float distance = Vector3::Distance(source, nearest);
    // The search covers a box, whose corners reach further than maxDistance: with 1, a point 0.9
    // away on both x and z is found but lies about 1.27 off.
    if (distance > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The unchecked lookup relies on ref having just come from a query on this same mesh.
    mesh_.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit.position = nearest;
    hit.distance = distance;
    hit.mask = 1 << poly->getArea();
    hit.hit = true;
    return true;
}

bool NavQuery::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    dtQueryFilter filter;
    FillFilter(filter, areaMask);
    Vector3 start, end;
    const dtPolyRef startRef = FindNearest(from, filter, start);
    const dtPolyRef endRef = FindNearest(to, filter, end);
    if (!startRef || !endRef) return false;

    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    float s[3], e[3];
    ToDetour(start, s);
    ToDetour(end, e);
    if (dtStatusFailed(
            query_->findPath(startRef, endRef, s, e, &filter, polys.data(), &count, kMaxPathPolys)) ||
        count == 0) {
        return false;
    }
    // When the goal cannot be reached, findPath still succeeds with a corridor to the polygon it
    // got closest with, so the last polygon tells a full path from a partial one.
    const bool complete = polys[static_cast<size_t>(count - 1)] == endRef;
    if (!complete) {
        float reachable[3];
        // Pulls the end point onto the last reached polygon, so that a partial path stops at the
        // edge of what can be walked.
        query_->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], e, reachable, nullptr);
        dtVcopy(e, reachable);
    }

    std::vector<float> corners(static_cast<size_t>(kMaxCorners) * 3);
    int n = 0;
    if (dtStatusFailed(query_->findStraightPath(s, e, polys.data(), count, corners.data(), nullptr, nullptr,
                                                &n, kMaxCorners, 0)) ||
        n == 0) {
        return false;
    }
    path.corners.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        path.corners.push_back(FromDetour(&corners[static_cast<size_t>(i) * 3]));
    path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

bool NavQuery::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    dtQueryFilter filter;
    FillFilter(filter, areaMask);
    Vector3 start;
    const dtPolyRef startRef = FindNearest(from, filter, start);
    if (!startRef || !IsFinite(to)) {
        // A line that cannot start on the mesh is blocked where it starts.
        hit.position = from;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    float s[3], e[3], normal[3];
    ToDetour(start, s);
    ToDetour(to, e);
    float t = 0.0f;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    if (dtStatusFailed(
            query_->raycast(startRef, s, e, &filter, &t, normal, polys.data(), &count, kMaxPathPolys)) ||
        count == 0) {
        hit.position = start;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    // Detour sets t to FLT_MAX when the line reaches its end. Otherwise t is the fraction covered:
    // from x = 0 to x = 10, t = 0.25 puts the hit at 2.5.
    const bool blocked = t != FLT_MAX;
    Vector3 point = blocked ? start + (to - start) * t : to;
    const dtPolyRef last = polys[static_cast<size_t>(count - 1)];
    float p[3];
    ToDetour(point, p);
    float height = point.y;
    // The ray is traced in the ground plane, so the interpolated height may miss the surface. The
    // polygon's own height replaces it; if that lookup fails, the interpolated one stays.
    if (dtStatusSucceed(query_->getPolyHeight(last, p, &height))) point.y = height;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh_.getTileAndPolyByRefUnsafe(last, &tile, &poly);
    hit.position = point;
    // Measured from the snapped start, not from `from`.
    hit.distance = Vector3::Distance(start, point);
    hit.mask = 1 << poly->getArea();
    hit.hit = blocked;
    return blocked;
}

} // namespace engine

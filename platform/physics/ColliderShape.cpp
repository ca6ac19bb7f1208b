/*
 * Turns box and sphere colliders into world-space shapes and tests those shapes against each other
 * and against rays. An overlap test first compares the axis-aligned boxes, then picks the exact
 * test by the two kinds; a ray goes straight to the slab test or the quadratic. The tests rely on
 * unit axes, non-negative extents and matching bounds, which the builders set up, except that the
 * world-space box builder takes its axes as given.
 */
#include "platform/physics/ColliderShape.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// The matrix is stored column by column, so column `col` starts at element col * 4; the fourth
// element is not needed for a direction.
Vector3 Column(const Matrix4x4& m, int col) {
    return {m.m[col * 4 + 0], m.m[col * 4 + 1], m.m[col * 4 + 2]};
}

Vector3 Abs(const Vector3& v) {
    return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)};
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void FitBoxBounds(ColliderShape& s) {
    Vector3 e;
    // Each world axis collects the reach of all three box axes along it. A box with half extents
    // 0.5 turned 45 degrees about Y reaches 0.707 * 0.5 + 0.707 * 0.5 = 0.707 on X and Z.
    for (int k = 0; k < 3; ++k) {
        e[k] = Mathf::Abs(s.axes[0][k]) * s.halfExtents.x + Mathf::Abs(s.axes[1][k]) * s.halfExtents.y +
               Mathf::Abs(s.axes[2][k]) * s.halfExtents.z;
    }
    s.aabb.center = s.center;
    s.aabb.extents = e;
}

// Separating-axis test of two oriented boxes (the three face axes of each, then the nine edge
// cross products). The small epsilon keeps near-parallel edge pairs from producing a bogus axis.
bool BoxBox(const ColliderShape& a, const ColliderShape& b) {
    constexpr float kEps = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // r[i][j] is the cosine between axis i of a and axis j of b, so the rest of the test
            // can work in a's frame without further world-space dot products.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = Mathf::Abs(r[i][j]) + kEps;
        }
    }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

    // Face axes of a: the boxes are apart when the centre distance along the axis exceeds a's half
    // extent plus b's projected reach. Equality is not a gap, so touching boxes overlap.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (Mathf::Abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // The centre offset is already expressed in a's frame; r carries it over to axis j of b.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (Mathf::Abs(tj) > ra + eb[j]) return false;
    }
    // Axis a[i] x b[j]. It is not normalised, because its length scales the distance and both
    // reaches alike. The box's own axis contributes nothing to its reach, hence only the two other
    // indices of each box appear.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (Mathf::Abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

// Squared distance from `p` to the nearest point of the box (0 inside).
float SqrDistanceToBox(const ColliderShape& box, const Vector3& p) {
    const Vector3 d = p - box.center;
    float sq = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float along = Vector3::Dot(d, box.axes[i]);
        const float h = box.halfExtents[i];
        // The part of the offset beyond the face, 0 between the faces. With a half extent of 1, an
        // offset of 3 gives 2 and -3 gives -2; squaring drops the sign.
        const float outside = along > h ? along - h : (along < -h ? along + h : 0.0f);
        sq += outside * outside;
    }
    return sq;
}

bool RayBox(const ColliderShape& box, const Vector3& origin, const Vector3& dir, float maxDistance,
            float& distance, Vector3& normal) {
    constexpr float kParallel = 1e-8f;
    const Vector3 d = origin - box.center;
    // The ray is inside the box where its intervals between the three pairs of faces all overlap:
    // tNear is the latest entry and tFar the earliest exit. From x = -5 towards +X with half
    // extent 1, the interval is 4..6, so the hit is at 4 with normal -X.
    float tNear = -Mathf::Infinity;
    float tFar = Mathf::Infinity;
    int nearAxis = -1;
    float nearSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(d, box.axes[i]);
        const float v = Vector3::Dot(dir, box.axes[i]);
        const float h = box.halfExtents[i];
        // A ray parallel to these faces never crosses them: it misses if it starts outside the
        // slab, otherwise this axis sets no limit. Skipping it also avoids dividing by nearly
        // zero.
        if (Mathf::Abs(v) < kParallel) {
            if (o > h || o < -h) return false;
            continue;
        }
        float t1 = (-h - o) / v;
        float t2 = (h - o) / v;
        // Entering through the face the ray points against.
        const float sign = v > 0.0f ? -1.0f : 1.0f;
        // A ray running against the axis meets the positive face first, so the two crossings trade
        // places to keep t1 the entry.
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
            nearSign = sign;
        }
        if (t2 < tFar) tFar = t2;
        if (tNear > tFar) return false;
    }
    // No entering face means the ray runs inside along every axis; a negative entry means it
    // starts inside (or the box is behind it).
    if (nearAxis < 0 || tNear < 0.0f || tNear > maxDistance) return false;
    distance = tNear;
    normal = box.axes[nearAxis] * nearSign;
    return true;
}

bool RaySphere(const ColliderShape& s, const Vector3& origin, const Vector3& dir, float maxDistance,
               float& distance, Vector3& normal) {
    const Vector3 m = origin - s.center;
    // Solves t * t + 2 * b * t + c = 0, which has no leading factor only because dir has unit
    // length. From 5 units away, aimed at the centre of a sphere of radius 1: b = -5, c = 24, disc
    // = 1, so t = 5 - 1 = 4.
    const float b = Vector3::Dot(m, dir);
    const float c = m.sqrMagnitude() - s.radius * s.radius;
    if (c < 0.0f) return false; // starts inside
    if (b > 0.0f) return false; // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - Mathf::Sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    const Vector3 n = origin + dir * t - s.center;
    // A sphere of radius 0 has no surface direction to divide out, so the normal faces back along
    // the ray.
    normal = s.radius > 0.0f ? n / s.radius : -dir;
    return true;
}

} // namespace

ColliderShape ColliderShape::Box(const Matrix4x4& localToWorld, const Vector3& localCenter,
                                 const Vector3& size) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = localToWorld.MultiplyPoint3x4(localCenter);
    const Vector3 fallback[3] = {Vector3::right, Vector3::up, Vector3::forward};
    const Vector3 half = Abs(size) * 0.5f;
    for (int i = 0; i < 3; ++i) {
        const Vector3 col = Column(localToWorld, i);
        const float length = col.magnitude();
        // A zero scale flattens the box; keep a valid axis so the tests stay well defined.
        s.axes[i] = length > 1e-12f ? col / length : fallback[i];
        // The column length is the axis scale: a size of 2 on an axis scaled by 3 gives a half
        // extent of 1 * 3 = 3.
        s.halfExtents[i] = half[i] * length;
    }
    FitBoxBounds(s);
    return s;
}

ColliderShape ColliderShape::Sphere(const Matrix4x4& localToWorld, const Vector3& localCenter, float radius) {
    // Starts at 0, so a matrix with all scales zero yields a point. Scales 1, 2, 3 with radius 0.5
    // give 1.5.
    float scale = 0.0f;
    for (int i = 0; i < 3; ++i)
        scale = Mathf::Max(scale, Column(localToWorld, i).magnitude());
    return Sphere(localToWorld.MultiplyPoint3x4(localCenter), Mathf::Abs(radius) * scale);
}

ColliderShape ColliderShape::Box(const Vector3& center, const Vector3 axes[3], const Vector3& halfExtents) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i)
        s.axes[i] = axes[i];
    s.halfExtents = Abs(halfExtents);
    FitBoxBounds(s);
    return s;
}

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = Mathf::Abs(radius);
    s.aabb.center = center;
    s.aabb.extents = Vector3(s.radius, s.radius, s.radius);
    return s;
}

// Half extents and radius need no check of their own, since a non-finite one makes the bounds'
// extents non-finite too.
bool ColliderShape::finite() const {
    return Finite(center) && Finite(aabb.extents) && Finite(axes[0]) && Finite(axes[1]) && Finite(axes[2]);
}

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b) {
    if (!a.aabb.Intersects(b.aabb)) return false;
    using K = ColliderShape::Kind;
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        // Comparing squares spares the root; both sides are non-negative, so the order is kept.
        const float r = a.radius + b.radius;
        return (a.center - b.center).sqrMagnitude() <= r * r;
    }
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    // One of each kind remains here; sorting them out makes the result independent of argument
    // order.
    const ColliderShape& box = a.kind == K::Box ? a : b;
    const ColliderShape& sphere = a.kind == K::Box ? b : a;
    return SqrDistanceToBox(box, sphere.center) <= sphere.radius * sphere.radius;
}

bool RaycastShape(const ColliderShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, float& distance, Vector3& normal) {
    if (shape.kind == ColliderShape::Kind::Sphere)
        return RaySphere(shape, origin, direction, maxDistance, distance, normal);
    return RayBox(shape, origin, direction, maxDistance, distance, normal);
}

} // namespace engine

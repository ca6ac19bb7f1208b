#pragma once
// Axis-aligned box in world space (centre and half extents), the broad-phase view of a collider.

#include "platform/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size on each axis, never negative for a valid box

    constexpr Bounds() = default;
    // `size` is the full edge length on each axis.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        Bounds b;
        b.center = (min + max) * 0.5f;
        b.extents = (max - min) * 0.5f;
        return b;
    }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }

    // Touching boxes count as intersecting.
    bool Intersects(const Bounds& o) const {
        return Mathf::Abs(center.x - o.center.x) <= extents.x + o.extents.x &&
               Mathf::Abs(center.y - o.center.y) <= extents.y + o.extents.y &&
               Mathf::Abs(center.z - o.center.z) <= extents.z + o.extents.z;
    }
    // Points on the faces are inside.
    bool Contains(const Vector3& p) const {
        return Mathf::Abs(p.x - center.x) <= extents.x && Mathf::Abs(p.y - center.y) <= extents.y &&
               Mathf::Abs(p.z - center.z) <= extents.z;
    }
};

} // namespace engine

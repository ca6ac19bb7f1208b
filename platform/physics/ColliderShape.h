#pragma once
// The world-space form of a collider at one moment: an oriented box or a sphere, with its
// axis-aligned bounds. The overlap and ray tests of the physics world work on these.

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace engine {

struct ColliderShape {
    enum class Kind : unsigned char { Box, Sphere };

    Kind kind = Kind::Box;
    Vector3 center;
    // Box: unit axes (the object's rotated right, up and forward) and half edge lengths along them.
    Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    Vector3 halfExtents;
    // Sphere.
    float radius = 0.0f;
    Bounds aabb;

    // A box of `size` around `localCenter` in the space of `localToWorld` (its scale stretches the
    // box along each axis; negative sizes count as positive). A skewing parent scale is not kept:
    // the box stays rectangular along the matrix's column directions.
    static ColliderShape Box(const Matrix4x4& localToWorld, const Vector3& localCenter, const Vector3& size);
    // A sphere around `localCenter`; the radius (negative counts as positive) grows with the largest
    // axis scale of `localToWorld`, so a scaled sphere stays a sphere.
    static ColliderShape Sphere(const Matrix4x4& localToWorld, const Vector3& localCenter, float radius);
    // World values directly (tests, queries). `axes` must be unit length and orthogonal.
    static ColliderShape Box(const Vector3& center, const Vector3 axes[3], const Vector3& halfExtents);
    static ColliderShape Sphere(const Vector3& center, float radius);

    // Whether every number is finite (a NaN pose makes a collider unusable).
    bool finite() const;
};

// Whether two shapes share a point; touching counts.
bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b);

// Nearest hit of the ray `origin + t * direction` (direction of unit length), 0 <= t <= maxDistance,
// with the shape's surface. A ray that starts inside the shape does not hit it. On a hit, `distance`
// is t and `normal` the unit outward surface normal there.
bool RaycastShape(const ColliderShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, float& distance, Vector3& normal);

} // namespace engine

/*
 * Builds the world-space sphere and reuses it until the transform key, center or radius differs.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform::WorldKey key = transform().worldKey();
    // A key with stamp 0 forces a rebuild.
    if (key.stamp != 0 && key == shapeKey_ && center == shapeCenter_ && radius == shapeRadius_) return shape_;
    shape_ = ColliderShape::Sphere(transform().localToWorldMatrix(), center, radius);
    shapeKey_ = key;
    shapeCenter_ = center;
    shapeRadius_ = radius;
    return shape_;
}

} // namespace engine

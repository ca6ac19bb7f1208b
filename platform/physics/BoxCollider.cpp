/*
 * Builds the box's world shape on demand and hands back the cached one while transform key, centre
 * and size are unchanged; a zero stamp forces a rebuild.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform::WorldKey key = transform().worldKey();
    if (key.stamp != 0 && key == shapeKey_ && center == shapeCenter_ && size == shapeSize_) return shape_;
    shape_ = ColliderShape::Box(transform().localToWorldMatrix(), center, size);
    shapeKey_ = key;
    shapeCenter_ = center;
    shapeSize_ = size;
    return shape_;
}

} // namespace engine

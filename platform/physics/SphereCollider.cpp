#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    return ColliderShape::Sphere(transform().localToWorldMatrix(), center, radius);
}

} // namespace engine

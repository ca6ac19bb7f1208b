#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    return ColliderShape::Box(transform().localToWorldMatrix(), center, size);
}

} // namespace engine

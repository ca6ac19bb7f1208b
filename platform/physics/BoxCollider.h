#pragma once
// A box collider: `size` (full edge lengths) around `center`, both in the object's local space.
// It rotates and scales with its transform (an oriented box, not the bounds of the rotated box).

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center = Vector3::zero;
    Vector3 size = Vector3::one;

    ColliderShape WorldShape() const override;

private:
    // The last shape with what it was built from: most colliders stand still between steps.
    mutable Transform::WorldKey shapeKey_;
    mutable ColliderShape shape_;
    mutable Vector3 shapeCenter_;
    mutable Vector3 shapeSize_;
};

} // namespace engine

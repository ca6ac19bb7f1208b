#pragma once
// A sphere collider: `radius` around `center` in the object's local space. Under a non-uniform
// scale the sphere stays round, sized by the largest axis scale.

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center = Vector3::zero;
    float radius = 0.5f;

    ColliderShape WorldShape() const override;

private:
    // The last shape with what it was built from: most colliders stand still between steps.
    mutable Transform::WorldKey shapeKey_;
    mutable ColliderShape shape_;
    mutable Vector3 shapeCenter_;
    mutable float shapeRadius_ = 0.0f;
};

} // namespace engine

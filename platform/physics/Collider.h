#pragma once
// Base of the box and sphere colliders. A collider takes part in physics while it is enabled and
// its object is active in the hierarchy: it joins the physics world in OnEnable and leaves it in
// OnDisable (which also runs before destruction). Trigger contacts are described in PhysicsWorld.h.
//
// The collider's layer and tag are its object's (gameObject().layer(), tag()).

#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports contacts (OnTriggerEnter/Stay/Exit) and is never a ground for bodies.
    bool isTrigger = false;

    // World-space shape and axis-aligned bounds as the collider stands now.
    virtual ColliderShape WorldShape() const = 0;
    Bounds bounds() const { return WorldShape().aabb; }

    // The body this collider moves with: a Rigidbody on its own object or the nearest parent; null
    // for a static collider. While the collider is in the physics world the answer is the one found
    // when it, or a body above it, last joined or left (re-parenting alone does not refresh it).
    Rigidbody* attachedRigidbody() const;

    // The object's layer, 0..31 (other values count as 0).
    int layer() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int slot_ = -1;       // index in the physics world while registered
    uint32_t serial_ = 0; // registration number; a new one each time the collider joins
    Rigidbody* body_ = nullptr;
    bool warnedLayer_ = false;
    bool warnedPose_ = false;
};

} // namespace engine

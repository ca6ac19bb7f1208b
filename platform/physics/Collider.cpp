/*
 * Ties a collider's place in the physics world to its enabled state.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {
PhysicsWorld* FindWorld() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<PhysicsWorld>() : nullptr;
}
} // namespace

Collider::~Collider() {
    // A collider still registered at this point must be taken out, or the world would keep a
    // pointer to it.
    if (slot_ < 0) return;
    if (PhysicsWorld* world = FindWorld()) world->RemoveCollider(*this);
}

void Collider::OnEnable() {
    Engine::Current().System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = FindWorld()) world->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // body_ is kept up to date only while registered; otherwise the hierarchy is searched on each
    // call.
    return slot_ >= 0 ? body_ : GetComponentInParent<Rigidbody>();
}

int Collider::layer() const {
    const int l = gameObject().layer();
    return l >= 0 && l < 32 ? l : 0;
}

} // namespace engine

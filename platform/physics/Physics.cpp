/*
 * Forwards static calls to the physics world of the current engine, which is looked up afresh on
 * each call, so nothing is cached here when engines change. Without an engine the lookup logs an
 * error and yields null, and each caller then falls back to a neutral result. The accessors of a
 * hit work from its collider reference instead.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

// `what` is the name of the public call, used only to make the error message point at it.
PhysicsWorld* CurrentWorld(const char* what) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Debug::LogError(std::string("Physics::") + what + " needs a running engine");
        return nullptr;
    }
    return &engine->System<PhysicsWorld>();
}

} // namespace

Rigidbody* RaycastHit::rigidbody() const {
    // Fetched once and tested, because a hit that was never filled has no collider.
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = CurrentWorld("gravity");
    // Without an engine the caller still gets the start-up value rather than zero gravity.
    return world ? world->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* world = CurrentWorld("SetGravity")) world->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* world = CurrentWorld("IgnoreLayerCollision"))
        world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = CurrentWorld("GetIgnoreLayerCollision");
    // False without an engine, which reads the same as a pair of layers that does collide.
    return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, bool hitTriggers) {
    PhysicsWorld* world = CurrentWorld("Raycast");
    // The null test comes first, so `hit` stays untouched when there is no world.
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      bool hitTriggers) {
    PhysicsWorld* world = CurrentWorld("Raycast");
    // A null hit pointer asks only whether something was hit; otherwise the query is the same as
    // above.
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, nullptr);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask,
                       bool hitTriggers) {
    PhysicsWorld* world = CurrentWorld("Linecast");
    const Vector3 d = end - start;
    // The segment goes in as an unnormalised direction with its own length as the limit: from (0,
    // 0, 0) to (3, 0, 4) the limit is 5, so nothing beyond `end` counts.
    return world && world->Raycast(start, d, d.magnitude(), layerMask, hitTriggers, &hit);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int32_t layerMask, bool hitTriggers) {
    PhysicsWorld* world = CurrentWorld("Linecast");
    const Vector3 d = end - start;
    return world && world->Raycast(start, d, d.magnitude(), layerMask, hitTriggers, nullptr);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                              bool hitTriggers) {
    PhysicsWorld* world = CurrentWorld("OverlapSphere");
    // An empty list can therefore mean no engine as well as no collider in reach; only the first
    // logs the error.
    return world ? world->OverlapSphere(center, radius, layerMask, hitTriggers) : std::vector<Collider*>{};
}

} // namespace engine

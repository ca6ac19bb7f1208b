#pragma once

namespace engine {

// Registers the physics components (Collider base, BoxCollider, SphereCollider, Rigidbody), their
// enums (ForceMode, RigidbodyConstraints) and the LayerMask record, so level data can name them.
// Idempotent; call after RegisterPlatformTypes.
void RegisterPhysicsTypes();

} // namespace engine

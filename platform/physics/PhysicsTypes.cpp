/*
 * Describes the physics types to the type registry, giving each a text name and tying field names
 * to member pointers. The enums and the LayerMask record come first, then the colliders and the
 * body. The strings are the names level data uses, so renaming a C++ member leaves the data valid
 * as long as its string stays the same.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/level/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Enum<ForceMode>("ForceMode",
                                  {{"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3}});
    // The values are bit flags, and the last three are sums of the single axes: FreezePosition is
    // 2+4+8 = 14, FreezeRotation is 16+32+64 = 112, and FreezeAll is 14+112 = 126.
    TypeRegistry::Enum<RigidbodyConstraints>("RigidbodyConstraints", {{"None", 0},
                                                                      {"FreezePositionX", 2},
                                                                      {"FreezePositionY", 4},
                                                                      {"FreezePositionZ", 8},
                                                                      {"FreezeRotationX", 16},
                                                                      {"FreezeRotationY", 32},
                                                                      {"FreezeRotationZ", 64},
                                                                      {"FreezePosition", 14},
                                                                      {"FreezeRotation", 112},
                                                                      {"FreezeAll", 126}});
    TypeRegistry::Record<LayerMask>("LayerMask").Field("value", &LayerMask::value);

    // The box and sphere name Collider as their base, so isTrigger is listed here once and not
    // repeated in either of them.
    TypeRegistry::Component<Collider>("Collider").Field("isTrigger", &Collider::isTrigger);
    TypeRegistry::Component<BoxCollider>("BoxCollider")
        .Base<Collider>("Collider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    TypeRegistry::Component<SphereCollider>("SphereCollider")
        .Base<Collider>("Collider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    // These are the settings and the starting motion; per-step state such as resting_ or moved_ is
    // not registered.
    TypeRegistry::Component<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("detectCollisions", &Rigidbody::detectCollisions)
        .Field("constraints", &Rigidbody::constraints)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity);
}

} // namespace engine

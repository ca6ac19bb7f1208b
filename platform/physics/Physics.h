#pragma once
// Static entry points of the physics world of the current engine: gravity, the layer collision
// matrix and the scene queries. Queries see every enabled collider as it stands at the call (not
// as of the last fixed step). They return false / nothing, with an error, when no engine runs.

#include "platform/core/Object.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal; // unit, pointing out of the hit surface
    float distance = 0.0f;
    Ref<Collider> collider;

    // The hit collider's body (null for a static collider) and transform (null without a hit).
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr int32_t AllLayers = -1;
    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast": the default of the casts.
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;

    // Gravity of the current engine's bodies, (0, -9.81, 0) at start; a non-finite value is refused.
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // Whether trigger contacts and landing happen between colliders on layers a and b (0..31 each;
    // other values log an error and change nothing). Casts and overlaps ignore this matrix.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Nearest surface hit along the ray from `origin` along `direction` (any length > 0) within
    // `maxDistance` (>= 0; infinity allowed), among enabled colliders on a layer of `layerMask`;
    // trigger colliders only when `hitTriggers`. A collider the ray starts inside is not hit.
    // Returns whether something was hit; `hit` is filled only then. A zero or non-finite direction,
    // origin or distance hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                        bool hitTriggers = false);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers, bool hitTriggers = false);
    // The nearest hit on the segment from `start` to `end` (a zero-length segment hits nothing).
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int32_t layerMask = DefaultRaycastLayers, bool hitTriggers = false);
    static bool Linecast(const Vector3& start, const Vector3& end, int32_t layerMask = DefaultRaycastLayers,
                         bool hitTriggers = false);
    // Enabled colliders on a layer of `layerMask` that touch the sphere (radius >= 0), in the order
    // they joined the world; triggers only when `hitTriggers`. The pointers are valid until the end
    // of the frame (keep a Ref to hold one longer).
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int32_t layerMask = AllLayers, bool hitTriggers = false);
};

} // namespace engine

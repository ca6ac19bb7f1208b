#pragma once
// A flying copy: a rigid body that rises for targetTime seconds, then is pushed towards
// projectileTarget every physics step and goes back to its pool deathTime seconds after homing
// began, wherever it is. Without a target it stays idle.

#include "game/player/ProjectileType.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

class Projectile : public engine::Behaviour {
public:
    // Both pushes draw their strength uniformly from this range each step.
    static constexpr float kMinForce = 8.0f;
    static constexpr float kMaxForce = 10.0f;

    // ---- level data ----
    ProjectileType projectileType = ProjectileType::None; // its pool queue and its spin
    engine::Ref<engine::Transform> myTransform;           // the copy's root node
    engine::Ref<engine::Rigidbody> myRb;                  // the body the forces act on
    engine::Ref<engine::Transform> projectileTarget;      // none: the copy stays idle
    float targetTime = 0.3f;                              // remaining rise time, seconds
    float deathTime = 1.0f;                               // lifetime after homing starts, seconds
    engine::Ref<engine::Transform> projectileBody;        // the visible model
    float originalTargetTime = 0.0f;                      // the rise time remembered at the first activation
    float spinForce = 800.0f;

    // ---- state ----
    float cachedWait = -1.0f; // deathTime as it was at the first run
    engine::Vector3 targetDirection;

    // Back into the pool's queue of projectileType (stays on when there is no such queue).
    void ReturnToPool();
    // One torque step: about the copy's right axis for hot dogs to tickets, glasses, champagne,
    // coffee and coffee packs; about its up axis for cash, reels, posters and photos; none else.
    void ApplySpin();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Sequence ReturnAfter(float seconds);
    bool returnPending_ = false;
};

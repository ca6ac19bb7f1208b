#include "game/player/Projectile.h"

#include "game/player/ProjectilePool.h"
#include "platform/core/Transform.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"

using engine::Vector3;

void Projectile::Awake() {
    if (!myTransform) myTransform = engine::Ref<engine::Transform>(&transform());
    if (!myRb) myRb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

void Projectile::OnEnable() {
    // The first activation remembers the template's rise time; every later one restores it, so a
    // flight cut short does not shorten the next one.
    if (originalTargetTime != 0.0f) {
        targetTime = originalTargetTime;
    } else {
        originalTargetTime = targetTime;
    }
    if (engine::Rigidbody* rb = myRb.get()) {
        rb->velocity = Vector3::zero;
        rb->angularVelocity = Vector3::zero;
    }
    returnPending_ = false;
}

void Projectile::Start() {
    cachedWait = deathTime;
}

void Projectile::FixedUpdate() {
    engine::Transform* target = projectileTarget.get();
    engine::Rigidbody* rb = myRb.get();
    if (!target || !rb) return;
    if (targetTime > 0.0f) {
        targetTime -= engine::Time::fixedDeltaTime;
        rb->AddForce(Vector3::up * engine::Random::Range(kMinForce, kMaxForce));
    } else {
        const Vector3 self = myTransform ? myTransform->position() : transform().position();
        const Vector3 toTarget = target->position() - self;
        targetDirection = toTarget.magnitude() < 1e-5f ? Vector3::zero : toTarget.normalized();
        rb->AddForce(targetDirection * engine::Random::Range(kMinForce, kMaxForce));
        // Every homing step would start its own return; the first one started always ends first and
        // switching the copy off cancels the rest, so one pending return per flight is the same.
        if (!returnPending_) {
            returnPending_ = true;
            StartCoroutine(ReturnAfter(cachedWait >= 0.0f ? cachedWait : deathTime));
        }
    }
    ApplySpin();
}

engine::Sequence Projectile::ReturnAfter(float seconds) {
    co_await engine::Seconds(seconds);
    // Still on when the kind has no queue: the next homing step schedules another return.
    returnPending_ = false;
    ReturnToPool();
}

void Projectile::ReturnToPool() {
    if (ProjectilePool* pool = ProjectilePool::Instance.get()) pool->ReturnProjectile(projectileType, *this);
}

void Projectile::ApplySpin() {
    engine::Rigidbody* rb = myRb.get();
    if (!rb) return;
    const engine::Transform& t = myTransform ? *myTransform : transform();
    const int kind = static_cast<int>(projectileType);
    const bool aboutRight =
        (kind >= static_cast<int>(ProjectileType::Hotdog) &&
         kind <= static_cast<int>(ProjectileType::Ticket)) ||
        projectileType == ProjectileType::Glasses || projectileType == ProjectileType::Champagne ||
        projectileType == ProjectileType::Coffee || projectileType == ProjectileType::CoffeePack;
    const bool aboutUp = projectileType == ProjectileType::Cash || projectileType == ProjectileType::Reels ||
                         projectileType == ProjectileType::Poster || projectileType == ProjectileType::Photo;
    if (aboutRight) {
        rb->AddTorque(t.right() * spinForce);
    } else if (aboutUp) {
        rb->AddTorque(t.up() * spinForce);
    }
}

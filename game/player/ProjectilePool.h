#pragma once
// The level's flying copies: one first-in-first-out queue of switched-off copies per visual kind,
// filled when the pool is created and grown on demand (a copy made on demand joins its queue when
// it is returned). Also maps carried goods to their visual.

#include "game/player/ItemType.h"
#include "game/player/ProjectileType.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

class Projectile;

// One visual kind of the pool: its template and how many copies are made at the start.
struct ProjectileTypePrefabPair {
    ProjectileType type = ProjectileType::None;
    engine::Ref<Projectile> prefab;
    int32_t poolSize = 0;
};

class ProjectilePool : public engine::Behaviour {
public:
    // The last pool created wins.
    static inline engine::Ref<ProjectilePool> Instance;

    // ---- level data ----
    std::vector<ProjectileTypePrefabPair> projectilePrefabs;

    // ---- state ----
    std::unordered_map<ProjectileType, std::deque<engine::Ref<Projectile>>> projectilePools;

    // A switched-off copy of `type`, or null: for None, for a type without a queue, and for an
    // empty queue whose type has no usable template. Callers place it, set its target and switch
    // it on.
    Projectile* GetProjectile(ProjectileType type);
    Projectile* GetProjectile(ItemType itemType) { return GetProjectile(GetProjectileType(itemType)); }
    // The visual of a kind of goods; None for goods without one and for values outside 1..22.
    static ProjectileType GetProjectileType(ItemType itemType);
    // Switches the copy off and queues it when `type` has a queue; otherwise nothing happens.
    void ReturnProjectile(ProjectileType type, Projectile& projectile);

    // Flies one copy of `type` from `from` to `target` with a random turn of its visible model,
    // through the level's pool. Returns the copy, or null when there is no pool, no target or no
    // copy (the flight is then simply not shown).
    static Projectile* Fly(ProjectileType type, const engine::Vector3& from, engine::Transform* target);

    void Awake() override;

private:
    Projectile* MakeCopy(const Projectile& prefab);
};

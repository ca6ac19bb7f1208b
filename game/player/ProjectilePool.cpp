/*
 * Lends out switched-off copies and takes them back, so that flights reuse objects. Awake builds
 * the queues, GetProjectile pops from the front or makes a new copy, and ReturnProjectile appends
 * at the back. Fly wraps the borrowing side: it places, aims and switches on a copy, which later
 * comes back through Projectile::ReturnToPool. A borrowed copy is in no queue, so the pool does
 * not track it while it flies.
 */
#include "game/player/ProjectilePool.h"

#include "game/player/Projectile.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/services/Random.h"

#include <algorithm>
#include <array>

namespace {

// Goods by ItemType number, 0..22.
constexpr std::array<ProjectileType, kItemTypeCount> kVisualOfGoods = {
    ProjectileType::None,       // none
    ProjectileType::Reels,      // FilmReel
    ProjectileType::None,       // UsedFilmReel
    ProjectileType::Poster,     // Poster
    ProjectileType::Glasses,    // Glasses
    ProjectileType::Photo,      // Photos
    ProjectileType::Champagne,  // Champagne
    ProjectileType::Coffee,     // Coffee
    ProjectileType::Popcorn,    // Popcorn
    ProjectileType::Towel,      // Towel
    ProjectileType::Coconut,    // CoconutCoctail
    ProjectileType::None,       // Smoothie
    ProjectileType::None,       // Burger
    ProjectileType::Trash,      // Trash
    ProjectileType::None,       // Icecream
    ProjectileType::None,       // PickableCash
    ProjectileType::CoffeePack, // CoffeePack
    ProjectileType::FruitPack,  // FruitPack
    ProjectileType::BeerBarrel, // BeerBarrel
    ProjectileType::AmmoBox,    // AmmoBox
    ProjectileType::Vinyl,      // Vinyl
    ProjectileType::ChocoBox,   // ChocoBox
    ProjectileType::Cartridge,  // Cartridge
};

} // namespace

// The table is indexed by the goods number, which differs from the visual's own number: goods 3
// gives Poster, whose ProjectileType value is 4. The range check comes before the cast to size_t,
// where a negative number would become a huge index.
ProjectileType ProjectilePool::GetProjectileType(ItemType itemType) {
    const int index = static_cast<int>(itemType);
    if (index < 0 || index >= kItemTypeCount) return ProjectileType::None;
    return kVisualOfGoods[static_cast<size_t>(index)];
}

void ProjectilePool::Awake() {
    engine::PublishInstance(Instance, *this, engine::InstancePolicy::LastWins);
    for (const ProjectileTypePrefabPair& pair : projectilePrefabs) {
        std::deque<engine::Ref<Projectile>> queue;
        if (const Projectile* prefab = pair.prefab.get()) {
            // A poolSize of 0 or less makes no copies but still leaves an empty queue under the
            // type, and that entry is what lets GetProjectile make copies on demand and
            // ReturnProjectile accept them.
            for (int32_t i = 0; i < pair.poolSize; ++i) {
                if (Projectile* copy = MakeCopy(*prefab)) queue.emplace_back(copy);
            }
        } else {
            engine::Debug::LogWarning("ProjectilePool: no template for " +
                                      std::to_string(static_cast<int>(pair.type)) +
                                      "; its queue stays empty");
        }
        // A later pair of the same type replaces the earlier queue.
        projectilePools[pair.type] = std::move(queue);
    }
}

Projectile* ProjectilePool::MakeCopy(const Projectile& prefab) {
    // Copies are created under the pool's own transform.
    engine::GameObject* copy = engine::Instantiate(prefab.gameObject(), &transform());
    if (!copy) return nullptr;
    // Switched off before it is handed on, so queued and freshly made copies reach the caller in
    // the same state.
    copy->SetActive(false);
    return copy->GetComponent<Projectile>();
}

Projectile* ProjectilePool::GetProjectile(ProjectileType type) {
    if (type == ProjectileType::None) return nullptr;
    auto it = projectilePools.find(type);
    if (it == projectilePools.end()) return nullptr;
    auto& queue = it->second;
    // References to copies that are gone or about to be destroyed are dropped here, as they come
    // to the front. With a destroyed copy ahead of a live one, the first pass discards the former
    // and the second returns the latter.
    while (!queue.empty()) {
        Projectile* copy = queue.front().get();
        queue.pop_front();
        if (copy && !copy->gameObject().destroyRequested()) return copy;
    }
    // Nothing usable was waiting, so one copy is made from the type's template. It is not queued
    // here, since the caller takes it straight away.
    for (const ProjectileTypePrefabPair& pair : projectilePrefabs) {
        if (pair.type != type) continue;
        const Projectile* prefab = pair.prefab.get();
        return prefab ? MakeCopy(*prefab) : nullptr;
    }
    return nullptr;
}

void ProjectilePool::ReturnProjectile(ProjectileType type, Projectile& projectile) {
    auto it = projectilePools.find(type);
    // Leaves before the switch-off, so a copy of a type without a queue stays on.
    if (it == projectilePools.end()) return;
    projectile.gameObject().SetActive(false);
    auto& queue = it->second;
    // A second return of a copy already waiting must not hand it out twice.
    const bool queued =
        std::any_of(queue.begin(), queue.end(),
                    [&projectile](const engine::Ref<Projectile>& r) { return r.get() == &projectile; });
    if (!queued) queue.emplace_back(&projectile);
}

Projectile* ProjectilePool::Fly(ProjectileType type, const engine::Vector3& from, engine::Transform* target) {
    ProjectilePool* pool = Instance.get();
    // A copy without a target would hang where it was put until the level ends.
    if (!pool || !target) return nullptr;
    Projectile* copy = pool->GetProjectile(type);
    if (!copy) return nullptr;
    // myTransform can still be empty on a copy whose Awake has not filled it, hence the fallback
    // to the component's own transform.
    engine::Transform& root = copy->myTransform ? *copy->myTransform : copy->transform();
    root.SetPosition(from);
    copy->projectileTarget = engine::Ref<engine::Transform>(target);
    // Only the visible model is turned; the root keeps its rotation, from which ApplySpin takes
    // its torque axes.
    if (engine::Transform* model = copy->projectileBody.get()) {
        model->SetRotation(engine::Quaternion::Euler(engine::Random::Range(0.0f, 360.0f),
                                                     engine::Random::Range(0.0f, 360.0f),
                                                     engine::Random::Range(0.0f, 360.0f)));
    }
    // Switched on last: OnEnable then clears the velocities left from the previous flight and
    // restores the rise time, with position and target already in place for the first physics
    // step.
    copy->gameObject().SetActive(true);
    return copy;
}

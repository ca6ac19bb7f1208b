/*
 * Keeps a pool of characters per NPCType, filling part of each at level start and growing it on
 * request up to the cap. A request takes the first inactive character of its type or else builds
 * one from the next template, and both ways end in Prepare, which puts it on the NavMesh and
 * switches it on. The active flag is the only mark of a character in use, so switching one off
 * makes it available again.
 */
#include "game/venue/NPCPoolManagerSequencial.h"

#include "game/venue/IResettable.h"
#include "game/venue/SpawnPoint.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/nav/NavMesh.h"

void NPCPoolManagerSequencial::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    poolParent = &engine::GameObject::Create("Pools");
    // The smaller of count and maxPoolSize is built: at the default cap of 30 the clients start
    // with 20 and can grow by 10, while a cap of 15 would stop them at 15.
    const std::pair<NPCType, int> initial[] = {
        {NPCType::Client, 20}, {NPCType::Paparazzi, 10}, {NPCType::ClientVIP, 20}, {NPCType::ClientCar, 10}};
    for (const auto& [type, count] : initial) {
        const auto* prefabs = GetPrefabArrayByType(type);
        if (!prefabs || prefabs->empty()) continue;
        for (int i = 0; i < count && i < maxPoolSize; ++i)
            CreateFromNextPrefab(type, engine::Vector3::zero, engine::Quaternion::identity);
    }
}

const std::vector<engine::Ref<engine::GameObject>>*
NPCPoolManagerSequencial::GetPrefabArrayByType(NPCType type) const {
    switch (type) {
    case NPCType::Client:
        return &clientPrefabs;
    case NPCType::Paparazzi:
        return &paparazziPrefabs;
    case NPCType::ClientVIP:
        return &clientVIPPrefabs;
    case NPCType::ClientCar:
        return &clientCarPrefabs;
    }
    return nullptr;
}

engine::GameObject* NPCPoolManagerSequencial::CreateFromNextPrefab(NPCType type,
                                                                   const engine::Vector3& position,
                                                                   const engine::Quaternion& rotation) {
    const auto* prefabs = GetPrefabArrayByType(type);
    if (!prefabs || prefabs->empty()) {
        // Spawners ask several times a second: say it once per type.
        if (warnedNoTemplate_.insert(type).second)
            engine::Debug::LogWarning("[NPCPoolManager] No template for character type " +
                                      std::to_string(static_cast<int>(type)) + ".");
        return nullptr;
    }
    // Templates take turns, the index wrapping at the list's end: three templates give 0, 1, 2, 0.
    // It moves on before the null check, so a missing template costs one attempt and the next call
    // tries its neighbour.
    int& index = nextPrefabIndex[type];
    const engine::GameObject* prefab = (*prefabs)[static_cast<size_t>(index) % prefabs->size()].get();
    index = (index + 1) % static_cast<int>(prefabs->size());
    if (!prefab) {
        engine::Debug::LogWarning("[NPCPoolManager] A character template is missing.");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::Instantiate(*prefab, position, rotation, poolParent ? &poolParent->transform() : nullptr);
    if (!copy) return nullptr;
    copy->SetActive(false);
    pools[type].emplace_back(copy);
    return copy;
}

engine::GameObject* NPCPoolManagerSequencial::GetObjectFromPool(NPCType type, const engine::Vector3& position,
                                                                const engine::Quaternion& rotation) {
    auto& pool = pools[type];
    for (const auto& ref : pool) {
        engine::GameObject* c = ref.get();
        if (c && !c->activeSelf()) return Prepare(*c, position, rotation) ? c : nullptr;
    }
    // Reached only when no pooled character is free. At the cap the caller gets null; an active
    // character is not taken from its user.
    if (static_cast<int>(pool.size()) >= maxPoolSize) return nullptr;
    engine::GameObject* c = CreateFromNextPrefab(type, position, rotation);
    if (!c) return nullptr;
    return Prepare(*c, position, rotation) && c->activeSelf() ? c : nullptr;
}

bool NPCPoolManagerSequencial::Prepare(engine::GameObject& character, const engine::Vector3& position,
                                       const engine::Quaternion& rotation) {
    // The mesh is searched before anything is moved, so a failed request leaves the character
    // inactive and still in the pool.
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(position, hit, SpawnPoint::kMeshRadius, engine::NavMesh::AllAreas)) {
        engine::Debug::LogWarning("[NPCPoolManager] Failed to place agent near " +
                                  SpawnPoint::PositionText(position) + " — no NavMesh nearby.");
        character.SetActive(false);
        return false;
    }
    // Placed before it is switched on, so it wakes at its final spot; Reset comes last and acts on
    // an active, placed character.
    character.transform().SetPosition(hit.position);
    character.transform().SetRotation(rotation);
    character.SetActive(true);
    if (auto* r = character.GetComponent<IResettable>()) r->Reset();
    return true;
}

void NPCPoolManagerSequencial::ReturnObjectToPool(engine::GameObject* character) {
    if (character) character->SetActive(false);
}

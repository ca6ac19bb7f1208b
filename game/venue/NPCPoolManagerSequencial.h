#pragma once
// One pool of character objects per NPCType. Characters are never destroyed during play: part of
// each pool is made at the start, the rest on demand up to maxPoolSize, and taking one back only
// switches it off.

#include "game/venue/ClientState.h"
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class NPCPoolManagerSequencial : public engine::Behaviour {
public:
    static inline engine::Ref<NPCPoolManagerSequencial> instance; // the last one created wins

    // ---- level data ----
    int32_t maxPoolSize = 30; // cap per type
    std::vector<engine::Ref<engine::GameObject>> clientPrefabs, paparazziPrefabs, clientVIPPrefabs,
        clientCarPrefabs;

    // ---- state ----
    std::map<NPCType, std::vector<engine::Ref<engine::GameObject>>> pools; // creation order
    std::map<NPCType, int> nextPrefabIndex;
    engine::Ref<engine::GameObject> poolParent; // "Pools"

    // A placed, active and reset character of `type`, or null: the pool is full, the type has no
    // template, or no mesh point lies within 2 of `position` (a warning then).
    engine::GameObject* GetObjectFromPool(NPCType type, const engine::Vector3& position,
                                          const engine::Quaternion& rotation);
    // Switches the character off; null is ignored.
    void ReturnObjectToPool(engine::GameObject* character);
    // The templates of a type; null for values outside the enumeration.
    const std::vector<engine::Ref<engine::GameObject>>* GetPrefabArrayByType(NPCType type) const;

    void Awake() override;

private:
    engine::GameObject* CreateFromNextPrefab(NPCType type, const engine::Vector3& position,
                                             const engine::Quaternion& rotation);
    bool Prepare(engine::GameObject& character, const engine::Vector3& position,
                 const engine::Quaternion& rotation);

    std::set<NPCType> warnedNoTemplate_;
};

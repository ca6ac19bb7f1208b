/*
 * Decides which celebrity comes and supplies its character, building it once and then reusing it.
 * When loading completes, OnLoadFinished rebuilds the candidate list from the catalogue;
 * GetObjectFromPool then takes a waiting notification's celebrity or draws from that list, and
 * SpawnCelebrity finds or builds the character before PrepareObject places it. ReturnObjectToPool
 * only switches the character off, so it stays in the map for the next visit. The draw reads
 * isOpen through references to the catalogue's entries, so a card opened later counts without
 * rebuilding the list.
 */
#include "game/venue/CelebrityPoolManager.h"

#include "game/state/SaveLoadSystem.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/IResettable.h"
#include "game/venue/SpawnPoint.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/nav/NavMesh.h"
#include "platform/services/Random.h"

#include <cmath>

void CelebrityPoolManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void CelebrityPoolManager::Start() {
    SaveLoadSystem* saves = SaveLoadSystem::instance.get();
    if (!saves) return;
    engine::Ref<CelebrityPoolManager> self(this);
    loadListener_ = saves->OnLoadComplete.AddListener([self] {
        if (self) self->OnLoadFinished();
    });
}

void CelebrityPoolManager::OnDestroy() {
    // Zero means Start registered nothing, as when it found no save system.
    if (loadListener_ == 0) return;
    if (SaveLoadSystem* saves = SaveLoadSystem::instance.get())
        saves->OnLoadComplete.RemoveListener(loadListener_);
    loadListener_ = 0;
}

void CelebrityPoolManager::OnLoadFinished() {
    // This runs on each completed load, so an existing parent is kept and the list is emptied
    // first to avoid duplicates.
    if (!poolParent) poolParent = &engine::GameObject::Create("Pools");
    allCelebritiesData.clear();
    if (const CelebrityCatalog* catalog = CelebrityCatalog::instance.get())
        for (CelebrityData* data : catalog->GetAllCelebrities())
            allCelebritiesData.emplace_back(data);
}

float CelebrityPoolManager::GetDynamicLockedChance(int openCount) {
    const float exponent = -0.25f * static_cast<float>(openCount);
    // With 0 open cards this gives 1.0; with 4 it gives (75 * 0.368 + 25) / 100, about 0.53.
    return static_cast<float>((75.0 * std::exp(static_cast<double>(exponent)) + 25.0) / 100.0);
}

float CelebrityPoolManager::Next01(Rng& rng) {
    // 24 random bits: every value is exact in float and below 1.
    return static_cast<float>(rng() >> 8) / 16777216.0f;
}

CelebrityData* CelebrityPoolManager::GetAndRemoveRandom(std::vector<CelebrityData*>& list, Rng& rng) {
    if (list.empty()) return nullptr;
    std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
    const size_t index = pick(rng);
    // The entry must be read before the erase, which moves the later ones down into its place.
    CelebrityData* chosen = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return chosen;
}

CelebrityData* CelebrityPoolManager::PickFrom(std::vector<CelebrityData*>& open,
                                              std::vector<CelebrityData*>& locked, float lockedChance,
                                              Rng& rng) {
    // The roll stays below 1, so a chance of 1 always wants a closed card. At 0.53, a roll of 0.6
    // wants an open one.
    const bool wantLocked = Next01(rng) < lockedChance;
    if (wantLocked && !locked.empty()) return GetAndRemoveRandom(locked, rng);
    if (!wantLocked && !open.empty()) return GetAndRemoveRandom(open, rng);
    // From here the wanted list is known to be empty, so only the other one can still supply an
    // entry.
    if (!locked.empty()) return GetAndRemoveRandom(locked, rng);
    if (!open.empty()) return GetAndRemoveRandom(open, rng);
    return nullptr;
}

CelebrityData*
CelebrityPoolManager::GetCelebritiesToSpawn(const std::vector<engine::Ref<CelebrityData>>& all) const {
    std::vector<CelebrityData*> commonOpen, commonLocked, rareOpen, rareLocked;
    for (const auto& ref : all) {
        CelebrityData* data = ref.get();
        if (!data) continue;
        if (data->isRare())
            (data->isOpen ? rareOpen : rareLocked).push_back(data);
        else
            (data->isOpen ? commonOpen : commonLocked).push_back(data);
    }
    Rng rng(engine::Random::NextUInt());
    // The rarity is rolled once and never swapped: if the rolled rarity has no entries, the draw
    // yields nobody even when the other has some.
    const bool rare = Next01(rng) < rareStarSpawnChance;
    auto& open = rare ? rareOpen : commonOpen;
    auto& locked = rare ? rareLocked : commonLocked;
    // Only open cards of the rolled rarity lower the chance; open commons do not affect a rare
    // draw.
    return PickFrom(open, locked, GetDynamicLockedChance(static_cast<int>(open.size())), rng);
}

engine::GameObject* CelebrityPoolManager::GetObjectFromPool(const engine::Vector3& position,
                                                            const engine::Quaternion& rotation) {
    CelebrityData* chosen = nullptr;
    if (notificationCelebrityData) {
        chosen = notificationCelebrityData.get();
        // Cleared before the spawn, so the notification is used up even if building or placing the
        // character fails.
        notificationCelebrityData = {};
    } else {
        chosen = GetCelebritiesToSpawn(allCelebritiesData);
    }
    if (!chosen) return nullptr;
    return SpawnCelebrity(*chosen, position, rotation);
}

engine::GameObject* CelebrityPoolManager::SpawnCelebrity(CelebrityData& data, const engine::Vector3& position,
                                                         const engine::Quaternion& rotation) {
    auto it = pool.find(&data);
    // An entry whose character no longer exists falls through, and the new character replaces it
    // in the map.
    if (it != pool.end() && it->second) {
        engine::GameObject* character = it->second.get();
        return PrepareObject(*character, position, rotation) ? character : nullptr;
    }
    if (!data.celebrityPrefab) {
        engine::Debug::LogWarning("[CelebrityPoolManager] " + data.name +
                                  " has no character template; nobody arrives.");
        return nullptr;
    }
    engine::GameObject* character = engine::Instantiate(*data.celebrityPrefab, position, rotation,
                                                        poolParent ? &poolParent->transform() : nullptr);
    if (!character) return nullptr;
    character->SetName(data.name);
    auto* id = character->GetComponent<CelebrityID>();
    // A template that already carries the marker keeps it, so there is no second one.
    if (!id) id = &character->AddComponent<CelebrityID>();
    id->data = engine::Ref<CelebrityData>(&data);
    // Stored before placement, so a character that finds no mesh stays in the pool, switched off,
    // and the next visit reuses it.
    pool[&data] = engine::Ref<engine::GameObject>(character);
    return PrepareObject(*character, position, rotation) ? character : nullptr;
}

bool CelebrityPoolManager::PrepareObject(engine::GameObject& obj, const engine::Vector3& position,
                                         const engine::Quaternion& rotation) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(position, hit, SpawnPoint::kMeshRadius, engine::NavMesh::AllAreas)) {
        engine::Debug::LogWarning("[NPCPoolManager] Failed to place agent near " +
                                  SpawnPoint::PositionText(position) + " — no NavMesh nearby.");
        obj.SetActive(false);
        return false;
    }
    // The character moves to the mesh point found, not the requested one, while a reused one is
    // still off; Reset comes last, once it is placed and on.
    obj.transform().SetPosition(hit.position);
    obj.transform().SetRotation(rotation);
    obj.SetActive(true);
    if (auto* r = obj.GetComponent<IResettable>()) r->Reset();
    return true;
}

bool CelebrityPoolManager::ReturnObjectToPool(const CelebrityData* data) {
    if (!data) return false;
    auto it = pool.find(data);
    if (it == pool.end() || !it->second) return false;
    OnCelebrityStop.Invoke();
    it->second->SetActive(false);
    return true;
}

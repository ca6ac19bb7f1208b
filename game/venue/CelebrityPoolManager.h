#pragma once
// The level's celebrity characters, one per catalogue entry, made on first use and reused for
// every visit, and the choice of who comes: a notification's celebrity first, else a draw that
// picks rare or common, then a closed or an open card by a chance that falls as more cards of that
// rarity open.

#include "game/venue/CelebrityData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <random>
#include <unordered_map>
#include <vector>

class CelebrityPoolManager : public engine::Behaviour {
public:
    // One generator per draw, seeded from the engine's random source (so a seeded run repeats).
    using Rng = std::mt19937;

    // The last pool created wins.
    static inline engine::Ref<CelebrityPoolManager> instance;

    // ---- level data ----
    float rareStarSpawnChance = 0.1f;

    // ---- state ----
    engine::Ref<engine::GameObject> poolParent; // "Pools", made when the save cycle's load finished
    std::vector<engine::Ref<CelebrityData>> allCelebritiesData; // page by page, from the catalogue
    std::unordered_map<const CelebrityData*, engine::Ref<engine::GameObject>> pool; // one character per entry
    engine::Ref<CelebrityData> notificationCelebrityData; // brought next, whatever the draw says
    engine::Event<> OnCelebrityStop;                      // a celebrity went back into the pool

    // The notification's celebrity, else the draw's, placed at `position`; null when the draw
    // yields nobody, the entry has no character template, or the placement failed.
    engine::GameObject* GetObjectFromPool(const engine::Vector3& position,
                                          const engine::Quaternion& rotation);
    // The entry's one character, made from its template on first use; null without a template.
    engine::GameObject* SpawnCelebrity(CelebrityData& data, const engine::Vector3& position,
                                       const engine::Quaternion& rotation);
    // Puts the character on the nearest mesh point within 2 of `position`, switches it on and
    // resets it; false (warning, character off) without a mesh point there.
    bool PrepareObject(engine::GameObject& obj, const engine::Vector3& position,
                       const engine::Quaternion& rotation);
    // When the pool holds a character for `data`: raises OnCelebrityStop, then switches the
    // character off (which ends the visit). Returns false (nothing happens) for a null `data` or
    // one without a pooled character.
    bool ReturnObjectToPool(const CelebrityData* data);
    void SetNotificationCelebrityData(CelebrityData* data) {
        notificationCelebrityData = engine::Ref<CelebrityData>(data);
    }

    // The draw over `all`; null when it yields nobody.
    CelebrityData* GetCelebritiesToSpawn(const std::vector<engine::Ref<CelebrityData>>& all) const;
    // Below `lockedChance` a closed entry, else an open one; an empty preferred list falls back to
    // the closed list, then the open one; null when both are empty. Takes the entry out of its list.
    static CelebrityData* PickFrom(std::vector<CelebrityData*>& open, std::vector<CelebrityData*>& locked,
                                   float lockedChance, Rng& rng);
    // A uniformly chosen entry, taken out of `list`; null for an empty list.
    static CelebrityData* GetAndRemoveRandom(std::vector<CelebrityData*>& list, Rng& rng);
    // (75 e^(-0.25 n) + 25) / 100: 1 with none open, falling towards 0.25.
    static float GetDynamicLockedChance(int openCount);
    // A number in [0, 1).
    static float Next01(Rng& rng);

    // Takes the list of every celebrity from the catalogue and makes "Pools".
    void OnLoadFinished();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::ListenerId loadListener_ = 0;
};

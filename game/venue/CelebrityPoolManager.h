#pragma once
// The level's celebrity characters, one per catalogue entry, reused for every visit. So far the
// hand-back that the exits call; the draw and the hand-out grow here.

#include "game/venue/CelebrityData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <unordered_map>

class CelebrityPoolManager : public engine::Behaviour {
public:
    // The last pool created wins.
    static inline engine::Ref<CelebrityPoolManager> instance;

    // ---- state ----
    std::unordered_map<const CelebrityData*, engine::Ref<engine::GameObject>> pool; // one character per entry
    engine::Event<> OnCelebrityStop; // a celebrity went back into the pool

    // When the pool holds a character for `data`: raises OnCelebrityStop, then switches the
    // character off (which ends the visit). Returns false (nothing happens) for a null `data` or
    // one without a pooled character.
    bool ReturnObjectToPool(const CelebrityData* data);

    void Awake() override;
};

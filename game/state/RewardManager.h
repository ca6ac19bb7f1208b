#pragma once
// The level's granting of reward assets: a currency (with flying icons and an income report), a
// booster (the celebrity capacity booster or the one-wheel ride) or a skin.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"

namespace engine {
class RectTransform;
}
class BaseReward;
class CelebrityCapBooster;
class CharacterReferences;
class MonoWheel;

class RewardManager : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<RewardManager> Instance;

    engine::Ref<BaseReward> testReward; // the developer shortcut's reward

    // ---- found at the first run ----
    engine::Ref<CharacterReferences> _characterReferences;
    engine::Ref<MonoWheel> _monoWheel;
    engine::Ref<CelebrityCapBooster> _capBooster;

    void Awake() override;
    // Looks the three up; any missing: the error line (a later grant of that kind fails).
    void Start() override;

    // Tested in the order skin, currency, booster; no reward or another kind: nothing. A currency
    // flies three icons from `startRect` (when given), is credited, then reported as income. A
    // booster or skin whose target is missing logs an error and grants nothing.
    void GiveReward(BaseReward* reward, TransactionCategories transactionCategories,
                    TransactionSources transactionSources, engine::RectTransform* startRect = nullptr);
};

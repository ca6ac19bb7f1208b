#pragma once
// Small helpers of the celebrity catalogue that level data wires: the tutorial panel with its
// locked and unlocked faces, the first two celebrities the catalogue brings, and a reward line.

#include "game/state/CurrencyType.h"
#include "game/venue/CelebrityData.h"
#include "platform/core/Component.h"

#include <cstdint>

namespace engine {
class Text;
}
class CelebrityCatalog;
class FlyingUIProjectiles;

class CelebrityCatalogTutorial : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> tutorialUnlocked, tutorialLocked, tutorialHolder, btn_locked,
        btn_unlocked;
    engine::Ref<CelebrityCatalog> celebrityCatalog; // empty: the level's catalogue

    // Nothing while the catalogue is unlocked; otherwise the locked face.
    void _ShowLockedCatalog();
    // The unlocked face, and the catalogue unlocked.
    void _ShowUnlockedCatalog();

private:
    CelebrityCatalog* Catalog() const;
};

class CelebrityCatalogFirstTwo : public engine::Behaviour {
public:
    engine::Ref<CelebrityData> firstCelebrity, secondCelebrity;

    bool isFirstTwoCelebritiesOpen() const;
    // The catalogue is unlocked and not both cards are open.
    bool isReady() const;
    // Null once both are open; otherwise the first closed of the two, and the signing counts one
    // visit so far.
    CelebrityData* GetCelebrity() const;
};

class RewardItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> amountText;
    CurrencyType type = CurrencyType::greenCash;
    int32_t amount = 0;
    engine::Ref<FlyingUIProjectiles> projectiles;

    void SetReward(int value);
    CurrencyType GetRewardType() const { return type; }
    int32_t GetAmount() const { return amount; }
    void ShowParticles();
};

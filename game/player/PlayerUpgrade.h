#pragma once
// An upgrade station placed in the level: adds a fixed step to one of the player's three stats.
// Its operations are bound in the level data.

#include "platform/core/Component.h"
#include "platform/present/Animator.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <vector>

class PlayerController;

enum class UpgradeType { speed = 0, capacity = 1, profits = 2 };

class PlayerUpgrade : public engine::Behaviour {
public:
    // ---- level data ----
    UpgradeType upgradeType = UpgradeType::speed;
    std::vector<engine::Ref<engine::GameObject>> unlockedParts; // switched together
    engine::Ref<engine::GameObject> highlight;
    bool isActive = false; // not read
    engine::Ref<engine::GameObject> checkBox;
    engine::Ref<engine::Animator> activeAnim;
    engine::Ref<engine::Animator> raysFX;
    float speedToAdd = 0.0f;
    int32_t capacityToAdd = 0;
    int32_t profitstoAdd = 0;
    int32_t levelNumber = 0;
    engine::Ref<engine::Text> ativeTextValue;    // not written
    engine::Ref<engine::Text> inactiveTextValue; // not written
    engine::Ref<engine::Text> levelTextActive;
    engine::Ref<engine::Text> levelTextInactive;
    engine::Ref<engine::GameObject> textToActivate;

    // ---- state ----
    engine::Ref<PlayerController> player;
    int _active = 0;
    int _rays = 0;

    // Takes the level's player, the animator handles, and writes "<text 81> <levelNumber>" into
    // both level labels.
    void Start() override;

    // Adds this station's step to the player's stats (speed, capacity or profit).
    void UpgradeValue();
    void HighlightUpdate(bool active);
    // Shows or hides every unlocked part.
    void Setup(bool active);
    void Checked(bool active);
};

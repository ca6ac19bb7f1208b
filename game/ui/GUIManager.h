#pragma once
// The level's GUI hub. So far the star bar that the leveling system refreshes after a level-up,
// the game's one haptic entry and the loading panel shown while a purchase runs; the rest of the
// hub grows here.

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class LevelingSystem;

class GUIManager : public engine::Behaviour {
public:
    // The first hub created in the level stays.
    static inline engine::Ref<GUIManager> instance;

    // ---- level data ----
    engine::Ref<LevelingSystem> levelingSystem;
    engine::Ref<engine::Image> progressBarFillImage; // the star bar's fill, when wired
    engine::Ref<engine::GameObject> loadingIAPPanel; // shown while a purchase is in progress

    // The haptic switch: off until the settings screen sets it from the stored setting.
    bool hapticOn = false;

    // ---- state ----
    float _MaxProgress = 0.0f;          // stars that complete the current player level
    float progressBarFillAmount = 0.0f; // the star bar's fill fraction

    void Awake() override;

    // Fill := newStarsAmount / the maximum held before this call (0 while it is 0); then the
    // maximum := the threshold of the level above the player's. At the table's last level, or
    // without a leveling system, the maximum stays.
    void UpdateStarsBar(int newStarsAmount);

    // One medium haptic pulse when hapticOn; otherwise nothing.
    void CheckHaptic();

    // Show or hide loadingIAPPanel (when wired).
    void ShowLoadingIAPUI();
    void HideLoadingIAPUI();
};

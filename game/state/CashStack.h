#pragma once
// A pile of earned but uncollected cash next to a counter or service point. Generators add to it;
// the player walking into it (or the hired collector) empties it in one go, which credits the
// level cash, plays the pick-up feedback for the player and reports the income. The pile is shown
// by switching its direct children on and off, one child per `cashPerObject` of cash.
//
// Cash lying in a pile is part of no balance until it is taken. Each pile is a savable part of
// the level: "CashStack_" + object name + the level's key suffix holds its amount (two piles with
// the same name in one level share the key).

#include "game/state/AnalyticsTypes.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

class GUIManager;
class PlayerController;
class SoundManager;

class CashStack : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* PREFIX = "CashStack_";
    // Flying copies launched at a player pick-up, one every kCopyInterval seconds of game time.
    static constexpr int kFlyingCopies = 5;
    static constexpr float kCopyInterval = 1.0f / 17.0f;

    // ---- level data ----
    int32_t cashAmount = 0;      // cash lying in the pile
    int32_t cashPerObject = 10;  // cash one visible child stands for; below 1 is taken as 1
    float updateDuration = 2.0f; // seconds of the gradual reveal after a slow add
    TransactionSources transactionSource = TransactionSources::None; // reported with the income

    // ---- taken when the pile first runs ----
    std::vector<engine::Ref<engine::GameObject>> cashObjects; // direct children, in child order
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GUIManager> guiManager;
    engine::Ref<PlayerController> player;

    // The level view's sketch draws it while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // cashAmount += amount (saturated at INT32_MAX) and the stacked-cash total rises by it.
    // _AddCash shows the new amount at once; _AddCashSlowly reveals it over updateDuration.
    // A negative amount is refused with a warning; 0 changes nothing.
    void _AddCash(int _amount);
    void _AddCashSlowly(int _amount);
    // Empties the pile without crediting anything (the cash was collected elsewhere).
    void ClearCash();
    // The player's pick-up (wired to the pile's player pad) and the collector's.
    void _TakeCash();
    void _TakeCashAI();
    // Credits cashAmount to the level cash and reports it; for the player also sound, haptic
    // pulse and flying copies. An empty pile does nothing but stay empty.
    void TakeCash(bool collectorPick);

    // Child i is on exactly when i * cashPerObject < cashAmount.
    void UpdateVisibility();

    // ---- ISavable ----
    void AddToSavables() override;
    void Save() override;
    // 0 when the key is absent; a negative stored amount is refused with a warning and read as 0.
    void Load() override;
    void ResetSave() override;
    std::string GetKey() const;

private:
    bool ShouldShow(size_t index) const;
    void ApplyRule(size_t from, size_t to);
    void CollectChildren();
    engine::Sequence Reveal();
    engine::Sequence LaunchCopies();
    void LaunchCopy();
    void ReportIncome(int32_t amount, bool collectorPick) const;
};

#pragma once
// The three numbers the player improves over a cinema's life: walking speed, carry capacity and
// the profit multiplier of the cash generators. Stores them per cinema and rebuild (keys
// "PlayerStats__Speed" etc. followed by the level suffix), pushes the effective values into the
// movement, the carrier and the listed generators, and runs the timed boosts.
//
// Boosts change the effective value at once and schedule their own revert; a revert is never
// cancelled by a later boost of the same kind (an earlier revert ends a later boost early) and it
// restores the stored value, not the value before that boost. Boosts are never saved.

#include "game/state/ISavable.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

class CashGenerator;
class Interactions;
class PlayerController;
class RemoteControlParameters;

class PlayerStats : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* PREFIX = "PlayerStats_";
    static constexpr const char* SUFFIX_SPEED = "_Speed";
    static constexpr const char* SUFFIX_CAPACITY = "_Capacity";
    static constexpr const char* SUFFIX_PROFIT = "_Profit";

    // ---- stored values ----
    float speed = 4.1f;
    int32_t capacity = 3;
    float profitMultiplier = 1.0f;

    // ---- level data ----
    std::vector<engine::Ref<CashGenerator>> cashGenerators;
    engine::Ref<Interactions> interactions;                       // taken from its own object
    engine::Ref<PlayerController> controller;                     // taken from its own object
    engine::Ref<RemoteControlParameters> remoteControlParameters; // not read
    int32_t defaultCapacity = 3;
    float defaultSpeed = 4.1f;
    int32_t defaultMultiplier = 1;

    // ---- boost state ----
    bool speedBoosterActive = false;
    bool capacityBoosterActive = false; // a multiplying capacity boost runs
    float currentMultiplierSpeed = 0.0f;
    float currentMultiplierCapacity = 0.0f;

    // Stored value and the effective one (times the running boost's factor).
    void SetSpeed(float newValue);
    void AddSpeed(float value);
    // Stored value; the carrier gets it, or while a multiplying boost runs the product rounded
    // half to even.
    void SetCapacity(int newValue);
    void AddCapacity(int value);
    void SetProfitMultiplier(float multiplier);
    // Adds to the stored multiplier and pushes it (ending a running profit boost's effect early).
    void AddToProfit(float value);

    float GetSpeed() const { return speed; }
    int GetCurrentCapacity() const { return capacity; }
    float GetCurrentProfit() const { return profitMultiplier; }

    // The stored values take their defaults; nothing is pushed.
    void Initvalues();
    // Re-applies the stored speed.
    void RemoteParametersChanged();

    // Each reverts after `duration` seconds of game time.
    void BoostSpeed(float multiplier, float duration);
    void BoostCapacity(float multiplier, float duration);
    // Adds `amount` to the carrier's capacity; sets no flag, so a SetCapacity meanwhile replaces it.
    void BoostCapacityAmount(int amount, float duration);
    // The generators get `newMultiplier`; the stored multiplier stays.
    void BoostProfit(float newMultiplier, float duration);
    void ReturnSpeedBack();
    void ReturnBackCapacity();
    void ReturnBackProfit();

    // Keys of the running level.
    static std::string SpeedKey();
    static std::string CapacityKey();
    static std::string ProfitKey();

    void AddToSavables() override;
    void Save() override;
    // With at least one key stored: reads all three (defaults for the missing ones) and pushes
    // capacity, profit and speed in that order. With none: the defaults, nothing pushed.
    void Load() override;
    void ResetSave() override;

    void Awake() override;
    void Start() override;

private:
    void PushMoveSpeed(float value);
    void PushCarryCapacity(int32_t value);
    void PushGeneratorMultiplier(float value);
};

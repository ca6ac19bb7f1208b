/*
 * Turns changes of the stored numbers into pushes to their receivers. Setters write the stored
 * field and then call a Push helper; for speed and capacity they also apply the factor left by a
 * running boost, so an upgrade gained meanwhile is boosted too. The Boost methods leave the stored
 * field alone and use Invoke to schedule the push that brings it back. Awake must find the
 * receivers before any push, because the helpers skip an empty reference.
 */
#include "game/player/PlayerStats.h"

#include "game/player/CashGenerator.h"
#include "game/player/Interactions.h"
#include "game/player/PlayerController.h"
#include "game/state/SaveLoadSystem.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <cmath>

using engine::PlayerPrefs;

namespace {
// A stored number that is not finite or is negative would freeze or reverse the player.
float Usable(float stored, const std::string& key, float fallback) {
    // The sign test alone would let positive infinity through; zero counts as usable.
    if (std::isfinite(stored) && stored >= 0.0f) return stored;
    engine::Debug::LogWarning("PlayerStats: stored " + key + " = " + std::to_string(stored) +
                              " is not usable; the default is used");
    return fallback;
}
} // namespace

std::string PlayerStats::SpeedKey() {
    return std::string(PREFIX) + SUFFIX_SPEED + SaveLoadSystem::GetSceneID();
}
std::string PlayerStats::CapacityKey() {
    return std::string(PREFIX) + SUFFIX_CAPACITY + SaveLoadSystem::GetSceneID();
}
std::string PlayerStats::ProfitKey() {
    return std::string(PREFIX) + SUFFIX_PROFIT + SaveLoadSystem::GetSceneID();
}

void PlayerStats::Awake() {
    // If this object has no such component, the reference from the level data stays.
    if (Interactions* own = GetComponent<Interactions>()) interactions = engine::Ref<Interactions>(own);
    if (PlayerController* own = GetComponent<PlayerController>())
        controller = engine::Ref<PlayerController>(own);
}

void PlayerStats::Start() {
    AddToSavables();
}

void PlayerStats::PushMoveSpeed(float value) {
    if (controller) controller->moveSpeed = value;
}

void PlayerStats::PushCarryCapacity(int32_t value) {
    if (interactions) interactions->maxCarryCapacity = value;
}

void PlayerStats::PushGeneratorMultiplier(float value) {
    for (const auto& generator : cashGenerators) {
        if (generator) generator->multiplier = value;
    }
}

void PlayerStats::SetSpeed(float newValue) {
    speed = newValue;
    // With 4.1 stored and a factor of 2, 8.2 is pushed while speed stays 4.1, ready for
    // ReturnSpeedBack.
    PushMoveSpeed(speedBoosterActive ? newValue * currentMultiplierSpeed : newValue);
}

void PlayerStats::AddSpeed(float value) {
    SetSpeed(speed + value);
}

void PlayerStats::SetCapacity(int newValue) {
    capacity = newValue;
    // Half to even makes 3 times 1.5 (4.5) a capacity of 4, but 5 times 1.5 (7.5) one of 8.
    PushCarryCapacity(capacityBoosterActive ? engine::Mathf::RoundToInt(static_cast<float>(newValue) *
                                                                        currentMultiplierCapacity)
                                            : newValue);
}

void PlayerStats::AddCapacity(int value) {
    SetCapacity(capacity + value);
}

void PlayerStats::SetProfitMultiplier(float multiplier) {
    PushGeneratorMultiplier(multiplier);
    profitMultiplier = multiplier;
}

void PlayerStats::AddToProfit(float value) {
    profitMultiplier += value;
    PushGeneratorMultiplier(profitMultiplier);
}

void PlayerStats::Initvalues() {
    speed = defaultSpeed;
    capacity = defaultCapacity;
    profitMultiplier = static_cast<float>(defaultMultiplier);
}

void PlayerStats::RemoteParametersChanged() {
    SetSpeed(speed);
}

void PlayerStats::BoostSpeed(float multiplier, float duration) {
    // Starts from the stored speed, so boosts replace each other instead of compounding: 4.1
    // boosted by 2 and then by 3 gives 12.3, not 24.6.
    PushMoveSpeed(speed * multiplier);
    speedBoosterActive = true;
    currentMultiplierSpeed = multiplier;
    Invoke(&PlayerStats::ReturnSpeedBack, duration);
}

void PlayerStats::ReturnSpeedBack() {
    speedBoosterActive = false;
    PushMoveSpeed(speed);
}

void PlayerStats::BoostCapacity(float multiplier, float duration) {
    PushCarryCapacity(engine::Mathf::RoundToInt(static_cast<float>(capacity) * multiplier));
    capacityBoosterActive = true;
    currentMultiplierCapacity = multiplier;
    Invoke(&PlayerStats::ReturnBackCapacity, duration);
}

void PlayerStats::BoostCapacityAmount(int amount, float duration) {
    // Adds to the carrier's live value, so these boosts do stack: 3 plus 2 plus 2 is 7, and the
    // first revert goes straight back to 3.
    if (interactions) interactions->maxCarryCapacity += amount;
    Invoke(&PlayerStats::ReturnBackCapacity, duration);
}

void PlayerStats::ReturnBackCapacity() {
    capacityBoosterActive = false;
    PushCarryCapacity(capacity);
}

void PlayerStats::BoostProfit(float newMultiplier, float duration) {
    // Replaces the multiplier rather than scaling it: with 1.5 stored, a boost of 2 gives 2, not
    // 3.
    PushGeneratorMultiplier(newMultiplier);
    Invoke(&PlayerStats::ReturnBackProfit, duration);
}

void PlayerStats::ReturnBackProfit() {
    PushGeneratorMultiplier(profitMultiplier);
}

void PlayerStats::AddToSavables() {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
}

void PlayerStats::Save() {
    PlayerPrefs::SetFloat(SpeedKey(), speed);
    PlayerPrefs::SetInt(CapacityKey(), capacity);
    PlayerPrefs::SetFloat(ProfitKey(), profitMultiplier);
}

void PlayerStats::Load() {
    const std::string speedKey = SpeedKey();
    const std::string capacityKey = CapacityKey();
    const std::string profitKey = ProfitKey();
    // One stored key is enough to go on; the reads below then fill in defaults for the others.
    if (!PlayerPrefs::HasKey(speedKey) && !PlayerPrefs::HasKey(capacityKey) &&
        !PlayerPrefs::HasKey(profitKey)) {
        // A first visit keeps the level's own movement, capacity and multipliers.
        Initvalues();
        return;
    }
    speed = Usable(PlayerPrefs::GetFloat(speedKey, defaultSpeed), speedKey, defaultSpeed);
    capacity = PlayerPrefs::GetInt(capacityKey, defaultCapacity);
    if (capacity < 0) {
        engine::Debug::LogWarning("PlayerStats: stored " + capacityKey + " = " + std::to_string(capacity) +
                                  " is negative; the default is used");
        capacity = defaultCapacity;
    }
    profitMultiplier = Usable(PlayerPrefs::GetFloat(profitKey, static_cast<float>(defaultMultiplier)),
                              profitKey, static_cast<float>(defaultMultiplier));
    // The setters are used for their pushes; the fields already hold these values.
    SetCapacity(capacity);
    SetProfitMultiplier(profitMultiplier);
    SetSpeed(speed);
}

void PlayerStats::ResetSave() {
    // The values in memory stay as they are; a later Load in this level finds no key and takes the
    // defaults.
    PlayerPrefs::DeleteKey(SpeedKey());
    PlayerPrefs::DeleteKey(CapacityKey());
    PlayerPrefs::DeleteKey(ProfitKey());
}

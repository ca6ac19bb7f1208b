#pragma once
// A supply point: a stock of one kind of goods, or an endless one. Carriers standing in its
// volume take items (Interactions); each item taken flies as a copy from LookAtTarget to the
// carrier's stack. The level's savable list names givers: the save keeps only whether the giver is
// switched on, per level ("ItemGiver_" + name + "_isActive" + level suffix); stock and counts
// restart from the level data at every level start.

#include "game/player/ItemType.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

class TaskScript;

class ItemGiver : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* PREFIX = "ItemGiver_";
    static constexpr const char* SUFFIX_ACTIVE = "_isActive";

    // ---- level data ----
    ItemType itemType = ItemType::none;
    engine::Ref<engine::Transform> LookAtTarget;     // faced by the player; start of the flights
    engine::Ref<engine::Transform> interactiveZone;  // the pad; the task marker moves onto it
    engine::Ref<engine::Transform> projectileTarget; // set by the carrier to its stack anchor
    engine::Ref<engine::GameObject> itemPrefab;      // its name identifies the kind
    int32_t curAmount = 0;
    int32_t maxAmount = 0;
    bool amountUnlimited = false; // taking does not lower curAmount
    engine::Ref<engine::Text> amountUI;
    engine::Ref<engine::Image> progressUI;
    engine::Ref<TaskScript> myTask;
    engine::EventSlot OnTakeLast;
    engine::EventSlot OnTake;
    engine::EventSlot OnPlayerTake;
    TransactionSources transactionSource = TransactionSources::None;

    // ---- state ----
    int32_t itemAmount = 0; // items given since the level started

    // Gives one item to `picker` and returns the item template (null when none is set): lowers a
    // limited stock (OnTakeLast when it reaches 0; an endless stock raises OnTakeLast at every
    // take while its count is 0), OnPlayerTake for a picker tagged "Player", OnTake, the view, the
    // task report, then one flying copy. Does not check IsItemReady: carriers do.
    const engine::GameObject* GetItem(engine::GameObject& picker);
    // Endless, or stock above 0.
    bool IsItemReady() const { return amountUnlimited || curAmount > 0; }
    // Adds one unless the stock equals its limit; returns whether it did.
    bool TryAddItem();
    void FillUp();
    bool IsFull() const { return curAmount >= maxAmount; }
    int GetCurAmount() const { return curAmount; }
    bool ActionRequired() const { return curAmount > 0; }
    // Fill stock / limit (0 while the limit is 0) and the label "cur/max".
    void UpdateView();

    // "ItemGiver_" + object name + "_isActive" + the running level's suffix.
    std::string GetKey() const;
    void AddToSavables() override;
    // Stores whether the giver is active in the scene.
    void Save() override;
    // Switched on exactly when the stored value is 1: an absent key switches the giver off.
    void Load() override;
    void ResetSave() override;

    void Start() override;

private:
    void LaunchProjectile();
};

#pragma once
// A service point: accepts one kind of goods up to its capacity (or without limit) and shows what
// it holds as a row of visible items. Each item received flies as a copy from the last giver (the
// carrier's stack) to LookAtTarget; the view follows 0.1 s later and the pad and loading sign
// 1.5 s later. With reminders on, an alert sign comes back every 30 s while the point is below
// its capacity. The save keeps only whether it is switched on, per level
// ("ItemReceiver_" + name + "_isActive" + level suffix).

#include "game/player/ItemType.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class TaskScript;

class ItemReceiver : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* PREFIX = "ItemReceiver_";
    static constexpr const char* SUFFIX_STAGE = "_CurAmount"; // not used
    static constexpr const char* SUFFIX_ACTIVE = "_isActive";
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kFinishDelay = 1.4f;
    static constexpr float kReminderDelay = 30.0f;

    // ---- level data ----
    bool IsSavable = false; // registers with the save cycle at the first run
    bool ReceiveAllowed = true;
    engine::Ref<engine::Transform> LookAtTarget;        // faced by the player; where the flights land
    std::vector<engine::Ref<engine::GameObject>> items; // the visible stock
    ItemType itemType = ItemType::none;
    int32_t curAmount = 0;
    int32_t maxAmount = 0;
    bool unlimited = false;
    engine::Ref<engine::Text> amountUI;
    engine::Ref<engine::Image> progressUI;
    engine::Ref<engine::Transform> interactiveZone; // the pad: shown while below capacity
    engine::Ref<engine::GameObject> loadingSign;    // shown while below capacity
    engine::Ref<engine::GameObject> alertSign;      // the reminder sign
    bool reminderTimerAutoStart = false;            // reminders on
    engine::Ref<TaskScript> myTask;
    engine::EventSlot OnFullLoaded;
    engine::EventSlot OnReceive;
    engine::EventSlot OnSubtract;
    engine::EventSlot OnEmpty;
    engine::EventSlot OnReceiveFromPlayer;
    engine::Ref<engine::Transform> giverTransform; // start of the next flight (the last carrier)
    bool IsIncreasedAmountActive = false;          // a temporary capacity is in force
    int32_t baseMaxAmount = 0;                     // the capacity to return to
    TransactionSources transactionSource = TransactionSources::None;
    std::vector<engine::Ref<engine::GameObject>> staff; // the staff serving this point

    // ---- state ----
    int32_t itemAmount = 0; // items received one by one since the level started
    float cachedStartDelay = kStartDelay;
    float cachedFinishDelay = kFinishDelay;
    float cachedDelayReminderTimerDuration = kReminderDelay;
    engine::SequenceId reminderTimerCoroutine;

    // One item from `giver` (a carrier's object). False while receiving is not allowed; the
    // giver's node becomes giverTransform; false when limited and full. Otherwise counts it, flies
    // a copy, reports the task, raises OnFullLoaded (when it filled the point),
    // OnReceiveFromPlayer (a giver tagged "Player") and OnReceive; true.
    bool TryReceive(engine::GameObject& giver);
    // `amount` at once (the count may pass the capacity); no task report, itemAmount unchanged.
    bool TryReceiveAmount(int amount);
    bool CanReceive() const { return unlimited || curAmount < maxAmount; }
    bool ActionRequired() const { return curAmount < maxAmount; }
    // Exactly at capacity: a count above it is not full.
    bool IsFull() const { return curAmount == maxAmount; }
    // When the count is 0: OnEmpty and true.
    bool isEmpty();
    void IsEmpty() { isEmpty(); }
    void RemoveLastItem();
    // Keeps `n` items; nothing when the count is 0 or below n.
    void RemoveItemsAndKeepOnly(int n);
    void Reset();
    // Adds to the capacity, or to the capacity to return to while a temporary one is in force.
    void IncreaseMaxAmount(int amount);
    // Replaces the capacity until ReturnBaseAmount.
    void IncreaseMaxAmountTemporary(int amount);
    void ReturnBaseAmount();
    void SetReceiveStatus(bool allowed) { ReceiveAllowed = allowed; }
    int CurAmount() const { return curAmount; }
    int MaxAmount() const { return maxAmount; }
    void SetMaxAmount(int value);
    // The visible stock becomes the children of `node`, in child order.
    void SetNewStack(engine::Transform* node);
    // Items shown below the count; the alert sign (reminders on) shown while below capacity, which
    // stops a running reminder; fill count / capacity (0 while the capacity is 0); "cur/max".
    void UpdateView();
    // The pad and the loading sign shown exactly while below capacity.
    void HideUnhideUI();
    // Reminders on only: hides the alert sign and shows it again after 30 s when still needed.
    void StartReminderTimer();
    bool IsStaffActive() const;

    std::string GetKey() const;
    void AddToSavables() override;
    void Save() override;
    // Switched on exactly when the stored value is 1 (an absent key switches it off), then the
    // view and pad.
    void Load() override;
    void ResetSave() override;

    void Start() override;

private:
    engine::Sequence DelayedView(float startDelay, float finishDelay);
    engine::Sequence Reminder(float seconds);
    void LaunchProjectile();
};

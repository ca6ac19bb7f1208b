#pragma once
// A hall's bin: leaving visitors drop trash into it (every request while the player has never
// thrown in a bin for three requests, afterwards every second request), and it hands that trash
// out through its own item giver of kind Trash. While full, its hall counts as not cleaned and,
// with reminders on, an alert sign comes back every 30 s. The save keeps only whether it is
// switched on ("Trashbin_" + name + "_isActive" + level suffix).

#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/present/Animator.h"

#include <cstdint>
#include <string>
#include <vector>

class CinemaHallController;
class ItemGiver;

class Trashbin : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* PREFIX = "Trashbin_";
    static constexpr const char* SUFFIX_ACTIVE = "_isActive";
    // Global (no level suffix): the player has seen bins fill up.
    static constexpr const char* kBinThrowKey = "bin_throw";

    // ---- level data ----
    engine::Ref<CinemaHallController> cinemaHallController;
    engine::Ref<engine::Animator> alertUI; // boolean "alert"
    engine::Ref<engine::GameObject> alertSign;
    std::vector<engine::Ref<engine::GameObject>> trashObjects; // the visible fill
    bool reminderTimerAutoStart = false;
    engine::Ref<ItemGiver> itemGiver; // its own giver: fill = curAmount, capacity = maxAmount

    // ---- state ----
    engine::SequenceId reminderTimerCoroutine;
    float cachedWait = 1.5f;  // from the request to the flight
    float cachedWait2 = 0.5f; // from the flight to the count
    float cachedDelayReminderTimerDuration = 30.0f;
    bool hasThrownInBin = false;
    engine::Ref<engine::Transform> toTransform; // where dropped trash flies
    int32_t callCount = 0;                      // drop requests since the level started
    engine::EventSlot OnTrashbinFull;

    // A visitor leaves the hall; drops trash as the rule above says (a timed sequence).
    void TryDropTrash(engine::Transform* visitor);
    // The bin was emptied: the alert off, the hall cleaned, the view, the sign and reminder off.
    void _TakeTrash();
    // Each trash object shown exactly when its index is below the giver's count.
    void UpdateView();
    // Reminders on only: hides the sign and shows it again after 30 s while the bin is full.
    void StartReminderTimer();

    std::string GetKey() const;
    void AddToSavables() override;
    void Save() override;
    // Switched on when the stored value is 1; otherwise unchanged.
    void Load() override;
    void ResetSave() override;

    void Awake() override;
    void Start() override;

private:
    engine::Sequence DropTrash(engine::Ref<engine::Transform> visitor);
    engine::Sequence Reminder(float seconds);
    bool IsBinFull() const;
};

/*
 * Fills a bin step by step from visitors' requests and raises an alert once it is full.
 * TryDropTrash decides whether a request counts, and DropTrash then runs over time, adding one
 * piece to the item giver, whose count is the only record of the fill. Reaching capacity marks the
 * hall as not cleaned and starts the reminder; _TakeTrash undoes both.
 */
#include "game/player/Trashbin.h"

#include "game/player/ItemGiver.h"
#include "game/player/ProjectilePool.h"
#include "game/state/SaveLoadSystem.h"
#include "game/venue/CinemaHallController.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

void Trashbin::Awake() {
    // A giver on the same object replaces the one linked in the level data; without one that link
    // stays.
    if (ItemGiver* own = GetComponent<ItemGiver>()) itemGiver = engine::Ref<ItemGiver>(own);
}

void Trashbin::Start() {
    hasThrownInBin = engine::PlayerPrefs::HasKey(kBinThrowKey);
    UpdateView();
}

void Trashbin::TryDropTrash(engine::Transform* visitor) {
    callCount += 1;
    bool drop = false;
    if (!hasThrownInBin) {
        drop = true;
        // Requests 1, 2 and 3 of a level all drop, and the third stores the flag; then 4 drops, 5
        // does not. In a level that starts with the flag stored, request 1 is skipped and 2 drops.
        if (callCount >= 3) {
            engine::PlayerPrefs::SetInt(kBinThrowKey, 1);
            hasThrownInBin = true;
        }
    } else {
        drop = callCount % 2 == 0;
    }
    if (drop) StartCoroutine(DropTrash(engine::Ref<engine::Transform>(visitor)));
}

engine::Sequence Trashbin::DropTrash(engine::Ref<engine::Transform> visitor) {
    co_await engine::Seconds(cachedWait);
    // A visitor gone meanwhile drops its trash all the same, only unseen.
    if (engine::Transform* from = visitor.get())
        ProjectilePool::Fly(ProjectileType::Trash, from->position(), toTransform.get());
    co_await engine::Seconds(cachedWait2);
    ItemGiver* giver = itemGiver.get();
    if (!giver) co_return;
    // A full bin takes no more, yet the sequence runs on and restarts the reminder.
    if (giver->curAmount != giver->maxAmount) {
        giver->curAmount += 1;
        giver->UpdateView();
    }
    // With a capacity of 5, going from 3 to 4 ends here, while going from 4 to 5 raises the alert.
    if (giver->curAmount < giver->maxAmount) {
        UpdateView();
        co_return;
    }
    if (alertUI) alertUI->SetBool("alert", true);
    StartReminderTimer();
    if (CinemaHallController* hall = cinemaHallController.get()) hall->SetCleaned(false);
    OnTrashbinFull.Invoke();
}

void Trashbin::_TakeTrash() {
    if (alertUI) alertUI->SetBool("alert", false);
    if (CinemaHallController* hall = cinemaHallController.get()) hall->SetCleaned(true);
    UpdateView();
    if (alertSign && reminderTimerAutoStart) {
        alertSign->SetActive(false);
        if (reminderTimerCoroutine) {
            // A reminder left running could show the sign too early if the bin filled up again
            // within its wait.
            StopCoroutine(reminderTimerCoroutine);
            reminderTimerCoroutine = {};
        }
    }
}

void Trashbin::UpdateView() {
    const int fill = itemGiver ? itemGiver->curAmount : 0;
    for (size_t i = 0; i < trashObjects.size(); ++i) {
        if (engine::GameObject* piece = trashObjects[i].get())
            piece->SetActive(static_cast<int64_t>(i) < fill);
    }
}

bool Trashbin::IsBinFull() const {
    return itemGiver && itemGiver->curAmount >= itemGiver->maxAmount;
}

void Trashbin::StartReminderTimer() {
    if (!reminderTimerAutoStart) return;
    // Only one reminder runs at a time, so the sign waits the full delay after the latest drop
    // into a full bin.
    if (reminderTimerCoroutine) StopCoroutine(reminderTimerCoroutine);
    reminderTimerCoroutine = StartCoroutine(Reminder(cachedDelayReminderTimerDuration));
}

engine::Sequence Trashbin::Reminder(float seconds) {
    if (alertSign) alertSign->SetActive(false);
    co_await engine::Seconds(seconds);
    // Checked again because the bin may have been emptied during the wait.
    if (alertSign && IsBinFull()) alertSign->SetActive(true);
    reminderTimerCoroutine = {};
}

std::string Trashbin::GetKey() const {
    // Bins in one level need different names, or they would share this key.
    return std::string(PREFIX) + gameObject().name() + SUFFIX_ACTIVE + SaveLoadSystem::GetSceneID();
}

void Trashbin::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

void Trashbin::Save() {
    engine::PlayerPrefs::SetInt(GetKey(), gameObject().activeInHierarchy() ? 1 : 0);
}

void Trashbin::Load() {
    if (engine::PlayerPrefs::GetInt(GetKey(), 0) == 1) gameObject().SetActive(true);
}

void Trashbin::ResetSave() {
    engine::PlayerPrefs::DeleteKey(GetKey());
}

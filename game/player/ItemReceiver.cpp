/*
 * Accepts goods into a counted stock and shows that count through visible items, a bar, a label, a
 * pad and signs. Both receive methods change curAmount at once and leave the display to
 * DelayedView, which catches up after a pause. Removals and capacity changes refresh the view
 * immediately. UpdateView also controls the alert sign and cancels a running reminder, so it
 * affects the coroutine begun by StartReminderTimer.
 */
#include "game/player/ItemReceiver.h"

#include "game/player/ProjectilePool.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/TaskScript.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

void ItemReceiver::Start() {
    if (TaskScript* task = myTask.get()) {
        if (interactiveZone) task->transform().SetPosition(interactiveZone->position());
    }
    if (IsSavable) AddToSavables();
    cachedStartDelay = kStartDelay;
    cachedFinishDelay = kFinishDelay;
    cachedDelayReminderTimerDuration = kReminderDelay;
    UpdateView();
    HideUnhideUI();
    // Has to follow UpdateView, which with reminders on shows the alert sign of a point below
    // capacity and stops a running reminder. This call then hides the sign and begins the wait.
    StartReminderTimer();
    baseMaxAmount = maxAmount;
}

bool ItemReceiver::TryReceive(engine::GameObject& giver) {
    if (!ReceiveAllowed) return false;
    // Stored before the capacity check, so a carrier turned away by a full point still becomes the
    // start of the next flight, including one launched by TryReceiveAmount.
    giverTransform = engine::Ref<engine::Transform>(&giver.transform());
    if (!unlimited && curAmount >= maxAmount) return false;
    curAmount += 1;
    itemAmount += 1;
    StartCoroutine(DelayedView(cachedStartDelay, cachedFinishDelay));
    LaunchProjectile();
    if (TaskScript* task = myTask.get()) {
        if (task->gameObject().activeInHierarchy()) task->CheckIfDone(itemAmount);
    }
    if (curAmount == maxAmount) OnFullLoaded.Invoke();
    if (giver.CompareTag("Player")) OnReceiveFromPlayer.Invoke();
    OnReceive.Invoke();
    return true;
}

bool ItemReceiver::TryReceiveAmount(int amount) {
    if (!ReceiveAllowed) return false;
    if (!unlimited && curAmount >= maxAmount) return false;
    curAmount += amount;
    StartCoroutine(DelayedView(cachedStartDelay, cachedFinishDelay));
    LaunchProjectile();
    if (curAmount == maxAmount) OnFullLoaded.Invoke();
    OnReceive.Invoke();
    return true;
}

void ItemReceiver::LaunchProjectile() {
    // Until a carrier has offered an item there is no start point, so a bulk amount is then
    // counted without a flight.
    if (!giverTransform) return;
    ProjectilePool::Fly(ProjectilePool::GetProjectileType(itemType), giverTransform->position(),
                        LookAtTarget.get());
}

// Runs once per receipt, and runs may overlap. The count is read when each wait ends, not when the
// item arrived, so the first refresh after quick receipts can already show several items. With the
// default delays the pad follows at 0.1 + 1.4 = 1.5 s.
engine::Sequence ItemReceiver::DelayedView(float startDelay, float finishDelay) {
    co_await engine::Seconds(startDelay);
    UpdateView();
    co_await engine::Seconds(finishDelay);
    HideUnhideUI();
}

bool ItemReceiver::isEmpty() {
    if (curAmount != 0) return false;
    // Raised on each call that finds the count at 0, not just when it drops there, so repeated
    // queries repeat the event.
    OnEmpty.Invoke();
    return true;
}

void ItemReceiver::RemoveLastItem() {
    if (curAmount <= 0) return;
    curAmount -= 1;
    OnSubtract.Invoke();
    UpdateView();
    HideUnhideUI();
}

void ItemReceiver::RemoveItemsAndKeepOnly(int n) {
    // With 5 items and n = 2 the count becomes 2. When n equals the count nothing is removed, yet
    // OnSubtract is still raised.
    if (curAmount == 0 || curAmount < n) return;
    curAmount = n;
    OnSubtract.Invoke();
    UpdateView();
    HideUnhideUI();
}

void ItemReceiver::Reset() {
    curAmount = 0;
    UpdateView();
    HideUnhideUI();
}

void ItemReceiver::IncreaseMaxAmount(int amount) {
    if (IsIncreasedAmountActive) {
        // With a base of 5 and a temporary 20, adding 2 makes the base 7 and leaves 20 in force;
        // ReturnBaseAmount then restores 7.
        baseMaxAmount += amount;
    } else {
        maxAmount += amount;
    }
    UpdateView();
    HideUnhideUI();
}

void ItemReceiver::IncreaseMaxAmountTemporary(int amount) {
    IsIncreasedAmountActive = true;
    baseMaxAmount = maxAmount;
    maxAmount = amount;
    UpdateView();
    HideUnhideUI();
}

void ItemReceiver::ReturnBaseAmount() {
    IsIncreasedAmountActive = false;
    maxAmount = baseMaxAmount;
    UpdateView();
    HideUnhideUI();
}

void ItemReceiver::SetMaxAmount(int value) {
    maxAmount = value;
    UpdateView();
}

void ItemReceiver::SetNewStack(engine::Transform* node) {
    // A null node leaves the row empty. The count is untouched, so the new row immediately shows
    // the stock already held.
    items.clear();
    if (node) {
        for (engine::Transform* child : node->children())
            items.emplace_back(&child->gameObject());
    }
    UpdateView();
    HideUnhideUI();
}

void ItemReceiver::UpdateView() {
    for (size_t i = 0; i < items.size(); ++i) {
        // The first curAmount entries are shown: a count of 2 activates indexes 0 and 1 and hides
        // the rest. A count beyond the row's length shows the whole row.
        if (engine::GameObject* item = items[i].get()) item->SetActive(static_cast<int64_t>(i) < curAmount);
    }
    if (alertSign && reminderTimerAutoStart) {
        alertSign->SetActive(curAmount < maxAmount);
        // The sign has just been set from the current count, so a pending reminder is dropped
        // before it can set it again.
        if (reminderTimerCoroutine) {
            StopCoroutine(reminderTimerCoroutine);
            reminderTimerCoroutine = {};
        }
    }
    if (engine::Image* fill = progressUI.get()) {
        // A point without capacity shows an empty bar rather than dividing by zero.
        fill->SetFillAmount(maxAmount != 0 ? static_cast<float>(curAmount) / static_cast<float>(maxAmount)
                                           : 0.0f);
    }
    if (engine::Text* label = amountUI.get())
        label->SetText(std::to_string(curAmount) + "/" + std::to_string(maxAmount));
}

void ItemReceiver::HideUnhideUI() {
    const bool needed = curAmount < maxAmount;
    if (interactiveZone) interactiveZone->gameObject().SetActive(needed);
    if (loadingSign) loadingSign->SetActive(needed);
}

void ItemReceiver::StartReminderTimer() {
    if (!reminderTimerAutoStart) return;
    // Restarting replaces the earlier countdown, which keeps at most one reminder tracked by the
    // handle.
    if (reminderTimerCoroutine) StopCoroutine(reminderTimerCoroutine);
    reminderTimerCoroutine = StartCoroutine(Reminder(cachedDelayReminderTimerDuration));
}

engine::Sequence ItemReceiver::Reminder(float seconds) {
    if (alertSign) alertSign->SetActive(false);
    co_await engine::Seconds(seconds);
    // Capacity is checked after the wait, so a point filled in the meantime gets no sign.
    if (alertSign && curAmount < maxAmount) alertSign->SetActive(true);
    // Clears the handle of the finished run so later calls do not try to stop it.
    reminderTimerCoroutine = {};
}

bool ItemReceiver::IsStaffActive() const {
    for (const auto& member : staff) {
        if (member && member->activeInHierarchy()) return true;
    }
    return false;
}

std::string ItemReceiver::GetKey() const {
    return std::string(PREFIX) + gameObject().name() + SUFFIX_ACTIVE + SaveLoadSystem::GetSceneID();
}

void ItemReceiver::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

void ItemReceiver::Save() {
    // Reads the state in the hierarchy, so a point under an inactive parent is stored as 0.
    engine::PlayerPrefs::SetInt(GetKey(), gameObject().activeInHierarchy() ? 1 : 0);
}

void ItemReceiver::Load() {
    gameObject().SetActive(engine::PlayerPrefs::GetInt(GetKey(), 0) == 1);
    UpdateView();
    HideUnhideUI();
}

void ItemReceiver::ResetSave() {
    engine::PlayerPrefs::DeleteKey(GetKey());
}

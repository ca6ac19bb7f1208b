/*
 * Hands out goods one at a time and keeps the stock display in step with the count. GetItem does
 * the whole take in one call: it changes the stock, raises the events, refreshes the view, reports
 * the running total to an active task and launches the flying copy. TryAddItem and FillUp restock.
 * The save methods store the on/off state alone, so a load leaves the stock as it is.
 */
#include "game/player/ItemGiver.h"

#include "game/player/ProjectilePool.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/TaskScript.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// "cur/max" as the station labels show it.
std::string AmountText(int cur, int max) {
    return std::to_string(cur) + "/" + std::to_string(max);
}

} // namespace

void ItemGiver::Start() {
    if (TaskScript* task = myTask.get()) {
        if (interactiveZone) task->transform().SetPosition(interactiveZone->position());
    }
    UpdateView();
}

// A limited stock must be above 0 on entry: 1 becomes 0 and raises OnTakeLast, whereas 0 would
// become -1 without raising it. The events run before UpdateView, so a stock changed by a handler
// is what gets displayed.
const engine::GameObject* ItemGiver::GetItem(engine::GameObject& picker) {
    if (!amountUnlimited) {
        curAmount -= 1;
        if (curAmount == 0) OnTakeLast.Invoke();
    } else if (curAmount == 0) {
        OnTakeLast.Invoke();
    }
    if (picker.CompareTag("Player")) OnPlayerTake.Invoke();
    OnTake.Invoke();
    UpdateView();
    itemAmount += 1;
    // The total grows even while the task is inactive, so a task activated later is told about the
    // earlier takes too.
    if (TaskScript* task = myTask.get()) {
        if (task->gameObject().activeInHierarchy()) task->CheckIfDone(itemAmount);
    }
    LaunchProjectile();
    return itemPrefab.get();
}

void ItemGiver::LaunchProjectile() {
    // Goods without a flying visual simply do not fly; the take itself stands.
    const engine::Vector3 from = LookAtTarget ? LookAtTarget->position() : transform().position();
    ProjectilePool::Fly(ProjectilePool::GetProjectileType(itemType), from, projectileTarget.get());
}

bool ItemGiver::TryAddItem() {
    if (curAmount == maxAmount) return false;
    curAmount += 1;
    UpdateView();
    return true;
}

void ItemGiver::FillUp() {
    curAmount = maxAmount;
    UpdateView();
}

void ItemGiver::UpdateView() {
    if (engine::Image* fill = progressUI.get()) {
        // A giver without a limit shows an empty bar rather than dividing by zero.
        fill->SetFillAmount(maxAmount != 0 ? static_cast<float>(curAmount) / static_cast<float>(maxAmount)
                                           : 0.0f);
    }
    if (engine::Text* label = amountUI.get()) label->SetText(AmountText(curAmount, maxAmount));
}

std::string ItemGiver::GetKey() const {
    // Built from the object name, so givers in one level need distinct names to keep separate
    // entries.
    return std::string(PREFIX) + gameObject().name() + SUFFIX_ACTIVE + SaveLoadSystem::GetSceneID();
}

void ItemGiver::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

void ItemGiver::Save() {
    engine::PlayerPrefs::SetInt(GetKey(), gameObject().activeInHierarchy() ? 1 : 0);
}

void ItemGiver::Load() {
    gameObject().SetActive(engine::PlayerPrefs::GetInt(GetKey(), 0) == 1);
    UpdateView();
}

void ItemGiver::ResetSave() {
    engine::PlayerPrefs::DeleteKey(GetKey());
}

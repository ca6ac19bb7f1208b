/*
 * Keeps one pile's cash amount and derives from it which children are visible. Adding raises both
 * cashAmount and the stacked-cash total in EconomicManager; taking or clearing lowers that total
 * by the pile's amount before the amount is zeroed. A take then credits the level's cash, advances
 * the daily task, reports the income and, for the player, starts sound, haptics and flying copies.
 * Save and Load carry only the amount, since the visible children can be worked out again from it.
 */
#include "game/state/CashStack.h"

#include "game/events/DailyEventTracker.h"
#include "game/player/PlayerController.h"
#include "game/player/ProjectilePool.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SoundManager.h"
#include "game/ui/Character_UI.h"
#include "game/ui/CinemaSketch.h"
#include "game/ui/GUIManager.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The sum is formed in 64 bits because signed 32-bit overflow is undefined: 2147483640 + 100 gives
// 2147483647. Only the upper end is capped, which is enough because both callers refuse a negative
// amount first.
int32_t SaturatedAdd(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

} // namespace

void CashStack::Start() {
    AddToSavables();
    // Must come before UpdateVisibility, which walks cashObjects. If Load has already run, its own
    // visibility pass found an empty list, and the call after this one shows the restored amount.
    CollectChildren();
    UpdateVisibility();
    soundManager = SoundManager::instance;
    guiManager = GUIManager::instance;
    player = PlayerController::instance;
}

void CashStack::CollectChildren() {
    // Clearing first keeps a repeated call from listing the children twice.
    cashObjects.clear();
    for (engine::Transform* child : transform().children()) {
        cashObjects.emplace_back(&child->gameObject());
    }
}

bool CashStack::ShouldShow(size_t index) const {
    // 64-bit so that a long pile times a large cashPerObject cannot overflow.
    const int64_t per = std::max<int32_t>(cashPerObject, 1);
    // A partly filled step still shows its child. With 10 per child and 25 in the pile, children
    // 0, 1 and 2 are on (0, 10 and 20 are below 25) and child 3 is off; an amount of 0 shows none.
    return static_cast<int64_t>(index) * per < cashAmount;
}

// Covers the half-open range from `from` up to but not including `to`, so Reveal can pass
// consecutive slices without touching a child twice.
void CashStack::ApplyRule(size_t from, size_t to) {
    to = std::min(to, cashObjects.size());
    for (size_t i = from; i < to; ++i) {
        if (engine::GameObject* child = cashObjects[i].get()) child->SetActive(ShouldShow(i));
    }
}

void CashStack::UpdateVisibility() {
    ApplyRule(0, cashObjects.size());
}

void CashStack::_AddCash(int _amount) {
    if (_amount < 0) {
        engine::Debug::LogWarning("CashStack " + gameObject().name() + ": refused to add a negative amount " +
                                  std::to_string(_amount));
        return;
    }
    cashAmount = SaturatedAdd(cashAmount, _amount);
    UpdateVisibility();
    EconomicManager::IncreaseStacksCashAmount(_amount);
}

void CashStack::_AddCashSlowly(int _amount) {
    if (_amount < 0) {
        engine::Debug::LogWarning("CashStack " + gameObject().name() + ": refused to add a negative amount " +
                                  std::to_string(_amount));
        return;
    }
    cashAmount = SaturatedAdd(cashAmount, _amount);
    // The full amount is already in cashAmount, so a take or a save during the reveal sees all of
    // it; only the children lag behind.
    StartCoroutine(Reveal());
    EconomicManager::IncreaseStacksCashAmount(_amount);
}

// Walks the children in order over updateDuration seconds of game time. Each slice is judged by
// cashAmount as it is at that moment, so if the pile is emptied halfway, the remaining slices
// switch their children off rather than on.
engine::Sequence CashStack::Reveal() {
    float elapsed = 0.0f;
    const size_t total = cashObjects.size();
    size_t done = 0;
    while (elapsed < updateDuration) {
        elapsed += engine::Time::deltaTime;
        const float t = updateDuration > 0.0f ? engine::Mathf::Clamp01(elapsed / updateDuration) : 1.0f;
        // With 8 children and a duration of 2, after 0.5 seconds t is 0.25 and the target is 2, so
        // children 0 and 1 have been handled.
        const size_t target = static_cast<size_t>(std::floor(t * static_cast<float>(total)));
        if (target > done) ApplyRule(done, target);
        done = std::max(done, target);
        co_await engine::NextFrame();
    }
    // Handles whatever the loop left over; with a duration of 0 the loop never runs and this line
    // shows the whole pile at once.
    ApplyRule(done, total);
}

void CashStack::ClearCash() {
    // Must precede the zeroing, as the total is lowered by what the field still holds.
    EconomicManager::DecreaseStacksCashAmount(cashAmount);
    cashAmount = 0;
    UpdateVisibility();
}

void CashStack::_TakeCash() {
    // TakeCash leaves the stacked-cash total alone and ends by zeroing cashAmount, so the total
    // has to be lowered here first.
    EconomicManager::DecreaseStacksCashAmount(cashAmount);
    TakeCash(false);
}

void CashStack::_TakeCashAI() {
    EconomicManager::DecreaseStacksCashAmount(cashAmount);
    TakeCash(true);
}

void CashStack::TakeCash(bool collectorPick) {
    const int32_t amount = cashAmount;
    // This call is also made for an empty pile, with amount 0; the daily task, feedback and report
    // below need an amount above 0.
    EconomicManager::AddCurrency(EconomicManager::GetCashType(), amount, collectorPick);
    if (amount > 0) {
        if (DailyEventTracker* tracker = DailyEventTracker::instance.get())
            tracker->IncrementTask(DailyTaskType::PickupMoneyAmount, amount, nullptr);
        if (!collectorPick) {
            PlayerController* picker = engine::CachedOr(player);
            if (Character_UI* bubble = picker ? picker->playerUI.get() : nullptr) bubble->DisplayCashUI();
            if (SoundManager* sound = soundManager.get()) sound->RandomizePlayerSfx(sound->cashPick);
            if (GUIManager* gui = guiManager.get()) gui->CheckHaptic();
            StartCoroutine(LaunchCopies());
        }
        ReportIncome(amount, collectorPick);
    }
    cashAmount = 0;
    UpdateVisibility();
}

engine::Sequence CashStack::LaunchCopies() {
    for (int n = 0; n < kFlyingCopies; ++n) {
        // The first copy leaves at once and only the later ones wait, so the fifth starts 4/17 of
        // a second, about 0.24, after the first.
        if (n > 0) co_await engine::Seconds(kCopyInterval);
        LaunchCopy();
    }
}

void CashStack::LaunchCopy() {
    // Without a pool, a cash copy template or a player the flight is simply not shown.
    PlayerController* target = player.get();
    if (!target) return;
    ProjectilePool::Fly(ProjectileType::Cash, transform().position(), &target->transform());
}

void CashStack::ReportIncome(int32_t amount, bool collectorPick) const {
    const CurrencyType cash = EconomicManager::GetCashType();
    // The premiere zone's pile reports how the celebrity's signing was completed.
    int32_t prolongValue = 0;
    // Other piles report a prolong value of 0 and the level's cash type.
    CurrencyType prolongType = cash;
    const CelebrityWorkController* celebrity = CelebrityWorkController::instance.get();
    if (transactionSource == TransactionSources::PremierZone && celebrity) {
        prolongValue = celebrity->EventRewardLast;
        prolongType = celebrity->ProlongType;
    }
    AnalyticController::IncomeTransaction(
        cash, amount, collectorPick ? TransactionCategories::cashStackAI : TransactionCategories::cashStack,
        transactionSource, SourceType::Optional, 0, prolongValue, prolongType);
}

void CashStack::AddToSavables() {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
}

std::string CashStack::GetKey() const {
    // Built from the object's current name on each call, so renaming the object in the level
    // leaves its earlier saved amount under the old key.
    return PREFIX + gameObject().name() + SaveLoadSystem::GetSceneID();
}

void CashStack::Save() {
    engine::PlayerPrefs::SetInt(GetKey(), cashAmount);
}

void CashStack::Load() {
    const std::string key = GetKey();
    int32_t stored = engine::PlayerPrefs::GetInt(key, 0);
    if (stored < 0) {
        engine::Debug::LogWarning("CashStack: stored amount " + std::to_string(stored) + " under " + key +
                                  " is negative; read as 0");
        stored = 0;
    }
    // Restored cash is not added to the stacked-cash total: that counts cash added since the load.
    cashAmount = stored;
    UpdateVisibility();
}

void CashStack::ResetSave() {
    // Removes only the stored value; the cash in the running pile stays, and a later Save would
    // write it again.
    engine::PlayerPrefs::DeleteKey(GetKey());
}

void CashStack::OnEnable() {
    CinemaSketch::Join(*this);
}

void CashStack::OnDisable() {
    CinemaSketch::Leave(*this);
}

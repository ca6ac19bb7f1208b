/*
 * Runs one purchasable zone: while the player stands still in it, cash moves from the balance into
 * the price in timed picks, and once nothing is left to pay the zone is built. Start caches the
 * managers, derives the price and draws the view; Update then chooses each frame between paying
 * and building. curPrice, the amount still owed, drives the picks, the label and the build, while
 * currentSpentValue gathers cash for the next analytics report. Separately, listeners on
 * GC_Pass_Manager keep the event-item badge up to date and are dropped when the zone is disabled
 * or destroyed.
 */
#include "game/player/BuildingZone.h"

#include "game/events/DailyEventTracker.h"
#include "game/events/GC_BuildingZoneHolder.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/player/CashGenerator.h"
#include "game/player/PlayerController.h"
#include "game/player/PremierVariationData.h"
#include "game/player/ProjectilePool.h"
#include "game/player/VariationData.h"
#include "game/state/AnalyticController.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/LevelingSystem.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/CinemaSketch.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/ShopUIManager.h"
#include "game/venue/Projector.h"
#include "game/venue/QueueController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "tools/debug/DebugManager.h"

BuildingZone::Variation::Variation(std::vector<engine::Ref<engine::GameObject>> enable,
                                   std::vector<engine::Ref<engine::GameObject>> disable,
                                   engine::Ref<VariationData> data, std::vector<ActionType> actions,
                                   engine::Ref<BuildingZone> zone)
    : variationData(std::move(data)), objectsToEnable(std::move(enable)),
      objectsToDisable(std::move(disable)), actionTypes(std::move(actions)), bz(std::move(zone)) {}

void BuildingZone::Start() {
    AddToSavables();
    player = PlayerController::instance;
    soundManager = SoundManager::instance;
    guiManager = GUIManager::instance;
    debugManager = DebugManager::instance;
    SetPrice(false);
    SetRewards();
    SetUI();
    if (TaskScript* task = myTask.get()) task->transform().SetPosition(transform().position());
    // A zero handle means OnEnable found no pass manager to listen to, so the zone tries once more
    // now.
    if (dataReadyListener_ == 0) ListenToPass();
}

// ---- paying ----

void BuildingZone::Update() {
    // The guard covers building as well as paying: a zone whose price has reached 0 is built from
    // here only while the player is still inside.
    if (!isPlayerInside || !allowedToPurchase || isLocked) return;
    if (curPrice > 0) {
        const PlayerController* p = player.get();
        if (EconomicManager::GetCashAmount() <= 0 && p && !p->isMoving() && isShowGemsOffer) {
            // One report per dry spell: the offer stays open, and a report of nothing every frame
            // would flood analytics. Cash taken again starts a new spell.
            if (!runDryReported_) {
                runDryReported_ = true;
                AnalyticController::area_Rv = transactionSource;
                AnalyticController::location_Rv = "RV_BuildingZone";
                AnalyticController::locationDetailed_Rv = "None";
                // Reports and clears what was paid so far, so the report on leaving holds only
                // cash taken after this point.
                ResetCurSpentAmount();
                if (!engine::PlayerPrefs::HasKey(keyString)) {
                    if (ShopUIManager* shop = ShopUIManager::instance.get()) {
                        shop->_EnableShop();
                        shop->CheckToOpenShop();
                    }
                    engine::PlayerPrefs::SetInt(keyString, 1);
                }
            }
        }
        // Read after the step above because that step may just have opened the shop; no cash is
        // taken while it is active.
        const GUIManager* gui = engine::CachedOr(guiManager);
        const bool shopOpen = gui && gui->shopUIHolder && gui->shopUIHolder->activeInHierarchy();
        if (!shopOpen) TakeCash();
    } else if (curLevel < StageCount()) {
        // The spent sum is cleared last: the report still needs it, and leaving the zone would
        // otherwise report the same cash again as a partial payment.
        Build(false);
        SendAnalytics_BuildOrUpgrade(currentSpentValue);
        currentSpentValue = 0;
    }
}

// Takes at most one pick per call. The timer grows only while the player stands still and keeps
// its value during a walk. With cashPickDelay 0.1 and frames of 0.04 seconds, a pick is tried on
// every third frame, at 0.12, and the surplus is dropped.
void BuildingZone::TakeCash() {
    PlayerController* p = player.get();
    if (!p || p->isMoving()) return;
    timer += engine::Time::deltaTime;
    if (timer < cashPickDelay) return;
    timer = 0.0f;
    // Sized anew for each pick, since the amount owed and the balance may both have changed since
    // the last one.
    SetCashPerPick();
    // Everything below relies on the cash having really been taken; a refused take leaves the
    // price, the spent sum and the quest count as they were.
    if (EconomicManager::GetCashAmount() <= 0 || !EconomicManager::TryTakeSceneCash(CashPerPick)) {
        SetMoneygun(false);
        return;
    }
    runDryReported_ = false;
    if (DailyEventTracker* tracker = DailyEventTracker::instance.get())
        tracker->IncrementTask(DailyTaskType::SpentMoneyAmount, CashPerPick, nullptr);
    SetMoneygun(true);
    curPrice -= CashPerPick;
    currentSpentValue += CashPerPick;
    if (engine::Text* label = priceUI.get()) label->SetText(Formatting::FormatPrice(curPrice));
    const engine::Transform* head = p->playerHead.get();
    InstantiateCash(head ? head->position() : p->transform().position(), &transform());
    if (SoundManager* sound = soundManager.get()) sound->RandomizePlayerSfx2(sound->cashPick);
    if (GUIManager* gui = guiManager.get()) gui->CheckHaptic();
}

void BuildingZone::_SetPlayerInside(bool state) {
    if (!state && isPlayerInside) SetMoneygun(false);
    isPlayerInside = state;
    runDryReported_ = false;
    if (engine::Animator* anim = myBZAnim.get()) anim->SetBool("use", state);
    if (!state) {
        // The order matters: ResetCurSpentAmount raises OnShowFinishOffer with true, so the call
        // with false has to follow it, or listeners would be left on true.
        ResetCurSpentAmount();
        OnShowFinishOffer.Invoke(this, false, totalPrice, curPrice);
        OnHideGemsOpening.Invoke();
    } else if (allowedToPurchaseWithGems && isLocked) {
        OnShowGemsOpening.Invoke(this);
    }
}

// Closes the current report, not the payment: curPrice is untouched, so cash already put in still
// counts on the next visit.
void BuildingZone::ResetCurSpentAmount() {
    OnShowFinishOffer.Invoke(this, true, totalPrice, curPrice);
    SendAnalytics_BuildOrUpgrade_Partially(currentSpentValue);
    currentSpentValue = 0;
}

void BuildingZone::InstantiateCash(const engine::Vector3& from, engine::Transform* to) {
    ProjectilePool::Fly(ProjectileType::Cash, from, to);
}

void BuildingZone::SetMoneygun(bool value) {
    PlayerController* p = player.get();
    if (!p) return;
    if (engine::Animator* anim = p->myAnim.get()) anim->SetBool("Moneygun", value);
}

// ---- price ----

void BuildingZone::SetPrice(bool canBeUpdated) {
    // Rounded to whole cash: a totalPrice of 333 with a multiplier of 1.1 gives 366.
    finalPrice =
        engine::Mathf::RoundToInt(EconomicManager::sqauresPriceMultiplier * static_cast<float>(totalPrice));
    // A remainder survives recalculation unless canBeUpdated is set. With a final price of 366 and
    // 80 still owed, false keeps 80 and true returns to 366. A curPrice of 0 is taken as not set
    // yet and gets the full price.
    if (canBeUpdated || curPrice == 0) curPrice = finalPrice;
    UpdateView();
    SetCashPerPick();
}

// More than a getter: it recalculates through SetPrice, which also refreshes the view and fills in
// a curPrice of 0.
int32_t BuildingZone::GetFinalPrice() {
    if (!debugManager) debugManager = DebugManager::instance;
    SetPrice(false);
    return finalPrice;
}

// The larger the amount owed, the earlier in denominations the search starts. The limits are
// strict: 1001 owed starts at index 3, while exactly 1000 starts at index 4. With nothing owed the
// last CashPerPick stays.
void BuildingZone::SetCashPerPick() {
    if (curPrice <= 0) return;
    size_t start = 5;
    if (curPrice > 10000) {
        start = 1;
    } else if (curPrice > 5000) {
        start = 2;
    } else if (curPrice > 1000) {
        start = 3;
    } else if (curPrice > 500) {
        start = 4;
    }
    const int32_t balance = EconomicManager::GetCashAmount();
    // The first entry that fits both the amount owed and the balance wins, and 1 is the fallback.
    // A pick therefore cannot exceed a positive curPrice, and paying ends at exactly 0.
    for (size_t i = start; i < denominations.size(); ++i) {
        if (denominations[i] <= curPrice && denominations[i] <= balance) {
            CashPerPick = denominations[i];
            return;
        }
    }
    CashPerPick = 1;
}

// ---- locking ----

void BuildingZone::_UnlockBZ() {
    // Only schedules the change; isLocked stays as it is until UnlockNow runs.
    Invoke(&BuildingZone::UnlockNow, cachedUnlockDelay);
}

void BuildingZone::UnlockNow() {
    // Both flags change before SetUI, which reads them to choose the panel.
    isLocked = false;
    allowedToPurchaseWithGems = false;
    SetUI();
}

// ---- view ----

void BuildingZone::UpdateView() {
    // A negative level depends on allowedToPurchase alone; from 0 up a further stage must remain.
    // With two stages, levels 0 and 1 keep the collider and the price panel on, and level 2 turns
    // them off.
    bool on = false;
    if (curLevel < 0) {
        on = allowedToPurchase;
    } else {
        on = curLevel < StageCount();
    }
    if (engine::Collider* volume = myCollider.get()) volume->SetEnabled(on);
    if (engine::GameObject* panel = pricePanel.get()) panel->SetActive(on);
    if (engine::Text* label = priceUI.get()) label->SetText(Formatting::FormatPrice(curPrice));
}

void BuildingZone::SetUI() {
    if (!names.empty()) {
        const std::string name = Locale::TranslatedText(localizedStringNumber);
        for (const engine::Ref<engine::Text>& label : names)
            if (engine::Text* text = label.get()) text->SetText(name);
    }
    if (const TaskScript* task = myTask.get()) {
        const GUIManager* gui = engine::CachedOr(guiManager);
        const LevelingSystem* leveling =
            gui && gui->levelingSystem ? gui->levelingSystem.get() : LevelingSystem::instance.get();
        if (leveling) lockedLevelNumber = leveling->GetLevel(task->taskNumber);
    } else {
        // Without a task there is no level to wait for, so the zone does not stay locked.
        isLocked = false;
    }
    auto setActive = [](const engine::Ref<engine::GameObject>& object, bool active) {
        if (engine::GameObject* o = object.get()) o->SetActive(active);
    };
    // One of three panels is shown at a time, and the gem panel wins over the other two whatever
    // isLocked says.
    if (!allowedToPurchaseWithGems) {
        setActive(lockedWithGemsUI, false);
        setActive(lockedUI, isLocked);
        setActive(unlockedUI, !isLocked);
        return;
    }
    setActive(lockedWithGemsUI, true);
    setActive(lockedUI, false);
    setActive(unlockedUI, false);
    if (engine::Text* label = gemsPriceText.get()) label->SetText(std::to_string(gemsPrice));
    const ScenesController* scenes = ScenesController::instance.get();
    if (scenes && scenes->IsCurrentSceneEvent()) {
        // In an event scene the price is shown in film tickets, two for each gem: a gemsPrice of
        // 15 reads 30. This replaces the gem label written just above.
        filmTicketsPrice = 2 * gemsPrice;
        if (engine::Text* label = gemsPriceText.get()) label->SetText(std::to_string(filmTicketsPrice));
        const CurrencyDataManager* currencies = CurrencyDataManager::instance.get();
        const CurrencyData* tickets =
            currencies ? currencies->GetDataByType(CurrencyType::filmTickets) : nullptr;
        if (engine::Image* icon = gemsPriceImage.get(); icon && tickets) icon->sprite = tickets->GetIcon(0);
    }
}

void BuildingZone::SetRewards() {
    if (engine::GameObject* badge = dominCredsHolder.get()) badge->SetActive(dominCredsAmount > 0);
    if (engine::Text* label = dominCredsText.get(); label && dominCredsAmount > 0)
        label->SetText(std::to_string(dominCredsAmount));
}

void BuildingZone::ShowCelebrationFX() {
    const engine::GameObject* prefab = celebrationFXPrefab.get();
    const engine::Transform* spot = upgradesPrefab ? upgradesPrefab.get() : cameraTarget.get();
    if (!prefab || !spot) return;
    engine::Instantiate(*prefab, spot->position(), engine::Quaternion::identity);
}

void BuildingZone::ShowOpenWithCamera(float delayTime) {
    engine::Transform* target = cameraTarget.get();
    if (!target) return;
    // The effect waits for delayTime while the new area is shown at once; without a camera target
    // neither happens.
    Invoke(&BuildingZone::ShowCelebrationFX, delayTime);
    if (TaskUIManager* tasks = TaskUIManager::instance.get()) tasks->ShowNewArea(target);
}

void BuildingZone::ShowBZ() {
    if (engine::Animator* anim = myBZAnim.get()) anim->Play("Show");
}

// ---- queries ----

bool BuildingZone::IsScreen() const {
    return static_cast<bool>(projector);
}

bool BuildingZone::IsUpgradeExist() const {
    return curLevel < StageCount();
}

bool BuildingZone::HasAdditionalRewards() const {
    if (dominCredsAmount > 0) return true;
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    // Event items count as a reward only while the pass event is ready; the amount checked first
    // counts at any time.
    return pass && pass->IsGcEventReady() && _eventItemAmount > 0;
}

AnalyticsParameters BuildingZone::GetData_MissionStarted() const {
    return AnalyticController::GetMissionParams(totalPrice);
}

// ---- analytics ----

void BuildingZone::SendAnalytics_BuildOrUpgrade(int price) {
    // The partial report below differs only in its last argument, 0 instead of 1. A zone with
    // stages is booked as an upgrade, one without as a room unlocked.
    AnalyticController::SpentTransaction(
        EconomicManager::GetCashType(), price,
        StageCount() > 0 ? TransactionCategories::upgrades : TransactionCategories::roomUnlocked,
        transactionSource, isSideTask ? SourceType::Optional : SourceType::Mandatory, transactionSource, 1);
}

void BuildingZone::SendAnalytics_BuildOrUpgrade_Partially(int price) {
    AnalyticController::SpentTransaction(
        EconomicManager::GetCashType(), price,
        StageCount() > 0 ? TransactionCategories::upgrades : TransactionCategories::roomUnlocked,
        transactionSource, isSideTask ? SourceType::Optional : SourceType::Mandatory, transactionSource, 0);
}

void BuildingZone::Analytic_IncomeTransaction(CurrencyType currency, int count) {
    AnalyticController::IncomeTransaction(
        currency, count, TransactionCategories::roomUnlocked, transactionSource,
        myTask ? SourceType::Mandatory : SourceType::Optional, 1, 0, CurrencyType::greenCash);
}

// ---- event items badge ----

void BuildingZone::OnEnable() {
    CinemaSketch::Join(*this);
    ListenToPass();
}

void BuildingZone::ListenToPass() {
    GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    if (!pass) return;
    // Dropping the old listeners first lets OnEnable and Start both call this without any handler
    // running twice.
    UnsubscribeEvents();
    dataReadyListener_ = pass->OnDataReady.AddListener([this](GC_Data*) {
        SubscribeItems();
        SetEvents();
    });
    eventStopsListener_ = pass->OnEventStops.AddListener([this] {
        isGcEventActive = false;
        if (GC_BuildingZoneHolder* badge = _gcBuildingZoneHolder.get()) badge->gameObject().SetActive(false);
    });
    // The event may have become ready before this zone began to listen, so the work of the
    // OnDataReady handler is done here as well.
    if (pass->IsGcEventReady()) {
        SubscribeItems();
        SetEvents();
    }
}

void BuildingZone::OnDisable() {
    CinemaSketch::Leave(*this);
    UnsubscribeEvents();
}

// The handlers capture this, so none may stay registered once the zone is gone.
void BuildingZone::OnDestroy() {
    UnsubscribeEvents();
}

void BuildingZone::SubscribeItems() {
    GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    if (!pass) return;
    // Data can be announced again while the zone is listening; removing the earlier handler keeps
    // a single one.
    if (itemsListener_ != 0) pass->OnItemsCountChanged.RemoveListener(itemsListener_);
    itemsListener_ = pass->OnItemsCountChanged.AddListener([this] { SetEvents(); });
}

void BuildingZone::UnsubscribeEvents() {
    if (GC_Pass_Manager* pass = GC_Pass_Manager::instance.get()) {
        if (dataReadyListener_ != 0) pass->OnDataReady.RemoveListener(dataReadyListener_);
        if (eventStopsListener_ != 0) pass->OnEventStops.RemoveListener(eventStopsListener_);
        if (itemsListener_ != 0) pass->OnItemsCountChanged.RemoveListener(itemsListener_);
    }
    // Cleared even when the manager is gone, because a zero handle is how the other methods know
    // that nothing is registered.
    dataReadyListener_ = eventStopsListener_ = itemsListener_ = 0;
}

void BuildingZone::SetEvents() {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    GC_BuildingZoneHolder* badge = _gcBuildingZoneHolder.get();
    const GC_Data* data = pass ? pass->GCDataCurrent.get() : nullptr;
    if (!data) {
        isGcEventActive = false;
        if (badge) badge->gameObject().SetActive(false);
        return;
    }
    if (badge) {
        badge->gameObject().SetActive(_eventItemAmount > 0);
        const CurrencyData* item = data->ItemCurrency();
        if (_eventItemAmount > 0)
            badge->SetHolder(item ? item->ProjectileIcon() : std::string(), _eventItemAmount);
    }
    // Follows the event, not the badge: a zone with an item amount of 0 hides its badge and still
    // counts the event as active.
    isGcEventActive = true;
}

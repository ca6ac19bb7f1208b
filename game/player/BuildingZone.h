#pragma once
// A pad on the floor of a cinema level through which the player spends the level's cash. While the
// player stands still inside, the zone drains the wallet in chunks (at most one per frame) until
// nothing is left to pay; then it is built: its task counts one, credits and event items are
// granted, the daily quests count it and the pad hides. Zones with upgrade stages then offer the
// upgrade menu, whose choice switches level objects and may add stars. Every zone is a savable
// part of the level and keeps its state under "Zone_" keys.
//
// The finish offer and the gems opening are separate windows; the zone reaches them through the
// static notifications below, so a level without them simply shows no offer.

#include "game/state/AnalyticsParameters.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/CurrencyType.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider;
class Image;
} // namespace engine
class CashGenerator;
class DebugManager;
class GC_BuildingZoneHolder;
class GUIManager;
class PlayerController;
class PremierVariationData;
class Projector;
class QueueController;
class SoundManager;
class TaskScript;
class VariationData;

class BuildingZone : public engine::Behaviour, public ISavable {
public:
    // ---- nested level-data records ----
    struct Variation {
        enum class ActionType : int32_t {
            ProjectorUpgrade = 0,
            AddRewardBonus = 1,
            ChangeProjectile2 = 2,
            ChangeProjectile3 = 3
        };

        engine::Ref<VariationData> variationData;
        std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
        std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
        engine::EventSlot OnUpgrade;
        std::vector<ActionType> actionTypes;
        engine::Ref<BuildingZone> bz; // owning zone; never read by the zone

        Variation() = default;
        Variation(std::vector<engine::Ref<engine::GameObject>> enable,
                  std::vector<engine::Ref<engine::GameObject>> disable, engine::Ref<VariationData> data,
                  std::vector<ActionType> actions, engine::Ref<BuildingZone> zone);
    };
    struct PremierVariation {
        engine::Ref<PremierVariationData> variationData;
        std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
        std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
        engine::EventSlot OnUpgrade;
    };
    // One upgrade stage: screen variations when `variations` is not empty, else premier ones.
    struct Upgrade {
        std::vector<Variation> variations;
        std::vector<PremierVariation> premierVariations;
        engine::EventSlot OnUpgrade; // not raised by the zone
    };

    static constexpr const char* PREFIX = "Zone_";
    static constexpr const char* SUFFIX_LEVEL = "_CurLevel";
    static constexpr const char* SUFFIX_PRICE = "_CurPrice";
    static constexpr const char* SUFFIX_VARIATION = "_CurVariation";
    static constexpr const char* SUFFIX_GEMS = "_PurchasedWithGems";
    static constexpr const char* SUFFIX_BUILT = "_Built";
    static constexpr const char* SUFFIX_ACTIVE = "_Active";

    // ---- notifications for the offer windows (listeners must remove themselves when destroyed) ----
    // The finish offer: (zone, status, buildPrice = totalPrice, curPrice). status true asks it to
    // open for the zone (the player ran dry standing still, or left the pad), false to close (the
    // player left the pad, or the zone was built).
    static inline engine::Event<BuildingZone*, bool, int32_t, int32_t> OnShowFinishOffer;
    // The gems opening: the player stepped into a locked zone that is sold early for gems.
    static inline engine::Event<BuildingZone*> OnShowGemsOpening;
    // The gems opening closes: the player left a zone.
    static inline engine::Event<> OnHideGemsOpening;

    // ---- level data (declared order) ----
    bool allowedToPurchase = true;
    bool allowedToPurchaseWithGems = false;
    bool isSpecial = false;
    int32_t gemsPrice = 0;
    engine::Ref<engine::Image> gemsPriceImage;
    engine::Ref<engine::Text> gemsPriceText;
    bool isPlayerInside = false;
    bool isSideTask = false;
    int32_t curLevel = -1; // -1 not built; 0 built; +1 per upgrade
    int32_t totalPrice = 0;
    int32_t finalPrice = 0; // totalPrice times the level's price multiplier
    int32_t curPrice = 0;   // remaining price
    int32_t curVariation = 0;
    int32_t dominCredsAmount = 0;
    int32_t _eventItemAmount = 1;
    engine::Ref<engine::Transform> upgradesPrefab; // place of the celebration effect
    int32_t upgradeLevel = 2;
    engine::Ref<Projector> projector;
    engine::Ref<CashGenerator> cashGenerator;
    engine::Ref<QueueController> queueController;
    std::vector<Upgrade> UpgradeObjects;
    bool isShowGemsOffer = true;
    bool isLocked = false;
    engine::Ref<engine::GameObject> pricePanel;
    engine::Ref<engine::GameObject> lockedUI;
    engine::Ref<engine::GameObject> unlockedUI;
    engine::Ref<engine::GameObject> lockedWithGemsUI;
    engine::Ref<engine::GameObject> dominCredsHolder;
    engine::Ref<GC_BuildingZoneHolder> _gcBuildingZoneHolder;
    engine::Ref<engine::Text> priceUI;
    engine::Ref<engine::Text> dominCredsText;
    int32_t lockedLevelNumber = 0;
    std::vector<engine::Ref<engine::Text>> names;
    int32_t localizedStringNumber = 0;
    engine::Ref<engine::Animator> myBZAnim;
    engine::Ref<engine::Transform> cameraTarget;
    engine::Ref<engine::GameObject> celebrationFXPrefab;
    engine::Ref<TaskScript> myTask;
    engine::EventSlot OnBuilt;
    engine::EventSlot AfterBuilt;
    engine::EventSlot OnUpgradeMenuOn;
    engine::EventSlot OnUpgradeMenuOff;
    engine::EventSlot OnShowOfferUI; // not raised by the zone
    engine::Ref<engine::Collider> myCollider;
    TransactionSources transactionSource = TransactionSources::None;

    // ---- state ----
    engine::Event<BuildingZone*, int> OnUpgradeFinish; // after each UpgradeIt: (zone, variation)
    int32_t CashPerPick = 10;
    bool isBuildingBuilt = false;
    engine::Ref<PlayerController> player;
    bool upgradeMenuActive = false;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GUIManager> guiManager;
    engine::Ref<DebugManager> debugManager;
    std::string keyString = "shopFirstShow";
    int32_t currentSpentValue = 0; // cash paid since the last spending report
    std::vector<int32_t> denominations{1000, 500, 200, 100, 50, 20, 10, 1};
    float timer = 0.0f;
    float cashPickDelay = 0.01f;
    float cachedUnlockDelay = 1.1f;
    bool isGcEventActive = false;
    int32_t filmTicketsPrice = 0;
    bool isPurchasedWithGems = false;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- level-data handlers ----
    // Pad enter (true) / exit (false). Leaving reports the stay's spending and closes both offers;
    // entering a locked gems zone shows the gems opening.
    void _SetPlayerInside(bool state);
    // The task chain calls this when the zone's task starts: 1.1 s of game time later the zone is
    // unlocked (no longer sold for gems) and its faces refresh.
    void _UnlockBZ();

    // ---- building ----
    // Completes the zone. load false: a purchase (credits, event items, daily quests, advert
    // request); load true: the state is being restored (none of those). A zone already built only
    // replays its current stage (load) or runs the short pass (purchase).
    void Build(bool load);
    // Applies screen variation `indx` of the first stage. Logs and does nothing when there is no
    // stage or no such variation. isAdsUpgrade: the level does not rise.
    void UpgradeIt(int indx, bool isLoading, bool isAdsUpgrade);
    // Applies premier variation `indx` of the first stage; logs and does nothing when out of range.
    void UpgradeItPremier(int indx, bool isLoading);
    // The upgrade menu's choice: the menu is marked closed, OnUpgradeMenuOff, then the variation.
    void SelectVariationToBuild(int indx);
    void SelectPremierVariationToBuild(int indx);
    void BuildPremiumVariationByAds(); // UpgradeIt(2, false, true)
    // Hides the pad and opens the upgrade menu on the stage at curLevel (nothing past the stages).
    void OpenBuildMenu();

    // ---- price ----
    // finalPrice := EconomicManager::sqauresPriceMultiplier x totalPrice (float, halves to even);
    // curPrice := finalPrice when `canBeUpdated` or when nothing is left to pay; then the label
    // and the chunk are refreshed.
    void SetPrice(bool canBeUpdated);
    // Takes the developer menu when it has none, then SetPrice(false); returns finalPrice.
    int32_t GetFinalPrice();
    // The chunk: from the start place the price gives (above 10000: 500; above 5000: 200; above
    // 1000: 100; above 500: 50; else 20), the first denomination no larger than the remaining
    // price and the level cash balance; 1 when none fits. Nothing while nothing is left to pay.
    void SetCashPerPick();

    // ---- view and effects ----
    void UpdateView();
    void SetUI();
    void SetRewards();
    void ShowCelebrationFX();
    void ShowOpenWithCamera(float delayTime);
    void ShowBZ();

    // ---- queries ----
    bool IsScreen() const;
    bool IsBuildingBuilt() const { return isBuildingBuilt; }
    bool IsUpgradeExist() const;
    bool HasAdditionalRewards() const;
    AnalyticsParameters GetData_MissionStarted() const;

    // Opens the finish offer for this zone, reports the spending since the last report, resets it.
    void ResetCurSpentAmount();
    void InstantiateCash(const engine::Vector3& from, engine::Transform* to);

    // ---- analytics ----
    void SendAnalytics_BuildOrUpgrade(int price);
    void SendAnalytics_BuildOrUpgrade_Partially(int price);
    void Analytic_IncomeTransaction(CurrencyType currency, int count);

    // ---- ISavable ----
    void AddToSavables() override;
    void Save() override;
    void Load() override;
    void ResetSave() override;

    // "Zone_" + object name + level suffix + part.
    std::string Key(const char* part) const;

private:
    void DelayOnBuilt();
    void DelayAfterBuilt();
    void UnlockNow();
    // The daily quests count a building (nothing while loading).
    void IncrementBuildingZone(bool isLoading);
    // True when stage 0 holds variation `indx` of the kind asked; logs the refusal otherwise.
    bool HasVariation(int indx, bool premier, const char* caller) const;
    void TakeCash();
    void SetEvents();
    void SubscribeItems();
    void UnsubscribeEvents();
    // Listens to the pass manager's event notices; a zone listed before the manager finds it
    // only at its start.
    void ListenToPass();
    void SetMoneygun(bool value);
    void CloseFinishOffer();
    int StageCount() const { return static_cast<int>(UpgradeObjects.size()); }

    bool runDryReported_ = false; // the out-of-cash report went out for this stay
    engine::ListenerId dataReadyListener_ = 0;
    engine::ListenerId eventStopsListener_ = 0;
    engine::ListenerId itemsListener_ = 0;
};

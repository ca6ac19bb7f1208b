#pragma once
// The one purchase hub of the run (it survives level loads; the first copy stays, later copies
// destroy their object). It keeps the registry of the loaded level's store buttons and their
// prices, listens to the kit's billing notices, and turns every successful purchase the kit
// reports (tapped, restored or pending from an earlier run) into a grant by product id through
// the level's IAP_Activator, followed by the purchase analytics.
//
// A purchase is granted by its product id whether or not a store button of the level sells it.
// A purchase reported while no level can take it (no IAP_Activator: the boot level, a level
// change; or the level's balances not loaded yet, which would overwrite a credit) waits and is
// granted, once, as soon as a level can.
//
// Log lines are written only with showLogs, as "<color=orange>...</color>".

#include "game/ui/IdIAP.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <functional>
#include <string>
#include <vector>

class ButtonVASK;
class IAP_Activator;
class PopUp;
class SaveLoadSystem;

namespace engine {
class PublisherKit;
struct PurchaseResult;
struct Scene;
} // namespace engine

class PurchaserVASK : public engine::Behaviour {
public:
    static inline engine::Ref<PurchaserVASK> instance;

    // ---- level data ----
    bool showLogs = false;

    // ---- state ----
    std::vector<engine::Ref<ButtonVASK>> storeItems; // the registry
    engine::Ref<IAP_Activator> iapActivator;
    std::vector<engine::Ref<PopUp>> popups;
    engine::Ref<PopUp> PremiumOffer;       // offer type premiumPackOffer
    engine::Ref<PopUp> CashCollercorOffer; // offer type cashCollectorOffer
    bool isStartPassed = false;            // 3 s after start; "iapLocationPurchased" only afterwards
    std::string buttonIdCur;               // the last product id without "mq_"
    bool playerPurchaseStarted = false;    // a buy button was tapped in this run
    bool playerPurchaseCompleted = false;  // the latest per-call result was a success
    bool restoreCompleted = false;
    std::function<void(bool)> onPurchasesRestoredAction; // handed to the kit's restore; nothing sets it
    // Purchases reported while no level could take them, in order.
    std::vector<std::string> pendingGrants;

    // A grant also credits its configured currency only then.
    bool IsManualPurchasing() const { return playerPurchaseStarted && playerPurchaseCompleted; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Appends a button to the registry (it may stand there twice until the next rebuild).
    void AddButtonClick(ButtonVASK& button);
    // Every registered button's price.
    void UpdatePrice();
    // The kit's price texts of the button's product (and of its full-price product when the button
    // shows one), then ButtonVASK::UpdatePrice. Needs no purchaser object.
    static void UpdatePriceForItem(ButtonVASK& button);
    // Rebuilds the registry, the activator and the offer pop-ups from the loaded levels (inactive
    // objects included), refreshes every price, and grants what waited for an activator.
    void UpdateSceneReferences();
    // The settings screen's restore: the kit reports each owned lasting product as a purchase.
    void RestorePurchases();
    // The grant dispatch of one product id: the pending "iapTransaction" report, the product's
    // grant and income reports, then "iapLocationPurchased". An id that names no product grants
    // nothing. While no level can take it the id waits in pendingGrants.
    void GiveReward(const std::string& id);
    // Grants what waits, when a level can take it now.
    void GrantPending();
    // The productName of the first registered button selling `id`; "null" when none does.
    std::string GetProductNameById(const std::string& id) const;

    // ---- kit notices ----
    void OnBillingInitialized(bool ok, const std::string& error);
    void OnItemPurchased(const engine::PurchaseResult& result);
    void OnPurchasesRestored(bool success);

private:
    void Log(const std::string& text) const;
    void SetStartPassed();
    void OnLevelLoaded();
    void Unsubscribe();
    // An activator exists and the level's balances are loaded.
    bool CanGrant();
    // Grants what waits once the level's save cycle has loaded.
    void WaitForLevelLoad();
    void StopWaitingForLevelLoad();

    engine::PublisherKit* kit_ = nullptr; // compared, never dereferenced once replaced
    engine::ListenerId billingListener_ = 0;
    engine::ListenerId purchasedListener_ = 0;
    engine::ListenerId restoredListener_ = 0;
    engine::ListenerId sceneListener_ = 0;
    engine::Ref<SaveLoadSystem> waitingSave_;
    engine::ListenerId loadListener_ = 0;
};

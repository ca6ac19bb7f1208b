/*
 * Turns purchase notices from the kit into grants and analytics, and keeps store prices current
 * across level loads. Awake settles which copy survives and listens for scene loads; Start
 * subscribes to the kit, and each load leads to UpdateSceneReferences, which rescans buttons and
 * pop-ups. A successful purchase runs through OnItemPurchased into GiveReward, which looks the
 * product up in a static table or in two id ranges. When CanGrant refuses, the id goes into
 * pendingGrants, which a rescan, the level's load notice or the next grant empties. Activator and
 * save state must be ready before any credit.
 */
#include "game/ui/PurchaserVASK.h"

#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SoundManager.h"
#include "game/ui/ButtonVASK.h"
#include "game/ui/GUIManager.h"
#include "game/ui/IAP_Activator.h"
#include "game/ui/PopUp.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/kit/PublisherKit.h"
#include "platform/level/SceneManager.h"

namespace {

// One "incomeTransaction" row of a purchase.
void Income(CurrencyType type, int32_t amount, TransactionSources source) {
    // Every row goes out under the IAP category; only currency, amount and source differ between
    // products.
    AnalyticController::IncomeTransaction(type, amount, TransactionCategories::IAP, source,
                                          SourceType::Optional, 1, 0, CurrencyType::greenCash);
}

// One "incomeTransaction" row a purchase reports; universalCash stands for the level's cash.
struct ReportedIncome {
    // GiveReward swaps universalCash for the level's currency when it reports, because the static
    // table is built once and cannot know the level.
    CurrencyType type;
    int32_t amount;
    TransactionSources source;
};

// What a product grants, in which shop it counts, and the income its purchase reports: one row
// per product, so the grant and its report are written side by side.
struct ProductGrant {
    IdIAP product;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // has to come through the activator.
    void (*grant)(IAP_Activator&);
    ShopSources shop;
    // Reporting only: these amounts credit nothing. The credit happens inside the activator call,
    // so a changed reward has to be changed in both places. An empty list means no income row is
    // sent.
    std::vector<ReportedIncome> income;
};

const std::vector<ProductGrant>& ProductGrants() {
    using C = CurrencyType;
    using S = TransactionSources;
    constexpr ShopSources kMain = ShopSources::MainShop;
    constexpr ShopSources kOffer = ShopSources::OfferShop;
    // Built on the first call and kept for the whole run, which is why GrantOf can hand out
    // pointers into it.
    static const std::vector<ProductGrant> rows = {
        {IdIAP::mq_remove_ads,
         [](IAP_Activator& a) { a.PurchaseRemoveAds(); },
         kMain,
         {{C::coupons, 20, S::IAP_NoAds}}},
        {IdIAP::mq_crystals_pack_1,
         [](IAP_Activator& a) { a.PurchaseGems(0); },
         kMain,
         {{C::gems, 30, S::IAP_CrystalsPack1}}},
        {IdIAP::mq_crystals_pack_2,
         [](IAP_Activator& a) { a.PurchaseGems(1); },
         kMain,
         {{C::gems, 60, S::IAP_CrystalsPack2}}},
        {IdIAP::mq_crystals_pack_3,
         [](IAP_Activator& a) { a.PurchaseGems(2); },
         kMain,
         {{C::gems, 100, S::IAP_CrystalsPack3}}},
        {IdIAP::mq_crystals_pack_4, [](IAP_Activator& a) { a.PurchaseGems(3); }, kMain, {}},
        {IdIAP::mq_crystals_pack_5, [](IAP_Activator& a) { a.PurchaseGems(4); }, kMain, {}},
        {IdIAP::mq_crystals_pack_6, [](IAP_Activator& a) { a.PurchaseGems(5); }, kMain, {}},
        {IdIAP::mq_speed_pack, [](IAP_Activator& a) { a.PurchaseHorseStick(); }, kMain, {}},
        {IdIAP::mq_premium_pack,
         [](IAP_Activator& a) { a.PurchasePremiumPack(false); },
         kMain,
         {{C::coupons, 5, S::IAP_PremiumPack}, {C::gems, 50, S::IAP_PremiumPack}}},
        {IdIAP::mq_premium_pack_discounted,
         [](IAP_Activator& a) { a.PurchasePremiumPack(false); },
         kOffer,
         {{C::coupons, 5, S::IAP_PremiumPackDiscounted}, {C::gems, 50, S::IAP_PremiumPackDiscounted}}},
        {IdIAP::mq_income_increase, [](IAP_Activator& a) { a.PurchaseIncomeBonus(); }, kMain, {}},
        {IdIAP::mq_tickets_skipping_rvs_1,
         [](IAP_Activator& a) { a.PurchaseCoupons(0); },
         kMain,
         {{C::coupons, 15, S::IAP_Coupons}}},
        {IdIAP::mq_tickets_skipping_rvs_2,
         [](IAP_Activator& a) { a.PurchaseCoupons(1); },
         kMain,
         {{C::coupons, 40, S::IAP_Coupons}}},
        {IdIAP::mq_tickets_skipping_rvs_3,
         [](IAP_Activator& a) { a.PurchaseCoupons(2); },
         kMain,
         {{C::coupons, 150, S::IAP_Coupons}}},
        {IdIAP::mq_helpers_capacity_x2, [](IAP_Activator& a) { a.PurchaseCapacityAI(); }, kMain, {}},
        {IdIAP::mq_helpers_speed_x2, [](IAP_Activator& a) { a.PurchaseSpeedAI(); }, kMain, {}},
        // Reported as credited although the pack grants nothing but the shop's closing.
        {IdIAP::mq_lazy_pack,
         [](IAP_Activator& a) { a.PurchaseLazyPack(); },
         kMain,
         {{C::coupons, 200, S::IAP_PremiumPack}, {C::gems, 250, S::IAP_PremiumPack}}},
        {IdIAP::mq_offline_income_collection_time,
         [](IAP_Activator& a) { a.PurchaseOfflineIncomeCollectionTime(); },
         kOffer,
         {}},
        {IdIAP::mq_remove_ads_discounted, [](IAP_Activator& a) { a.PurchaseRemoveAds(); }, kOffer, {}},
        {IdIAP::mq_no_ads_only, [](IAP_Activator& a) { a.PurchaseRemoveAdsOnly(); }, kOffer, {}},
        {IdIAP::mq_season_pass_pack, [](IAP_Activator& a) { a.PurchaseSeasonPass(false); }, kMain, {}},
        {IdIAP::mq_season_pass_pack_discounted,
         [](IAP_Activator& a) { a.PurchaseSeasonPass(false); },
         kMain,
         {}},
        {IdIAP::mq_season_pass_pack_plus, [](IAP_Activator& a) { a.PurchaseSeasonPass(true); }, kMain, {}},
        {IdIAP::mq_season_pass_pack_plus_discounted,
         [](IAP_Activator& a) { a.PurchaseSeasonPass(true); },
         kMain,
         {}},
        {IdIAP::mq_starter_pack,
         [](IAP_Activator& a) { a.PurchaseStarterPack(); },
         kMain,
         {{C::coupons, 25, S::IAP_StarterPack}, {C::gems, 25, S::IAP_StarterPack}}},
        {IdIAP::mq_billionaire_pack_plus,
         [](IAP_Activator& a) { a.PurchaseBillionerPack(); },
         kMain,
         {{C::universalCash, 50000, S::IAP_BillionairePack},
          {C::coupons, 100, S::IAP_BillionairePack},
          {C::gems, 500, S::IAP_BillionairePack}}},
    };
    return rows;
}

// The row of a product; null for the products granted by range (event offers) or not at all.
const ProductGrant* GrantOf(IdIAP product) {
    // The first matching row wins, so a second row for the same product would never be used.
    for (const ProductGrant& row : ProductGrants()) {
        if (row.product == product) return &row;
    }
    return nullptr;
}

int WholeMinutesLeft(const engine::Ref<PopUp>& popUp) {
    const PopUp* offer = popUp.get();
    // The cast drops the fraction: 12.9 minutes left gives 12. A pop-up that is unset or gone
    // gives 0.
    return offer ? static_cast<int>(offer->timeLeft.TotalMinutes()) : 0;
}

} // namespace

void PurchaserVASK::Awake() {
    if (PurchaserVASK* first = instance.get(); first && first != this) {
        // Returning here keeps a later copy from replacing the instance or adding a second scene
        // listener, which would double the rescans.
        engine::Object::Destroy(&gameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    instance = engine::Ref<PurchaserVASK>(this);
    engine::Ref<PurchaserVASK> self(this);
    // The listener holds a reference instead of a bare this, so a notice arriving after the object
    // is gone does nothing. The rescan follows one second after the load; until then the registry
    // may still name buttons of the previous level, hence the null checks wherever it is walked.
    sceneListener_ = engine::SceneManager::sceneLoaded().AddListener([self](const engine::Scene&) {
        if (PurchaserVASK* purchaser = self.get()) purchaser->Invoke(&PurchaserVASK::OnLevelLoaded, 1.0f);
    });
}

void PurchaserVASK::Start() {
    if (instance.get() != this) return; // a later copy, on its way out
    Invoke(&PurchaserVASK::SetStartPassed, 3.0f);
    iapActivator = IAP_Activator::instance;
    engine::PublisherKit& kit = engine::PublisherKit::Instance();
    // Remembered so that Unsubscribe can tell whether the listener ids still belong to the current
    // kit.
    kit_ = &kit;
    engine::Ref<PurchaserVASK> self(this);
    billingListener_ = kit.OnBillingInitialized().AddListener([self](bool ok, std::string error) {
        if (PurchaserVASK* purchaser = self.get()) purchaser->OnBillingInitialized(ok, error);
    });
    purchasedListener_ = kit.OnPurchased().AddListener([self](const engine::PurchaseResult& result) {
        if (PurchaserVASK* purchaser = self.get()) purchaser->OnItemPurchased(result);
    });
    restoredListener_ = kit.OnRestored().AddListener([self](bool success) {
        if (PurchaserVASK* purchaser = self.get()) purchaser->OnPurchasesRestored(success);
    });
    // Comes after the three subscriptions, so a notice raised during initialisation already finds
    // its listener.
    kit.Initialize();
    UpdateSceneReferences();
}

void PurchaserVASK::OnDestroy() {
    // The id is still 0 in a copy that Awake turned away, so there is nothing to remove for it.
    if (sceneListener_ != 0) engine::SceneManager::sceneLoaded().RemoveListener(sceneListener_);
    sceneListener_ = 0;
    Unsubscribe();
    StopWaitingForLevelLoad();
}

void PurchaserVASK::Unsubscribe() {
    // Null in a copy whose Start returned early, and after a first call, so repeating the call is
    // harmless.
    if (!kit_) return;
    // A kit replaced since the subscription took its listeners with it.
    if (kit_ == &engine::PublisherKit::Instance()) {
        kit_->OnBillingInitialized().RemoveListener(billingListener_);
        kit_->OnPurchased().RemoveListener(purchasedListener_);
        kit_->OnRestored().RemoveListener(restoredListener_);
    }
    kit_ = nullptr;
}

void PurchaserVASK::Log(const std::string& text) const {
    if (showLogs) engine::Debug::Log("<color=orange>" + text + "</color>");
}

void PurchaserVASK::SetStartPassed() {
    isStartPassed = true;
}

void PurchaserVASK::OnLevelLoaded() {
    UpdateSceneReferences();
}

void PurchaserVASK::AddButtonClick(ButtonVASK& button) {
    storeItems.emplace_back(button);
}

void PurchaserVASK::UpdatePrice() {
    // Walks a copy because the loop calls into button code; a button that registered itself there
    // would grow storeItems and invalidate the iteration.
    const std::vector<engine::Ref<ButtonVASK>> items = storeItems;
    for (const engine::Ref<ButtonVASK>& ref : items) {
        if (ButtonVASK* button = ref.get()) UpdatePriceForItem(*button);
    }
}

void PurchaserVASK::UpdatePriceForItem(ButtonVASK& button) {
    const engine::PublisherKit& kit = engine::PublisherKit::Instance();
    // Asked from the kit each time and not cached here, so calling again after billing is ready
    // picks up the real texts. A button without a separate full price gets an empty second text.
    const std::string price = kit.GetLocalizedPrice(button.itemId());
    const std::string original =
        button.IsOriginalPriceUsed() ? kit.GetLocalizedPrice(button.originalID()) : std::string();
    button.UpdatePrice(price, original);
}

void PurchaserVASK::UpdateSceneReferences() {
    // Emptied before the scan, which drops references to the previous level's buttons as well as
    // double entries from AddButtonClick.
    storeItems.clear();
    for (ButtonVASK* button : engine::FindObjectsOfType<ButtonVASK>(true))
        storeItems.emplace_back(button);
    iapActivator = IAP_Activator::instance;
    popups.clear();
    for (PopUp* popUp : engine::FindObjectsOfType<PopUp>(true))
        popups.emplace_back(popUp);
    UpdatePrice();
    for (const engine::Ref<PopUp>& ref : popups) {
        PopUp* popUp = ref.get();
        if (!popUp) continue;
        const bool premium = popUp->offerType == OfferType::premiumPackOffer;
        Log("compare:" + AnalyticsArg(popUp->offerType).Text() + " with:" + "premiumPackOffer" +
            " result:" + (premium ? "True" : "False"));
        // If several pop-ups share this offer type, the last one found is kept. GiveReward later
        // reads its remaining time for the purchase report.
        if (premium) PremiumOffer = ref;
        if (popUp->offerType == OfferType::cashCollectorOffer) CashCollercorOffer = ref;
    }
    Log("store items found in scene:" + std::to_string(storeItems.size()));

    // Has to stay last: a waiting purchase needs the fresh activator for its grant, and the fresh
    // buttons and offers for the product name and sale time in its report.
    GrantPending();
}

bool PurchaserVASK::CanGrant() {
    // Looked up again when empty, so an activator that appeared after the last rescan is still
    // found. After a true result iapActivator is set, and GiveReward relies on that.
    if (!iapActivator) iapActivator = IAP_Activator::instance;
    if (!iapActivator) return false;
    const SaveLoadSystem* save = SaveLoadSystem::instance.get();
    // A level without a save system has no balances to wait for and can take a grant at once.
    return !save || save->loadFinished;
}

void PurchaserVASK::GrantPending() {
    if (pendingGrants.empty() || !CanGrant()) return;
    std::vector<std::string> waiting;
    // The member is emptied before the loop because GiveReward both checks and appends to it. With
    // A and B waiting, the local list holds both while the member is empty, so granting A does not
    // start this method again. Should the level stop being able to take grants after A, B goes
    // back into pendingGrants instead of being lost.
    waiting.swap(pendingGrants);
    for (const std::string& id : waiting)
        GiveReward(id);
}

void PurchaserVASK::WaitForLevelLoad() {
    SaveLoadSystem* save = SaveLoadSystem::instance.get();
    // Already waiting on this save system means the listener is in place, so several purchases
    // queued during one load share a single one.
    if (!save || save->loadFinished || waitingSave_.get() == save) return;
    // A listener left on an earlier level's save system is removed before the new one is recorded.
    StopWaitingForLevelLoad();
    waitingSave_ = engine::Ref<SaveLoadSystem>(save);
    engine::Ref<PurchaserVASK> self(this);
    loadListener_ = save->OnLoadComplete.AddListener([self] {
        PurchaserVASK* purchaser = self.get();
        if (!purchaser) return;
        purchaser->StopWaitingForLevelLoad();
        // Checks CanGrant again, so the ids stay queued if the level still cannot take them.
        purchaser->GrantPending();
    });
}

void PurchaserVASK::StopWaitingForLevelLoad() {
    // The listener is removed only while the save system exists; the fields are reset in either
    // case, so a call with nothing to wait for is fine.
    if (SaveLoadSystem* save = waitingSave_.get()) save->OnLoadComplete.RemoveListener(loadListener_);
    waitingSave_.Reset();
    loadListener_ = 0;
}

void PurchaserVASK::RestorePurchases() {
    engine::PublisherKit::Instance().RestorePurchases(onPurchasesRestoredAction);
}

void PurchaserVASK::OnBillingInitialized(bool ok, const std::string& error) {
    if (!ok) {
        Log("Billing failed to init. Error = " + error);
        return;
    }
    Log("Billing init OK");
    // Start has already asked for prices, possibly before billing was up, so they are fetched
    // again here.
    UpdatePrice();
}

void PurchaserVASK::OnPurchasesRestored(bool /*success*/) {
    // Marks that the restore notice has come, whatever its result. The grants themselves arrive
    // separately through OnItemPurchased.
    restoreCompleted = true;
}

void PurchaserVASK::OnItemPurchased(const engine::PurchaseResult& result) {
    if (result.status == engine::PurchaseStatus::Failed) {
        Log("...Purchase failed. Error - " + result.error);
        return;
    }
    if (result.status == engine::PurchaseStatus::Cancelled) {
        Log("Purchase Cancelled.");
        return;
    }
    const std::string& id = result.productId;
    Log("Purchase OK!!! ID:" + id);
    GUIManager* gui = GUIManager::instance.get();
    if (gui) gui->CheckHaptic();
    Log("Processing reward through all storeItems.....");
    // Affects only the log line below; the grant does not depend on it.
    bool sold = false;
    for (const engine::Ref<ButtonVASK>& ref : storeItems) {
        if (const ButtonVASK* button = ref.get(); button && button->itemId() == id) {
            sold = true;
            break;
        }
    }
    // Paid is paid: the grant goes by the product id, not through a button of this level.
    Log(sold ? "Give reward for:" + id : "No store button in this level for:" + id + ", giving reward by id");
    // May only queue the id. The sound and the hiding of the loading display follow either way, so
    // the player is not held up by a level that is still loading.
    GiveReward(id);
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->reward);
    if (gui) gui->HideLoadingIAPUI();
}

std::string PurchaserVASK::GetProductNameById(const std::string& id) const {
    for (const engine::Ref<ButtonVASK>& ref : storeItems) {
        if (const ButtonVASK* button = ref.get(); button && button->itemId() == id)
            return button->productName;
    }
    return "null";
}

// Grants once per call and does not recognise repeats, so a caller must pass each purchase exactly
// once. The order is fixed: readiness check, older purchases, transaction report, grant, income
// rows, location report.
void PurchaserVASK::GiveReward(const std::string& id) {
    if (!CanGrant()) {
        // CanGrant fails for two reasons. Without an activator the next rescan or grant attempt
        // picks the id up; with one, only the load is outstanding, so a load listener is set.
        if (!iapActivator) {
            engine::Debug::LogWarning("PurchaserVASK: no IAP_Activator in this level; the grant of '" + id +
                                      "' waits for the next level");
        } else {
            // The level's balances are loaded a moment after its start; a credit before that is lost.
            Log("The grant of '" + id + "' waits until the level has loaded");
            WaitForLevelLoad();
        }
        pendingGrants.push_back(id);
        return;
    }
    // The nested GiveReward calls find the queue already emptied, so this goes no deeper than one
    // level.
    if (!pendingGrants.empty()) GrantPending(); // the older purchases first
    IAP_Activator* activator = iapActivator.get();

    const IdIAP product = TypeIAPExtensions::FromStringValue(id);
    if (product == IdIAP::None && id != "None") {
        // Only warns and carries on: the transaction report below is still sent, and None then
        // matches no table row.
        engine::Debug::LogWarning("PurchaserVASK: '" + id + "' is no product of the game; nothing granted");
    }
    // The rfind from position 0 is a prefix test: "mq_speed_pack" becomes "speed_pack", and an id
    // without the prefix is kept whole.
    buttonIdCur = id.rfind("mq_", 0) == 0 ? id.substr(3) : id;
    AnalyticController::IapTransaction_Send();

    ShopSources shop = ShopSources::MainShop;
    bool granted = true;
    const CurrencyType levelCash = EconomicManager::GetCashType();
    // The table comes before the ranges, so a product with its own row uses that row even if its
    // value lay inside a range.
    if (const ProductGrant* row = GrantOf(product)) {
        row->grant(*activator);
        for (const ReportedIncome& income : row->income) {
            // For mq_billionaire_pack_plus this sends 50000 in the level's own currency, then 100
            // coupons and 500 gems.
            Income(income.type == CurrencyType::universalCash ? levelCash : income.type, income.amount,
                   income.source);
        }
        shop = row->shop;
    } else {
        const int32_t value = static_cast<int32_t>(product);
        // Both ranges include their ends and depend on the order of the IdIAP values: an
        // enumerator inserted between the ends is sent to that range's reward call. Products
        // granted this way keep the default main shop in the report.
        if (value >= static_cast<int32_t>(IdIAP::mq_collectibles_event_offer_1) &&
            value <= static_cast<int32_t>(IdIAP::mq_collectibles_event_offer_vid_4_discounted)) {
            activator->GiveGCOfferReward(product);
        } else if (value >= static_cast<int32_t>(IdIAP::mq_festival_starter_pack) &&
                   value <= static_cast<int32_t>(IdIAP::mq_festival_ultimate_special)) {
            activator->GiveFilmFestivalReward(product);
        } else {
            granted = false; // the helpers, the skins and None: nothing beyond the purchase report
        }
    }
    // A purchase handled in the first three seconds after Start has already been granted and its
    // income reported; only the location report is left out.
    if (!granted || !isStartPassed) return;

    int saleTimer = 0;
    if (product == IdIAP::mq_premium_pack_discounted) saleTimer = WholeMinutesLeft(PremiumOffer);
    if (product == IdIAP::mq_cash_collector_helper_discounted)
        saleTimer = WholeMinutesLeft(CashCollercorOffer);
    // The name is "null" when no button of this level sells the product, which can happen for a
    // grant that waited through a level change.
    AnalyticController::IAPLocationPurchased(GetProductNameById(id), id, shop, buttonIdCur, saleTimer);
}

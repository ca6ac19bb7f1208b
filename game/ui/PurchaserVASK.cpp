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
    AnalyticController::IncomeTransaction(type, amount, TransactionCategories::IAP, source, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
}

int WholeMinutesLeft(const engine::Ref<PopUp>& popUp) {
    const PopUp* offer = popUp.get();
    return offer ? static_cast<int>(offer->timeLeft.TotalMinutes()) : 0;
}

} // namespace

void PurchaserVASK::Awake() {
    if (PurchaserVASK* first = instance.get(); first && first != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    instance = engine::Ref<PurchaserVASK>(this);
    engine::Ref<PurchaserVASK> self(this);
    sceneListener_ = engine::SceneManager::sceneLoaded().AddListener([self](const engine::Scene&) {
        if (PurchaserVASK* purchaser = self.get()) purchaser->Invoke(&PurchaserVASK::OnLevelLoaded, 1.0f);
    });
}

void PurchaserVASK::Start() {
    if (instance.get() != this) return; // a later copy, on its way out
    Invoke(&PurchaserVASK::SetStartPassed, 3.0f);
    iapActivator = IAP_Activator::instance;
    engine::PublisherKit& kit = engine::PublisherKit::Instance();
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
    kit.Initialize();
    UpdateSceneReferences();
}

void PurchaserVASK::OnDestroy() {
    if (sceneListener_ != 0) engine::SceneManager::sceneLoaded().RemoveListener(sceneListener_);
    sceneListener_ = 0;
    Unsubscribe();
    StopWaitingForLevelLoad();
}

void PurchaserVASK::Unsubscribe() {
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

void PurchaserVASK::SetStartPassed() { isStartPassed = true; }

void PurchaserVASK::OnLevelLoaded() { UpdateSceneReferences(); }

void PurchaserVASK::AddButtonClick(ButtonVASK& button) { storeItems.emplace_back(button); }

void PurchaserVASK::UpdatePrice() {
    const std::vector<engine::Ref<ButtonVASK>> items = storeItems;
    for (const engine::Ref<ButtonVASK>& ref : items) {
        if (ButtonVASK* button = ref.get()) UpdatePriceForItem(*button);
    }
}

void PurchaserVASK::UpdatePriceForItem(ButtonVASK& button) {
    const engine::PublisherKit& kit = engine::PublisherKit::Instance();
    const std::string price = kit.GetLocalizedPrice(button.itemId());
    const std::string original = button.IsOriginalPriceUsed() ? kit.GetLocalizedPrice(button.originalID()) : std::string();
    button.UpdatePrice(price, original);
}

void PurchaserVASK::UpdateSceneReferences() {
    storeItems.clear();
    for (ButtonVASK* button : engine::FindObjectsOfType<ButtonVASK>(true)) storeItems.emplace_back(button);
    iapActivator = IAP_Activator::instance;
    popups.clear();
    for (PopUp* popUp : engine::FindObjectsOfType<PopUp>(true)) popups.emplace_back(popUp);
    UpdatePrice();
    for (const engine::Ref<PopUp>& ref : popups) {
        PopUp* popUp = ref.get();
        if (!popUp) continue;
        const bool premium = popUp->offerType == OfferType::premiumPackOffer;
        Log("compare:" + AnalyticsArg(popUp->offerType).Text() + " with:" + "premiumPackOffer" + " result:" +
            (premium ? "True" : "False"));
        if (premium) PremiumOffer = ref;
        if (popUp->offerType == OfferType::cashCollectorOffer) CashCollercorOffer = ref;
    }
    Log("store items found in scene:" + std::to_string(storeItems.size()));

    GrantPending();
}

bool PurchaserVASK::CanGrant() {
    if (!iapActivator) iapActivator = IAP_Activator::instance;
    if (!iapActivator) return false;
    const SaveLoadSystem* save = SaveLoadSystem::instance.get();
    return !save || save->loadFinished;
}

void PurchaserVASK::GrantPending() {
    if (pendingGrants.empty() || !CanGrant()) return;
    std::vector<std::string> waiting;
    waiting.swap(pendingGrants);
    for (const std::string& id : waiting) GiveReward(id);
}

void PurchaserVASK::WaitForLevelLoad() {
    SaveLoadSystem* save = SaveLoadSystem::instance.get();
    if (!save || save->loadFinished || waitingSave_.get() == save) return;
    StopWaitingForLevelLoad();
    waitingSave_ = engine::Ref<SaveLoadSystem>(save);
    engine::Ref<PurchaserVASK> self(this);
    loadListener_ = save->OnLoadComplete.AddListener([self] {
        PurchaserVASK* purchaser = self.get();
        if (!purchaser) return;
        purchaser->StopWaitingForLevelLoad();
        purchaser->GrantPending();
    });
}

void PurchaserVASK::StopWaitingForLevelLoad() {
    if (SaveLoadSystem* save = waitingSave_.get()) save->OnLoadComplete.RemoveListener(loadListener_);
    waitingSave_.Reset();
    loadListener_ = 0;
}

void PurchaserVASK::RestorePurchases() { engine::PublisherKit::Instance().RestorePurchases(onPurchasesRestoredAction); }

void PurchaserVASK::OnBillingInitialized(bool ok, const std::string& error) {
    if (!ok) {
        Log("Billing failed to init. Error = " + error);
        return;
    }
    Log("Billing init OK");
    UpdatePrice();
}

void PurchaserVASK::OnPurchasesRestored(bool /*success*/) { restoreCompleted = true; }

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
    bool sold = false;
    for (const engine::Ref<ButtonVASK>& ref : storeItems) {
        if (const ButtonVASK* button = ref.get(); button && button->itemId() == id) {
            sold = true;
            break;
        }
    }
    // Paid is paid: the grant goes by the product id, not through a button of this level.
    Log(sold ? "Give reward for:" + id : "No store button in this level for:" + id + ", giving reward by id");
    GiveReward(id);
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->reward);
    if (gui) gui->HideLoadingIAPUI();
}

std::string PurchaserVASK::GetProductNameById(const std::string& id) const {
    for (const engine::Ref<ButtonVASK>& ref : storeItems) {
        if (const ButtonVASK* button = ref.get(); button && button->itemId() == id) return button->productName;
    }
    return "null";
}

void PurchaserVASK::GiveReward(const std::string& id) {
    if (!CanGrant()) {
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
    if (!pendingGrants.empty()) GrantPending(); // the older purchases first
    IAP_Activator* activator = iapActivator.get();

    const IdIAP product = TypeIAPExtensions::FromStringValue(id);
    if (product == IdIAP::None && id != "None") {
        engine::Debug::LogWarning("PurchaserVASK: '" + id + "' is no product of the game; nothing granted");
    }
    buttonIdCur = id.rfind("mq_", 0) == 0 ? id.substr(3) : id;
    AnalyticController::IapTransaction_Send();

    ShopSources shop = ShopSources::MainShop;
    bool granted = true;
    const CurrencyType levelCash = EconomicManager::GetCashType();
    switch (product) {
    case IdIAP::mq_remove_ads:
        activator->PurchaseRemoveAds();
        Income(CurrencyType::coupons, 20, TransactionSources::IAP_NoAds);
        break;
    case IdIAP::mq_crystals_pack_1:
        activator->PurchaseGems(0);
        Income(CurrencyType::gems, 30, TransactionSources::IAP_CrystalsPack1);
        break;
    case IdIAP::mq_crystals_pack_2:
        activator->PurchaseGems(1);
        Income(CurrencyType::gems, 60, TransactionSources::IAP_CrystalsPack2);
        break;
    case IdIAP::mq_crystals_pack_3:
        activator->PurchaseGems(2);
        Income(CurrencyType::gems, 100, TransactionSources::IAP_CrystalsPack3);
        break;
    case IdIAP::mq_crystals_pack_4: activator->PurchaseGems(3); break;
    case IdIAP::mq_crystals_pack_5: activator->PurchaseGems(4); break;
    case IdIAP::mq_crystals_pack_6: activator->PurchaseGems(5); break;
    case IdIAP::mq_speed_pack: activator->PurchaseHorseStick(); break;
    case IdIAP::mq_premium_pack:
        activator->PurchasePremiumPack(false);
        Income(CurrencyType::coupons, 5, TransactionSources::IAP_PremiumPack);
        Income(CurrencyType::gems, 50, TransactionSources::IAP_PremiumPack);
        break;
    case IdIAP::mq_premium_pack_discounted:
        activator->PurchasePremiumPack(false);
        Income(CurrencyType::coupons, 5, TransactionSources::IAP_PremiumPackDiscounted);
        Income(CurrencyType::gems, 50, TransactionSources::IAP_PremiumPackDiscounted);
        shop = ShopSources::OfferShop;
        break;
    case IdIAP::mq_income_increase: activator->PurchaseIncomeBonus(); break;
    case IdIAP::mq_tickets_skipping_rvs_1:
        activator->PurchaseCoupons(0);
        Income(CurrencyType::coupons, 15, TransactionSources::IAP_Coupons);
        break;
    case IdIAP::mq_tickets_skipping_rvs_2:
        activator->PurchaseCoupons(1);
        Income(CurrencyType::coupons, 40, TransactionSources::IAP_Coupons);
        break;
    case IdIAP::mq_tickets_skipping_rvs_3:
        activator->PurchaseCoupons(2);
        Income(CurrencyType::coupons, 150, TransactionSources::IAP_Coupons);
        break;
    case IdIAP::mq_helpers_capacity_x2: activator->PurchaseCapacityAI(); break;
    case IdIAP::mq_helpers_speed_x2: activator->PurchaseSpeedAI(); break;
    case IdIAP::mq_lazy_pack:
        // Reported as credited although the pack grants nothing but the shop's closing.
        activator->PurchaseLazyPack();
        Income(CurrencyType::coupons, 200, TransactionSources::IAP_PremiumPack);
        Income(CurrencyType::gems, 250, TransactionSources::IAP_PremiumPack);
        break;
    case IdIAP::mq_offline_income_collection_time:
        activator->PurchaseOfflineIncomeCollectionTime();
        shop = ShopSources::OfferShop;
        break;
    case IdIAP::mq_remove_ads_discounted:
        activator->PurchaseRemoveAds();
        shop = ShopSources::OfferShop;
        break;
    case IdIAP::mq_no_ads_only:
        activator->PurchaseRemoveAdsOnly();
        shop = ShopSources::OfferShop;
        break;
    case IdIAP::mq_season_pass_pack:
    case IdIAP::mq_season_pass_pack_discounted: activator->PurchaseSeasonPass(false); break;
    case IdIAP::mq_season_pass_pack_plus:
    case IdIAP::mq_season_pass_pack_plus_discounted: activator->PurchaseSeasonPass(true); break;
    case IdIAP::mq_starter_pack:
        activator->PurchaseStarterPack();
        Income(CurrencyType::coupons, 25, TransactionSources::IAP_StarterPack);
        Income(CurrencyType::gems, 25, TransactionSources::IAP_StarterPack);
        break;
    case IdIAP::mq_billionaire_pack_plus:
        activator->PurchaseBillionerPack();
        Income(levelCash, 50000, TransactionSources::IAP_BillionairePack);
        Income(CurrencyType::coupons, 100, TransactionSources::IAP_BillionairePack);
        Income(CurrencyType::gems, 500, TransactionSources::IAP_BillionairePack);
        break;
    default: {
        const int32_t value = static_cast<int32_t>(product);
        if (value >= static_cast<int32_t>(IdIAP::mq_collectibles_event_offer_1) &&
            value <= static_cast<int32_t>(IdIAP::mq_collectibles_event_offer_vid_4_discounted)) {
            activator->GiveGCOfferReward(product);
        } else if (value >= static_cast<int32_t>(IdIAP::mq_festival_starter_pack) &&
                   value <= static_cast<int32_t>(IdIAP::mq_festival_ultimate_special)) {
            activator->GiveFilmFestivalReward(product);
        } else {
            granted = false; // the helpers, the skins and None: nothing beyond the purchase report
        }
        break;
    }
    }
    if (!granted || !isStartPassed) return;

    int saleTimer = 0;
    if (product == IdIAP::mq_premium_pack_discounted) saleTimer = WholeMinutesLeft(PremiumOffer);
    if (product == IdIAP::mq_cash_collector_helper_discounted) saleTimer = WholeMinutesLeft(CashCollercorOffer);
    AnalyticController::IAPLocationPurchased(GetProductNameById(id), id, shop, buttonIdCur, saleTimer);
}

/*
 * Runs one store button from its price label to the purchase result. Start waits a frame, joins
 * the PurchaserVASK registry and requests a price; UpdatePrice writes the label and, the first
 * time it has a button, attaches OnClick. OnClick checks that an event-bound product's event is
 * running, opens the loading panel and hands the product id to the kit, whose callback leads to
 * OnItemPurchaseResult. Init separately rebuilds the reward cells, and those same cells fire their
 * icon projectiles after a successful purchase.
 */
#include "game/ui/ButtonVASK.h"

#include "game/events/FilmFestivalManager.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_Reward_Holder.h"
#include "game/state/AnalyticController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PurchaserVASK.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/kit/PublisherKit.h"
#include "platform/level/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

std::string ButtonVASK::itemId() const {
    return TypeIAPExtensions::ToStringValue(iapId);
}

std::string ButtonVASK::originalID() const {
    return TypeIAPExtensions::ToStringValue(originalIapID);
}

bool ButtonVASK::IsOriginalPriceUsed() const {
    return static_cast<bool>(originalPriceText);
}

void ButtonVASK::Start() {
    StartCoroutine(JoinRegistryNextFrame());
}

engine::Sequence ButtonVASK::JoinRegistryNextFrame() {
    co_await engine::NextFrame();
    if (PurchaserVASK* purchaser = PurchaserVASK::instance.get()) purchaser->AddButtonClick(*this);
    // Asked of the class, not the instance, so the refresh is requested even when no purchaser
    // exists.
    PurchaserVASK::UpdatePriceForItem(*this);
}

void ButtonVASK::DestroyRewardCells() {
    // A ref can outlive its cell, so entries whose cell is already gone are skipped before the
    // list is emptied.
    for (const engine::Ref<GC_Reward_Holder>& ref : gC_Reward_Holders) {
        if (GC_Reward_Holder* cell = ref.get()) engine::Object::Destroy(&cell->gameObject());
    }
    gC_Reward_Holders.clear();
}

// Tests the numeric id against a range with both ends included, so it depends on the numbering in
// IdIAP. A collectibles product numbered outside the range would skip the running-event check in
// OnClick, and an unrelated one inside it would be refused whenever no event runs.
bool ButtonVASK::IsCollectiblesEventProduct() const {
    const int32_t id = static_cast<int32_t>(iapId);
    return id >= static_cast<int32_t>(IdIAP::mq_season_pass_pack) &&
           id <= static_cast<int32_t>(IdIAP::mq_collectibles_event_offer_vid_4_discounted);
}

bool ButtonVASK::IsFilmFestivalProduct() const {
    const int32_t id = static_cast<int32_t>(iapId);
    return id >= static_cast<int32_t>(IdIAP::mq_festival_starter_pack) &&
           id <= static_cast<int32_t>(IdIAP::mq_festival_ultimate_special);
}

// Copies the cell template under parent, or under the button itself when parent is null. The
// holder is kept in gC_Reward_Holders so that the next Init can destroy the cell and a successful
// purchase can fire its projectile.
void ButtonVASK::AddRewardCell(CurrencyData* currency, int amount, engine::Transform* parent) {
    const engine::GameObject* prefab = gC_Reward_HolderPrefab.get();
    if (!prefab) {
        engine::Debug::LogWarning("[ButtonVask] " + gameObject().name() + " has no reward cell template");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab, parent ? parent : &transform());
    copy->SetActive(true);
    GC_Reward_Holder* cell = copy->GetComponent<GC_Reward_Holder>();
    if (!cell) {
        engine::Debug::LogWarning("[ButtonVask] the reward cell template of " + gameObject().name() +
                                  " has no GC_Reward_Holder");
        return;
    }
    cell->Init(currency, amount, rewardIconNumber);
    gC_Reward_Holders.emplace_back(cell);
}

void ButtonVASK::Init() {
    // Old cells go first, so calling Init again replaces the cells instead of adding a second set.
    DestroyRewardCells();
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    if (GC_Data* data = pass ? pass->GCDataCurrent.get() : nullptr) {
        // Raised before the record lookup, so listeners get the event data even when its shop has
        // no record for this product.
        OnDataReady.Invoke(data);
        GC_Data_Shop* shop = data->GCDataShop();
        IAPPurchaseData* record = shop ? shop->GetIAPPurchaseData(iapId) : nullptr;
        // Leaves with the cells already cleared; the festival part and the price refresh below are
        // skipped as well.
        if (!record) return;
        if (record->IsSeasonPassPack()) {
            if (GC_Data_Pass* passData = data->GCDataPass()) {
                // One cell per currency the pass returns, with the amount
                // GetTotalPaidRewardByCurrency gives for its type. The other loops add one cell
                // per reward entry instead, so there a currency can appear twice.
                for (CurrencyData* currency : passData->GetUniquePaidRewardCurrencyData())
                    AddRewardCell(currency, passData->GetTotalPaidRewardByCurrency(currency->type),
                                  gC_Reward_Holders_Parent.get());
            }
            // Tested only inside the season pass branch: the record's own rewards come on top of
            // the pass totals and go under the second parent.
            if (record->IsSeasonPassPackPlus()) {
                for (GC_Reward& reward : record->_rewards)
                    AddRewardCell(reward.currencyData.get(), reward.InterpolateCount(),
                                  gC_Reward_Addtional_Holders_Parent.get());
            }
        } else {
            for (GC_Reward& reward : record->_rewards)
                AddRewardCell(reward.currencyData.get(), reward.InterpolateCount(),
                              gC_Reward_Holders_Parent.get());
        }
    }
    engine::Debug::Log("[ButtonVask] iapId " + itemId());
    const FilmFestivalManager* festival = FilmFestivalManager::instance.get();
    if (festival && festival->CurrentEventState() == EventState::Active) {
        FilmFestivalData* data = festival->FilmFestivalDataAsset();
        OnDataReadyFilmFestival.Invoke(data);
        FilmFestivalShopData* shop = data ? data->ShopData() : nullptr;
        IAPPurchaseData* record = shop ? shop->GetIAPPurchaseData(iapId) : nullptr;
        engine::Debug::Log("[ButtonVask] " + (data ? data->name() : std::string()) + " - iapId " + itemId());
        if (!record) return;
        for (GC_Reward& reward : record->_rewards)
            AddRewardCell(reward.currencyData.get(), reward.InterpolateCount(),
                          gC_Reward_Holders_Parent.get());
    }
    PurchaserVASK::UpdatePriceForItem(*this);
}

// Both event checks come before the click sound and the loading panel, so a refused tap leaves
// only an error line. Past them, the panel stays up until the purchase callback hides it.
void ButtonVASK::OnClick() {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    // Also decides the pop-up report at the end, which goes out for whatever product is tapped
    // while a collectibles event is ready.
    const bool eventRuns = pass && pass->IsGcEventReady();
    if (IsCollectiblesEventProduct() && !eventRuns) {
        // Paid for nothing otherwise: the grant needs the running event's key and shop.
        engine::Debug::LogError("[ButtonVask] " + itemId() +
                                ": no collectibles event runs; no purchase started");
        return;
    }
    const FilmFestivalManager* festival = FilmFestivalManager::instance.get();
    if (IsFilmFestivalProduct() && !(festival && festival->IsEventStarted())) {
        // Paid for nothing otherwise: the grant pays only while the festival is started.
        engine::Debug::LogError("[ButtonVask] " + itemId() +
                                ": the film festival is not running; no purchase started");
        return;
    }
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->buttonClick);
    if (GUIManager* gui = GUIManager::instance.get()) {
        gui->CheckHaptic();
        gui->ShowLoadingIAPUI();
    }
    // The result can arrive after this button is destroyed, so the callback holds a Ref and tests
    // it instead of using a raw this.
    engine::Ref<ButtonVASK> self(this);
    engine::PublisherKit::Instance().Purchase(itemId(), [self](const engine::PurchaseResult& result) {
        if (ButtonVASK* button = self.get()) {
            button->OnItemPurchaseResult(result);
            return;
        }
        // The button went with its level: the flag and the panel still follow the result.
        if (PurchaserVASK* purchaser = PurchaserVASK::instance.get())
            purchaser->playerPurchaseCompleted = result.success();
        if (GUIManager* gui = GUIManager::instance.get()) gui->HideLoadingIAPUI();
    });
    if (PurchaserVASK* purchaser = PurchaserVASK::instance.get()) purchaser->playerPurchaseStarted = true;
    AnalyticController::IapTransaction_Set(shopSources, buttonName, itemId(), AnalyticsArg(_offerType).Text(),
                                           sourceButtonToShop, productName);
    if (eventRuns)
        AnalyticController::PopupAction(_offerType, PopupOpenType::requiredClick, PopupEntryPoint::automatic,
                                        productName);
}

void ButtonVASK::OnItemPurchaseResult(const engine::PurchaseResult& result) {
    if (result.success()) {
        if (IsShowProjectiles) {
            // Missing cells or projectiles are passed over, so a button that Init never filled
            // still raises OnPurchaseSuccess.
            for (const engine::Ref<GC_Reward_Holder>& ref : gC_Reward_Holders) {
                const GC_Reward_Holder* cell = ref.get();
                if (UniversalProjectile* icons = cell ? cell->projectile.get() : nullptr)
                    icons->_ShowProjectiles();
            }
        }
        OnPurchaseSuccess.Invoke();
    }
    // Written after OnPurchaseSuccess has run, so its listeners still see the flag's earlier
    // value.
    if (PurchaserVASK* purchaser = PurchaserVASK::instance.get())
        purchaser->playerPurchaseCompleted = result.success();
    if (GUIManager* gui = GUIManager::instance.get()) gui->HideLoadingIAPUI();
    if (result.status == engine::PurchaseStatus::Failed) {
        if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->fail);
    }
}

void ButtonVASK::UpdatePrice(const std::string& itemPrice, const std::string& originalItemPrice) {
    // If either of the two is unset, both are replaced by the first button found and the text
    // under it. Level data must therefore set both to keep its own choice.
    if (!_priceText || !_buyButton) {
        // Hidden children count: a store button may sit in a pop-up that is not open yet.
        engine::Button* found = GetComponentInChildren<engine::Button>(true);
        if (!found) {
            engine::Debug::LogError(gameObject().name() + " does not have Button component in children");
            return;
        }
        _buyButton = engine::Ref<engine::Button>(found);
        _priceText =
            engine::Ref<engine::Text>(found->gameObject().GetComponentInChildren<engine::Text>(true));
    }
    if (!clickAttached_) {
        // Once: however many refreshes run, one tap makes one purchase request.
        clickAttached_ = true;
        engine::Ref<ButtonVASK> self(this);
        _buyButton->onClick.AddListener([self] {
            if (ButtonVASK* button = self.get()) button->OnClick();
        });
    }
    _itemPrice = itemPrice;
    if (engine::Text* label = _priceText.get()) {
        label->SetText(_itemPrice);
    } else {
        const engine::Transform* parent = transform().parent();
        const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
        engine::Debug::Log((grandparent ? grandparent->gameObject().name() : gameObject().name()) +
                           " has missing price text");
    }
    if (!originalItemPrice.empty()) {
        if (engine::Text* original = originalPriceText.get()) original->SetText(originalItemPrice);
    }
}

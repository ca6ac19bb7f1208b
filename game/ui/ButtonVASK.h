#pragma once
// A store button: sells one product. It shows the store's localized price, asks the kit to buy
// the product when tapped (with the purchase loading panel and the purchase report), and on its
// own successful result flies its reward icons and raises OnPurchaseSuccess. The grant itself is
// not the button's: PurchaserVASK grants every purchase the kit reports, by product id.
//
// Each button joins PurchaserVASK's registry one frame after it starts.

#include "game/state/AnalyticsTypes.h"
#include "game/ui/IdIAP.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <string>
#include <vector>

class CurrencyData;
class FilmFestivalData;
class GC_Data;
class GC_Reward_Holder;

namespace engine {
class Button;
class Text;
struct PurchaseResult;
} // namespace engine

class ButtonVASK : public engine::Behaviour {
public:
    // ---- level data ----
    IdIAP iapId = IdIAP::mq_remove_ads;
    IdIAP originalIapID = IdIAP::mq_remove_ads;  // the full-price product of a discounted one
    engine::Ref<engine::Text> originalPriceText; // shows originalIapID's price; unset: not used
    std::string productName;                     // analytics name
    engine::Ref<engine::Button> _buyButton;      // found at the first price refresh when unset
    engine::Ref<engine::Text> _priceText;        // likewise
    OfferType _offerType = OfferType::premiumPackOffer;
    ShopSources shopSources = ShopSources::None;
    std::string buttonName;
    std::string sourceButtonToShop;
    bool IsShowProjectiles = true;
    int32_t rewardIconNumber = 0;
    engine::Ref<engine::Transform> gC_Reward_Holders_Parent;
    engine::Ref<engine::Transform> gC_Reward_Addtional_Holders_Parent;
    engine::Ref<engine::GameObject> gC_Reward_HolderPrefab; // the reward cell template
    engine::Event<GC_Data*> OnDataReady;
    engine::Event<FilmFestivalData*> OnDataReadyFilmFestival;
    engine::EventSlot OnPurchaseSuccess;

    // ---- state ----
    std::vector<engine::Ref<GC_Reward_Holder>> gC_Reward_Holders; // the event pack's reward cells
    std::string _itemPrice = "NA";                                // the last price text shown

    // The product id (iapId's name) and that of the full-price product.
    std::string itemId() const;
    std::string originalID() const;
    // The full-price label is set.
    bool IsOriginalPriceUsed() const;

    void Start() override;

    // Rebuilds the reward cells for the running event (and, while the festival is Active, for
    // the festival's record) and refreshes the price. An event pack the running event's shop
    // does not sell keeps its old price and shows no cells.
    void Init();
    // A collectibles-event product (season pass or event pack): sold only while its event runs.
    bool IsCollectiblesEventProduct() const;
    // A festival pack (46 to 50): sold only while the level's festival is started.
    bool IsFilmFestivalProduct() const;
    // The buy tap: click feedback, the loading panel, the kit's purchase of itemId, the pending
    // "iapTransaction" report. A collectibles-event product starts no purchase while no
    // collectibles event runs, a festival pack none while the festival is not started (an error
    // line names the product).
    void OnClick();
    // The per-call result: on success the cells' icons fly (IsShowProjectiles) and
    // OnPurchaseSuccess runs; always the purchaser's latest-result flag is set, the loading panel
    // hidden, and a failure (not a cancel) plays the fail sound.
    void OnItemPurchaseResult(const engine::PurchaseResult& result);
    // Shows the prices. Without a buy control (none on the object or below it, active objects
    // only) the error "<name> does not have Button component in children" is logged and nothing
    // changes. The first buy control found gets OnClick attached once, however often this runs.
    // An empty originalItemPrice leaves the full-price label alone.
    void UpdatePrice(const std::string& itemPrice, const std::string& originalItemPrice);

private:
    engine::Sequence JoinRegistryNextFrame();
    void DestroyRewardCells();
    void AddRewardCell(CurrencyData* currency, int amount, engine::Transform* parent);

    bool clickAttached_ = false;
};

#pragma once
// The finish offer: a window that opens when the player runs dry standing in a building zone and
// finishes that zone at once for a few gems (10, 5 or 3 by how much of the price is still open),
// for film tickets, or for a rewarded advert or a coupon. One per level; the zones reach it
// through BuildingZone::OnShowFinishOffer, answered by the level's instance.
//
// The price buttons charge before they raise the purchase handlers; an advert or a coupon ends in
// _BuildWithAdsSuccess (the reward of the BuildingZone advert type), which builds the zone too.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
}
class BuildingZone;
class GUIManager;
class HardCurrencyButton;
class SoundManager;

class BuildUsingGemsOrAds : public engine::Behaviour {
public:
    // The last finish offer created.
    static inline engine::Ref<BuildUsingGemsOrAds> instance;

    static constexpr const char* kPlacement = "RV_BuildingZone";

    // ---- level data ----
    engine::Ref<engine::GameObject> offerWindow;
    engine::Ref<engine::GameObject> buildingWithGemsAdsHolder; // hidden while the celebrity's results show
    engine::Ref<engine::Animator> offerWindowAnim;             // "Pop" when the window opens
    std::vector<engine::Ref<HardCurrencyButton>> hardCurrencyButtons;
    int32_t gemsPrice = 2;
    int32_t amountMultiplier = 2; // film tickets per gem, for the film-ticket report

    // ---- state ----
    int32_t gemsPriceCur = 0;
    bool useTicketCur = false;
    engine::Ref<BuildingZone> buildingZoneCur;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GUIManager> gUIManager;
    int32_t _pop = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The gems tier of a zone with `buildPrice` in all (its base price) and `curPrice` still open:
    // 3 when buildPrice is 0; 10 when curPrice >= buildPrice or the open fraction (float) is
    // above 0.5; 5 above 0.4; else 3.
    static int32_t GetGemsPrice(int32_t buildPrice, int32_t curPrice);

    // Opens (status true) or closes the window for `zone`. Nothing when the window already is in
    // that state (the zone it refers to stays too). Otherwise the zone and the tier are taken,
    // the price buttons refreshed, the window switched; opening plays "Pop" and, for a player
    // without a coupon, reports the advert as available.
    //  @param[in] zone       The zone (may be null when closing).
    //  @param[in] buildPrice The zone's base price. [Limit: >= 0]
    //  @param[in] curPrice   The price still open.
    void ShowOffer(BuildingZone* zone, bool status, int32_t buildPrice, int32_t curPrice);
    // Every price button shows gemsPriceCur (a film-ticket button charges its own rate on top).
    void SetupUI();
    // The window for a zone offered at a fixed gems price.
    void ShowUnlockOffer(BuildingZone* zone, bool status, int32_t newGemsPrice);
    void ShowHideBuildingWithGemsAdsHolder(bool isActive);

    // ---- handlers (level data) ----
    // Raised by the price buttons after they charged: report, build, close.
    void _BuildWithGemsClick();
    void _BuildWithFilmTicketsClick();
    // The advert (useTicket false) or coupon (true, the coupon already taken) button.
    void _BuildWithAdsClick(bool useTicket);
    // The advert's or coupon's reward: builds the current zone, reports, closes.
    void _BuildWithAdsSuccess();

    // ---- analytics ----
    // SpentTransaction of `count` in `currency` for the current zone (nothing without one).
    void SendAnalytics_SpentTransaction(CurrencyType currency, int count) const;
    // The advert request's completion: RvWatched, or after a coupon the coupon's spending.
    void SendAnalytics_RvWatched() const;
    // IncomeTransaction of 0 level cash, category RV (advert) or the zone's (coupon).
    void SendAnalytics_IncomeTransaction() const;

private:
    static void SpentTransaction(const BuildingZone& zone, CurrencyType currency, int count,
                                 int completelyUnlockedRoom);
    static void RvWatched(const BuildingZone* zone, bool useTicket);
    void ClickFeedback() const;
    void BuildCurrentZone();
    void Close();

    engine::ListenerId zoneListener_ = 0;
};

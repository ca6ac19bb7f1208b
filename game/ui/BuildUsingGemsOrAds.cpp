/*
 * Runs the offer to finish a building zone at once. A zone event reaches ShowOffer, which stores
 * the zone and its gems tier, and the click handlers then work on that stored state. Gems and film
 * tickets report, build and close in a single call, while an advert or coupon only sends a request
 * here and builds later in _BuildWithAdsSuccess. Reports read the stored zone, so they have to be
 * sent before the build or the close can change it.
 */
#include "game/ui/BuildUsingGemsOrAds.h"

#include "game/player/BuildingZone.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/RewardedAdvManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"

namespace {
// A zone without upgrade objects counts as a room unlock, any other as an upgrade.
TransactionCategories ZoneCategory(const BuildingZone& zone) {
    return zone.UpgradeObjects.empty() ? TransactionCategories::roomUnlocked
                                       : TransactionCategories::upgrades;
}
SourceType ZoneSourceType(const BuildingZone& zone) {
    return zone.isSideTask ? SourceType::Optional : SourceType::Mandatory;
}
} // namespace

void BuildUsingGemsOrAds::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    _pop = engine::Animator::StringToHash("Pop");
    // The listener holds a reference rather than a bare this and compares it with the published
    // instance. When a newer offer has taken over, the older one ignores the event, so one zone
    // does not open two windows.
    engine::Ref<BuildUsingGemsOrAds> self(this);
    zoneListener_ = BuildingZone::OnShowFinishOffer.AddListener(
        [self](BuildingZone* zone, bool status, int32_t buildPrice, int32_t curPrice) {
            BuildUsingGemsOrAds* offer = self.get();
            if (offer && offer == instance.get()) offer->ShowOffer(zone, status, buildPrice, curPrice);
        });
}

void BuildUsingGemsOrAds::Start() {
    soundManager = SoundManager::instance;
    gUIManager = GUIManager::instance;
}

void BuildUsingGemsOrAds::OnDestroy() {
    BuildingZone::OnShowFinishOffer.RemoveListener(zoneListener_);
    zoneListener_ = 0;
}

// With a buildPrice of 100, a curPrice of 60 gives 10, 50 gives 5 because 0.5 is not above 0.5,
// and 40 gives 3. The zero check has to come first, as it keeps the division below from dividing
// by zero.
int32_t BuildUsingGemsOrAds::GetGemsPrice(int32_t buildPrice, int32_t curPrice) {
    if (buildPrice == 0) return 3;
    if (curPrice >= buildPrice) return 10;
    const float open = static_cast<float>(curPrice) / static_cast<float>(buildPrice);
    if (open > 0.5f) return 10;
    if (open > 0.4f) return 5;
    return 3;
}

void BuildUsingGemsOrAds::ShowOffer(BuildingZone* zone, bool status, int32_t buildPrice, int32_t curPrice) {
    engine::GameObject* window = offerWindow.get();
    const bool open = window && window->activeSelf();
    // A second opening request while the window is open is dropped whole, so the zone and price on
    // show cannot change under the player. Without a window object the state counts as closed, and
    // a closing call then ends here too.
    if (open == status) return;
    // Closing passes through here as well: Close hands in null, which clears the stored zone.
    buildingZoneCur = engine::Ref<BuildingZone>(zone);
    gemsPriceCur = GetGemsPrice(buildPrice, curPrice);
    SetupUI();
    if (window) window->SetActive(status);
    if (!status) return;
    if (engine::Animator* anim = offerWindowAnim.get()) anim->Play(_pop);
    if (!EconomicManager::IsEnoughCurrency(CurrencyType::coupons, 1)) AnalyticController::RvAvailable();
}

void BuildUsingGemsOrAds::SetupUI() {
    for (const engine::Ref<HardCurrencyButton>& ref : hardCurrencyButtons) {
        if (HardCurrencyButton* button = ref.get()) {
            button->needAmount = gemsPriceCur;
            button->UpdateUI();
        }
    }
}

// Unlike ShowOffer this does not compare with the window's present state, so a call while it is
// open replaces the zone and plays the animation again.
void BuildUsingGemsOrAds::ShowUnlockOffer(BuildingZone* zone, bool status, int32_t newGemsPrice) {
    buildingZoneCur = engine::Ref<BuildingZone>(zone);
    gemsPrice = newGemsPrice;
    SetupUI();
    if (engine::GameObject* window = offerWindow.get()) window->SetActive(status);
    if (status) {
        if (engine::Animator* anim = offerWindowAnim.get()) anim->Play(_pop);
    }
}

void BuildUsingGemsOrAds::ShowHideBuildingWithGemsAdsHolder(bool isActive) {
    if (engine::GameObject* holder = buildingWithGemsAdsHolder.get()) holder->SetActive(isActive);
}

void BuildUsingGemsOrAds::ClickFeedback() const {
    GUIManager::ClickFeedback(engine::CachedOr(soundManager), engine::CachedOr(gUIManager));
}

void BuildUsingGemsOrAds::Close() {
    // The null zone drops the reference. The prices 1 and 1 only give the tier calculation valid
    // input; the resulting tier of 10 lasts until the next opening works out its own.
    ShowOffer(nullptr, false, 1, 1);
}

void BuildUsingGemsOrAds::BuildCurrentZone() {
    // Held apart: the build closes this window, which may change buildingZoneCur.
    engine::Ref<BuildingZone> zone = buildingZoneCur;
    if (BuildingZone* target = zone.get()) target->Build(false);
}

void BuildUsingGemsOrAds::_BuildWithGemsClick() {
    ClickFeedback();
    if (!buildingZoneCur) return;
    // Reported before the build, because the report needs both the stored zone and its tier, and
    // closing the window resets them.
    SendAnalytics_SpentTransaction(CurrencyType::gems, gemsPriceCur);
    BuildCurrentZone();
    Close();
}

void BuildUsingGemsOrAds::_BuildWithFilmTicketsClick() {
    ClickFeedback();
    if (!buildingZoneCur) return;
    // At a tier of 5 and a multiplier of 2 the report says 10 film tickets.
    SendAnalytics_SpentTransaction(CurrencyType::filmTickets, amountMultiplier * gemsPriceCur);
    BuildCurrentZone();
    Close();
}

void BuildUsingGemsOrAds::_BuildWithAdsClick(bool useTicket) {
    ClickFeedback();
    BuildingZone* zone = buildingZoneCur.get();
    // No zone: nothing to finish, so no advert is watched for nothing.
    if (!zone) return;
    // Kept for _BuildWithAdsSuccess, whose income report picks its category by it.
    useTicketCur = useTicket;
    if (!useTicket) AnalyticController::RvClicked();
    RewardedAdvManager* adverts = RewardedAdvManager::instance.get();
    if (!adverts) {
        engine::Debug::LogWarning("BuildUsingGemsOrAds: the level has no rewarded advert manager");
        return;
    }
    // The completion reports for the zone of the request, whatever the window refers to by then.
    engine::Ref<BuildingZone> requested = buildingZoneCur;
    // The name is copied before the request, so the report after it no longer needs the zone.
    const std::string offerName = zone->gameObject().name() + " (BuildingZone)";
    adverts->ShowRewardedAds(RewardedAdvType::BuildingZone, kPlacement, useTicket,
                             [requested, useTicket] { RvWatched(requested.get(), useTicket); });
    if (!useTicket) AnalyticController::RvOffer("BuildUpdateZone", "BuildingZone", offerName, "unlimited");
}

void BuildUsingGemsOrAds::_BuildWithAdsSuccess() {
    BuildingZone* zone = buildingZoneCur.get();
    if (!zone) return;
    // Has to precede the build and Close, since it reads the stored zone.
    SendAnalytics_IncomeTransaction();
    // The reward is the zone itself: build it, unless it was built in the meantime and has
    // nothing left on sale (its pad is hidden then).
    if (!zone->IsBuildingBuilt() || zone->gameObject().activeInHierarchy()) BuildCurrentZone();
    Close();
}

void BuildUsingGemsOrAds::SpentTransaction(const BuildingZone& zone, CurrencyType currency, int count,
                                           int completelyUnlockedRoom) {
    AnalyticController::SpentTransaction(currency, count, ZoneCategory(zone), zone.transactionSource,
                                         ZoneSourceType(zone), zone.transactionSource,
                                         completelyUnlockedRoom);
}

void BuildUsingGemsOrAds::SendAnalytics_SpentTransaction(CurrencyType currency, int count) const {
    if (const BuildingZone* zone = buildingZoneCur.get()) SpentTransaction(*zone, currency, count, 1);
}

// A watched advert is reported even when the zone is gone; a coupon's spending needs the zone for
// its category and source and is left out without one.
void BuildUsingGemsOrAds::RvWatched(const BuildingZone* zone, bool useTicket) {
    if (!useTicket) {
        AnalyticController::RvWatched();
    } else if (zone) {
        SpentTransaction(*zone, CurrencyType::coupons, 1, -1);
    }
}

void BuildUsingGemsOrAds::SendAnalytics_RvWatched() const {
    RvWatched(buildingZoneCur.get(), useTicketCur);
}

void BuildUsingGemsOrAds::SendAnalytics_IncomeTransaction() const {
    const BuildingZone* zone = buildingZoneCur.get();
    if (!zone) return;
    const AnalyticsArg category =
        useTicketCur ? AnalyticsArg(ZoneCategory(*zone)) : AnalyticsArg(TransactionCategories::RV);
    AnalyticController::IncomeTransaction(EconomicManager::GetCashType(), 0, category,
                                          zone->transactionSource, ZoneSourceType(*zone), 1, 0,
                                          CurrencyType::greenCash);
}

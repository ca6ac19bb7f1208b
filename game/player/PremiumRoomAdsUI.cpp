/*
 * Runs one sale at a time around currentBZ, the pad stored by ShowPanel. A button press only
 * requests the advert; the building happens later, when one of the two success handlers reaches
 * Succeed, which builds, closes the panel and reports. ShowPanel therefore has to come before any
 * success, and a newer call replaces the pad that a late reward will build.
 */
#include "game/player/PremiumRoomAdsUI.h"

#include "game/player/AdsBuildingZone.h"
#include "game/player/BuildingZone.h"
#include "game/state/AnalyticController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/RewardedAdvManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"

namespace {

void Haptic() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

} // namespace

void PremiumRoomAdsUI::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void PremiumRoomAdsUI::ShowPanel(AdsBuildingZone* zone) {
    if (!zone) return;
    // Kept after the panel closes, because the reward arrives through a separate call that carries
    // no pad.
    currentBZ = engine::Ref<AdsBuildingZone>(zone);
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    Haptic();
    if (engine::GameObject* p = panel.get()) p->SetActive(true);
    if (engine::Animator* anim = panelAnim.get()) anim->Play("Pop");
    AnalyticController::PopupAction(OfferType::premiumRoomsOpen, PopupOpenType::entryZone,
                                    PopupEntryPoint::actionZone, PopupActionType::open);
}

void PremiumRoomAdsUI::_OnAdsBuildPress(bool useTicket) {
    // Recorded before the manager is looked up, so it reflects the last press even when no advert
    // could be requested.
    useTicketCur = useTicket;
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
    Haptic();
    RewardedAdvManager* adverts = RewardedAdvManager::instance.get();
    if (!adverts) {
        engine::Debug::LogWarning("PremiumRoomAdsUI: the level has no rewarded advert manager");
        return;
    }
    adverts->ShowRewardedAds(RewardedAdvType::PremiumRoomBuild, adsPlacement, useTicket, {});
}

void PremiumRoomAdsUI::_OnShowAdsSuccess() {
    Succeed(false);
}

void PremiumRoomAdsUI::_OnGemsBuildSuccess() {
    Succeed(true);
}

// Shared end of both payment paths; the flag changes only what is reported, not what is built.
void PremiumRoomAdsUI::Succeed(bool paidWithGems) {
    AdsBuildingZone* pad = currentBZ.get();
    // No pad, or a pad whose success already ran (a second reward of a double press): nothing is
    // on sale, so nothing is granted or reported again.
    if (!pad || !pad->gameObject().activeSelf()) return;
    // Build comes first, so the pad's zone is already handled when the panel disappears and the
    // reports go out.
    pad->Build();
    Haptic();
    // Hide rather than HidePanel, which would also report a close by click; the close after a sale
    // is reported below as automatic.
    Hide();
    // An advert or a coupon paid no gems: only the gems button's payment is reported as spent.
    if (paidWithGems) SpendGems();
    AnalyticController::PopupAction(OfferType::premiumRoomsOpen, PopupOpenType::auto_,
                                    PopupEntryPoint::buildingZone, PopupActionType::close);
}

// Closes without reporting, so each caller can send its own close reason. currentBZ is left set,
// which SpendGems relies on when it runs after this.
void PremiumRoomAdsUI::Hide() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->buttonClick);
    Haptic();
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
}

void PremiumRoomAdsUI::HidePanel() {
    Hide();
    AnalyticController::PopupAction(OfferType::premiumRoomsOpen, PopupOpenType::requiredClick,
                                    PopupEntryPoint::buildingZone, PopupActionType::close);
}

void PremiumRoomAdsUI::SendAnalytics_PopupAction_Click(OfferType offerType) {
    AnalyticController::PopupAction(offerType, PopupOpenType::entryZone, PopupEntryPoint::buildingZone,
                                    PopupActionType::click);
}

void PremiumRoomAdsUI::SpendGems() const {
    const AdsBuildingZone* pad = currentBZ.get();
    const BuildingZone* zone = pad ? pad->referenceBuildingZone.get() : nullptr;
    const HardCurrencyButton* button = hardCurrencyButton.get();
    // The report needs the zone for its transaction source and the button for the amount; if
    // either is missing it is skipped, while the sale itself stands.
    if (!zone || !button) return;
    AnalyticController::SpentTransaction(CurrencyType::gems, button->needAmount,
                                         TransactionCategories::roomUnlocked, zone->transactionSource,
                                         SourceType::Optional, zone->transactionSource);
}

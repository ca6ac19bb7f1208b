#pragma once
// The premium-room panel: opened by an advert pad, it sells the pad's zone its premium screen for
// a rewarded advert, a coupon or gems. The advert and coupon buttons call _OnAdsBuildPress; the
// advert's reward (type PremiumRoomBuild) calls _OnShowAdsSuccess; the gems price button, after
// it charged, calls _OnGemsBuildSuccess, the only success that reports gems spent.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"

#include <string>

namespace engine {
class Animator;
class Image;
} // namespace engine
class AdsBuildingZone;
class HardCurrencyButton;

class PremiumRoomAdsUI : public engine::Behaviour {
public:
    // The last panel created.
    static inline engine::Ref<PremiumRoomAdsUI> instance;

    // ---- level data (declared order) ----
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Animator> panelAnim; // "Pop" when the panel opens
    engine::Ref<engine::Image> premiumPreview;
    engine::Ref<engine::Image> basicPreview;
    engine::Ref<AdsBuildingZone> currentBZ;             // the pad that opened the panel
    bool useTicketCur = false;                          // the last press used a coupon
    engine::Ref<HardCurrencyButton> hardCurrencyButton; // the gems price of the premium room
    std::string adsPlacement = "RV_PremiumRoom";        // the advert placement of the request

    void Awake() override;

    // Opens the panel for `zone` (null: nothing).
    void ShowPanel(AdsBuildingZone* zone);

    // ---- handlers (level data) ----
    // The advert (false) or coupon (true, the coupon already taken) button: click, haptic, and
    // the rewarded advert of type PremiumRoomBuild (a coupon counts as watched at once).
    void _OnAdsBuildPress(bool useTicket);
    // The advert's or coupon's reward: builds the pad's zone and closes; no gems are reported.
    void _OnShowAdsSuccess();
    // The gems price button charged: the same success, reported as gems spent.
    void _OnGemsBuildSuccess();
    void HidePanel(); // the close button
    void SendAnalytics_PopupAction_Click(OfferType offerType);

private:
    void Succeed(bool paidWithGems);
    void Hide();
    void SpendGems() const;
};

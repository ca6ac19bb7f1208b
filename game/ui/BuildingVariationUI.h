#pragma once
// The upgrade menu (one per level): after a building zone is built, the player chooses how the new
// area looks. A stage offers three screen variations (two free, a premium one paid with gems, film
// tickets, a coupon or a rewarded advert) or premier variations (a free and a paid one). Screen
// variations can be previewed in the world first; the zone applies the choice, stars fly or an
// effect plays, and the menu closes a moment later.

#include "game/player/BuildingZone.h"
#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine
class CameraControl;
class GUIManager;
class HardCurrencyButton;
class PlayerController;
class SoundManager;

class BuildingVariationUI : public engine::Behaviour {
public:
    // A screens card.
    struct VariationItemUI {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> cashBonus;
        engine::Ref<engine::Text> starBonus;
        engine::Ref<engine::GameObject> selector; // shown on the previewed card
        engine::Ref<engine::GameObject> tutorialHand;
        engine::Ref<engine::RectTransform> starTransform; // where the stars start
        std::vector<engine::Ref<engine::Animator>> benefitAnims;
        engine::Ref<HardCurrencyButton> gemsButton;
        engine::Ref<HardCurrencyButton> filmTicketsButton;
        engine::Ref<engine::Button> button, ticketsButton, previewButton, getForCrystalsButton;
    };
    // A premier card.
    struct VariationPremierUI {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> postersBonus;
        engine::Ref<engine::Button> getButton;
        engine::Ref<HardCurrencyButton> gemsButton;
        engine::Ref<HardCurrencyButton> filmTicketsButton;
        engine::Ref<engine::Button> ticketsButton, getForCrystalsButton;
    };

    // The last menu created wins.
    static inline engine::Ref<BuildingVariationUI> instance;
    static constexpr const char* TutorialKey = "tutorial_variations";
    static constexpr int kPremiumScreen = 2;   // the paid screen variation
    static constexpr int kPaidPremier = 1;     // the paid premier variation
    static constexpr float kOpenDelay = 0.05f; // real seconds

    // ---- level data (declared order) ----
    engine::Ref<engine::GameObject> buildingPanel;
    engine::Ref<engine::CanvasGroup> screenPanelCanvasGroup;
    engine::Ref<engine::Animator> buildingPanelAnim; // taken from buildingPanel when first run
    std::vector<VariationItemUI> previews;
    engine::Ref<BuildingZone> buildingZone;
    std::vector<BuildingZone::Variation> variations;
    std::vector<BuildingZone::PremierVariation> premierVariations;
    engine::Ref<CameraControl> cameraControl;
    engine::Ref<PlayerController> player;
    engine::Ref<GUIManager> gUIManager;
    engine::Ref<engine::GameObject> starPrefab;                    // not read by the menu
    engine::Ref<engine::RectTransform> buildingPanelRectTransform; // not read by the menu
    engine::Ref<engine::CanvasGroup> premierPanelCanvasGroup;
    engine::Ref<engine::GameObject> upgradeFX;
    engine::Ref<engine::GameObject> premierPanel;
    engine::Ref<engine::Transform> fxSpotTransform;
    engine::Ref<engine::Animator> premierPanelAnim; // taken from premierPanel when first run
    std::vector<VariationPremierUI> premierPreviews;

    // ---- state ----
    bool useTicketCur = false;
    PopupActionType popupActionTypeScreen = PopupActionType::accepted_used_Free;
    PopupActionType popupActionTypePremierZone = PopupActionType::accepted_used_Free;
    std::string RV_premRoomUp = "RV_premRoomUp";
    std::string RV_premStarUpg = "RV_premStarUpg";
    engine::Ref<SoundManager> soundManager;

    void Awake() override;
    void Start() override;

    // ---- opening (the zone calls these) ----
    // Starts the screens sequence: 0.05 s of real time later the cards fill and the panel pops.
    void OpenBuildMenu(BuildingZone* zone, const std::vector<BuildingZone::Variation>& stageVariations);
    // Starts the premier sequence.
    void OpenBuildMenu(BuildingZone* zone,
                       const std::vector<BuildingZone::PremierVariation>& stagePremierVariations);
    engine::Sequence Delay_BuildMenu_Screens(engine::Ref<BuildingZone> zone,
                                             std::vector<BuildingZone::Variation> stage);
    engine::Sequence Delay_BuildMenu_Premier(engine::Ref<BuildingZone> zone,
                                             std::vector<BuildingZone::PremierVariation> stage);

    // ---- handlers (level data) ----
    // Shows variation indx in the world and marks its card. indx outside the variations logs
    // "PreviewVariation is ERROR!" and previews nothing.
    void _PreviewVariation(int indx);
    // The choice: the zone applies it, the menu closes 1.5 s (screens) / 1.3 s (premier) later.
    void _SelectVariation(int indx);
    void _SelectPremierVariation(int indx);
    // Raised by the price buttons after they charged: report, then the paid variation.
    void _Screen_RewardGems();
    void _Screen_RewardFilmTickets();
    void _PremierZone_RewardGems();
    void _PremierZone_RewardFilmTickets();
    // The advert (useTicket false) or coupon button; the variation comes with the advert reward.
    void _TryScreen_RewardAds(bool useTicket);
    void _TryPremierZone_RewardAds(bool useTicket);
    void _Screen_RewardAds(int indx) { _SelectVariation(indx); }
    void _PremierZone_RewardAds(int indx) { _SelectPremierVariation(indx); }
    // Both panels off, the GUI hub's main widgets on again.
    void DelayCloseUI();
    // The camera turns soft and looks at the first object of the first variation.
    void SmoothCamera();

    // Spent report of a paid variation (category upgradesVariation, source type Optional).
    void SendAnalytics_Build(CurrencyType currency, int amount) const;

private:
    void SendAnalytics_BuildWithAdsOrTickets(bool screens) const;
    void SetMainHolder(bool active) const;
    void ClickFeedback() const;
    void RewardFeedback() const;
    void SendPopupAction(PopupActionType action) const;
    TransactionSources Source() const;
    bool CouponTest(const std::string& location, const std::string& detail) const;
};

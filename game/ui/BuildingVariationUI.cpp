/*
 * Runs two menus in which the player picks a variation for a building zone: one for screens, one
 * for the premier zone. OpenBuildMenu starts a coroutine that waits, stores the zone and its
 * variations, fills the cards and shows the panel. A choice goes to the zone at once, while the
 * panel is locked and hidden a little later by DelayCloseUI. The gems and film-ticket handlers
 * report and then choose the paid card, whereas the advert handlers only send a request. Each menu
 * remembers how the choice was paid for, and that must be set before the choice is reported.
 */
#include "game/ui/BuildingVariationUI.h"

#include "game/player/CameraControl.h"
#include "game/player/PlayerController.h"
#include "game/player/PremierVariationData.h"
#include "game/player/VariationData.h"
#include "game/state/AnalyticController.h"
#include "game/state/AnalyticsParameters.h"
#include "game/state/EconomicManager.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/ProjectilesUI.h"
#include "game/ui/RewardedAdvManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <typeindex>

namespace {

// The amount is only stored by the assignment; UpdateUI has to follow it for the button to
// refresh. An unassigned button is skipped.
void SetPrice(const engine::Ref<HardCurrencyButton>& button, int32_t amount) {
    if (HardCurrencyButton* b = button.get()) {
        b->needAmount = amount;
        b->UpdateUI();
    }
}

// Passes the enum's type along with its number, because the same number stands for different names
// in different enums.
template <class E> std::string EnumName(E value) {
    return AnalyticsEnumName(std::type_index(typeid(E)), static_cast<int32_t>(value));
}

} // namespace

void BuildingVariationUI::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void BuildingVariationUI::Start() {
    cameraControl = CameraControl::instance;
    player = PlayerController::instance;
    gUIManager = GUIManager::instance;
    soundManager = SoundManager::instance;
    // An animator assigned in the level data wins; only an empty field is filled from the panel
    // itself.
    if (engine::GameObject* panel = buildingPanel.get(); panel && !buildingPanelAnim)
        buildingPanelAnim = panel->GetComponent<engine::Animator>();
    if (engine::GameObject* panel = premierPanel.get(); panel && !premierPanelAnim)
        premierPanelAnim = panel->GetComponent<engine::Animator>();
}

// ---- opening ----

void BuildingVariationUI::OpenBuildMenu(BuildingZone* zone,
                                        const std::vector<BuildingZone::Variation>& stageVariations) {
    // The coroutine takes the list by value and the zone as a reference object, because it goes on
    // after this call has returned and the caller's list may be gone by then.
    StartCoroutine(Delay_BuildMenu_Screens(engine::Ref<BuildingZone>(zone), stageVariations));
}

void BuildingVariationUI::OpenBuildMenu(
    BuildingZone* zone, const std::vector<BuildingZone::PremierVariation>& stagePremierVariations) {
    StartCoroutine(Delay_BuildMenu_Premier(engine::Ref<BuildingZone>(zone), stagePremierVariations));
}

// Returns true when the player holds a coupon, and reports nothing then. Otherwise the advert's
// place is written to the shared analytics fields first, since RvAvailable takes no arguments.
// Source reads the stored zone, so buildingZone must be set before this is called.
bool BuildingVariationUI::CouponTest(const std::string& location, const std::string& detail) const {
    if (EconomicManager::IsEnoughCurrency(CurrencyType::coupons, 1)) return true;
    AnalyticController::area_Rv = Source();
    AnalyticController::location_Rv = location;
    AnalyticController::locationDetailed_Rv = detail;
    AnalyticController::RvAvailable();
    return false;
}

engine::Sequence BuildingVariationUI::Delay_BuildMenu_Screens(engine::Ref<BuildingZone> zone,
                                                              std::vector<BuildingZone::Variation> stage) {
    // Until the wait is over the stored zone and variations are still those of the previous
    // opening.
    co_await engine::RealSeconds(kOpenDelay);
    buildingZone = zone;
    CouponTest(RV_premRoomUp, "Update");
    // Has to be stored before SmoothCamera, which aims at an object of the first variation.
    variations = std::move(stage);
    SmoothCamera();
    if (previews.size() > variations.size())
        engine::Debug::LogError("BuildingVariationUI: " + std::to_string(previews.size()) + " cards for " +
                                std::to_string(variations.size()) +
                                " variations; the extra cards stay as they are");
    // Stops at the shorter list: with 3 cards and 2 variations, cards 0 and 1 are filled and card
    // 2 keeps its contents.
    for (size_t i = 0; i < previews.size() && i < variations.size(); ++i) {
        VariationItemUI& card = previews[i];
        const VariationData* data = variations[i].variationData.get();
        // A variation without data leaves its card as it was, and the later cards are still
        // filled.
        if (!data) continue;
        if (engine::Image* icon = card.icon.get()) icon->sprite = data->icon;
        if (engine::Text* label = card.cashBonus.get()) label->SetText("+" + std::to_string(data->cashBonus));
        if (engine::Text* label = card.starBonus.get()) label->SetText("x" + std::to_string(data->starBonus));
        // The premium card is the only one given prices; both of its buttons receive the same base
        // amount.
        if (i == static_cast<size_t>(kPremiumScreen)) {
            SetPrice(card.gemsButton, data->crystalsPrice);
            SetPrice(card.filmTicketsButton, data->crystalsPrice);
        }
    }
    // _SelectVariation switches this off, so without this line a menu opened a second time would
    // not react to clicks.
    if (engine::CanvasGroup* group = screenPanelCanvasGroup.get()) group->interactable = true;
    if (engine::GameObject* panel = buildingPanel.get()) panel->SetActive(true);
    if (engine::Animator* anim = buildingPanelAnim.get()) anim->Play("Pop");
    SetMainHolder(false);
    // The pointing hand appears only on the first opening. The key is saved even when there is no
    // hand to show, so later openings skip the whole step.
    if (!engine::PlayerPrefs::HasKey(TutorialKey)) {
        if (!previews.empty())
            if (engine::GameObject* hand = previews.front().tutorialHand.get()) hand->SetActive(true);
        engine::PlayerPrefs::SetInt(TutorialKey, 1);
    }
    // Every opening starts as a free choice, and the paid handlers overwrite it. Without the reset
    // a free choice would be reported with the payment of the previous one.
    popupActionTypeScreen = PopupActionType::accepted_used_Free;
    SendPopupAction(PopupActionType::open);
}

engine::Sequence
BuildingVariationUI::Delay_BuildMenu_Premier(engine::Ref<BuildingZone> zone,
                                             std::vector<BuildingZone::PremierVariation> stage) {
    // Follows the same order as the screens menu, but with its own list, cards and panel, and
    // without the camera move or the pointing hand.
    co_await engine::RealSeconds(kOpenDelay);
    buildingZone = zone;
    CouponTest(RV_premStarUpg, "None");
    premierVariations = std::move(stage);
    if (premierPreviews.size() > premierVariations.size())
        engine::Debug::LogError("BuildingVariationUI: " + std::to_string(premierPreviews.size()) +
                                " premier cards for " + std::to_string(premierVariations.size()) +
                                " variations; the extra cards stay as they are");
    for (size_t i = 0; i < premierPreviews.size() && i < premierVariations.size(); ++i) {
        VariationPremierUI& card = premierPreviews[i];
        const PremierVariationData* data = premierVariations[i].variationData.get();
        if (!data) continue;
        if (engine::Image* icon = card.icon.get()) icon->sprite = data->icon;
        if (engine::Text* label = card.postersBonus.get())
            label->SetText("+" + std::to_string(data->postersBonus));
        // As with the screens, a single card carries a price, here taken from gemsPrice.
        if (i == static_cast<size_t>(kPaidPremier)) {
            SetPrice(card.gemsButton, data->gemsPrice);
            SetPrice(card.filmTicketsButton, data->gemsPrice);
        }
    }
    // Undoes the lock that _SelectPremierVariation leaves behind.
    if (engine::CanvasGroup* group = premierPanelCanvasGroup.get()) group->interactable = true;
    if (engine::GameObject* panel = premierPanel.get()) panel->SetActive(true);
    if (engine::Animator* anim = premierPanelAnim.get()) anim->Play("Pop");
    SetMainHolder(false);
    // Resets this menu's own payment record; the screens menu keeps a separate one, so neither
    // overwrites the other.
    popupActionTypePremierZone = PopupActionType::accepted_used_Free;
    SendPopupAction(PopupActionType::open);
}

// ---- preview and choice ----

void BuildingVariationUI::_PreviewVariation(int indx) {
    ClickFeedback();
    // The index comes from level data, so it is checked before the list is read. For an unknown
    // index the scene and the cards stay unchanged, but the click is still reported below.
    const bool known = indx >= 0 && static_cast<size_t>(indx) < variations.size();
    if (known) {
        const BuildingZone::Variation& variation = variations[static_cast<size_t>(indx)];
        for (const engine::Ref<engine::GameObject>& object : variation.objectsToEnable) {
            if (engine::GameObject* o = object.get()) {
                o->SetActive(false); // restarts its appearance
                o->SetActive(true);
            }
        }
        // Runs after the enabling loop, so an object found in both lists ends up hidden.
        for (const engine::Ref<engine::GameObject>& object : variation.objectsToDisable)
            if (engine::GameObject* o = object.get()) o->SetActive(false);
        if (static_cast<size_t>(indx) < previews.size())
            for (const engine::Ref<engine::Animator>& anim : previews[static_cast<size_t>(indx)].benefitAnims)
                if (engine::Animator* a = anim.get()) a->SetTrigger("Pop");
        // Goes through all matched cards, not just the chosen one: the selector stays on one card
        // and is cleared from the rest, and the pointing hand disappears whichever card was
        // clicked.
        for (size_t i = 0; i < variations.size() && i < previews.size(); ++i) {
            if (engine::GameObject* selector = previews[i].selector.get())
                selector->SetActive(i == static_cast<size_t>(indx));
            if (engine::GameObject* hand = previews[i].tutorialHand.get(); hand && hand->activeSelf())
                hand->SetActive(false);
        }
        // Both lists must reach the premium index before either is read there. The premium prices
        // are set again on each valid preview, whichever card was clicked.
        if (previews.size() > static_cast<size_t>(kPremiumScreen) &&
            variations.size() > static_cast<size_t>(kPremiumScreen)) {
            if (const VariationData* data = variations[kPremiumScreen].variationData.get()) {
                SetPrice(previews[kPremiumScreen].gemsButton, data->crystalsPrice);
                SetPrice(previews[kPremiumScreen].filmTicketsButton, data->crystalsPrice);
            }
        }
    }
    // Index 0 keeps this default, while 1 and 2 replace it.
    PopupActionType action = PopupActionType::previewVariation_1;
    if (indx == 1) {
        action = PopupActionType::previewVariation_2;
    } else if (indx == 2) {
        action = PopupActionType::previewVariation_3;
    }
    if (indx < 0 || indx > kPremiumScreen || !known) engine::Debug::LogError("PreviewVariation is ERROR!");
    // The interaction's name is the source name directly followed by the action name, with nothing
    // in between.
    AnalyticController::UIInteraction(EnumName(Source()) + EnumName(action));
    SendPopupAction(action);
}

void BuildingVariationUI::_SelectVariation(int indx) {
    // The zone learns of the choice at once; only the closing of the panel waits. The index is
    // passed on unchecked, while the card list below is guarded separately.
    if (BuildingZone* zone = buildingZone.get()) zone->SelectVariationToBuild(indx);
    if (indx >= 0 && static_cast<size_t>(indx) < previews.size())
        if (ProjectilesUI* icons = ProjectilesUI::Instance.get())
            icons->Show(CurrencyType::stars, previews[static_cast<size_t>(indx)].starTransform.get(), 3);
    // The panel stays up for 1.5 seconds, so the flying stars and the reward sound start while it
    // is still visible.
    Invoke(&BuildingVariationUI::DelayCloseUI, 1.5f);
    RewardFeedback();
    // Blocks further clicks during the delay; otherwise a second click could choose again before
    // the panel is hidden.
    if (engine::CanvasGroup* group = screenPanelCanvasGroup.get()) group->interactable = false;
    // Reports whatever the opening or a paid handler stored last, which is why those handlers set
    // it before they call this method.
    SendPopupAction(popupActionTypeScreen);
}

void BuildingVariationUI::_SelectPremierVariation(int indx) {
    if (BuildingZone* zone = buildingZone.get()) zone->SelectPremierVariationToBuild(indx);
    // The lock below covers this wait of 1.3 seconds in the same way as in the screens menu.
    Invoke(&BuildingVariationUI::DelayCloseUI, 1.3f);
    // The effect appears at the assigned spot, or at the menu's own position when no spot is
    // assigned.
    if (const engine::GameObject* fx = upgradeFX.get())
        engine::Instantiate(*fx, fxSpotTransform ? fxSpotTransform->position() : transform().position(),
                            engine::Quaternion::identity);
    RewardFeedback();
    if (engine::CanvasGroup* group = premierPanelCanvasGroup.get()) group->interactable = false;
    SendPopupAction(popupActionTypePremierZone);
}

// ---- paid choices ----

void BuildingVariationUI::_Screen_RewardGems() {
    // Must come before _SelectVariation, which reports this value at its end.
    popupActionTypeScreen = PopupActionType::accepted_used_Gems;
    const VariationData* data = variations.size() > static_cast<size_t>(kPremiumScreen)
                                    ? variations[kPremiumScreen].variationData.get()
                                    : nullptr;
    // When the premium variation or its data is missing, the spending is still reported, with an
    // amount of 0.
    SendAnalytics_Build(CurrencyType::gems, data ? data->crystalsPrice : 0);
    _SelectVariation(kPremiumScreen);
}

void BuildingVariationUI::_Screen_RewardFilmTickets() {
    popupActionTypeScreen = PopupActionType::accepted_used_FilmTickets;
    const VariationData* data = variations.size() > static_cast<size_t>(kPremiumScreen)
                                    ? variations[kPremiumScreen].variationData.get()
                                    : nullptr;
    SendAnalytics_Build(CurrencyType::filmTickets, data ? data->crystalsPrice : 0);
    _SelectVariation(kPremiumScreen);
}

void BuildingVariationUI::_PremierZone_RewardGems() {
    popupActionTypePremierZone = PopupActionType::accepted_used_Gems;
    // The size check protects the indexing; a list too short for the paid card gives null data and
    // so an amount of 0.
    const PremierVariationData* data = premierVariations.size() > static_cast<size_t>(kPaidPremier)
                                           ? premierVariations[kPaidPremier].variationData.get()
                                           : nullptr;
    SendAnalytics_Build(CurrencyType::gems, data ? data->gemsPrice : 0);
    _SelectPremierVariation(kPaidPremier);
}

void BuildingVariationUI::_PremierZone_RewardFilmTickets() {
    popupActionTypePremierZone = PopupActionType::accepted_used_FilmTickets;
    const PremierVariationData* data = premierVariations.size() > static_cast<size_t>(kPaidPremier)
                                           ? premierVariations[kPaidPremier].variationData.get()
                                           : nullptr;
    SendAnalytics_Build(CurrencyType::filmTickets, data ? data->gemsPrice : 0);
    _SelectPremierVariation(kPaidPremier);
}

// Only asks for the advert or the coupon's reward and chooses nothing itself; the completion
// passed along does no more than send a report. The payment type is stored up front, so it is in
// place when the choice is made.
void BuildingVariationUI::_TryScreen_RewardAds(bool useTicket) {
    if (useTicket) {
        popupActionTypeScreen = PopupActionType::accepted_used_Tickets;
    } else {
        popupActionTypeScreen = PopupActionType::accepted_used_Ads;
        AnalyticController::RvClicked();
        AnalyticController::RvOffer("UpgradeScreenPopUp", "UpgradeScreen", "", "unlimited");
    }
    // Set before the request, because the completion reads it to tell an advert from a coupon.
    useTicketCur = useTicket;
    RewardedAdvManager* adverts = RewardedAdvManager::instance.get();
    if (!adverts) return;
    // The completion may run after the menu is gone, so it holds a reference and checks it instead
    // of capturing this.
    engine::Ref<BuildingVariationUI> self(this);
    adverts->ShowRewardedAds(RewardedAdvType::Upgrade_Screen, RV_premRoomUp, useTicket, [self] {
        if (const BuildingVariationUI* menu = self.get()) menu->SendAnalytics_BuildWithAdsOrTickets(true);
    });
}

// The premier counterpart of _TryScreen_RewardAds. It differs in the payment record it sets, the
// offer names it reports and the reward type it requests, but shares useTicketCur with it.
void BuildingVariationUI::_TryPremierZone_RewardAds(bool useTicket) {
    if (useTicket) {
        popupActionTypePremierZone = PopupActionType::accepted_used_Tickets;
    } else {
        popupActionTypePremierZone = PopupActionType::accepted_used_Ads;
        AnalyticController::RvClicked();
        AnalyticController::RvOffer("PremierZone", "UpgradePremierZone", "", "unlimited");
    }
    useTicketCur = useTicket;
    RewardedAdvManager* adverts = RewardedAdvManager::instance.get();
    if (!adverts) return;
    engine::Ref<BuildingVariationUI> self(this);
    adverts->ShowRewardedAds(RewardedAdvType::Upgrade_PremierZone, RV_premStarUpg, useTicket, [self] {
        if (const BuildingVariationUI* menu = self.get()) menu->SendAnalytics_BuildWithAdsOrTickets(false);
    });
}

// The flag is ignored, so both menus report alike. For an advert the shared reward fields are
// cleared first, since RvWatched takes no arguments and values from an earlier advert would
// otherwise remain in them. For a coupon the spending of 1 coupon is reported instead.
void BuildingVariationUI::SendAnalytics_BuildWithAdsOrTickets(bool) const {
    if (!useTicketCur) {
        AnalyticController::reward_Rv = 0;
        AnalyticController::currency_Rv = "None";
        AnalyticController::currencyName_Rv = CurrencyType::None;
        AnalyticController::RvWatched();
        return;
    }
    AnalyticController::SpentTransaction(CurrencyType::coupons, 1, TransactionCategories::upgradesVariation,
                                         Source(), SourceType::Optional, Source());
}

void BuildingVariationUI::SendAnalytics_Build(CurrencyType currency, int amount) const {
    AnalyticController::SpentTransaction(currency, amount, TransactionCategories::upgradesVariation, Source(),
                                         SourceType::Optional, Source());
}

// ---- closing and helpers ----

void BuildingVariationUI::DelayCloseUI() {
    // Hides both panels without asking which menu was open, so either choice can end here; the
    // main interface then comes back.
    if (engine::GameObject* panel = buildingPanel.get()) panel->SetActive(false);
    if (engine::GameObject* panel = premierPanel.get()) panel->SetActive(false);
    SetMainHolder(true);
}

// Aims the camera at the first object of the first variation. The old targets are removed before
// the checks, so with no variation or no object the camera is left without targets.
void BuildingVariationUI::SmoothCamera() {
    CameraControl* camera = engine::CachedOr(cameraControl);
    if (!camera) return;
    camera->smoothTime = camera->smooothSmoothTime;
    camera->cameraTargets.clear();
    if (variations.empty() || variations.front().objectsToEnable.empty()) return;
    if (engine::GameObject* first = variations.front().objectsToEnable.front().get())
        camera->cameraTargets.emplace_back(&first->transform());
}

// Openings hide the main interface and DelayCloseUI restores it, so each call with false needs a
// later one with true or the interface stays hidden.
void BuildingVariationUI::SetMainHolder(bool active) const {
    const GUIManager* gui = engine::CachedOr(gUIManager);
    if (gui && gui->guiHolder) gui->guiHolder->gameObject().SetActive(active);
}

void BuildingVariationUI::ClickFeedback() const {
    if (SoundManager* sound = engine::CachedOr(soundManager)) sound->RandomizePlayerSfx(sound->buttonClick);
    if (GUIManager* gui = engine::CachedOr(gUIManager)) gui->CheckHaptic();
}

// Differs from ClickFeedback in the sound and in the player method used for it; the haptic check
// is the same.
void BuildingVariationUI::RewardFeedback() const {
    if (SoundManager* sound = engine::CachedOr(soundManager)) sound->RandomizePlayerSfx2(sound->reward);
    if (GUIManager* gui = engine::CachedOr(gUIManager)) gui->CheckHaptic();
}

void BuildingVariationUI::SendPopupAction(PopupActionType action) const {
    AnalyticController::PopupAction(Source(), PopupOpenType::entryZone, PopupEntryPoint::buildingZone,
                                    action);
}

// Reports can be sent after the zone is gone or before one is set; they then carry None as their
// source.
TransactionSources BuildingVariationUI::Source() const {
    const BuildingZone* zone = buildingZone.get();
    return zone ? zone->transactionSource : TransactionSources::None;
}

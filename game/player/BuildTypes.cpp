/*
 * Binds the building zones, their variation records, the build menu, the advert zones and the
 * price monitor to the names level data uses for them. Each helper covers one group by pairing
 * strings with C++ members, and RegisterBuildTypes runs the helpers in turn. The strings are a
 * contract with stored data: the compiler checks the member pointers but not the strings, so a
 * changed string still builds and no longer matches data written with the old one.
 */
#include "game/player/BuildTypes.h"

#include "game/events/GC_BuildingZoneHolder.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/player/AdsBuildingZone.h"
#include "game/player/AdsBuildingZonesManager.h"
#include "game/player/BuildingZone.h"
#include "game/player/CashGenerator.h"
#include "game/player/PostBuildingActivator.h"
#include "game/player/PremierVariationData.h"
#include "game/player/PremiumRoomAdsUI.h"
#include "game/player/VariationData.h"
#include "game/state/CurrencyData.h"
#include "game/state/PriceMonitor.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskScript.h"
#include "game/ui/BuildingVariationUI.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/venue/Projector.h"
#include "game/venue/QueueController.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::TypeRegistry;

namespace {

// Assets are data objects that stand apart from the zones; BuildingZone::Variation, for one, holds
// its VariationData through an engine::Ref instead of carrying the icon and bonuses itself.
void RegisterAssets() {
    TypeRegistry::Asset<VariationData>("VariationData")
        .Field("icon", &VariationData::icon)
        .Field("cashBonus", &VariationData::cashBonus)
        .Field("starBonus", &VariationData::starBonus)
        .Field("crystalsPrice", &VariationData::crystalsPrice);
    TypeRegistry::Asset<PremierVariationData>("PremierVariationData")
        .Field("icon", &PremierVariationData::icon)
        .Field("postersBonus", &PremierVariationData::postersBonus)
        .Field("gemsPrice", &PremierVariationData::gemsPrice);
}

void RegisterZone() {
    using Variation = BuildingZone::Variation;
    // The numbers are literals, not taken from the C++ enum, so the two must be kept equal by
    // hand. A stored 1 stands for AddRewardBonus; renumbering would change the meaning of data
    // that already holds numbers.
    TypeRegistry::Enum<Variation::ActionType>(
        "BuildingZone.Variation.ActionType",
        {{"ProjectorUpgrade", 0}, {"AddRewardBonus", 1}, {"ChangeProjectile2", 2}, {"ChangeProjectile3", 3}});
    // Two entries set this record apart from the premier one below: actionTypes, a list of the
    // enum registered just above, and bz, a reference to a zone. Both are also parameters of the
    // C++ constructor, so a variation can be put together in code as well as read from data.
    TypeRegistry::Record<Variation>("BuildingZone.Variation")
        .Field("variationData", &Variation::variationData)
        .Field("objectsToEnable", &Variation::objectsToEnable)
        .Field("objectsToDisable", &Variation::objectsToDisable)
        .Field("OnUpgrade", &Variation::OnUpgrade)
        .Field("actionTypes", &Variation::actionTypes)
        .Field("bz", &Variation::bz);
    using Premier = BuildingZone::PremierVariation;
    TypeRegistry::Record<Premier>("BuildingZone.PremierVariation")
        .Field("variationData", &Premier::variationData)
        .Field("objectsToEnable", &Premier::objectsToEnable)
        .Field("objectsToDisable", &Premier::objectsToDisable)
        .Field("OnUpgrade", &Premier::OnUpgrade);
    using Upgrade = BuildingZone::Upgrade;
    // OnUpgrade exists on the stage and again on each of its choices, under the same string. A
    // handler in level data therefore has to sit at the level it is meant for.
    TypeRegistry::Record<Upgrade>("BuildingZone.Upgrade")
        .Field("variations", &Upgrade::variations)
        .Field("premierVariations", &Upgrade::premierVariations)
        .Field("OnUpgrade", &Upgrade::OnUpgrade);

    using Z = BuildingZone;
    // curLevel and curPrice give the starting state: a curPrice of 0 is replaced in
    // BuildingZone::Start by the scaled totalPrice, and any other value is kept. Working values
    // such as isPlayerInside, CashPerPick and currentSpentValue are not bound, so data cannot
    // preset them through this entry. Of the two unlocking methods only _UnlockBZ is listed;
    // UnlockNow, which it schedules, is not, so an unlock called by name goes through the delay.
    TypeRegistry::Component<Z>("BuildingZone")
        .Field("allowedToPurchase", &Z::allowedToPurchase)
        .Field("allowedToPurchaseWithGems", &Z::allowedToPurchaseWithGems)
        .Field("isSpecial", &Z::isSpecial)
        .Field("gemsPrice", &Z::gemsPrice)
        .Field("gemsPriceImage", &Z::gemsPriceImage)
        .Field("gemsPriceText", &Z::gemsPriceText)
        .Field("isSideTask", &Z::isSideTask)
        .Field("curLevel", &Z::curLevel)
        .Field("totalPrice", &Z::totalPrice)
        .Field("curPrice", &Z::curPrice)
        .Field("curVariation", &Z::curVariation)
        .Field("dominCredsAmount", &Z::dominCredsAmount)
        .Field("_eventItemAmount", &Z::_eventItemAmount)
        .Field("upgradesPrefab", &Z::upgradesPrefab)
        .Field("upgradeLevel", &Z::upgradeLevel)
        .Field("projector", &Z::projector)
        .Field("cashGenerator", &Z::cashGenerator)
        .Field("queueController", &Z::queueController)
        .Field("UpgradeObjects", &Z::UpgradeObjects)
        .Field("isShowGemsOffer", &Z::isShowGemsOffer)
        .Field("isLocked", &Z::isLocked)
        .Field("pricePanel", &Z::pricePanel)
        .Field("lockedUI", &Z::lockedUI)
        .Field("unlockedUI", &Z::unlockedUI)
        .Field("lockedWithGemsUI", &Z::lockedWithGemsUI)
        .Field("dominCredsHolder", &Z::dominCredsHolder)
        .Field("_gcBuildingZoneHolder", &Z::_gcBuildingZoneHolder)
        .Field("priceUI", &Z::priceUI)
        .Field("dominCredsText", &Z::dominCredsText)
        .Field("names", &Z::names)
        .Field("localizedStringNumber", &Z::localizedStringNumber)
        .Field("myBZAnim", &Z::myBZAnim)
        .Field("cameraTarget", &Z::cameraTarget)
        .Field("celebrationFXPrefab", &Z::celebrationFXPrefab)
        .Field("myTask", &Z::myTask)
        .Field("OnBuilt", &Z::OnBuilt)
        .Field("AfterBuilt", &Z::AfterBuilt)
        .Field("OnUpgradeMenuOn", &Z::OnUpgradeMenuOn)
        .Field("OnUpgradeMenuOff", &Z::OnUpgradeMenuOff)
        .Field("OnShowOfferUI", &Z::OnShowOfferUI)
        .Field("myCollider", &Z::myCollider)
        .Field("transactionSource", &Z::transactionSource)
        .Field("cashPickDelay", &Z::cashPickDelay)
        .Method("_SetPlayerInside", &Z::_SetPlayerInside)
        .Method("_UnlockBZ", &Z::_UnlockBZ)
        .Method("Build", &Z::Build)
        .Method("OpenBuildMenu", &Z::OpenBuildMenu)
        .Method("SelectVariationToBuild", &Z::SelectVariationToBuild)
        .Method("SelectPremierVariationToBuild", &Z::SelectPremierVariationToBuild)
        .Method("BuildPremiumVariationByAds", &Z::BuildPremiumVariationByAds)
        .Method("ShowCelebrationFX", &Z::ShowCelebrationFX)
        .Method("ShowOpenWithCamera", &Z::ShowOpenWithCamera)
        .Method("ShowBZ", &Z::ShowBZ)
        .Method("SetPrice", &Z::SetPrice)
        .Method("ResetCurSpentAmount", &Z::ResetCurSpentAmount);

    TypeRegistry::Component<PostBuildingActivator>("PostBuildingActivator")
        .Field("buildingZones", &PostBuildingActivator::buildingZones)
        .Field("objectsToActivate", &PostBuildingActivator::objectsToActivate)
        .Field("onActivate", &PostBuildingActivator::onActivate)
        .Method("Activate", &PostBuildingActivator::Activate);
}

void RegisterMenu() {
    using Card = BuildingVariationUI::VariationItemUI;
    // A card has fields only. The actions are bound on the BuildingVariationUI component below, so
    // a card's button that calls one by name has to be aimed at that component.
    TypeRegistry::Record<Card>("BuildingVariationUI.VariationItemUI")
        .Field("icon", &Card::icon)
        .Field("cashBonus", &Card::cashBonus)
        .Field("starBonus", &Card::starBonus)
        .Field("selector", &Card::selector)
        .Field("tutorialHand", &Card::tutorialHand)
        .Field("starTransform", &Card::starTransform)
        .Field("benefitAnims", &Card::benefitAnims)
        .Field("gemsButton", &Card::gemsButton)
        .Field("filmTicketsButton", &Card::filmTicketsButton)
        .Field("button", &Card::button)
        .Field("ticketsButton", &Card::ticketsButton)
        .Field("previewButton", &Card::previewButton)
        .Field("getForCrystalsButton", &Card::getForCrystalsButton);
    using Premier = BuildingVariationUI::VariationPremierUI;
    // The buttons for gems, film tickets, tickets and crystals are spelled as in the other card,
    // but the remaining one is getButton here and button there.
    TypeRegistry::Record<Premier>("BuildingVariationUI.VariationPremierUI")
        .Field("icon", &Premier::icon)
        .Field("postersBonus", &Premier::postersBonus)
        .Field("getButton", &Premier::getButton)
        .Field("gemsButton", &Premier::gemsButton)
        .Field("filmTicketsButton", &Premier::filmTicketsButton)
        .Field("ticketsButton", &Premier::ticketsButton)
        .Field("getForCrystalsButton", &Premier::getForCrystalsButton);

    using M = BuildingVariationUI;
    // One component serves two panels, and many names come in pairs, such as previews and
    // premierPreviews, or _Screen_RewardGems and _PremierZone_RewardGems. Both halves are valid
    // strings, so a mix-up in level data is not caught here; take the half that belongs to the
    // panel being wired.
    TypeRegistry::Component<M>("BuildingVariationUI")
        .Field("buildingPanel", &M::buildingPanel)
        .Field("screenPanelCanvasGroup", &M::screenPanelCanvasGroup)
        .Field("buildingPanelAnim", &M::buildingPanelAnim)
        .Field("previews", &M::previews)
        .Field("starPrefab", &M::starPrefab)
        .Field("buildingPanelRectTransform", &M::buildingPanelRectTransform)
        .Field("premierPanelCanvasGroup", &M::premierPanelCanvasGroup)
        .Field("upgradeFX", &M::upgradeFX)
        .Field("premierPanel", &M::premierPanel)
        .Field("fxSpotTransform", &M::fxSpotTransform)
        .Field("premierPanelAnim", &M::premierPanelAnim)
        .Field("premierPreviews", &M::premierPreviews)
        .Field("RV_premRoomUp", &M::RV_premRoomUp)
        .Field("RV_premStarUpg", &M::RV_premStarUpg)
        .Method("_PreviewVariation", &M::_PreviewVariation)
        .Method("_SelectVariation", &M::_SelectVariation)
        .Method("_SelectPremierVariation", &M::_SelectPremierVariation)
        .Method("_Screen_RewardGems", &M::_Screen_RewardGems)
        .Method("_Screen_RewardFilmTickets", &M::_Screen_RewardFilmTickets)
        .Method("_PremierZone_RewardGems", &M::_PremierZone_RewardGems)
        .Method("_PremierZone_RewardFilmTickets", &M::_PremierZone_RewardFilmTickets)
        .Method("_TryScreen_RewardAds", &M::_TryScreen_RewardAds)
        .Method("_TryPremierZone_RewardAds", &M::_TryPremierZone_RewardAds)
        .Method("_Screen_RewardAds", &M::_Screen_RewardAds)
        .Method("_PremierZone_RewardAds", &M::_PremierZone_RewardAds)
        .Method("DelayCloseUI", &M::DelayCloseUI)
        .Method("SmoothCamera", &M::SmoothCamera);
}

void RegisterAdsZones() {
    // Build and _SetPlayerInside have the same strings as on BuildingZone but are bound to this
    // class, so what a call by name does depends on which component it is aimed at.
    TypeRegistry::Component<AdsBuildingZone>("AdsBuildingZone")
        .Field("referenceBuildingZone", &AdsBuildingZone::referenceBuildingZone)
        .Field("loadingImage", &AdsBuildingZone::loadingImage)
        .Field("timeToActivate", &AdsBuildingZone::timeToActivate)
        .Field("soundManager", &AdsBuildingZone::soundManager)
        .Field("gUIManager", &AdsBuildingZone::gUIManager)
        .Method("_SetPlayerInside", &AdsBuildingZone::_SetPlayerInside)
        .Method("Build", &AdsBuildingZone::Build);
    TypeRegistry::Component<AdsBuildingZonesManager>("AdsBuildingZonesManager")
        .Field("adsZonePrefab", &AdsBuildingZonesManager::adsZonePrefab)
        .Field("referenceZones", &AdsBuildingZonesManager::referenceZones);
    using P = PremiumRoomAdsUI;
    // The press and the two successes have entries of their own; data that wires the build button
    // has to name the press, not an outcome.
    TypeRegistry::Component<P>("PremiumRoomAdsUI")
        .Field("panel", &P::panel)
        .Field("panelAnim", &P::panelAnim)
        .Field("premiumPreview", &P::premiumPreview)
        .Field("basicPreview", &P::basicPreview)
        .Field("hardCurrencyButton", &P::hardCurrencyButton)
        .Field("adsPlacement", &P::adsPlacement)
        .Method("_OnAdsBuildPress", &P::_OnAdsBuildPress)
        .Method("_OnShowAdsSuccess", &P::_OnShowAdsSuccess)
        .Method("_OnGemsBuildSuccess", &P::_OnGemsBuildSuccess)
        .Method("HidePanel", &P::HidePanel)
        .Method("SendAnalytics_PopupAction_Click", &P::SendAnalytics_PopupAction_Click);
}

void RegisterPrices() {
    // Nothing here checks the two bounds against each other, so level data has to keep the minimum
    // at or below the maximum.
    TypeRegistry::Component<PriceMonitor>("PriceMonitor")
        .Field("buildingZones", &PriceMonitor::buildingZones)
        .Field("maxAllowedValue", &PriceMonitor::maxAllowedValue)
        .Field("minAllowedValue", &PriceMonitor::minAllowedValue);
}

// Least forms of the collectibles event that the zones call. Their own registrations, once they
// exist, must run first (the first registration of a name stays).
void RegisterNeighbours() {
    // This is the badge that BuildingZone::SetEvents shows, hides and fills through SetHolder with
    // an icon and a count.
    TypeRegistry::Component<GC_BuildingZoneHolder>("GC_BuildingZoneHolder")
        .Field("_itemImage", &GC_BuildingZoneHolder::_itemImage)
        .Field("_itemCountText", &GC_BuildingZoneHolder::_itemCountText);
}

} // namespace

// Has to run before level data that names these types is read. A fuller registration of a
// neighbour type must come before this whole call, not merely before its last line, because an
// entry made here would already hold the name.
void RegisterBuildTypes() {
    RegisterAssets();
    RegisterZone();
    RegisterMenu();
    RegisterAdsZones();
    RegisterPrices();
    RegisterNeighbours();
}

// The advert pad on a watched screen zone: placed 5 s after a free screen (also after a load that
// replays one), never for the premium screen, one pad per zone; standing on it 0.8 s (walking or
// not) opens the premium-room panel; its success shows the zone, switches the pad off and applies
// the premium screen 0.5 s later without a level; reports follow what paid.

#include "game/player/AdsBuildingZone.h"
#include "game/player/AdsBuildingZonesManager.h"
#include "game/player/CameraControl.h"
#include "game/player/PremiumRoomAdsUI.h"
#include "game/state/SaveLoadSystem.h"
#include "game/ui/HardCurrencyButton.h"
#include "platform/core/Find.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "tests/game/player/ZoneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using zonetest::ZoneWorld;

// Returns a JSON fragment that starts with a comma, because it is appended to a list of objects
// that already has entries. Both ways of paying end in the same component: the gems button's
// OnSuccess calls _OnGemsBuildSuccess and the advert trigger's OnShowSuccess calls
// _OnShowAdsSuccess. The panel starts inactive, so PanelOpen is false until a pad opens it. The
// tests find objects by name, while the JSON links them by id.
std::string AdsObjects() {
    return R"(, {"id": "hallTarget", "name": "HallTarget", "parent": "Hall"},
      {"id": "adsZones", "name": "AdsZones", "components": [{"type": "AdsBuildingZonesManager", "fields": {
         "adsZonePrefab": {"$template": "TestAdsPad"}, "referenceZones": [{"$ref": "Hall"}]}}]},
      {"id": "premium", "name": "PremiumRoom", "components": [{"type": "PremiumRoomAdsUI", "fields": {
         "panel": {"$ref": "premiumPanel"}, "hardCurrencyButton": {"$ref": "premiumGems"}}}]},
      {"id": "premiumPanel", "name": "PremiumPanel", "parent": "premium", "active": false},
      {"id": "premiumGems", "name": "PremiumGems", "parent": "premiumPanel", "components": [{"type": "HardCurrencyButton", "fields": {
         "needAmount": 7, "OnSuccess": [{"target": "premium", "component": "PremiumRoomAdsUI", "method": "_OnGemsBuildSuccess"}]}}]},
      {"id": "rewarded", "name": "Rewarded", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "rewardRoom", "name": "RewardRoom", "parent": "rewarded", "components": [{"type": "RewardedAdvTrigger", "fields": {
         "RewardedAdsType": "PremiumRoomBuild",
         "OnShowSuccess": [{"target": "premium", "component": "PremiumRoomAdsUI", "method": "_OnShowAdsSuccess"}]}}]},
      {"id": "cam", "name": "Cam", "components": [{"type": "CameraControl"}]})";
}

class AdsZones : public ::testing::Test {
protected:
    // The pad's template is registered here, before a test enters the level, under the name that
    // the manager's adsZonePrefab field uses. EXPECT_TRUE is used because gtest's ASSERT macros
    // cannot be used in a constructor.
    AdsZones()
        : zones(zonetest::Zone("Hall", 100,
                               zonetest::ScreenStage() + R"(, "cameraTarget": {"$ref": "hallTarget"})") +
                zonetest::Looks() + AdsObjects()) {
        std::string error;
        EXPECT_TRUE(engine::TemplateLibrary::AddFromText("TestAdsPad", R"({"objects": [
          {"id": "pad", "name": "AdsPad", "components": [{"type": "AdsBuildingZone", "fields": {"loadingImage": {"$ref": "fill"}}}]},
          {"id": "fill", "name": "Fill", "parent": "pad", "components": [{"type": "Image"}]}]})",
                                                         error))
            << error;
    }

    // Enters the level and builds the hall; the zone waits at level 0 for its first screen.
    void Build() {
        zones.Enter();
        ZoneWorld::SetCash(100);
        hall = &zones.Zone("Hall");
        // Moved off the origin, so that a pad left at the default position would fail the position
        // check.
        hall->transform().SetPosition(engine::Vector3(4, 0, 2));
        hall->_SetPlayerInside(true);
        zones.Frames(10);
        ASSERT_TRUE(hall->isBuildingBuilt);
    }

    // Counts pads that are switched off as well, since a used pad stays in the level inactive.
    // Pads already marked for destruction are left out, because they can still be found until the
    // engine removes them.
    static std::vector<AdsBuildingZone*> Pads() {
        std::vector<AdsBuildingZone*> out;
        for (AdsBuildingZone* pad : engine::FindObjectsOfType<AdsBuildingZone>(true))
            if (!pad->gameObject().destroyRequested()) out.push_back(pad);
        return out;
    }

    // Places the pad with a free screen and stands on it until the panel opens.
    AdsBuildingZone* OpenPanel() {
        // Variation 0 is a free screen. The waits are just past the limits: 5.1 s for the 5 s
        // delay and 0.9 s for the 0.8 s stay. A null result means there was not exactly one pad,
        // so callers must check it before use.
        hall->SelectVariationToBuild(0);
        zones.Seconds(5.1f);
        if (Pads().size() != 1) return nullptr;
        AdsBuildingZone* pad = Pads().front();
        pad->_SetPlayerInside(true);
        zones.Seconds(0.9f);
        return pad;
    }

    bool PanelOpen() const { return zonetest::FindNamed("PremiumPanel")->activeSelf(); }

    int PopupActions(const std::string& result) const {
        int n = 0;
        for (const engine::KitCall& call : zones.Events("popupAction"))
            if (ZoneWorld::Text(call, "popupName") == "premiumRoomsOpen" &&
                ZoneWorld::Text(call, "popupResult") == result)
                ++n;
        return n;
    }

    ZoneWorld zones;
    // Null until Build has run. It points at an object of the entered level, so a test that enters
    // again has to call Build again or look the zone up itself.
    BuildingZone* hall = nullptr;
};

TEST_F(AdsZones, FreeScreenPlacesOnePadFiveSecondsLaterOnTheZone) {
    Build();
    hall->SelectVariationToBuild(1);
    zones.Seconds(4.9f);
    EXPECT_TRUE(Pads().empty()) << "the pad waits 5 s of game time";
    zones.Seconds(0.2f);
    ASSERT_EQ(Pads().size(), 1u);
    AdsBuildingZone* pad = Pads().front();
    EXPECT_EQ(pad->referenceBuildingZone.get(), hall);
    EXPECT_EQ(pad->transform().position(), hall->transform().position());
    EXPECT_EQ(pad->transform().parent(), nullptr) << "the pad stands at the top of the level";
}

TEST_F(AdsZones, PremiumScreenThroughTheMenuPlacesNoPad) {
    Build();
    // Variation 2 is the premium screen. The 6 s go past the 5 s delay, so a pad that was merely
    // late would be seen.
    hall->SelectVariationToBuild(2);
    zones.Seconds(6.0f);
    EXPECT_TRUE(Pads().empty());
}

TEST_F(AdsZones, RepeatedFreeUpgradesKeepOnePad) {
    Build();
    hall->SelectVariationToBuild(0);
    zones.Seconds(1.0f);
    // The first spawn is due at 5 s and this upgrade's spawn at 6 s, so both are pending together.
    // The later upgrade covers the other case, where a pad already stands when a spawn is asked
    // for.
    hall->UpgradeIt(1, false, false);
    zones.Seconds(5.0f);
    EXPECT_EQ(Pads().size(), 1u) << "two spawns pending for one zone";
    hall->UpgradeIt(0, false, false);
    zones.Seconds(6.0f);
    EXPECT_EQ(Pads().size(), 1u) << "a zone that has a pad keeps it";
}

TEST_F(AdsZones, LoadReplaysTheStoredScreenAndItsPad) {
    struct Case {
        const char* name;
        int variation;
        size_t pads;
    };
    for (const Case c : {Case{"classic", 0, 1}, Case{"wide", 1, 1}, Case{"premium", 2, 0}}) {
        SCOPED_TRACE(c.name);
        zones.Enter();
        // The first Enter only serves to get the zone's key. The prefs are then written as for a
        // built hall with its first screen chosen, and the second Enter has to rebuild that state
        // from them.
        const std::string key = zones.Zone("Hall").Key("");
        PlayerPrefs::SetInt(key + "_CurLevel", 1);
        PlayerPrefs::SetInt(key + "_CurPrice", 0);
        PlayerPrefs::SetInt(key + "_CurVariation", c.variation);
        PlayerPrefs::SetInt(key + "_Built", 1);
        PlayerPrefs::SetInt(key + "_Active", 0);
        zones.Enter();
        EXPECT_EQ(zones.Zone("Hall").curVariation, c.variation);
        // The replayed screen starts the 5 s wait afresh, so right after the load there is no pad,
        // not even one from the previous case.
        EXPECT_TRUE(Pads().empty());
        zones.Seconds(5.1f);
        EXPECT_EQ(Pads().size(), c.pads);
    }
}

TEST_F(AdsZones, StandingOrWalkingOnThePadOpensThePanelAfterItsTime) {
    Build();
    hall->SelectVariationToBuild(0);
    zones.Seconds(5.1f);
    ASSERT_EQ(Pads().size(), 1u);
    AdsBuildingZone* pad = Pads().front();
    PlayerController::instance->moveDirection = engine::Vector3(1, 0, 0); // walking across
    pad->_SetPlayerInside(true);
    zones.Seconds(0.5f);
    EXPECT_FALSE(PanelOpen());
    // The fill is the share of the stay already served: 0.5 / 0.8 = 0.625. The tolerance leaves
    // room for the time being counted in whole frames.
    EXPECT_NEAR(pad->loadingImage->fillAmount(), 0.5f / 0.8f, 0.05f);
    zones.Seconds(0.35f);
    EXPECT_TRUE(PanelOpen()) << "walking does not hold the pad";
    EXPECT_EQ(PremiumRoomAdsUI::instance->currentBZ.get(), pad);
    EXPECT_EQ(PopupActions("open"), 1);

    PremiumRoomAdsUI::instance->HidePanel();
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(PopupActions("close"), 1);
    // The player is still inside here. Closing the panel does not restart the count; only leaving
    // and entering again does.
    zones.Seconds(2.0f);
    EXPECT_FALSE(PanelOpen()) << "the panel shows once per stay";
    pad->_SetPlayerInside(false);
    EXPECT_EQ(pad->loadingImage->fillAmount(), 0.0f);
    pad->_SetPlayerInside(true);
    zones.Seconds(0.85f);
    EXPECT_TRUE(PanelOpen()) << "entering again starts over";
    EXPECT_EQ(PopupActions("open"), 2);
}

TEST_F(AdsZones, SuccessShowsTheZoneAndAppliesThePremiumScreenWithoutALevel) {
    Build();
    AdsBuildingZone* pad = OpenPanel();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(PanelOpen());
    const int stars = ProgressManager::starsAmount;
    ASSERT_EQ(hall->curLevel, 1);

    PremiumRoomAdsUI::instance->_OnAdsBuildPress(true); // a coupon counts as watched at once
    zones.Frames(2);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(pad->gameObject().activeSelf());
    ASSERT_NE(CameraControl::instance.get(), nullptr);
    EXPECT_FALSE(CameraControl::instance->hasFinished) << "the camera shows the zone";
    // Together with the two frames above this is still under the 0.5 s delay, so the old screen
    // must remain. The next 0.2 s carry it past the delay.
    zones.Seconds(0.4f);
    EXPECT_EQ(hall->curVariation, 0);
    zones.Seconds(0.2f);
    EXPECT_EQ(hall->curVariation, 2);
    EXPECT_EQ(hall->curLevel, 1) << "the advert upgrade keeps the level";
    EXPECT_EQ(ProgressManager::starsAmount, stars + 3);
    // The zone already has variation 2 by now, so this second success must add no stars. The 1 s
    // wait covers the delay that a second upgrade would need.
    PremiumRoomAdsUI::instance->_OnShowAdsSuccess(); // a second reward of a double press
    zones.Seconds(1.0f);
    EXPECT_EQ(ProgressManager::starsAmount, stars + 3) << "the premium screen is sold once";
    EXPECT_TRUE(zonetest::FindNamed("Look2")->activeSelf());
    // The prefs are read only after a save, to show that the kept level and the new variation are
    // what a later load will find.
    SaveLoadSystem::instance->TrySave();
    EXPECT_EQ(PlayerPrefs::GetInt(hall->Key("_CurLevel")), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(hall->Key("_CurVariation")), 2);
    zones.Seconds(6.0f);
    // The one pad counted is the used pad, switched off but still in the level. A new pad would
    // make it two.
    EXPECT_EQ(Pads().size(), 1u) << "variation 2 places no new pad";
}

TEST_F(AdsZones, OnlyTheGemsButtonReportsGemsSpent) {
    struct Case {
        const char* name;
        int means; // 0 gems, 1 advert, 2 coupon
        size_t gemsReports;
    };
    for (const Case c : {Case{"gems", 0, 1}, Case{"advert", 1, 0}, Case{"coupon", 2, 0}}) {
        SCOPED_TRACE(c.name);
        // The cases share one world. Without this the next Build would load the hall already
        // built, and without clearing the calls the reports of the earlier case would be counted
        // again.
        PlayerPrefs::DeleteAll();
        zones.world.kit->ClearCalls();
        Build();
        ASSERT_NE(OpenPanel(), nullptr);
        EconomicManager::AddCurrency(CurrencyType::gems, 20);
        // Gems go through the real button, which takes the price and then fires OnSuccess. The
        // other two go through the panel's advert press, where true means a coupon.
        if (c.means == 0) {
            zonetest::FindNamed("PremiumGems")->GetComponent<HardCurrencyButton>()->_OnClick();
        } else {
            PremiumRoomAdsUI::instance->_OnAdsBuildPress(c.means == 2);
        }
        zones.Seconds(1.0f);
        EXPECT_EQ(hall->curVariation, 2);
        std::vector<engine::KitCall> gems;
        // Filtered by currency, because other spending is reported under the same event name.
        for (const engine::KitCall& call : zones.Events("spentTransaction"))
            if (ZoneWorld::Text(call, "currencyName") == "gems") gems.push_back(call);
        ASSERT_EQ(gems.size(), c.gemsReports);
        if (!gems.empty()) {
            EXPECT_EQ(ZoneWorld::Text(gems[0], "amount"), "7");
            EXPECT_EQ(ZoneWorld::Text(gems[0], "category"), "roomUnlocked");
        }
        EXPECT_EQ(PopupActions("close"), 1) << "the success closes the panel with one report";
    }
}

TEST_F(AdsZones, LeftoverPadOfAPremiumZoneGoesAwayWithoutSellingIt) {
    Build();
    hall->SelectVariationToBuild(0);
    zones.Seconds(5.1f);
    ASSERT_EQ(Pads().size(), 1u);
    hall->BuildPremiumVariationByAds(); // bought elsewhere while the pad stood
    // Read after the purchase, so the comparison at the end shows only what stepping on the pad
    // adds.
    const int stars = ProgressManager::starsAmount;
    Pads().front()->_SetPlayerInside(true);
    zones.Seconds(1.0f);
    EXPECT_FALSE(PanelOpen());
    // Pads also lists inactive pads, so an empty list means this pad was destroyed and not merely
    // switched off as after a sale.
    EXPECT_TRUE(Pads().empty());
    EXPECT_EQ(ProgressManager::starsAmount, stars);
}

} // namespace

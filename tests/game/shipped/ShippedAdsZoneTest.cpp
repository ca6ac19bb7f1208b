// The first cinema's advert pad, played through its screens: the hall's first free screen places
// the pad on the screen zone, standing on it opens the premium-room panel with its texts, and
// the panel's advert button (the local kit's advert succeeds) brings the premium screen.

#include "game/player/AdsBuildingZone.h"
#include "game/player/BuildingZone.h"
#include "game/ui/StationLabel.h"
#include "platform/core/Find.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/shipped/ShippedGame.h"
#include "tools/debug/DebugManager.h"

#include <gtest/gtest.h>

namespace {

using shippedtest::FindActive;
using shippedtest::ShippedGame;

// Clicks at the middle of `button` and tells whether the click reached it.
bool Click(engine::GameObject& button) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&button.transform());
    if (!rect || !button.activeInHierarchy()) return false;
    const auto hits = engine::EventSystem::Of().RaycastAll(rect->ScreenRect().center());
    if (hits.empty() || hits.front().gameObject.get() != &button) return false;
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
    return true;
}

std::string TextOf(const engine::GameObject& panel, const std::string& path) {
    const engine::Transform* t = panel.transform().Find(path);
    const engine::Text* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}

// Game time runs slower than real time while frames are long; the pad's waits are game time.
void GameSeconds(ShippedGame& game, float seconds) {
    const float until = engine::Time::time + seconds;
    game.engine.RunUntil([until] { return engine::Time::time >= until; }, 60 * 60);
}

TEST(ShippedAdsZone, FreeScreenPlacesThePadWhosePanelSellsThePremiumScreen) {
    ShippedGame game("adszone");
    game.EnterFirstCinema();
    // The test stands the player still for long: an idle interstitial's reward window would
    // cover the panel.
    ASSERT_TRUE(DebugManager::instance);
    DebugManager::instance->RemoveInterAndBannerAds = true;
    game.engine.RunRealSeconds(9.0f); // past the loading screen and the first-run cut-scene
    BuildingZone* zone = nullptr;
    for (BuildingZone* z : engine::FindObjectsOfType<BuildingZone>(true))
        if (z->gameObject().name() == "Zone_Screen1") zone = z;
    ASSERT_NE(zone, nullptr);
    zone->Build(false);
    zone->SelectVariationToBuild(0);
    GameSeconds(game, 5.2f);

    const auto pads = engine::FindObjectsOfType<AdsBuildingZone>(false);
    ASSERT_EQ(pads.size(), 1u);
    AdsBuildingZone& pad = *pads.front();
    EXPECT_EQ(pad.referenceBuildingZone.get(), zone);
    ASSERT_NE(pad.GetComponent<StationLabel>(), nullptr);
    EXPECT_EQ(pad.GetComponent<StationLabel>()->Text(), "Premium screen")
        << "the window draws the pad by its label";

    pad._SetPlayerInside(true);
    GameSeconds(game, 1.0f);
    engine::GameObject* panel = FindActive("PremiumRoomPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(*panel, "Title"), "Premium screen");
    EXPECT_EQ(TextOf(*panel, "Hint"), "Give this hall the premium screen.");
    EXPECT_EQ(TextOf(*panel, "AdvertButton/Label"), "Watch an advert");
    EXPECT_EQ(TextOf(*panel, "GemsButton/Price"), "15");
    EXPECT_EQ(TextOf(*panel, "CloseButton/Label"), "Close");

    engine::Transform* advert = panel->transform().Find("AdvertButton");
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(Click(advert->gameObject())) << "the panel's own advert button takes the click";
    game.engine.RunRealSeconds(3.0f); // the local kit's advert
    GameSeconds(game, 1.0f);
    EXPECT_EQ(FindActive("PremiumRoomPanel"), nullptr);
    EXPECT_FALSE(pad.gameObject().activeSelf());
    EXPECT_EQ(zone->curVariation, 2);
    EXPECT_EQ(zone->curLevel, 1);
}

} // namespace

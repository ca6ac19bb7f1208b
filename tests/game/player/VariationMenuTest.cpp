// The upgrade menu over a built screen zone: the cards it fills and the first-time hand, a free
// choice (stars, objects, level, the close 1.5 s later), the premium screen bought with gems
// through its price button, previews that swap the world's objects back and forth, and cards
// or indices that name variations the stage does not have.

#include "game/state/SaveLoadSystem.h"
#include "game/ui/HardCurrencyButton.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/game/player/ZoneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PlayerPrefs;
using zonetest::ZoneWorld;

// Also finds inactive objects, which the tests need: the panel, looks, hands and selectors all
// start inactive.
engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = zonetest::FindNamed(name);
    if (!found) ADD_FAILURE() << "no object " << name;
    return *found;
}

// Base for the menu tests: a hall priced 100 whose stage offers screen variations, the objects
// those variations show, and a menu with three cards. A test calls BuildAndOpen first, unless it
// has to prepare saved data or a log capture before the level starts.
class VariationMenu : public ::testing::Test {
protected:
    // `stage` is JSON text that begins with a comma and is appended to the hall's fields; a
    // subclass passes another one to change the variations while the menu keeps its three cards.
    explicit VariationMenu(const std::string& stage = zonetest::ScreenStage())
        : zones(zonetest::Zone("Hall", 100, stage) + zonetest::Looks() + zonetest::Menu()) {}

    // Builds the hall and waits until the menu has opened.
    void BuildAndOpen() {
        zones.Enter();
        // Exactly the hall's price, so standing inside for the ten frames below can pay for it in
        // full.
        ZoneWorld::SetCash(100);
        hall = &zones.Zone("Hall");
        hall->_SetPlayerInside(true);
        zones.Frames(10);
        ASSERT_TRUE(hall->isBuildingBuilt);
        // The menu opens some time after the building is finished, so the wait comes before the
        // instance is used.
        zones.Seconds(0.8f);
        menu = BuildingVariationUI::instance.get();
        ASSERT_NE(menu, nullptr);
    }

    // Owns the level; the two pointers below only refer into it and stay null until BuildAndOpen
    // has run.
    ZoneWorld zones;
    BuildingZone* hall = nullptr;
    BuildingVariationUI* menu = nullptr;
};

TEST_F(VariationMenu, OpensWithFilledCardsAndFirstTimeHand) {
    BuildAndOpen();
    EXPECT_TRUE(hall->upgradeMenuActive);
    EXPECT_TRUE(Object("Panel").activeSelf());
    EXPECT_FALSE(Object("MainHolder").activeSelf()) << "the GUI hub's main widgets hide";
    // Card 1 shows the cash bonus of Var1, which is 7, and the gems button of card 2 takes the
    // price of Var2, which is 12.
    EXPECT_EQ(Object("Card1").GetComponent<engine::Text>()->text, "+7");
    EXPECT_EQ(Object("Gems2").GetComponent<HardCurrencyButton>()->needAmount, 12);
    EXPECT_TRUE(Object("Hand0").activeSelf());
    // Saved as soon as the hand has been shown, so a later menu does not show it again.
    EXPECT_EQ(PlayerPrefs::GetInt(BuildingVariationUI::TutorialKey), 1);
    const auto opened = zones.Events("popupAction");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(ZoneWorld::Text(opened.back(), "popupName"), "UpgradeScreen1");
}

TEST_F(VariationMenu, FreeChoiceGrantsStarsAndClosesLater) {
    BuildAndOpen();
    menu->_SelectVariation(0);
    EXPECT_EQ(hall->curLevel, 1);
    EXPECT_EQ(hall->curVariation, 0);
    EXPECT_FALSE(hall->upgradeMenuActive);
    EXPECT_EQ(ProgressManager::starsAmount, 1);
    EXPECT_TRUE(Object("Look0").activeSelf());
    // The choice is applied at once but the panel stays up for a while; it stops taking input so
    // that nothing more can be picked meanwhile.
    EXPECT_FALSE(Object("Panel").GetComponent<engine::CanvasGroup>()->interactable);
    // 84 frames at 60 per second, short of the 90 that make 1.5 s; the 12 frames that follow reach
    // 96.
    zones.Seconds(1.4f);
    EXPECT_TRUE(Object("Panel").activeSelf());
    zones.Seconds(0.2f);
    EXPECT_FALSE(Object("Panel").activeSelf());
    EXPECT_TRUE(Object("MainHolder").activeSelf());
    EXPECT_EQ(ZoneWorld::Text(zones.Events("popupAction").back(), "popupResult"), "accepted_used_Free");
}

TEST_F(VariationMenu, PremiumScreenBoughtWithGems) {
    BuildAndOpen();
    EconomicManager::AddCurrency(CurrencyType::gems, 20);
    // Read after the top-up, so the later check sees the purchase alone, whatever the wallet held
    // before.
    const int32_t gems = EconomicManager::gemsAmount();
    HardCurrencyButton& button = *Object("Gems2").GetComponent<HardCurrencyButton>();
    // The level text connects nothing to this button, so the test does: the click charges the
    // gems, and success then applies the premium variation.
    button.OnSuccess.AddListener([this] { menu->_Screen_RewardGems(); });
    button._OnClick();
    EXPECT_EQ(EconomicManager::gemsAmount(), gems - 12);
    EXPECT_EQ(hall->curVariation, 2);
    EXPECT_EQ(hall->curLevel, 1);
    EXPECT_EQ(ProgressManager::starsAmount, 3);
    EXPECT_TRUE(Object("Look2").activeSelf());
    const auto spent = zones.Events("spentTransaction");
    ASSERT_FALSE(spent.empty());
    EXPECT_EQ(ZoneWorld::Text(spent.back(), "currencyName"), "gems");
    EXPECT_EQ(ZoneWorld::Text(spent.back(), "amount"), "12");
    EXPECT_EQ(ZoneWorld::Text(spent.back(), "category"), "upgradesVariation");
    EXPECT_EQ(ZoneWorld::Text(zones.Events("popupAction").back(), "popupResult"), "accepted_used_Gems");
}

TEST_F(VariationMenu, PreviewShowsVariationAndPutsTheOtherBack) {
    BuildAndOpen();
    menu->_PreviewVariation(1);
    EXPECT_TRUE(Object("Look1").activeSelf());
    EXPECT_FALSE(Object("Look0").activeSelf());
    EXPECT_TRUE(Object("Sel1").activeSelf());
    EXPECT_FALSE(Object("Sel0").activeSelf());
    EXPECT_FALSE(Object("Hand0").activeSelf()) << "a preview hides the tutorial hand";
    const auto clicks = zones.Events("ui_Interaction");
    ASSERT_FALSE(clicks.empty());
    // The reported number counts from 1, so index 1 appears as 2; the prefix is the hall's
    // transaction source.
    EXPECT_EQ(ZoneWorld::Text(clicks.back(), "buttonName"), "Screen1previewVariation_2");

    // Going back works through the variation's own lists: Var0 enables look0 and disables look1
    // and look2.
    menu->_PreviewVariation(0);
    EXPECT_TRUE(Object("Look0").activeSelf());
    EXPECT_FALSE(Object("Look1").activeSelf());
    EXPECT_TRUE(Object("Sel0").activeSelf());
    EXPECT_FALSE(Object("Sel1").activeSelf());
    EXPECT_EQ(hall->curLevel, 0) << "a preview applies nothing";
    EXPECT_EQ(ProgressManager::starsAmount, 0);
}

TEST_F(VariationMenu, HandShowsOnlyOnFirstMenuEver) {
    // Written before the level is entered, as if an earlier session had already shown the hand.
    PlayerPrefs::SetInt(BuildingVariationUI::TutorialKey, 1);
    BuildAndOpen();
    EXPECT_FALSE(Object("Hand0").activeSelf());
}

// A stage with two variations under the same three-card menu, so card 2 and index 2 have nothing
// behind them.
class ShortStageMenu : public VariationMenu {
protected:
    ShortStageMenu()
        : VariationMenu(R"(, "UpgradeObjects": [{"variations": [
            {"variationData": {"$asset": "Var0"}, "objectsToEnable": [{"$ref": "look0"}]},
            {"variationData": {"$asset": "Var1"}, "objectsToEnable": [{"$ref": "look1"}]}]}])") {}
};

TEST_F(ShortStageMenu, CardsAndIndicesBeyondVariationsLogAndDoNothing) {
    // Created before the menu opens, because the message about the card count is logged while it
    // opens.
    engine::LogCapture log;
    BuildAndOpen();
    EXPECT_TRUE(Object("Panel").activeSelf()) << "the menu opens with the two cards it can fill";
    EXPECT_TRUE(log.ContainsFragment("3 cards for 2 variations"));
    // The first index out of range: with two variations only 0 and 1 exist.
    menu->_PreviewVariation(2);
    EXPECT_TRUE(log.Contains("PreviewVariation is ERROR!"));
    menu->_Screen_RewardGems();
    EXPECT_EQ(hall->curLevel, 0) << "no premium screen to apply";
    EXPECT_EQ(ProgressManager::starsAmount, 0);
}

} // namespace

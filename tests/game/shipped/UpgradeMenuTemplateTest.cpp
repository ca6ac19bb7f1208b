// The shipped upgrade menu (data/templates/UpgradeMenu.json) on a heads-up canvas and the shipped
// screen zone (data/templates/ScreenZone.json) placed over the shipped cinema hall the way
// Level_1 places them: building the zone opens the menu with its cards filled from the variation
// records; the free card, the gems button and the advert button each switch the hall's screens,
// raise the projector and grant the variation's stars; a chosen menu takes no second choice.

#include "game/player/BuildingZone.h"
#include "game/state/EconomicManager.h"
#include "game/state/ProgressManager.h"
#include "game/ui/BuildingVariationUI.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/venue/Projector.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"
#include "tests/game/player/ZoneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zonetest::ZoneWorld;

// The variation records a level with the screen zone ships (data/assets/VariationData_Screen_*).
void LoadScreenVariations() {
    // Classic and Wide cost no crystals, while Premium asks for 15. The cash and star bonuses
    // differ from record to record, so a card filled from the wrong record shows a wrong number.
    gametest::GameWorld::LoadAsset(R"({"type": "VariationData", "name": "VariationData_Screen_Classic",
        "fields": {"icon": "screen_classic", "cashBonus": 5, "starBonus": 1, "crystalsPrice": 0}})");
    gametest::GameWorld::LoadAsset(R"({"type": "VariationData", "name": "VariationData_Screen_Wide",
        "fields": {"icon": "screen_wide", "cashBonus": 7, "starBonus": 2, "crystalsPrice": 0}})");
    gametest::GameWorld::LoadAsset(R"({"type": "VariationData", "name": "VariationData_Screen_Premium",
        "fields": {"icon": "screen_premium", "cashBonus": 10, "starBonus": 3, "crystalsPrice": 15}})");
}

// The objects Level_1 adds for the menu and the screen zone, written as the level writes them.
std::string ScreenObjects() {
    // A pattern for one variation. %N% stands both in the asset name and in the object id, so
    // "Wide" gives VariationData_Screen_Wide and hall1ScreenWide; %OFF% takes the list of screens
    // to switch off.
    const std::string variation = R"({"variationData": {"$asset": "VariationData_Screen_%N%"},
        "objectsToEnable": [{"$ref": "hall1Screen%N%"}],
        "objectsToDisable": [%OFF%], "actionTypes": ["ProjectorUpgrade"]})";
    auto make = [&variation](const std::string& name, const std::string& off) {
        std::string v = variation;
        // Each search starts again from the front, which ends only because the inserted name never
        // contains %N% itself.
        for (size_t at; (at = v.find("%N%")) != std::string::npos;)
            v.replace(at, 3, name);
        // The marker %OFF% is 5 characters long and occurs once. A changed marker needs its new
        // length here, just as the 3 above belongs to %N%.
        v.replace(v.find("%OFF%"), 5, off);
        return v;
    };
    // The order here fixes the indices that the tests use: 0 is Classic, 1 is Wide, 2 is Premium,
    // for the cards as well as for curVariation. Each entry switches off the plain screen and both
    // other variations, so one screen stays on whichever is chosen and whatever was shown before.
    const std::string stage =
        make("Classic",
             R"({"$ref": "hall1ScreenPlain"}, {"$ref": "hall1ScreenWide"}, {"$ref": "hall1ScreenPremium"})") +
        ", " +
        make(
            "Wide",
            R"({"$ref": "hall1ScreenPlain"}, {"$ref": "hall1ScreenClassic"}, {"$ref": "hall1ScreenPremium"})") +
        ", " +
        make("Premium",
             R"({"$ref": "hall1ScreenPlain"}, {"$ref": "hall1ScreenClassic"}, {"$ref": "hall1ScreenWide"})");
    // The text opens with a comma because it continues a list of objects begun elsewhere. The
    // plain screen starts switched on and the three variations start inactive. The hall's
    // projector is renamed by an override, and the zone refers to it by that new name. The advert
    // trigger passes 2 to the menu, the index of Premium, so reordering the variations means
    // changing that argument too.
    return R"(,
      {"id": "hud", "name": "HUD", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}}, {"type": "GraphicRaycaster"}]},
      {"id": "upgradeMenu", "template": "UpgradeMenu", "parent": "hud"},
      {"id": "rewarded", "name": "RewardedAdvManager", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "rewardUpgradeScreen", "name": "Reward_Upgrade_Screen", "parent": "rewarded", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "Upgrade_Screen", "OnShowSuccess": [
           {"target": "upgradeMenu", "component": "BuildingVariationUI", "method": "_Screen_RewardAds", "arg": 2}]}}]},
      {"id": "hall1", "name": "CinemaHall_1", "template": "CinemaHall", "transform": {"position": [12, 0, 8]},
       "overrides": [{"path": "Projector", "name": "CinemaHall_1_Projector"}]},
      {"id": "hall1ScreenPlain", "name": "Screen_Plain", "parent": "hall1", "transform": {"position": [0, 1.5, -1.5]},
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "Screen"}}]},
      {"id": "hall1ScreenClassic", "name": "Screen_Classic", "parent": "hall1", "active": false, "transform": {"position": [0, 1.5, -1.5]},
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "Screen"}}]},
      {"id": "hall1ScreenWide", "name": "Screen_Wide", "parent": "hall1", "active": false, "transform": {"position": [0, 1.5, -1.5], "scale": [1.4, 1, 1]},
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "Screen"}}]},
      {"id": "hall1ScreenPremium", "name": "Screen_Premium", "parent": "hall1", "active": false, "transform": {"position": [0, 1.5, -1.5], "scale": [1.6, 1.2, 1]},
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "Screen"}}]},
      {"id": "zoneScreen1", "name": "Zone_Screen1", "template": "ScreenZone", "transform": {"position": [12, 0, 4.5]},
       "overrides": [{"type": "BuildingZone", "fields": {
         "projector": {"$ref": "hall1/CinemaHall_1_Projector"},
         "UpgradeObjects": [{"variations": [)" +
           stage + R"(]}]}}]})";
}

// Screens() asks for screens that are switched off, so the lookup behind this has to find inactive
// objects as well.
engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = zonetest::FindNamed(name);
    if (!found) ADD_FAILURE() << "no object " << name;
    return *found;
}

// Holds a level with the hall, the zone and the menu. A test calls BuildAndOpen() first, since
// that enters the level and sets the zone pointer the other helpers and checks rely on.
class UpgradeMenuTemplate : public ::testing::Test {
protected:
    // The level text is handed to the fixture first and the records are loaded afterwards. That
    // order works because the level is entered later, in BuildAndOpen(), when the records its
    // $asset entries name are already there.
    UpgradeMenuTemplate() : zones(ScreenObjects()) { LoadScreenVariations(); }

    // Pays the zone's price standing on it and waits for the menu to pop.
    void BuildAndOpen() {
        zones.Enter();
        // The capture begins after the level is entered, so messages from loading it stay out of
        // the check for warnings in the free card test.
        flow = std::make_unique<engine::LogCapture>(); // what the building and the menu log
        zone = &zones.Zone("Zone_Screen1");
        ASSERT_EQ(zone->totalPrice, 250);
        ASSERT_NE(zone->projector.get(), nullptr) << "the hall's renamed projector";
        // The cash equals the price of 250 exactly, so the building can finish only if the whole
        // amount is accepted.
        ZoneWorld::SetCash(250);
        zone->_SetPlayerInside(true);
        // Payment runs over frames while the player stands inside, hence the 20 frames before the
        // zone counts as built. The menu then opens with a delay, covered by the 0.8 seconds
        // below.
        zones.Frames(20);
        ASSERT_TRUE(zone->isBuildingBuilt);
        zones.Seconds(0.8f);
        ASSERT_TRUE(zone->upgradeMenuActive);
        ASSERT_TRUE(Panel().activeSelf());
    }

    engine::GameObject& Panel() const { return Object("ScreensPanel"); }
    // Finds a button by its path below the panel: card 2 with "GemsButton" becomes
    // "Card2/GemsButton".
    engine::Button& CardButton(int card, const std::string& name) const {
        engine::Transform* found = Panel().transform().Find("Card" + std::to_string(card) + "/" + name);
        EXPECT_NE(found, nullptr) << "Card" << card << "/" << name;
        return *found->gameObject().GetComponent<engine::Button>();
    }
    std::string CardText(int card, const std::string& name) const {
        engine::Transform* found = Panel().transform().Find("Card" + std::to_string(card) + "/" + name);
        return found ? found->gameObject().GetComponent<engine::Text>()->text : "<none>";
    }
    // Which of the hall's four screens are switched on, as "PCWR" letters.
    static std::string Screens() {
        // Comparing the whole string checks both sides at once: "W" means the wide screen is on
        // and the other three are off, while a forgotten switch would show up as "PW".
        std::string on;
        // The two arrays are matched by index, so a new screen needs a name and a letter at the
        // same place, and a higher loop bound.
        const char* names[] = {"Screen_Plain", "Screen_Classic", "Screen_Wide", "Screen_Premium"};
        const char letters[] = {'P', 'C', 'W', 'R'};
        for (int i = 0; i < 4; ++i)
            if (Object(names[i]).activeSelf()) on += letters[i];
        return on;
    }
    // Goes through the zone, so it can be used only after BuildAndOpen() has set it.
    int ProjectorLevel() const { return zone->projector->level; }

    // Declared first and so destroyed last, after the log capture below.
    ZoneWorld zones;
    std::unique_ptr<engine::LogCapture> flow;
    // Points to a component of the loaded level and owns nothing.
    BuildingZone* zone = nullptr;
};

// Covers the state before any choice: where the menu hangs, what each card shows and that a
// preview alone has no lasting effect.
TEST_F(UpgradeMenuTemplate, TheMenuSitsOverTheHudAndFillsItsCardsFromTheRecords) {
    BuildAndOpen();
    engine::GameObject& menu = Object("UpgradeMenu");
    EXPECT_EQ(&menu.transform().parent()->gameObject(), &Object("HUD"));
    ASSERT_NE(menu.GetComponent<engine::Canvas>(), nullptr);
    // 10 is the sorting order given to the HUD canvas in ScreenObjects(), so the two numbers
    // belong together.
    EXPECT_GT(menu.GetComponent<engine::Canvas>()->effectiveSortingOrder(), 10) << "drawn above the HUD";
    EXPECT_NE(menu.GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(BuildingVariationUI::instance.get(), menu.GetComponent<BuildingVariationUI>());
    EXPECT_EQ(BuildingVariationUI::instance->previews.size(), 3u);

    // The texts come from the loaded records with a sign added: cashBonus 5 reads "+5", starBonus
    // 2 reads "x2" and crystalsPrice 15 reads "15".
    EXPECT_EQ(CardText(0, "CashBonus"), "+5");
    EXPECT_EQ(CardText(1, "StarBonus"), "x2");
    EXPECT_EQ(CardText(2, "StarBonus"), "x3");
    EXPECT_EQ(CardText(2, "GemsButton/Price"), "15");
    EXPECT_TRUE(Object("Card0").transform().Find("TutorialHand")->gameObject().activeSelf());
    EXPECT_TRUE(CardButton(2, "AdvertButton").gameObject().activeSelf()) << "no coupon: the advert shows";
    EXPECT_FALSE(Panel().transform().Find("Card2/CouponButton")->gameObject().activeSelf());
    EXPECT_EQ(Screens(), "P") << "nothing applied yet";

    // Previewing the wide screen shows it in the hall and marks its card; it applies nothing.
    ASSERT_TRUE(CardButton(1, "PreviewButton").Press());
    EXPECT_EQ(Screens(), "W");
    EXPECT_TRUE(Panel().transform().Find("Card1/Selector")->gameObject().activeSelf());
    // The zone's level and the stars tell a preview from a choice, because the screens in the hall
    // look the same after both.
    EXPECT_EQ(zone->curLevel, 0);
    EXPECT_EQ(ProgressManager::starsAmount, 0);
}

TEST_F(UpgradeMenuTemplate, TheFreeCardSwitchesTheScreenRaisesTheProjectorAndCloses) {
    BuildAndOpen();
    ASSERT_EQ(ProjectorLevel(), 0);
    ASSERT_TRUE(CardButton(0, "GetButton").Press());
    EXPECT_EQ(Screens(), "C");
    EXPECT_EQ(ProjectorLevel(), 1) << "upgradeLevel 2 sets the projector to 1";
    // Taking a card raises the zone from level 0 to 1 and stores the card's index, here 0 for
    // Classic. Its record's starBonus of 1 is the star counted below.
    EXPECT_EQ(zone->curLevel, 1);
    EXPECT_EQ(zone->curVariation, 0);
    EXPECT_EQ(ProgressManager::starsAmount, 1);
    // Pressed while the panel is still closing. A second card accepted now would overwrite
    // curVariation and grant its stars as well.
    EXPECT_FALSE(CardButton(1, "GetButton").Press()) << "a chosen menu takes no second choice";
    EXPECT_EQ(zone->curVariation, 0);
    // Closing takes time too, so the panel and the zone's flag are checked only after 1.6 seconds.
    zones.Seconds(1.6f);
    EXPECT_FALSE(Panel().activeSelf());
    EXPECT_FALSE(zone->upgradeMenuActive);
    // Nothing from paying for the zone to closing the menu may have logged an error or a warning;
    // the entry's own text is printed if one did.
    for (const engine::LogEntry& entry : flow->Entries())
        EXPECT_TRUE(entry.type != engine::LogType::Error && entry.type != engine::LogType::Warning)
            << entry.text;
}

TEST_F(UpgradeMenuTemplate, TheGemsButtonChargesThePremiumPriceAndAppliesThePremiumScreen) {
    BuildAndOpen();
    EconomicManager::AddCurrency(CurrencyType::gems, 20);
    // Read after the 20 gems are added, so the check is on the difference of 15 and doesn't depend
    // on how many gems the player starts with.
    const int32_t gems = EconomicManager::gemsAmount();
    ASSERT_TRUE(CardButton(2, "GemsButton").Press());
    EXPECT_EQ(EconomicManager::gemsAmount(), gems - 15);
    EXPECT_EQ(Screens(), "R");
    EXPECT_EQ(ProjectorLevel(), 1);
    // Index 2 is Premium, whose record gives the 3 stars expected below.
    EXPECT_EQ(zone->curVariation, 2);
    EXPECT_EQ(zone->curLevel, 1);
    EXPECT_EQ(ProgressManager::starsAmount, 3);
    const auto spent = zones.Events("spentTransaction");
    ASSERT_FALSE(spent.empty());
    // Building the zone may have sent a spending event of its own, so the last one is taken as
    // that of the gems.
    EXPECT_EQ(ZoneWorld::Text(spent.back(), "currencyName"), "gems");
    EXPECT_EQ(ZoneWorld::Text(spent.back(), "amount"), "15");
}

TEST_F(UpgradeMenuTemplate, TooFewGemsChangeNothing) {
    BuildAndOpen();
    // Empties the wallet first, so that the 14 added next is the exact balance, one short of the
    // price of 15.
    EconomicManager::TryTake(CurrencyType::gems, EconomicManager::gemsAmount());
    EconomicManager::AddCurrency(CurrencyType::gems, 14);
    CardButton(2, "GemsButton").Press();
    EXPECT_EQ(EconomicManager::gemsAmount(), 14);
    EXPECT_EQ(Screens(), "P");
    EXPECT_EQ(zone->curLevel, 0);
    // The menu has to stay open after a refused purchase, so the player can still take another
    // card.
    EXPECT_TRUE(Panel().activeSelf());
}

TEST_F(UpgradeMenuTemplate, TheAdvertButtonAppliesThePremiumScreenWhenTheAdvertPays) {
    // The advert answers with success after 0.5 seconds. The check straight after the press
    // therefore sees it still running, and the full second run later is enough for it to end.
    zones.world.kit->SetRewardedAnswer(engine::AdResult::Success, 0.5f);
    BuildAndOpen();
    ASSERT_TRUE(CardButton(2, "AdvertButton").Press());
    EXPECT_EQ(zones.world.kit->CountOf(engine::KitCallKind::ShowRewarded), 1);
    EXPECT_EQ(zone->curLevel, 0) << "nothing before the advert has paid";
    zones.world.engine.RunRealSeconds(1.0f);
    // The reward reaches the menu through the level's RewardedAdvTrigger, whose success list calls
    // _Screen_RewardAds with 2. The result has to match that of the gems button.
    EXPECT_EQ(Screens(), "R");
    EXPECT_EQ(zone->curVariation, 2);
    EXPECT_EQ(ProjectorLevel(), 1);
    EXPECT_EQ(ProgressManager::starsAmount, 3);
}

} // namespace

// The level-up window and the player-upgrade panel on a small cinema with a player, a price
// monitor of known reference price and the real rewarded-advert manager: the rewards of both
// blocks in a regular and an event level (credits and reports), two level-ups at once, the upgrade
// offered by level with its gem price, each upgrade handler, and the close with and without the
// building-variation panel open.

#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/state/EconomicManager.h"
#include "game/state/LevelUpManager.h"
#include "game/state/LevelUpReward.h"
#include "game/state/LevelingSystem.h"
#include "game/state/PlayerUpgradesManager.h"
#include "game/state/PriceMonitor.h"
#include "game/state/ProgressManager.h"
#include "game/state/ScreenUpgardesManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/BuildingVariationUI.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kitevents::Events;
using kitevents::Param;

namespace {

// Builds the JSON of an event with one listener. The argument is pasted in raw, so false, 2 and
// 0.5 become a JSON boolean or number, while a string would have to bring its own quotes. An empty
// argument leaves the key out, and the entry then holds target, component and method.
std::string Call(const std::string& target, const std::string& component, const std::string& method,
                 const std::string& arg = "") {
    return R"([{"target": ")" + target + R"(", "component": ")" + component + R"(", "method": ")" + method +
           "\"" + (arg.empty() ? "" : R"(, "arg": )" + arg) + "}]";
}

// The text starts with a comma, so it has to follow another object, and its parent "rewards" has
// to be in the same level. Child ids are made from the block's id: "normal" gives normalCash,
// normalGems, normalIcon and normalClaim, which the fields refer to. The claim text is the
// button's whole listener list as Call builds it.
std::string Block(const std::string& id, const std::string& claim) {
    return R"(,
      {"id": ")" +
           id + R"(", "name": ")" + id +
           R"(", "parent": "rewards", "components": [{"type": "LevelUpReward", "fields": {
         "cashAmountText": {"$ref": ")" +
           id + R"(Cash"}, "gemsAmountText": {"$ref": ")" + id + R"(Gems"},
         "gemsProjectiles": {"$ref": ")" +
           id + R"(Icon"}, "claimBtns": [{"$ref": ")" + id + R"(Claim"}]}}]},
      {"id": ")" +
           id + R"(Cash", "name": ")" + id + R"(Cash", "parent": ")" + id +
           R"(", "components": [{"type": "Text"}]},
      {"id": ")" +
           id + R"(Gems", "name": ")" + id + R"(Gems", "parent": ")" + id +
           R"(", "components": [{"type": "Text"}]},
      {"id": ")" +
           id + R"(Icon", "name": ")" + id + R"(Icon", "parent": ")" + id +
           R"(", "components": [{"type": "Image", "fields": {"sprite": "currency_gems"}}]},
      {"id": ")" +
           id + R"(Claim", "name": ")" + id + R"(Claim", "parent": ")" + id +
           R"(", "components": [{"type": "Button", "fields": {
         "onClick": )" +
           claim + "}}]}";
}

// A zone priced `price`; the level-up window with its blocks, the upgrade panel with a gems
// button, the advert triggers, the managers and the leveling system (every 10 stars a level).
std::string LevelUpObjects(int price) {
    const std::string upg = R"("upgrades", "PlayerUpgradesManager")";
    // The free button calls ClaimReward(false) at once; the advert button calls
    // TryClaimReward(false), and a successful advert of type LevelUpReward then calls
    // ClaimReward(true). The speed and capacity adverts carry their gains, 0.5 and 2, in the same
    // way. Window, panels and effect start inactive so that opening them can be observed. The
    // leading comma lets the text be added to a list of objects that has already begun.
    return std::string(R"(,
      {"id": "floor", "name": "Floor", "components": [
         {"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}},
         {"type": "BoxCollider", "fields": {"center": [0, -0.05, 0], "size": [20, 0.1, 20]}}]},
      {"id": "player", "template": "Player"},
      {"id": "zone", "name": "Zone", "components": [{"type": "BuildingZone", "fields": {"allowedToPurchase": true, "totalPrice": )") +
           std::to_string(price) + R"(}}]},
      {"id": "prices", "name": "Prices", "components": [{"type": "PriceMonitor", "fields": {"buildingZones": [{"$ref": "zone"}]}}]},
      {"id": "window", "name": "LevelUpWindow", "active": false},
      {"id": "levelText", "name": "LevelText", "parent": "window", "components": [{"type": "Text"}]},
      {"id": "feature2", "name": "Feature2", "parent": "window", "active": false},
      {"id": "feature3", "name": "Feature3", "parent": "window", "active": false},
      {"id": "rewards", "name": "Rewards", "parent": "window"})" +
           Block("normal", Call("levelup", "LevelUpManager", "ClaimReward", "false")) +
           Block("ads", Call("levelup", "LevelUpManager", "TryClaimReward", "false")) + R"(,
      {"id": "panel", "name": "UpgradePanel", "active": false},
      {"id": "speedOffer", "name": "SpeedOffer", "parent": "panel"},
      {"id": "capacityOffer", "name": "CapacityOffer", "parent": "panel"},
      {"id": "upgradeGems", "name": "UpgradeGems", "parent": "panel", "components": [{"type": "HardCurrencyButton", "fields": {
         "currencyButtonType": "Gems", "OnSuccess": )" +
           Call("upgrades", "PlayerUpgradesManager", "_Gems_UpgradePlayerCapacity", "2") + R"(}}]},
      {"id": "fx", "name": "UpgradeFX", "active": false},
      {"id": "adverts", "name": "Adverts", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "rvLevelUp", "name": "Reward_LevelUp", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "LevelUpReward", "OnShowSuccess": )" +
           Call("levelup", "LevelUpManager", "ClaimReward", "true") + R"(}}]},
      {"id": "rvSpeed", "name": "Reward_Speed", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "Upgrade_Player_Speed", "OnShowSuccess": )" +
           Call("upgrades", "PlayerUpgradesManager", "AdReward_UpgradePlayerSpeed", "0.5") + R"(}}]},
      {"id": "rvCapacity", "name": "Reward_Capacity", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "Upgrade_Player_Capacity", "OnShowSuccess": )" +
           Call("upgrades", "PlayerUpgradesManager", "AdReward_UpgradePlayerCapacity", "2") + R"(}}]},
      {"id": "upgrades", "name": "PlayerUpgrades", "components": [{"type": "PlayerUpgradesManager", "fields": {
         "playerLevelUpHolder": {"$ref": "panel"}, "levelUpHolder": {"$ref": "window"}, "upgradeFX": {"$ref": "fx"},
         "taskUIManager": {"$ref": "tasks"}, "capacityUpgrade": {"$ref": "capacityOffer"}, "speedUpgrade": {"$ref": "speedOffer"},
         "hardCurrencyButtons": [{"$ref": "upgradeGems"}]}}]},
      {"id": "screenPanel", "name": "ScreenUpgrades", "active": false},
      {"id": "screens", "name": "ScreenUpgradesManager", "components": [{"type": "ScreenUpgardesManager", "fields": {
         "screenUpgradeHolder": {"$ref": "screenPanel"}}}]},
      {"id": "levelup", "name": "LevelUp", "components": [{"type": "LevelUpManager", "fields": {
         "levelUpScreenHolder": {"$ref": "window"}, "rewardsHolder": {"$ref": "rewards"}, "guiManager": {"$ref": "gui"},
         "levelNumberText": {"$ref": "levelText"}, "levelUpFeatures": [{"$ref": "feature2"}, {"$ref": "feature3"}],
         "normalReward": {"$ref": "normal"}, "adsReward": {"$ref": "ads"}}}]},
      {"id": "leveling", "name": "Leveling", "components": [{"type": "LevelingSystem", "fields": {
         "playerLevelThresholds": [0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10],
         "OnLevelUp": )" +
           Call("levelup", "LevelUpManager", "On_ShowLevelUp_Pressed") + "}}]}";
}

class LevelUp : public ::testing::Test {
protected:
    // Enters `level` with a reference price of `price` (the zone's price at task 10 rounds up to
    // the hundred, so 2500 stays 2500 and 1100 stays 1100), the player at level 1, no gems.
    void Enter(screenstest::ScreensWorld& world, const std::string& level, int price, int task = 10) {
        // The level has to be written before it is entered, and the task is set afterwards because
        // TaskUIManager's instance comes from the loaded level.
        world.WriteLevel(level,
                         gametest::GameWorld::CinemaLevel(screenstest::StoreObjects(LevelUpObjects(price))));
        world.EnterCleanly(level);
        TaskUIManager::instance->SetCurrentTaskNumber(task);
        ProgressManager::SetPlayerLevel(1);
        world.Frames(1);
        // Drops the events reported during entry, so later counts and exact comparisons see just
        // what the test caused.
        world.kit->ClearCalls();
    }
    static LevelUpManager& Manager() { return *LevelUpManager::instance; }
    static PlayerUpgradesManager& Upgrades() { return *PlayerUpgradesManager::instance; }
    // An empty reference counts as inactive. The object's own flag is read, not its parents', so a
    // feature can count as active even while its window is hidden.
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // Turns each reported income into one string such as "gems:2:levelUp" and keeps the order of
    // reporting, so a test can compare the whole list at once.
    static std::vector<std::string> Incomes(const engine::ScriptedKit& kit) {
        std::vector<std::string> out;
        for (const auto& call : Events(kit, "incomeTransaction")) {
            out.push_back(Param(call, "currencyName") + ":" + Param(call, "amount") + ":" +
                          Param(call, "category"));
        }
        return out;
    }
    // Level up once and wait for the window (2.1 s of game time).
    static void LevelUpAndOpen(screenstest::ScreensWorld& world) {
        // At 60 frames a second 120 frames are 2.0 s and 130 about 2.17 s, so the two checks
        // enclose the 2.1 s delay.
        LevelingSystem::instance->LevelUp();
        world.Frames(120);
        EXPECT_FALSE(Active(Manager().levelUpScreenHolder)) << "not before 2.1 s";
        world.Frames(10);
        EXPECT_TRUE(Active(Manager().levelUpScreenHolder));
    }
};

// cash, gems and tickets are gains over the balance before the claim. A case pays gems or tickets,
// not both; the expected report below is built on that.
struct RewardCase {
    const char* name;
    const char* level;
    int zonePrice;
    int task;
    bool advert;
    int32_t cash;
    int32_t gems;
    int32_t tickets;
};

class LevelUpRewards : public LevelUp, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(LevelUpRewards, ClaimCreditsAfterOneSecondAndReportsWhatItPaid) {
    const RewardCase& c = GetParam();
    screenstest::ScreensWorld world;
    Enter(world, c.level, c.zonePrice, c.task);
    LevelUpAndOpen(world);
    EXPECT_EQ(Manager().levelNumberText->text, "2");
    // The feature for level n sits at index n - 2, so level 2 uses the first entry.
    EXPECT_TRUE(Active(Manager().levelUpFeatures[0])) << "the feature of level 2";
    EXPECT_FALSE(Active(Manager().levelUpFeatures[1]));

    const int cashBefore = EconomicManager::GetCashAmount();
    const int gemsBefore = EconomicManager::gemsAmount();
    const int ticketsBefore = EconomicManager::GetBalanceByType(CurrencyType::filmTickets);
    // The advert answers after 0.2 s and its success event claims with true. At the 0.5 s check
    // that claim is about 0.3 s old, still short of the 1 s delay; the further 1.1 s take it to
    // about 1.4 s.
    if (c.advert) {
        world.kit->SetRewardedReady(true);
        world.kit->SetRewardedAnswer(engine::AdResult::Success, 0.2f);
        Manager().TryClaimReward(false);
        world.engine.RunRealSeconds(0.5f);
    } else {
        Manager().ClaimReward(false);
    }
    // Claiming from one block has to lock the other as well, or the player could press the second
    // button during the 1 s wait.
    EXPECT_FALSE(Manager().normalReward->claimBtns[0]->interactable) << "both blocks locked";
    EXPECT_FALSE(Manager().adsReward->claimBtns[0]->interactable);
    EXPECT_EQ(EconomicManager::GetCashAmount(), cashBefore) << "nothing before 1 s";
    world.engine.RunRealSeconds(1.1f);
    EXPECT_EQ(EconomicManager::GetCashAmount(), cashBefore + c.cash);
    EXPECT_EQ(EconomicManager::gemsAmount(), gemsBefore + c.gems);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::filmTickets), ticketsBefore + c.tickets);
    EXPECT_FALSE(Active(Manager().rewardsHolder));
    EXPECT_TRUE(Active(Upgrades().playerLevelUpHolder)) << "the upgrade panel follows";

    const std::string cashName = CurrencyTypeName(EconomicManager::GetCashType());
    const std::string hard =
        c.tickets ? "filmTickets:" + std::to_string(c.tickets) : "gems:" + std::to_string(c.gems);
    // The list must match exactly: cash first, then gems or tickets, and nothing further, so a
    // doubled or missing report fails.
    EXPECT_EQ(
        Incomes(*world.kit),
        (std::vector<std::string>{cashName + ":" + std::to_string(c.cash) + ":levelUp", hard + ":levelUp"}));
}

// A zone price of 5000 at task 50 gives the reference price 2500. The free claim pays half of it,
// 1250, with 2 gems; the advert doubles both to 2500 and 4. At 1100 half is 550 and the gems stay
// at 2. The festival level pays the same cash but 4 or 8 film tickets in place of gems.
INSTANTIATE_TEST_SUITE_P(Rewards, LevelUpRewards,
                         ::testing::Values(RewardCase{"FreeAt2500", "Level_1", 5000, 50, false, 1250, 2, 0},
                                           RewardCase{"AdvertAt2500", "Level_1", 5000, 50, true, 2500, 4, 0},
                                           RewardCase{"FreeAt1100", "Level_2", 1100, 10, false, 550, 2, 0},
                                           RewardCase{"EventFree", "Festival", 5000, 50, false, 1250, 0, 4},
                                           RewardCase{"EventAdvert", "Festival", 5000, 50, true, 2500, 0, 8}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                             return std::string(info.param.name);
                         });

// Both level-ups happen before a frame runs, so two delayed openings are pending together. After
// them the window shows level 3 and the feature at index 1.
TEST_F(LevelUp, TwoLevelUpsInOneFrameOpenTwiceOnTheNewLevel) {
    screenstest::ScreensWorld world;
    Enter(world, "Level_1", 5000, 50);
    LevelingSystem::instance->LevelUp();
    LevelingSystem::instance->LevelUp();
    world.Frames(130);
    EXPECT_EQ(Manager().levelNumberText->text, "3");
    EXPECT_TRUE(Active(Manager().levelUpFeatures[1]));
    EXPECT_EQ(Events(*world.kit, "popupAction").size(), 2u) << "each level-up opens the window";
    // The amount does not add up over the two openings: 1250 is half of the reference price 2500,
    // where a sum of both would be 2500.
    EXPECT_EQ(Manager().cashAmount, 1250);
}

struct OfferCase {
    int level;
    bool speed;
    int gemPrice;
};

TEST_F(LevelUp, UpgradeOfferAndGemPriceByLevel) {
    screenstest::ScreensWorld world;
    Enter(world, "Level_1", 5000, 50);
    // The gem price is twice the player's level: 2 gives 4, 3 gives 6 and 10 gives 20. Of these
    // levels the even ones offer capacity and the odd one speed, and the two offers exclude each
    // other.
    for (const OfferCase& c : {OfferCase{2, false, 4}, OfferCase{3, true, 6}, OfferCase{10, false, 20}}) {
        ProgressManager::SetPlayerLevel(c.level);
        Upgrades().On_ShowPlayerLevelUp_Pressed();
        EXPECT_EQ(Active(Upgrades().speedUpgrade), c.speed) << c.level;
        EXPECT_EQ(Active(Upgrades().capacityUpgrade), !c.speed) << c.level;
        EXPECT_EQ(Upgrades().gemPrice, c.gemPrice) << c.level;
        EXPECT_EQ(Upgrades().hardCurrencyButtons[0]->needAmount, c.gemPrice) << c.level;
    }
    const auto available = Events(*world.kit, "rvAvailable");
    ASSERT_EQ(available.size(), 3u) << "no coupon held: the advert is offered each time";
}

// The gains are differences from the stats before the handler ran. ticket is passed on to the
// advert request and selects payment with a coupon.
struct UpgradeCase {
    const char* name;
    const char* handler;
    float speedGain;
    int capacityGain;
    const char* popupResult; // the handler's (or its advert request's) action, "" for none
    const char* spent;       // "currency:amount:category", "" for none
    bool ticket;
};

class PlayerUpgrades : public LevelUp, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(PlayerUpgrades, HandlerChangesTheStatAndReports) {
    const UpgradeCase& c = GetParam();
    screenstest::ScreensWorld world;
    Enter(world, "Level_1", 5000, 50);
    // The level has to be set before the panel is shown, because the gem price is worked out when
    // it opens.
    ProgressManager::SetPlayerLevel(3);
    Upgrades().On_ShowPlayerLevelUp_Pressed(); // gem price 6
    // No level-up has opened the window in this test, so it is switched on by hand; otherwise the
    // later check that it closes would pass without proving anything.
    Upgrades().levelUpHolder->SetActive(true);
    PlayerStats& stats = *PlayerController::instance->playerStats;
    const float speed = stats.speed;
    const int capacity = stats.capacity;
    world.kit->ClearCalls();
    const std::string h = c.handler;
    // The handler is called directly and not through its button, with the same amounts the level's
    // events use: 0.5 for speed and 2 for capacity.
    if (h == "_UpgradePlayerSpeed") Upgrades()._UpgradePlayerSpeed(0.5f);
    if (h == "_Gems_UpgradePlayerSpeed") Upgrades()._Gems_UpgradePlayerSpeed(0.5f);
    if (h == "_UpgradePlayerCapacity") Upgrades()._UpgradePlayerCapacity(2);
    if (h == "_Gems_UpgradePlayerCapacity") Upgrades()._Gems_UpgradePlayerCapacity(2);
    // The request takes the ticket flag but no amount; after an advert the gain comes with the
    // trigger's success event. The answer is due after 0.2 s, so the run of 0.3 s covers it.
    if (h == "advertSpeed" || h == "advertCapacity") {
        world.kit->SetRewardedReady(true);
        world.kit->SetRewardedAnswer(engine::AdResult::Success, 0.2f);
        if (h == "advertSpeed") Upgrades()._TryRewardAds_PlayerSpeed(c.ticket);
        if (h == "advertCapacity") Upgrades()._TryRewardAds_PlayerCapacity(c.ticket);
        world.engine.RunRealSeconds(0.3f);
    }
    EXPECT_FLOAT_EQ(stats.speed, speed + c.speedGain);
    EXPECT_EQ(stats.capacity, capacity + c.capacityGain);
    EXPECT_FALSE(Active(Upgrades().playerLevelUpHolder));
    world.Frames(10); // the close after 0.1 s
    EXPECT_FALSE(Active(Upgrades().levelUpHolder));
    // Looks for the name as a part, since a spawned copy may carry a longer one, and among the
    // player's direct children alone. The level's own UpgradeFX object is placed outside the
    // player, so it does not satisfy the check by itself.
    bool effect = false;
    const engine::Transform& body = PlayerController::instance->gameObject().transform();
    for (int i = 0; i < body.childCount(); ++i)
        effect |= body.GetChild(i).gameObject().name().find("UpgradeFX") != std::string::npos;
    EXPECT_TRUE(effect) << "the upgrade effect rides on the player";

    std::vector<std::string> popups, spent;
    for (const auto& call : Events(*world.kit, "popupAction"))
        popups.push_back(Param(call, "popupResult"));
    for (const auto& call : Events(*world.kit, "spentTransaction")) {
        spent.push_back(Param(call, "currencyName") + ":" + Param(call, "amount") + ":" +
                        Param(call, "category"));
        EXPECT_EQ(Param(call, "source"), "LevelUp");
    }
    std::vector<std::string> wantPopups;
    // Tests the first character, so the empty string adds nothing; a null pointer would not be
    // allowed. The close is appended last because it is reported after the handler's own result.
    if (*c.popupResult) wantPopups.push_back(c.popupResult);
    wantPopups.push_back("close");
    EXPECT_EQ(popups, wantPopups);
    EXPECT_EQ(spent, *c.spent ? std::vector<std::string>{c.spent} : std::vector<std::string>{});
}

TEST_F(LevelUp, CloseGuidesToTheTaskUnlessTheVariationPanelIsOpen) {
    for (bool variationOpen : {false, true}) {
        screenstest::ScreensWorld world;
        Enter(world, "Level_1", 5000, 50);
        GUIManager::instance->hapticOn = true;
        engine::GameObject& panel = engine::GameObject::Create("VariationPanel");
        panel.SetActive(variationOpen);
        BuildingVariationUI& variations =
            engine::GameObject::Create("Variations").AddComponent<BuildingVariationUI>();
        variations.buildingPanel = engine::Ref<engine::GameObject>(panel);
        world.Frames(1);
        // Counting starts after all the setup, directly before the close, so pulses from entering
        // the level are left out.
        engine::Haptics::Reset();
        Upgrades().ClosePlayerLevelUp();
        // The close's own click pulse, and one more when the camera is sent to the task.
        EXPECT_EQ(engine::Haptics::MediumCount(), variationOpen ? 1 : 2) << variationOpen;
    }
}

TEST_F(LevelUp, ScreenUpgradePanelOpensAndCloses) {
    screenstest::ScreensWorld world;
    Enter(world, "Level_1", 5000, 50);
    ScreenUpgardesManager& screens = *ScreenUpgardesManager::instance;
    // No frame runs between the calls, so the panel has to open and close within the call itself,
    // without the delay of the level-up window.
    screens.On_ShowScreenUpgrades_Pressed();
    EXPECT_TRUE(Active(screens.screenUpgradeHolder));
    screens.On_CloseScreenUpgrades_Pressed();
    EXPECT_FALSE(Active(screens.screenUpgradeHolder));
}

// All cases run at level 3, so a gem upgrade costs 2 x 3 = 6. Free and advert upgrades report no
// spending; the coupon case reports one coupon and a result ending in Tickets instead of Ads.
INSTANTIATE_TEST_SUITE_P(
    Handlers, PlayerUpgrades,
    ::testing::Values(UpgradeCase{"FreeSpeed", "_UpgradePlayerSpeed", 0.5f, 0, "upPlayerSpeed_used_Free", "",
                                  false},
                      UpgradeCase{"GemsSpeed", "_Gems_UpgradePlayerSpeed", 0.5f, 0, "upPlayerSpeed_used_Gems",
                                  "gems:6:playerSpeedUpgrades", false},
                      UpgradeCase{"FreeCapacity", "_UpgradePlayerCapacity", 0.0f, 2,
                                  "upPlayerCapacity_used_Free", "", false},
                      UpgradeCase{"GemsCapacity", "_Gems_UpgradePlayerCapacity", 0.0f, 2,
                                  "upPlayerCapacity_used_Gems", "gems:6:playerCapacityUpgrades", false},
                      UpgradeCase{"AdvertSpeed", "advertSpeed", 0.5f, 0, "upPlayerSpeed_used_Ads", "", false},
                      UpgradeCase{"CouponCapacity", "advertCapacity", 0.0f, 2,
                                  "upPlayerCapacity_used_Tickets", "coupons:1:playerCapacityUpgrades", true}),
    [](const ::testing::TestParamInfo<UpgradeCase>& info) { return std::string(info.param.name); });

} // namespace

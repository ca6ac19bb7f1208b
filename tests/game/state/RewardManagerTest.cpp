/*
 * Grants rewards of several kinds through RewardManager::GiveReward and checks what moves:
 * currency balances, income events, flying icons and booster state. A test builds a BoosterWorld,
 * loads the reward assets, enters the level and only then grants or reads a reward. Balances and
 * icon counts are compared with values taken just before the grant, so the starting amounts don't
 * matter. The last test swaps in a level without boosters to see that grants fail with an error in
 * the log.
 */
#include "tests/game/player/BoosterFixture.h"

#include "game/state/BaseReward.h"
#include "game/state/PriceMonitor.h"
#include "game/state/RewardManager.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/Debug.h"
#include "platform/level/AssetDatabase.h"
#include "platform/ui/RectTransform.h"

#include <functional>

using boostertest::BoosterWorld;

namespace {

// The currency assets named here are not created here, so the world has to be built first.
// Boosters and the skin are loaded ahead of the rewards that refer to them, so each reference has
// a target by then.
void LoadRewards() {
    auto load = gametest::GameWorld::LoadAsset;
    load(
        R"({"type": "CurrencyReward", "name": "R_Cash3", "fields": {"_reward": {"$asset": "Currency_universalCash"}, "_amount": 3}})");
    load(
        R"({"type": "CurrencyReward", "name": "R_Gems5", "fields": {"_reward": {"$asset": "Currency_gems"}, "_amount": 5}})");
    load(
        R"({"type": "Booster", "name": "B_Wheel", "fields": {"boosterName": "Wheel", "boosterType": "MonoWheel", "icon": "booster_wheel"}})");
    load(
        R"({"type": "Booster", "name": "B_Cap", "fields": {"boosterName": "Cap", "boosterType": "CapBooster"}})");
    load(
        R"({"type": "Booster", "name": "B_Bag", "fields": {"boosterName": "Bag", "boosterType": "SoftBag"}})");
    load(R"({"type": "BoosterReward", "name": "R_Wheel", "fields": {"_reward": {"$asset": "B_Wheel"}}})");
    load(R"({"type": "BoosterReward", "name": "R_Cap", "fields": {"_reward": {"$asset": "B_Cap"}}})");
    load(R"({"type": "BoosterReward", "name": "R_Bag", "fields": {"_reward": {"$asset": "B_Bag"}}})");
    load(R"({"type": "SkinData", "name": "Skin_Reward", "fields": {"skinName": "reward_skin"}})");
    load(R"({"type": "SkinReward", "name": "R_Skin", "fields": {"_reward": {"$asset": "Skin_Reward"}}})");
}

// The result is not checked, and some callers dereference it at once, so the name must match an
// asset that is already loaded.
BaseReward* Reward(const std::string& name) {
    return engine::AssetDatabase::Find<BaseReward>(name);
}

// A flying-icon layer with one icon template and a landing point for every currency.
constexpr const char* kFlights = R"(,
  {"id": "canvas", "name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}]},
  {"id": "flyIcon", "name": "FlyIcon", "parent": "canvas", "active": false, "transform": {"type": "RectTransform"},
     "components": [{"type": "Image"}, {"type": "MoveUIObject"}]},
  {"id": "start", "name": "Start", "parent": "canvas", "transform": {"type": "RectTransform"}},
  {"id": "counter", "name": "Counter", "parent": "canvas", "transform": {"type": "RectTransform"}},
  {"id": "flights", "name": "Flights", "parent": "canvas", "transform": {"type": "RectTransform"}, "components": [
     {"type": "ProjectilesUI", "fields": {"projectile": {"$ref": "flyIcon"}, "initialPoolSize": 4,
        "currencyUITransforms": [{"currencyType": "universalCash", "rectTransform": {"$ref": "counter"}},
                                 {"currencyType": "gems", "rectTransform": {"$ref": "counter"}}]}}]})";

// An icon is left out only if it is named FlyIcon and has no parent; a template still under its
// canvas would pass this filter. Callers therefore use the difference between two counts, not the
// count itself.
int FlyingIcons() {
    int n = 0;
    for (MoveUIObject* icon : engine::FindObjectsOfType<MoveUIObject>(false))
        if (icon->gameObject().name() != "FlyIcon" || icon->gameObject().transform().parent()) ++n;
    return n;
}

} // namespace

struct RewardCase {
    const char* name;
    const char* reward; // empty: no reward
    bool withRect;
    int cash, gems; // credited
    int incomeEvents;
    // Runs last, after the frames have passed; an empty function skips the check.
    std::function<bool()> granted;
};

class Rewards : public ::testing::TestWithParam<RewardCase> {};

TEST_P(Rewards, GrantByKind) {
    const RewardCase& c = GetParam();
    BoosterWorld w(kFlights);
    LoadRewards();
    w.Enter();
    // The price scales only universal cash: R_Cash3 holds 3, so 3 * 2500 = 7500 is credited, while
    // R_Gems5 credits its plain 5.
    w.Get<PriceMonitor>("Prices").minAllowedValue = 2500; // the reference price
    const int cash = EconomicManager::GetCashAmount();
    const int gems = EconomicManager::gemsAmount();
    // Events from entering the level must go, because the number of income events is compared
    // exactly.
    w.ClearEvents();
    engine::RectTransform* rect =
        c.withRect ? w.Object("Start").GetComponent<engine::RectTransform>() : nullptr;
    // Taken after the level is entered, so icons that are already there cancel out in the
    // difference below.
    const int iconsBefore = FlyingIcons();
    // An empty name becomes a null reward, which must change no balance, send no event and launch
    // no icon even when a rectangle is given.
    RewardManager::Instance->GiveReward(*c.reward ? Reward(c.reward) : nullptr,
                                        TransactionCategories::upgrades,
                                        TransactionSources::hiddenObjectBattlePass, rect);
    EXPECT_EQ(EconomicManager::GetCashAmount() - cash, c.cash);
    EXPECT_EQ(EconomicManager::gemsAmount() - gems, c.gems);
    const auto income = w.Events("incomeTransaction");
    ASSERT_EQ(static_cast<int>(income.size()), c.incomeEvents);
    if (!income.empty()) {
        // The sum works as the expected amount because a row credits one currency at most: 7500 +
        // 0 or 0 + 5.
        EXPECT_EQ(BoosterWorld::Text(income[0], "amount"), std::to_string(c.cash + c.gems));
        EXPECT_EQ(BoosterWorld::Text(income[0], "category"), "upgrades");
        EXPECT_EQ(BoosterWorld::Text(income[0], "source"), "hiddenObjectBattlePass");
    }
    // At 60 frames per second, 11 frames are about 0.183 s. Icons leaving at 0, 0.083 and 0.167 s
    // are out and the one due at 0.25 s is not, which gives the 3 expected below.
    w.Frames(11); // the icons leave 1/12 s apart
    // Icons need both a start rectangle and a credited currency; the gems row lacks the first and
    // the None row lacks the second.
    EXPECT_EQ(FlyingIcons() - iconsBefore, c.withRect && c.incomeEvents ? 3 : 0);
    if (c.granted) {
        EXPECT_TRUE(c.granted());
    }
}

// The lambdas capture nothing and read the boosters through static accessors when they are called,
// so the table can be built before any world exists. The row names become test names, so they must
// be unique and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    RewardManager, Rewards,
    ::testing::Values(
        RewardCase{"UniversalCashTimesThePrice", "R_Cash3", true, 7500, 0, 1, nullptr},
        RewardCase{"GemsWithoutARectangle", "R_Gems5", false, 0, 5, 1, nullptr},
        RewardCase{"TheRide", "R_Wheel", false, 0, 0, 0, [] { return BoosterWorld::wheel().isWheelActive; }},
        RewardCase{"TheCelebrityBooster", "R_Cap", false, 0, 0, 0,
                   [] { return BoosterWorld::celeb().IsBoosterActive && BoosterWorld::carry() == 9; }},
        RewardCase{
            "ACashBagGrantsNothing", "R_Bag", false, 0, 0, 0,
            [] { return !BoosterWorld::bag().softBagUIAppeared && !BoosterWorld::wheel().isWheelActive; }},
        RewardCase{"ASkin", "R_Skin", false, 0, 0, 0, nullptr},
        RewardCase{"None", "", true, 0, 0, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardManager, ListsReadNameAmountIconAndDescription) {
    BoosterWorld w;
    LoadRewards();
    w.Enter();
    // GetAmount reads this price too: the cash reward reports 7500, not its stored 3. Booster and
    // skin rewards have no amount field and report 1.
    w.Get<PriceMonitor>("Prices").minAllowedValue = 2500;
    BaseReward& cash = *Reward("R_Cash3");
    EXPECT_EQ(cash.RewardName(), "universalCash");
    EXPECT_EQ(cash.GetAmount(), 7500);
    BaseReward& gems = *Reward("R_Gems5");
    EXPECT_EQ(gems.GetAmount(), 5);
    EXPECT_EQ(gems.GetSprite(), engine::AssetDatabase::Find<CurrencyData>("Currency_gems")->GetIcon(1));
    BaseReward& wheel = *Reward("R_Wheel");
    EXPECT_EQ(wheel.RewardName(), "Wheel");
    EXPECT_EQ(wheel.GetAmount(), 1);
    EXPECT_EQ(wheel.GetSprite(), "booster_wheel");
    EXPECT_EQ(Reward("R_Skin")->GetAmount(), 1);
    EXPECT_EQ(Reward("R_Skin")->RewardName(), "reward_skin");
}

TEST(RewardManager, AMissingTargetLogsAndGrantsNothing) {
    // Created before the world, so that the message logged while the level starts is captured.
    engine::LogCapture log;
    BoosterWorld w(R"(, {"id": "strayRewards", "name": "Stray", "components": [{"type": "RewardManager"}]})");
    LoadRewards();
    // A level without the boosters and avatar: the fixture's are removed before the first run.
    w.world.WriteLevel("Level_1", R"({"objects": [
        {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem"}]},
        {"id": "rewards", "name": "Rewards", "components": [{"type": "RewardManager"}]}]})");
    w.Enter();
    EXPECT_EQ(log.Count("characterReferences or monowheel or capboosteer is null"), 1);
    // Drops the startup message, so the count of 3 below is one error for each of the three
    // grants.
    log.Clear();
    RewardManager::Instance->GiveReward(Reward("R_Wheel"), TransactionCategories::upgrades,
                                        TransactionSources::None);
    RewardManager::Instance->GiveReward(Reward("R_Cap"), TransactionCategories::upgrades,
                                        TransactionSources::None);
    RewardManager::Instance->GiveReward(Reward("R_Skin"), TransactionCategories::upgrades,
                                        TransactionSources::None);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 3);
    EXPECT_TRUE(log.ContainsFragment("not granted"));
}

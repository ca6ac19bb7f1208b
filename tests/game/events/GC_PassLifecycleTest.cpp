// The season's lifecycle: which event starts, what is reset, the end of a season while its timer
// runs, reward claims, and the reward amounts of the pass and shop data.

#include "GC_Fixture.h"

#include "game/events/GC_Pass_Tab.h"
#include "game/state/EconomicManager.h"
#include "game/state/PriceMonitor.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

using namespace gctest;

namespace {

// Built during static initialization, before any world exists; this works because Window and
// DateJson only join strings. The clock of 10 January 2027 lies inside the first window and about
// eleven months after the second.
const std::string kJanuary = "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]";
const std::string kLastYear = "[" + Window(DateJson(2026, 1, 1), DateJson(2026, 2, 1)) + "]";

// The closed event stands first in the list, so a choice by position would pick the wrong one.
TEST_F(PassTest, OnlyTheDatedSecondEventStartsAndTheUndatedFirstIsReset) {
    LoadEvent("Popcorn", "PopcornFights", kLastYear);
    LoadEvent("Alien", "AlienAttack", kJanuary);
    // Stored before Enter because the reset happens while the level starts. The reward keys take
    // the first entry of the free column and the last of the paid one, so a reset that skips a
    // column or stops early is noticed.
    for (const char* key : {"GC_EVENT_PopcornFights_level", "GC_EVENT_PopcornFights_premium",
                            "GC_EVENT_PopcornFights_RewColFree0", "GC_EVENT_PopcornFights_RewColPaid2"})
        engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::SetInt(GC_Pass_Manager::gc_pass_tut_1, 1);
    engine::LogCapture log;
    Enter({"Popcorn", "Alien"});
    EXPECT_EQ(Pass().GCDataCurrent.get(), engine::AssetDatabase::Find<GC_Data>("Alien"));
    EXPECT_TRUE(log.Contains("<color=green>GCData=Alien</color>"));
    EXPECT_TRUE(log.Contains("Event progress has been reset."));
    for (const char* key : {"GC_EVENT_PopcornFights_level", "GC_EVENT_PopcornFights_premium",
                            "GC_EVENT_PopcornFights_RewColFree0", "GC_EVENT_PopcornFights_RewColPaid2"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GC_Pass_Manager::gc_pass_tut_1)); // global steps survive
    EXPECT_TRUE(Object("EventButton").activeSelf());
    EXPECT_TRUE(Pass()._eventStarted);
}

// A season held back by the task number must be told apart from one that has ended: both are not
// ready, but only the ended one loses its stored level and premium key.
TEST_F(PassTest, AJoinedSeasonSurvivesACinemaBelowTheMinimumTask) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_level", 1);
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_premium", 1);
    Enter({"Alien"}, /*minTaskCount=*/30, /*task=*/5);
    EXPECT_FALSE(Pass().IsGcEventReady());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GC_EVENT_AlienAttack_level", -1), 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_premium"));

    TaskUIManager::instance->SetCurrentTaskNumber(30); // reaching the minimum starts it here
    // The level is not entered again, so the waiting manager has to notice the new task number by
    // itself; two seconds leave room for the start sequence.
    Run(2.0f);
    ASSERT_TRUE(Pass().IsGcEventReady());
    EXPECT_EQ(Pass().CurrentLevel(), 1);
    EXPECT_TRUE(Pass().IsGC_PassPremiumPurchased());
}

TEST_F(PassTest, ASeasonEndingWhileItsTimerRunsIsStoppedAndReset) {
    // One minute before the window closes at midnight. The clock has to be moved before Enter,
    // which decides whether the event starts.
    SetNow(At(2027, 1, 31, 23, 59, 0));
    LoadEvent("Alien", "AlienAttack", kJanuary);
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_level", 0); // joined: the closing period lets it in
    Enter({"Alien"});
    ASSERT_TRUE(Pass()._eventStarted);
    Pass().AddItem(4, TransactionSources::UI, true);
    Pass().AddTokens(2);
    // Credited directly, and below the 30 parts of a conversion, so the 7 parts are still there
    // for the reset to clear.
    EconomicManager::AddCurrency(CurrencyType::part_alienattack, 7);
    bool stopped = false;
    // The listener is added after Enter because the manager exists only from then on. It writes to
    // a local by reference, so that variable must outlive the stepping below.
    Pass().OnEventStops.AddListener([&stopped] { stopped = true; });

    // 23:59:00 plus 61 seconds is 00:00:01 on 1 February. The frames that follow give the season's
    // timer its chance to notice.
    engine::Clock::Advance(61); // 00:00:01 the next day: one second past the window
    Run(1.1f);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(Pass().IsGcEventReady());
    EXPECT_FALSE(Pass().eventButton->activeSelf());
    EXPECT_EQ(Balance(CurrencyType::token_alienattack), 0);
    EXPECT_EQ(Balance(CurrencyType::part_alienattack), 0);
    // 4 items less one for each of the 2 tokens.
    EXPECT_EQ(Balance(CurrencyType::item_alienattack), 2); // items outlive the season
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_level"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_leaderboardCreated"));
}

// Ready and started are separate states: the event is chosen and ready without a player, but it
// counts as started only when the start sequence finds one.
TEST_F(PassTest, WithoutAPlayerTheSeasonIsNotMarkedStarted) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    engine::LogCapture log;
    Enter({"Alien"}, 0, 0, /*withPlayer=*/false);
    EXPECT_TRUE(log.Contains("Player not found!"));
    EXPECT_TRUE(Pass().IsGcEventReady());
    EXPECT_FALSE(Pass()._eventStarted);
}

TEST_F(PassTest, ApplyRewardCreditsFreeAndPremiumAndRefusesAMissingCurrency) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    Enter({"Alien"});
    GC_Data_Pass& data = *Pass().GCDataCurrent->GCDataPass();
    const int gems = Balance(CurrencyType::gems);
    Pass().ApplyReward(data.GetFreeRewardForLevel(0), 1, false);
    Pass().ApplyReward(data.GetRewardForLevel(0), 1, true);
    EXPECT_EQ(Balance(CurrencyType::gems), gems + 5);
    EXPECT_EQ(Balance(CurrencyType::coupons), 1); // 1.5 truncated

    engine::LogCapture log;
    // A reward without a currency and a null reward take the same way out, hence the count of 2
    // below. Neither may change the wallet.
    GC_Reward empty;
    Pass().ApplyReward(&empty, 2, false);
    Pass().ApplyReward(nullptr, 2, true);
    EXPECT_EQ(log.Count("Reward or currencyData is null"), 2);
    EXPECT_EQ(Balance(CurrencyType::gems), gems + 5);
}

// Clicks are recorded as level * 10, plus 1 for the paid column, so 0 and 1 are the free and paid
// rewards of level 0, and 10 and 11 those of level 1.
TEST_F(PassTest, ClosingTheWindowCollectsBoughtRewardsOnceAndPremiumOnlyWithTheKey) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    Enter({"Alien"});
    // Two tabs whose buttons grant as a click would.
    std::vector<int> granted;
    for (int level = 0; level < 2; ++level) {
        GC_Pass_Tab* tab =
            &engine::GameObject::Create("Tab" + std::to_string(level)).AddComponent<GC_Pass_Tab>();
        tab->_level = level;
        for (bool paid : {false, true}) {
            engine::GameObject& cellObject = engine::GameObject::Create("Cell");
            GC_Pass_Button* cell = &cellObject.AddComponent<GC_Pass_Button>();
            engine::Button* button = &cellObject.AddComponent<engine::Button>();
            cell->_rewardButton = button;
            // The level and paid values are captured by copy because the loop variables are gone
            // when a click comes; the list is captured by reference and outlives the clicks. The
            // listener only records, so it is not what writes the claimed keys.
            button->onClick.AddListener(
                [&granted, level, paid] { granted.push_back(level * 10 + (paid ? 1 : 0)); });
            (paid ? tab->_gcPassButtonPaid : tab->_gcPassButtonFree) = cell;
        }
        Pass()._gcPassTabs.emplace_back(tab);
    }
    Pass().CheckAndUpdateLevel(true); // level 0 bought
    // One level is bought and there is no premium key, so only the free reward of level 0
    // qualifies.
    Pass().CollectUnclaimedRewards();
    EXPECT_EQ(granted, (std::vector<int>{0}));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_RewColFree0"));

    // With the key present the paid reward of level 0 is caught up as well, giving 1, 10 and 11.
    // Free reward 0 is not granted again, and the second collection adds nothing.
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_premium", 1);
    Pass().CheckAndUpdateLevel(true); // level 1 bought
    Pass().CollectUnclaimedRewards();
    Pass().CollectUnclaimedRewards();
    EXPECT_EQ(granted, (std::vector<int>{0, 1, 10, 11}));
}

// ---- reward amounts ----

struct RewardCase {
    const char* name;
    const char* currency;
    float count;
    // Put into PriceMonitor as the reference price; it changes the result for cash only.
    int price;
    int granted;
};

class RewardAmounts : public PassTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardAmounts, CashCountsInReferencePricesOthersTruncated) {
    // No event is needed, but the level is, as it brings the PriceMonitor whose price is set next.
    Enter({});
    PriceMonitor::instance->minAllowedValue = GetParam().price; // the reference price of the level
    GC_Reward reward(engine::AssetDatabase::Find<CurrencyData>(GetParam().currency), GetParam().count);
    EXPECT_EQ(reward.InterpolateCount(), GetParam().granted);
}

// Cash is multiplied by the price: 1.5 * 2300 = 3450. Gems ignore it and drop the fraction, 7.9 to
// 7, and -2.7 becomes -2, not -3. The first field becomes part of the test name, so it must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Pass, RewardAmounts,
    ::testing::Values(RewardCase{"CashAndAHalf", "Currency_universalCash", 1.5f, 2300, 3450},
                      RewardCase{"CashThreeTenths", "Currency_universalCash", 0.3f, 1000, 300},
                      RewardCase{"Gems", "Currency_gems", 7.9f, 1000, 7},
                      RewardCase{"NegativeTruncatesTowardZero", "Currency_coupons", -2.7f, 1000, -2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassTest, PassTotalsFollowTheReferencePriceAndListCurrenciesOnce) {
    Enter({});
    PriceMonitor::instance->minAllowedValue = 2000;
    LoadPass("Totals");
    GC_Data_Pass& pass = *engine::AssetDatabase::Find<GC_Data_Pass>("Pass_Totals");
    // Each reward is truncated before it is added: 1.5 and 3.9 give 1 + 3 = 4, whereas truncating
    // their sum of 5.4 would give 5.
    EXPECT_EQ(pass.GetTotalPaidRewardByCurrency(CurrencyType::coupons), 1 + 3);
    EXPECT_EQ(pass.GetTotalPaidRewardByCurrency(CurrencyType::universalCash), 5000);
    EXPECT_EQ(pass.GetTotalPaidRewardByCurrency(CurrencyType::gems), 0);
    EXPECT_EQ(pass.GetTotalFreeRewardByCurrency(CurrencyType::gems), 18);
    // Currencies come in the order of their first appearance, and the coupons of levels 0 and 2
    // are listed once.
    const auto paid = pass.GetUniquePaidRewardCurrencyData();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0]->type, CurrencyType::coupons);
    EXPECT_EQ(paid[1]->type, CurrencyType::universalCash);
    // This is the price as written in the data, unlike GetTokensRequiredForLevel, which gives 0
    // for the last entry.
    EXPECT_EQ(pass.GetTokensRequiredForLastLevel(), 12);
    EXPECT_TRUE(pass.IsLastLevel(2));

    Load(R"({"type": "GC_Data_Shop", "name": "Shop", "fields": {"_iapPurchaseData": [
        {"_idIAPPair": {"_idIAP": "mq_collectibles_event_offer_2"}, "_rewards": [{"currencyData": {"$asset": "Currency_gems"}, "count": 40}]}]}})");
    GC_Data_Shop& shop = *engine::AssetDatabase::Find<GC_Data_Shop>("Shop");
    ASSERT_NE(shop.GetIAPPurchaseData(IdIAP::mq_collectibles_event_offer_2), nullptr);
    // An id the shop does not list gives null, so callers have to check the result.
    EXPECT_EQ(shop.GetIAPPurchaseData(IdIAP::mq_collectibles_event_offer_3), nullptr);
}

struct BagCase {
    int task;
    int items;
};

class SoftBagAmount : public PassTest, public ::testing::WithParamInterface<BagCase> {};

TEST_P(SoftBagAmount, FollowsTheTaskNumber) {
    Enter({}, 0, GetParam().task);
    // A static function that needs no pass or event; it follows the task number that Enter has set
    // in the level.
    EXPECT_EQ(GC_Data_Pass::GetInterpolateSoftBagAmount(), GetParam().items);
}

// The cases sit on both sides of each step: the amount rises to 2 at task 48 and to 3 at task 69.
INSTANTIATE_TEST_SUITE_P(Pass, SoftBagAmount,
                         ::testing::Values(BagCase{47, 1}, BagCase{48, 2}, BagCase{68, 2}, BagCase{69, 3}),
                         [](const auto& info) { return "Task" + std::to_string(info.param.task); });

} // namespace

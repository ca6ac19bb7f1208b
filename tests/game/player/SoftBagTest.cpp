/*
 * Exercises the cash bag booster in a small level and checks what it pays, what it reports and
 * when its HUD button is visible. A test enters the level, sets the price through the monitor,
 * opens the panel or lets time run, then takes a reward. Payouts are read as differences from a
 * balance noted earlier, so the starting wallet does not matter. The two HUD tests at the end
 * cover the timed appearance and the button's own text and slider.
 */
#include "tests/game/player/BoosterFixture.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/player/SoftBagButton.h"
#include "game/state/Formatting.h"
#include "game/state/PriceMonitor.h"
#include "game/state/TaskUIManager.h"
#include "platform/level/AssetDatabase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using boostertest::BoosterWorld;

namespace {

int Cash() {
    return EconomicManager::GetCashAmount();
}

// The bag keeps the value of its last refresh, so a new price pays out only after the panel opens
// or GetPrice() is called.
void Price(int value) {
    BoosterWorld::Get<PriceMonitor>("Prices").minAllowedValue = value; // no zones: the minimum
}

} // namespace

TEST(SoftBag, PaysTheValueAsLastRefreshed) {
    BoosterWorld w;
    w.Enter({"Booster__SoftBag"});
    Price(2500);
    w.bag()._ShowPanelUI();
    EXPECT_EQ(w.Get<engine::Text>("BagPanel").text, "$2.5K");
    Price(9000); // after the panel opened: changes nothing
    // Read once and used for both takes, so the second check is cumulative: 2500 + 4000 = 6500.
    const int before = Cash();
    w.bag()._TakeRewardCrystal();
    EXPECT_EQ(Cash() - before, 2500);

    // The panel opens while the price is still 9000; GetPrice() below replaces that by 4000, so a
    // payout of 9000 would mean the refresh was lost.
    w.bag()._ShowPanelUI();
    Price(4000);
    EXPECT_EQ(w.bag().GetPrice(), 4000); // a refresh in between counts
    w.bag()._TakeRewardFilmTickets();
    EXPECT_EQ(Cash() - before, 2500 + 4000);
    EXPECT_FALSE(w.paused());
    EXPECT_EQ(w.Get<DailyEventTracker>("Daily").CountedAmount(DailyTaskType::PickupMoneyAmount), 6500);
    EXPECT_EQ(w.Get<DailyEventTracker>("Daily").CountedAmount(DailyTaskType::UsedBoostersAmount), 2);
}

struct ItemCase {
    int task;
    int items;
};

class SoftBagEventItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(SoftBagEventItems, GrantsByTaskNumberDuringAnEvent) {
    BoosterWorld w;
    gametest::GameWorld::LoadAsset(
        R"({"type": "GC_Data_Pass", "name": "BagPass", "fields": {"item": {"$asset": "Currency_item_alienattack"}}})");
    // The event names the pass it uses, so the pass is loaded before it.
    gametest::GameWorld::LoadAsset(
        R"({"type": "GC_Data", "name": "BagEvent", "fields": {"eventName": "AlienAttack",
        "_gcDataPass": {"$asset": "BagPass"}}})");
    w.Enter({"Booster__SoftBag"});
    const int before = EconomicManager::GetBalanceByType(CurrencyType::item_alienattack);
    // Must leave the item balance alone, which also keeps `before` valid for the difference taken
    // at the end.
    w.bag()._TakeRewardCrystal(); // no event yet
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::item_alienattack), before);

    w.Get<GC_Pass_Manager>("Pass").SetCurrentData(engine::AssetDatabase::Find<GC_Data>("BagEvent"));
    TaskUIManager::instance->SetCurrentTaskNumber(GetParam().task);
    w.bag()._ShowPanelUI();
    w.bag()._TakeRewardCrystal();
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::item_alienattack) - before, GetParam().items);
}

// The values sit on both sides of each step: 47 to 48 goes from 1 item to 2, and 68 to 69 from 2
// to 3.
INSTANTIATE_TEST_SUITE_P(SoftBag, SoftBagEventItems,
                         ::testing::Values(ItemCase{47, 1}, ItemCase{48, 2}, ItemCase{68, 2},
                                           ItemCase{69, 3}),
                         [](const auto& info) { return "Task" + std::to_string(info.param.task); });

TEST(SoftBag, TheAdvertAvailableReportComesOncePerMove) {
    BoosterWorld w;
    w.Enter({"Booster__SoftBag"});
    // Counts afresh at each call, so the checks see running totals.
    auto available = [&w] { return w.Events("rvAvailable").size(); };
    w.bag()._ShowPanelUI(); // the first ever
    w.bag()._HidePanelUI();
    w.bag()._ShowPanelUI();
    w.bag()._HidePanelUI();
    EXPECT_EQ(available(), 1u);
    // Makes the move due for the ZoneA offer. No such call precedes the ZoneB offer, so there the
    // bag stays put and the count remains 2.
    w.bag().SetSoftBagReady();
    w.Offer("ZoneA"); // a move re-arms it
    w.bag()._ShowPanelUI();
    w.bag()._HidePanelUI();
    w.bag()._ShowPanelUI();
    w.bag()._HidePanelUI();
    EXPECT_EQ(available(), 2u);
    w.Offer("ZoneB"); // shown, but it did not move: its move is not due
    w.bag()._ShowPanelUI();
    EXPECT_EQ(available(), 2u);
    const engine::KitCall last = w.Events("rvAvailable").back();
    EXPECT_EQ(BoosterWorld::Text(last, "location"), "RV_softBag");
}

TEST(SoftBag, TheHudBagShowsFor30SecondsEvery240AndAnEarlyTakeKeepsItsShownTime) {
    BoosterWorld w("", true);
    w.Enter({"Booster__SoftBag"}); // the load restarts the 240 s wait
    Price(12500);
    engine::GameObject& button = w.Object("BagButton");
    // The two checks fall 1 s before and half a second after the 240 s mark, which leaves room for
    // frame rounding.
    w.Seconds(239.0f);
    EXPECT_FALSE(button.activeSelf());
    w.Seconds(1.5f);
    ASSERT_TRUE(button.activeSelf());
    EXPECT_EQ(w.Get<engine::Text>("BagButton").text, "$12.5K");
    w.Seconds(10.0f);
    // About 10.5 s: the half second past the mark plus these 10 s.
    const float shown = w.bag().softBagTimerUIActive;
    EXPECT_GT(shown, 10.0f);

    w.Get<engine::Button>("BagButton").onClick.Invoke(); // opens the panel
    EXPECT_TRUE(w.Object("BagPanel").activeSelf());
    EXPECT_TRUE(w.paused());
    w.bag()._TakeRewardCrystal();
    EXPECT_FALSE(button.activeSelf()) << "taken: hidden at once";
    EXPECT_FALSE(w.paused());

    EXPECT_EQ(w.bag().softBagTimerUIActive, shown);
    w.Seconds(240.5f);
    ASSERT_TRUE(button.activeSelf());
    // With about 10.5 s used before the take and 0.5 s since reappearing, this wait of 18 s brings
    // the total to 29 s, still visible; the next 1.5 s pass 30.
    w.Seconds(30.0f - shown - 1.5f);
    EXPECT_TRUE(button.activeSelf());
    w.Seconds(1.5f);
    EXPECT_FALSE(button.activeSelf()) << "only the rest of the 30 s";
}

TEST(SoftBag, TheHudButtonShowsTimeAndValue) {
    BoosterWorld w("", true);
    w.Enter();
    SoftBagButton& button = *w.Object("BagButton").GetComponent<SoftBagButton>();
    engine::Text& time = *w.Object("BagTime").GetComponent<engine::Text>();
    // Wired by hand, since UpdateTime writes the remaining time through this reference.
    button.timeLeft = engine::Ref<engine::Text>(time);
    // 10 s gone of 30 leaves 20 s for the text and 20 / 30 for the slider.
    button.UpdateTime(10.0f, 30.0f);
    EXPECT_EQ(time.text, Formatting::FormatTime(20.0f));
    EXPECT_FLOAT_EQ(w.Object("BagButton").GetComponent<engine::Slider>()->value(), 2.0f / 3.0f);
    // Below a thousand the amount is written out, unlike 12500, which shows as "$12.5K".
    button.UpdateValue(900);
    EXPECT_EQ(w.Object("BagButton").GetComponent<engine::Text>()->text, "$900");
}

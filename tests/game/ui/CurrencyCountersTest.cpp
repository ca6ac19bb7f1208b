// The HUD's currency counters: bound at the level start, they show the short form of their
// record's balance (the level's own cash for the cash counter) and follow every change; a counter
// goes quiet when destroyed, and its plus button leads to the shop.

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using hudtest::HudWorld;

// Drives the heads-up display's counters through a loaded world: balances change through
// EconomicManager or straight on a CurrencyData record, and the checks read back the counter's
// text, its subscription or the calls the platform kit logged. Record looks the balance up in the
// live registry singleton and dereferences the result, so a world holding that currency must be
// loaded before it is called. Each test builds its own HudWorld, while the steps inside one test
// build on the balances left by the steps before.
CurrencyData& Record(CurrencyType type) {
    return *CurrencyDataManager::instance->GetDataByType(type);
}

TEST(CurrencyCounters, ShowTheShortBalanceAndFollowEveryChange) {
    HudWorld world;
    world.EnterHudLevel("Level_2"); // pays in blue cash
    ASSERT_TRUE(world.Counter("cash").initComplete);
    EXPECT_EQ(world.Counter("cash").CurrencyUITransform().currencyType, CurrencyType::blueCash);

    struct Step {
        CurrencyType type;
        int32_t change; // credit when positive, debit when negative
        const char* counter;
        const char* shown;
    };
    // The rows share running balances, so their order matters. Blue cash goes 950, then 1000
    // because the universal credit of 50 lands in the level's own cash, then 12345 and, after the
    // debit, 12000. Green cash leaves that text alone. Coupons reach 1050, shown rounded up as
    // 1.1K, then fall to 1. Gems read 999 after a credit of 998, so the row relies on a starting
    // balance of 1.
    const Step steps[] = {
        {CurrencyType::blueCash, 950, "cash", "950"},
        {CurrencyType::universalCash, 50, "cash", "1K"},
        {CurrencyType::blueCash, 12345 - 1000, "cash", "12.3K"},
        {CurrencyType::blueCash, -345, "cash", "12K"},
        {CurrencyType::greenCash, 5000, "cash", "12K"}, // another cinema's cash
        {CurrencyType::coupons, 1050, "coupons", "1.1K"},
        {CurrencyType::coupons, -1049, "coupons", "1"},
        {CurrencyType::gems, 998, "gems", "999"},
    };
    for (const Step& s : steps) {
        if (s.change > 0) {
            EconomicManager::AddCurrency(s.type, s.change);
        } else {
            // TryTake wants a positive amount, hence the flipped sign. A refused debit ends the
            // test here, since the later rows count on the reduced balance.
            ASSERT_TRUE(EconomicManager::TryTake(s.type, -s.change));
        }
        EXPECT_EQ(world.CounterText(s.counter), s.shown) << s.counter << " after " << s.change;
    }
    // A level reset writes the record directly; the counter follows that too.
    Record(CurrencyType::blueCash).SetAmount(0);
    EXPECT_EQ(world.CounterText("cash"), "0");
}

TEST(CurrencyCounters, ACounterIsBoundOnceAndForgetsItsRecordWhenDestroyed) {
    HudWorld world;
    world.Load();
    CurrencyData& coupons = Record(CurrencyType::coupons);
    // The count is taken after loading, so it already includes this counter's own subscription.
    // Binding again to the same record must leave it unchanged, not raise it by one or two.
    const int listeners = coupons.OnCurrencyChanged.listenerCount();
    CurrencyUI& counter = world.Counter("coupons");
    counter.Init(&coupons);
    counter.Init(&coupons);
    EXPECT_EQ(coupons.OnCurrencyChanged.listenerCount(), listeners) << "one subscription per counter";

    // Rebinding to another record moves the subscription.
    counter.Init(&Record(CurrencyType::gems));
    EXPECT_EQ(coupons.OnCurrencyChanged.listenerCount(), listeners - 1);
    // Coupons change while the counter is bound to gems, so a leftover coupon subscription would
    // show up as the wrong balance in the text.
    EconomicManager::AddCurrency(CurrencyType::coupons, 40);
    EXPECT_EQ(world.CounterText("coupons"), std::to_string(EconomicManager::gemsAmount()))
        << "shows the gems now";

    counter.Destroy();
    world.Frames(1);
    // The gems record had its own counter before this one moved over, so once the moved one is
    // gone its count should equal what coupons had at the start. The frame before this lets the
    // destruction finish.
    EXPECT_EQ(Record(CurrencyType::gems).OnCurrencyChanged.listenerCount(), listeners);
    EconomicManager::AddCurrency(CurrencyType::gems, 5); // reaches no destroyed counter
}

TEST(CurrencyCounters, ACashCounterWithoutTheLevelCashRecordShowsNothing) {
    HudWorld world;
    std::string error;
    std::unordered_map<std::string, engine::GameObject*> ids;
    engine::LogCapture logs;
    // The registry holds gems only, while the counter asks for universal cash, which stands for
    // the level's cash. That resolves to green cash here, which has no record, so binding fails,
    // the placeholder "-" stays and the failed lookup is logged.
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
        {"id": "registry", "name": "Currencies", "components": [{"type": "CurrencyDataManager", "fields": {
           "currencyDatas": [{"$asset": "Currency_gems"}]}}]},
        {"id": "counter", "name": "Counter", "transform": {"type": "RectTransform"}, "components": [{"type": "CurrencyUI",
           "fields": {"InitOnStart": true, "data": {"$asset": "Currency_universalCash"}, "amountText": {"$ref": "amount"}}}]},
        {"id": "amount", "name": "Amount", "parent": "counter", "components": [{"type": "Text", "fields": {"text": "-"}}]}]})",
                                                  "counter fixture", error, &ids))
        << error;
    world.Frames(1);
    const CurrencyUI& counter = *ids.at("counter")->GetComponent<CurrencyUI>();
    EXPECT_FALSE(counter.initComplete);
    EXPECT_EQ(ids.at("amount")->GetComponent<engine::Text>()->text, "-");
    EXPECT_TRUE(logs.ContainsFragment("Invalid currency type: greenCash"));
}

TEST(CurrencyCounters, ThePlusButtonTakesThePlusColourAndReportsTheShopEntry) {
    HudWorld world;
    world.Load();
    CurrencyUI& counter = world.Counter("gems");
    Record(CurrencyType::gems).plusColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    // The record's colour is set beforehand so that this call has it to pass on to the button's
    // background.
    counter.InitPlusButton(&world.Rect("GUIHolder"), ShopEnteredSources::AddGems_ButtonClick);
    counter.InitPlusButton(&world.Rect("GUIHolder"),
                           ShopEnteredSources::AddGems_ButtonClick); // replaces, not adds
    EXPECT_EQ(counter.plusBg->color, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));

    // Calls logged during loading and setup are dropped, so the count covers this one press. Two
    // handlers left by the two InitPlusButton calls would give 2 entries instead of 1.
    world.kit->ClearCalls();
    ASSERT_TRUE(counter.plusButton->Press());
    int entries = 0;
    for (const engine::KitCall& call : world.kit->CallsOf(engine::KitCallKind::LogEvent)) {
        if (call.name == "shopEntered") ++entries;
    }
    EXPECT_EQ(entries, 1);
}

} // namespace

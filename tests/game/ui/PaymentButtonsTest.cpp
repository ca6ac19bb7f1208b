// The price buttons and exchanges: gems and film-ticket buttons and tiles paying or refusing
// (enough, exact, short; shop locked or unlocked), the doubled film-ticket price of event levels,
// the cash tile's reference-price amount, and the map's slider exchange with its fees.

#include "ScreensFixture.h"
#include "tests/game/ui/KitEvents.h"

#include "game/state/EconomicManager.h"
#include "game/state/PriceMonitor.h"
#include "game/ui/CurrencyExchange.h"
#include "game/ui/GemsButton.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/PreciseCurrencyExchange.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kitevents::Events;
using kitevents::Param;

namespace {

using screenstest::NoteCall;
using screenstest::TestEventLog;

// The objects under test, to append to StoreObjects().
inline std::string PaymentObjects() {
    // The text begins with a comma because it follows the objects of StoreObjects(). NoteCall()
    // gives the handler that leaves the named note in TestEventLog, which is how the tests see
    // which event fired. References go by "id" and may point further down the list, as "map" does
    // to "green2blue", while the tests find objects by "name".
    return R"(,
      {"id": "gemsLabel", "name": "GemsLabel", "components": [{"type": "Text"}]},
      {"id": "gemsInactive", "name": "GemsInactive"},
      {"id": "gemsPrice", "name": "GemsPrice", "components": [{"type": "HardCurrencyButton", "fields": {
         "currencyButtonType": "Gems", "needAmount": 3, "needText": {"$ref": "gemsLabel"}, "inactiveBtn": {"$ref": "gemsInactive"},
         "OnSuccess": )" +
           NoteCall("Gems:paid") + R"(}}]},
      {"id": "ticketsLabel", "name": "TicketsLabel", "components": [{"type": "Text"}]},
      {"id": "ticketsPrice", "name": "TicketsPrice", "components": [{"type": "HardCurrencyButton", "fields": {
         "currencyButtonType": "FilmTickets", "needAmount": 3, "exchangeRateMultiplier": 2,
         "needText": {"$ref": "ticketsLabel"}, "OnSuccess": )" +
           NoteCall("FilmTickets:paid") + R"(}}]},
      {"id": "gemsButtonLabel", "name": "GemsButtonLabel", "components": [{"type": "Text"}]},
      {"id": "gemsButton", "name": "GemsButton", "components": [{"type": "GemsButton", "fields": {
         "needGems": 3, "needText": {"$ref": "gemsButtonLabel"}, "OnSuccess": )" +
           NoteCall("GemsButton:paid") + R"(}}]},
      {"id": "tileLabel", "name": "TileLabel", "components": [{"type": "Text"}]},
      {"id": "tile", "name": "CashTile", "components": [{"type": "CurrencyExchange", "fields": {
         "sourceCurrency": "gems", "targetCurrency": "universalCash", "price": 50, "currencyToGetText": {"$ref": "tileLabel"},
         "OnCurrencyExchange": )" +
           NoteCall("tile:exchanged") + R"(, "OnNotEnoughCurrency": )" + NoteCall("tile:short") + R"(}}]},
      {"id": "slider", "name": "GreenSlider", "components": [{"type": "Slider"}]},
      {"id": "adverts", "name": "Adverts", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "exchangeReward", "name": "Reward_Green2Blue", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "ExchangeGreen2Blue", "OnShowSuccess": [{"target": "green2blue",
         "component": "PreciseCurrencyExchange", "method": "_Adv_Watched_Exchange"}]}}]},
      {"id": "feeGems", "name": "FeeGems", "components": [{"type": "GemsButton", "fields": {"needGems": 5, "onMap": true}}]},
      {"id": "feeCoupons", "name": "FeeCoupons", "components": [{"type": "TicketsBtn", "fields": {"needCoupons": 1}}]},
      {"id": "map", "name": "Map", "components": [{"type": "MapUIManager", "fields": {"preciseCurrencyExchanges": [{"$ref": "green2blue"}]}}]},
      {"id": "green2blue", "name": "Green2Blue", "components": [{"type": "PreciseCurrencyExchange", "fields": {
         "sourceCurrency": "greenCash", "targetCurrency": "blueCash", "slider": {"$ref": "slider"},
         "myGemsButton": {"$ref": "feeGems"}, "myCouponsButton": {"$ref": "feeCoupons"}, "mapUIManager": {"$ref": "map"},
         "OnCurrencyExchange": )" +
           NoteCall("slider:exchanged") + R"(, "OnNotEnoughCurrency": )" + NoteCall("slider:short") +
           R"(}}]})";
}

// Puts the balance of `type` at exactly `amount`.
inline void SetBalance(CurrencyType type, int amount) {
    // Empties the balance first, so the result does not depend on what the level or an earlier
    // case left. It adds no spending or income report: the tile test clears the kit's calls before
    // it sets balances and still finds exactly one of each after an exchange.
    EconomicManager::TryTake(type, EconomicManager::GetBalanceByType(type));
    EconomicManager::AddCurrency(type, amount);
}

inline void UnlockShop() {
    engine::PlayerPrefs::SetInt("EnabledShopButton", 1);
}

// Runs the buttons in a loaded level with the real wallet and shop. A test enters a level, sets
// balances, clicks through _OnClick() or an exchange method, and then reads the notes, the
// balances, the shop window and the kit's reports.
class Payments : public ::testing::Test {
protected:
    void SetUp() override {
        // Both levels have the same content; the name "Festival" alone makes the second one an
        // event level, where gem prices are paid in film tickets.
        const std::string level =
            gametest::GameWorld::CinemaLevel(screenstest::StoreObjects(PaymentObjects()));
        world.WriteLevel("Level_1", level);
        world.WriteLevel("Festival", level);
    }

    // Brings a test to a known start: level loaded, shop window closed, no notes and no reports
    // from loading. Preferences and balances are left to the caller. A failed assertion here ends
    // this helper, not the test that called it.
    void Enter(const std::string& name) {
        world.EnterCleanly(name);
        ASSERT_NE(ShopUIManager::instance.get(), nullptr);
        ShopWindow().SetActive(false);
        TestEventLog::notes.clear();
        world.kit->ClearCalls();
    }

    // The object must be in the current level and have the component. The tests fetch it again
    // after each Enter(), because a reference belongs to the level it was found in.
    template <class T> static T& Get(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    // Whether this object is active is what the tests take as the shop being open.
    static engine::GameObject& ShopWindow() { return *ShopUIManager::instance->shopUIHolder; }

    screenstest::ScreensWorld world;
};

// One click on a price button: the balance and the lock go in; whether it paid and whether the
// shop opened come out. Both outcomes can be false, when the player is short and the shop is still
// locked.
struct PriceCase {
    const char* name;
    const char* button; // object name
    CurrencyType currency;
    int balance;
    bool shopUnlocked;
    // Expected:
    bool paid;
    bool shopOpens;
};

// Paying needs a balance of at least the price, so each currency is tried one above it, exactly at
// it and one below. A short player gets the shop only if it is unlocked.
TEST_F(Payments, PriceButtonsPayOrSendTheShortPlayerToTheShop) {
    Enter("Level_1");
    // Gems: 3; film tickets: 3 at 2 tickets a gem = 6.
    const PriceCase cases[] = {
        {"gems enough", "GemsPrice", CurrencyType::gems, 4, false, true, false},
        {"gems exact", "GemsPrice", CurrencyType::gems, 3, false, true, false},
        {"gems short, shop locked", "GemsPrice", CurrencyType::gems, 2, false, false, false},
        {"gems short, shop unlocked", "GemsPrice", CurrencyType::gems, 2, true, false, true},
        {"tickets enough", "TicketsPrice", CurrencyType::filmTickets, 7, false, true, false},
        {"tickets exact", "TicketsPrice", CurrencyType::filmTickets, 6, false, true, false},
        {"tickets short, shop locked", "TicketsPrice", CurrencyType::filmTickets, 5, false, false, false},
        {"tickets short, shop unlocked", "TicketsPrice", CurrencyType::filmTickets, 5, true, false, true},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, since the key set for an unlocked case would otherwise stay for the next
        // one.
        engine::PlayerPrefs::DeleteKey("EnabledShopButton");
        if (c.shopUnlocked) engine::PlayerPrefs::SetInt("EnabledShopButton", 1);
        ShopWindow().SetActive(false);
        TestEventLog::notes.clear();
        // Both currencies go to zero before one of them is filled, so the last check of the loop
        // can tell whether the click touched the other.
        SetBalance(CurrencyType::gems, 0);
        SetBalance(CurrencyType::filmTickets, 0);
        SetBalance(c.currency, c.balance);

        HardCurrencyButton& button = Get<HardCurrencyButton>(c.button);
        // 3 for the gem button and 3 x 2 = 6 for the ticket button; the label shows this final
        // price.
        const int price = button.Price();
        // A change of balance does not refresh the label by itself, so it has to be asked for
        // before the colour is checked.
        button.UpdateUI();
        EXPECT_EQ(button.needText->text, std::to_string(price));
        EXPECT_EQ(button.needText->color,
                  c.balance >= price ? HardCurrencyButton::kOriginColor : HardCurrencyButton::kRedColor);

        button._OnClick();
        const std::string paidNote =
            std::string(c.currency == CurrencyType::gems ? "Gems" : "FilmTickets") + ":paid";
        EXPECT_EQ(TestEventLog::Count(paidNote), c.paid ? 1 : 0);
        // With 7 tickets the price of 6 leaves 1; with 5 the click is refused and the 5 stay.
        EXPECT_EQ(EconomicManager::GetBalanceByType(c.currency), c.paid ? c.balance - price : c.balance);
        EXPECT_EQ(ShopWindow().activeSelf(), c.shopOpens);
        // The other hard currency is never touched.
        EXPECT_EQ(EconomicManager::GetBalanceByType(
                      c.currency == CurrencyType::gems ? CurrencyType::filmTickets : CurrencyType::gems),
                  0);
    }
}

TEST_F(Payments, PriceButtonsOnTheMapOnlyTestAndRefreshWhenTheShopCloses) {
    Enter("Level_1");
    HardCurrencyButton& button = Get<HardCurrencyButton>("GemsPrice");
    // On the map the button only tests whether the player can pay. It reports success without
    // taking the gems, so whoever handles the event has to take them.
    button.onMap = true;
    engine::PlayerPrefs::SetInt("EnabledShopButton", 1);

    SetBalance(CurrencyType::gems, 3);
    button._OnClick();
    EXPECT_EQ(TestEventLog::Count("Gems:paid"), 1);
    EXPECT_EQ(EconomicManager::gemsAmount(), 3) << "the map's caller takes the payment";

    SetBalance(CurrencyType::gems, 1);
    button._OnClick();
    EXPECT_EQ(TestEventLog::Count("Gems:paid"), 1);
    // The shop is unlocked here, so it is the map flag and not the lock that keeps it shut. The
    // click still turns the label red.
    EXPECT_FALSE(ShopWindow().activeSelf()) << "a map button does not open the shop";
    EXPECT_EQ(button.needText->color, HardCurrencyButton::kRedColor);

    // The balance grows while the shop is open; closing the shop refreshes the enabled button.
    EconomicManager::AddCurrency(CurrencyType::gems, 10);
    // With 11 gems the price of 3 is covered, but the label keeps its old colour until something
    // refreshes it.
    EXPECT_EQ(button.needText->color, HardCurrencyButton::kRedColor);
    // The window has not been opened in this test; the call is made for the closing event that the
    // button listens to.
    ShopUIManager::instance->CloseShopUI();
    EXPECT_EQ(button.needText->color, HardCurrencyButton::kOriginColor);
    EXPECT_FALSE(Get<HardCurrencyButton>("GemsPrice").inactiveBtn->activeSelf());

    // A disabled button no longer listens.
    button.gameObject().SetActive(false);
    // With no gems a refresh would turn the label red, so the unchanged colour below proves that
    // the disabled button did not react.
    SetBalance(CurrencyType::gems, 0);
    ShopUIManager::instance->CloseShopUI();
    EXPECT_EQ(button.needText->color, HardCurrencyButton::kOriginColor);
}

// One click on the gem button: the level decides the currency, and both balances are checked
// afterwards, so a charge in the wrong one shows up.
struct GemsButtonCase {
    const char* name;
    const char* level;
    int gems, filmTickets;
    bool shopUnlocked;
    // Expected:
    bool paid;
    int gemsAfter, filmTicketsAfter;
    bool shopOpens;
};

// The button costs 3 gems, or 3 x 2 = 6 film tickets in an event level: 7 tickets leave 1. There,
// gems do not make up for missing tickets, as the last row shows with 10 gems and 5 tickets.
TEST_F(Payments, GemsButtonChargesDoubleFilmTicketsInEventLevels) {
    const GemsButtonCase cases[] = {
        {"gems enough", "Level_1", 4, 0, false, true, 1, 0, false},
        {"gems exact", "Level_1", 3, 9, false, true, 0, 9, false},
        {"gems short, shop locked: nothing", "Level_1", 2, 9, false, false, 2, 9, false},
        {"gems short, shop unlocked", "Level_1", 2, 0, true, false, 2, 0, true},
        {"event level: tickets enough", "Festival", 0, 7, false, true, 0, 1, false},
        {"event level: tickets exact", "Festival", 5, 6, false, true, 5, 0, false},
        {"event level: tickets short though gems suffice", "Festival", 10, 5, true, false, 10, 5, true},
    };
    for (const GemsButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The level is entered for each case because it decides the currency; this also closes the
        // shop and clears the notes.
        Enter(c.level);
        engine::PlayerPrefs::DeleteKey("EnabledShopButton");
        if (c.shopUnlocked) engine::PlayerPrefs::SetInt("EnabledShopButton", 1);
        SetBalance(CurrencyType::gems, c.gems);
        SetBalance(CurrencyType::filmTickets, c.filmTickets);

        GemsButton& button = Get<GemsButton>("GemsButton");
        button._OnClick();
        EXPECT_EQ(TestEventLog::Count("GemsButton:paid"), c.paid ? 1 : 0);
        EXPECT_EQ(EconomicManager::gemsAmount(), c.gemsAfter);
        EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::filmTickets), c.filmTicketsAfter);
        EXPECT_EQ(ShopWindow().activeSelf(), c.shopOpens);
        // This holds in the event level as well, where 6 tickets are charged: the doubling is not
        // shown on this label.
        EXPECT_EQ(button.needText->text, "3") << "the label shows the gem count";
    }
}

TEST_F(Payments, CashTileOffersTheReferencePriceToTheHundred) {
    Enter("Level_1");
    // The tile takes its reference price from this monitor, so the test can set the price through
    // minAllowedValue.
    PriceMonitor& prices = engine::GameObject::Create("Prices").AddComponent<PriceMonitor>();
    CurrencyExchange& tile = Get<CurrencyExchange>("CashTile");
    EXPECT_EQ(tile.targetCurrency, CurrencyType::greenCash) << "the level's cash replaces universalCash";

    // The offer is the reference times the multiplier, rounded to the hundred. 2500 x 1.5 = 3750
    // goes up to 3800 but 1250 goes down to 1200, so a half goes to the even hundred. 800 is
    // raised to 1000. The label shows the result in thousands.
    struct {
        int reference;
        float multiplier;
        int offered;
        const char* label;
    } cases[] = {{2500, 1.0f, 2500, "2.5K"},
                 {2500, 1.5f, 3800, "3.8K"},
                 {800, 1.0f, 1000, "1K"},
                 {1250, 1.0f, 1200, "1.2K"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reference) + " x " + std::to_string(c.multiplier));
        prices.minAllowedValue = c.reference; // no zone is dearer, so the floor is the reference
        tile.exchangeRateMultiplier = c.multiplier;
        // The offer is worked out when the tile is enabled, so switching it off and on makes it
        // read the new price and multiplier.
        tile.gameObject().SetActive(false);
        tile.gameObject().SetActive(true);
        EXPECT_EQ(tile.currencyToGetValue, c.offered);
        EXPECT_EQ(Get<engine::Text>("TileLabel").text, c.label);
    }

    // A tile set up for a non-cash target keeps its amount when enabled again.
    tile.SetUpExchange(CurrencyType::coupons, 30, 5);
    tile.gameObject().SetActive(false);
    tile.gameObject().SetActive(true);
    // The rule for cash would have replaced the 5 by an amount in hundreds; another target keeps
    // the amount it was given.
    EXPECT_EQ(tile.currencyToGetValue, 5);
}

// One exchange: the price is 50 gems, or 100 film tickets in an event level, and the balances of
// both show which one was charged.
struct TileCase {
    const char* name;
    const char* level;
    int gems, filmTickets;
    // Expected:
    bool exchanged;
    int gemsAfter, filmTicketsAfter;
    const char* spentCurrency; // "currencyName" of the spending report, when exchanged
};

// Tried one above the price, at it and one below. With 51 gems 1 is left, with 101 tickets 1 is
// left. The short rows hold plenty of the other currency, 500, to show that it is not used
// instead.
TEST_F(Payments, ExchangeTilePaysInGemsOrDoubleFilmTicketsInEventLevels) {
    const TileCase cases[] = {
        {"gems enough", "Level_1", 51, 0, true, 1, 0, "gems"},
        {"gems exact", "Level_1", 50, 0, true, 0, 0, "gems"},
        {"gems short", "Level_1", 49, 500, false, 49, 500, ""},
        {"event level: tickets enough", "Festival", 0, 101, true, 0, 1, "filmTickets"},
        {"event level: tickets exact", "Festival", 7, 100, true, 7, 0, "filmTickets"},
        {"event level: tickets short though gems suffice", "Festival", 500, 99, false, 500, 99, ""},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.level);
        SetBalance(CurrencyType::gems, c.gems);
        SetBalance(CurrencyType::filmTickets, c.filmTickets);
        // The level decides which cash the tile credits, so the type is asked for and not written
        // down here.
        const CurrencyType cash = EconomicManager::GetCashType();
        const int cashBefore = EconomicManager::GetBalanceByType(cash);
        CurrencyExchange& tile = Get<CurrencyExchange>("CashTile");
        // Read before the exchange, as the amount to be credited and reported is the one on offer
        // at the click.
        const int offered = tile.currencyToGetValue;
        ASSERT_GT(offered, 0);

        tile._ExchangeCurrency();
        // Exactly one of the two events fires for a click.
        EXPECT_EQ(TestEventLog::Count("tile:exchanged"), c.exchanged ? 1 : 0);
        EXPECT_EQ(TestEventLog::Count("tile:short"), c.exchanged ? 0 : 1);
        EXPECT_EQ(EconomicManager::gemsAmount(), c.gemsAfter);
        EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::filmTickets), c.filmTicketsAfter);
        EXPECT_EQ(EconomicManager::GetBalanceByType(cash), cashBefore + (c.exchanged ? offered : 0));
        // Unlike in the price button tests, "EnabledShopButton" is not set here, and a short
        // player still gets the shop.
        EXPECT_EQ(ShopWindow().activeSelf(), !c.exchanged) << "a short player is sent to the shop";
        // At its section, without the gem buttons' lack-of-gems opening and its report.
        EXPECT_TRUE(Events(*world.kit, "popupAction").empty());
        // A player short of gems lands at the gem packs, which sends a "shopEntered" report; one
        // short of tickets in the event level gets the shop without that report.
        const bool shortOfGems = !c.exchanged && std::string(c.level) == "Level_1";
        EXPECT_EQ(Events(*world.kit, "shopEntered").size(), shortOfGems ? 1u : 0u)
            << "the gem packs' section";
        const auto spent = Events(*world.kit, "spentTransaction");
        // A refused exchange must not report any spending. The size is asserted because the first
        // element is read below.
        ASSERT_EQ(spent.size(), c.exchanged ? 1u : 0u);
        if (c.exchanged) {
            EXPECT_EQ(Param(spent[0], "currencyName"), c.spentCurrency) << "the report names what was paid";
            EXPECT_EQ(Param(spent[0], "category"), "IAP");
            EXPECT_EQ(Param(spent[0], "source"), "IAP_CashPack");
            const auto income = Events(*world.kit, "incomeTransaction");
            ASSERT_EQ(income.size(), 1u);
            // The report carries the cash received, not the price in gems or tickets.
            EXPECT_EQ(Param(income[0], "amount"), std::to_string(offered));
        }
    }
}

// Follows one exchange from slider to wallet: the slider sets how much green cash goes in, the fee
// is taken, and blue cash comes out at 120 for one, so 10 give 1200. The 5 gems are exactly the
// fee.
TEST_F(Payments, SliderExchangeTurnsGreenIntoBlueForAFee) {
    Enter("Level_1");
    PreciseCurrencyExchange& exchanger = Get<PreciseCurrencyExchange>("Green2Blue");
    engine::Slider& slider = Get<engine::Slider>("GreenSlider");
    SetBalance(CurrencyType::greenCash, 10);
    SetBalance(CurrencyType::blueCash, 0);
    SetBalance(CurrencyType::gems, 5);
    // Takes the slider's range and value from the balances, so it has to run after they are set.
    exchanger.UpdateUIValues();
    EXPECT_EQ(slider.maxValue(), 10.0f);
    EXPECT_EQ(slider.value(), 10.0f) << "the slider starts at the whole balance";
    EXPECT_EQ(exchanger.price, 10);
    EXPECT_EQ(exchanger.currencyToGetValue, 1200);

    // Below half a unit nothing is on offer and every entry refuses.
    slider.SetValue(0.4f);
    EXPECT_EQ(exchanger.price, 0);
    EXPECT_EQ(exchanger.currencyToGetValue, 0);
    // A value of 0.4 rounds to a price of 0. Both ways in must then stop before their cost: no
    // gems are taken and no advert is shown.
    exchanger._GemExchange_Green2Blue();
    exchanger._AdExchange_Green2Blue();
    EXPECT_EQ(TestEventLog::Count("slider:short"), 2);
    EXPECT_EQ(EconomicManager::gemsAmount(), 5);
    EXPECT_EQ(world.kit->CountOf(engine::KitCallKind::ShowRewarded), 0);

    // The gem fee pays for the exchange of the whole balance.
    slider.SetValue(10.0f);
    exchanger._GemExchange_Green2Blue();
    EXPECT_EQ(TestEventLog::Count("slider:exchanged"), 1);
    EXPECT_EQ(EconomicManager::gemsAmount(), 0);
    EXPECT_EQ(EconomicManager::cashAmount(), 0);
    EXPECT_EQ(EconomicManager::blueCashAmount(), 1200);
    EXPECT_EQ(slider.maxValue(), 0.0f) << "the exchangers refresh from the new balances";
    std::vector<std::string> spent;
    // The reports are compared in the order they were sent, so the fee has to come before the
    // exchange it pays for.
    for (const engine::KitCall& call : Events(*world.kit, "spentTransaction")) {
        spent.push_back(Param(call, "currencyName") + " " + Param(call, "amount") + " " +
                        Param(call, "category"));
    }
    EXPECT_EQ(spent, std::vector<std::string>({"gems 5 map", "greenCash 10 map"}))
        << "the fee, then the exchange";
    const auto income = Events(*world.kit, "incomeTransaction");
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(Param(income[0], "amount"), "1200");
    EXPECT_EQ(Param(income[0], "category"), "map");
}

// The slider keeps the price it was set to, so each way in has to check the balance again before
// it takes a fee or shows an advert. Otherwise the player would pay for an exchange that then
// fails.
TEST_F(Payments, SliderExchangeTakesNoFeeForAnExchangeTheBalanceNoLongerCovers) {
    Enter("Level_1");
    PreciseCurrencyExchange& exchanger = Get<PreciseCurrencyExchange>("Green2Blue");
    // Gems and coupons each cover their fee exactly, so the missing green cash is the one reason
    // left for a refusal.
    SetBalance(CurrencyType::greenCash, 10);
    SetBalance(CurrencyType::gems, 5);
    SetBalance(CurrencyType::coupons, 1);
    exchanger.UpdateUIValues();
    // The starting point of the test: without a price of 10 the later drop to 5 would prove
    // nothing. The exchanger is not refreshed after the drop, so it still asks for 10.
    ASSERT_EQ(exchanger.price, 10);
    // The green balance drops after the slider was set (spent elsewhere).
    EconomicManager::TryTakeCash(5);

    exchanger._GemExchange_Green2Blue();
    exchanger._CouponsExchange_Green2Blue();
    exchanger._AdExchange_Green2Blue();
    // One refusal each for gems, coupons and advert.
    EXPECT_EQ(TestEventLog::Count("slider:short"), 3);
    EXPECT_EQ(world.kit->CountOf(engine::KitCallKind::ShowRewarded), 0) << "no advert for a refused exchange";
    EXPECT_EQ(EconomicManager::gemsAmount(), 5);
    EXPECT_EQ(EconomicManager::couponsAmount(), 1);
    EXPECT_EQ(EconomicManager::cashAmount(), 5);
    EXPECT_EQ(EconomicManager::blueCashAmount(), 0);
}

// The exchange is split in two: the click starts the advert, and the credit comes through the
// reward trigger in PaymentObjects(), which calls _Adv_Watched_Exchange on success.
TEST_F(Payments, SliderExchangeForAWatchedAdvertCreditsAfterTheAdvert) {
    // The advert succeeds after half a second, which leaves time to check that nothing has been
    // credited yet.
    world.kit->SetRewardedAnswer(engine::AdResult::Success, 0.5f);
    Enter("Level_1");
    PreciseCurrencyExchange& exchanger = Get<PreciseCurrencyExchange>("Green2Blue");
    SetBalance(CurrencyType::greenCash, 10);
    SetBalance(CurrencyType::blueCash, 0);
    exchanger.UpdateUIValues();
    world.kit->ClearCalls();

    exchanger._AdExchange_Green2Blue();
    const auto shows = world.kit->CallsOf(engine::KitCallKind::ShowRewarded);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].name, "RV_softExchange");
    // Right after the click the advert is still running, so the blue balance has to be untouched.
    EXPECT_EQ(EconomicManager::blueCashAmount(), 0);
    const auto watched = Events(*world.kit, "rvWatched");
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(Param(watched[0], "reward"), "1200");

    // A full second is well past the advert's half second, so its answer has arrived.
    world.engine.RunRealSeconds(1.0f);
    EXPECT_EQ(TestEventLog::Count("slider:exchanged"), 1);
    EXPECT_EQ(EconomicManager::cashAmount(), 0);
    EXPECT_EQ(EconomicManager::blueCashAmount(), 1200);
    std::vector<std::string> incomeCategories;
    for (const engine::KitCall& call : Events(*world.kit, "incomeTransaction"))
        incomeCategories.push_back(Param(call, "category"));
    // Income from a watched advert has the category "RV", where the exchange paid in gems has
    // "map".
    EXPECT_EQ(incomeCategories, std::vector<std::string>({"RV"}));
    const auto spent = Events(*world.kit, "spentTransaction");
    ASSERT_EQ(spent.size(), 1u) << "no fee for an advert";
    EXPECT_EQ(Param(spent[0], "currencyName"), "greenCash");
    // The exchange empties the green balance and so the slider; the amount has to be fixed before
    // that refresh.
    EXPECT_EQ(Param(spent[0], "amount"), "10") << "what was paid, not the emptied slider";
    const auto income = Events(*world.kit, "incomeTransaction");
    EXPECT_EQ(Param(income[0], "amount"), "1200");
}

// A price set negative by a faulty caller is refused by the wallet; the offer is not handed out.
TEST_F(Payments, ANegativePriceNeverHandsOutTheOffer) {
    Enter("Level_1");
    SetBalance(CurrencyType::gems, 5);
    HardCurrencyButton& price = Get<HardCurrencyButton>("GemsPrice");
    // A balance of 5 is above -3, so a plain comparison would let the click through. The success
    // event therefore has to depend on the wallet's answer.
    price.Init(-3);
    GemsButton& gems = Get<GemsButton>("GemsButton");
    gems.Init(-3);
    engine::LogCapture logs;
    price._OnClick();
    gems._OnClick();
    EXPECT_EQ(TestEventLog::Count("Gems:paid"), 0);
    EXPECT_EQ(TestEventLog::Count("GemsButton:paid"), 0);
    EXPECT_EQ(EconomicManager::gemsAmount(), 5);
    // Other kinds of log entries are left out of the count. The capture starts after both Init()
    // calls, so the two errors come from the clicks.
    int errors = 0;
    for (const engine::LogEntry& entry : logs.Entries())
        errors += entry.type == engine::LogType::Error ? 1 : 0;
    EXPECT_EQ(errors, 2) << "each refusal says so";
}

} // namespace

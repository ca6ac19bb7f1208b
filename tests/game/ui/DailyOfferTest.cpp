// The daily offer blocks on a small cinema with a hidden shop window holding a gems block and a
// cash block, the rewarded-advert manager with the blocks' triggers over the scripted kit, a price
// monitor pinned to one reference price, and a frozen local clock: cash sizing, collections down
// to the blocker, the refill and its countdown, ticket and advert analytics, a block of a currency
// the offer does not sell, and unreadable stored refill times.

#include "ScreensFixture.h"
#include "tests/game/ui/KitEvents.h"

#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/ui/GetDailyOffer.h"
#include "game/ui/OfferDateText.h"
#include "game/ui/ShopUIManager.h"
#include "game/ui/TicketsBtn.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kitevents::Events;
using kitevents::Param;

namespace {

using engine::AdResult;
using engine::KitCallKind;

// Local time runs two hours ahead of UTC, so the 07:30 UTC start reads 09:30 on the player's
// clock. With an offset of zero, a refill time stored or compared in UTC by mistake would still
// pass these tests.
constexpr int kOffsetMinutes = 120;

// FromParts gives a result that has to be dereferenced; these parts form a valid date, so no check
// is made. The kind is UTC because the fixed clock is set in UTC, with the offset applied on top.
engine::DateTime Start() {
    return *engine::DateTime::FromParts(2026, 3, 10, 7, 30, 0, 0, engine::DateTimeKind::Utc);
}

// Builds a JSON list holding one call, the form in which buttons and triggers store what they
// invoke. `arg` is pasted in unquoted, so it must already be valid JSON, such as false; an empty
// one leaves the key out altogether.
std::string Call(const std::string& target, const std::string& method, const std::string& arg = "") {
    return R"([{"target": ")" + target + R"(", "component": "GetDailyOffer", "method": ")" + method + "\"" +
           (arg.empty() ? "" : R"(, "arg": )" + arg) + "}]";
}

// A block `id` of `currency` under the shop window, with its labels, blocker, reminder mark, its
// advert button and its ticket button (one ticket).
std::string Block(const std::string& id, const std::string& currency, int value) {
    // The text opens with a comma because it is appended to a list of objects already begun. Every
    // part takes its name from the block's id, gemsOffer giving gemsOfferAmount, gemsOfferAdvert
    // and so on, and the helpers below find them by those names. The mark gets no parent, so it
    // does not vanish with the shop window.
    return R"(,
      {"id": ")" +
           id + R"(", "name": ")" + id +
           R"(", "parent": "shopWindow", "components": [{"type": "GetDailyOffer",
         "fields": {"offerCurrencyType": ")" +
           currency + R"(", "offersStartAmount": 3, "offerCurrencyValue": )" + std::to_string(value) + R"(,
         "offersAmountText": {"$ref": ")" +
           id + R"(Amount"}, "countdownText": {"$ref": ")" + id + R"(Countdown"},
         "offerCurrencyValueText": {"$ref": ")" +
           id + R"(Value"}, "offerBlocker": {"$ref": ")" + id + R"(Blocker"},
         "shopBtnRedSign": {"$ref": ")" +
           id + R"(Mark"}}}]},
      {"id": ")" +
           id + R"(Amount", "name": ")" + id + R"(Amount", "parent": ")" + id +
           R"(", "components": [{"type": "Text"}]},
      {"id": ")" +
           id + R"(Countdown", "name": ")" + id + R"(Countdown", "parent": ")" + id +
           R"(", "components": [{"type": "Text"}]},
      {"id": ")" +
           id + R"(Value", "name": ")" + id + R"(Value", "parent": ")" + id +
           R"(", "components": [{"type": "Text"}]},
      {"id": ")" +
           id + R"(Blocker", "name": ")" + id + R"(Blocker", "parent": ")" + id + R"("},
      {"id": ")" +
           id + R"(Mark", "name": ")" + id + R"(Mark"},
      {"id": ")" +
           id + R"(Advert", "name": ")" + id + R"(Advert", "parent": ")" + id +
           R"(", "components": [{"type": "Button", "fields": {"onClick": )" +
           Call(id, "_TryGetOffer", "false") +
           R"(}}]},
      {"id": ")" +
           id + R"(Ticket", "name": ")" + id + R"(Ticket", "parent": ")" + id +
           R"(", "components": [{"type": "TicketsBtn", "fields": {"needCoupons": 1, "OnClick": )" +
           Call(id, "_TryGetOffer", "true") + R"(}}]})";
}

// `extra` is pasted straight after the two blocks, so it must begin with a comma, as the text from
// Block does. The two triggers are what lead a watched advert back to the right block: each names
// one reward type and calls _AdsGetOffer on its own target.
std::string OfferLevel(int referencePrice, const std::string& extra = "") {
    // The same number serves as the lowest and the highest allowed value, which leaves the monitor
    // no room to pick another price.
    const std::string price = std::to_string(referencePrice);
    std::string level = gametest::GameWorld::CinemaLevel(screenstest::StoreObjects(
        R"(,
      {"id": "price", "name": "PriceMonitor", "components": [{"type": "PriceMonitor", "fields": {
         "minAllowedValue": )" +
        price + R"(, "maxAllowedValue": )" + price + R"(}}]},
      {"id": "adverts", "name": "Adverts", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "gemsReward", "name": "Reward_DailyOfferGems", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "DailyOfferGems", "OnShowSuccess": )" +
        Call("gemsOffer", "_AdsGetOffer") + R"(}}]},
      {"id": "cashReward", "name": "Reward_DailyOfferCash", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "DailyOfferCash", "OnShowSuccess": )" +
        Call("cashOffer", "_AdsGetOffer") + R"(}}]})" + Block("gemsOffer", "gems", 5) +
        Block("cashOffer", "universalCash", 0) + extra));
    // The shop window starts hidden, as in the shipped cinemas: the blocks wake when it opens.
    const std::string window = R"({"id": "shopWindow", "name": "ShopWindow"})";
    // If the fixture ever writes its shop window differently, find returns npos and replace
    // throws, so the tests stop here instead of running with a window that is already open.
    level.replace(level.find(window), window.size(),
                  R"({"id": "shopWindow", "name": "ShopWindow", "active": false})");
    return level;
}

// Call this only while the shop is open, since Find does not see a block under a hidden window.
// The reference it returns still serves after the shop closes, and the refill test depends on
// that.
GetDailyOffer& Offer(const std::string& id) {
    return *engine::GameObject::Find(id)->GetComponent<GetDailyOffer>();
}
// Works only while the label is active. Once the window is hidden, read the text through the
// block's own fields, as the countdown checks do.
std::string Label(const std::string& name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Text>()->text;
}
// Find skips inactive objects; the blocker and the mark are read through the block.
bool BlockerShown(const GetDailyOffer& offer) {
    return offer.offerBlocker->activeSelf();
}
bool MarkShown(const GetDailyOffer& offer) {
    return offer.shopBtnRedSign->activeSelf();
}

// Takes the whole current balance and then adds `amount`, so the result does not depend on what
// the level handed out at the start: 12 held and 5 asked for means 12 taken and 5 added.
void SetBalance(CurrencyType type, int amount) {
    EconomicManager::TryTake(type, EconomicManager::GetBalanceByType(type));
    EconomicManager::AddCurrency(type, amount);
}

// Keeps only income whose source is the daily offer, in the order it was recorded, so that money
// added by other means does not upset the counts. The list is empty if there was none.
std::vector<engine::KitCall> DailyIncome(const engine::ScriptedKit& kit) {
    std::vector<engine::KitCall> found;
    for (const engine::KitCall& call : Events(kit, "incomeTransaction")) {
        if (Param(call, "source") == "IAP_DailyOffer") found.push_back(call);
    }
    return found;
}

// The clock settings are static, so the destructor gives them back; otherwise the next test would
// start with this frozen time and offset. `world` is constructed before the constructor's body
// runs and destroyed after the destructor's.
class DailyOfferWorld {
public:
    explicit DailyOfferWorld(int referencePrice, const std::string& extra = "") {
        // The time has to be fixed before the level is entered, because the blocks read the clock
        // when they wake and store a refill time worked out from it.
        engine::Clock::SetUtcOffsetMinutes(kOffsetMinutes);
        engine::Clock::SetFixed(Start());
        world.WriteLevel("Level_1", OfferLevel(referencePrice, extra));
    }
    ~DailyOfferWorld() {
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
    }

    // The coupons are emptied before the shop opens, so the blocks wake for a player without
    // tickets. Gems and cash keep their starting amounts; a test that checks totals has to set
    // those itself or measure the difference.
    void EnterAndOpenShop() {
        world.EnterCleanly("Level_1");
        SetBalance(CurrencyType::coupons, 0);
        OpenShop();
    }
    // The blocks have been inactive until now. The two frames let them wake and fill in their
    // labels before a test reads them.
    void OpenShop() {
        ShopUIManager::instance->_ShowShopUI();
        world.Frames(2);
    }
    // `seconds` on the wall clock and the same of game time, so the countdown makes its passes.
    void Pass(double seconds) {
        // The clock jumps the whole way first and the frames follow, at 60 a second plus two
        // spare, so every countdown pass within them sees the final time. One second gives 62
        // frames.
        engine::Clock::Advance(seconds);
        world.Frames(static_cast<int>(seconds * 60) + 2);
    }
    // Needs an open shop, or Find misses the button. The 0.3 seconds outlast the 0.1 that the
    // tests script for the advert, so the reward has arrived on return. A failed assertion leaves
    // only this helper, not the calling test.
    void WatchAdvert(const std::string& id) {
        ASSERT_TRUE(engine::GameObject::Find(id + "Advert")->GetComponent<engine::Button>()->Press());
        world.engine.RunRealSeconds(0.3f);
    }

    screenstest::ScreensWorld world;
};

struct SizingCase {
    const char* name;
    int referencePrice;
    int firstPortion;
};

// Each case gets a world of its own because the first sizing is recorded in a stored key, and a
// block that finds the key set is not sized again.
TEST(DailyOfferCash, TheFirstPortionIsAThirdOfTheReferencePriceInTensThenThePriceItself) {
    // 2500 / 3 is 833.33, or 83.33 tens, which rounds to 83 and pays 830. 1275 / 3 is 425, or 42.5
    // tens; the tie goes to the even 42 and pays 420, where rounding halves up would give 430.
    const SizingCase cases[] = {
        {"2500: 83.33 tens", 2500, 830},
        {"1050: 35 tens", 1050, 350},
        {"1350: 45 tens", 1350, 450},
        {"1275: 42.5 tens, the tie goes to even", 1275, 420},
    };
    for (const SizingCase& c : cases) {
        SCOPED_TRACE(c.name);
        DailyOfferWorld daily(c.referencePrice);
        daily.EnterAndOpenShop();
        GetDailyOffer& cash = Offer("cashOffer");
        EXPECT_EQ(cash.offerCurrencyValue, c.firstPortion);
        EXPECT_EQ(Label("cashOfferValue"), "$" + Formatting::FormatPrice(c.firstPortion));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GetDailyOffer::FirstTimeDailyCashKey, 0), 1);

        const int before = EconomicManager::GetCashAmount();
        // Calls the reward handler directly, so no advert has to be ready. The handler must pay
        // the current portion before it raises the value to the full price: with 2500 the player
        // gets 830 and the block then shows 2500.
        cash._AdsGetOffer();
        EXPECT_EQ(EconomicManager::GetCashAmount() - before, c.firstPortion) << "paid in the level's cash";
        EXPECT_EQ(cash.offerCurrencyValue, c.referencePrice);

        // Sized once ever: a later opening keeps the full reference price.
        ShopUIManager::instance->_CloseShopUI();
        daily.OpenShop();
        EXPECT_EQ(cash.offerCurrencyValue, c.referencePrice);
    }
}

TEST(DailyOfferPortions, ThreeCollectionsShowTheBlockerAndTheRefillADayLaterResetsThem) {
    DailyOfferWorld daily(2500);
    daily.world.kit->SetRewardedReady(true);
    daily.world.kit->SetRewardedAnswer(AdResult::Success, 0.1f);
    daily.EnterAndOpenShop();
    GetDailyOffer& gems = Offer("gemsOffer");
    EXPECT_EQ(Label("gemsOfferAmount"), "3/3") << "a first run starts full";
    EXPECT_EQ(Label("gemsOfferValue"), "$5");
    EXPECT_FALSE(BlockerShown(gems));
    EXPECT_TRUE(MarkShown(gems));
    // The clock is frozen, so this is exactly the moment the block worked out when it woke:
    // 03/11/2026 09:30:00 local time.
    const engine::DateTime refill = engine::Clock::Now().AddDays(1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextOffergemsTime"), OfferDateText::Format(refill));
    SetBalance(CurrencyType::gems, 0);

    // The mark goes out with the first collection and stays out, while the blocker waits for the
    // last one, at index 2. Three portions of 5 make the 15 gems checked below.
    const char* left[] = {"2/3", "1/3", "0/3"};
    for (int i = 0; i < 3; ++i) {
        daily.WatchAdvert("gemsOffer");
        EXPECT_EQ(Label("gemsOfferAmount"), left[i]);
        EXPECT_FALSE(MarkShown(gems));
        EXPECT_EQ(BlockerShown(gems), i == 2);
    }
    EXPECT_EQ(EconomicManager::gemsAmount(), 15);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentOffergemsAmount", -1), 0);
    EXPECT_EQ(Offer("cashOffer").offersCurAmount, 3) << "each currency keeps its own portions";

    daily.world.kit->ClearCalls();
    // With no portion left the collection pays nothing, yet the attempt is still reported as one
    // popup action.
    gems._GetOffer();
    EXPECT_EQ(EconomicManager::gemsAmount(), 15) << "nothing left to collect";
    EXPECT_EQ(Events(*daily.world.kit, "popupAction").size(), 1u);
    EXPECT_TRUE(Events(*daily.world.kit, "rvAvailable").empty()) << "no portion is left to offer";

    // The countdown runs while the window is hidden: hours within the day, minutes, seconds.
    ShopUIManager::instance->_CloseShopUI();
    // One hour, two minutes and three seconds off a full day leave 22:57:57. The text is read
    // through the block because Find cannot reach a label in the hidden window.
    daily.Pass(3600 + 2 * 60 + 3);
    EXPECT_EQ(gems.countdownText->text, "22:57:57");

    // The pass after the stored time refills, and the next refill is a day after that pass.
    engine::Clock::SetFixed(refill.ToUniversalTime().AddSeconds(30));
    // A little over one second of frames, enough for a single countdown pass. The clock stands at
    // 09:30:30 on 03/11, so the next refill is stored as 09:30:30 on 03/12, counted from the pass
    // and not from the 09:30:00 that was due.
    daily.world.Frames(62);
    EXPECT_EQ(gems.offersCurAmount, 3);
    EXPECT_EQ(gems.offersAmountText->text, "3/3");
    EXPECT_FALSE(BlockerShown(gems));
    EXPECT_TRUE(MarkShown(gems));
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextOffergemsTime"),
              OfferDateText::Format(engine::Clock::Now().AddDays(1)));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentOffergemsAmount", -1), 3);

    daily.Pass(1);
    EXPECT_EQ(gems.countdownText->text, "23:59:59");
}

struct PaymentCase {
    const char* name;
    bool ticket;
    const char* popupResult;
    const char* category;
};

TEST(DailyOfferAnalytics, TicketsAndAdvertsReportTheirOwnWay) {
    const PaymentCase cases[] = {
        {"advert", false, "accepted_used_Ads", "RV"},
        {"ticket", true, "accepted_used_Tickets", "IAP"},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.name);
        DailyOfferWorld daily(2500);
        daily.world.kit->SetRewardedReady(true);
        daily.world.kit->SetRewardedAnswer(AdResult::Success, 0.1f);
        daily.EnterAndOpenShop();
        SetBalance(CurrencyType::gems, 0);
        // Exactly one coupon, the price of the ticket button. It is gone after the collection,
        // which is why the advert is offered again in this case too.
        if (c.ticket) SetBalance(CurrencyType::coupons, 1);
        daily.world.kit->ClearCalls();

        if (c.ticket) {
            engine::GameObject::Find("gemsOfferTicket")->GetComponent<TicketsBtn>()->_OnClick();
        } else {
            daily.WatchAdvert("gemsOffer");
        }
        const engine::ScriptedKit& kit = *daily.world.kit;
        EXPECT_EQ(EconomicManager::gemsAmount(), 5);
        EXPECT_EQ(EconomicManager::couponsAmount(), 0);
        EXPECT_EQ(kit.CountOf(KitCallKind::ShowRewarded), c.ticket ? 0 : 1);
        if (!c.ticket) {
            EXPECT_EQ(kit.CallsOf(KitCallKind::ShowRewarded)[0].name, "RV_dailyOffer");
        }

        const auto clicked = Events(kit, "rvClicked");
        ASSERT_EQ(clicked.size(), c.ticket ? 0u : 1u);
        if (!c.ticket) {
            EXPECT_EQ(Param(clicked[0], "location"), "RV_dailyOffer_Gems");
            // The click reports the portions as they stood before the collection, 3/3, while the
            // last offer of the advert at the end of this test reports the 2/3 that remain.
            EXPECT_EQ(Param(clicked[0], "locationDetailed"), "3/3");
        }
        const auto offers = Events(kit, "rvOffer");
        ASSERT_EQ(offers.size(), c.ticket ? 0u : 1u);
        if (!c.ticket) {
            EXPECT_EQ(Param(offers[0], "gameLocation"), "Shop");
            EXPECT_EQ(Param(offers[0], "rvType"), "DailyOffer");
            EXPECT_EQ(Param(offers[0], "rvVariant"), "Gems");
            EXPECT_EQ(Param(offers[0], "timeLimited"), "3x a day");
        }
        const auto watched = Events(kit, "rvWatched");
        // Expected once in both cases: a portion paid for with a ticket is reported as watched
        // too, although no advert was shown.
        ASSERT_EQ(watched.size(), 1u);
        EXPECT_EQ(Param(watched[0], "reward"), "5");
        EXPECT_EQ(Param(watched[0], "currency"), "hard");

        const auto income = DailyIncome(kit);
        ASSERT_EQ(income.size(), 1u);
        EXPECT_EQ(Param(income[0], "currencyName"), "gems");
        EXPECT_EQ(Param(income[0], "amount"), "5");
        EXPECT_EQ(Param(income[0], "category"), c.category);
        EXPECT_EQ(Param(income[0], "sourceType"), "Optional");
        std::vector<engine::KitCall> spent;
        for (const engine::KitCall& call : Events(kit, "spentTransaction")) {
            if (Param(call, "source") == "IAP_DailyOffer") spent.push_back(call);
        }
        ASSERT_EQ(spent.size(), c.ticket ? 1u : 0u);
        if (c.ticket) {
            EXPECT_EQ(Param(spent[0], "currencyName"), "coupons");
            EXPECT_EQ(Param(spent[0], "amount"), "1");
            EXPECT_EQ(Param(spent[0], "category"), "IAP");
            EXPECT_EQ(Param(spent[0], "area"), "UI");
        }

        const auto popups = Events(kit, "popupAction");
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(Param(popups[0], "popupName"), "dailyOfferGems");
        EXPECT_EQ(Param(popups[0], "popupResult"), c.popupResult);
        EXPECT_EQ(Param(popups[0], "popupOpenType"), "requiredClick");
        EXPECT_EQ(Param(popups[0], "entryPoint"), "windowUI");
        // Two portions are left and the player holds no ticket: the advert is offered again.
        const auto available = Events(kit, "rvAvailable");
        // Only the latest report is compared, since the number of times the advert is offered is
        // not fixed here.
        ASSERT_FALSE(available.empty());
        EXPECT_EQ(Param(available.back(), "locationDetailed"), "2/3");
    }
}

// The cash block is written with a value of 0 and gets its 830 on waking. By the time the reports
// are read its value has moved on to 2500, so 830 in them shows that the amount was taken before
// the change.
TEST(DailyOfferAnalytics, ACashCollectionReportsGreenCashAndTheCashOffer) {
    DailyOfferWorld daily(2500);
    daily.world.kit->SetRewardedReady(true);
    daily.world.kit->SetRewardedAnswer(AdResult::Success, 0.1f);
    daily.EnterAndOpenShop();
    daily.world.kit->ClearCalls();
    daily.WatchAdvert("cashOffer");
    const engine::ScriptedKit& kit = *daily.world.kit;
    EXPECT_EQ(Param(Events(kit, "rvOffer").at(0), "rvVariant"), "Cash");
    EXPECT_EQ(Param(Events(kit, "rvClicked").at(0), "location"), "RV_dailyOffer_Cash");
    EXPECT_EQ(Param(Events(kit, "rvWatched").at(0), "reward"), "830") << "the portion asked for";
    const auto income = DailyIncome(kit);
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(Param(income[0], "currencyName"), "greenCash");
    EXPECT_EQ(Param(income[0], "amount"), "830");
    EXPECT_EQ(Param(Events(kit, "popupAction").at(0), "popupName"), "dailyOfferCash");
}

TEST(DailyOfferCurrency, ACurrencyNeitherGemsNorCashAsksForNoAdvert) {
    DailyOfferWorld daily(2500, Block("couponOffer", "coupons", 4));
    daily.world.kit->SetRewardedReady(true);
    daily.world.kit->SetRewardedAnswer(AdResult::Success, 0.1f);
    daily.EnterAndOpenShop();
    GetDailyOffer& offer = Offer("couponOffer");
    EXPECT_EQ(offer.offerCurrencyValue, 4) << "not resized like cash";
    daily.world.kit->ClearCalls();
    // Capturing starts after the level has loaded, so only messages from the attempt itself are
    // searched.
    engine::LogCapture logs;
    offer._TryGetOffer(false);
    // Waits as long as a successful advert would need, so that a reward arriving late would show
    // up in the checks below.
    daily.world.engine.RunRealSeconds(0.3f);

    bool logged = false;
    for (const engine::LogEntry& entry : logs.Entries())
        logged |=
            entry.type == engine::LogType::Error && entry.text == "Unknown currency type for daily offer";
    EXPECT_TRUE(logged);
    EXPECT_EQ(daily.world.kit->CountOf(KitCallKind::ShowRewarded), 0);
    EXPECT_TRUE(Events(*daily.world.kit, "rvOffer").empty());
    EXPECT_TRUE(Events(*daily.world.kit, "rvWatched").empty());
    EXPECT_EQ(offer.offersCurAmount, 3);
}

struct StoredTimeCase {
    const char* name;
    std::string stored;
    bool refills;
};

// A value that cannot be read must not lock the player out, so it refills at once and is replaced
// by a time one day ahead. With day and month swapped, 13 would be the month, so parsing fails
// instead of yielding a wrong date.
TEST(DailyOfferRefill, AnUnreadableStoredRefillTimeCountsAsDue) {
    // Local now is 09:30 on 03/10/2026.
    const StoredTimeCase cases[] = {
        {"later today in the stored form", "03/10/2026 21:00:00", false},
        {"earlier today in the stored form", "03/10/2026 09:00:00", true},
        {"another date form", "2026-03-10 21:00:00", true},
        {"day and month swapped", "13/10/2026 21:00:00", true},
        {"not a date", "tomorrow", true},
        {"empty", "", true},
    };
    for (const StoredTimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DailyOfferWorld daily(2500);
        // Both values are written before the shop opens, because the block reads them on waking.
        // Starting from 0 portions makes a refill visible as 3.
        engine::PlayerPrefs::SetInt("CurrentOffergemsAmount", 0);
        engine::PlayerPrefs::SetString("NextOffergemsTime", c.stored);
        daily.EnterAndOpenShop();
        GetDailyOffer& gems = Offer("gemsOffer");
        EXPECT_EQ(gems.offersCurAmount, c.refills ? 3 : 0);
        EXPECT_EQ(BlockerShown(gems), !c.refills);
        const std::string expected =
            c.refills ? OfferDateText::Format(engine::Clock::Now().AddDays(1)) : c.stored;
        EXPECT_EQ(engine::PlayerPrefs::GetString("NextOffergemsTime"), expected);
        if (!c.refills) {
            // From 09:30 to the stored 21:00 is eleven and a half hours.
            EXPECT_EQ(gems.countdownText->text, "11:30:00");
        }
    }
}

} // namespace

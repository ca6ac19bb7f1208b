// The finish offer and the gems opening on a small cinema with a player, building zones, the
// offer windows and the real rewarded-advert manager over the scripted kit: the gems tier of a
// zone whose player runs dry, the gems, film-ticket, advert and coupon purchases (each builds the
// zone), and the early gems opening of a locked zone (the last task's opens the next cinema).

#include "ScreensFixture.h"
#include "tests/game/ui/KitEvents.h"

#include "game/player/BuildingZone.h"
#include "game/state/EconomicManager.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/BuildUsingGemsOrAds.h"
#include "game/ui/BuildingZonesUIHolder.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/OpenBZWithGems.h"
#include "game/ui/RewardedAdvManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/kit/LocalKit.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Camera.h"
#include "platform/services/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kitevents::Events;
using kitevents::Param;

namespace {

using engine::AdResult;
using engine::KitCallKind;

// `arg` goes in as raw JSON, and an empty one drops the key. The component is named as well, since
// these levels wire calls to several types.
std::string Call(const std::string& target, const std::string& component, const std::string& method,
                 const std::string& arg = "") {
    return R"([{"target": ")" + target + R"(", "component": ")" + component + R"(", "method": ")" + method +
           "\"" + (arg.empty() ? "" : R"(, "arg": )" + arg) + "}]";
}

// Two tasks (the second is the last); an open zone without a task; a zone locked behind the
// last task and one behind the first, both sold early for 20 gems.
std::string OfferObjects() {
    const std::string offer = R"("offer", "BuildUsingGemsOrAds")";
    // The triggers and buttons reach the two windows through their ids, offer and opening, so
    // renaming one breaks its wiring. In the offer's button list gems come first and film tickets
    // second; a test below reads the ticket price by that position. The multiplier of 2 turns a
    // price of 10 gems into 20 tickets.
    return std::string(R"(,
      {"id": "floor", "name": "Floor", "components": [
         {"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}},
         {"type": "BoxCollider", "fields": {"center": [0, -0.05, 0], "size": [20, 0.1, 20]}}]},
      {"id": "player", "template": "Player"},
      {"id": "holder", "name": "Holder"},
      {"id": "t0", "name": "t0", "parent": "holder", "active": false, "components": [{"type": "TaskScript", "fields": {
         "taskReward": 1, "amountToCompleteTask": 1, "taskString": "t0"}}]},
      {"id": "t1", "name": "t1", "parent": "holder", "active": false, "components": [{"type": "TaskScript", "fields": {
         "taskReward": 1, "amountToCompleteTask": 1, "taskString": "Open the premier zone"}}]},
      {"id": "adverts", "name": "Adverts", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "zoneReward", "name": "Reward_BuildingZone", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "BuildingZone", "OnShowSuccess": )") +
           Call("offer", "BuildUsingGemsOrAds", "_BuildWithAdsSuccess") + R"(}}]},
      {"id": "offerWindow", "name": "OfferWindow", "active": false},
      {"id": "offerGems", "name": "OfferGems", "parent": "offerWindow", "components": [{"type": "HardCurrencyButton", "fields": {
         "currencyButtonType": "Gems", "OnSuccess": )" +
           Call("offer", "BuildUsingGemsOrAds", "_BuildWithGemsClick") + R"(}}]},
      {"id": "offerTickets", "name": "OfferTickets", "parent": "offerWindow", "components": [{"type": "HardCurrencyButton", "fields": {
         "currencyButtonType": "FilmTickets", "exchangeRateMultiplier": 2, "OnSuccess": )" +
           Call("offer", "BuildUsingGemsOrAds", "_BuildWithFilmTicketsClick") + R"(}}]},
      {"id": "offerAdvert", "name": "OfferAdvert", "parent": "offerWindow", "components": [{"type": "Button", "fields": {
         "onClick": )" +
           Call("offer", "BuildUsingGemsOrAds", "_BuildWithAdsClick", "false") + R"(}}]},
      {"id": "offer", "name": "FinishOffer", "components": [{"type": "BuildUsingGemsOrAds", "fields": {
         "offerWindow": {"$ref": "offerWindow"}, "hardCurrencyButtons": [{"$ref": "offerGems"}, {"$ref": "offerTickets"}]}}]},
      {"id": "openingPanel", "name": "OpeningPanel", "active": false},
      {"id": "openingPrice", "name": "OpeningPrice", "parent": "openingPanel", "components": [{"type": "Text"}]},
      {"id": "openingGems", "name": "OpeningGems", "parent": "openingPanel", "components": [{"type": "HardCurrencyButton", "fields": {
         "currencyButtonType": "Gems", "OnSuccess": )" +
           Call("opening", "OpenBZWithGems", "_OnBuyClick") + R"(}}]},
      {"id": "opening", "name": "GemsOpening", "components": [{"type": "OpenBZWithGems", "fields": {
         "panel": {"$ref": "openingPanel"}, "price": {"$ref": "openingPrice"}, "hardCurrencyButton": [{"$ref": "openingGems"}]}}]},
      {"id": "zone", "name": "Zone_Popcorn", "transform": {"position": [3, 0, 3]}, "components": [{"type": "BuildingZone", "fields": {
         "allowedToPurchase": true, "totalPrice": 1000, "transactionSource": "Popcorn"}}]},
      {"id": "premier", "name": "Zone_Premier", "transform": {"position": [-3, 0, 3]}, "components": [{"type": "BuildingZone", "fields": {
         "allowedToPurchase": true, "allowedToPurchaseWithGems": true, "isLocked": true, "gemsPrice": 20, "totalPrice": 5000,
         "transactionSource": "PremierZone", "myTask": {"$ref": "t1"}}}]},
      {"id": "side", "name": "Zone_Side", "transform": {"position": [-3, 0, -3]}, "components": [{"type": "BuildingZone", "fields": {
         "allowedToPurchase": true, "allowedToPurchaseWithGems": true, "isLocked": true, "gemsPrice": 20, "totalPrice": 800,
         "transactionSource": "Soda", "myTask": {"$ref": "t0"}}}]})";
}

// The cinema level of the screen tests with its task chain on the holder above.
std::string OfferLevel() {
    // The fixture's task manager has no holder, so its text is swapped for one that points at the
    // two tasks. If that text is no longer found, replace throws and the tests stop here.
    std::string level = gametest::GameWorld::CinemaLevel(screenstest::StoreObjects(OfferObjects()));
    const std::string plain = R"({"type": "TaskUIManager"})";
    level.replace(level.find(plain), plain.size(),
                  R"({"type": "TaskUIManager", "fields": {"tasksHolder": {"$ref": "holder"}}})");
    return level;
}

// Emptying the balance first makes `amount` the exact result, whatever the level gave the player.
void SetBalance(CurrencyType type, int amount) {
    EconomicManager::TryTake(type, EconomicManager::GetBalanceByType(type));
    EconomicManager::AddCurrency(type, amount);
}

BuildingZone& Zone(const std::string& name) {
    return *engine::GameObject::Find(name)->GetComponent<BuildingZone>();
}
// Valid only once a level with the offer has been entered, because the instance is dereferenced
// without a check.
BuildUsingGemsOrAds& Offer() {
    return *BuildUsingGemsOrAds::instance;
}
bool WindowOpen() {
    return Offer().offerWindow->activeSelf();
}
// Goes through the offer's own list instead of Find, which skips objects in a hidden window. An
// unknown name marks the test as failed but does not end it, so the first button is returned to
// have something to refer to.
HardCurrencyButton& OfferButton(const std::string& name) {
    for (const auto& ref : Offer().hardCurrencyButtons) {
        if (ref && ref->gameObject().name() == name) return *ref;
    }
    ADD_FAILURE() << "no price button " << name;
    return *Offer().hardCurrencyButtons.front();
}

// GoogleTest builds a new fixture for each test, so every one starts in a fresh world. The device
// settings are static and are reset at the end to keep them from reaching the next test.
class FinishOffer : public ::testing::Test {
protected:
    void SetUp() override { world.WriteLevel("Level_1", OfferLevel()); }
    void TearDown() override { engine::Device::Reset(); }

    // Kept apart from SetUp so that a test can script the kit's advert before the level loads. The
    // calls made while loading are dropped, and the counts in the tests start from zero.
    void Enter() {
        world.EnterCleanly("Level_1");
        ASSERT_NE(BuildUsingGemsOrAds::instance.get(), nullptr);
        ASSERT_NE(OpenBZWithGems::instance.get(), nullptr);
        world.kit->ClearCalls();
    }

    // The player stands on the pad of `zone` with `cash` in the wallet until the offer opens
    // (or two seconds passed).
    void RunDry(BuildingZone& zone, int cash) {
        // The wallet is filled before the player steps on the pad, since the zone draws from it
        // from then on. With 600 against a price of 1000 the offer opens at 400 still to pay.
        SetBalance(EconomicManager::GetCashType(), cash);
        zone._SetPlayerInside(true);
        // Stops as soon as the window opens, or after 120 frames, two seconds at 60 a second.
        // Running out of frames is no failure here, so callers check WindowOpen themselves.
        world.engine.RunUntil([] { return WindowOpen(); }, 120);
    }

    screenstest::ScreensWorld world;
};

// More than half the price still open costs 10 gems, more than 40 percent costs 5 and anything
// less 3. The cases sit on both sides of each limit: of 1000, 501 gives 10, 500 and 401 give 5,
// and 400 gives 3. A base price of 0 gives the lowest tier, and more than the whole price stays at
// 10.
TEST(FinishOfferTier, GemsFollowTheShareOfThePriceStillOpen) {
    struct {
        int buildPrice, curPrice, gems;
    } cases[] = {{0, 500, 3},    {1000, 1000, 10}, {1000, 1500, 10}, {1000, 600, 10}, {1000, 501, 10},
                 {1000, 500, 5}, {1000, 450, 5},   {1000, 401, 5},   {1000, 400, 3},  {1000, 1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(BuildUsingGemsOrAds::GetGemsPrice(c.buildPrice, c.curPrice), c.gems)
            << c.buildPrice << " / " << c.curPrice;
    }
}

struct DryCase {
    const char* name;
    float priceMultiplier;
    int cash;      // in the wallet when the player steps on the pad of 1000
    int remaining; // expected price still open when the wallet is empty
    int gems;      // expected tier
};

// The tier follows what is still open compared with the base price of 1000, even where the level
// makes the zone dearer. At 1.2 the zone costs 1200: after 100 paid, 1100 remain and cost 10 gems;
// after 700 paid, 500 remain and cost 5.
TEST(FinishOfferRunningDry, OpensForTheZoneWithTheTierOfWhatIsLeft) {
    const DryCase cases[] = {
        {"nothing paid", 1.0f, 0, 1000, 10},
        {"550 paid", 1.0f, 550, 450, 5},
        {"600 paid", 1.0f, 600, 400, 3},
        {"dearer level, 100 paid: 1100 of a base of 1000", 1.2f, 100, 1100, 10},
        {"dearer level, 700 paid", 1.2f, 700, 500, 5},
    };
    for (const DryCase& c : cases) {
        SCOPED_TRACE(c.name);
        screenstest::ScreensWorld world;
        world.WriteLevel("Level_1", OfferLevel());
        world.EnterCleanly("Level_1");
        BuildingZone& zone = *engine::GameObject::Find("Zone_Popcorn")->GetComponent<BuildingZone>();
        // The multiplier is static, so each case sets it, the plain 1.0 included. SetPrice must
        // come after it, because the zone worked out its price when the level loaded and would
        // otherwise keep the old one.
        EconomicManager::sqauresPriceMultiplier = c.priceMultiplier;
        zone.SetPrice(true);
        SetBalance(EconomicManager::GetCashType(), c.cash);
        world.kit->ClearCalls();

        zone._SetPlayerInside(true);
        world.engine.RunUntil([] { return BuildUsingGemsOrAds::instance->offerWindow->activeSelf(); }, 120);
        BuildUsingGemsOrAds& offer = *BuildUsingGemsOrAds::instance;
        ASSERT_TRUE(offer.offerWindow->activeSelf());
        EXPECT_EQ(zone.curPrice, c.remaining);
        EXPECT_EQ(offer.buildingZoneCur.get(), &zone);
        EXPECT_EQ(offer.gemsPriceCur, c.gems);
        // Every button is given the same need in gems, whatever it sells for; turning that into
        // another currency is left to Price.
        for (const auto& button : offer.hardCurrencyButtons) {
            EXPECT_EQ(button->needAmount, c.gems);
        }
        EXPECT_EQ(offer.hardCurrencyButtons[1]->Price(), 2 * c.gems) << "two film tickets a gem";
        EXPECT_EQ(Events(*world.kit, "rvAvailable").size(), 1u)
            << "a player without coupons is offered the advert";

        // Still dry next frames: the window stays open for the same zone.
        world.engine.RunFrames(5);
        EXPECT_TRUE(offer.offerWindow->activeSelf());
        EXPECT_EQ(offer.gemsPriceCur, c.gems);
        // The zone is still dry in each of these frames. A second report would mean that the offer
        // had been opened afresh while already showing.
        EXPECT_EQ(Events(*world.kit, "rvAvailable").size(), 1u);
    }
}

TEST_F(FinishOffer, AskingToOpenWhileOpenChangesNothing) {
    Enter();
    BuildingZone& zone = Zone("Zone_Popcorn");
    RunDry(zone, 0);
    ASSERT_TRUE(WindowOpen());
    // 100 left of 1000 would cost 3 gems by the tiers above, so a price still at 10 shows that the
    // second request was ignored, as does the unchanged zone.
    Offer().ShowOffer(&Zone("Zone_Premier"), true, 1000, 100);
    EXPECT_EQ(Offer().buildingZoneCur.get(), &zone);
    EXPECT_EQ(Offer().gemsPriceCur, 10);
}

// `balance` is exactly the price, so a correct purchase leaves 0. `reportedAmount` is counted in
// the currency paid with and not in gems.
struct PurchaseCase {
    const char* name;
    const char* button;
    CurrencyType currency;
    int balance;
    const char* reportedCurrency;
    int reportedAmount;
};

// Nothing has been paid towards the zone, so its price is the top tier of 10 gems, or 20 film
// tickets at two a gem.
TEST(FinishOfferPurchases, HardCurrencyPurchasesBuildTheZoneAndReportWhatWasPaid) {
    const PurchaseCase cases[] = {
        {"gems", "OfferGems", CurrencyType::gems, 10, "gems", 10},
        {"film tickets", "OfferTickets", CurrencyType::filmTickets, 20, "filmTickets", 20},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        screenstest::ScreensWorld local;
        local.WriteLevel("Level_1", OfferLevel());
        local.EnterCleanly("Level_1");
        BuildingZone& zone = Zone("Zone_Popcorn");
        SetBalance(EconomicManager::GetCashType(), 0);
        zone._SetPlayerInside(true);
        local.engine.RunUntil([] { return WindowOpen(); }, 120);
        ASSERT_TRUE(WindowOpen());
        // Set once the window is open and the zone is waiting. The calls are cleared after it, so
        // changing the balance cannot add to the spending counted below.
        SetBalance(c.currency, c.balance);
        local.kit->ClearCalls();

        OfferButton(c.button)._OnClick();
        EXPECT_EQ(EconomicManager::GetBalanceByType(c.currency), 0);
        EXPECT_TRUE(zone.IsBuildingBuilt());
        EXPECT_FALSE(WindowOpen());
        // Filtered by currency, so that only the hard currency has to appear exactly once,
        // whatever else was reported.
        std::vector<engine::KitCall> spent;
        for (const engine::KitCall& call : Events(*local.kit, "spentTransaction")) {
            if (Param(call, "currencyName") == c.reportedCurrency) spent.push_back(call);
        }
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_EQ(Param(spent[0], "amount"), std::to_string(c.reportedAmount));
        EXPECT_EQ(Param(spent[0], "category"), "roomUnlocked");
        EXPECT_EQ(Param(spent[0], "source"), "Popcorn");
        EXPECT_EQ(Param(spent[0], "sourceType"), "Mandatory");
        EXPECT_EQ(Param(spent[0], "completelyUnlockedRoom"), "1");
    }
}

TEST_F(FinishOffer, AWatchedAdvertBuildsTheZoneItReports) {
    // Scripted before the level is entered, so the advert is ready by the time the offer opens.
    // The answer comes half a second after the request, which leaves a gap in which to look at the
    // waiting state.
    world.kit->SetRewardedReady(true);
    world.kit->SetRewardedAnswer(AdResult::Success, 0.5f);
    Enter();
    BuildingZone& zone = Zone("Zone_Popcorn");
    RunDry(zone, 0);
    ASSERT_TRUE(WindowOpen());
    world.kit->ClearCalls();

    // No frame runs between this press and the wait further down, so the checks in between see the
    // moment of the request: the game is paused and the reports are sent, but the zone is not
    // built.
    ASSERT_TRUE(engine::GameObject::Find("OfferAdvert")->GetComponent<engine::Button>()->Press());
    const auto shows = world.kit->CallsOf(KitCallKind::ShowRewarded);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].name, "RV_BuildingZone");
    EXPECT_TRUE(GamePauseManager::instance->isPaused);
    EXPECT_FALSE(zone.IsBuildingBuilt()) << "nothing before the advert was watched";
    EXPECT_EQ(Events(*world.kit, "rvClicked").size(), 1u);
    EXPECT_EQ(Events(*world.kit, "rvWatched").size(), 1u) << "reported at the request";
    const auto offers = Events(*world.kit, "rvOffer");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(Param(offers[0], "rvVariant"), "Zone_Popcorn (BuildingZone)");

    // Real seconds are needed because the game is paused while the advert plays. One second covers
    // the half second of the advert with room to spare.
    world.engine.RunRealSeconds(1.0f);
    EXPECT_TRUE(zone.IsBuildingBuilt());
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(GamePauseManager::instance->isPaused);
    std::vector<engine::KitCall> income;
    for (const engine::KitCall& call : Events(*world.kit, "incomeTransaction")) {
        if (Param(call, "source") == "Popcorn") income.push_back(call);
    }
    // A zone gained by advert is reported as income of amount 0 under its own source, since the
    // player is handed the building and no currency.
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(Param(income[0], "category"), "RV");
    EXPECT_EQ(Param(income[0], "amount"), "0");
}

TEST_F(FinishOffer, AnAdvertClosedEarlyBuildsNothing) {
    world.kit->SetRewardedReady(true);
    world.kit->SetRewardedAnswer(AdResult::Closed, 0.5f);
    Enter();
    BuildingZone& zone = Zone("Zone_Popcorn");
    RunDry(zone, 0);
    ASSERT_TRUE(WindowOpen());
    // False asks for the advert path; the handler is called directly, without the button. The
    // advert then ends with Closed, so the success handler must not run, but the pause has to be
    // lifted all the same.
    Offer()._BuildWithAdsClick(false);
    world.engine.RunRealSeconds(1.0f);
    EXPECT_FALSE(zone.IsBuildingBuilt());
    EXPECT_TRUE(WindowOpen()) << "the player may still pay another way";
    EXPECT_FALSE(GamePauseManager::instance->isPaused);
}

TEST_F(FinishOffer, ACouponBuildsTheZoneAtOnceAndReportsTheCoupon) {
    Enter();
    BuildingZone& zone = Zone("Zone_Popcorn");
    // The coupon has to be there before the window opens, because that is when it is decided
    // whether to offer the advert.
    SetBalance(CurrencyType::coupons, 1);
    RunDry(zone, 0);
    ASSERT_TRUE(WindowOpen());
    EXPECT_TRUE(Events(*world.kit, "rvAvailable").empty())
        << "a player with a coupon is not offered the advert";
    world.kit->ClearCalls();
    // The coupon button has taken the coupon before it asks for the reward.
    EconomicManager::TryTakeCoupons(1);
    // True means the reward is already paid for, so the zone is built within this call: no advert
    // is shown and no frame has to run before the checks.
    Offer()._BuildWithAdsClick(true);

    EXPECT_TRUE(zone.IsBuildingBuilt());
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowRewarded), 0);
    EXPECT_TRUE(Events(*world.kit, "rvClicked").empty());
    std::vector<engine::KitCall> coupons;
    for (const engine::KitCall& call : Events(*world.kit, "spentTransaction")) {
        if (Param(call, "currencyName") == "coupons") coupons.push_back(call);
    }
    ASSERT_EQ(coupons.size(), 1u);
    EXPECT_EQ(Param(coupons[0], "amount"), "1");
    // Param answers with this text when the call carries no such key. Gems and film tickets do
    // report the key, with the value 1.
    EXPECT_EQ(Param(coupons[0], "completelyUnlockedRoom"), "<absent>");
}

// No zone has asked for the offer yet, so the current zone is empty. Both handlers have to return
// without building, reporting or logging an error, as a reward could arrive after the offer has
// let go of its zone.
TEST_F(FinishOffer, AnAdvertRewardWithoutAZoneDoesNothing) {
    Enter();
    engine::LogCapture logs;
    Offer()._BuildWithAdsSuccess();
    Offer()._BuildWithGemsClick();
    EXPECT_TRUE(Events(*world.kit, "incomeTransaction").empty());
    EXPECT_TRUE(Events(*world.kit, "spentTransaction").empty());
    for (const engine::LogEntry& entry : logs.Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.text;
}

// The premier zone belongs to t1, the last task in the chain, and that is what makes its purchase
// open a cinema. The task's own text is what the mission report carries as its name.
TEST_F(FinishOffer, GemsOpeningOfTheLastTasksZoneOpensTheNextCinema) {
    Enter();
    BuildingZone& premier = Zone("Zone_Premier");
    ASSERT_TRUE(premier.isLocked);
    // Removed first, so that the 1 read after the purchase can only come from the purchase.
    engine::PlayerPrefs::DeleteKey("EnabledCinema_3");
    // For a locked zone sold for gems, stepping on the pad opens the panel within this call, so no
    // frames are run. The offer for running dry, by contrast, has to wait for the wallet to empty.
    premier._SetPlayerInside(true);
    OpenBZWithGems& opening = *OpenBZWithGems::instance;
    ASSERT_TRUE(opening.panel->activeSelf());
    EXPECT_EQ(opening.buildingZone.get(), &premier);
    EXPECT_EQ(opening.price->text, "20");
    HardCurrencyButton& buy = *opening.hardCurrencyButton[0];
    EXPECT_EQ(buy.needAmount, 20);

    SetBalance(CurrencyType::gems, 20);
    buy._OnClick();
    EXPECT_EQ(EconomicManager::gemsAmount(), 0);
    EXPECT_TRUE(premier.IsBuildingBuilt());
    EXPECT_TRUE(premier.isPurchasedWithGems);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnabledCinema_3", 0), 1)
        << "the cinema of highest priority opens at once";
    EXPECT_FALSE(opening.panel->activeSelf());
    const auto missions = Events(*world.kit, "missionCompleted");
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(Param(missions[0], "missionName"), "Open the premier zone");
}

// The counterpart of the test above: this zone hangs on t0, with t1 still to come. The purchase
// takes 20 of the 25 gems and builds the zone, but no cinema key may be written.
TEST_F(FinishOffer, GemsOpeningOfAnEarlierTasksZoneOpensNoCinema) {
    Enter();
    BuildingZone& side = Zone("Zone_Side");
    side._SetPlayerInside(true);
    ASSERT_TRUE(OpenBZWithGems::instance->panel->activeSelf());
    SetBalance(CurrencyType::gems, 25);
    OpenBZWithGems::instance->hardCurrencyButton[0]->_OnClick();
    EXPECT_EQ(EconomicManager::gemsAmount(), 5);
    EXPECT_TRUE(side.IsBuildingBuilt());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("EnabledCinema_2"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("EnabledCinema_3"));

    // Leaving the pad closes the panel and forgets the zone.
    side._SetPlayerInside(true);
    side._SetPlayerInside(false);
    EXPECT_FALSE(OpenBZWithGems::instance->panel->activeSelf());
    EXPECT_EQ(OpenBZWithGems::instance->buildingZone.get(), nullptr);
}

// The zone notices are static and outlive every level: the windows of a level left behind must
// stop listening, so a second cinema's pad opens only its own window, and an ended game leaves no
// listener behind.
TEST(FinishOfferLevels, TheWindowsListenOnlyWhileTheirLevelIsLoaded) {
    {
        // The inner block ends the world before the last three counts, which must then be zero.
        // Read inside the block, they would still include the windows of the second level.
        screenstest::ScreensWorld world;
        world.WriteLevel("Level_1", OfferLevel());
        world.WriteLevel("Level_2", OfferLevel());
        world.EnterCleanly("Level_1");
        world.EnterCleanly("Level_2");
        // Two levels with one window each have been loaded by now. A count of 2 would mean that
        // the first level's window had never stopped listening and would answer the second level's
        // pads as well.
        EXPECT_EQ(BuildingZone::OnShowFinishOffer.listenerCount(), 1);
        EXPECT_EQ(BuildingZone::OnShowGemsOpening.listenerCount(), 1);
        EXPECT_EQ(BuildingZone::OnHideGemsOpening.listenerCount(), 1);
        BuildingZone& side = Zone("Zone_Side");
        side._SetPlayerInside(true);
        EXPECT_EQ(OpenBZWithGems::instance->buildingZone.get(), &side);
        side._SetPlayerInside(false);
        EXPECT_EQ(OpenBZWithGems::instance->buildingZone.get(), nullptr);
    }
    EXPECT_EQ(BuildingZone::OnShowFinishOffer.listenerCount(), 0);
    EXPECT_EQ(BuildingZone::OnShowGemsOpening.listenerCount(), 0);
    EXPECT_EQ(BuildingZone::OnHideGemsOpening.listenerCount(), 0);
}

// The shipped window (data/templates/FinishOffer.json) on a heads-up canvas, with the advert
// reward wired to it as a level does.
std::string TemplateLevel() {
    // Unlike the level above, this one has no gems opening and no tasks. The camera rig is needed
    // because the window follows its zone on screen, and the reward trigger has to name the id
    // given to the template here, finishOffer.
    return gametest::GameWorld::CinemaLevel(screenstest::StoreObjects(
        std::string(R"(,
      {"id": "floor", "name": "Floor", "components": [
         {"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}},
         {"type": "BoxCollider", "fields": {"center": [0, -0.05, 0], "size": [20, 0.1, 20]}}]},
      {"id": "player", "template": "Player"},
      {"id": "rig", "template": "PlayerCamera"},
      {"id": "hud", "name": "HUDCanvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
      {"id": "finishOffer", "template": "FinishOffer", "parent": "hud"},
      {"id": "adverts", "name": "Adverts", "components": [{"type": "RewardedAdvManager"}]},
      {"id": "zoneReward", "name": "Reward_BuildingZone", "parent": "adverts", "components": [{"type": "RewardedAdvTrigger",
         "fields": {"RewardedAdsType": "BuildingZone", "OnShowSuccess": )") +
        Call("finishOffer", "BuildUsingGemsOrAds", "_BuildWithAdsSuccess") + R"(}}]},
      {"id": "zone", "name": "Zone_Popcorn", "transform": {"position": [3, 0, 3]}, "components": [{"type": "BuildingZone", "fields": {
         "allowedToPurchase": true, "totalPrice": 1000, "transactionSource": "Popcorn"}}]})"));
}

// Searches the window's direct children, hidden ones included, because the tests also check which
// buttons are switched off and Find would not return those. A button nested deeper is not found.
engine::Button& WindowButton(const std::string& name) {
    engine::GameObject* window = Offer().offerWindow.get();
    for (engine::Transform* child : window->transform().children()) {
        if (child->gameObject().name() == name) return *child->gameObject().GetComponent<engine::Button>();
    }
    ADD_FAILURE() << "no button " << name;
    return *window->GetComponent<engine::Button>();
}

TEST(FinishOfferWindow, TheShippedWindowsAdvertButtonPlaysAnAdvertThatBuildsTheZone) {
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_1", TemplateLevel());
    world.kit->SetRewardedAnswer(AdResult::Success, 0.5f);
    world.EnterCleanly("Level_1");
    ASSERT_NE(BuildUsingGemsOrAds::instance.get(), nullptr);
    BuildingZone& zone = Zone("Zone_Popcorn");
    SetBalance(EconomicManager::GetCashType(), 0);
    zone._SetPlayerInside(true);
    world.engine.RunUntil([] { return WindowOpen(); }, 120);
    ASSERT_TRUE(WindowOpen());
    // Without coupons the advert button shows, the coupon button hides; gems outside event levels.
    EXPECT_TRUE(WindowButton("AdvertButton").gameObject().activeSelf());
    EXPECT_FALSE(WindowButton("CouponButton").gameObject().activeSelf());
    EXPECT_TRUE(WindowButton("GemsButton").gameObject().activeSelf());
    EXPECT_FALSE(WindowButton("FilmTicketsButton").gameObject().activeSelf());

    ASSERT_TRUE(WindowButton("AdvertButton").Press());
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowRewarded), 1);
    world.engine.RunRealSeconds(1.0f);
    EXPECT_TRUE(zone.IsBuildingBuilt());
    EXPECT_FALSE(WindowOpen());
}

TEST(FinishOfferWindow, TheShippedWindowsGemsButtonChargesTheTierAndBuilds) {
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_1", TemplateLevel());
    world.EnterCleanly("Level_1");
    BuildingZone& zone = Zone("Zone_Popcorn");
    // 600 pays part of the 1000 and leaves 400 open, the upper end of the cheapest tier.
    SetBalance(EconomicManager::GetCashType(), 600);
    zone._SetPlayerInside(true);
    world.engine.RunUntil([] { return WindowOpen(); }, 120);
    ASSERT_TRUE(WindowOpen());
    // 4 gems cover the 3 of this tier but not the 5 of the next, so a price one tier too high
    // would leave the zone unbuilt.
    SetBalance(CurrencyType::gems, 4);
    ASSERT_TRUE(WindowButton("GemsButton").Press());
    EXPECT_EQ(EconomicManager::gemsAmount(), 1) << "400 of 1000 left: 3 gems";
    EXPECT_TRUE(zone.IsBuildingBuilt());
}

TEST(FinishOfferWindow, WithACouponTheWindowOffersTheCouponWhichBuildsAtOnce) {
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_1", TemplateLevel());
    world.EnterCleanly("Level_1");
    BuildingZone& zone = Zone("Zone_Popcorn");
    // Two coupons, so that the one left over shows that exactly one was taken. The coupons are set
    // before the zone runs dry because the window chooses its buttons when it opens.
    SetBalance(CurrencyType::coupons, 2);
    SetBalance(EconomicManager::GetCashType(), 0);
    zone._SetPlayerInside(true);
    world.engine.RunUntil([] { return WindowOpen(); }, 120);
    ASSERT_TRUE(WindowOpen());
    EXPECT_FALSE(WindowButton("AdvertButton").gameObject().activeSelf());
    ASSERT_TRUE(WindowButton("CouponButton").gameObject().activeSelf());

    // Here the button takes the coupon itself and then asks for the reward, so nothing is deducted
    // by hand as in the test that calls the handler directly.
    ASSERT_TRUE(WindowButton("CouponButton").Press());
    EXPECT_EQ(EconomicManager::couponsAmount(), 1);
    EXPECT_EQ(world.kit->CountOf(KitCallKind::ShowRewarded), 0);
    EXPECT_TRUE(zone.IsBuildingBuilt());
    EXPECT_FALSE(WindowOpen());
}

TEST(FinishOfferWindow, InAnEventLevelTheWindowSellsForFilmTickets) {
    screenstest::ScreensWorld world;
    // The level's name is the only thing that differs from the tests before: the same objects
    // under Festival count as an event level.
    world.WriteLevel("Festival", TemplateLevel());
    world.EnterCleanly("Festival");
    BuildingZone& zone = Zone("Zone_Popcorn");
    SetBalance(EconomicManager::GetCashType(), 0);
    zone._SetPlayerInside(true);
    world.engine.RunUntil([] { return WindowOpen(); }, 120);
    ASSERT_TRUE(WindowOpen());
    EXPECT_FALSE(WindowButton("GemsButton").gameObject().activeSelf());
    ASSERT_TRUE(WindowButton("FilmTicketsButton").gameObject().activeSelf());

    SetBalance(CurrencyType::filmTickets, 20);
    // Gems are given as well, so that charging the wrong currency would show. The 10 gems of the
    // top tier become 20 tickets, and the 50 gems must stay untouched.
    SetBalance(CurrencyType::gems, 50);
    ASSERT_TRUE(WindowButton("FilmTicketsButton").Press());
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::filmTickets), 0)
        << "10 gems at 2 tickets a gem";
    EXPECT_EQ(EconomicManager::gemsAmount(), 50);
    EXPECT_TRUE(zone.IsBuildingBuilt());
}

TEST(FinishOfferWindow, TheWindowStaysOverItsZoneOnScreen) {
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_1", TemplateLevel());
    world.EnterCleanly("Level_1");
    BuildingZone& zone = Zone("Zone_Popcorn");
    SetBalance(EconomicManager::GetCashType(), 0);
    zone._SetPlayerInside(true);
    world.engine.RunUntil([] { return WindowOpen(); }, 120);
    ASSERT_TRUE(WindowOpen());
    // Gives the holder a few frames to pick up its target and move the window there.
    world.engine.RunFrames(3);

    engine::GameObject& window = *Offer().offerWindow;
    const BuildingZonesUIHolder& holder = *window.GetComponent<BuildingZonesUIHolder>();
    ASSERT_NE(holder.cam.get(), nullptr) << "the gameplay rig's camera";
    EXPECT_EQ(holder.target.get(), &zone.transform());
    // Computed after the frames have run, from the same camera, target and offset that the holder
    // uses. The comparison allows one unit of difference on x and y and leaves depth out.
    const engine::Vector3 expected =
        holder.cam->WorldToScreenPoint(zone.transform().position() + holder.offset);
    const engine::Vector3 actual = window.transform().position();
    EXPECT_NEAR(actual.x, expected.x, 1.0f);
    EXPECT_NEAR(actual.y, expected.y, 1.0f);
}

// The shipped game's stand-in kit: its advert plays for a while and succeeds, and the window's
// advert button then builds the zone.
TEST(FinishOfferWindow, TheStandInKitsAdvertPaysWithTheZone) {
    screenstest::ScreensWorld world;
    // The path is static, so the old one is kept to be put back at the end. Until then it points
    // at the world's own folder, which keeps anything stored there apart from the real data.
    const std::string persistent = engine::Files::PersistentDataPath();
    engine::Files::SetPersistentDataPath(world.dir.string());
    std::unique_ptr<engine::LocalKit> standIn = engine::LocalKit::FromDataFolder();
    standIn->Initialize();
    // The kit is handed over here and takes the place of the scripted one. No calls are recorded
    // for this test, so it judges by the zone, the window and the pause alone.
    engine::PublisherKit::SetInstance(std::move(standIn));
    world.WriteLevel("Level_1", TemplateLevel());
    world.EnterCleanly("Level_1");
    BuildingZone& zone = Zone("Zone_Popcorn");
    SetBalance(EconomicManager::GetCashType(), 0);
    zone._SetPlayerInside(true);
    // This advert is not scripted to be ready, so the wait covers both the window and the advert,
    // for up to 300 frames. The two assertions after it tell which of them did not come.
    world.engine.RunUntil([] { return WindowOpen() && RewardedAdvManager::IsReady(); }, 60 * 5);
    ASSERT_TRUE(WindowOpen());
    ASSERT_TRUE(RewardedAdvManager::IsReady());

    ASSERT_TRUE(WindowButton("AdvertButton").Press());
    EXPECT_FALSE(zone.IsBuildingBuilt());
    // How long the advert plays is up to the kit, so the loop watches for the built zone instead
    // of waiting a fixed time.
    world.engine.RunUntil([&zone] { return zone.IsBuildingBuilt(); }, 60 * 5);
    EXPECT_TRUE(zone.IsBuildingBuilt());
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(GamePauseManager::instance->isPaused);
    // Both the kit and the path outlive this test, so they are put back here; the next test must
    // not find this kit or a path into this world's folder.
    engine::PublisherKit::SetInstance(nullptr);
    engine::Files::SetPersistentDataPath(persistent);
}

} // namespace

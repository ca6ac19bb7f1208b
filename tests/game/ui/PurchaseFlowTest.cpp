// The purchase flow and its grants: store prices and taps, the order of the per-call result and
// the global notice, grants by product id (with or without a button, before an activator exists),
// a product -> entitlements and credits table for purchases and restores, the flush of
// entitlements and their re-application after a restart, remote gem amounts, the income bonus.

#include "ScreensFixture.h"
#include "game/ui/Locale.h"
#include "tests/game/ui/KitEvents.h"

#include "game/player/MonoWheel.h"
#include "game/player/PlayerStats.h"
#include "game/state/AnalyticController.h"
#include "game/state/PriceMonitor.h"
#include "game/state/RemoteControlParameters.h"
#include "game/ui/ButtonVASK.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/IAPData.h"
#include "game/ui/IAP_Activator.h"
#include "game/ui/IdIAP.h"
#include "game/ui/InterstitialAdvManager.h"
#include "game/ui/PurchaserVASK.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/Debug.h"
#include "platform/level/AssetDatabase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using kitevents::Events;
using kitevents::Param;

namespace {

using engine::KitCallKind;
using engine::PurchaseStatus;
using screenstest::ScreensWorld;
using screenstest::StoreButton;
using screenstest::StoreObjects;
using screenstest::TestEventLog;
using Notes = std::vector<std::string>;

// A key missing from this list is invisible to OwnedKeys, so a new entitlement has to be added
// here before the exact set comparisons below can notice it.
const char* const kEntitlementKeys[] = {
    IAP_Activator::NOADS_PREF,       IAP_Activator::PREMIUM_PACK_PREF,     IAP_Activator::HORSE_STICK_PREF,
    IAP_Activator::CAPACITY_AI_PREF, IAP_Activator::SPEED_AI_PREF,         IAP_Activator::INCOME_BONUS_PREF,
    IAP_Activator::START_PACK_PREF,  IAP_Activator::BILLIONAIRE_PACK_PREF,
};

// Only the stored value 1 counts as owned; an absent key falls back to 0. Returning a set lets a
// test compare the whole ownership at once, so an extra entitlement fails just like a missing one.
std::set<std::string> OwnedKeys() {
    std::set<std::string> owned;
    for (const char* key : kEntitlementKeys) {
        if (engine::PlayerPrefs::GetInt(key, 0) == 1) owned.insert(key);
    }
    return owned;
}

// Holds either absolute amounts or the difference of two snapshots. The tests compare differences,
// so the starting amounts of a world do not matter: {50, 5, 0, 0} means 50 gems and 5 coupons
// gained.
struct Balances {
    int gems, coupons, cash, megaphones;
    // The braces fill the fields by position. All four are int, so a swapped pair would still
    // compile and quietly mix up two currencies; the literals in the tests rely on the same order.
    static Balances Now() {
        return {EconomicManager::GetBalanceByType(CurrencyType::gems),
                EconomicManager::GetBalanceByType(CurrencyType::coupons),
                EconomicManager::GetBalanceByType(CurrencyType::greenCash),
                EconomicManager::GetBalanceByType(CurrencyType::megaphones)};
    }
    Balances operator-(const Balances& o) const {
        return {gems - o.gems, coupons - o.coupons, cash - o.cash, megaphones - o.megaphones};
    }
    // Compares all four fields, so a credit in a currency the test did not expect is a failure
    // too.
    bool operator==(const Balances&) const = default;
};

// gtest picks this up through the namespace of Balances and prints readable amounts when a
// comparison fails, instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Balances& b) {
    return out << "{gems " << b.gems << ", coupons " << b.coupons << ", cash " << b.cash << ", megaphones "
               << b.megaphones << "}";
}

// Enters Level_1 built from `objects` and lets the level start run (prices, registry, entitlements).
void EnterStore(ScreensWorld& world, const std::string& objects) {
    // This is static and outlives a world, so transaction data left by an earlier test is dropped
    // before the level starts.
    AnalyticController::iapTransactionData.reset();
    // Registration comes before the level is entered because the level start already puts the
    // store prices on the buttons. Other ids in the products table, such as mq_speed_pack, get no
    // price here and are still expected to be granted.
    world.kit->RegisterProduct("mq_remove_ads", engine::ProductKind::Lasting, "$2.99");
    world.kit->RegisterProduct("mq_crystals_pack_1", engine::ProductKind::Consumable, "$0.99");
    world.kit->RegisterProduct("mq_premium_pack", engine::ProductKind::Lasting, "$9.99");
    world.kit->RegisterProduct("mq_premium_pack_discounted", engine::ProductKind::Lasting, "$4.99");
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(objects));
    world.EnterCleanly("Level_1");
    // The reference price of a level without building zones is the lower bound, 1000.
    engine::GameObject::Create("Prices").AddComponent<PriceMonitor>();
    ScreensWorld::AddLoadingPanel();
    world.Frames(3);
    // Whatever the level start itself sent or noted is thrown away. The exact call counts and the
    // comparisons of the whole note list in the tests depend on starting from nothing here.
    world.kit->ClearCalls();
    TestEventLog::notes.clear();
}

// Grants close the shop window; the tests open it again to tap the next button.
void OpenShop() {
    ShopUIManager::instance->shopUIHolder->SetActive(true);
}

// False means that the object was not found or that the press was refused. The && keeps a missing
// object from being dereferenced, but an object that is found must carry a Button.
bool Press(const std::string& buyObject) {
    engine::GameObject* go = engine::GameObject::Find(buyObject);
    return go && go->GetComponent<engine::Button>()->Press();
}

// The level has two buttons for one product (gems1 and gems1b) and a discounted offer that also
// names its full-price product and the separate text for that price. The tests tap the "Buy"
// object belonging to each button id.
class PurchaseFlow : public ::testing::Test {
protected:
    void SetUp() override {
        EnterStore(
            world,
            StoreObjects() + screenstest::kPurchaser + StoreButton("noAds", "mq_remove_ads") +
                StoreButton("gems1", "mq_crystals_pack_1") + StoreButton("gems1b", "mq_crystals_pack_1") +
                StoreButton(
                    "premiumDiscounted", "mq_premium_pack_discounted",
                    R"(, "originalIapID": "mq_premium_pack", "originalPriceText": {"$ref": "premiumFull"})") +
                R"(, {"id": "premiumFull", "name": "FullPrice", "components": [{"type": "Text"}]})");
        purchaser = PurchaserVASK::instance.get();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use purchaser
        // without checking it.
        ASSERT_NE(purchaser, nullptr);
    }

    // A missing hub or a missing panel also reads as not shown.
    static bool LoadingShown() {
        const GUIManager* gui = GUIManager::instance.get();
        return gui && gui->loadingIAPPanel && gui->loadingIAPPanel->activeSelf();
    }

    ScreensWorld world;
    // Borrowed from the level that world runs; it must not be used after the world is gone.
    PurchaserVASK* purchaser = nullptr;
};

TEST_F(PurchaseFlow, ButtonsShowTheStorePricesAndOneTapBuysOnce) {
    const ButtonVASK* noAds = engine::GameObject::Find("noAds")->GetComponent<ButtonVASK>();
    EXPECT_EQ(noAds->_itemPrice, "$2.99");
    // Fatal, because the next line dereferences the text.
    ASSERT_TRUE(noAds->_priceText);
    EXPECT_EQ(noAds->_priceText->text, "$2.99");
    // The discounted offer feeds two texts: its own price goes to its label, and the price of the
    // product in originalIapID goes to the separate FullPrice text.
    const ButtonVASK* discounted = engine::GameObject::Find("premiumDiscounted")->GetComponent<ButtonVASK>();
    EXPECT_EQ(discounted->_priceText->text, "$4.99");
    EXPECT_EQ(engine::GameObject::Find("FullPrice")->GetComponent<engine::Text>()->text, "$9.99");

    // Refreshed again and again (billing set-up, level load, event data): still one purchase a tap.
    purchaser->UpdatePrice();
    purchaser->UpdateSceneReferences();
    engine::GameObject::Find("noAds")->GetComponent<ButtonVASK>()->Init();
    ASSERT_TRUE(Press("noAdsBuy"));
    // The price refresh, the scene refresh and the second Init each touch the button again. If any
    // of them stacked another click listener, this single press would start more than one
    // purchase.
    EXPECT_EQ(world.kit->CountOf(KitCallKind::Purchase), 1);
    EXPECT_EQ(world.kit->CallsOf(KitCallKind::Purchase)[0].name, "mq_remove_ads");
    // No frame has run since the press, so the store has not answered yet: the panel is still up
    // and the purchase counts as started.
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(purchaser->playerPurchaseStarted);
}

// The component sits on an object without children, so the search for a Button below it finds
// nothing and the update reports the object by name.
TEST_F(PurchaseFlow, AButtonWithoutBuyControlIsReportedAndKeepsItsText) {
    engine::GameObject& broken = engine::GameObject::Create("BrokenOffer");
    ButtonVASK& button = broken.AddComponent<ButtonVASK>();
    engine::LogCapture logs;
    button.UpdatePrice("$1", "");
    EXPECT_TRUE(logs.Contains("BrokenOffer does not have Button component in children"));
    // The offered "$1" is not taken over.
    EXPECT_EQ(button._itemPrice, "NA");
}

TEST_F(PurchaseFlow, ThePerCallResultComesBeforeTheGrant) {
    const Balances before = Balances::Now();
    ASSERT_TRUE(Press("noAdsBuy"));
    // One frame is enough to deliver both the result of the call and the global notice, so their
    // order can only be read from the note list.
    world.Frames(1);
    // The button's own success event first, then the grant through the global notice.
    EXPECT_EQ(TestEventLog::notes, Notes({"button:noAds", "OnNoAdsPurchase"}));
    EXPECT_FALSE(LoadingShown());
    // The manual state outlasts the finished purchase.
    // TheConfiguredCurrencyFollowsTheLatestPerCallResult shows the effect: later reports are
    // credited as well.
    EXPECT_TRUE(purchaser->IsManualPurchasing());
    EXPECT_EQ(OwnedKeys(), std::set<std::string>{"NOADS_purchased"});
    // The 20 coupons are the bonus configured in the IAP_NoAds asset, and the income event below
    // has to report the same amount under that asset's name. A restore of this product brings no
    // coupons.
    EXPECT_EQ(Balances::Now() - before, (Balances{0, 20, 0, 0}))
        << "a tapped purchase credits its configured currency";
    EXPECT_TRUE(InterstitialAdvManager::instance->NoAdsStatus);

    const auto transactions = Events(*world.kit, "iapTransaction");
    // Fatal, so that a missing event does not lead to an access past the end on the next line.
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(Param(transactions[0], "transactionId"), "mq_remove_ads");
    EXPECT_EQ(Param(transactions[0], "buttonName"), "noAds");
    EXPECT_EQ(Param(transactions[0], "gameLocation"), "shop");
    const auto income = Events(*world.kit, "incomeTransaction");
    ASSERT_EQ(income.size(), 1u);
    EXPECT_EQ(Param(income[0], "amount"), "20");
    EXPECT_EQ(Param(income[0], "source"), "IAP_NoAds");
    EXPECT_EQ(Param(income[0], "category"), "IAP");
    EXPECT_TRUE(Events(*world.kit, "iapLocationPurchased").empty()) << "within 3 s of the purchaser's start";

    // The location event is held back during the purchaser's first 3 seconds. After this wait the
    // next purchase sends one, and the count of 1 below also shows that the first purchase was not
    // reported late.
    world.engine.RunRealSeconds(3.0f);
    // The remove-adverts grant has closed the shop, so without this the next button could not be
    // tapped.
    OpenShop();
    ASSERT_TRUE(Press("gems1Buy"));
    world.Frames(1);
    const auto located = Events(*world.kit, "iapLocationPurchased");
    ASSERT_EQ(located.size(), 1u);
    EXPECT_EQ(Param(located[0], "productName"), "name_mq_crystals_pack_1");
    EXPECT_EQ(Param(located[0], "productID"), "mq_crystals_pack_1");
    // Here the button id is the product id without its "mq_" prefix: mq_crystals_pack_1 becomes
    // crystals_pack_1.
    EXPECT_EQ(Param(located[0], "button_id"), "crystals_pack_1");
    EXPECT_EQ(Param(located[0], "shopName"), "MainShop");
}

TEST_F(PurchaseFlow, CancelsAndFailuresOnlyLogAndHideThePanel) {
    // Sets the store's answer for one product; a product without such an answer succeeds in these
    // tests.
    world.kit->SetPurchaseAnswer("mq_remove_ads", PurchaseStatus::Cancelled, "UserCancelled");
    world.kit->SetPurchaseAnswer("mq_crystals_pack_1", PurchaseStatus::Failed, "ProductUnavailable");
    const Balances before = Balances::Now();
    engine::LogCapture logs;
    ASSERT_TRUE(Press("noAdsBuy"));
    world.Frames(1);
    EXPECT_FALSE(LoadingShown());
    // The shop need not be opened again: nothing was granted, so nothing closed it.
    ASSERT_TRUE(Press("gems1Buy"));
    world.Frames(1);
    EXPECT_FALSE(LoadingShown());
    // The two outcomes are logged differently. A failure carries the store's reason in its text,
    // while a cancel leaves "UserCancelled" out.
    EXPECT_TRUE(logs.Contains("<color=orange>Purchase Cancelled.</color>"));
    EXPECT_TRUE(logs.Contains("<color=orange>...Purchase failed. Error - ProductUnavailable</color>"));
    EXPECT_TRUE(TestEventLog::notes.empty());
    EXPECT_TRUE(OwnedKeys().empty());
    EXPECT_EQ(Balances::Now() - before, (Balances{0, 0, 0, 0}));
    // After these outcomes a later report would bring its entitlement only, without configured
    // currency.
    EXPECT_FALSE(purchaser->IsManualPurchasing());
}

TEST_F(PurchaseFlow, TheConfiguredCurrencyFollowsTheLatestPerCallResult) {
    // Builds a successful report as the store sends it on its own, with no tap and therefore no
    // per-call result.
    auto notice = [](const std::string& id) {
        engine::PurchaseResult result;
        result.productId = id;
        result.status = PurchaseStatus::Success;
        return result;
    };
    // Reported at start-up, before any tap: the entitlement only.
    world.kit->QueuePurchaseNotice(notice("mq_premium_pack"));
    // Queueing alone credits nothing; the notice is delivered in the next frame, so the snapshot
    // may be taken after it.
    Balances before = Balances::Now();
    world.Frames(1);
    // The same pack brings 50 gems and 5 coupons when it is tapped, as the products table shows;
    // here the key is set and the currency left out.
    EXPECT_EQ(Balances::Now() - before, (Balances{0, 0, 0, 0}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(IAP_Activator::PREMIUM_PACK_PREF), 1);

    OpenShop();
    ASSERT_TRUE(Press("gems1Buy"));
    world.Frames(1);
    // Taken again after the gem pack has been credited, so its 30 gems do not count towards the
    // starter pack's 25 gems and 25 coupons.
    before = Balances::Now();
    world.kit->QueuePurchaseNotice(notice("mq_starter_pack"));
    world.Frames(1);
    EXPECT_EQ(Balances::Now() - before, (Balances{25, 25, 0, 0}))
        << "after a tapped success later reports credit too";

    world.kit->SetPurchaseAnswer("mq_remove_ads", PurchaseStatus::Cancelled, "UserCancelled");
    // The starter pack's grant closed the shop once more.
    OpenShop();
    ASSERT_TRUE(Press("noAdsBuy"));
    world.Frames(1);
    before = Balances::Now();
    world.kit->QueuePurchaseNotice(notice("mq_billionaire_pack_plus"));
    world.Frames(1);
    // With the manual state still on, this pack would have credited 500 gems, 100 coupons and 2000
    // cash.
    EXPECT_EQ(Balances::Now() - before, (Balances{0, 0, 0, 0}))
        << "until a later per-call result is a cancel";
    // The entitlement does not depend on the manual state: it is stored even when the currency is
    // withheld.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(IAP_Activator::BILLIONAIRE_PACK_PREF), 1);
}

TEST_F(PurchaseFlow, APurchaseWithoutAButtonInTheLevelIsGrantedByIdOnce) {
    engine::PurchaseResult pending;
    pending.productId = "mq_no_ads_only"; // no button sells it here
    pending.status = PurchaseStatus::Success;
    engine::LogCapture logs;
    world.kit->QueuePurchaseNotice(pending);
    // More frames than the delivery needs, so that a grant repeated in a later frame would raise
    // the count below above 1.
    world.Frames(5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(IAP_Activator::NOADS_PREF), 1);
    EXPECT_EQ(TestEventLog::Count("OnNoAdsPurchase"), 1);
    EXPECT_TRUE(logs.ContainsFragment("No store button in this level for:mq_no_ads_only"));
}

TEST_F(PurchaseFlow, TwoButtonsOfOneProductGrantOnceAndOnlyTheTappedOneCelebrates) {
    const Balances before = Balances::Now();
    ASSERT_TRUE(Press("gems1bBuy"));
    world.Frames(2);
    // Both buttons match the product, yet the grant runs once by id: 30 gems, not 60.
    EXPECT_EQ(Balances::Now() - before, (Balances{30, 0, 0, 0}));
    // Comparing the whole list also proves that gems1, which sells the same product, raised no
    // success event.
    EXPECT_EQ(TestEventLog::notes, Notes({"button:gems1b"}));
}

TEST_F(PurchaseFlow, RestoreGrantsWhatTheStoreReportsAndMarksTheEnd) {
    world.kit->SetRestoreAnswer({"mq_remove_ads", "mq_helpers_speed_x2"});
    purchaser->RestorePurchases();
    // The call returns before the store has answered, so the end mark may only appear once frames
    // have run.
    EXPECT_FALSE(purchaser->restoreCompleted);
    world.Frames(2);
    EXPECT_TRUE(purchaser->restoreCompleted);
    EXPECT_EQ(OwnedKeys(), (std::set<std::string>{"NOADS_purchased", "speedAI_purchased"}));
}

// ---- product table ----

struct ProductCase {
    const char* product;
    // The exact set owned afterwards, the same for a tap and for a restore.
    std::set<std::string> keys;
    Balances purchased; // bought with a tap on its button
    Balances restored;  // reported by a restore, nothing tapped in this run
    // Also checked in both runs: a restored product closes the shop just as a bought one does.
    bool closesShop;
};

// Each row runs twice, once tapped and once restored. Pure currency packs credit the same either
// way, such as 30 gems for mq_crystals_pack_1. Packs with an entitlement always set their keys but
// pay their currency only after a tap: mq_premium_pack gives 50 gems and 5 coupons when bought and
// none when restored.
TEST(PurchaseGrants, ProductsTable) {
    const ProductCase cases[] = {
        {"mq_remove_ads", {"NOADS_purchased"}, {0, 20, 0, 0}, {0, 0, 0, 0}, true},
        {"mq_remove_ads_discounted", {"NOADS_purchased"}, {0, 20, 0, 0}, {0, 0, 0, 0}, true},
        {"mq_no_ads_only", {"NOADS_purchased"}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"mq_crystals_pack_1", {}, {30, 0, 0, 0}, {30, 0, 0, 0}, false},
        {"mq_crystals_pack_2", {}, {60, 0, 0, 0}, {60, 0, 0, 0}, false},
        {"mq_crystals_pack_4", {}, {0, 0, 0, 0}, {0, 0, 0, 0}, false}, // no configured pack
        {"mq_tickets_skipping_rvs_2", {}, {0, 40, 0, 0}, {0, 40, 0, 0}, false},
        {"mq_tickets_skipping_rvs_3", {}, {0, 150, 0, 0}, {0, 150, 0, 0}, false},
        {"mq_speed_pack", {"HorseStick_purchased"}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"mq_premium_pack",
         {"NOADS_purchased", "PremiumPack_purchased", "HorseStick_purchased"},
         {50, 5, 0, 0},
         {0, 0, 0, 0},
         true},
        {"mq_premium_pack_discounted",
         {"NOADS_purchased", "PremiumPack_purchased", "HorseStick_purchased"},
         {50, 5, 0, 0},
         {0, 0, 0, 0},
         true},
        {"mq_helpers_capacity_x2", {"capacityAI_purchased"}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"mq_income_increase", {"incomeBonus_purchased"}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"mq_starter_pack", {"StartPack_purchased"}, {25, 25, 0, 0}, {0, 0, 0, 0}, true},
        {"mq_billionaire_pack_plus",
         {"NOADS_purchased", "capacityAI_purchased", "speedAI_purchased", "PremiumPack_purchased",
          "HorseStick_purchased", "BillionairePack_purchased"},
         {500, 100, 2000, 0}, // two reference prices of 1000; no premium-pack currency on top
         {0, 0, 0, 0},
         true},
        // No event runs: the tap starts no purchase; a restore still brings the megaphones.
        {"mq_season_pass_pack_plus", {}, {0, 0, 0, 0}, {0, 0, 0, 150}, false},
        {"mq_season_pass_pack", {}, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"mq_lazy_pack", {}, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {"mq_player_skin_1", {}, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"mq_collectibles_event_offer_1", {}, {0, 0, 0, 0}, {0, 0, 0, 0}, false}, // no event runs
    };
    for (const ProductCase& c : cases) {
        for (bool restore : {false, true}) {
            SCOPED_TRACE(std::string(c.product) + (restore ? " restored" : " purchased"));
            // Each run needs its own world. A tapped success would make the following restore pay
            // configured currency, and keys from an earlier row would show up in OwnedKeys.
            ScreensWorld world;
            EnterStore(world, StoreObjects() + screenstest::kPurchaser + StoreButton("offer", c.product));
            // Must follow EnterStore, because entering the level loads the balances.
            const Balances before = Balances::Now();
            if (restore) {
                world.kit->SetRestoreAnswer({c.product});
                PurchaserVASK::instance->RestorePurchases();
            } else {
                // The press itself has to succeed in every row, even where the product then starts
                // no purchase, as with mq_season_pass_pack_plus.
                ASSERT_TRUE(Press("offerBuy"));
            }
            world.Frames(2);
            EXPECT_EQ(OwnedKeys(), c.keys);
            EXPECT_EQ(Balances::Now() - before, restore ? c.restored : c.purchased);
            // Find returns null for a closed window, so the negation reads as "the shop is
            // closed".
            EXPECT_EQ(!engine::GameObject::Find("ShopWindow"), c.closesShop);
        }
    }
}

// Covers an id that names no product, a known id in the wrong case and the text "None". A match
// has to be exact, and a failed match must end before any grant or event.
TEST(PurchaseGrants, AnUnknownProductIdGrantsNothing) {
    for (const char* id : {"mq_unknown_pack", "", "MQ_REMOVE_ADS", "None"}) {
        SCOPED_TRACE(id);
        ScreensWorld world;
        EnterStore(world, StoreObjects() + screenstest::kPurchaser);
        // Puts the purchaser in the state after a tapped success. Otherwise the missing credit
        // could simply come from nothing having been tapped, and the id would not be what is
        // tested.
        PurchaserVASK::instance->playerPurchaseStarted = PurchaserVASK::instance->playerPurchaseCompleted =
            true;
        const Balances before = Balances::Now();
        engine::PurchaseResult result;
        result.productId = id;
        result.status = PurchaseStatus::Success;
        world.kit->QueuePurchaseNotice(result);
        world.Frames(2);
        EXPECT_TRUE(OwnedKeys().empty());
        EXPECT_EQ(Balances::Now() - before, (Balances{0, 0, 0, 0}));
        EXPECT_TRUE(TestEventLog::notes.empty());
    }
}

TEST(PurchaseGrants, ProductIdsReadBackByExactName) {
    EXPECT_EQ(TypeIAPExtensions::FromStringValue("mq_remove_ads"), IdIAP::mq_remove_ads);
    EXPECT_EQ(TypeIAPExtensions::FromStringValue("mq_billionaire_pack_plus"),
              IdIAP::mq_billionaire_pack_plus);
    EXPECT_EQ(TypeIAPExtensions::FromStringValue("mq_festival_small_pack"), IdIAP::mq_festival_small_pack);
    // Neither case nor a trailing space is forgiven: the text is compared as it stands, without
    // trimming or folding.
    for (const char* text : {"", "garbage", "MQ_REMOVE_ADS", "mq_remove_ads ", "None"}) {
        EXPECT_EQ(TypeIAPExtensions::FromStringValue(text), IdIAP::None) << text;
    }
    // Each value must have a text of its own that leads back to it; two products sharing one text
    // would fail for one of them. The bound is fixed, so ids added past 52 are only covered once
    // it is raised.
    for (int32_t value = 0; value <= 52; ++value) {
        const IdIAP id = static_cast<IdIAP>(value);
        EXPECT_EQ(TypeIAPExtensions::FromStringValue(TypeIAPExtensions::ToStringValue(id)), id) << value;
    }
    EXPECT_EQ(TypeIAPExtensions::ToStringValue(static_cast<IdIAP>(99)), "");
}

TEST(PurchaseGrants, APurchaseBeforeAnyActivatorWaitsForTheNextLevel) {
    ScreensWorld world;
    // A level with the purchaser but no grant component (like the boot level).
    world.WriteLevel("Level_2", gametest::GameWorld::CinemaLevel(screenstest::kPurchaser));
    world.EnterCleanly("Level_2");
    engine::PurchaseResult result;
    result.productId = "mq_tickets_skipping_rvs_1";
    result.status = PurchaseStatus::Success;
    engine::LogCapture logs;
    world.kit->QueuePurchaseNotice(result);
    // With no activator in the level the grant cannot run. It is kept in pendingGrants and logged,
    // not dropped.
    world.Frames(2);
    EXPECT_TRUE(logs.ContainsFragment("the grant of 'mq_tickets_skipping_rvs_1' waits"));
    // The purchaser survives the level change, so this pointer stays valid and can be compared
    // with the instance in the next level.
    PurchaserVASK* first = PurchaserVASK::instance.get();
    ASSERT_EQ(first->pendingGrants.size(), 1u);

    // The next level brings an activator (and a second purchaser, which leaves).
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(StoreObjects() + screenstest::kPurchaser));
    world.EnterCleanly("Level_1");
    // Read after the level has loaded its balances and before the waiting grant is retried. The 15
    // coupons must therefore arrive during the following wait, not while entering.
    const int coupons = EconomicManager::GetBalanceByType(CurrencyType::coupons);
    world.engine.RunRealSeconds(1.5f);
    EXPECT_EQ(PurchaserVASK::instance.get(), first) << "the first purchaser stays";
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::coupons) - coupons, 15);
    EXPECT_TRUE(first->pendingGrants.empty());
    // A second wait of the same length gives an entry left in the list the chance to be granted
    // again.
    world.engine.RunRealSeconds(1.5f);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::coupons) - coupons, 15) << "granted once";
}

TEST(PurchaseGrants, APurchaseReportedWhileTheLevelLoadsIsCreditedAfterItsBalancesLoaded) {
    ScreensWorld world;
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(StoreObjects() + screenstest::kPurchaser));
    engine::PurchaseResult result;
    result.productId = "mq_tickets_skipping_rvs_2";
    result.status = PurchaseStatus::Success;
    world.kit->QueuePurchaseNotice(result, 0.1f); // before the save cycle loads the balances at 0.5 s
    world.EnterCleanly("Level_1");
    // The grant falls inside EnterCleanly, so there is no moment between loading and crediting for
    // a snapshot. The configured start amount serves as the baseline instead.
    const CurrencyData* coupons = CurrencyDataManager::instance->GetDataByType(CurrencyType::coupons);
    ASSERT_NE(coupons, nullptr);
    // Had the 40 coupons been added at 0.1 s, loading the balances would have overwritten them and
    // only the start amount would remain.
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::coupons), coupons->startAmount + 40);
    world.engine.RunRealSeconds(2.0f);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::coupons), coupons->startAmount + 40) << "once";
}

// ---- restart ----

TEST(PurchaseGrants, EntitlementsAreFlushedAtOnceAndAppliedAgainAfterARestart) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cinema-iap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string store = (dir / "prefs.db").string();
    const std::string crashed = (dir / "crashed.db").string();
    {
        ScreensWorld world(store);
        EnterStore(world,
                   StoreObjects() + screenstest::kPurchaser + StoreButton("premium", "mq_premium_pack"));
        ASSERT_TRUE(Press("premiumBuy"));
        // Just one frame, so the grant must write to disk by itself and cannot lean on a later
        // save.
        world.Frames(1);
        // Fatal: if the grant did not happen at all, the comparison with the copied files would
        // say nothing about flushing.
        ASSERT_EQ(engine::PlayerPrefs::GetInt(IAP_Activator::PREMIUM_PACK_PREF), 1);
        // The crash: the files as they are on disk right after the grant.
        for (const char* suffix : {"", "-wal"}) {
            // The newest commits may still sit in the write-ahead log beside the database, so the
            // copy needs both files. The log need not exist, hence the check. Copying while the
            // world is alive matters, as closing it could write data that a crash would have lost.
            if (std::filesystem::exists(store + suffix)) {
                std::filesystem::copy_file(store + suffix, crashed + suffix,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    {
        ScreensWorld world(crashed);
        // Checked before any level is entered, so these keys can only come from the copied files.
        EXPECT_EQ(OwnedKeys(), (std::set<std::string>{"NOADS_purchased", "PremiumPack_purchased",
                                                      "HorseStick_purchased"}));
        world.WriteLevel("Level_1",
                         gametest::GameWorld::CinemaLevel(StoreObjects() + screenstest::kPurchaser));
        // Unlike EnterStore, nothing clears the note log afterwards: the events raised by the
        // level start are exactly what is counted below.
        world.EnterLevel("Level_1");
        // Horse stick and premium pack both apply the ride, and the premium pack raises it once more.
        EXPECT_EQ(TestEventLog::Count("OnHorsePurchase"), 3);
        EXPECT_EQ(TestEventLog::Count("OnPremiumPackPurchase"), 1);
        EXPECT_EQ(TestEventLog::Count("OnNoAdsPurchase"), 1);
        // The starter pack was never bought; only owned entitlements are applied again.
        EXPECT_EQ(TestEventLog::Count("OnStarterPackPurchase"), 0);
        EXPECT_GE(world.kit->CountOf(KitCallKind::HideBanner), 1);
        EXPECT_TRUE(InterstitialAdvManager::instance->NoAdsStatus);
    }
    // Lets go of the database file before its directory is deleted.
    engine::PlayerPrefs::OpenInMemory();
    std::error_code ec;
    // The overload with an error code does not throw, so leftovers that cannot be deleted do not
    // fail the test.
    std::filesystem::remove_all(dir, ec);
}

// ---- configured packs ----

TEST(PurchaseGrants, RemoteGemAmountsReplaceThePacksByPosition) {
    ScreensWorld world;
    auto* remote =
        dynamic_cast<RemoteControlParameters*>(engine::AssetDatabase::Find("RemoteControlParameters"));
    ASSERT_NE(remote, nullptr);
    // Set before the level is entered, because its start applies the list to the packs. By
    // position, 50 goes to IAP_Gems1 and -5 goes to IAP_Gems2, where it is clamped to 0.
    remote->GemsPrices = {50, -5, 999}; // the third entry is the remove-adverts pack: no gem bonus
    EnterStore(world, StoreObjects() + screenstest::kPurchaser);
    auto gems = [](const char* asset) {
        return dynamic_cast<IAPData*>(engine::AssetDatabase::Find(asset))
            ->GetCurrencyBonusAmount(CurrencyType::gems);
    };
    EXPECT_EQ(gems("IAP_Gems1"), 50);
    EXPECT_EQ(gems("IAP_Gems2"), 0);
    EXPECT_EQ(gems("IAP_NoAds"), 0);
    // The overwrite touches gem bonuses only, so the coupons of the pack in third place are
    // unchanged.
    EXPECT_EQ(dynamic_cast<IAPData*>(engine::AssetDatabase::Find("IAP_NoAds"))
                  ->GetCurrencyBonusAmount(CurrencyType::coupons),
              20);
    EXPECT_EQ(gems("IAP_Premium"), 50) << "past the remote list the configured amount stays";

    const int before = EconomicManager::GetBalanceByType(CurrencyType::gems);
    // Pack 0 is IAP_Gems1, and the credit follows the overwritten amount: 50 instead of the 30 it
    // is configured with.
    IAP_Activator::instance->PurchaseGems(0);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::gems) - before, 50);
}

TEST(PurchaseGrants, TheIncomeBonusButtonIsBusyFor360SecondsOfGameTime) {
    ScreensWorld world;
    EnterStore(world, StoreObjects() + screenstest::kPurchaser);
    IAP_Activator& activator = *IAP_Activator::instance;
    // The purchase makes the button visible and ready; the busy time starts only when the bonus is
    // used.
    activator.PurchaseIncomeBonus();
    engine::Button& button = *engine::GameObject::Find("IncomeBonusButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(button.gameObject().activeSelf());
    ASSERT_TRUE(button.interactable);
    activator._AddBonusToCashTriggers();
    EXPECT_FALSE(button.interactable);

    // A step of 0.25 has an exact float value, so the sum does not drift: 100 seconds are exactly
    // 400 steps.
    auto run = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f)
            world.engine.Step(0.25f);
    };
    run(100.0f);
    GamePauseManager::instance->PauseGame();
    run(50.0f); // paused: the cycle waits
    GamePauseManager::instance->ResumeGame();
    // 100 + 259 makes 359 s of running time. If the 50 s of pause counted, the total would be 409
    // s and the button would already be free.
    run(259.0f);
    EXPECT_FALSE(button.interactable) << "359 s of game time";
    // Brings the total to 361 s, just past the limit.
    run(2.0f);
    EXPECT_TRUE(button.interactable);
}

TEST(PurchaseGrants, TheHorseStickReplacesTheRideOneSecondLater) {
    ScreensWorld world;
    EnterStore(world, StoreObjects() + screenstest::kPurchaser);
    MonoWheel& wheel = engine::GameObject::Create("Wheel").AddComponent<MonoWheel>();
    // The wheel is created after the level, so the activator has to be given its reference by
    // hand.
    IAP_Activator::instance->monowheel = engine::Ref<MonoWheel>(wheel);
    PlayerStats& stats = *engine::GameObject::Find("PlayerStats")->GetComponent<PlayerStats>();
    const float speedBefore = stats.speed;
    engine::PurchaseResult result;
    result.productId = "mq_speed_pack";
    result.status = PurchaseStatus::Success;
    world.kit->QueuePurchaseNotice(result);
    world.Frames(2);
    EXPECT_EQ(TestEventLog::notes, Notes({"OnHorsePurchase"}));
    EXPECT_EQ(engine::GameObject::Find("SpeedPack"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("ShopWindow"), nullptr) << "the shop closes";
    // The event, the removed offer and the closed shop come at once, while the speed and the wheel
    // are still untouched.
    EXPECT_EQ(stats.speed, speedBefore);
    EXPECT_TRUE(wheel.enabled());
    // Slightly more than the one second of delay, counted from the grant.
    world.engine.RunRealSeconds(1.1f);
    EXPECT_EQ(stats.speed, 6.0f);
    EXPECT_TRUE(wheel.wheelDisabled);
    EXPECT_FALSE(wheel.enabled());
}

TEST(PurchaseGrants, TimeTextShowsMinutesAndTwoDigitSeconds) {
    // Without a loaded language the unit texts read "no key" (an earlier test may have loaded one).
    Locale::Reset();
    EXPECT_EQ(IAP_Activator::TimeText(60.0f), "1no key 00no key");
    EXPECT_EQ(IAP_Activator::TimeText(299.0f), "4no key 59no key");
    // 3665 s are 61 minutes and 5 seconds, and the text shows 1 and 05: whole hours are dropped,
    // and seconds are padded to two digits.
    EXPECT_EQ(IAP_Activator::TimeText(3600.0f + 65.0f), "1no key 05no key");
    // A negative time is shown as zero.
    EXPECT_EQ(IAP_Activator::TimeText(-3.0f), "0no key 00no key");
}

// SetGems replaces the amount, it does not add: after -7, clamped to 0, setting 120 gives 120.
TEST(PurchaseGrants, CurrencyBonusGemOverwrite) {
    CurrencyBonus gems{CurrencyType::gems, 30};
    gems.SetGems(-7);
    EXPECT_EQ(gems.GetAmount(), 0);
    gems.SetGems(120);
    EXPECT_EQ(gems.GetAmount(), 120);
    CurrencyBonus coupons{CurrencyType::coupons, 15};
    coupons.SetGems(99);
    EXPECT_EQ(coupons.GetAmount(), 15) << "only a gem bonus takes the overwrite";
}

} // namespace

// Building zones on a small cinema: the chunks drained from the real wallet, the dry player's one
// report, what a build grants (task count, domination credits, event items, daily counts), the
// zones' saved state, the lock of a zone behind its task, and stages or variations that do not
// exist.

#include "game/events/GC_Data.h"
#include "game/state/CurrencyData.h"
#include "game/state/ProgressManager.h"
#include "game/state/SaveLoadSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "tests/game/player/ZoneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using zonetest::ZoneWorld;

// ---- paying in chunks ----

struct ChunkCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the suite and
    // hold only letters, digits or underscores.
    const char* label;
    int32_t price;
    int32_t wallet;
    int frames;                  // frames standing on the pad
    std::vector<int32_t> chunks; // expected chunk sizes, in order (runs as count x size)
    // Follows from the other columns: price less the sum of the chunks, while walletLeft is the
    // wallet less the same sum. For a price of 12000 and a wallet of 70 the chunks 50 and 20 give
    // 12000 - 70 = 11930 and 70 - 70 = 0.
    int32_t priceLeft;
    int32_t walletLeft;
};

// Expands count and size pairs into the flat list that the test collects. {{15, 100}, {10, 50},
// {25, 20}} becomes 50 entries that add up to 1500 + 500 + 500 = 2500. Counts must not be
// negative, because they are cast to an unsigned size.
std::vector<int32_t> Runs(std::initializer_list<std::pair<int, int32_t>> runs) {
    std::vector<int32_t> out;
    for (const auto& [count, size] : runs)
        out.insert(out.end(), static_cast<size_t>(count), size);
    return out;
}

// Holds no state of its own: each case builds a fresh ZoneWorld in the test body, so price and
// wallet come from the parameter alone.
class ZoneChunks : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(ZoneChunks, DrainsOneChunkPerFrameUntilPaidOrDry) {
    const ChunkCase& c = GetParam();
    ZoneWorld zones(zonetest::Zone("Bar", c.price));
    zones.Enter();
    ZoneWorld::SetCash(c.wallet);
    BuildingZone& bar = zones.Zone("Bar");
    std::vector<int32_t> taken;
    bar._SetPlayerInside(true);
    // The frame count is an upper bound. The loop also stops as soon as the zone no longer has the
    // player inside, so a row may allow more frames than its payments need.
    for (int f = 0; f < c.frames && bar.isPlayerInside; ++f) {
        const int32_t before = bar.curPrice;
        zones.Frames(1);
        // Only frames that lowered the price are recorded, so idle frames leave no zeros in the
        // list. Two payments in one frame would show up as a single larger entry and fail the
        // comparison.
        if (bar.curPrice < before) taken.push_back(before - bar.curPrice);
    }
    EXPECT_EQ(taken, c.chunks);
    EXPECT_EQ(bar.curPrice, c.priceLeft);
    EXPECT_EQ(EconomicManager::GetCashAmount(), c.walletLeft);
}

// The rows pin how the chunk shrinks with the price still open. Price2500 pays 100 down to 1000,
// 50 down to 500 and 20 down to 0, which is 50 of its 60 frames. Price15 pays 10 and then single
// units. A wallet of 70 gets 50 and then the 20 that is left. 10001 starts at 500 but 10000 at
// 200, so the largest step needs a price strictly above 10000.
INSTANTIATE_TEST_SUITE_P(
    Prices, ZoneChunks,
    ::testing::Values(ChunkCase{"Price2500", 2500, 100000, 60, Runs({{15, 100}, {10, 50}, {25, 20}}), 0,
                                97500},
                      ChunkCase{"Price12000With70", 12000, 70, 20, {50, 20}, 11930, 0},
                      ChunkCase{"Price15", 15, 1000, 10, {10, 1, 1, 1, 1, 1}, 0, 985},
                      ChunkCase{"Price10001StartsAt500", 10001, 600, 1, {500}, 9501, 100},
                      ChunkCase{"Price10000StartsAt200", 10000, 600, 1, {200}, 9800, 400}),
    [](const ::testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.label); });

TEST(ZonePaying, PaidZoneBuildsInFrameAfterLastChunkAndReportsWholeSpending) {
    ZoneWorld zones(zonetest::Zone("Bar", 2500));
    zones.Enter();
    ZoneWorld::SetCash(5000);
    BuildingZone& bar = zones.Zone("Bar");
    bar._SetPlayerInside(true);
    // Exactly the 50 payments of the Price2500 row above. One frame more and the check that
    // nothing is built yet would fail.
    zones.Frames(50);
    EXPECT_EQ(bar.curPrice, 0);
    EXPECT_FALSE(bar.isBuildingBuilt) << "the build comes one frame after the last chunk";
    zones.Frames(1);
    EXPECT_TRUE(bar.isBuildingBuilt);
    EXPECT_EQ(bar.curLevel, 0);
    // The pad switches its own object off in the same frame as the build.
    EXPECT_FALSE(bar.gameObject().activeSelf());
    const auto spent = zones.Events("spentTransaction");
    // A fatal check, because back() on an empty list is undefined.
    ASSERT_FALSE(spent.empty());
    // The report carries the sum of all 50 chunks, not the size of the last one.
    EXPECT_EQ(ZoneWorld::Text(spent.back(), "amount"), "2500");
    EXPECT_EQ(ZoneWorld::Text(spent.back(), "completelyUnlockedRoom"), "1");
    EXPECT_EQ(ZoneWorld::Text(spent.back(), "category"), "roomUnlocked") << "a zone without stages";
}

TEST(ZonePaying, DryPlayerReportsOnceAndOpensOfferOnce) {
    ZoneWorld zones(zonetest::Zone("Bar", 2500));
    zones.Enter();
    ZoneWorld::SetCash(300);
    int opened = 0;
    // The status is added as 0 or 1, so notices that close the offer leave the count alone and
    // only openings are counted.
    BuildingZone::OnShowFinishOffer.AddListener(
        [&](BuildingZone*, bool status, int32_t, int32_t) { opened += status; });
    BuildingZone& bar = zones.Zone("Bar");
    bar._SetPlayerInside(true);
    zones.Frames(120); // 300 paid in 3 frames, then dry for the rest
    // Three chunks of 100 empty the wallet: 2500 - 300 = 2200. The other 117 frames must change
    // neither the price nor the number of reports.
    EXPECT_EQ(bar.curPrice, 2200);
    const auto partial = zones.Events("spentTransaction");
    ASSERT_EQ(partial.size(), 1u) << "one report while standing dry, not one per frame";
    EXPECT_EQ(ZoneWorld::Text(partial[0], "amount"), "300");
    EXPECT_EQ(ZoneWorld::Text(partial[0], "completelyUnlockedRoom"), "0");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("shopFirstShow", 0), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("EnabledShopButton")) << "the first dry spell unlocks the shop";

    // Cash again, paid, dry again: a second report with what this spell paid.
    ZoneWorld::SetCash(100);
    // With 2200 still open the 100 goes in one chunk, and the remaining frames are dry again,
    // which triggers the next report.
    zones.Frames(30);
    ASSERT_EQ(zones.Events("spentTransaction").size(), 2u);
    // 100 and not 400: the sum to report starts over after each report.
    EXPECT_EQ(ZoneWorld::Text(zones.Events("spentTransaction")[1], "amount"), "100");
}

TEST(ZonePaying, OpenShopWindowHoldsDrain) {
    ZoneWorld zones(zonetest::Zone("Bar", 2500));
    zones.Enter();
    ZoneWorld::SetCash(5000);
    // Opened before the player steps in, so not even the first chunk may go through. Without the
    // hold, 10 frames would take 10 x 100 = 1000 here.
    GUIManager::instance->shopUIHolder->SetActive(true);
    BuildingZone& bar = zones.Zone("Bar");
    bar._SetPlayerInside(true);
    zones.Frames(10);
    EXPECT_EQ(bar.curPrice, 2500);
}

TEST(ZonePaying, LeavingReportsStayAndClosesOffers) {
    ZoneWorld zones(zonetest::Zone("Bar", 2500));
    zones.Enter();
    ZoneWorld::SetCash(5000);
    // Keeps the order of the notices, so that an opening followed by a closing can be told from
    // the reverse.
    std::vector<bool> offer;
    int gemsClosed = 0;
    BuildingZone::OnShowFinishOffer.AddListener(
        [&](BuildingZone*, bool status, int32_t, int32_t) { offer.push_back(status); });
    BuildingZone::OnHideGemsOpening.AddListener([&] { ++gemsClosed; });
    BuildingZone& bar = zones.Zone("Bar");
    bar._SetPlayerInside(true);
    zones.Frames(5);
    bar._SetPlayerInside(false);
    // Frames after leaving must take nothing: the price stays at 2500 - 5 x 100 = 2000 and the
    // report at 500.
    zones.Frames(5);
    EXPECT_EQ(bar.curPrice, 2000);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(offer, (std::vector<bool>{true, false}));
    EXPECT_EQ(gemsClosed, 1);
    const auto spent = zones.Events("spentTransaction");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(ZoneWorld::Text(spent[0], "amount"), "500");
}

// ---- what a build grants ----

TEST(ZoneBuild, PurchaseCountsTaskGrantsCreditsAndItemsAndCountsDailyQuests) {
    // Hall is the zone of task t1; the chain starts at t0, so make t1 current by finishing t0.
    ZoneWorld zones(zonetest::Zone(
        "Hall", 500, R"(, "dominCredsAmount": 4, "_eventItemAmount": 3, "myTask": {"$ref": "t1"})"));
    // These two assets form the chain from Event through EventPass to the item currency. The check
    // on ItemCurrency() below confirms that it resolved before anything is bought.
    gametest::GameWorld::LoadAsset(
        R"({"type": "GC_Data_Pass", "name": "EventPass", "fields": {"item": {"$asset": "Currency_item_alienattack"}}})");
    gametest::GameWorld::LoadAsset(
        R"({"type": "GC_Data", "name": "Event", "fields": {"eventName": "AlienAttack", "_gcDataPass": {"$asset": "EventPass"}}})");
    zones.Enter();
    TaskUIManager::instance->allTasks[0]->CheckIfDone(1);
    // Long enough for t0's completion to activate t1, which takes 1.2 s. Hall stays locked until
    // its task has started and the unlock wait has passed.
    zones.Seconds(3.0f);
    TaskScript& t1 = *TaskUIManager::instance->allTasks[1];
    ASSERT_TRUE(t1.gameObject().activeSelf());
    zones.Seconds(1.2f); // the unlock wait

    GC_Data* event = engine::AssetDatabase::Find<GC_Data>("Event");
    ASSERT_NE(event, nullptr);
    ASSERT_NE(event->ItemCurrency(), nullptr);
    // Has to be set before the build, since the zone's event items go to the currency of the
    // current event.
    GC_Pass_Manager::instance->SetCurrentData(event);
    // Both baselines are read after t0 is finished, so anything granted up to then stays out of
    // the differences checked below.
    const int32_t itemsBefore = EconomicManager::GetBalanceByType(CurrencyType::item_alienattack);
    const int starsBefore = ProgressManager::starsAmount;

    ZoneWorld::SetCash(500);
    BuildingZone& hall = zones.Zone("Hall");
    ASSERT_FALSE(hall.isLocked);
    hall._SetPlayerInside(true);
    // 500 goes in at 20 a frame, like the last 500 of the Price2500 row: 25 frames of paying and
    // one for the build, with some to spare.
    zones.Frames(40);
    ASSERT_TRUE(hall.isBuildingBuilt);
    EXPECT_TRUE(t1.isDone) << "the build counts one for its task";
    EXPECT_EQ(ProgressManager::starsAmount, starsBefore + 2);
    EXPECT_EQ(EconomicManager::dominationCreditsAmount(), 4);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::item_alienattack), itemsBefore + 3);
    const DailyEventTracker& daily = *DailyEventTracker::instance;
    EXPECT_EQ(daily.CountedAmount(DailyTaskType::SpentMoneyAmount), 500);
    EXPECT_EQ(daily.CountedAmount(DailyTaskType::OpenAnyBuildingZone), 1);
    EXPECT_EQ(daily.CountedAmount(DailyTaskType::OpenSpecificBuildingZone), 1);
    // Detaches the manager from this test's event, so it does not keep pointing at an asset loaded
    // here.
    GC_Pass_Manager::instance->SetCurrentData(nullptr);
}

TEST(ZoneBuild, BuildWhileLoadingGrantsNothingButReplaysEvents) {
    ZoneWorld zones(zonetest::Zone("Bar", 500, R"(, "dominCredsAmount": 4)"));
    zones.Enter();
    BuildingZone& bar = zones.Zone("Bar");
    // The argument marks a build made while loading. The zone ends up built, but the 4 credits and
    // the daily count stay at zero.
    bar.Build(true);
    // Gives delayed work after the build time to run, so a late grant would be caught too. The
    // shipped pad below needs the same 0.7 s for its OnBuilt.
    zones.Seconds(0.7f);
    EXPECT_TRUE(bar.isBuildingBuilt);
    EXPECT_EQ(EconomicManager::dominationCreditsAmount(), 0);
    EXPECT_EQ(DailyEventTracker::instance->CountedAmount(DailyTaskType::OpenAnyBuildingZone), 0);
}

TEST(ZoneBuild, TaskOfInactiveObjectCountsNothing) {
    ZoneWorld zones(zonetest::Zone("Hall", 500, R"(, "myTask": {"$ref": "t1"})"));
    zones.Enter();
    BuildingZone& hall = zones.Zone("Hall");
    // Calls the build directly, past payment. t0 is not finished, so t1's object is still inactive
    // and must not receive the count, yet the zone itself still gets built.
    hall.Build(false);
    EXPECT_FALSE(TaskUIManager::instance->allTasks[1]->isDone);
    EXPECT_TRUE(hall.isBuildingBuilt);
}

// ---- the lock behind a task ----

TEST(ZoneLock, ZoneOfLaterTaskOpensWhenItsTaskStarts) {
    ZoneWorld zones(zonetest::Zone("Hall", 500, R"(, "isLocked": true, "myTask": {"$ref": "t1"})"));
    zones.Enter();
    ZoneWorld::SetCash(1000);
    BuildingZone& hall = zones.Zone("Hall");
    // The player enters once and stays inside for the whole test, so the payment at the end has to
    // start from the running frames and not from a new entry.
    hall._SetPlayerInside(true);
    zones.Frames(10);
    EXPECT_TRUE(hall.isLocked);
    EXPECT_EQ(hall.curPrice, 500) << "a locked zone takes nothing";

    TaskUIManager::instance->allTasks[0]->CheckIfDone(1);
    // 1.2 s until t1 is active plus 1.1 s of unlock wait make 2.3 s, so the check below sits right
    // at the edge. A longer run here would find the zone already open.
    zones.Seconds(2.3f); // t1 activates 1.2 s after t0's completion, then starts
    ASSERT_TRUE(TaskUIManager::instance->allTasks[1]->gameObject().activeSelf());
    EXPECT_TRUE(hall.isLocked) << "the unlock waits 1.1 s after the task starts";
    zones.Seconds(1.2f);
    EXPECT_FALSE(hall.isLocked);
    EXPECT_FALSE(hall.allowedToPurchaseWithGems);
    zones.Frames(10);
    EXPECT_LT(hall.curPrice, 500) << "the player standing inside pays once it opens";
}

TEST(ZoneLock, LockedGemsZoneAsksForGemsOpeningOnEntry) {
    ZoneWorld zones(zonetest::Zone(
        "Hall", 500,
        R"(, "isLocked": true, "allowedToPurchaseWithGems": true, "gemsPrice": 20, "myTask": {"$ref": "t1"})"));
    zones.Enter();
    BuildingZone* offered = nullptr;
    // Added before the player enters: the offer is raised inside _SetPlayerInside itself, and no
    // frame runs before the check.
    BuildingZone::OnShowGemsOpening.AddListener([&](BuildingZone* zone) { offered = zone; });
    BuildingZone& hall = zones.Zone("Hall");
    hall._SetPlayerInside(true);
    EXPECT_EQ(offered, &hall);
}

// ---- the shipped pad ----

TEST(ZoneTemplate, ShippedPadShowsPriceAndItsBuiltObjectAppears) {
    // The fragment starts with a comma because it is appended to the world's list of objects. The
    // pad refers to "stand" although that object is declared after it, so references have to
    // resolve once all objects are known.
    ZoneWorld zones(R"(, {"id": "popcorn", "name": "Popcorn", "template": "BuildingZone", "overrides": [
        {"type": "BuildingZone", "fields": {"totalPrice": 300,
           "OnBuilt": [{"target": "stand", "method": "SetActive", "arg": true}]}}]},
      {"id": "stand", "name": "Stand", "active": false})");
    zones.Enter();
    BuildingZone& pad = zones.Zone("Popcorn");
    ASSERT_TRUE(pad.priceUI);
    EXPECT_EQ(pad.priceUI->text, "300");
    EXPECT_TRUE(pad.myCollider);
    ZoneWorld::SetCash(300);
    pad._SetPlayerInside(true);
    // 300 at 20 a frame takes 15 frames and the build one more. That leaves only about four frames
    // after the build, too few for the delayed OnBuilt, so the stand is still hidden below.
    zones.Frames(20);
    EXPECT_EQ(pad.priceUI->text, "0");
    ASSERT_TRUE(pad.isBuildingBuilt);
    engine::GameObject* stand = zonetest::FindNamed("Stand");
    ASSERT_NE(stand, nullptr);
    EXPECT_FALSE(stand->activeSelf());
    // The pad is switched off in the frame of the build, so its delayed OnBuilt has to arrive
    // although its own object is inactive by then.
    zones.Seconds(0.7f);
    EXPECT_TRUE(stand->activeSelf()) << "the built object shows with OnBuilt";
    EXPECT_FALSE(pad.gameObject().activeSelf());
}

// ---- stages and variations that are not there ----

TEST(ZoneStages, MissingStageOrVariationLogsAndChangesNothing) {
    // Bar has no stages at all. Hall has one stage with a single screen variation and no premiere
    // variations, so the calls below miss in different ways.
    ZoneWorld zones(
        zonetest::Zone("Bar", 500) +
        zonetest::Zone("Hall", 500,
                       R"(, "UpgradeObjects": [{"variations": [{"variationData": {"$asset": "Var0"}}]}])"));
    zones.Enter();
    BuildingZone& bar = zones.Zone("Bar");
    BuildingZone& hall = zones.Zone("Hall");
    bar.Build(false);
    hall.Build(false);
    // Starts after both builds, so only messages from the five calls below are counted.
    engine::LogCapture log;
    bar.UpgradeIt(0, false, false);
    bar.UpgradeItPremier(0, false);
    bar.OpenBuildMenu();
    // Index 2 lies past Hall's only variation, whose index is 0.
    hall.UpgradeIt(2, false, false);
    hall.UpgradeItPremier(0, false);
    EXPECT_EQ(bar.curLevel, 0);
    EXPECT_EQ(hall.curLevel, 0);
    EXPECT_EQ(hall.curVariation, 0);
    EXPECT_EQ(ProgressManager::starsAmount, 0);
    // Five calls with at least one message expected from each. Errors and warnings are added up,
    // so the test does not fix which of the two a call uses.
    EXPECT_GE(log.CountOfType(engine::LogType::Error) + log.CountOfType(engine::LogType::Warning), 5);
    EXPECT_FALSE(bar.upgradeMenuActive) << "no stage: no menu";
}

} // namespace

// ---- interstitial moments ----

namespace {

// Returns the placement names in call order since the last ClearCalls, so callers clear the kit
// first when they want the result of one action only.
std::vector<std::string> InterstitialsShown(const ZoneWorld& zones) {
    std::vector<std::string> out;
    for (const engine::KitCall& call : zones.world.kit->CallsOf(engine::KitCallKind::ShowInterstitial))
        out.push_back(call.name);
    return out;
}

} // namespace

// A new room and the screen and premiere choices ask for an interstitial; loading, the premium
// screen (third) and the premiere's second variation do not.
TEST(ZoneBuild, NewRoomAndChosenVariationsAskForInterstitials) {
    ZoneWorld zones(
        zonetest::Zone("Hall", 500, zonetest::ScreenStage()) + zonetest::Looks() +
        zonetest::Zone("Premiere", 500, R"(, "UpgradeObjects": [{"premierVariations": [{}, {}]}])") +
        zonetest::Zone("Loaded", 500) +
        R"(, {"id": "inter", "name": "Interstitials", "components": [{"type": "InterstitialAdvManager"}]})");
    zones.Enter();
    // Drops whatever entering the level recorded, so the first check sees the loading build alone.
    zones.world.kit->ClearCalls();
    using Shown = std::vector<std::string>;

    zones.Zone("Loaded").Build(true);
    EXPECT_EQ(InterstitialsShown(zones), Shown{});

    BuildingZone& hall = zones.Zone("Hall");
    hall.Build(false);
    EXPECT_EQ(InterstitialsShown(zones), Shown{"Inter_UnlockNewRoom"});
    const struct {
        bool premiere;
        // Counts from 0, so the premium screen is 2 and the premiere's second variation is 1.
        int variation;
        bool asks;
    } choices[] = {{false, 0, true}, {false, 1, true}, {false, 2, false}, {true, 0, true}, {true, 1, false}};
    for (const auto& c : choices) {
        SCOPED_TRACE((c.premiere ? "premiere " : "screen ") + std::to_string(c.variation));
        // Cleared for each choice, so an expected empty list cannot be upset by the request of the
        // choice before.
        zones.world.kit->ClearCalls();
        if (c.premiere) {
            zones.Zone("Premiere").SelectPremierVariationToBuild(c.variation);
        } else {
            hall.SelectVariationToBuild(c.variation);
        }
        EXPECT_EQ(InterstitialsShown(zones), c.asks ? Shown{"Inter_UpgradeRoom"} : Shown{});
        zones.Frames(2); // the kit hands the player back
    }
    zones.world.kit->ClearCalls();
    // The second argument marks a replay from loading. Variation 0 asks when the player chooses it
    // in the table above, so the silence here comes from that flag.
    hall.UpgradeIt(0, true, false);
    EXPECT_EQ(InterstitialsShown(zones), Shown{}) << "replayed while loading";
}

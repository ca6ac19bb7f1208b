// The cleaner's and the cash collector's choices, a whole cleaning cycle, and the collector's walk
// when a stack lies off the mesh.

#include "tests/game/venue/StaffFixture.h"

#include "game/player/ItemGiver.h"
#include "game/player/Trash.h"
#include "game/player/Trashbin.h"
#include "game/state/CashStack.h"
#include "game/venue/CleanerAI.h"
#include "game/venue/CollectorAI.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vector3;
using stafftest::Staff;
using stafftest::StaffWorld;
using stafftest::Vec;

namespace {

// Writes the level entry for the one cleaner, with the fixed id "cleaner". The extra fields are
// pasted right after carryItemType inside the same JSON object, so a non-empty text must begin
// with a comma. The default capacity is 2; the full cycle passes 5.
std::string Cleaner(float x, float z, const std::string& extraFields = "", int capacity = 2) {
    return Staff("cleaner", "Cleaner", x, z,
                 R"({"type": "CleanerAI", "fields": {"carryItemType": "Trash")" + extraFields + "}}", true,
                 capacity);
}

// A bin's own trash giver of capacity 5 holding `amount`.
std::string Bin(const std::string& id, float x, float z, int amount, bool active = true) {
    // The entry begins with a comma because it is appended after another one; it cannot come first
    // in the level. The id doubles as the name, so tests look a bin up by the same text.
    return ",\n{\"id\": \"" + id + "\", \"name\": \"" + id +
           "\", \"active\": " + (active ? "true" : "false") +
           ", \"template\": \"ItemGiver\", \"transform\": {\"position\": " + Vec(x, z) +
           R"(}, "overrides": [{"type": "ItemGiver", "fields": {"itemType": "Trash", "itemPrefab": {"$template": "Item_TrashPiece"},
             "maxAmount": 5, "curAmount": )" +
           std::to_string(amount) + "}}]}";
}

// A collector here is a bare object with a Trash component. The active flag is written into the
// level, so an inactive one is inactive from the start.
std::string Collector(const std::string& id, float x, float z, bool active = true) {
    return ",\n{\"id\": \"" + id + "\", \"name\": \"" + id +
           "\", \"active\": " + (active ? "true" : "false") + ", \"transform\": {\"position\": " + Vec(x, z) +
           R"(}, "components": [{"type": "Trash"}]})";
}

// The three lists run side by side and must have equal length, since the test indexes them all by
// the size of amounts. Bin i is placed at x = -8 + distances[i], z = -8, in line with the cleaner
// at (-8, -8).
struct BinCase {
    const char* name;
    std::vector<int> amounts; // bins at x = 0 and distances below along +z
    std::vector<float> distances;
    std::vector<bool> active;
    int chosen; // -1: none
};

class CleanerBinChoice : public ::testing::TestWithParam<BinCase> {};

// Builds the bins from the case, hands them to the cleaner in index order and calls ChooseBin
// directly, without waiting for the cleaner to act on its own.
TEST_P(CleanerBinChoice, FullFirstElseNearest) {
    const BinCase& c = GetParam();
    std::string level = Cleaner(-8, -8);
    for (size_t i = 0; i < c.amounts.size(); ++i)
        level += Bin("bin" + std::to_string(i), -8 + c.distances[i], -8, c.amounts[i], c.active[i]);
    StaffWorld world(level);
    CleanerAI& cleaner = world.Get<CleanerAI>("cleaner");
    for (size_t i = 0; i < c.amounts.size(); ++i) {
        // The list order follows the case's index, and that order settles ties. The expected
        // result is a giver on the same object.
        for (ItemGiver* giver : world.Object("bin" + std::to_string(i)).GetComponents<ItemGiver>())
            cleaner.trashBins.emplace_back(giver);
    }
    // Puts the cleaner back on its start point, so the distances compared are exactly those in the
    // case, whatever happened while the world was set up.
    world.Object("cleaner").transform().SetPosition(Vector3(-8, 0, -8));
    // A chosen index of -1 becomes a null pointer: with no trash to fetch, ChooseBin must return
    // null.
    const ItemGiver* expected =
        c.chosen < 0 ? nullptr : world.Object("bin" + std::to_string(c.chosen)).GetComponent<ItemGiver>();
    EXPECT_EQ(cleaner.ChooseBin(), expected);
}

// A full bin beats a nearer one: 5 of 5 at distance 8 wins over 2 of 5 at distance 2. Below full
// the amount does not count, so with 1 and 3 pieces both at distance 4 the earlier bin wins. In
// the fourth case the empty bin at 1 and the full but inactive one at 2 are skipped, leaving the
// bin at 6.
INSTANTIATE_TEST_SUITE_P(
    Bins, CleanerBinChoice,
    ::testing::Values(BinCase{"FullFartherBinFirst", {2, 5}, {2, 8}, {true, true}, 1},
                      BinCase{"NearestOfThree", {1, 1, 1}, {5, 2, 8}, {true, true, true}, 1},
                      BinCase{"TieGoesToTheEarlier", {1, 3}, {4, 4}, {true, true}, 0},
                      BinCase{"EmptyAndInactiveIgnored", {0, 5, 2}, {1, 2, 6}, {true, false, true}, 2},
                      BinCase{"NoTrashNoBin", {0, 0}, {1, 2}, {true, true}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Here chosen is always a valid index, as each case expects a collector; there is no -1 as in the
// bin cases.
struct CollectorCase {
    const char* name;
    std::vector<float> distances;
    std::vector<bool> active;
    int chosen;
};

class CleanerCollectorChoice : public ::testing::TestWithParam<CollectorCase> {};

TEST_P(CleanerCollectorChoice, FirstListedUnlessALaterActiveOneIsNearer) {
    const CollectorCase& c = GetParam();
    std::string level = Cleaner(-8, 8);
    for (size_t i = 0; i < c.distances.size(); ++i)
        level += Collector("col" + std::to_string(i), -8 + c.distances[i], 8, c.active[i]);
    StaffWorld world(level);
    CleanerAI& cleaner = world.Get<CleanerAI>("cleaner");
    // Inactive collectors are put in the list as well, because the choice itself has to deal with
    // them.
    for (size_t i = 0; i < c.distances.size(); ++i)
        cleaner.trashbinsCollectors.emplace_back(
            world.Object("col" + std::to_string(i)).GetComponent<Trash>());
    world.Object("cleaner").transform().SetPosition(Vector3(-8, 0, 8));
    EXPECT_EQ(cleaner.ChooseCollector(),
              world.Object("col" + std::to_string(c.chosen)).GetComponent<Trash>());
}

// The first entry is the starting choice even when inactive; a later one replaces it only if
// active and nearer. With distances 4, 6, 3 the choice moves from 4 to 3, index 2. With 2, 6, 3
// nothing beats the inactive first one, index 0. With 5, 1, 3 the inactive one at 1 is passed over
// and 3 wins, index 2.
INSTANTIATE_TEST_SUITE_P(
    Collectors, CleanerCollectorChoice,
    ::testing::Values(CollectorCase{"NearestActive", {4, 6, 3}, {false, true, true}, 2},
                      CollectorCase{"InactiveFirstStillNearest", {2, 6, 3}, {false, true, true}, 0},
                      CollectorCase{"InactiveLaterOnesPassedOver", {5, 1, 3}, {true, false, true}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cleaner, WithoutCollectorsDropsTheTrashWithOneLogLineAndStaysIdle) {
    // The capture is opened before the world is built, so lines logged during start-up are counted
    // too.
    engine::LogCapture log;
    // The bin is linked through a reference in the level text, while trashbinsCollectors and
    // idlePos are left out on purpose of the case: both missing links must be survived.
    StaffWorld world(Cleaner(-8, -8, R"(, "trashBins": [{"$ref": "bin"}])") + Bin("bin", -6, -8, 2));
    CleanerAI& cleaner = world.Get<CleanerAI>("cleaner");
    ASSERT_TRUE(
        world.RunUntil([&] { return world.Object("bin").GetComponent<ItemGiver>()->curAmount == 0; }, 10.0f));
    ASSERT_TRUE(world.RunUntil([&] { return cleaner.curState == CleanerAI::State::idle; }, 2.0f));
    // One more second gives a message repeated on each frame the time to show up; the counts of 1
    // below would then fail.
    world.RunSeconds(1.0f);
    EXPECT_TRUE(world.CarrierOf("cleaner").carryStack.empty());
    EXPECT_EQ(log.Count("CleanerAI Cleaner: no trash collector to throw the trash in; the trash is dropped"),
              1);
    EXPECT_EQ(log.Count("CleanerAI Cleaner: no idlePos; it waits where it stands"), 1);
}

// A hall from the shipped template at (0, -3): its bin stands at (4, -5); the trash collector
// behind the player's start.
TEST(Cleaner, EmptiesAFullBinSoItsHallIsCleanedAgainAndThrowsTheTrashAway) {
    // A capacity of 5 lets the cleaner take a full bin in one trip, so the bin reaches 0 before
    // the walk to the collector begins.
    StaffWorld world(
        Cleaner(-2, -8, R"(, "trashBins": [{"$ref": "hall/HallTrashbin"}],
                                   "trashbinsCollectors": [{"$ref": "dumpster"}], "idlePos": {"$ref": "cleanerIdle"})",
                5) +
        R"(, {"id": "hall", "name": "Hall", "template": "CinemaHall", "transform": {"position": [0, 0, -3]}})" +
        Collector("dumpster", -4, 4) + stafftest::Marker("cleanerIdle", -8, -8));
    // The bin belongs to the hall's template, so it is found as a child of the hall and not by an
    // id of its own.
    engine::GameObject& binObject = world.Object("hall").transform().Find("HallTrashbin")->gameObject();
    ItemGiver& bin = *binObject.GetComponent<ItemGiver>();
    CinemaHallController& hall = world.Get<CinemaHallController>("hall");
    CleanerAI& cleaner = world.Get<CleanerAI>("cleaner");
    // One short of full. The fifth piece goes in through TryDropTrash in the player's name, so the
    // bin fills the way it does in play and the hall is told, which writing 5 straight into
    // curAmount would bypass.
    bin.curAmount = 4;
    binObject.GetComponent<Trashbin>()->TryDropTrash(&world.Object("player").transform());
    ASSERT_TRUE(world.RunUntil([&] { return !hall.cleaned; }, 3.0f)) << "a full bin leaves its hall dirty";
    EXPECT_EQ(bin.curAmount, 5);

    // From here on the test only watches: the cleaner has to find the bin, carry the trash off and
    // return by its own steps.
    ASSERT_TRUE(world.RunUntil([&] { return bin.curAmount == 0; }, 15.0f));
    EXPECT_TRUE(hall.cleaned) << "emptied, the hall is clean again";
    // The state is awaited before the carry stack is read, so the check falls between picking up
    // and throwing away.
    ASSERT_TRUE(
        world.RunUntil([&] { return cleaner.curState == CleanerAI::State::goesToItemReceiver; }, 5.0f));
    EXPECT_FALSE(world.CarrierOf("cleaner").carryStack.empty());
    ASSERT_TRUE(world.RunUntil([&] { return world.CarrierOf("cleaner").carryStack.empty(); }, 15.0f));
    // The stack could also empty by dropping the trash on the way; being within 1.2 of the
    // collector at that moment rules this out.
    EXPECT_LT(world.FlatDistance("cleaner", Vector3(-4, 0, 4)), 1.2f) << "thrown away at the collector";
    ASSERT_TRUE(
        world.RunUntil([&] { return world.FlatDistance("cleaner", Vector3(-8, 0, -8)) < 1.0f; }, 10.0f))
        << "and back to its idle place";
}

// ---- cash collector ----

std::string Stack(const std::string& id, float x, float z, bool active = true) {
    // The entry sets no amount, so tests write cashAmount after the world is built.
    return ",\n{\"id\": \"" + id + "\", \"name\": \"" + id +
           "\", \"active\": " + (active ? "true" : "false") + ", \"transform\": {\"position\": " + Vec(x, z) +
           R"(}, "components": [{"type": "CashStack"}]})";
}

std::string CashCollector(float x, float z) {
    return R"(, {"id": "collector", "name": "CashCollector", "transform": {"position": )" + Vec(x, z) +
           R"(}, "components": [{"type": "NavMeshAgent", "fields": {"speed": 3.5, "radius": 0.3}}, {"type": "CollectorAI"}]})";
}

// The score is cash divided by distance. From x = -8 the far stack is 10 units away and the near
// one 2, so 100 / 10 = 10 loses to 30 / 2 = 15. The switched-off stack would score 1000 / 1 and is
// still ignored.
TEST(CashCollector, BestStackByCashPerDistanceAmongActiveOnes) {
    StaffWorld world(CashCollector(-8, -8) + Stack("far", 2, -8) + Stack("near", -6, -8) +
                     Stack("off", -7, -8, false) + Stack("empty", -7.5f, -8));
    // Long enough for the collector to list the stacks, yet well short of the 2 s it waits before
    // walking.
    world.RunSeconds(0.1f);
    CollectorAI& collector = world.Get<CollectorAI>("collector");
    ASSERT_EQ(collector.cashStacks.size(), 4u) << "inactive stacks are listed too";
    world.Object("collector").transform().SetPosition(Vector3(-8, 0, -8));
    world.Get<CashStack>("far").cashAmount = 100; // 10 per unit
    world.Get<CashStack>("near").cashAmount = 30; // 15 per unit
    world.Get<CashStack>("off").cashAmount = 1000;
    EXPECT_EQ(collector.ChooseStack(), &world.Get<CashStack>("near"));
    world.Get<CashStack>("far").cashAmount = 200; // 20 per unit
    EXPECT_EQ(collector.ChooseStack(), &world.Get<CashStack>("far"));
    world.Get<CashStack>("far").cashAmount = 150; // 15: the earlier stack keeps a tie
    EXPECT_EQ(collector.ChooseStack(), &world.Get<CashStack>("far"));
}

// The limit is tested from both sides: 0.9 away is collected, exactly 1.0 is not.
TEST(CashCollector, EmptiesOnlyStacksStrictlyWithinPickDistance) {
    StaffWorld world(CashCollector(-8, -8) + Stack("inside", -7.1f, -8) + Stack("edge", -8, -7));
    world.RunSeconds(0.1f);
    CollectorAI& collector = world.Get<CollectorAI>("collector");
    world.engine.RunFrames(1);
    world.Object("collector").transform().SetPosition(Vector3(-8, 0, -8));
    // The position is read back after it is set and the stacks are placed from it, so any shift of
    // the collector cannot blur the exact distance of 1.0.
    const Vector3 at = world.Object("collector").transform().position();
    world.Object("inside").transform().SetPosition(at + Vector3(0.9f, 0, 0));
    world.Object("edge").transform().SetPosition(at + Vector3(0, 0, 1.0f));
    world.Get<CashStack>("inside").cashAmount = 40;
    world.Get<CashStack>("edge").cashAmount = 40;
    // Called directly with no frame in between, so nothing can move before the distances are
    // measured.
    collector.CollectNearby();
    EXPECT_EQ(world.Get<CashStack>("inside").cashAmount, 0);
    EXPECT_EQ(world.Get<CashStack>("edge").cashAmount, 40);
}

// Both stacks lie 10 units from the start, so 50 / 10 = 5 beats 20 / 10 = 2 and the walk goes to a
// first, then to b.
TEST(CashCollector, StartsTwoSecondsAfterItIsSwitchedOnAndCollectsWhereItWalks) {
    StaffWorld world(CashCollector(-8, -8) + Stack("a", 2, -8) + Stack("b", -8, 2));
    world.Get<CashStack>("a").cashAmount = 50;
    world.Get<CashStack>("b").cashAmount = 20;
    CollectorAI& collector = world.Get<CollectorAI>("collector");
    world.RunSeconds(1.8f);
    EXPECT_FALSE(world.AgentOf("collector").hasPath()) << "it waits 2 s first";
    ASSERT_TRUE(world.RunUntil([&] { return world.Get<CashStack>("a").cashAmount == 0; }, 8.0f));
    ASSERT_TRUE(world.RunUntil([&] { return world.Get<CashStack>("b").cashAmount == 0; }, 10.0f));
    // Emptied stacks stay in the list, so they can be chosen again once they hold cash.
    EXPECT_EQ(collector.cashStacks.size(), 2u);
}

// A stack beyond the floor's edge (the mesh ends at 9.7): the walk there ends and the collector
// goes on to the others instead of waiting there for good.
TEST(CashCollector, StackOffTheMeshDoesNotHoldIt) {
    // The first stack lies at z = 14, more than 4 units past the edge at 9.7, so no point on the
    // mesh brings it within pick distance.
    StaffWorld world(CashCollector(-8, -8) + Stack("offMesh", 9.5f, 14) + Stack("reachable", -8, 4));
    world.Get<CashStack>("offMesh").cashAmount = 10000;
    // By 2.5 s the 2 s wait is over, and the stack off the mesh is the only one holding cash, so
    // the collector is already heading for it.
    world.RunSeconds(2.5f);
    // Cash is added only now, so the collector has to end the first walk and then choose again. At
    // 3.5 units per second the way to the edge and back to this stack, about 25 and 18 units, fits
    // in the 15 s.
    world.Get<CashStack>("reachable").cashAmount = 30;
    ASSERT_TRUE(world.RunUntil([&] { return world.Get<CashStack>("reachable").cashAmount == 0; }, 15.0f));
    EXPECT_EQ(world.Get<CashStack>("offMesh").cashAmount, 10000);
}

} // namespace

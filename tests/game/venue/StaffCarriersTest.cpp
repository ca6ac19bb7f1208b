// The hired carriers on a small venue: which projector the reel carrier serves, how it turns and
// resets when the player fills its target, the glasses keeper's first wait, the celebrity courier's
// wait and the idle place's distance.

#include "tests/game/venue/StaffFixture.h"

#include "game/venue/CelebrityWorkController.h"
#include "game/venue/DeliveryManAI.h"
#include "game/venue/GlassesKeeperAI.h"
#include "game/venue/StaffAI.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>

using engine::Vector3;
using stafftest::Marker;
using stafftest::ProjectorAt;
using stafftest::Staff;
using stafftest::StaffWorld;

namespace {

// The reel carrier starts switched off at (-2, -8); projector A's reels lie at (8, -6), B's at
// (-4, 8).
std::string ReelLevel(bool bPurchased) {
    // The order of the Projectors list matters: A comes first and is served first when both need
    // reels. The staff and projector texts begin with a comma, so they can be joined directly and
    // appended to the fixture's own objects.
    return Staff("op", "Projectionist", -2, -8,
                 R"({"type": "StaffAI", "fields": {"FilmReelGiver": {"$ref": "reels"},
                      "Projectors": [{"$ref": "projA"}, {"$ref": "projB"}]}})",
                 false) +
           ProjectorAt("projA", 8, -6, true) + ProjectorAt("projB", -4, 8, bPurchased);
}

// The level is built in the constructor with the carrier switched off, and the helpers are then
// called in order: first the hiring, then the player's visit to A. Components are looked up by id
// at each call instead of being kept.
struct ReelRun {
    explicit ReelRun(bool bPurchased) : world(ReelLevel(bPurchased)) {}
    StaffWorld world;
    StaffAI& op() { return world.Get<StaffAI>("op"); }
    Projector& proj(const char* id) { return world.Get<Projector>(id); }

    // The player carries reels; the carrier is hired and sets off for projector A with its reels.
    void HireAndWaitForTheFirstDelivery() {
        // The player is loaded before the carrier is switched on, so the carrier cannot set off
        // while the player is still collecting.
        world.PlayerFillsUpWithReels();
        world.Object("op").SetActive(true);
        ASSERT_TRUE(world.RunUntil([&] { return op().curState == StaffAI::State::goesToProjector; }, 10.0f));
        ASSERT_TRUE(op().curTarget == &proj("projA")) << "the first bought projector needing reels";
        // Two reels are a full load, the capacity that Staff gives by default and also what one
        // projector takes.
        EXPECT_EQ(world.CarrierOf("op").carryStack.size(), 2u);
    }
    // The player hands projector A its two reels while the carrier is on the way.
    void PlayerFillsA() {
        world.StandAt("projA_reels");
        ASSERT_TRUE(world.RunUntil([&] { return !proj("projA").IsNeedToFill(); }, 3.0f));
        // Steps away from the receiver as soon as A is full, so the player takes no further part
        // in the run.
        world.StandAt(Vector3::zero);
    }
};

TEST(ReelCarrier, ServesTheFirstProjectorAndTurnsToTheSecondWhenThePlayerFillsIt) {
    ReelRun run(true);
    run.HireAndWaitForTheFirstDelivery();
    run.PlayerFillsA();
    ASSERT_TRUE(run.world.RunUntil([&] { return run.op().curTarget == &run.proj("projB"); }, 1.0f));
    // The carrier already holds reels, so it changes its target without going back to the store.
    EXPECT_EQ(run.op().curState, StaffAI::State::goesToProjector);
    ASSERT_TRUE(run.world.RunUntil([&] { return !run.proj("projB").IsNeedToFill(); }, 15.0f))
        << "the carrier brings its reels to B";
    // B takes two reels and the carrier brought two, so nothing is left in its hands.
    EXPECT_TRUE(run.world.CarrierOf("op").carryStack.empty());
    ASSERT_TRUE(run.world.RunUntil([&] { return run.op().curState == StaffAI::State::idle; }, 1.0f));
    EXPECT_FALSE(run.op().curTarget);
}

TEST(ReelCarrier, WithNoProjectorLeftItDropsWhatItHoldsAndStops) {
    // B's hall is not bought, so once A is full no projector is left to serve.
    ReelRun run(false);
    run.HireAndWaitForTheFirstDelivery();
    run.PlayerFillsA();
    ASSERT_TRUE(run.world.RunUntil([&] { return run.op().curState == StaffAI::State::idle; }, 1.0f));
    EXPECT_FALSE(run.op().curTarget);
    EXPECT_TRUE(run.world.CarrierOf("op").carryStack.empty()) << "the reels are dropped";
    // One second lets the carrier come to rest. Its place is then compared with the one a second
    // later, so a slow drift would show as well.
    run.world.RunSeconds(1.0f);
    const Vector3 stopped = run.world.Object("op").transform().position();
    run.world.RunSeconds(1.0f);
    EXPECT_LT((run.world.Object("op").transform().position() - stopped).magnitude(), 0.05f) << "it stands";
    // A holds two at most and the player brought both, so the count also shows that the drop did
    // not go into the receiver.
    EXPECT_EQ(run.proj("projA").GetFilmReelsReceiver()->curAmount, 2) << "it put nothing in";
}

TEST(ReelCarrier, DropsGoodsOfAnotherKindAndStartsAgainFromIdle) {
    // The carrier starts right at the popcorn station, and the projector's hall is not bought, so
    // it has no reel job to take it away from there.
    StaffWorld world(Staff("op", "Projectionist", -6, 0,
                           R"({"type": "StaffAI", "fields": {"FilmReelGiver": {"$ref": "reels"},
                                "Projectors": [{"$ref": "projA"}]}})") +
                     ProjectorAt("projA", 8, -6, false));
    Interactions& hands = world.CarrierOf("op");
    int popcornTaken = 0;
    // The event is counted because the goods are dropped again almost at once, and looking at the
    // stack between frames could miss them. Only the calls that report carrying are counted.
    hands.OnCarry.AddListener([&](bool on) { popcornTaken += on ? 1 : 0; });
    ASSERT_TRUE(world.RunUntil([&] { return popcornTaken > 0; }, 3.0f))
        << "standing at the popcorn it takes some";
    world.engine.Step();
    EXPECT_TRUE(hands.carryStack.empty());
    StaffAI& op = world.Get<StaffAI>("op");
    EXPECT_EQ(op.curState, StaffAI::State::idle);
    // Buying the hall during the run is the only change, so it is what gives the idle carrier its
    // job. The projector is already its target while it walks to the store, before it holds any
    // reels.
    world.Get<CinemaHallController>("projA_hall").purchased = true;
    ASSERT_TRUE(world.RunUntil([&] { return op.curState == StaffAI::State::goesToPickReel; }, 1.0f));
    EXPECT_TRUE(op.curTarget == &world.Get<Projector>("projA"));
}

TEST(ReelCarrier, ReceiverWithoutADropPointChildIsWalkedToItselfWithOneLogLine) {
    StaffWorld world(
        Staff("op", "Projectionist", -2, -8, R"({"type": "StaffAI"})") +
        R"(, {"id": "bare", "name": "BareReels", "transform": {"position": [8, 0, -6]}})" +
        R"(, {"id": "proj", "name": "P", "components": [{"type": "Projector", "fields": {"FilmReelsReceiver": {"$ref": "bare"}}}]})");
    engine::LogCapture log;
    StaffAI& op = world.Get<StaffAI>("op");
    Projector& p = world.Get<Projector>("proj");
    // The place is asked for three times but the message is expected once, so it must not be
    // repeated on every call.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(op.DropPoint(p), Vector3(8, 0, -6));
    EXPECT_EQ(
        log.Count(
            "StaffAI Projectionist: the reels receiver BareReels has no drop point child; walking to the "
            "receiver itself"),
        1);
}

TEST(GlassesKeeper, WaitsAtItsGiverInStartUntilABoughtProjectorNeedsGlasses) {
    StaffWorld world(
        Staff("keeper", "GlassesKeeper", 2, -8,
              R"({"type": "GlassesKeeperAI", "fields": {"GlassesGiver": {"$ref": "glassesGiver"},
                                "Projectors": [{"$ref": "projG"}], "idlePos": {"$ref": "keeperIdle"}}})") +
        R"(, {"id": "glassesGiver", "name": "GlassesGiver", "template": "ItemGiver", "transform": {"position": [-2, 0, -8]},
                          "overrides": [{"type": "ItemGiver", "fields": {"itemType": "Glasses"}}]})" +
        Marker("keeperIdle", 8, 0) + ProjectorAt("projG", 8, -6, true) +
        R"(, {"id": "projG_glasses", "name": "GlassesReceiver", "template": "ItemReceiver", "parent": "projG",
                          "transform": {"position": [0, 0, 4]}, "active": false,
                          "overrides": [{"type": "ItemReceiver", "fields": {"itemType": "Glasses", "maxAmount": 4}}]})");
    Projector& projector = world.Get<Projector>("projG");
    // Set by hand because ProjectorAt fills in only the reels receiver and the hall.
    projector.GlassesReceiver = &world.Object("projG_glasses");
    GlassesKeeperAI& keeper = world.Get<GlassesKeeperAI>("keeper");
    // The giver is 4 units away and the agent's speed is 3.5, so four seconds are ample for the
    // walk. The state must still be `start` afterwards: walking to the giver does not by itself
    // move the keeper on.
    world.RunSeconds(4.0f);
    EXPECT_EQ(keeper.curState, GlassesKeeperAI::State::start);
    EXPECT_LT(world.FlatDistance("keeper", Vector3(-2, 0, -8)), 1.0f) << "it walked to the giver at once";
    // The screen upgrade is what makes the projector need glasses, and the keeper must notice this
    // within a second.
    projector._OnScreenUpgrade(1);
    ASSERT_TRUE(projector.IsNeedGlasses());
    ASSERT_TRUE(
        world.RunUntil([&] { return keeper.curState == GlassesKeeperAI::State::waitForPickGlasses; }, 1.0f));
    EXPECT_TRUE(keeper.curItemReceiver == world.Object("projG_glasses").GetComponent<ItemReceiver>());
}

TEST(CelebrityCourier, StaysAtItsIdlePlaceUntilTheSigningAllowsAnAssistant) {
    StaffWorld world(
        Staff("courier", "CelebCourier", 2, -8,
              R"({"type": "DeliveryManAI", "fields": {"itemGiver": {"$ref": "popcorn"},
                                "itemReceiver": {"$ref": "celebDesk"}, "IsCelebrityStaff": true,
                                "carryItemType": "Popcorn", "idlePos": {"$ref": "courierIdle"}}})") +
        Marker("courierIdle", 2, -4) +
        R"(, {"id": "celebDesk", "name": "CelebrityDesk", "template": "ItemReceiver", "transform": {"position": [-2, 0, 8]},
                          "overrides": [{"type": "ItemReceiver", "fields": {"itemType": "Popcorn", "maxAmount": 3}}]})" +
        R"(, {"id": "signing", "name": "CelebrityWorkController", "components": [{"type": "CelebrityWorkController"}]})");
    DeliveryManAI& courier = world.Get<DeliveryManAI>("courier");
    ItemReceiver& desk = world.receiver("celebDesk");
    world.RunSeconds(5.0f);
    EXPECT_EQ(courier.curState, DeliveryManAI::State::idle);
    // The courier began 4 units from the marker, so it has walked there. The bound is a little
    // over one because it may stop near the marker instead of on it.
    EXPECT_LT(world.FlatDistance("courier", Vector3(2, 0, -4)), 1.05f);
    EXPECT_EQ(desk.curAmount, 0);
    // Giver, receiver and stock stay as they were, so this flag alone releases the courier.
    world.Get<CelebrityWorkController>("signing").IsCanUseAssistant = true;
    // Two is one full load for a carrier of capacity 2, and the desk has room for three.
    ASSERT_TRUE(world.RunUntil([&] { return desk.curAmount >= 2; }, 15.0f)) << "it brings its popcorn";
}

// A reel carrier with nothing to do, `gap` from its idle place (same height, along x).
struct IdleCase {
    const char* name;
    float gap;
    bool walks;
};

class IdlePlace : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdlePlace, WalksBackOnlyWhenFartherThanOne) {
    StaffWorld world(Staff("op", "Projectionist", 2, -6, R"({"type": "StaffAI"})") + Marker("idle", 0, 0));
    world.RunSeconds(0.2f);
    // The marker is placed from where the carrier really stands after settling, not from the
    // level's numbers, so the gap is exactly the one in the row.
    const Vector3 at = world.Object("op").transform().position();
    world.Object("idle").transform().SetPosition(at + Vector3(GetParam().gap, 0, 0));
    // The idle place is given only now. Set earlier, it could have made the carrier walk before
    // the gap was fixed.
    world.Get<StaffAI>("op").idlePos = &world.Object("idle").transform();
    world.engine.RunFrames(2);
    EXPECT_EQ(world.AgentOf("op").hasPath(), GetParam().walks);
}

// The limit itself does not count as far: at a gap of 1.0 the carrier stays, at 1.01 it gets a
// path.
INSTANTIATE_TEST_SUITE_P(Gaps, IdlePlace,
                         ::testing::Values(IdleCase{"Half", 0.5f, false}, IdleCase{"ExactlyOne", 1.0f, false},
                                           IdleCase{"JustBeyond", 1.01f, true}, IdleCase{"Far", 4.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

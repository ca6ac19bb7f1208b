// Photobooths, coffee tables and restrooms: who they take, in which slot, and a visitor's stay.

#include "tests/game/venue/ServicePointFixture.h"

namespace venue_test {
namespace {

// Drives photobooths, coffee tables and restrooms in two ways. The table-driven tests write slots
// and flags straight into a point, then compare CheckFreeSeats, AddClients and
// GetClientSeatPosition. The stay tests send a walking visitor through SetClientState, step the
// engine until a state or animator flag changes, and measure the time between. One index links a
// point's lists: a slot in clients, its bought and clean flags and its marker. A frame is stepped
// after a point is built and before slots are filled, because clients gets its size at start.
enum class Supply { None, Empty, Holding };

struct FreePlaceCase {
    const char* name;
    bool purchased;
    std::vector<bool> bought, clean; // four places
    // A count, not an index: 2 fills slots 0 and 1.
    int taken;                       // lowest slots held
    Supply supply;
    bool free;
    int slot; // slot AddClients gives (-1: refused)
};

// A newcomer gets in when the point is bought, a bought place is left, at least one place is clean
// and the supply, if set, is not empty. With two places bought and one held it gets slot 1; with
// two held it is refused although slots 2 and 3 are empty. Cleanness is not tied to the slot
// given: with only place 3 clean, the newcomer still gets slot 0.
const FreePlaceCase kFreePlaces[] = {
    {"SecondBoughtPlaceFree",
     true,
     {true, true, false, false},
     {true, true, true, true},
     1,
     Supply::None,
     true,
     1},
    {"BoughtPlacesFullThoughMorePlacesExist",
     true,
     {true, true, false, false},
     {true, true, true, true},
     2,
     Supply::None,
     false,
     -1},
    {"PointNotBought", false, {true, true, true, true}, {true, true, true, true}, 0, Supply::None, false, -1},
    {"NoPlaceBought",
     true,
     {false, false, false, false},
     {true, true, true, true},
     0,
     Supply::None,
     false,
     -1},
    {"NoPlaceClean",
     true,
     {true, true, true, true},
     {false, false, false, false},
     0,
     Supply::None,
     false,
     -1},
    {"OneCleanPlaceIsEnoughEvenIfTheSlotIsNot",
     true,
     {true, true, true, true},
     {false, false, false, true},
     0,
     Supply::None,
     true,
     0},
    {"SupplyEmpty", true, {true, true, true, true}, {true, true, true, true}, 0, Supply::Empty, false, -1},
    {"SupplyHolding", true, {true, true, true, true}, {true, true, true, true}, 0, Supply::Holding, true, 0},
    {"AllSlotsTaken", true, {true, true, true, true}, {true, true, true, true}, 4, Supply::None, false, -1},
    {"ShortFlagListsCountAsNotBought", true, {true}, {true}, 0, Supply::None, true, 0},
    {"ShortFlagListsFullAfterOne", true, {true}, {true}, 1, Supply::None, false, -1},
};

// The bool picks the kind of point, true for coffee tables.
class FreePlaces : public ServicePointFixture,
                   public ::testing::WithParamInterface<std::tuple<FreePlaceCase, bool>> {};

TEST_P(FreePlaces, TakeOnlyUnderTheRules) {
    const FreePlaceCase& c = std::get<0>(GetParam());
    const bool coffee = std::get<1>(GetParam());
    // Coffee tables are handled through their PhotoboothsController base, so one set of
    // expectations holds both kinds to the same rules.
    PhotoboothsController& point =
        coffee ? static_cast<PhotoboothsController&>(Point<CoffeeController>("Tables", 4, c.purchased))
               : Point<PhotoboothsController>("Booths", 4, c.purchased);
    // Set before the first step, because the point looks at its flag lists at start.
    point.boughtPositions = c.bought;
    point.clientCleanedPositions = c.clean;
    // Before :: the name means the enum, since that lookup skips functions; the call with an
    // amount is the fixture's Supply method. For None the receiver stays unset, which is not the
    // same as an empty one: the first admits, the second refuses.
    if (c.supply != Supply::None) point.itemReceiver = &Supply(c.supply == Supply::Empty ? 0 : 3);
    engine_.Step(kFrame);
    ASSERT_EQ(point.clients.size(), 4u);
    // Filled directly, so the setup does not depend on AddClients, which is under test below.
    for (int i = 0; i < c.taken; ++i)
        point.clients[static_cast<size_t>(i)] = &GameObject::Create("Held" + std::to_string(i));

    // Asked before AddClients, which takes a slot and could change the answer.
    EXPECT_EQ(point.CheckFreeSeats(), c.free);
    GameObject& newcomer = GameObject::Create("Newcomer");
    EXPECT_EQ(point.AddClients(&newcomer), c.slot >= 0);
    // A refused visitor has slot -1 and gets the zero vector as its seat, so the position alone
    // cannot tell a refusal from a place at the origin.
    EXPECT_EQ(point.SlotOf(&newcomer), c.slot);
    if (c.slot >= 0)
        EXPECT_EQ(point.GetClientSeatPosition(&newcomer),
                  point.clientSeatingPositions[static_cast<size_t>(c.slot)]->position());
    else
        EXPECT_EQ(point.GetClientSeatPosition(&newcomer), Vector3());
}

// Eleven setups times two kinds give 22 tests.
INSTANTIATE_TEST_SUITE_P(Cases, FreePlaces,
                         ::testing::Combine(::testing::ValuesIn(kFreePlaces), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<FreePlaceCase, bool>>& info) {
                             // Each setup runs twice, and GoogleTest requires unique names, hence
                             // the suffix.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Coffee" : "_Photobooths");
                         });

TEST_F(ServicePointFixture, ShortFlagListsAreLoggedOnceAtStart) {
    // Has to exist before the first step, during which the line is written.
    engine::LogCapture log;
    auto& booths = Point<PhotoboothsController>("Booths", 3);
    // One flag for three places leaves two missing. The second step below would add another line
    // if the check ran every frame.
    booths.boughtPositions = {true};
    engine_.Step(kFrame);
    engine_.Step(kFrame);
    int lines = 0;
    for (const auto& l : log.Entries())
        if (l.text.find("missing places count as not bought and not clean") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

struct RestroomCase {
    const char* name;
    bool purchased;
    int places;
    // Slot indexes, not a count, so that gaps can be set up.
    std::vector<int> taken;
    bool free;
    int slot;
};

// With slots 0 and 2 of 3 held, the newcomer gets the gap at 1. A restroom without cabins refuses
// just like a full one.
const RestroomCase kRestrooms[] = {
    {"LowestEmptySlotFirst", true, 3, {0, 2}, true, 1},
    {"Full", true, 2, {0, 1}, false, -1},
    {"NotBought", false, 2, {}, false, -1},
    {"NoCabins", true, 0, {}, false, -1},
};

class RestroomPlaces : public ServicePointFixture, public ::testing::WithParamInterface<RestroomCase> {};

TEST_P(RestroomPlaces, TakeTheLowestEmptySlot) {
    const RestroomCase& c = GetParam();
    auto& restroom = Point<RestroomController>("Restroom", c.places, c.purchased);
    engine_.Step(kFrame);
    // The restroom fills its clean flags itself, one per place and all true. The test sets no
    // bought flags either, so the purchase of the whole point and the empty slots decide.
    ASSERT_EQ(restroom.clientCleanedPositions, std::vector<bool>(static_cast<size_t>(c.places), true));
    for (int i : c.taken)
        restroom.clients[static_cast<size_t>(i)] = &GameObject::Create("Held" + std::to_string(i));
    EXPECT_EQ(restroom.CheckFreeSeats(), c.free);
    GameObject& newcomer = GameObject::Create("Newcomer");
    EXPECT_EQ(restroom.AddClients(&newcomer), c.slot >= 0);
    if (c.slot >= 0)
        EXPECT_EQ(restroom.GetClientSeatPosition(&newcomer),
                  restroom.clientSeatingPositions[static_cast<size_t>(c.slot)]->position());
    else
        EXPECT_EQ(restroom.GetClientSeatPosition(&newcomer), Vector3());
}

INSTANTIATE_TEST_SUITE_P(Cases, RestroomPlaces, ::testing::ValuesIn(kRestrooms),
                         [](const ::testing::TestParamInfo<RestroomCase>& info) {
                             return std::string(info.param.name);
                         });

// Follows the clean flags through three situations: a supply that holds goods, an empty one and
// none at all.
TEST_F(ServicePointFixture, PlacesTurnUncleanOnlyWhileTheSupplyIsOut) {
    auto& booths = Point<PhotoboothsController>("Booths", 2);
    booths.boughtPositions = {true, true};
    booths.clientCleanedPositions = {true, true};
    ItemReceiver& supply = Supply(2);
    booths.itemReceiver = &supply;
    engine_.Step(kFrame);
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    ASSERT_TRUE(booths.AddClients(&a));
    booths.ClientEnterInCabine(&a);
    EXPECT_TRUE(booths.clientCleanedPositions[0]) << "the supply still holds goods";
    supply.curAmount = 0;
    booths.clientCleanedPositions[1] = true;
    // Written straight into slot 1, since AddClients refuses while the supply is empty.
    booths.clients[1] = &b;
    booths.ClientEnterInCabine(&b);
    EXPECT_FALSE(booths.clientCleanedPositions[1]);
    // With a receiver set, the update turns both places clean again, even though curAmount is
    // still 0 here.
    booths._UpdateCabinesStatuses();
    EXPECT_EQ(booths.clientCleanedPositions, (std::vector<bool>{true, true}));

    booths.itemReceiver = {};
    booths.ClientEnterInCabine(&a);
    EXPECT_FALSE(booths.clientCleanedPositions[0]) << "no supply: unclean and it stays so";
    // The same call cleaned both places above; without a receiver it changes nothing.
    booths._UpdateCabinesStatuses();
    EXPECT_FALSE(booths.clientCleanedPositions[0]);
}

TEST_F(ServicePointFixture, PurchaseManagerAndCabinesFromTheHandlers) {
    auto& booths = Point<PhotoboothsController>("Booths", 2, false);
    int purchased = 0, manager = 0, managerWork = 0;
    booths.OnPurchased.AddListener([&] { ++purchased; });
    booths.OnAddManagerAI.AddListener([&] { ++manager; });
    // Adds the manager count at the moment work starts: 1 if the manager was added first, 0 in the
    // reverse order. The order thus shows in a single number.
    booths.OnManagerAIStartWork.AddListener([&] { managerWork += manager; });
    engine_.Step(kFrame);
    booths._AddCabine(1);
    booths._AddCabine(7); // no such place: logged, ignored
    // The list has one entry per place by now, so setting index 1 leaves false at 0, and index 7
    // does not lengthen it.
    EXPECT_EQ(booths.boughtPositions, (std::vector<bool>{false, true}));
    booths.PlayerPurchase();
    booths.AddManagerAI();
    EXPECT_TRUE(booths.Purchased());
    EXPECT_TRUE(booths.managerAI);
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(managerWork, 1) << "the manager is added before it starts work";
}

// ---- stays ----

class Stays : public ServicePointFixture {
public:
    // The exit lies far from the markers at z = -8, so a visitor that walks out clearly leaves its
    // place.
    Stays() { Exit(Vector3(10, 0, 10)); }
};

TEST_F(Stays, PhotoboothSeatsPlaysAndSendsOutWithTips) {
    auto& booths = Point<PhotoboothsController>("Booths", 1);
    booths.boughtPositions = {true};
    booths.clientCleanedPositions = {true};
    booths.itemReceiver = &Supply(3); // keeps the cabin clean for the next visitor
    auto& cabin = Place<PhotoboothsCabineController>(*booths.clientSeatingPositions[0]);
    ClientAIController& guest = Walker("Guest", Vector3(0, 0, 0));
    engine_.Step(kFrame);
    guest.SetClientState(ClientState::WalkToPhotobooths);
    // The slot is taken when the state is set, before the walk, so the place is held while the
    // guest is on its way.
    ASSERT_EQ(booths.SlotOf(&guest.gameObject()), 0);

    ASSERT_TRUE(StepUntil([&] { return Sits(guest); }, 600));
    // The booth's stay is timed from here, once the guest sits. The coffee table counts from first
    // contact instead.
    const float seatedAt = Now();
    EXPECT_EQ(guest.curClientState, ClientState::InPhotobooths);
    EXPECT_TRUE(Uses(cabin.animator.get()));
    EXPECT_NEAR((guest.transform().position() - cabin.transform().position()).magnitude(), 0.0f, 1e-4f);
    // The agent is off while the guest sits, so it cannot steer the guest off the marker. It has
    // to be on again for the walk out.
    EXPECT_FALSE(guest.Agent()->enabledSelf());

    ASSERT_TRUE(StepUntil([&] { return guest.curClientState == ClientState::WalkToExitWithTips; }, 600));
    // States are looked at only between steps, so each end of the interval can be off by a frame,
    // hence the two frames of tolerance.
    EXPECT_NEAR(Now() - seatedAt, cabin.delayTime, 2 * kFrame);
    EXPECT_FALSE(Sits(guest));
    EXPECT_FALSE(Uses(cabin.animator.get()));
    EXPECT_TRUE(guest.Agent()->enabledSelf());
    EXPECT_EQ(booths.SlotOf(&guest.gameObject()), -1);
    EXPECT_TRUE(booths.CheckFreeSeats());
}

TEST_F(Stays, CoffeeTableSeatsAlongsideTheStayAndFreesTheChair) {
    auto& tables = Point<CoffeeController>("Tables", 1);
    tables.boughtPositions = {true};
    tables.clientCleanedPositions = {true};
    auto& chair = Place<CoffeeChairController>(*tables.clientSeatingPositions[0]);
    // Has to outlast the seating, which runs inside this time.
    chair.delayTime = 3.0f;
    ClientAIController& guest = Walker("Guest", Vector3(0, 0, 0));
    engine_.Step(kFrame);
    guest.SetClientState(ClientState::WalkToCoffeeTable);

    ASSERT_TRUE(StepUntil([&] { return guest.curClientState == ClientState::InCoffeeTable; }, 600));
    // State and chair animation change at contact, while the Sit flag follows later.
    const float contactAt = Now();
    EXPECT_TRUE(Uses(chair.animator.get()));
    ASSERT_TRUE(StepUntil([&] { return Sits(guest); }, 600));
    // The visitor first waits and then glides onto the seat, so it sits no earlier than the sum of
    // both, less one frame for polling.
    EXPECT_GE(Now() - contactAt,
              CoffeeChairController::kSeatWait + CoffeeChairController::kGlideSeconds - kFrame);
    EXPECT_NEAR((guest.transform().position() - chair.transform().position()).magnitude(), 0.0f, 1e-4f);

    ASSERT_TRUE(StepUntil([&] { return guest.curClientState == ClientState::WalkToExitWithTips; }, 600));
    // Measured from contact: the time spent on seating is part of the 3 seconds, not added to
    // them.
    EXPECT_NEAR(Now() - contactAt, chair.delayTime, 2 * kFrame);
    EXPECT_FALSE(Sits(guest));
    EXPECT_FALSE(Uses(chair.animator.get()));
    // A chair that kept its visitor would turn the next one away.
    EXPECT_FALSE(chair.clientCur);
    EXPECT_EQ(tables.SlotOf(&guest.gameObject()), -1);
}

TEST_F(Stays, CoffeeStayEndingBeforeTheSeatingLeavesTheVisitorWalkingOut) {
    auto& tables = Point<CoffeeController>("Tables", 1);
    tables.boughtPositions = {true};
    tables.clientCleanedPositions = {true};
    auto& chair = Place<CoffeeChairController>(*tables.clientSeatingPositions[0]);
    chair.delayTime = 0.3f; // ends before the seating's first wait
    ClientAIController& guest = Walker("Guest", Vector3(0, 0, 0));
    engine_.Step(kFrame);
    guest.SetClientState(ClientState::WalkToCoffeeTable);
    ASSERT_TRUE(StepUntil([&] { return guest.curClientState == ClientState::WalkToExitWithTips; }, 600));

    // Steps on so that a seating still running after the stay would show: as a set Sit flag, an
    // agent switched off or stopped, or a guest held at the chair.
    for (int i = 0; i < 120; ++i)
        engine_.Step(kFrame);
    EXPECT_FALSE(Sits(guest));
    EXPECT_TRUE(guest.Agent()->enabledSelf());
    EXPECT_FALSE(guest.Agent()->isStopped());
    EXPECT_GT((guest.transform().position() - chair.transform().position()).magnitude(), 1.0f)
        << "walking out, not frozen";
}

TEST_F(Stays, CoffeeChairIgnoresASecondVisitorAndOneFartherAlongItsPath) {
    auto& tables = Point<CoffeeController>("Tables", 2);
    tables.boughtPositions = {true, true};
    tables.clientCleanedPositions = {true, true};
    // A volume of 4 reaches 2 to each side, so a visitor 1.3 away is inside it from the start.
    auto& chair = Place<CoffeeChairController>(*tables.clientSeatingPositions[0], 4.0f);
    // Keeps the first visitor in the chair while the second one is tried.
    chair.delayTime = 30.0f;
    const Vector3 at = chair.transform().position();
    ClientAIController& far = Walker("Far", at + Vector3(0, 0, 1.3f));
    engine_.Step(kFrame);
    far.SetClientState(ClientState::WalkToCoffeeTable);
    for (int i = 0; i < 3; ++i)
        engine_.Step(kFrame);
    // The steps above let the agent get its path before it is stopped. About 1.3 of path then
    // remains, and contact alone must not seat the visitor.
    far.Agent()->SetIsStopped(true);
    for (int i = 0; i < 30; ++i)
        engine_.Step(kFrame);
    EXPECT_NEAR(far.Agent()->remainingDistance(), 1.3f, 0.05f);
    EXPECT_EQ(far.curClientState, ClientState::WalkToCoffeeTable) << "1.3 of path left inside the volume";

    // The visitor has been inside the volume all along, so the chair has to check the path again
    // during contact, not only on entry.
    far.Agent()->SetIsStopped(false);
    ASSERT_TRUE(StepUntil([&] { return far.curClientState == ClientState::InCoffeeTable; }, 120))
        << "taken once it comes close while still in contact";

    // A second visitor headed for the same chair (slot 1's marker is elsewhere: aim it here).
    ClientAIController& second = Walker("Second", at + Vector3(0.5f, 0, 0));
    engine_.Step(kFrame);
    // Set on the field, because SetClientState would give this visitor a slot of its own and send
    // it there.
    second.curClientState = ClientState::WalkToCoffeeTable;
    for (int i = 0; i < 30; ++i)
        engine_.Step(kFrame);
    EXPECT_EQ(second.curClientState, ClientState::WalkToCoffeeTable);
    EXPECT_EQ(chair.clientCur.get(), &far.gameObject());
}

TEST_F(Stays, RestroomVisitorLeavesWithTipsAfterItsStay) {
    auto& restroom = Point<RestroomController>("Restroom", 1);
    auto& cabin = Place<RestroomCabineController>(*restroom.clientSeatingPositions[0]);
    ClientAIController& guest = Walker("Guest", Vector3(0, 0, 0));
    engine_.Step(kFrame);
    guest.SetClientState(ClientState::WalkToRestroom);
    // Slot and destination are settled as soon as the state is set, while the guest still stands
    // at its start.
    EXPECT_EQ(guest.curPositionInQueue, restroom.clientSeatingPositions[0]->position());
    EXPECT_FALSE(restroom.CheckFreeSeats());

    float contactAt = -1.0f;
    const Vector3 box = cabin.transform().position();
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vector3 d = guest.transform().position() - box;
            // Contact is worked out from positions: half the 1.5 volume plus 0.25 gives a reach of
            // 1.0 on each axis. contactAt is negative until the first hit, so later frames do not
            // overwrite it.
            if (contactAt < 0 && std::abs(d.x) < 0.75f + 0.25f && std::abs(d.z) < 0.75f + 0.25f)
                contactAt = Now();
            return guest.curClientState == ClientState::WalkToExitWithTips;
        },
        900));
    // The tolerance leaves room for the contact time being an estimate from positions.
    EXPECT_NEAR(Now() - contactAt, cabin.delay, 0.1f);
    EXPECT_TRUE(restroom.CheckFreeSeats());
}

TEST_F(Stays, RefusedByTheRestroomLeavesWithTips) {
    auto& restroom = Point<RestroomController>("Restroom", 1);
    engine_.Step(kFrame);
    // clients has its size only after the step above, so the occupant cannot go in earlier.
    restroom.clients[0] = &GameObject::Create("Occupant");
    ClientAIController& guest = Walker("Guest", Vector3(0, 0, 0));
    engine_.Step(kFrame);
    guest.SetClientState(ClientState::WalkToRestroom);
    // No step follows SetClientState, so the refusal is settled within that call.
    EXPECT_EQ(guest.curClientState, ClientState::WalkToExitWithTips);
}

TEST_F(Stays, RefusedByThePhotoboothsWalksToTheCelebrityExit) {
    Point<PhotoboothsController>("Booths", 1, false);
    // The refused visitor is sent to this celebrity's exit, so the celebrity belongs to the setup
    // even though it is idle.
    CelebrityAIController& celebrity = Celebrity(false, CelebrityState::Idle);
    ClientAIController& guest = Walker("Guest", Vector3(0, 0, 0));
    engine_.Step(kFrame);
    guest.SetClientState(ClientState::WalkToPhotobooths);
    // Unlike a refusal by the restroom, this one gives the exit state without tips.
    EXPECT_EQ(guest.curClientState, ClientState::WalkToExit);
    EXPECT_EQ(guest.destinationCurrent, celebrity.CelebrityExitPosition());
}

} // namespace
} // namespace venue_test

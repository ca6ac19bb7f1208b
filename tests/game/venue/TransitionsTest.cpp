// The scene-bound hand-overs and readiness checks: what each says about the next area, and what
// each hand-on does with the head visitor of its counter.

#include "game/venue/BarFreeAreaController.h"
#include "game/venue/TransitionsStateAIController.h"
#include "tests/game/venue/ServicePointFixture.h"

namespace venue_test {
namespace {

// A group built by this fixture is one bar with room for one visitor, so a single guest makes it
// Full.
enum class Group { Absent, Free, Full, NotBought };    // a bar group
enum class HallsAt { Absent, Free, Full, NotCleaned }; // a hall registry
// None leaves the counter without a list of its own, while Empty turns the list on and puts
// nothing in it. The checks answer Empty with CinemaHallBusy, the same as for a full hall.
enum class Listed { None, Empty, Full, Free };         // the counter's own hall list
// Zero and Negative are different cases: a receiver at 0 blocks the counter, but one at -1 does
// not, and the check goes on to look at the halls.
enum class Receiver { None, Zero, Negative };
// Absent means that no celebrity controller is created at all.
enum class Star { Absent, Sits, Walks };
enum class Place { Absent, Free, Full }; // area, restroom, photobooths, tables, restroom queue

using Handler = void (TransitionsStateAIController::*)(QueueController*);

// Describes the surroundings of one desk. Members left out of a row stay absent, and designated
// initializers must follow the order declared here, so moving a member can break the tables.
struct Venue {
    Group bar = Group::Absent, outdoorBar = Group::Absent;
    HallsAt indoor = HallsAt::Absent, outdoor = HallsAt::Absent;
    Listed listed = Listed::None;
    Receiver receiver = Receiver::None;
    Star star = Star::Absent;
    Place place = Place::Absent;
};

class Transitions : public ServicePointFixture {
public:
    // An exit is present in each test, because some hand-ons send the visitor out, including the
    // one whose chosen bar refuses it.
    Transitions() { Exit(Vector3(10, 0, -10)); }

    // Builds the surroundings first, then the desk with one head visitor standing at the desk's
    // position, and steps a single frame. It sets head_ as well, so tests must call it before they
    // use that pointer.
    QueueController& Build(const Venue& s) {
        Bars<BarQueueManager>(s.bar, "Bar");
        Bars<OutdoorBarQueueManager>(s.outdoorBar, "OutdoorBar");
        if (s.indoor != HallsAt::Absent) Registry<CinemaHallsManager>(s.indoor, "Indoor");
        if (s.outdoor != HallsAt::Absent) Registry<OutdoorCinemaHallsManager>(s.outdoor, "Outdoor");
        if (s.star != Star::Absent)
            Celebrity(true, s.star == Star::Sits ? CelebrityState::Sits : CelebrityState::WalkToRoom);
        if (s.place != Place::Absent) Places(s.place == Place::Free);

        QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 4);
        // This is the value the hand-on rows look for in the visitor's carryType when they expect
        // Popcorn. Rows that expect None show hand-ons that give the visitor nothing to carry.
        desk.animationType = ProjectileType::Popcorn;
        desk.AddClientsToQueue(&Visitor("Head", Vector3(0, 0, 5)));
        if (s.listed != Listed::None) {
            desk.IsConcreteCinemaHall = true;
            if (s.listed != Listed::Empty)
                desk.interactionCinemaHalls.emplace_back(
                    &Hall("Listed", 1, s.listed == Listed::Full ? 1 : 0));
        }
        if (s.receiver != Receiver::None) {
            // needItems is set together with the receiver, so rows without a receiver describe a
            // counter that needs no goods.
            desk.needItems = true;
            desk.itemReceiver = &Supply(s.receiver == Receiver::Zero ? 0 : -1);
        }
        engine_.Step(kFrame); // places make their slots
        // Taken while the visitor is still in line. A successful hand-on removes it from the
        // queue, and the tests need this pointer to inspect it afterwards.
        head_ = desk.GetClientByIndex(0)->GetComponent<ClientAIController>();
        return desk;
    }

    template <class M> void Bars(Group g, const std::string& name) {
        if (g == Group::Absent) return;
        // The bar is created even when it is not bought, so NotBought yields a manager holding an
        // unbought bar, whereas Absent yields no manager.
        QueueController& bar = Counter(name, Vector3(6, 0, 5), 1, g != Group::NotBought);
        if (g == Group::Full) bar.AddClientsToQueue(&GameObject::Create(name + "Guest"));
        Manager<M>({&bar});
    }
    template <class M> void Registry(HallsAt h, const std::string& name) {
        // One seat and at most one occupant. NotCleaned keeps the seat free, so only cleaning
        // separates it from Free.
        CinemaHallController& hall = Hall(name, 1, h == HallsAt::Full ? 1 : 0, h != HallsAt::NotCleaned);
        Halls<M>({&hall});
    }
    // Every side place at once, each free or full.
    void Places(bool free) {
        auto& area = GameObject::Create("Area").AddComponent<BarFreeAreaController>();
        // A limit of 0 makes the area full without any visitors in it.
        area.clientsMaxCount = free ? 15 : 0;
        auto& restroom = Point<RestroomController>("Restroom", 1);
        auto& booths = Point<PhotoboothsController>("Booths", 1);
        auto& tables = Point<CoffeeController>("Tables", 1);
        // The cast gives both list elements the same pointer type; without it the braced list
        // would have no single element type and the loop would not compile.
        for (PhotoboothsController* p : {&booths, static_cast<PhotoboothsController*>(&tables)}) {
            // There is one position each. Cleaned stays true in both cases, so whether the
            // position is bought is all that decides between free and full.
            p->boughtPositions = {free};
            p->clientCleanedPositions = {true};
        }
        restroom.purchased = free;
        QueueController& line = Counter("RestroomLine", Vector3(-6, 0, 5), 1, true);
        // The line is bought in both cases and holds one visitor, so the guest alone makes it
        // full.
        if (!free) line.AddClientsToQueue(&GameObject::Create("LineGuest"));
        Manager<RestroomQueueManager>({&line});
    }

    // Set by Build and null before it. The scene owns the component; this is only a view of it.
    ClientAIController* head_ = nullptr;
};

// ---- readiness ----

struct ReadyCase {
    const char* name;
    // The handler is a member pointer, so one test body can run each check on a freshly created
    // controller.
    Handler check;
    Venue setup;
    bool ready;
    // Must match even when the expected status is ready, as in ListedHallFree, which expects
    // BarBusy.
    BusyTypes reason;
};

using T = TransitionsStateAIController;
// The rows fix the order in which conditions count. NoBarBoughtHallsNotCleaned reaches the halls
// because the bar is not bought, and is then refused for cleaning.
// NoOutdoorBarHallsFreeNeedNoCleaning takes the same route outdoors and is accepted.
// ReceiverAtZero has a free hall but stops at the receiver, with None as the reason.
const ReadyCase kReady[] = {
    {"BarBoughtWithRoom", &T::BarReadyCheck, {.bar = Group::Free}, true, BusyTypes::BarBusy},
    {"BarGroupFull", &T::BarReadyCheck, {.bar = Group::Full}, false, BusyTypes::BarBusy},
    {"NoBarBoughtHallsFree",
     &T::BarReadyCheck,
     {.bar = Group::NotBought, .indoor = HallsAt::Free},
     true,
     BusyTypes::BarBusy},
    {"NoBarBoughtHallsNotCleaned",
     &T::BarReadyCheck,
     {.bar = Group::NotBought, .indoor = HallsAt::NotCleaned},
     false,
     BusyTypes::CinemaHallNotCleaned},
    {"HallsFull", &T::CinemaHallReadyCheck, {.indoor = HallsAt::Full}, false, BusyTypes::CinemaHallBusy},
    {"NoHalls", &T::CinemaHallReadyCheck, {}, false, BusyTypes::CinemaHallNotCleaned},
    {"OutdoorBarWithRoom",
     &T::OutdoorTicketsToPopcornCheck,
     {.outdoorBar = Group::Free},
     true,
     BusyTypes::BarBusy},
    {"OutdoorBarFull",
     &T::OutdoorTicketsToPopcornCheck,
     {.outdoorBar = Group::Full},
     false,
     BusyTypes::BarBusy},
    {"NoOutdoorBarHallsFreeNeedNoCleaning",
     &T::OutdoorTicketsToPopcornCheck,
     {.outdoorBar = Group::NotBought, .outdoor = HallsAt::NotCleaned},
     true,
     BusyTypes::BarBusy},
    {"OutdoorHallsFull",
     &T::OutdoorCinemaHallReadyCheck,
     {.outdoor = HallsAt::Full},
     false,
     BusyTypes::CinemaHallBusy},
    {"ListedHallsEmpty",
     &T::OutdoorCinemaHallConcreteReadyCheck,
     {.listed = Listed::Empty},
     false,
     BusyTypes::CinemaHallBusy},
    {"ListedHallFull",
     &T::OutdoorCinemaHallConcreteReadyCheck,
     {.listed = Listed::Full},
     false,
     BusyTypes::CinemaHallBusy},
    {"ListedHallFree",
     &T::OutdoorCinemaHallConcreteReadyCheck,
     {.listed = Listed::Free},
     true,
     BusyTypes::BarBusy},
    {"ReceiverAtZero",
     &T::OutdoorReceivePopcornAndGoToCinemaHallCheck,
     {.outdoor = HallsAt::Free, .receiver = Receiver::Zero},
     false,
     BusyTypes::None},
    {"ReceiverNegativeChecksHalls",
     &T::OutdoorReceivePopcornAndGoToCinemaHallCheck,
     {.outdoor = HallsAt::Free, .receiver = Receiver::Negative},
     true,
     BusyTypes::BarBusy},
    {"CelebritySits", &T::CelebrityIsSitsCheck, {.star = Star::Sits}, true, BusyTypes::CelebrityWait},
    {"CelebrityWalks", &T::CelebrityIsSitsCheck, {.star = Star::Walks}, false, BusyTypes::CelebrityWait},
    {"NoCelebrity", &T::CelebrityIsSitsCheck, {}, false, BusyTypes::CelebrityWait},
};

class Readiness : public Transitions, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(Readiness, StatusAndReason) {
    const ReadyCase& c = GetParam();
    QueueController& desk = Build(c.setup);
    // The sign has to be attached before the check runs, since the reason is read from it
    // afterwards.
    BusyUI& sign = Sign(desk);
    desk.nextAreaIsReady = !c.ready; // so the check changes it
    auto& t = GameObject::Create("Transitions").AddComponent<TransitionsStateAIController>();
    (t.*c.check)(&desk);
    EXPECT_EQ(desk.nextAreaIsReady, c.ready);
    EXPECT_EQ(sign.curBusyType, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, Readiness, ::testing::ValuesIn(kReady),
                         [](const ::testing::TestParamInfo<ReadyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Transitions, ACheckWithTheSameStatusChangesNothing) {
    QueueController& desk = Build({.indoor = HallsAt::Full});
    BusyUI& sign = Sign(desk);
    // Sets the status the check will reach anyway, with a reason it would not choose. The full
    // hall would give CinemaHallBusy, as the HallsFull row shows, so finding CelebrityWait
    // afterwards proves that an equal status is dropped whole.
    desk.SetNextAreaReady(false, BusyTypes::CelebrityWait);
    auto& t = GameObject::Create("Transitions").AddComponent<TransitionsStateAIController>();
    t.CinemaHallReadyCheck(&desk);
    EXPECT_FALSE(desk.nextAreaIsReady);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CelebrityWait) << "not even the reason";
}

// ---- hand-ons ----

struct HandOnCase {
    const char* name;
    Handler handOn;
    Venue setup;
    // When false, the head must stay in line and idle, and the three members below are not
    // compared.
    bool served;
    ClientState state = ClientState::Idle;
    ProjectileType carried = ProjectileType::None;
    // True when the visitor walks to a hall and its destination is the seat it was given.
    bool seated = false;
};

// TicketBarFullWaits has a free hall and still keeps the visitor, so the halls replace a bar only
// when none is bought. Carried goods depend on the route: TicketNoBarBoughtToHall arrives with
// Popcorn, OutdoorNoBarStraightToHalls with None. Both AfterCelebrity rows send the visitor out,
// but only the one with a celebrity present expects it to carry Popcorn.
const HandOnCase kHandOns[] = {
    {"TicketToBar", &T::ClientReceivesTicketAndGoToBar, {.bar = Group::Free}, true, ClientState::WalkToBar},
    {"TicketBarFullWaits",
     &T::ClientReceivesTicketAndGoToBar,
     {.bar = Group::Full, .indoor = HallsAt::Free},
     false},
    {"TicketNoBarBoughtToHall",
     &T::ClientReceivesTicketAndGoToBar,
     {.bar = Group::NotBought, .indoor = HallsAt::Free},
     true,
     ClientState::WalkToCinemaHall,
     ProjectileType::Popcorn,
     true},
    {"TicketToHallFull", &T::ClientReceiveTicketsAndGoToCinemaHall, {.indoor = HallsAt::Full}, false},
    {"ToBarFreeArea",
     &T::ClientGoToBarFreeArea,
     {.place = Place::Free},
     true,
     ClientState::WalkToBarFreeArea,
     ProjectileType::Popcorn},
    {"BarFreeAreaFull", &T::ClientGoToBarFreeArea, {.place = Place::Full}, false},
    {"ToRestroomQueue",
     &T::ClientFromCinemaHallGoToRestroomQueue,
     {.place = Place::Free},
     true,
     ClientState::WalkToRestroomQueue},
    {"RestroomQueueFull", &T::ClientFromCinemaHallGoToRestroomQueue, {.place = Place::Full}, false},
    {"ToRestroom", &T::ClientFromQueueToRestroom, {.place = Place::Free}, true, ClientState::WalkToRestroom},
    {"RestroomFull", &T::ClientFromQueueToRestroom, {.place = Place::Full}, false},
    {"ToPhotobooths",
     &T::ClientFromQueueToPhotobooths,
     {.place = Place::Free},
     true,
     ClientState::WalkToPhotobooths},
    {"PhotoboothsFull", &T::ClientFromQueueToPhotobooths, {.place = Place::Full}, false},
    {"ToCoffeeTable",
     &T::ClientFromQueueToCoffeeTable,
     {.place = Place::Free},
     true,
     ClientState::WalkToCoffeeTable,
     ProjectileType::Popcorn},
    {"CoffeeTablesFull", &T::ClientFromQueueToCoffeeTable, {.place = Place::Full}, false},
    {"OutdoorToPopcorn",
     &T::OutdoorTicketsToPopcorn,
     {.outdoorBar = Group::Free},
     true,
     ClientState::ToBar_Outdoor,
     ProjectileType::Popcorn},
    {"OutdoorNoBarStraightToHalls",
     &T::OutdoorTicketsToPopcorn,
     {.outdoorBar = Group::NotBought, .outdoor = HallsAt::Free},
     true,
     ClientState::WalkToCinemaHall,
     ProjectileType::None,
     true},
    {"OutdoorHallsFull", &T::OutdoorWithoutPopcornGoToCinemaHall, {.outdoor = HallsAt::Full}, false},
    {"ListedHallFree",
     &T::OutdoorCinemaHallConcreteGoToCinemaHall,
     {.listed = Listed::Free},
     true,
     ClientState::WalkToCinemaHall,
     ProjectileType::None,
     true},
    {"ListedHallFull", &T::OutdoorCinemaHallConcreteGoToCinemaHall, {.listed = Listed::Full}, false},
    {"ListedHallsEmpty", &T::OutdoorCinemaHallConcreteGoToCinemaHall, {.listed = Listed::Empty}, false},
    {"PopcornToOutdoorHall",
     &T::OutdoorReceivePopcornAndGoToCinemaHall,
     {.outdoor = HallsAt::Free},
     true,
     ClientState::WalkToCinemaHall,
     ProjectileType::Popcorn,
     true},
    {"AfterCelebrity",
     &T::ClientToExitAfterCelebrity,
     {.star = Star::Sits},
     true,
     ClientState::WalkToExit,
     ProjectileType::Popcorn},
    {"AfterCelebrityWithoutItsExit", &T::ClientToExitAfterCelebrity, {}, true, ClientState::WalkToExit},
};

class HandOns : public Transitions, public ::testing::WithParamInterface<HandOnCase> {};

TEST_P(HandOns, ServeTheHeadAndGiveItsNextState) {
    const HandOnCase& c = GetParam();
    QueueController& desk = Build(c.setup);
    auto& t = GameObject::Create("Transitions").AddComponent<TransitionsStateAIController>();
    (t.*c.handOn)(&desk);
    // The head is the only visitor in the desk's line, so an empty queue means exactly that it was
    // served.
    EXPECT_EQ(desk.clientsQueue.empty(), c.served);
    if (!c.served) {
        EXPECT_EQ(head_->curClientState, ClientState::Idle);
        return;
    }
    EXPECT_EQ(head_->curClientState, c.state);
    EXPECT_EQ(head_->carryType, c.carried);
    // The state is part of the condition because the two positions could also be equal for a
    // visitor without a seat, for instance when both are unset.
    EXPECT_EQ(head_->curClientState == ClientState::WalkToCinemaHall &&
                  head_->destinationCurrent == head_->CurSitPosition,
              c.seated);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOns, ::testing::ValuesIn(kHandOns),
                         [](const ::testing::TestParamInfo<HandOnCase>& info) {
                             return std::string(info.param.name);
                         });

// The ListedHallsEmpty row covers only the visitor, which stays. This test covers the other
// effect: the hand-on itself changes the desk's status and reason, with no readiness check called
// before it.
TEST_F(Transitions, ListedHallsEmptyMarksTheCounterNotReady) {
    QueueController& desk = Build({.listed = Listed::Empty});
    BusyUI& sign = Sign(desk);
    GameObject::Create("Transitions")
        .AddComponent<TransitionsStateAIController>()
        .OutdoorCinemaHallConcreteGoToCinemaHall(&desk);
    EXPECT_FALSE(desk.nextAreaIsReady);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CinemaHallBusy);
}

TEST_F(Transitions, HeadAwayFromItsSlotIsNeverServed) {
    QueueController& desk = Build({.indoor = HallsAt::Free});
    // Moved after Build, whose frame has already run, so the head is still one unit off its slot
    // when the hand-on looks. The free hall leaves its position as the only reason to refuse.
    head_->transform().SetPosition(Vector3(0, 0, 4));
    GameObject::Create("Transitions")
        .AddComponent<TransitionsStateAIController>()
        .ClientReceiveTicketsAndGoToCinemaHall(&desk);
    EXPECT_EQ(desk.clientsQueue.size(), 1u);
}

TEST_F(Transitions, ABarThatRefusesTheServedVisitorSendsItOut) {
    QueueController& desk = Build({.bar = Group::Free});
    // The group has room (the small bar), but the join rule picks the bar with most room, which
    // needs goods and has none, and refuses.
    QueueController& big = Counter("BigBar", Vector3(8, 0, 5), 4, true);
    big.needItems = true;
    big.itemReceiver = &Supply(0);
    // The manager exists only because Build was given a bar group, so this line depends on the
    // Group::Free above.
    BarQueueManager::instance->queueControllers.emplace_back(&big);
    GameObject::Create("Transitions")
        .AddComponent<TransitionsStateAIController>()
        .ClientReceivesTicketAndGoToBar(&desk);
    // The visitor has already left the desk when the bar refuses it and is in no line at all, so
    // it needs the exit as its next goal.
    EXPECT_TRUE(desk.clientsQueue.empty());
    EXPECT_EQ(head_->curClientState, ClientState::WalkToExit) << "leaves, never stays for good";
}

} // namespace
} // namespace venue_test

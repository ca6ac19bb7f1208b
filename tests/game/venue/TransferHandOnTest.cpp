// What each strategy does with the head visitor when a service ends, and the counter's work loop
// asking its strategy every frame.

#include "game/player/ItemReceiver.h"
#include "game/venue/ToBar.h"
#include "game/venue/ToCinemaHall.h"
#include "tests/game/venue/TransferFixture.h"

namespace venue_test {
namespace {

// Checks what happens to the visitor at the head of a counter's line when a service ends, for the
// cinema, bar, celebrity and photobooth strategies. DeskWithHead builds the line and Brain fetches
// a visitor's controller; many tests then call TransferClient directly and compare the line, the
// visitor's state and the carried product. The work-loop tests let frames run instead, so that the
// timer makes the call. The closing tests follow the busy sign, which is updated by the per-frame
// readiness check or when a bar is bought.
class TransferHandOn : public TransferFixture {
public:
    // A ticket desk with a bare visitor standing at slot 0 (and `behind` more behind it).
    QueueController& DeskWithHead(TransferType type, int behind = 0) {
        QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 4);
        desk.queueTransfer = &Transfer(type);
        // A product other than None, so a test can tell whether the visitor took it along.
        desk.animationType = ProjectileType::Popcorn;
        // Runs up to and including `behind`, so 0 still gives one visitor. Guest i stands at z = 5
        // - i, which puts the head exactly on slot 0.
        for (int i = 0; i <= behind; ++i)
            desk.AddClientsToQueue(
                &Visitor("Guest" + std::to_string(i), Vector3(0, 0, 5.0f - static_cast<float>(i))));
        return desk;
    }
    // Fetch the head before the hand-on: once it has left the line, index 0 is the next visitor or
    // nobody.
    static ClientAIController& Brain(QueueController& desk, int index) {
        return *desk.GetClientByIndex(index)->GetComponent<ClientAIController>();
    }
};

TEST_F(TransferHandOn, ToCinemaHallSeatsTheServedVisitorCarryingTheProduct) {
    CinemaHallController& hall = Hall("Hall", 2, 0);
    Halls<CinemaHallsManager>({&hall});
    QueueController& desk = DeskWithHead(TransferType::ToCinemaHall, 1);
    ClientAIController& head = Brain(desk, 0);

    desk.TransferClient();

    EXPECT_EQ(desk.clientsQueue.size(), 1u);
    EXPECT_EQ(head.curClientState, ClientState::WalkToCinemaHall);
    EXPECT_EQ(head.destinationCurrent, hall.clientSeatingPositions[0]->position());
    EXPECT_EQ(head.carryType, ProjectileType::Popcorn);
    // An assertion, because the next line indexes the list.
    ASSERT_EQ(hall.clients.size(), 1u);
    EXPECT_EQ(hall.clients[0].get(), &head);
}

TEST_F(TransferHandOn, ToCinemaHallWithNoSeatAfterAllSendsOutWithTips) {
    // The registry says a seat is free (in a hall not cleaned) and a hall is cleaned (the full
    // one), but its choice starts from the first listed hall, which is full.
    CinemaHallController& full = Hall("Full", 1, 1);
    // Two free seats, but not cleaned. Together the halls satisfy both readiness conditions
    // although no single hall does.
    CinemaHallController& dirty = Hall("Dirty", 2, 0, false);
    Halls<CinemaHallsManager>({&full, &dirty});
    Exit(Vector3(10, 0, -10));
    QueueController& desk = DeskWithHead(TransferType::ToCinemaHall);
    ClientAIController& head = Brain(desk, 0);

    desk.TransferClient();

    EXPECT_TRUE(desk.clientsQueue.empty()) << "served (and paid) before the seat was asked for";
    EXPECT_EQ(head.curClientState, ClientState::WalkToExitWithTips);
}

TEST_F(TransferHandOn, ToCinemaHallWithHallsFullOrHeadAwayLeavesTheLine) {
    CinemaHallController& hall = Hall("Hall", 1, 1);
    Halls<CinemaHallsManager>({&hall});
    QueueController& desk = DeskWithHead(TransferType::ToCinemaHall);
    desk.TransferClient();
    EXPECT_EQ(desk.clientsQueue.size(), 1u) << "halls full";

    // Frees the seat, so the second refusal can only come from the head's distance, 5 - 4.7 = 0.3.
    hall.RemoveClient(hall.GetClient(0));
    desk.GetClientByIndex(0)->transform().SetPosition(Vector3(0, 0, 4.7f)); // 0.3 away: not yet
    desk.TransferClient();
    EXPECT_EQ(desk.clientsQueue.size(), 1u) << "head not at its slot";
}

// ToBar in a level without a bought bar must act as ToCinemaHall, readiness, reason and hand-on.
struct NoBarCase {
    const char* name;
    int seats, taken;
    bool cleaned;
    bool barGroup; // a bar group whose only bar is not bought, or none at all
};

// No row has a bought bar. Only the first two are ready; the rest fail on a full hall or on one
// not cleaned.
const NoBarCase kNoBarCases[] = {
    {"FreeSeatNoBarGroup", 2, 0, true, false},    {"FreeSeatBarNotBought", 2, 0, true, true},
    {"HallFullBarNotBought", 1, 1, true, true},   {"NotCleanedBarNotBought", 2, 0, false, true},
    {"NotCleanedNoBarGroup", 2, 0, false, false},
};

// What one run leaves behind. The defaulted comparison covers all five fields, so a new field
// joins the check by itself.
struct Outcome {
    bool ready;
    BusyTypes reason;
    size_t lineAfter;
    ClientState headState;
    ProjectileType carried;
    bool operator==(const Outcome&) const = default;
};

class ToBarWithoutBars : public TransferHandOn, public ::testing::WithParamInterface<NoBarCase> {
public:
    Outcome Run(TransferType type) {
        // Without this the second run would also find the halls, bars and exit of the first.
        engine_.world().UnloadLevelObjects(); // a fresh venue for each strategy
        const NoBarCase& c = GetParam();
        CinemaHallController& hall = Hall("Hall", c.seats, c.taken, c.cleaned);
        Halls<CinemaHallsManager>({&hall});
        Exit(Vector3(10, 0, -10));
        if (c.barGroup) BarGroup<BarQueueManager>(false, false);
        QueueController& desk = DeskWithHead(type);
        ClientAIController& head = Brain(desk, 0);
        BusyUI& sign = Sign(desk);
        // This call writes the readiness and the reason, so both are copied before TransferClient
        // can change anything. The remaining fields of the outcome are placeholders until after
        // the hand-on.
        desk.IsTransferClientPossible();
        Outcome out{desk.nextAreaIsReady, sign.curBusyType, 0, ClientState::Idle, ProjectileType::None};
        desk.TransferClient();
        out.lineAfter = desk.clientsQueue.size();
        out.headState = head.curClientState;
        out.carried = head.carryType;
        return out;
    }
};

TEST_P(ToBarWithoutBars, BehavesExactlyLikeToCinemaHall) {
    const Outcome hall = Run(TransferType::ToCinemaHall);
    const Outcome bar = Run(TransferType::ToBar);
    EXPECT_EQ(bar, hall);
    // Equality alone would pass if both strategies were wrong in the same way, so readiness is
    // also worked out from the row: 0 of 2 seats taken and cleaned is ready, 1 of 1 is not.
    EXPECT_EQ(bar.ready, GetParam().cleaned && GetParam().taken < GetParam().seats);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToBarWithoutBars, ::testing::ValuesIn(kNoBarCases),
                         [](const ::testing::TestParamInfo<NoBarCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // use only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(TransferHandOn, ToBarWithABarOfRoomSendsTheVisitorToTheBars) {
    QueueController& bar = BarGroup<BarQueueManager>(true, false);
    // A hall with two free seats is there as well, so ending up at the bar shows that a bought bar
    // with room comes first.
    Halls<CinemaHallsManager>({&Hall("Hall", 2, 0)});
    QueueController& desk = DeskWithHead(TransferType::ToBar);
    ClientAIController& head = Brain(desk, 0);

    desk.TransferClient();

    EXPECT_TRUE(desk.clientsQueue.empty());
    EXPECT_EQ(head.curClientState, ClientState::WalkToBar);
    EXPECT_EQ(bar.GetPositionInQueue(&head.gameObject()), 0) << "the bar group's join rule placed it";
    EXPECT_EQ(head.carryType, ProjectileType::None) << "nothing new carried";
}

TEST_F(TransferHandOn, ToBarWithEveryBoughtBarFullKeepsTheHead) {
    BarGroup<BarQueueManager>(true, true);
    // Free hall seats do not help here: the fallback to the cinema is for levels without a bought
    // bar, not for full ones.
    Halls<CinemaHallsManager>({&Hall("Hall", 2, 0)});
    QueueController& desk = DeskWithHead(TransferType::ToBar);
    desk.TransferClient();
    EXPECT_EQ(desk.clientsQueue.size(), 1u);
}

TEST_F(TransferHandOn, FromCelebrityToExitSendsTheFanOutCarryingTheProduct) {
    Celebrity(true, CelebrityState::Sits);
    QueueController& desk = DeskWithHead(TransferType::FromCelebrityToExit);
    ClientAIController& head = Brain(desk, 0);

    desk.TransferClient();

    EXPECT_TRUE(desk.clientsQueue.empty());
    EXPECT_EQ(head.curClientState, ClientState::WalkToExit);
    EXPECT_EQ(head.carryType, ProjectileType::Popcorn);
}

TEST_F(TransferHandOn, FromCelebrityToExitWithoutCelebrityControllerServesNobody) {
    // No celebrity controller exists in this level, and the strategy then has to refuse the
    // hand-on.
    QueueController& desk = DeskWithHead(TransferType::FromCelebrityToExit);
    desk.TransferClient();
    EXPECT_EQ(desk.clientsQueue.size(), 1u);
}

TEST_F(TransferHandOn, ToPhotoboothWithEveryCabinTakenKeepsTheHeadAndServesAgain) {
    GameObject& booths = GameObject::Create("Photobooths");
    auto& point = booths.AddComponent<PhotoboothsController>();
    for (int i = 0; i < 2; ++i) {
        GameObject& cabin = GameObject::Create("Cabin" + std::to_string(i), &booths.transform());
        cabin.transform().SetPosition(Vector3(static_cast<float>(i) * 2.0f, 0, 15));
        point.clientSeatingPositions.emplace_back(&cabin.transform());
    }
    point.purchased = true;
    // These lists run parallel to the cabins by index. Only cabin 0 is bought, so one client uses
    // up all the room even though cabin 1 is empty.
    point.boughtPositions = {true, false};
    point.clientCleanedPositions = {true, true};
    QueueController& desk = DeskWithHead(TransferType::ToPhotobooth, 1);
    GameObject* head = desk.GetClientByIndex(0);
    int works = 0;
    desk.OnWork.AddListener([&works] { ++works; });
    engine_.Step(kFrame); // starts: cabins made, work loop running
    GameObject& inCabin = GameObject::Create("InCabin");
    // If the cabin did not take this client it would still be free, and the checks below would
    // prove nothing.
    ASSERT_TRUE(point.AddClients(&inCabin));
    desk.PlayerStartWork();

    // A service is 120 frames; the 5 left over are what makes the progress of the next one greater
    // than zero.
    engine_.RunFrames(60 * 2 + 5); // one service and a bit
    EXPECT_EQ(works, 1);
    EXPECT_TRUE(desk.nextAreaIsReady) << "the timer ran although every bought cabin was taken";
    EXPECT_EQ(desk.GetClientByIndex(0), head) << "the head stays";
    EXPECT_EQ(desk.clientsQueue.size(), 2u);
    EXPECT_GT(desk.progress, 0.0f) << "the next service already runs";

    // With the cabin free again, the second service ends after 240 of the 250 frames in all and
    // hands on the same head that waited through the first.
    point.RemoveClients(&inCabin);
    engine_.RunFrames(60 * 2 + 5);
    EXPECT_EQ(works, 2);
    EXPECT_EQ(desk.clientsQueue.size(), 1u);
    EXPECT_NE(desk.GetClientByIndex(0), head);
    EXPECT_EQ(head->GetComponent<ClientAIController>()->curClientState, ClientState::WalkToPhotobooths);
}

TEST_F(TransferHandOn, PhotoboothSupplyOutTakesNobody) {
    GameObject& booths = GameObject::Create("Photobooths");
    auto& point = booths.AddComponent<PhotoboothsController>();
    point.clientSeatingPositions.emplace_back(&GameObject::Create("Cabin", &booths.transform()).transform());
    point.purchased = true;
    point.boughtPositions = {true};
    point.clientCleanedPositions = {true};
    auto& supply = GameObject::Create("Supply").AddComponent<ItemReceiver>();
    point.itemReceiver = &supply;
    engine_.Step(kFrame);
    // The cabin is bought, cleaned and empty, so only the supply with nothing in it can be the
    // reason for refusing.
    EXPECT_FALSE(point.CheckFreeSeats());
    supply.curAmount = 2;
    EXPECT_TRUE(point.CheckFreeSeats());
}

TEST_F(TransferHandOn, CounterWithoutStrategyNeverHandsOnByItself) {
    Halls<CinemaHallsManager>({&Hall("Hall", 2, 0)});
    QueueController& desk = DeskWithHead(TransferType::None);
    // DeskWithHead gives the desk a strategy, so it is taken away again here.
    desk.queueTransfer = {};
    int works = 0;
    desk.OnWork.AddListener([&works] { ++works; });
    engine_.Step(kFrame);
    desk.PlayerStartWork();
    engine_.RunFrames(60 * 2 + 5);
    EXPECT_EQ(works, 1) << "the service ran";
    EXPECT_EQ(desk.clientsQueue.size(), 1u) << "but nobody handed the visitor on";
}

TEST_F(TransferHandOn, WorkLoopHandsOnAtTheEndOfEachService) {
    CinemaHallController& hall = Hall("Hall", 3, 0);
    Halls<CinemaHallsManager>({&hall});
    QueueController& desk = DeskWithHead(TransferType::ToCinemaHall, 1);
    // One frame first, so that the counter has started before the player begins to work.
    engine_.Step(kFrame);
    desk.PlayerStartWork();
    // 122 frames hold one service of 120 but not two, so exactly one of the two visitors is
    // seated.
    engine_.RunFrames(60 * 2 + 2);
    EXPECT_EQ(hall.clients.size(), 1u);
    EXPECT_EQ(desk.clientsQueue.size(), 1u);
}

// The busy sign follows the strategy frame by frame, and its reason only changes together with
// the readiness.
TEST_F(TransferHandOn, ReasonShownChangesOnlyWithReadiness) {
    // One free seat, not cleaned: the first reason shown comes from the cleaning, not from a lack
    // of seats.
    CinemaHallController& hall = Hall("Hall", 1, 0, false);
    Halls<CinemaHallsManager>({&hall});
    QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 3);
    desk.queueTransfer = &Transfer(TransferType::ToCinemaHall);
    BusyUI& sign = Sign(desk);
    GameObject& interaction = GameObject::Create("Interaction");
    desk.interactionUI = &interaction;
    engine_.Step(kFrame);
    EXPECT_FALSE(desk.nextAreaIsReady);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CinemaHallNotCleaned);
    EXPECT_TRUE(sign.gameObject().activeSelf());
    EXPECT_FALSE(interaction.activeSelf());

    GameObject& guest = Visitor("Guest", Vector3(0, 0, 12));
    // The seat is filled before the hall is cleaned, with no frame in between. Otherwise a frame
    // could see a clean hall with room, turn ready, and the reason would be refreshed.
    hall.AddClients(&guest);
    hall.SetCleaned(true); // now cleaned but full: still not ready
    engine_.RunFrames(3);
    EXPECT_FALSE(desk.nextAreaIsReady);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CinemaHallNotCleaned) << "same readiness, so the old reason stays";

    // Now the readiness really flips, so the reason is written anew, the sign goes off and the
    // interaction object comes on in its place.
    hall.RemoveClient(&guest);
    engine_.RunFrames(3);
    EXPECT_TRUE(desk.nextAreaIsReady);
    EXPECT_EQ(sign.curBusyType, BusyTypes::BarBusy);
    EXPECT_FALSE(sign.gameObject().activeSelf());
    EXPECT_TRUE(interaction.activeSelf());

    // The seat is taken once more, and since this goes from ready to not ready, the new reason now
    // reaches the sign.
    hall.AddClients(&guest);
    engine_.RunFrames(3);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CinemaHallBusy);
    EXPECT_TRUE(sign.gameObject().activeSelf());
}

TEST_F(TransferHandOn, ClosedCounterKeepsItsSignsWhereTheyAre) {
    Halls<CinemaHallsManager>({&Hall("Hall", 1, 1)});
    QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 3, false);
    desk.queueTransfer = &Transfer(TransferType::ToCinemaHall);
    BusyUI& sign = Sign(desk);
    // Switched off by hand, since a new sign is active and the check below needs to see that
    // nothing turns it on.
    sign.gameObject().SetActive(false);
    engine_.Step(kFrame);
    EXPECT_FALSE(desk.nextAreaIsReady);
    EXPECT_EQ(sign.curBusyType, BusyTypes::CinemaHallBusy) << "the reason is set";
    EXPECT_FALSE(sign.gameObject().activeSelf()) << "but a counter not bought shows no sign";
}

TEST_F(TransferHandOn, BarQueueOpeningWhileNotReadyShowsHallsBusy) {
    QueueController& bar = Counter("Bar", Vector3(0, 0, 5), 3, false);
    bar.isBarQueue = true;
    BusyUI& sign = Sign(bar);
    sign.gameObject().SetActive(false);
    // The readiness is set directly, so the purchase finds the bar not ready and has to show the
    // sign itself, with the reason for busy halls.
    bar.nextAreaIsReady = false;
    engine_.Step(kFrame);
    bar.PlayerPurchase();
    EXPECT_TRUE(sign.gameObject().activeSelf());
    EXPECT_EQ(sign.curBusyType, BusyTypes::CinemaHallBusy);
}

} // namespace
} // namespace venue_test

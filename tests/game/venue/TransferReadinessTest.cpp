// What each transfer strategy answers about the next area, and what the counter's busy sign shows.

#include "tests/game/venue/TransferFixture.h"

namespace venue_test {
namespace {

// Halls as one registry sees them.
enum class HallsState { Absent, Free, AllFull, OneFree, NotCleanedFree, NoneBought };
// A bar group (or the counter's listed bar).
enum class BarsState { Absent, NotBought, Free, Full };
// Absent still builds a celebrity controller and then clears its current celebrity, while
// NoController builds none at all. NoBrain leaves a current celebrity that is a bare object. Sits
// and Walks give a full celebrity that differs only in its state.
enum class Star { Absent, NoController, Sits, Walks, NoBrain };

// One row describes a whole scene and the expected answer. Whatever a row leaves out stays Absent,
// so it names only the parts its answer depends on. The test builds a fresh scene from the row,
// runs a single check and compares the flag, the reason and the sign.
struct ReadyCase {
    const char* name;
    TransferType type;
    HallsState indoor = HallsState::Absent;
    HallsState outdoor = HallsState::Absent;
    BarsState bars = BarsState::Absent;      // the bar group of the strategy's kind
    BarsState listedBar = BarsState::Absent; // IsConcreteQueue when not Absent
    // OneFree and NotCleanedFree have no branch of their own for this field: they would set the
    // flag and leave the list empty, just as NoneBought does.
    HallsState listedHall =
        HallsState::Absent; // IsConcreteCinemaHall when not Absent (Free/AllFull; NoneBought = empty list)
    Star star = Star::Absent;
    // When false, the head stands one unit short of the desk position, which must keep the
    // celebrity queue not ready even though the celebrity sits.
    bool headAtSlot = true;
    bool ready = false;
    // Compared in ready rows too, since a check hands over a reason along with a positive answer.
    // HallFree, for example, is ready and still expects BarBusy.
    BusyTypes reason = BusyTypes::BarBusy;
};

// Rows come in pairs that pin down precedence. BarFull has a free hall and is still not ready, so
// a bought bar decides alone; BarNotBoughtHallsFull falls through to the halls and reports their
// reason. Cleaning counts for OutdoorHallNotCleaned, which is refused, but not for
// OutdoorNoBarHallsDirtyButFree, where the same hall state reached through the bar strategy is
// ready.
const ReadyCase kCases[] = {
    // Indoor halls.
    {.name = "HallFree", .type = TransferType::ToCinemaHall, .indoor = HallsState::Free, .ready = true},
    {.name = "OneHallOfTwoFree",
     .type = TransferType::ToCinemaHall,
     .indoor = HallsState::OneFree,
     .ready = true},
    {.name = "AllHallsFull",
     .type = TransferType::ToCinemaHall,
     .indoor = HallsState::AllFull,
     .reason = BusyTypes::CinemaHallBusy},
    {.name = "NoHallCleanedEvenWithSeats",
     .type = TransferType::ToCinemaHall,
     .indoor = HallsState::NotCleanedFree,
     .reason = BusyTypes::CinemaHallNotCleaned},
    {.name = "NoHallBought",
     .type = TransferType::ToCinemaHall,
     .indoor = HallsState::NoneBought,
     .reason = BusyTypes::CinemaHallNotCleaned},
    {.name = "NoHallRegistry", .type = TransferType::ToCinemaHall, .reason = BusyTypes::CinemaHallNotCleaned},
    // Bars, then the halls when no bar is bought.
    {.name = "BarFree",
     .type = TransferType::ToBar,
     .indoor = HallsState::AllFull,
     .bars = BarsState::Free,
     .ready = true},
    {.name = "BarFull", .type = TransferType::ToBar, .indoor = HallsState::Free, .bars = BarsState::Full},
    {.name = "BarNotBoughtHallsFull",
     .type = TransferType::ToBar,
     .indoor = HallsState::AllFull,
     .bars = BarsState::NotBought,
     .reason = BusyTypes::CinemaHallBusy},
    {.name = "NoBarGroupHallNotCleaned",
     .type = TransferType::ToBar,
     .indoor = HallsState::NotCleanedFree,
     .reason = BusyTypes::CinemaHallNotCleaned},
    // Outdoor bars.
    {.name = "OutdoorListedBarFree",
     .type = TransferType::ToBar_Outdoor,
     .listedBar = BarsState::Free,
     .ready = true,
     .reason = BusyTypes::None},
    {.name = "OutdoorListedBarFull",
     .type = TransferType::ToBar_Outdoor,
     .outdoor = HallsState::Free,
     .listedBar = BarsState::Full},
    {.name = "OutdoorBarGroupFree",
     .type = TransferType::ToBar_Outdoor,
     .bars = BarsState::Free,
     .ready = true},
    {.name = "OutdoorBarGroupFull",
     .type = TransferType::ToBar_Outdoor,
     .outdoor = HallsState::Free,
     .bars = BarsState::Full},
    {.name = "OutdoorNoBarHallsDirtyButFree",
     .type = TransferType::ToBar_Outdoor,
     .outdoor = HallsState::NotCleanedFree,
     .bars = BarsState::NotBought,
     .ready = true,
     .reason = BusyTypes::None},
    {.name = "OutdoorNoBarHallsFull",
     .type = TransferType::ToBar_Outdoor,
     .outdoor = HallsState::AllFull,
     .reason = BusyTypes::CinemaHallBusy},
    {.name = "OutdoorNoBarListedHallFull",
     .type = TransferType::ToBar_Outdoor,
     .outdoor = HallsState::Free,
     .listedHall = HallsState::AllFull,
     .reason = BusyTypes::CinemaHallBusy},
    // Outdoor halls.
    {.name = "OutdoorHallFree",
     .type = TransferType::ToCinemaHall_Outdoor,
     .outdoor = HallsState::Free,
     .ready = true},
    {.name = "OutdoorHallNotCleaned",
     .type = TransferType::ToCinemaHall_Outdoor,
     .outdoor = HallsState::NotCleanedFree,
     .reason = BusyTypes::CinemaHallNotCleaned},
    {.name = "OutdoorHallsFull",
     .type = TransferType::ToCinemaHall_Outdoor,
     .outdoor = HallsState::AllFull,
     .reason = BusyTypes::CinemaHallBusy},
    {.name = "OutdoorListedHallFree",
     .type = TransferType::ToCinemaHall_Outdoor,
     .listedHall = HallsState::Free,
     .ready = true},
    {.name = "OutdoorEmptyHallList",
     .type = TransferType::ToCinemaHall_Outdoor,
     .outdoor = HallsState::Free,
     .listedHall = HallsState::NoneBought,
     .reason = BusyTypes::CinemaHallBusy},
    // The celebrity queue.
    {.name = "CelebritySits",
     .type = TransferType::FromCelebrityToExit,
     .star = Star::Sits,
     .ready = true,
     .reason = BusyTypes::CelebrityWait},
    {.name = "CelebrityWalks",
     .type = TransferType::FromCelebrityToExit,
     .star = Star::Walks,
     .reason = BusyTypes::CelebrityWait},
    {.name = "NoCelebrity",
     .type = TransferType::FromCelebrityToExit,
     .star = Star::Absent,
     .reason = BusyTypes::CelebrityWait},
    {.name = "NoCelebrityController",
     .type = TransferType::FromCelebrityToExit,
     .star = Star::NoController,
     .reason = BusyTypes::CelebrityWait},
    {.name = "CelebrityWithoutBrain",
     .type = TransferType::FromCelebrityToExit,
     .star = Star::NoBrain,
     .reason = BusyTypes::CelebrityWait},
    {.name = "CelebritySitsHeadNotAtSlot",
     .type = TransferType::FromCelebrityToExit,
     .star = Star::Sits,
     .headAtSlot = false,
     .reason = BusyTypes::CelebrityWait},
    // Photobooths never hold the timer back.
    {.name = "Photobooth", .type = TransferType::ToPhotobooth, .ready = true, .reason = BusyTypes::None},
};

class TransferReadiness : public TransferFixture, public ::testing::WithParamInterface<ReadyCase> {
public:
    // Makes the halls first and then one registry that holds them. The numbers given to each hall
    // are its seats and the seats taken, so (2, 1) leaves one free. The two flags after them, true
    // unless given, stand for cleaned and bought.
    void BuildHalls(HallsState state, bool outdoor) {
        // Returns before any registry exists, so Absent differs from NoneBought, where a registry
        // is present but its only hall is not bought.
        if (state == HallsState::Absent) return;
        // The prefix keeps hall names apart when a row builds both an indoor and an outdoor
        // registry.
        const std::string p = outdoor ? "Out" : "In";
        std::vector<CinemaHallController*> halls;
        switch (state) {
        case HallsState::Free:
            halls = {&Hall(p + "A", 2, 0)};
            break;
        case HallsState::AllFull:
            halls = {&Hall(p + "A", 1, 1), &Hall(p + "B", 2, 2)};
            break;
        case HallsState::OneFree:
            // The full hall comes first, so a check that stopped at the first hall would answer
            // wrongly. The second has 2 seats with 1 taken.
            halls = {&Hall(p + "A", 1, 1), &Hall(p + "B", 2, 1)};
            break;
        case HallsState::NotCleanedFree:
            // Both seats are free here, so only the missing cleaning can make the answer negative.
            halls = {&Hall(p + "A", 2, 0, false)};
            break;
        case HallsState::NoneBought:
            halls = {&Hall(p + "A", 2, 0, true, false)};
            break;
        case HallsState::Absent:
            break;
        }
        // The registry starts empty and is filled through the common base type, so the loop below
        // serves both kinds.
        CinemaHallsManager& m = outdoor
                                    ? static_cast<CinemaHallsManager&>(Halls<OutdoorCinemaHallsManager>({}))
                                    : Halls<CinemaHallsManager>({});
        for (CinemaHallController* h : halls)
            m.cinemaHallControllers.emplace_back(h);
    }

    template <class M> void BuildBars(BarsState state) {
        // Maps the state to a bought flag and a full flag: NotBought gives (false, false), Free
        // gives (true, false) and Full gives (true, true). Absent makes no group, which the
        // strategies must cope with as well.
        if (state != BarsState::Absent) BarGroup<M>(state != BarsState::NotBought, state == BarsState::Full);
    }
};

TEST_P(TransferReadiness, StatusAndReasonShown) {
    const ReadyCase& c = GetParam();
    // Selects which manager type the row's bar group is registered under, because the outdoor
    // strategies are tested against outdoor bars and the others against BarQueueManager.
    const bool outdoorKind =
        c.type == TransferType::ToBar_Outdoor || c.type == TransferType::ToCinemaHall_Outdoor;
    BuildHalls(c.indoor, false);
    BuildHalls(c.outdoor, true);
    if (outdoorKind)
        BuildBars<OutdoorBarQueueManager>(c.bars);
    else
        BuildBars<BarQueueManager>(c.bars);

    QueueController& desk = Counter("Desk", Vector3(0, 0, 5), 3);
    if (c.listedBar != BarsState::Absent) {
        desk.IsConcreteQueue = true;
        // This bar is put only in the desk's own list and in no manager, so a positive answer has
        // to come from the list. It holds one visitor, so a single guest fills it.
        QueueController& bar = Counter("ListedBar", Vector3(-6, 0, 5), 1);
        if (c.listedBar == BarsState::Full) bar.AddClientsToQueue(&GameObject::Create("ListedBarGuest"));
        desk.interactionQueueControllers.emplace_back(&bar);
    }
    if (c.listedHall != HallsState::Absent) {
        desk.IsConcreteCinemaHall = true;
        // The free listed hall is deliberately not cleaned: OutdoorListedHallFree still expects
        // ready, which shows that listed halls are judged by seats alone. NoneBought matches
        // neither branch and leaves the list empty with the flag set.
        if (c.listedHall == HallsState::Free)
            desk.interactionCinemaHalls.emplace_back(&Hall("Listed", 2, 0, false));
        if (c.listedHall == HallsState::AllFull)
            desk.interactionCinemaHalls.emplace_back(&Hall("Listed", 1, 1));
    }
    // Rows that have nothing to do with celebrities pass through here too, because their default
    // is Absent and not NoController.
    if (c.star != Star::NoController) {
        CelebrityAIController& arrivals =
            Celebrity(c.star == Star::Sits || c.star == Star::Walks,
                      c.star == Star::Sits ? CelebrityState::Sits : CelebrityState::WalkToRoom);
        if (c.star == Star::Absent) arrivals.celebrityCurrent = {};
        if (c.star == Star::NoBrain) arrivals.celebrityCurrent = &GameObject::Create("CelebrityWithoutBrain");
    }
    GameObject& head = Visitor("Head", c.headAtSlot ? Vector3(0, 0, 5) : Vector3(0, 0, 4));
    // The head goes straight into the list, at the position chosen above, and no frame is stepped
    // before the check, so it cannot walk to its slot in between.
    desk.clientsQueue.emplace_back(&head);

    BusyUI& sign = Sign(desk);
    desk.queueTransfer = &Transfer(c.type);
    // Start from the other answer with a reason no strategy gives, so the change shows.
    desk.nextAreaIsReady = !c.ready;
    sign.SetupBusyViewUI(BusyTypes::CelebrityNotArrived);
    // Visibility starts as the reverse of what is expected, after the setup call so that nothing
    // in that call can override it. A ready row begins with the sign on and must see it switched
    // off.
    sign.gameObject().SetActive(c.ready);

    desk.IsTransferClientPossible();

    EXPECT_EQ(desk.nextAreaIsReady, c.ready);
    EXPECT_EQ(sign.curBusyType, c.reason);
    EXPECT_EQ(ShownEntry(sign), static_cast<int>(c.reason)) << "the entry of the reason, alone";
    EXPECT_EQ(sign.gameObject().activeSelf(), !c.ready) << "the sign shows exactly while not ready";
}

INSTANTIATE_TEST_SUITE_P(Cases, TransferReadiness, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReadyCase>& info) {
                             // The row name becomes part of the test name, so it has to be unique
                             // in the table and made of letters and digits only.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace venue_test

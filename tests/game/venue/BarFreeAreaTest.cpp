// The bar standing area: capacity, spacing of free spots, the bounded draw, the readiness notice
// and the hand-over of its oldest visitor to a hall seat.

#include "game/venue/BarFreeAreaController.h"
#include "game/venue/TransitionsStateAIController.h"
#include "platform/time/Time.h"
#include "tests/game/venue/TransferFixture.h"

namespace venue_test {
namespace {

// Shared ground for the tests below. Area builds the box under test and Standing fills it in call
// order, so the first visitor placed is also the oldest one listed, which the removal and
// hand-over tests depend on.
class BarFreeArea : public TransferFixture {
public:
    // An area box of `size` centred at `at` (on the floor's mesh unless moved off it).
    BarFreeAreaController& Area(const Vector3& at, const Vector3& size, float period = 1.0f) {
        GameObject& go = GameObject::Create("BarFreeArea");
        // The object is off while the component is added, so the period and the listener are in
        // place before it wakes. Switched on earlier, the area would raise its creation notice
        // with nobody listening and notices_ would miss its first entry.
        go.SetActive(false);
        go.transform().SetPosition(at);
        go.transform().SetLocalScale(size);
        auto& area = go.AddComponent<BarFreeAreaController>();
        area.delayToCheckTransition = period;
        area.OnCheckReady.AddListener([this] { notices_.push_back(engine::Time::time); });
        go.SetActive(true);
        return area;
    }
    // A visitor standing in the area, listed.
    ClientAIController& Standing(BarFreeAreaController& area, const Vector3& at) {
        GameObject& go = Visitor("Standing" + std::to_string(area.clients.size()), at);
        auto* c = go.GetComponent<ClientAIController>();
        // The state is written straight to the field: SetClientState with this state lists the
        // visitor by itself. It has to be set at all because the hand-over drops listed visitors
        // that are in another state.
        c->curClientState = ClientState::WalkToBarFreeArea;
        EXPECT_TRUE(area.AddClientsToArea(&go));
        return *c;
    }
    // Engine times of the notices in the order raised, from every area made through Area in the
    // same test.
    std::vector<float> notices_;
};

TEST_F(BarFreeArea, TakesUpToItsCapacity) {
    BarFreeAreaController& area = Area(Vector3(0, 0, 0), Vector3(10, 0, 10));
    // Fills three rows of five, one unit apart: visitor 7 stands at (2, 0, 1). All fifteen must be
    // accepted, as Standing itself expects each listing to succeed.
    for (int i = 0; i < 15; ++i)
        Standing(area, Vector3(static_cast<float>(i % 5), 0, static_cast<float>(i / 5)));
    EXPECT_FALSE(area.CheckFreeSlotInArea());
    EXPECT_FALSE(area.AddClientsToArea(&Visitor("Late", Vector3())));
    EXPECT_EQ(area.clients.size(), 15u);
}

TEST_F(BarFreeArea, RemovesOldestFirstAndNothingFromAnEmptyArea) {
    BarFreeAreaController& area = Area(Vector3(0, 0, 0), Vector3(10, 0, 10));
    // With nobody listed both calls answer null instead of failing, so callers have to check the
    // result.
    EXPECT_EQ(area.RemoveClientsFromArea(), nullptr);
    EXPECT_EQ(area.GetClientFromArea(), nullptr);
    ClientAIController& first = Standing(area, Vector3(1, 0, 0));
    ClientAIController& second = Standing(area, Vector3(3, 0, 0));
    // Looking at the oldest visitor does not unlist it: the same object is still there for the
    // removal that follows, and only then does the second one become the oldest.
    EXPECT_EQ(area.GetClientFromArea(), &first.gameObject());
    EXPECT_EQ(area.RemoveClientsFromArea(), &first.gameObject());
    EXPECT_EQ(area.GetClientFromArea(), &second.gameObject());
}

struct SpacingCase {
    const char* name;
    float offset; // ground-plane distance of the listed visitor from the only point of the box
    float height; // its height: not counted
    bool accepted;
};

const SpacingCase kSpacing[] = {
    {"PointNinetyAwayIsRejected", 0.9f, 0.0f, false},
    {"OneAwayIsAccepted", 1.0f, 0.0f, true},
    {"HeightDoesNotCount", 1.0f, 5.0f, true},
};

class Spacing : public BarFreeArea, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(Spacing, KeepsOneFromEveryListedVisitorInTheGroundPlane) {
    const SpacingCase& c = GetParam();
    // A box of zero size draws one point only.
    BarFreeAreaController& area = Area(Vector3(2, 0, 2), Vector3(0, 0, 0));
    // With an offset of 0.9 the visitor stands at x = 2.9, too near the point at x = 2; with 1.0
    // it stands exactly on the limit, which counts as far enough.
    Standing(area, Vector3(2 + c.offset, c.height, 2));
    const Vector3 spot = area.GetFreePositionInArea();
    // The box sits away from the origin so that its only point cannot be confused with the zero
    // position, which is the answer for no free spot.
    EXPECT_EQ(spot == Vector3(2, 0, 2), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(spot, Vector3());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Spacing, ::testing::ValuesIn(kSpacing),
                         [](const ::testing::TestParamInfo<SpacingCase>& info) {
                             // The case name becomes part of the test name, so it may hold only
                             // letters, digits and underscores, and must be unique in the table.
                             return std::string(info.param.name);
                         });

TEST_F(BarFreeArea, FullOrOffTheMeshBoxGivesTheZeroPositionWithinTheBound) {
    // The farthest corner of this box is about 0.71 from its centre, where the visitor stands. No
    // draw can reach the distance of one, so the search must give up by itself.
    BarFreeAreaController& crowded = Area(Vector3(0, 0, 0), Vector3(1, 0, 1));
    Standing(crowded, Vector3(0, 0, 0));
    EXPECT_EQ(crowded.GetFreePositionInArea(), Vector3());
    // This box lies beyond the fixture's floor, so its draws fail for want of mesh although nobody
    // is listed in it.
    BarFreeAreaController& off = Area(Vector3(100, 0, 100), Vector3(4, 0, 4));
    EXPECT_EQ(off.GetFreePositionInArea(), Vector3());

    // The visitor given the zero position stays where it stands, listed.
    ClientAIController& guest = *Visitor("Guest", Vector3(0.2f, 0, 0.2f)).GetComponent<ClientAIController>();
    // No AddClientsToArea call is made here: the state change both asks for a spot and lists the
    // guest.
    guest.SetClientState(ClientState::WalkToBarFreeArea);
    EXPECT_EQ(guest.curPositionInQueue, Vector3());
    EXPECT_EQ(off.clients.size(), 1u) << "the last area created is the level's";
}

TEST_F(BarFreeArea, NoticeAtOnceAndEveryPeriod) {
    Area(Vector3(0, 0, 0), Vector3(4, 0, 4), 1.0f);
    // No frame has run since the area was made, so this is still the time of its creation.
    const float start = engine::Time::time;
    for (int i = 0; i < 200; ++i)
        engine_.Step(kFrame);
    // Sixty frames make a second, so 200 frames last about 3.3 seconds: notices at 0, 1, 2 and 3
    // seconds. The check is an ASSERT because the first entry is read next.
    ASSERT_GE(notices_.size(), 4u);
    EXPECT_NEAR(notices_[0], start, 1e-6f) << "raised when the area is created";
    // A notice can only fall on a frame, so an interval may run over its period by up to one
    // frame.
    for (size_t i = 1; i < notices_.size(); ++i)
        EXPECT_NEAR(notices_[i] - notices_[i - 1], 1.0f, kFrame + 1e-4f);
}

TEST_F(BarFreeArea, ZeroPeriodStillWaitsAFrame) {
    Area(Vector3(0, 0, 0), Vector3(4, 0, 4), 0.0f);
    for (int i = 0; i < 10; ++i)
        engine_.Step(kFrame);
    // One notice at creation and at most one in each of ten frames gives eleven. A wait of zero
    // that did not yield to the next frame would go far past that, or never return.
    EXPECT_LE(notices_.size(), 11u);
    EXPECT_GE(notices_.size(), 10u);
}

class AreaToHall : public BarFreeArea {
public:
    AreaToHall() { Exit(Vector3(10, 0, -10)); }
    TransitionsStateAIController& Transitions() {
        return GameObject::Create("Transitions").AddComponent<TransitionsStateAIController>();
    }
};

TEST_F(AreaToHall, OldestMovesToASeatOrOutWithTips) {
    // The hall has a single seat, so the first hand-over fills it and the second finds no room.
    CinemaHallController& hall = Hall("Hall", 1, 0);
    Halls<CinemaHallsManager>({&hall});
    BarFreeAreaController& area = Area(Vector3(0, 0, 0), Vector3(6, 0, 6));
    TransitionsStateAIController& t = Transitions();
    ClientAIController& first = Standing(area, Vector3(-2, 0, 0));
    first.SetCarryState(ProjectileType::Popcorn, true);
    ClientAIController& second = Standing(area, Vector3(2, 0, 0));

    t.ClientFromBarFreeAreaGoToCinemaHall(&area);
    EXPECT_EQ(first.curClientState, ClientState::WalkToCinemaHall);
    EXPECT_EQ(first.destinationCurrent, hall.clientSeatingPositions[0]->position());
    EXPECT_EQ(first.carryType, ProjectileType::Popcorn) << "its product stays";
    // One call moves one visitor, and the one it seats leaves the area's list.
    ASSERT_EQ(area.clients.size(), 1u);
    t.ClientFromBarFreeAreaGoToCinemaHall(&area);
    EXPECT_EQ(second.curClientState, ClientState::WalkToBarFreeArea) << "the hall is full";
}

TEST_F(AreaToHall, EmptyAreaDoesNothingEvenWithSeats) {
    // Two free seats rule out a full hall as the reason why nobody is seated.
    CinemaHallController& hall = Hall("Hall", 2, 0);
    Halls<CinemaHallsManager>({&hall});
    BarFreeAreaController& area = Area(Vector3(0, 0, 0), Vector3(6, 0, 6));
    Transitions().ClientFromBarFreeAreaGoToCinemaHall(&area);
    EXPECT_TRUE(hall.clients.empty());
}

TEST_F(AreaToHall, VisitorsThatLeftTheAreaAreDroppedNeverSeated) {
    CinemaHallController& hall = Hall("Hall", 2, 0);
    Halls<CinemaHallsManager>({&hall});
    BarFreeAreaController& area = Area(Vector3(0, 0, 0), Vector3(6, 0, 6));
    ClientAIController& pooled = Standing(area, Vector3(-2, 0, 0));
    ClientAIController& movedOn = Standing(area, Vector3(0, 0, 0));
    ClientAIController& waiting = Standing(area, Vector3(2, 0, 0));
    // Both stale visitors are older than the waiting one, so the hand-over meets them first: one
    // is inactive, the other active but in another state.
    pooled.gameObject().SetActive(false);             // went back to its pool
    movedOn.curClientState = ClientState::WalkToExit; // sent out meanwhile

    // A single call has to drop both stale entries and still seat the third visitor. Stopping at
    // the first stale one would waste this notice and leave the list blocked.
    Transitions().ClientFromBarFreeAreaGoToCinemaHall(&area);
    EXPECT_EQ(waiting.curClientState, ClientState::WalkToCinemaHall);
    EXPECT_EQ(hall.clients.size(), 1u);
    EXPECT_EQ(movedOn.curClientState, ClientState::WalkToExit);
    EXPECT_TRUE(area.clients.empty());
}

TEST_F(AreaToHall, NoticeBoundToTheHandOverSeatsFromTheArea) {
    CinemaHallController& hall = Hall("Hall", 2, 0);
    Halls<CinemaHallsManager>({&hall});
    BarFreeAreaController& area = Area(Vector3(0, 0, 0), Vector3(6, 0, 6), 0.5f);
    TransitionsStateAIController& t = Transitions();
    // The listener is added after the area woke, so it misses the creation notice. The next two,
    // about 30 and 60 frames later, seat one visitor each, well within the 120 frames allowed. It
    // holds references to locals, which live until the test ends.
    area.OnCheckReady.AddListener([&t, &area] { t.ClientFromBarFreeAreaGoToCinemaHall(&area); });
    Standing(area, Vector3(-2, 0, 0));
    Standing(area, Vector3(2, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return hall.clients.size() == 2u; }, 120));
    EXPECT_TRUE(area.clients.empty());
}

} // namespace
} // namespace venue_test

// What a visitor shows: the product it carries, the glasses it wears, and how a hand-out from the
// pool clears both; and how a new seat layout moves a hall's markers.

#include "tests/game/venue/HallFixture.h"

#include "game/player/CarryObject.h"
#include "game/player/CleaningZone.h"
#include "game/venue/CinemaHallSeatsUpgrades.h"
#include "game/venue/CleaningHandler.h"
#include "game/venue/GetTipsAfterCinemaHall.h"

namespace venue_test {
namespace {

// Checks visitor visuals and the hall's helper components on objects assembled in code, by calling
// a method and reading the visible result back. Dressed builds the visitor; the parameterised
// suites then put its animator or glasses into some other state before the call, so that leftovers
// show up. The later hall tests wire component fields by hand and read the outcome from the hall
// or the visitors. Where a component takes its wiring on activation, its object stays inactive
// until the fields are set.
class SeatVisuals : public HallFixture {
protected:
    // A visitor with carry visuals for popcorn and coconut and four glasses under "GLASSES".
    ClientAIController& Dressed() {
        GameObject& go = GameObject::Create("Dressed");
        // Inactive while it is assembled, so the controller wakes to a complete hierarchy. Tests
        // read carryObjects and glassesObjects straight after this method, with no frame in
        // between.
        go.SetActive(false);
        go.AddComponent<engine::Animator>();
        for (ProjectileType t : {ProjectileType::Popcorn, ProjectileType::Coconut2}) {
            GameObject& visual =
                GameObject::Create("Carry" + std::to_string(static_cast<int>(t)), &go.transform());
            visual.AddComponent<CarryObject>().type = t;
        }
        // The glasses sit two levels down, so only a search that goes past direct children finds
        // them.
        GameObject& body = GameObject::Create("Body", &go.transform());
        GameObject& glasses = GameObject::Create("GLASSES", &body.transform());
        // Creation order matters: G0 to G3 must land at indexes 0 to 3 of glassesObjects, which
        // the glasses cases use as expected values.
        for (int g = 0; g < 4; ++g)
            GameObject::Create("G" + std::to_string(g), &glasses.transform());
        auto& ai = go.AddComponent<ClientAIController>();
        go.SetActive(true);
        return ai;
    }
    // Reads the own active flag of the first carry visual of the type. A product without a visual,
    // such as Coffee3 here, also gives false.
    static bool Shown(const ClientAIController& v, ProjectileType t) {
        for (const auto& c : v.carryObjects)
            if (c->type == t) return c->gameObject().activeSelf();
        return false;
    }
};

struct CarryCase {
    ProjectileType type;
    bool status;
    bool carry, drink;
};

class SeatCarry : public SeatVisuals, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(SeatCarry, AnimatorFlagsAndVisual) {
    const CarryCase& c = GetParam();
    ClientAIController& v = Dressed();
    ASSERT_EQ(v.carryObjects.size(), 2u);
    // Both flags start at the opposite of the expected value, so the call has to write each of
    // them, even where false is expected.
    v.GetAnimator()->SetBool("Carry", !c.carry);
    v.GetAnimator()->SetBool("Drink", !c.drink);
    v.SetCarryState(c.type, c.status);
    EXPECT_EQ(v.GetAnimator()->GetBool("Carry"), c.carry);
    EXPECT_EQ(v.GetAnimator()->GetBool("Drink"), c.drink);
    EXPECT_EQ(v.carryType, c.type);
    // The visual follows the type alone: with Coconut2 and status false both flags drop, yet
    // carryType and the coconut visual stay set.
    EXPECT_EQ(Shown(v, ProjectileType::Popcorn), c.type == ProjectileType::Popcorn);
    EXPECT_EQ(Shown(v, ProjectileType::Coconut2), c.type == ProjectileType::Coconut2);
}

// Carry needs status and a real product, since None with true gives false. Drink is narrower:
// Popcorn with true carries without it, while Coconut2 and Coffee3 set both.
INSTANTIATE_TEST_SUITE_P(Products, SeatCarry,
                         ::testing::Values(CarryCase{ProjectileType::Coconut2, true, true, true},
                                           CarryCase{ProjectileType::Coconut2, false, false, false},
                                           CarryCase{ProjectileType::Popcorn, true, true, false},
                                           CarryCase{ProjectileType::None, true, false, false},
                                           CarryCase{ProjectileType::Coffee3, true, true, true}));

struct GlassesObjectCase {
    GlassesType type;
    int shown; // -1: none
};

class SeatGlasses : public SeatVisuals, public ::testing::WithParamInterface<GlassesObjectCase> {};

TEST_P(SeatGlasses, ShowsExactlyTheGlassesOfTheType) {
    const GlassesObjectCase& c = GetParam();
    ClientAIController& v = Dressed();
    ASSERT_EQ(v.glassesObjects.size(), 4u) << "found under the nested GLASSES object";
    // Glasses 1 are on beforehand, so the cases that expect another index or none also prove that
    // the earlier pair is switched off.
    v.EnableGlassesObject(1);
    v.SetGlassesType(c.type);
    EXPECT_EQ(v.glassesType, c.type);
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(v.glassesObjects[static_cast<size_t>(g)]->activeSelf(), g == c.shown) << g;
}

// The first real type maps to index 0, so None uses -1: no loop index equals it and all four
// objects must be off.
INSTANTIATE_TEST_SUITE_P(Types, SeatGlasses,
                         ::testing::Values(GlassesObjectCase{GlassesType::None, -1},
                                           GlassesObjectCase{GlassesType::Romantic, 0},
                                           GlassesObjectCase{GlassesType::Horror, 1},
                                           GlassesObjectCase{GlassesType::Action3D, 2},
                                           GlassesObjectCase{GlassesType::ActionVR, 3}));

TEST_F(SeatVisuals, HandOutClearsSeatCarryGlassesAndColliders) {
    ClientAIController& v = Dressed();
    v.gameObject().AddComponent<engine::BoxCollider>();
    v.npcType = NPCType::ClientVIP; // keeps Reset from picking a queue
    // The collider was added after Dressed returned, so the controller gets a frame to pick it up.
    // curCollider is dereferenced below, hence the ASSERT.
    Frames(1);
    ASSERT_TRUE(v.curCollider);
    v.SetCarryState(ProjectileType::Popcorn, true);
    v.SetGlassesType(GlassesType::Horror);
    v.GetAnimator()->SetBool("Sit", true);
    v.GetAnimator()->SetFloat("Speed", 2.0f);
    // Unlike the properties above, which Reset clears, this one has to be turned back on.
    v.curCollider->SetEnabled(false);
    v.isTeleported = true;
    v.Reset();
    EXPECT_FALSE(v.GetAnimator()->GetBool("Sit"));
    EXPECT_FALSE(v.GetAnimator()->GetBool("Carry"));
    EXPECT_EQ(v.GetAnimator()->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(v.IsSitting());
    EXPECT_TRUE(v.curCollider->enabled());
    EXPECT_FALSE(v.isTeleported);
    EXPECT_EQ(v.carryType, ProjectileType::None);
    EXPECT_FALSE(Shown(v, ProjectileType::Popcorn));
    EXPECT_EQ(v.glassesType, GlassesType::None);
    for (const auto& g : v.glassesObjects)
        EXPECT_FALSE(g->activeSelf());
}

// The targets lie 5 above the visitor, so height is left out of the distance. On the ground they
// are 0.2 and 0.19 away, and only the nearer one counts as reached.
TEST_F(SeatVisuals, QueueReadinessIsStrictlyBelowTwentyCentimetres) {
    ClientAIController& v = Dressed();
    v.transform().SetPosition(Vector3(1, 0, 1));
    EXPECT_FALSE(v.ReadyToNextStateInQueue(Vector3(1.2f, 5, 1)));
    EXPECT_TRUE(v.ReadyToNextStateInQueue(Vector3(1.19f, 5, 1)));
}

TEST_F(HallFixture, SeatLayoutMovesMarkersAndSwitchesOffTheRest) {
    CinemaHallController& hall = Hall("Hall", Row(12));
    Halls({&hall});
    // Builds a root with seats at (i, 2, 9). Height 2 differs from the markers' 0, so a copied
    // height would be noticed.
    auto layout = [&](const std::string& name, int seats) -> GameObject& {
        GameObject& root = GameObject::Create(name);
        for (int i = 0; i < seats; ++i) {
            GameObject& seat = GameObject::Create("Seat_" + std::to_string(i), &root.transform());
            seat.transform().SetPosition(Vector3(static_cast<float>(i), 2.0f, 9.0f));
        }
        GameObject::Create("Stairs", &root.transform()); // not a seat
        return root;
    };
    GameObject& small = layout("Small", 8);
    GameObject& large = layout("Large", 12);
    Frames(1);
    EXPECT_EQ(hall.SeatCount(), 12);

    GameObject& upgrade = GameObject::Create("Upgrade");
    // The layout is applied on activation, so hall and seats have to be set first. The seat count
    // then changes with no frame in between.
    upgrade.SetActive(false);
    auto& seatsUpgrade = upgrade.AddComponent<CinemaHallSeatsUpgrades>();
    seatsUpgrade.cinemaHallController = &hall;
    seatsUpgrade.seats = &small;
    upgrade.SetActive(true);
    EXPECT_EQ(hall.SeatCount(), 8);
    // Index 8 is the first marker past the eight seats. It can still be looked up, only switched
    // off, so a larger layout can use it again.
    EXPECT_FALSE(hall.GetSeatPosition(8)->gameObject().activeSelf());
    const Vector3 moved = hall.GetSeatPosition(3)->position();
    EXPECT_FLOAT_EQ(moved.x, 3.0f);
    EXPECT_FLOAT_EQ(moved.z, 9.0f);
    EXPECT_FLOAT_EQ(moved.y, 0.0f) << "markers keep their height";

    // Switching off and on applies the second layout. Going from 8 to 12 seats must bring markers
    // 8 to 11 back on, not just move them.
    upgrade.SetActive(false);
    seatsUpgrade.seats = &large;
    upgrade.SetActive(true);
    EXPECT_EQ(hall.SeatCount(), 12);
    EXPECT_TRUE(hall.GetSeatPosition(11)->gameObject().activeSelf());
}

TEST_F(HallFixture, CleaningSpotsDecideTheCleanedFlag) {
    CinemaHallController& hall = Hall("Hall", Row(2));
    GameObject& go = GameObject::Create("Cleaning");
    go.SetActive(false);
    auto& handler = go.AddComponent<CleaningHandler>();
    handler.cinemaController = &hall;
    std::vector<CleaningZone*> spots;
    for (int i = 0; i < 2; ++i) {
        GameObject& spot = GameObject::Create("Spot" + std::to_string(i));
        spots.push_back(&spot.AddComponent<CleaningZone>());
        // List order gives the index for SetZoneDirty and decides which dirty spot GetDityZone
        // returns first.
        handler.cleaningZones.emplace_back(spots.back());
    }
    go.SetActive(true);
    Frames(1);
    handler.SetZoneDirty(0, true);
    handler.SetZoneDirty(1, true);
    handler.SetZoneDirty(5, true); // past the list: ignored
    EXPECT_FALSE(hall.Cleaned());
    EXPECT_EQ(handler.GetDityZone(), spots[0]);
    // Cleaned on the spot itself, not through the handler, so the change has to travel from the
    // spot to the hall.
    spots[0]->_SetCleanStatus(true);
    EXPECT_FALSE(hall.Cleaned()) << "one spot is still dirty";
    EXPECT_EQ(handler.GetDityZone(), spots[1]);
    spots[1]->_SetCleanStatus(true);
    EXPECT_TRUE(hall.Cleaned());
    EXPECT_EQ(handler.GetDityZone(), nullptr);
}

TEST_F(HallFixture, TipVolumeMovesOnOnlyWatchedStatesAndNeverCars) {
    GameObject& go = GameObject::Create("Tips");
    auto& tips = go.AddComponent<GetTipsAfterCinemaHall>();
    tips.checkClientState = ClientState::WalkToExitWithTips;
    tips.setClientState = ClientState::WalkToExit;
    int checks = 0;
    tips.OnClientCheck.AddListener([&] { ++checks; });
    ClientAIController& walker = Visitor("Walker", Vector3(0, 0, 0));
    ClientAIController& car = Visitor("Car", Vector3(2, 0, 0), NPCType::ClientCar);
    ClientAIController& other = Visitor("Other", Vector3(4, 0, 0));
    Frames(1);
    // Written to the field, not through SetClientState, so the states are in place without
    // whatever entering them would start.
    walker.curClientState = car.curClientState = ClientState::WalkToExitWithTips;
    other.curClientState = ClientState::WalkToBar;
    tips.OnTriggerEnter(*walker.curCollider);
    tips.OnTriggerEnter(*car.curCollider);
    tips.OnTriggerEnter(*other.curCollider);
    EXPECT_EQ(walker.curClientState, ClientState::WalkToExit);
    EXPECT_EQ(car.curClientState, ClientState::WalkToExitWithTips) << "car visitors keep their state";
    EXPECT_EQ(other.curClientState, ClientState::WalkToBar);
    // Two of the three entries raise the event but only one changes a state, so the count is not
    // the number of visitors moved on.
    EXPECT_EQ(checks, 2);
}

} // namespace
} // namespace venue_test

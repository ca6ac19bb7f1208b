// Which hall a served visitor is seated in, and when the halls count as having room.

#include "tests/game/venue/HallFixture.h"

#include "game/events/EventsTypes.h"
#include "game/events/GC_TargetScenePoint.h"
#include "platform/core/Debug.h"
#include "platform/level/LevelLoader.h"

namespace venue_test {
namespace {

// One hall of a case, filled by position in the case list, so the field order matters. {6, 0,
// true, false} is six seats, nobody seated, bought and not cleaned; fields left out keep their
// defaults, so {4, 0} is a bought, clean hall with no show.
struct HallSetup {
    int seats = 4;
    // Visitors put into the hall before the choice; equal to seats means a full hall, as in {4,
    // 4}.
    int taken = 0;
    bool purchased = true;
    bool cleaned = true;
    bool inShow = false;
};

// The order of halls is the order they are listed in the manager, and it matters: a tie goes to
// the earlier hall, and the first hall is judged differently from later ones.
struct SeatChoiceCase {
    // Also becomes the end of the test's name, so it must be unique and hold letters, digits or
    // underscores.
    const char* name;
    std::vector<HallSetup> halls;
    int expectedHall; // -1: no seat
};

class HallSeatChoice : public HallFixture, public ::testing::WithParamInterface<SeatChoiceCase> {
protected:
    // Bare visitors are enough to take seats: the halls only count them.
    ClientAIController& Sitter(const std::string& name) {
        GameObject& go = GameObject::Create(name);
        return go.AddComponent<ClientAIController>();
    }
};

// Builds the halls of the case, lets the manager place one newcomer, then checks the seat handed
// out, the visitor's own record of it and that the other halls are untouched.
TEST_P(HallSeatChoice, ChoosesTheHallAndSeatsTheVisitor) {
    const SeatChoiceCase& c = GetParam();
    // Kept in the order of c.halls, so expectedHall indexes this list too.
    std::vector<CinemaHallController*> halls;
    for (size_t h = 0; h < c.halls.size(); ++h) {
        const HallSetup& setup = c.halls[h];
        // The second Row argument is 0 for hall 0 and 4 for hall 1, so that two halls do not get
        // the same row and a seat position tells them apart.
        CinemaHallController& hall =
            Hall("Hall" + std::to_string(h), Row(setup.seats, 4.0f * static_cast<float>(h)), setup.purchased,
                 setup.cleaned);
        // Fills the client list directly, so the starting count does not depend on the choice
        // being tested.
        for (int i = 0; i < setup.taken; ++i)
            hall.clients.emplace_back(&Sitter("Seated" + std::to_string(h) + "_" + std::to_string(i)));
        // Raises just the flag. In OnlyHallInShow three of four seats are empty, so the refusal
        // there must come from the show.
        hall.sessionInProcess = setup.inShow;
        halls.push_back(&hall);
    }
    auto& manager = GameObject::Create("Halls").AddComponent<CinemaHallsManager>();
    for (CinemaHallController* h : halls)
        manager.cinemaHallControllers.emplace_back(h);

    ClientAIController& visitor = Sitter("Newcomer");
    // The count before the choice is also the index of the next seat: with one visitor already in
    // hall 1 (FirstFullSecondFree), the newcomer must get seat 1.
    std::vector<size_t> before;
    for (CinemaHallController* h : halls)
        before.push_back(h->clients.size());

    // This is more than a query: it also adds the visitor to the chosen hall, which is why the
    // counts are taken first.
    engine::Transform* seat = manager.GetFreeSeatPosition(&visitor.gameObject());
    if (c.expectedHall < 0) {
        EXPECT_EQ(seat, nullptr);
        // A refused visitor must not be counted in any hall.
        for (size_t h = 0; h < halls.size(); ++h)
            EXPECT_EQ(halls[h]->clients.size(), before[h]) << "hall " << h;
        // Leaving here keeps an expectedHall of -1 from being cast to an index below.
        return;
    }
    ASSERT_NE(seat, nullptr);
    CinemaHallController& chosen = *halls[static_cast<size_t>(c.expectedHall)];
    EXPECT_EQ(seat, chosen.GetSeatPosition(static_cast<int>(before[static_cast<size_t>(c.expectedHall)])));
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(chosen.clients.empty());
    EXPECT_EQ(chosen.clients.back().get(), &visitor);
    // The visitor knows its seat position as soon as it is chosen, before taking a step.
    EXPECT_TRUE(visitor.CurSitPosition == seat->position());
    for (size_t h = 0; h < halls.size(); ++h) {
        if (static_cast<int>(h) != c.expectedHall) {
            EXPECT_EQ(halls[h]->clients.size(), before[h]) << "hall " << h;
        }
    }
}

// The not cleaned pair shows how position matters: a first hall with 6 seats that is not cleaned
// still beats a clean one with 3, while the same hall listed second loses. Being bought counts in
// both places. Free seats are compared, not total seats: 4 against 5 gives hall 1.
INSTANTIATE_TEST_SUITE_P(
    Halls, HallSeatChoice,
    ::testing::Values(SeatChoiceCase{"TieKeepsTheFirst", {{4, 0}, {4, 0}}, 0},
                      SeatChoiceCase{"MoreFreeSeatsWin", {{4, 0}, {5, 0}}, 1},
                      SeatChoiceCase{"FirstNotCleanedStillCandidate", {{6, 0, true, false}, {3, 0}}, 0},
                      SeatChoiceCase{"LaterNotCleanedNeverChosen", {{3, 0}, {6, 0, true, false}}, 0},
                      SeatChoiceCase{"LaterNotBoughtNeverChosen", {{3, 0}, {6, 0, false}}, 0},
                      SeatChoiceCase{"FirstFullSecondFree", {{4, 4}, {4, 1}}, 1},
                      SeatChoiceCase{"FirstNotBoughtSecondFree", {{4, 0, false}, {2, 0}}, 1},
                      SeatChoiceCase{"NoHallBought", {{4, 0, false}, {4, 0, false}}, -1},
                      SeatChoiceCase{"AllFull", {{2, 2}, {3, 3}}, -1},
                      SeatChoiceCase{"OnlyHallInShow", {{4, 1, true, true, true}}, -1},
                      SeatChoiceCase{"FirstInShowSecondFree", {{4, 1, true, true, true}, {2, 0}}, 1}),
    [](const ::testing::TestParamInfo<SeatChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(HallFixture, NoHallListedGivesNoSeatAndSaysSo) {
    auto& manager = GameObject::Create("Halls").AddComponent<CinemaHallsManager>();
    GameObject& visitor = GameObject::Create("Visitor");
    // With this component present, the null result can only be due to the empty hall list, not to
    // an unfit visitor.
    visitor.AddComponent<ClientAIController>();
    engine::LogCapture log;
    EXPECT_EQ(manager.GetFreeSeatPosition(&visitor), nullptr);
    EXPECT_TRUE(log.ContainsFragment("no cinema halls listed"));
    EXPECT_FALSE(manager.CheckFreeSeatsInCinemaHall());
    EXPECT_FALSE(manager.CheckCleanedCinemaHall());
}

TEST_F(HallFixture, OnlyActiveMarkersAreSeatsAndTheLastOneStartsTheWatch) {
    // Twelve markers with two of them inactive leave 12 - 2 = 10 seats.
    CinemaHallController& hall = Hall("Hall", Row(12), true, true, 2);
    Halls({&hall});
    Frames(1);
    EXPECT_EQ(hall.SeatCount(), 10);
    EXPECT_EQ(hall.GetCountFreeSeats(), 10);
    // Room is checked before each visitor, so it must hold for i = 0 to 9 and be gone once the
    // tenth is placed.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(hall.CheckFreeSeats()) << i;
        ClientAIController& v = Visitor("V" + std::to_string(i), Vector3(0, 0, -4));
        ASSERT_NE(CinemaHallsManager::instance->GetFreeSeatPosition(&v.gameObject()), nullptr) << i;
    }
    EXPECT_FALSE(hall.CheckFreeSeats());
    EXPECT_EQ(
        CinemaHallsManager::instance->GetFreeSeatPosition(&Visitor("V10", Vector3(0, 0, -4)).gameObject()),
        nullptr);
    // Nobody walks to a seat here, so the watch ends at once and the ready check polls.
    Frames(2);
    // Two separate flags: the full hall turns on the polling, while readiness waits for the
    // visitors to sit.
    EXPECT_TRUE(hall.checkToStartSession);
    EXPECT_FALSE(hall.readyToStartSession) << "nobody sits yet";
}

// Being bought and being cleaned must hold for the same hall; one hall with each does not add up
// to a cleaned hall.
TEST_F(HallFixture, CleanedAndFreeSeatQueriesFollowTheFlags) {
    CinemaHallController& a = Hall("A", Row(2), true, false);
    CinemaHallController& b = Hall("B", Row(2), false, true);
    CinemaHallsManager& halls = Halls({&a, &b});
    EXPECT_FALSE(halls.CheckCleanedCinemaHall()) << "A is not cleaned, B is not bought";
    EXPECT_TRUE(halls.CheckFreeSeatsInCinemaHall()) << "A has room; cleaning does not matter here";
    b.PlayerPurchase();
    EXPECT_TRUE(halls.CheckCleanedCinemaHall());
    // Now A lacks both flags and B lacks cleaning, so no hall qualifies.
    a.SetPurchased(false);
    b.SetCleaned(false);
    EXPECT_FALSE(halls.CheckCleanedCinemaHall());
}

TEST_F(HallFixture, OutdoorRegistryKeepsTheIndoorInstance) {
    CinemaHallController& indoorHall = Hall("Indoor", Row(2));
    CinemaHallController& outdoorHall = Hall("Outdoor", Row(2));
    CinemaHallsManager& indoor = Halls({&indoorHall});
    // Created after the indoor manager, so that it would show if the outdoor one replaced the
    // indoor instance.
    auto& outdoor = GameObject::Create("Outdoor").AddComponent<OutdoorCinemaHallsManager>();
    outdoor.cinemaHallControllers.emplace_back(&outdoorHall);
    Frames(1);
    EXPECT_EQ(CinemaHallsManager::instance.get(), &indoor);
    EXPECT_EQ(OutdoorCinemaHallsManager::instance.get(), &outdoor);
}

TEST_F(HallFixture, CapacityPanelShowsVisitorsOverSeats) {
    CinemaHallController& hall = Hall("Hall", Row(12));
    GameObject& label = GameObject::Create("Label");
    hall.screenCapapcityFillAmountCountUI = &label.AddComponent<engine::Text>();
    GameObject& fill = GameObject::Create("Fill");
    hall.screenCapapcityFillAmountUI = &fill.AddComponent<engine::Image>();
    CinemaHallsManager& halls = Halls({&hall});
    Frames(1);
    for (int i = 0; i < 7; ++i)
        halls.GetFreeSeatPosition(&Visitor("V" + std::to_string(i), Vector3(0, 0, -4)).gameObject());
    EXPECT_EQ(hall.screenCapapcityFillAmountCountUI->text, "7/12");
    EXPECT_NEAR(hall.screenCapapcityFillAmountUI->fillAmount(), 7.0f / 12.0f, 1e-6f);
    // One call takes out one visitor, 7 to 6, and the text follows within the call, as no frame
    // runs in between.
    hall.RemoveClients();
    EXPECT_EQ(hall.screenCapapcityFillAmountCountUI->text, "6/12");
}

// Both an object without a visitor component and a null are turned away with false and one warning
// each, which makes two.
TEST_F(HallFixture, AddingSomethingThatIsNoVisitorIsRefused) {
    CinemaHallController& hall = Hall("Hall", Row(2));
    GameObject& box = GameObject::Create("Box");
    engine::LogCapture log;
    EXPECT_FALSE(hall.AddClients(&box));
    EXPECT_FALSE(hall.AddClients(static_cast<engine::GameObject*>(nullptr)));
    EXPECT_TRUE(hall.clients.empty());
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 2);
}

TEST_F(HallFixture, TargetPointsByHallThenTheFirstList) {
    auto point = [](const std::string& name, GC_EventNames event) -> GC_TargetScenePoint* {
        auto& p = GameObject::Create(name).AddComponent<GC_TargetScenePoint>();
        p.eventName = event;
        return &p;
    };
    CinemaHallController& open = Hall("Open", Row(2));
    CinemaHallController& closed = Hall("Closed", Row(2), false);
    GC_TargetScenePoint* inOpen = point("InOpen", GC_EventNames::PopcornFights);
    GC_TargetScenePoint* alienInOpen = point("AlienInOpen", GC_EventNames::AlienAttack);
    GC_TargetScenePoint* inClosed = point("InClosed", GC_EventNames::SkatingKids);
    GC_TargetScenePoint* outside = point("Outside", GC_EventNames::AlienAttack);
    open.SetPoint(inOpen);
    open.SetPoint(alienInOpen);
    closed.SetPoint(inClosed);
    // The closed hall is listed first although it was created second, so the results below show
    // that list order counts.
    CinemaHallsManager& halls = Halls({&closed, &open});
    halls.SetFirstPoint(outside);

    using List = std::vector<GC_TargetScenePoint*>;
    // Points of halls not bought are skipped, a hall's points keep the order they were set in, and
    // the first list comes last. The parentheses keep the macro from splitting the braces at their
    // commas.
    EXPECT_EQ(halls.GetReachableTargetScenePoints(), (List{inOpen, alienInOpen, outside}));
    EXPECT_EQ(halls.GetAllTargetScenePoints(), (List{inClosed, inOpen, alienInOpen, outside}));
    // Of the three reachable points the two AlienAttack ones drop out.
    EXPECT_EQ(halls.GetReachableTargetScenePointsForHiddenObjects(), (List{inOpen}));
    EXPECT_TRUE(halls.HasFirstPointByType(GC_EventNames::AlienAttack));
    EXPECT_FALSE(halls.HasFirstPointByType(GC_EventNames::PopcornFights));
    EXPECT_TRUE(halls.HasCinemaHallPointsByType(GC_EventNames::SkatingKids)) << "bought or not";
    EXPECT_FALSE(halls.HasCinemaHallPointsByType(GC_EventNames::None));
}

TEST_F(HallFixture, TargetPointsComeFromLevelData) {
    // The loader finds component types by name, so they must be registered before the level is
    // loaded.
    RegisterEventsTypes();
    std::string error;
    std::unordered_map<std::string, GameObject*> ids;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
      {"id": "centre", "name": "Centre"}, {"id": "p0", "name": "P0"}, {"id": "p1", "name": "P1"},
      {"id": "spot", "name": "Spot", "components": [{"type": "GC_TargetScenePoint", "fields": {
         "eventName": "SkatingKids", "targetScenePoint": {"$ref": "centre"},
         "pathScenePoints": [{"$ref": "p1"}, {"$ref": "p0"}]}}]}]})",
                                                  "fixture", error, &ids))
        << error;
    const auto* spot = ids.at("spot")->GetComponent<GC_TargetScenePoint>();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->eventName, GC_EventNames::SkatingKids);
    EXPECT_EQ(spot->targetScenePoint.get(), &ids.at("centre")->transform());
    ASSERT_EQ(spot->pathScenePoints.size(), 2u);
    // The path names p1 before p0, the reverse of their creation, so this shows that the order in
    // the level data is kept.
    EXPECT_EQ(spot->pathScenePoints[0].get(), &ids.at("p1")->transform());
}

} // namespace
} // namespace venue_test

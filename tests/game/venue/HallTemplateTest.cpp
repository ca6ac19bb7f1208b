// The shipped hall template as a level places it: its wiring alone takes four visitors from their
// seats through a show started by the reels to the exit, with trash in its bin.

#include "tests/game/venue/HallFixture.h"

#include "game/GameTypes.h"
#include "platform/level/LevelLoader.h"

#include <algorithm>
#include <unordered_map>

namespace venue_test {
namespace {

// Unlike the show test, nothing inside the hall is built by hand here. The level names the
// template, and projector, reels and bin are then looked up from the hall.
class HallTemplate : public HallFixture {
protected:
    // The game types must be registered before the level is read. A failed load leaves only this
    // method, so the test has to check HasFatalFailure before it uses ids_.
    void Load() {
        RegisterGameTypes();
        const std::string level = R"({"objects": [
            {"id": "hall", "name": "CinemaHall_1", "template": "CinemaHall", "transform": {"position": [0, 0, 4]}},
            {"id": "halls", "name": "CinemaHallsManager", "components": [
                {"type": "CinemaHallsManager", "fields": {"cinemaHallControllers": [{"$ref": "hall"}]}}]}
        ]})";
        std::string error;
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(level, "hall template fixture", error, &ids_)) << error;
        Exit(Vector3(12, 0, -12));
        Frames(2);
    }
    // Maps the ids written in the level to the objects made for them.
    std::unordered_map<std::string, GameObject*> ids_;
};

TEST_F(HallTemplate, RunsAShowFromItsOwnWiring) {
    Load();
    ASSERT_FALSE(HasFatalFailure());
    auto* hall = ids_.at("hall")->GetComponent<CinemaHallController>();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->SeatCount(), 4);
    // Each link of the wiring is checked before it is followed, so a broken template stops the
    // test at the missing link.
    auto* projector = hall->GetComponentInChildren<Projector>();
    ASSERT_NE(projector, nullptr);
    ASSERT_EQ(projector->cinemaController.get(), hall);
    ItemReceiver* reels = projector->GetFilmReelsReceiver();
    ASSERT_NE(reels, nullptr);
    ASSERT_NE(hall->myTrashBin.get(), nullptr);
    ItemGiver* bin = hall->myTrashBin->itemGiver.get();
    ASSERT_NE(bin, nullptr);

    std::vector<ClientAIController*> visitors;
    for (int i = 0; i < 4; ++i) {
        visitors.push_back(&Visitor("V" + std::to_string(i), Vector3(-4.5f + 3.0f * i, 0, -6)));
    }
    Frames(1);
    for (ClientAIController* v : visitors)
        ASSERT_TRUE(SendToSeat(*CinemaHallsManager::instance, *v));
    ASSERT_TRUE(Until([&] { return projector->clientsReady; }, 60 * 30));
    EXPECT_FALSE(hall->SessionInProcess());

    // Nothing but the reels is touched, so a start proves that their notice is wired to the
    // projector and on to the hall.
    Fill(reels);
    ASSERT_TRUE(hall->SessionInProcess()) << "the reels' full notice starts the show";
    EXPECT_FALSE(reels->gameObject().activeSelf());
    // The limit is the show's length plus two seconds. Three pauses of about 0.15 s, or 0.45 s,
    // are needed for the visitors to leave, so it is ample.
    ASSERT_TRUE(Until([&] { return !hall->SessionInProcess(); },
                      static_cast<int>((hall->durationSession + 2.0f) / kFrame)));
    EXPECT_TRUE(reels->gameObject().activeSelf()) << "the show's end asks for reels again";
    ASSERT_TRUE(Until([&] { return bin->curAmount == 4; }, 60 * 3));
    EXPECT_TRUE(Until(
        [&] {
            return std::none_of(visitors.begin(), visitors.end(),
                                [](ClientAIController* v) { return v->gameObject().activeSelf(); });
        },
        60 * 20));
}

} // namespace
} // namespace venue_test

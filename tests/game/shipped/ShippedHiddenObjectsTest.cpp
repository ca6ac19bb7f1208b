// The hunt in every shipped cinema: its places lie in the first hall on the walkable mesh, and a
// search placed there is found by walking the player onto the object.

#include "tests/game/shipped/ShippedGame.h"

#include "game/events/GC_TargetScenePoint.h"
#include "game/events/HiddenObject.h"
#include "game/events/HiddenObjectsController.h"
#include "game/player/PlayerController.h"
#include "game/venue/CinemaHallsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

using shippedtest::ShippedGame;

namespace {

// The parameter is the level's scene name.
class EveryCinemaHunt : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryCinemaHunt, ItsPlacesAreReachableAndASearchThereIsFound) {
    ShippedGame game;
    game.EnterFirstCinema();
    // Wrapped in a string so that the text is compared and not two pointers. Level_1 is already
    // open after EnterFirstCinema and needs no second load.
    if (std::string(GetParam()) != "Level_1") {
        engine::SceneManager::LoadScene(GetParam());
        game.engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == GetParam(); },
                             60 * 4);
        game.engine.RunRealSeconds(2.0f);
    }
    ASSERT_TRUE(HiddenObjectsController::instance);
    HiddenObjectsController& hunt = *HiddenObjectsController::instance;
    ASSERT_TRUE(CinemaHallsManager::instance);
    const auto places = CinemaHallsManager::instance->GetReachableTargetScenePointsForHiddenObjects();
    ASSERT_GE(places.size(), 2u);
    ASSERT_TRUE(PlayerController::instance);
    engine::GameObject& player = PlayerController::instance->gameObject();
    for (const GC_TargetScenePoint* place : places) {
        for (const auto& point : place->pathScenePoints) {
            // Stops here on a null point because it is read just below; an unreachable point only
            // records a failure, so one run lists them all.
            ASSERT_TRUE(point);
            engine::NavMeshPath path;
            // Both conditions count: a path may be found and still end short of its goal, and only
            // a complete one reaches the point. Routes start where the player stands after
            // loading.
            EXPECT_TRUE(engine::NavMesh::CalculatePath(player.transform().position(), point->position(),
                                                       engine::NavMesh::AllAreas, path) &&
                        path.status == engine::NavMeshPathStatus::Complete)
                << place->gameObject().name() << " / " << point->gameObject().name();
        }
    }

    int found = 0;
    // Added before the search starts, so no find can be missed.
    hunt.OnHiddenObjectFound.AddListener([&found](int) { ++found; });
    hunt.StartSearch();
    ASSERT_TRUE(hunt.IsSearching());
    ASSERT_TRUE(hunt._currentHiddenObject);
    const engine::Vector3 at = hunt._currentHiddenObject->transform().position();
    // The player is set down on the object instead of walked there, agent first where there is
    // one. The find itself is left to the running game.
    if (auto* agent = player.GetComponent<engine::NavMeshAgent>()) agent->Warp(at);
    player.transform().SetPosition(at);
    game.engine.RunUntil([&found] { return found > 0; }, 60 * 3);
    EXPECT_EQ(found, 1);
    // The end of the search is checked a little after the find, when the hunt should have let go
    // of its object as well.
    game.engine.RunRealSeconds(1.5f);
    EXPECT_FALSE(hunt.IsSearching());
    EXPECT_FALSE(hunt._currentHiddenObject);
}

// Each name becomes a test of its own with a freshly booted game; a further cinema is covered only
// once it is listed here.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryCinemaHunt, ::testing::Values("Level_1", "Level_2", "Level_3"));

} // namespace

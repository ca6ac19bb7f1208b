// Level_1's side roads as shipped: the standing area, restrooms, photobooths and coffee point exist,
// are wired to the hand-overs and take visitors from the start (coffee once bought).

#include "game/venue/BarFreeAreaController.h"
#include "game/venue/CinemaHallsEmotionsPopUp.h"
#include "game/venue/ClientEmotionsManager.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/RestroomController.h"
#include "platform/core/GameObject.h"
#include "tests/game/shipped/ShippedGame.h"

namespace shippedtest {
namespace {

TEST(ShippedSideRoads, Level1HasItsSideRoadsWired) {
    ShippedGame game("side-roads");
    game.EnterFirstCinema();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");

    BarFreeAreaController* area = BarFreeAreaController::instance.get();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->CheckFreeSlotInArea());
    EXPECT_EQ(area->OnCheckReady.persistentCalls().size(), 1u);

    RestroomQueueManager* restroomLine = RestroomQueueManager::instance.get();
    ASSERT_NE(restroomLine, nullptr);
    EXPECT_TRUE(restroomLine->CheckFreeSlotInQueues()) << "the halls' exit routing reaches it";
    ASSERT_NE(RestroomController::instance.get(), nullptr);
    EXPECT_TRUE(RestroomController::instance->CheckFreeSeats());
    EXPECT_EQ(restroomLine->queueControllers[0]->OnWork.persistentCalls().size(), 1u);

    ASSERT_NE(PhotoboothsQueueManager::instance.get(), nullptr);
    ASSERT_NE(PhotoboothsController::instance.get(), nullptr);
    EXPECT_TRUE(PhotoboothsController::instance->CheckFreeSeats());

    ASSERT_NE(CoffeeController::instance.get(), nullptr);
    EXPECT_FALSE(CoffeeController::instance->CheckFreeSeats()) << "not bought yet";
    ASSERT_NE(CoffeeQueueManager::instance.get(), nullptr);
    EXPECT_FALSE(CoffeeQueueManager::instance->CheckFreeSlotInQueues())
        << "newcomers still go to the ticket desks";
    EXPECT_NE(static_cast<PhotoboothsController*>(CoffeeController::instance.get()),
              PhotoboothsController::instance.get());
}

TEST(ShippedSideRoads, EveryCinemaHasItsMoodManagerSliderAndPopUp) {
    ShippedGame game("moods");
    game.EnterFirstCinema();
    ClientEmotionsManager* moods = ClientEmotionsManager::instance.get();
    ASSERT_NE(moods, nullptr);
    EXPECT_TRUE(moods->emotionsPrefab);
    EXPECT_TRUE(moods->cinemaHallsEmotionsSlider);
    ASSERT_TRUE(moods->cinemaHallsEmotionsPopUp);
    EXPECT_FALSE(moods->cinemaHallsEmotionsPopUp->IsShown());
    EXPECT_EQ(moods->GetEmotionLevel(), 100) << "not rebuilt yet";
    EXPECT_TRUE(moods->links.empty());
}

} // namespace
} // namespace shippedtest

// Level_3's drive-in road as shipped: car visitors from the booth to the outdoor hall, and once the
// drive-in popcorn stand is built, by way of the stand, carrying popcorn into the hall.

#include "tests/game/shipped/ShippedGame.h"

#include "game/player/BuildingZone.h"
#include "game/ui/Locale.h"
#include "game/venue/BarFreeAreaController.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "platform/core/GameObject.h"

#include <string>

namespace shippedtest {
namespace {

class ShippedOutdoorRoad : public ::testing::Test {
protected:
    ShippedOutdoorRoad() : game_("outdoor-road") {
        game_.EnterFirstCinema();
        engine::SceneManager::LoadScene("Level_3");
        game_.engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Level_3"; },
                              60 * 4);
        game_.engine.RunRealSeconds(2.0f);
    }

    QueueController* Counter(const char* name) {
        engine::GameObject* go = shippedtest::ShippedGame::Find(name);
        return go ? go->GetComponent<QueueController>() : nullptr;
    }
    // The first car that has parked in the outdoor hall, or null.
    static const ClientAIController* Parked(const CinemaHallController& hall) {
        for (const auto& client : hall.clients)
            if (client && client->curClientState == ClientState::InCinemaWait) return client.get();
        return nullptr;
    }

    ShippedGame game_;
};

TEST_F(ShippedOutdoorRoad, CarsGoByThePopcornStandOnceItIsBuilt) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Level_3");
    QueueController* booth = Counter("TicketBooth_Cars");
    ASSERT_NE(booth, nullptr);
    ASSERT_NE(OutdoorBarQueueManager::instance.get(), nullptr);
    ASSERT_NE(OutdoorPopcornController::instance.get(), nullptr);
    EXPECT_FALSE(OutdoorBarQueueManager::instance->CheckPurchasedAnyQueues())
        << "the stand waits for its zone";
    ASSERT_NE(OutdoorCinemaHallsManager::instance.get(), nullptr);
    CinemaHallController* hall = OutdoorCinemaHallsManager::instance->cinemaHallControllers.front().get();
    ASSERT_NE(hall, nullptr);

    BuildingZone* zone = shippedtest::ShippedGame::Find("Zone_OutdoorPopcorn")->GetComponent<BuildingZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(Locale::TranslatedText(zone->localizedStringNumber), "Drive-in popcorn stand");
    zone->Build(false);
    game_.engine.RunRealSeconds(1.0f);
    QueueController* stand = Counter("OutdoorPopcornStand");
    ASSERT_NE(stand, nullptr);
    ASSERT_TRUE(stand->purchased);
    EXPECT_TRUE(OutdoorBarQueueManager::instance->CheckPurchasedAnyQueues());

    // The player works the booth: the served car drives on to the stand, not to the hall.
    booth->PlayerStartWork();
    game_.engine.RunUntil([stand] { return !stand->clientsQueue.empty(); }, 60 * 60);
    ASSERT_FALSE(stand->clientsQueue.empty()) << "no car came to the popcorn stand";
    const auto* car = stand->clientsQueue.front()->GetComponent<ClientAIController>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->npcType, NPCType::ClientCar);
    EXPECT_EQ(car->curClientState, ClientState::ToBar_Outdoor);
    EXPECT_EQ(Parked(*hall), nullptr) << "a car skipped the stand";

    // Served at the stand, it parks in the outdoor hall with its popcorn.
    stand->PlayerStartWork();
    game_.engine.RunUntil([hall] { return Parked(*hall) != nullptr; }, 60 * 60);
    const ClientAIController* parked = Parked(*hall);
    ASSERT_NE(parked, nullptr) << "no car parked after the stand";
    EXPECT_EQ(parked->carryType, ProjectileType::Popcorn);
}

} // namespace
} // namespace shippedtest

// Level_1's side roads as shipped: the standing area, restrooms, photobooths and coffee point exist,
// are wired to the hand-overs and take visitors from the start (coffee once bought).

#include "game/player/BuildingZone.h"
#include "game/player/ItemReceiver.h"
#include "game/state/CashStack.h"
#include "game/state/EconomicManager.h"
#include "game/ui/Locale.h"
#include "game/venue/BarFreeAreaController.h"
#include "game/venue/CinemaHallsEmotionsPopUp.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsManager.h"
#include "game/venue/ClientEmotionsUI.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/RestroomController.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "tests/game/shipped/ShippedGame.h"
#include "tools/debug/DebugManager.h"

namespace shippedtest {
namespace {

// A visitor from the pool, put down at `at` and, once it stands on the mesh, sent on towards the
// photobooths.
ClientAIController* PhotoboothVisitor(ShippedGame& game, const engine::Vector3& at) {
    NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get();
    if (!pool) return nullptr;
    engine::GameObject* go = pool->GetObjectFromPool(NPCType::Client, at, engine::Quaternion());
    ClientAIController* client = go ? go->GetComponent<ClientAIController>() : nullptr;
    if (!client) return nullptr;
    game.engine.RunUntil([client] { return client->Agent() && client->Agent()->isOnNavMesh(); }, 30);
    client->StopAllCoroutines(); // whatever the pool's hand-out started (a full ticket line sends it out)
    client->SetClientState(ClientState::WalkToPhotobooths);
    return client;
}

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

    // The coffee point waits for its building zone, so newcomers still go to the ticket desks.
    EXPECT_EQ(CoffeeController::instance.get(), nullptr);
    ASSERT_NE(CoffeeQueueManager::instance.get(), nullptr);
    EXPECT_FALSE(CoffeeQueueManager::instance->CheckFreeSlotInQueues());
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

TEST(ShippedSideRoads, PhotoboothStaysUseUpThePaperUntilThePlayerBringsMore) {
    ShippedGame game("photo-paper");
    game.EnterFirstCinema();
    PhotoboothsController* booths = PhotoboothsController::instance.get();
    ASSERT_NE(booths, nullptr);
    ItemReceiver* paper = booths->itemReceiver.get();
    ASSERT_NE(paper, nullptr);
    ASSERT_EQ(paper->itemType, ItemType::Photos);
    const int stock = paper->curAmount;
    ASSERT_GT(stock, 0);

    // Each stay takes one sheet; the visitor leaves with tips.
    for (int stay = 1; stay <= stock; ++stay) {
        ClientAIController* client = PhotoboothVisitor(game, engine::Vector3(15, 0, -6));
        ASSERT_NE(client, nullptr);
        game.engine.RunUntil([client] { return client->curClientState == ClientState::WalkToExitWithTips; },
                             60 * 20);
        ASSERT_EQ(client->curClientState, ClientState::WalkToExitWithTips) << "stay " << stay;
        EXPECT_EQ(paper->curAmount, stock - stay) << "stay " << stay;
    }
    EXPECT_FALSE(booths->CheckFreeSeats()) << "no paper, no photos";

    // The player carries paper from the stock: the booths open again, every cabin clean.
    engine::GameObject* storage = shippedtest::ShippedGame::Find("PhotoPaperStorage");
    ASSERT_NE(storage, nullptr);
    ASSERT_TRUE(paper->TryReceive(*storage));
    EXPECT_TRUE(booths->CheckFreeSeats());
    for (size_t i = 0; i < booths->clients.size(); ++i)
        EXPECT_TRUE(booths->clientCleanedPositions[i]) << "cabin " << i;
}

TEST(ShippedSideRoads, TheCoffeePointIsBoughtAtItsZoneAndTakesPartOfTheNewcomers) {
    ShippedGame game("coffee");
    game.EnterFirstCinema();
    engine::GameObject* zoneObject = shippedtest::ShippedGame::Find("Zone_CoffeePoint");
    ASSERT_NE(zoneObject, nullptr);
    BuildingZone* zone = zoneObject->GetComponent<BuildingZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(Locale::TranslatedText(zone->localizedStringNumber), "Coffee point");
    EXPECT_FALSE(shippedtest::ShippedGame::Find("CoffeeCounter")->activeSelf());

    zone->Build(false);
    game.engine.RunRealSeconds(1.0f);
    // Someone sells tickets, so newcomers keep coming.
    TicketsQueueManager::instance->queueControllers.front()->PlayerStartWork();
    CoffeeController* tables = CoffeeController::instance.get();
    ASSERT_NE(tables, nullptr) << "the tables come with the zone";
    EXPECT_TRUE(tables->Purchased());
    EXPECT_TRUE(tables->CheckFreeSeats());
    QueueController* counter = CoffeeQueueManager::instance->queueControllers.front().get();
    ASSERT_TRUE(counter->purchased);

    // Newcomers fill the coffee line first; the rest still queue for tickets, and coffee pays.
    auto* tickets = TicketsQueueManager::instance.get();
    const auto ticketLine = [tickets] {
        size_t n = 0;
        for (const auto& desk : tickets->queueControllers)
            if (desk) n += desk->clientsQueue.size();
        return n;
    };
    CashStack* coffeeCash = shippedtest::ShippedGame::Find("CashStack_Coffee")->GetComponent<CashStack>();
    ASSERT_NE(coffeeCash, nullptr);
    game.engine.RunUntil([&] { return coffeeCash->cashAmount > 0 && ticketLine() > 0; }, 60 * 60);
    EXPECT_GT(coffeeCash->cashAmount, 0) << "no coffee was sold";
    EXPECT_GT(ticketLine(), 0u) << "the coffee line took every newcomer";
}

// The mood pop-up of a rebuilt cinema: with coupons its advert button gives way to a coupon
// button, which takes one coupon and makes everyone happy.
TEST(ShippedSideRoads, TheMoodPopUpTakesACouponInPlaceOfTheAdvert) {
    ShippedGame game("mood-coupon");
    engine::PlayerPrefs::SetInt("PrestigeLevel1", 1);
    game.EnterFirstCinema();
    ClientEmotionsManager* moods = ClientEmotionsManager::instance.get();
    ASSERT_NE(moods, nullptr);
    CinemaHallsEmotionsPopUp* popUp = moods->cinemaHallsEmotionsPopUp.get();
    ASSERT_NE(popUp, nullptr);
    engine::GameObject* adverts = shippedtest::ShippedGame::Find("AdsButton");
    engine::GameObject* coupon = shippedtest::ShippedGame::Find("TicketsButton");
    ASSERT_NE(adverts, nullptr);
    ASSERT_NE(coupon, nullptr);

    // The player stands still while the moods drain: the idle interstitial would pause the game
    // for its length, and the happiness waits in game time.
    ASSERT_TRUE(DebugManager::instance);
    DebugManager::instance->RemoveInterAndBannerAds = true;

    popUp->ShowEmotionsPopUp();
    game.engine.Step();
    EXPECT_TRUE(adverts->activeSelf()) << "no coupons: the advert";
    EXPECT_FALSE(coupon->activeSelf());
    popUp->CloseEmotionsPopUp();

    // Visitors wait at the desk until their moods have drained.
    const auto drained = [moods] {
        for (const auto& link : moods->links)
            if (link && link->gameObject().activeInHierarchy() && link->emotionsUI &&
                link->emotionsUI->emotionLevel < 90.0f)
                return true;
        return false;
    };
    game.engine.RunUntil(drained, 60 * 60);
    ASSERT_TRUE(drained()) << "no mood drained: do the widgets follow a camera?";

    EconomicManager::AddCurrency(CurrencyType::coupons, 2);
    popUp->ShowEmotionsPopUp();
    game.engine.Step();
    EXPECT_FALSE(adverts->activeSelf());
    ASSERT_TRUE(coupon->activeSelf()) << "coupons held: the coupon button";
    ASSERT_TRUE(coupon->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(EconomicManager::couponsAmount(), 1);
    game.engine.RunRealSeconds(1.5f);
    EXPECT_FALSE(popUp->IsShown());
    for (const auto& link : moods->links) {
        if (link && link->gameObject().activeInHierarchy() && link->emotionsUI) {
            EXPECT_GT(link->emotionsUI->emotionLevel, 98.0f) << link->gameObject().name();
        }
    }
}

} // namespace
} // namespace shippedtest

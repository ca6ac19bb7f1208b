// What the shipped cinemas place for a player to meet: the next cinema's preview and the end
// trigger, the show timer above a hall, the rewinder, the VIP hall and the car park with their
// spawners, and the banner.

#include "tests/game/shipped/ShippedGame.h"

#include "game/player/Interactions.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerController.h"
#include "game/state/EndLevelDecorationSwitcher.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/TimerUI.h"
#include "game/state/TriggerEndLevel.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsCreator.h"
#include "game/venue/ClientsVIPCreator.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/Rewinder.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tools/bot/BotRun.h"

#include <string>

using shippedtest::ShippedGame;

namespace {

// Enters a cinema of the build list from the boot level and lets it settle.
void Enter(ShippedGame& game, const std::string& level) {
    game.EnterFirstCinema();
    // EnterFirstCinema already ends in Level_1, so a scene is loaded just for the other cinemas.
    if (level != "Level_1") {
        engine::SceneManager::LoadScene(level);
        game.engine.RunUntil([&level] { return engine::SceneManager::GetActiveScene().name == level; },
                             60 * 4);
    }
    game.engine.RunRealSeconds(2.0f);
    // Catches a load that did not finish within the wait above. The ASSERT returns from this
    // helper and not from the test that called it.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, level);
}

// Has to run before a ShippedGame of the same name is made, or that game would start from older
// progress. The process id in the path keeps parallel test runs apart, and a folder that does not
// exist is no error.
void ClearSave(const std::string& name) {
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("cinema-shipped-" + std::to_string(::getpid())) / name);
}

// The player walks (is put) onto a spot; the physics step reports the entry.
void StandAt(ShippedGame& game, const engine::Vector3& spot) {
    ASSERT_TRUE(PlayerController::instance);
    // The spot's height is dropped: (3, 1.5, 4) puts the player at (3, 0, 4). As the position is
    // set directly, triggers between the old and the new place are not crossed.
    PlayerController::instance->transform().SetPosition(engine::Vector3(spot.x, 0, spot.z));
    game.engine.RunRealSeconds(0.2f);
}

struct EndCase {
    const char* level;
    const char* preview; // the next cinema's model by priority; null for the last one
};

class LevelEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(LevelEnd, ShowsTheNextCinemaAndTheTriggerAnswersThePlayer) {
    const EndCase& c = GetParam();
    // The three cases share the save name "end", so each one clears what the case before it saved.
    ClearSave("end");
    ShippedGame game("end");
    Enter(game, c.level);
    auto* switcher = engine::FindObjectOfType<EndLevelDecorationSwitcher>();
    ASSERT_NE(switcher, nullptr);
    engine::Transform* spawn = switcher->_previewSpawnPoint.get();
    ASSERT_NE(spawn, nullptr);
    // A null preview marks the last cinema, where the branch below expects the spawn point to have
    // no preview at all.
    if (c.preview) {
        engine::GameObject* preview = ShippedGame::Find(c.preview);
        ASSERT_NE(preview, nullptr) << "no preview of the next cinema";
        EXPECT_EQ(preview->transform().parent(), spawn);
        EXPECT_EQ(switcher->_currentPreview.get(), preview);
        // The task chain's last camera move looks at the spawn point once a preview stands there.
        ASSERT_EQ(spawn->childCount(), 2);
        // Child 0 is the festival decoration, present in every cinema tested, so the preview has
        // to come second. Code that reads the spawn point's children by index depends on this
        // order.
        EXPECT_EQ(&spawn->GetChild(1).gameObject(), preview);
    } else {
        EXPECT_FALSE(switcher->_currentPreview);
        EXPECT_EQ(spawn->childCount(), 1);
    }
    EXPECT_FALSE(spawn->GetChild(0).gameObject().activeSelf()) << "the festival decoration shows in a cinema";

    engine::GameObject* sign = ShippedGame::Find("MapSign");
    ASSERT_NE(sign, nullptr);
    // Checked before the player moves, so that the sign being on afterwards can be put down to the
    // trigger.
    EXPECT_FALSE(sign->activeSelf());
    ASSERT_TRUE(TriggerEndLevel::instance);
    StandAt(game, TriggerEndLevel::instance->transform().position());
    EXPECT_TRUE(sign->activeSelf()) << "walking into the level's end did nothing";
}

// Priorities: Level_1 first, then Level_3 (80), then Level_2 (50).
INSTANTIATE_TEST_SUITE_P(Shipped, LevelEnd,
                         ::testing::Values(EndCase{"Level_1", "Preview_Level_3"},
                                           EndCase{"Level_3", "Preview_Level_2"},
                                           EndCase{"Level_2", nullptr}));

TEST(ShippedHall, TheShowTimerPopsUpWithTheShowsLengthWhileAShowRuns) {
    ClearSave("show-timer");
    ShippedGame game("show-timer");
    game.EnterFirstCinema();
    engine::GameObject* hallObject = ShippedGame::Find("CinemaHall_1");
    ASSERT_NE(hallObject, nullptr);
    auto* hall = hallObject->GetComponent<CinemaHallController>();
    // The argument true is needed because the timer's object is still switched off here, as the
    // check further down confirms.
    auto* timer = engine::FindObjectOfType<TimerUI>(true);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->timerText.get(), nullptr);
    EXPECT_FALSE(timer->gameObject().activeSelf());

    // The bot serves and carries reels until the hall's first show starts.
    bot::BotRunDef def;
    // The limit is given as the engine's current time plus 240 seconds, not as a plain duration:
    // starting at 5 seconds it becomes 245.
    def.seconds = engine::Time::time + 240.0f;
    def.until = [hall] { return hall->SessionInProcess(); };
    bot::RunBot(game.engine, def);
    // The bot can also stop at its time limit, so the show is asserted before the timer is looked
    // at.
    ASSERT_TRUE(hall->SessionInProcess()) << "no show started";
    EXPECT_TRUE(timer->gameObject().activeInHierarchy());
    // The label shows whole seconds and the cast cuts the fraction off: a length of 12.5 would
    // read "12".
    EXPECT_EQ(timer->timerText->text, std::to_string(static_cast<int>(hall->durationSession)));
    ASSERT_NE(timer->myAnim.get(), nullptr);
    EXPECT_EQ(timer->myAnim->GetCurrentStateName(), "Pop");

    // The same timer object must go off with the show, so the test waits for the session to end
    // instead of for a fixed time.
    game.engine.RunUntil([hall] { return !hall->SessionInProcess(); }, 60 * 20);
    EXPECT_FALSE(timer->gameObject().activeSelf());
}

TEST(ShippedRewinder, TakesTheReelsThePlayerBringsOneByOne) {
    ClearSave("rewinder");
    ShippedGame game("rewinder");
    game.EnterFirstCinema();
    auto* rewinder = engine::FindObjectOfType<Rewinder>();
    ASSERT_NE(rewinder, nullptr);
    ItemReceiver* receiver = rewinder->itemReceiver.get();
    ASSERT_NE(receiver, nullptr);
    // The component is looked up only if there is a player; otherwise hands is null and the next
    // ASSERT reports it.
    Interactions* hands =
        PlayerController::instance ? PlayerController::instance->GetComponent<Interactions>() : nullptr;
    ASSERT_NE(hands, nullptr);

    StandAt(game, ShippedGame::Find("ReelStorage")->transform().position());
    // currentStack counts from zero, so one is added to get the number of reels: a value of 1
    // means two. At least two are needed to see the rewinder work through more than one.
    game.engine.RunUntil([hands] { return hands->currentStack() + 1 >= 2; }, 60 * 10);
    // Read before walking to the rewinder, since the reels leave the player's hands there.
    const int carried = hands->currentStack() + 1;
    ASSERT_GE(carried, 2);
    StandAt(game, rewinder->transform().position());
    game.engine.RunUntil([rewinder] { return rewinder->rewindActive; }, 60 * 10);
    ASSERT_TRUE(rewinder->rewindActive) << "the rewinder took nothing";
    // Walk off and watch the receiver empty, one reel every rewindTime seconds.
    StandAt(game, engine::Vector3(0, 0, 0));
    // Taken after walking off, so the rewinder has already been working for a while when the
    // measuring starts.
    const float started = engine::Time::time;
    game.engine.RunUntil([rewinder] { return !rewinder->rewindActive; }, 60 * 20);
    EXPECT_EQ(receiver->curAmount, 0);
    // A lower bound, kept loose by two reels because part of the work was done before the start
    // time was read. With four reels brought, at least two rewindTime spans must have passed; with
    // two, the bound is zero.
    EXPECT_GE(engine::Time::time - started, rewinder->rewindTime * static_cast<float>(carried - 2));
    EXPECT_FALSE(rewinder->rewindAnimator->GetBool("use"));
}

// Before its first rebuild the cinema seats its VIP visitors in its own pose; after it, in the
// poses everyone takes.
class ShippedVipHall : public ::testing::TestWithParam<bool> {};

TEST_P(ShippedVipHall, TheSpawnerBringsVipVisitorsToTheirSeatsInTheVipHall) {
    const bool rebuilt = GetParam();
    ClearSave("vip");
    ShippedGame game("vip");
    // The key is the prefix followed by "2", for Level_2. It is set after the game is made but
    // before the level is entered, so the level loads with the rebuild already counted.
    if (rebuilt) engine::PlayerPrefs::SetInt(std::string(SaveLoadSystem::PRESTIGE_PREF) + "2", 1);
    Enter(game, "Level_2");
    auto* spawner = engine::FindObjectOfType<ClientsVIPCreator>();
    ASSERT_NE(spawner, nullptr);
    CinemaHallController* hall = spawner->cinemaHallVIP.get();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->gameObject().name(), "CinemaHall_VIP");
    const size_t seats = hall->clientSeatingPositions.size();
    ASSERT_GT(seats, 0u);

    // Counts visitors who have reached the InCinemaWait state; those still on their way and empty
    // slots are left out, so the number can be below the size of the list.
    const auto seated = [hall] {
        int n = 0;
        for (const auto& client : hall->clients) {
            if (client && client->curClientState == ClientState::InCinemaWait) ++n;
        }
        return n;
    };
    // Waits for a full hall and not just for the first visitor, so the pose is checked for as many
    // visitors as there are seats.
    game.engine.RunUntil([&] { return static_cast<size_t>(seated()) == seats; }, 60 * 60);
    ASSERT_EQ(static_cast<size_t>(seated()), seats);
    for (const auto& client : hall->clients) {
        EXPECT_EQ(client->npcType, NPCType::ClientVIP);
        EXPECT_EQ(client->gameObject().name(), "ClientVIP");
        const auto* animator = client->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        const int pose = animator->GetInteger("SitIndex");
        // The poses do not overlap: 2 before the rebuild, 0 or 1 after it. A visitor seated by the
        // wrong rule therefore fails in either run.
        if (rebuilt) {
            EXPECT_TRUE(pose == 0 || pose == 1) << pose;
        } else {
            EXPECT_EQ(pose, 2);
        }
    }
}

// Bool() runs the test twice, with false and then with true.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedVipHall, ::testing::Bool());

TEST(ShippedCarPark, CarsQueueAtTheBoothAndParkInTheOutdoorHallOnceServed) {
    ClearSave("cars");
    ShippedGame game("cars");
    Enter(game, "Level_3");
    auto* spawner = engine::FindObjectOfType<ClientsCarCreator>();
    ASSERT_NE(spawner, nullptr);
    OutdoorTicketsQueueManager* queues = spawner->queueManager.get();
    ASSERT_NE(queues, nullptr);
    // Exactly one queue is required, so front() below can be nothing but the booth.
    ASSERT_EQ(queues->queueControllers.size(), 1u);
    QueueController* booth = queues->queueControllers.front().get();
    ASSERT_NE(booth, nullptr);
    // Without the drive-in popcorn stand the booth sends its cars straight to the outdoor hall.
    ASSERT_NE(OutdoorCinemaHallsManager::instance.get(), nullptr);
    ASSERT_EQ(OutdoorCinemaHallsManager::instance->cinemaHallControllers.size(), 1u);
    CinemaHallController* hall = OutdoorCinemaHallsManager::instance->cinemaHallControllers.front().get();
    ASSERT_NE(hall, nullptr);

    // Cars drive up on their own.
    game.engine.RunUntil([booth] { return !booth->clientsQueue.empty(); }, 60 * 20);
    // This must stop the test, because calling front() on an empty queue is undefined.
    ASSERT_FALSE(booth->clientsQueue.empty()) << "no car came to the booth";
    const auto* first = booth->clientsQueue.front()->GetComponent<ClientAIController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->npcType, NPCType::ClientCar);

    // The player serves at the booth: a served car parks on a spot of the outdoor hall.
    StandAt(game, ShippedGame::Find("TicketBooth_Cars")->transform().Find("WorkZone")->position());
    // Serves as the wait's condition and again as the check after it, since the wait may also end
    // without any car having parked.
    const auto parked = [hall] {
        for (const auto& client : hall->clients) {
            if (client && client->curClientState == ClientState::InCinemaWait) return true;
        }
        return false;
    };
    game.engine.RunUntil(parked, 60 * 60);
    ASSERT_TRUE(parked()) << "no served car parked";
    for (const auto& client : hall->clients) {
        EXPECT_EQ(client->npcType, NPCType::ClientCar);
    }
    // The front of the list need not be the car that parked first; the height must be zero, within
    // 0.0001, wherever that car is.
    const ClientAIController* car = hall->clients.front().get();
    EXPECT_NEAR(car->transform().position().y, 0.0f, 1e-4f) << "a car stays on the ground";
}

TEST(ShippedBanner, TheBannerShowsOnceTheKitHasAdverts) {
    ClearSave("banner");
    ShippedGame game("banner");
    game.EnterFirstCinema();
    // The banner does not have to be up on entering the cinema, so it is polled for a while, and
    // the check after the wait decides.
    game.engine.RunUntil([] { return engine::PublisherKit::Instance().IsBannerShown(); }, 60 * 15);
    EXPECT_TRUE(engine::PublisherKit::Instance().IsBannerShown())
        << "the shipped level never asked for its banner";
}

} // namespace

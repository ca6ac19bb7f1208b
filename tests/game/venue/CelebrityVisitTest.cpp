// A celebrity visit from the bought area to the payout: the walk and the seat, the room's
// readiness, posters and fans, the speed-up, the results and their close, the card, the fans sent
// off and the summon spot; the first visit's speed, camera and player stop.

#include "CelebrityVisitFixture.h"

#include "game/player/PlayerController.h"
#include "game/venue/CelebrityFirstTime.h"
#include "platform/present/Animator.h"

namespace venue_test {
namespace {

class CelebrityVisit : public CelebrityVisitFixture {};

TEST_F(CelebrityVisit, FromTheBoughtAreaToThePayout) {
    start->SetPosition(Vector3(-10, 0, -10)); // a long first walk
    Begin();
    EXPECT_FALSE(arrivals->celebrityCurrent) << "nothing comes before the area is bought";
    arrivals->SetPurchased(true);
    ASSERT_TRUE(StepUntil([this] { return Star() != nullptr; }, 6 * kPerSecond));
    CelebrityAI& star = *Star();
    engine::NavMeshAgent* agent = star.CurNavMeshAgent();
    Step();
    // The first celebrity ever walks 1.5 times as fast, with the camera on it.
    EXPECT_FLOAT_EQ(agent->speed, 3.0f);
    EXPECT_TRUE(star.myCameraFocus->isTargeting);

    ASSERT_TRUE(StepUntil([this] { return StarIn(CelebrityState::Sits); }, 20 * kPerSecond));
    EXPECT_NEAR(star.transform().position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(star.transform().position().y, 0.3f, 1e-3f);
    EXPECT_NEAR(star.transform().position().z, 6.0f, 1e-3f);
    EXPECT_FALSE(agent->enabled());
    EXPECT_TRUE(star.GetAnimator()->GetBool("Sit"));
    EXPECT_TRUE(work->InPlace);
    EXPECT_EQ(work->starComeTimes, 1);
    EXPECT_EQ(work->randomWinChance, 100) << "the first two seatings sign with the small step";
    EXPECT_EQ(work->rewardThirdLimit, 45);

    // Posters from the carrier and fans; the seated celebrity waits for the room to be ready.
    Deliver(10);
    Step();
    EXPECT_FALSE(work->timerWaitPlayerIsRunning) << "a full receiver stops the wait";
    std::vector<ClientAIController*> fans = Fans(10);
    ASSERT_TRUE(StepUntil([this] { return work->curItemsCount >= 2; }, 10 * kPerSecond));
    EXPECT_TRUE(work->InWork);
    Seconds(2.0f);
    EXPECT_TRUE(star.myCameraFocus->isTargeting) << "the room is not ready yet";
    room->SetReady(true);
    Seconds(1.1f);
    EXPECT_FALSE(star.myCameraFocus->isTargeting) << "the camera lets go after two posters";

    // The signing speeds up once the first limit is delivered (10 here).
    ASSERT_TRUE(StepUntil([this] { return receiver->curAmount == 0; }, 30 * kPerSecond));
    EXPECT_NEAR(queue->delayManagerWork, 1.0f - 10 * 0.04f, 1e-4f);
    ASSERT_TRUE(StepUntil([this] { return results->activeSelf(); }, 2 * kPerSecond));
    EXPECT_EQ(itemsLabel->text, "10");
    EXPECT_EQ(maxLabel->text, "45");
    EXPECT_EQ(addLabel->text, "+35");
    EXPECT_EQ(itemsLabel->color, work->resultColorBad);
    EXPECT_FALSE(queue->Purchased()) << "the queue closes while the results show";
    EXPECT_FALSE(closeButton->gameObject().activeSelf());
    Seconds(2.1f);
    ASSERT_TRUE(closeButton->gameObject().activeSelf());

    closeButton->onClick.Invoke();
    EXPECT_FALSE(results->activeSelf());
    EXPECT_EQ(star.curCelebrityState, CelebrityState::WalkToExit);
    EXPECT_FALSE(catalog->celebritiesPages[0].celebrities[0]->isOpen) << "no card below the top tier";
    EXPECT_EQ(work->curItemsCount, 0) << "the visit is reset";
    Seconds(0.9f);
    EXPECT_EQ(stack->cashAmount, 0);
    Seconds(0.2f);
    EXPECT_EQ(stack->cashAmount, 100) << "the first tier, 1 s after the close";

    // The celebrity leaves through the exit and the summon spot follows.
    ASSERT_TRUE(StepUntil([this] { return !arrivals->celebrityCurrent; }, 30 * kPerSecond));
    EXPECT_FALSE(room->GetReady());
    ASSERT_TRUE(StepUntil([this] { return summonSpot->activeSelf(); }, 15 * kPerSecond));
    Seconds(44.0f);
    EXPECT_TRUE(summonSpot->activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(summonSpot->activeSelf());
}

TEST_F(CelebrityVisit, FansStillQueuedAreSentOffOneAFrameFromThreeSecondsLater) {
    Begin();
    SeatCelebrity();
    Deliver(3);
    std::vector<ClientAIController*> fans = Fans(4);
    work->StartWaitPlayerTimer(0.0f); // the wait runs out: the celebrity leaves
    Step(2);
    ASSERT_TRUE(StarIn(CelebrityState::WalkToExit));
    Seconds(2.9f);
    EXPECT_EQ(fans[0]->curClientState, ClientState::Idle);
    ASSERT_TRUE(StepUntil([&] { return fans[0]->curClientState == ClientState::WalkToExit; }, kPerSecond));
    EXPECT_NE(fans[1]->curClientState, ClientState::WalkToExit);
    Step();
    EXPECT_EQ(fans[1]->curClientState, ClientState::WalkToExit);
    Step(3);
    EXPECT_EQ(fans[3]->curClientState, ClientState::WalkToExit);
    Step();
    EXPECT_TRUE(queue->clientsQueue.empty());
}

TEST_F(CelebrityVisit, ASeatOffTheMeshEndsTheWalkAtThePathsEnd) {
    seat->SetPosition(Vector3(6, 2.5f, 6)); // above the floor: never within 0.2
    Begin();
    arrivals->CheckToCreateNewCelebrity(true);
    ASSERT_TRUE(StepUntil([this] { return StarIn(CelebrityState::Sits); }, 20 * kPerSecond));
    EXPECT_NEAR(Star()->transform().position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(Star()->transform().position().y, 0.3f, 1e-3f);
}

TEST_F(CelebrityVisit, LaterCelebritiesWalkAtTheirOwnSpeed) {
    engine::PlayerPrefs::SetInt(CelebrityAI::kFirstSpeedKey, 1);
    Begin();
    arrivals->CheckToCreateNewCelebrity(true);
    Step();
    EXPECT_FLOAT_EQ(Star()->CurNavMeshAgent()->speed, 2.0f);
    EXPECT_FALSE(Star()->myCameraFocus->isTargeting);
}

// The first visit ever stops the player until two posters are signed; a first visit whose wait
// runs out first gives the movement back when it ends.
struct FirstVisitCase {
    const char* name;
    bool signTwo;
};

class FirstVisit : public CelebrityVisitFixture, public ::testing::WithParamInterface<FirstVisitCase> {};

TEST_P(FirstVisit, StopsThePlayerUntilTwoPostersOrTheVisitsEnd) {
    GameObject& playerGo = GameObject::Create("Player");
    playerGo.AddComponent<engine::NavMeshAgent>();
    auto& player = playerGo.AddComponent<PlayerController>();
    GameObject::Create("FirstTime").AddComponent<CelebrityFirstTime>();
    Begin();
    EXPECT_FALSE(player.canMove);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("firstComeCelebrity", 0), 1);
    EXPECT_FLOAT_EQ(arrivals->currentWaitingTime, 0.0f);
    arrivals->SetPurchased(true);
    Step();
    ASSERT_TRUE(arrivals->celebrityCurrent) << "the first celebrity comes in the first bought frame";
    ASSERT_TRUE(StepUntil([this] { return StarIn(CelebrityState::Sits); }, 20 * kPerSecond));
    room->SetReady(true);
    Deliver(3); // a receiver that starts stocked
    if (GetParam().signTwo) {
        Sign(1);
        Seconds(1.1f);
        EXPECT_FALSE(player.canMove);
        Sign(1);
        Step(2);
        EXPECT_TRUE(player.canMove);
    } else {
        Seconds(59.0f);
        EXPECT_FALSE(player.canMove);
        Seconds(1.5f);
        EXPECT_TRUE(StarIn(CelebrityState::WalkToExit));
        EXPECT_TRUE(player.canMove) << "a visit that ends before two posters lets the player go";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstVisit,
                         ::testing::Values(FirstVisitCase{"TwoPostersSigned", true},
                                           FirstVisitCase{"WaitRunsOut", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace venue_test

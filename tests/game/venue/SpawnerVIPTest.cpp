// The VIP spawner brings VIP visitors only while the VIP hall has a free seat, and sends each
// straight to the seat it took.

#include "tests/game/venue/VenueFixture.h"

#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientsVIPCreator.h"
#include "platform/time/Time.h"

#include <string>

namespace venue_test {
namespace {

class VipSpawn : public VenueFixture {
protected:
    // Leaves the hall switched on and the spawner switched off. Tests then call TrySpawn by hand,
    // and the one about timing switches the spawner on itself.
    void Build(int seats, bool hallBought) {
        pool_ = &PoolOf({}, {&CharacterTemplate("Vip", NPCType::ClientVIP)});
        GameObject& hallObject = GameObject::Create("VipHall");
        // The hall stays off until its seats and purchase flag are set, so it does not start up
        // with a half-filled list.
        hallObject.SetActive(false);
        hall_ = &hallObject.AddComponent<CinemaHallController>();
        for (int i = 0; i < seats; ++i) {
            GameObject& seat = GameObject::Create("Seat" + std::to_string(i), &hallObject.transform());
            // Seats stand 1.5 apart from x = -3 and each is turned 30 degrees further than the one
            // before. Seat 1 is at x = -1.5 facing 30, so a mix-up of seats shows in both position
            // and angle.
            seat.transform().SetPosition(Vector3(-3.0f + 1.5f * static_cast<float>(i), 0, 10));
            seat.transform().SetEulerAngles(Vector3(0, 30.0f * static_cast<float>(i), 0));
            hall_->clientSeatingPositions.emplace_back(&seat.transform());
        }
        hall_->purchased = hallBought;
        hallObject.SetActive(true);
        GameObject& go = GameObject::Create("VipSpawner");
        go.SetActive(false);
        spawner_ = &go.AddComponent<ClientsVIPCreator>();
        spawner_->clientVIPStartPosition = &Point("VipStart", Vector3(0, 0, -8));
        spawner_->cinemaHallVIP = hall_;
    }

    NPCPoolManagerSequencial* pool_ = nullptr;
    CinemaHallController* hall_ = nullptr;
    ClientsVIPCreator* spawner_ = nullptr;
};

// No frame runs between the attempts, so the first VIP is still at the start when the second one
// comes. The second gets the next seat because a seat counts as taken from the moment its VIP is
// sent, not when it sits down.
TEST_F(VipSpawn, TakesTheNextSeatUntilTheHallIsFull) {
    Build(2, true);
    engine_.Step(kFrame);
    for (int k = 0; k < 2; ++k) {
        GameObject* vip = spawner_->TrySpawn();
        ASSERT_NE(vip, nullptr) << k;
        auto* ai = vip->GetComponent<ClientAIController>();
        const engine::Transform& seat = *hall_->clientSeatingPositions[k];
        EXPECT_EQ(vip->name(), "ClientVIP");
        EXPECT_EQ(ai->curClientState, ClientState::WalkToCinemaHall);
        EXPECT_NEAR((ai->CurSitPosition - seat.position()).magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR((ai->destinationCurrent - seat.position()).magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR(ai->destinationAngleCurrent, seat.eulerAngles().y, 1e-3f);
        // Stops the test on a wrong size, because the next line indexes the list with k.
        ASSERT_EQ(static_cast<int>(hall_->clients.size()), k + 1);
        EXPECT_EQ(hall_->clients[k].get(), ai);
        const int priority = vip->GetComponent<engine::NavMeshAgent>()->avoidancePriority;
        EXPECT_GE(priority, 20);
        EXPECT_LT(priority, 40);
        EXPECT_NEAR(vip->transform().eulerAngles().y, 180.0f, 0.01f);
    }
    // Full: no attempt hands a VIP out.
    EXPECT_EQ(spawner_->TrySpawn(), nullptr);
    // Still two, so the refused attempt left no third VIP active.
    EXPECT_EQ(ActiveOf(*pool_, NPCType::ClientVIP), 2);
}

TEST_F(VipSpawn, NothingWhileTheHallIsNotBought) {
    Build(3, false);
    engine_.Step(kFrame);
    // Three seats are free, so only the missing purchase can stop the attempt.
    EXPECT_EQ(spawner_->TrySpawn(), nullptr);
    EXPECT_EQ(ActiveOf(*pool_, NPCType::ClientVIP), 0);
    EXPECT_TRUE(hall_->clients.empty());
}

TEST_F(VipSpawn, OffTheMeshStartWarns) {
    Build(3, true);
    // Build puts the start on the floor, and moving it afterwards leaves the hall bought and
    // empty. The start point is then the only obstacle.
    spawner_->clientVIPStartPosition->SetPosition(Vector3(0, 0, 50));
    engine_.Step(kFrame);
    engine::LogCapture logs;
    EXPECT_EQ(spawner_->TrySpawn(), nullptr);
    EXPECT_TRUE(logs.ContainsFragment("[ClientsVIPCreator] Spawn point (0.00, 0.00, 50.00) is off NavMesh."));
    // A failed start must not use up a seat, or the hall would fill with VIPs that never came.
    EXPECT_TRUE(hall_->clients.empty());
}

TEST_F(VipSpawn, ComesEveryHalfToOneSecond) {
    // At half a second or more apart, about ten VIPs can come in five seconds. Twelve seats
    // therefore never run out and no gap is stretched by a full hall.
    Build(12, true);
    spawner_->gameObject().SetActive(true);
    const float started = engine::Time::time;
    std::vector<float> arrivals;
    for (int i = 0; i < 60 * 5; ++i) {
        engine_.Step(kFrame);
        // The number of recorded arrivals doubles as the last active count, so a rise means a new
        // VIP. This holds as long as no VIP returns to the pool during the five seconds.
        if (ActiveOf(*pool_, NPCType::ClientVIP) > static_cast<int>(arrivals.size()))
            arrivals.push_back(engine::Time::time);
    }
    ASSERT_GE(arrivals.size(), 5u);
    // Arrivals are seen only at frame ends, so the limits are widened by one frame below and two
    // above.
    EXPECT_GE(arrivals[0] - started, 0.5f - kFrame);
    EXPECT_LE(arrivals[0] - started, 1.0f + 2 * kFrame);
    for (size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 0.5f - kFrame) << i;
        EXPECT_LE(arrivals[i] - arrivals[i - 1], 1.0f + 2 * kFrame) << i;
    }
}

} // namespace
} // namespace venue_test

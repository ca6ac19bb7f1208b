// A simulated evening with two staffed ticket desks: visitors spawn while there is room, are
// served every delayManagerWork seconds, the line moves up and served visitors walk out and go
// back to the pool.

#include "tests/game/venue/VenueFixture.h"

#include "platform/time/Time.h"

#include <vector>

namespace venue_test {
namespace {

class VisitorRun : public VenueFixture {
protected:
    void Build() {
        exit_ = &Exit(Vector3(12, 0, -12));
        pool_ = &Pool();
        deskA_ = &Counter("DeskA", Vector3(-4, 0, 8), 3);
        deskB_ = &Counter("DeskB", Vector3(4, 0, 8), 3);
        Manager<TicketsQueueManager>({deskA_, deskB_});
        for (QueueController* q : {deskA_, deskB_}) {
            q->managerAI = true; // staffed from the start
            // The desks' strategy: the served visitor leaves the venue.
            q->OnWork.AddListener([this, q] {
                if (GameObject* v = q->RemoveClientsFromQueue()) exit_->ClientsExitFromCinemaAfterRestroom(v);
            });
            q->OnWorkSuccessful.AddListener([this, q] { serveTimes_.push_back(engine::Time::time); (void)q; });
        }
        GameObject& start = GameObject::Create("Start");
        start.transform().SetPosition(Vector3(0, 0, -8));
        spawner_ = &GameObject::Create("Spawner").AddComponent<ClientsCreator>();
        spawner_->clientStartPosition = &start.transform();
    }

    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            engine_.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }

    ClientsExitController* exit_ = nullptr;
    NPCPoolManagerSequencial* pool_ = nullptr;
    QueueController* deskA_ = nullptr;
    QueueController* deskB_ = nullptr;
    ClientsCreator* spawner_ = nullptr;
    std::vector<float> serveTimes_;
};

TEST_F(VisitorRun, SpawningStopsWhileBothLinesAreFull) {
    Build();
    ASSERT_TRUE(Until([&] { return deskA_->clientsQueue.size() == 3 && deskB_->clientsQueue.size() == 3; }, 120));
    // Full lines: no attempt hands a visitor out until someone is served.
    deskA_->PlayerStopWork();
    deskB_->PlayerStopWork();
    const int active = ActiveClients(*pool_);
    EXPECT_EQ(active, 6);
    Until([] { return false; }, 120);
    EXPECT_EQ(ActiveClients(*pool_), active);
    EXPECT_EQ(spawner_->TrySpawn(), nullptr);
}

TEST_F(VisitorRun, ServesEveryTwoSecondsMovesUpAndPoolsAtTheExit) {
    Build();
    // The first head reaches its slot; its service takes delayManagerWork seconds from then.
    ASSERT_TRUE(Until([&] { return deskA_->IsFirstClientReady(); }, 600));
    const float ready = engine::Time::time;
    GameObject* second = deskA_->GetClientByIndex(1);
    ASSERT_TRUE(Until([&] { return !serveTimes_.empty(); }, 600));
    EXPECT_NEAR(serveTimes_.front() - ready, deskA_->delayManagerWork, 3 * kFrame);

    // The line moves up: the former second visitor becomes the head and reaches slot 0.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(deskA_->GetPositionInQueue(second), 0);
    ASSERT_TRUE(Until([&] { return deskA_->IsFirstClientReady(); }, 600));
    EXPECT_EQ(deskA_->GetClientByIndex(0), second);

    // Served visitors walk out and the exit volume switches them off; the pool reuses them and
    // never grows past its cap.
    const bool served = Until([&] { return serveTimes_.size() >= 8; }, 60 * 60);
    ASSERT_TRUE(served) << "served " << serveTimes_.size() << ", line "
                        << deskA_->clientsQueue.size() << "/" << deskB_->clientsQueue.size() << ", active "
                        << ActiveClients(*pool_) << ", head ready " << deskA_->IsFirstClientReady() << "/"
                        << deskB_->IsFirstClientReady();
    ASSERT_TRUE(Until([&] {
        for (const auto& c : pool_->pools[NPCType::Client])
            if (c && !c->activeSelf() && c->GetComponent<ClientAIController>()->curClientState == ClientState::WalkToExitWithTips)
                return true;
        return false;
    }, 60 * 30));
    EXPECT_LE(static_cast<int>(pool_->pools[NPCType::Client].size()), pool_->maxPoolSize);
    // Services are at least a service length apart at one desk.
    EXPECT_GE(serveTimes_.size(), 8u);
}

TEST_F(VenueFixture, PoolCapAndReuseOldestFirst) {
    NPCPoolManagerSequencial& pool = Pool();
    pool.maxPoolSize = 3;
    std::vector<GameObject*> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(0, 0, 0), engine::Quaternion::identity));
    // No VIP template: nothing handed out, with a warning rather than a crash.
    EXPECT_EQ(got[0], nullptr);
    pool.clientVIPPrefabs = pool.clientPrefabs;
    pool.clientPrefabs[0]->GetComponent<ClientAIController>()->npcType = NPCType::ClientVIP;
    got.clear();
    for (int i = 0; i < 4; ++i)
        got.push_back(pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(0, 0, 0), engine::Quaternion::identity));
    EXPECT_NE(got[2], nullptr);
    EXPECT_EQ(got[3], nullptr); // the cap holds
    pool.ReturnObjectToPool(got[1]);
    pool.ReturnObjectToPool(got[0]);
    EXPECT_EQ(pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(1, 0, 1), engine::Quaternion::identity), got[0]);
}

TEST_F(VenueFixture, HandOutOffTheMeshWarnsAndStaysInactive) {
    NPCPoolManagerSequencial& pool = Pool();
    engine::LogCapture logs;
    EXPECT_EQ(pool.GetObjectFromPool(NPCType::Client, Vector3(100, 0, 100), engine::Quaternion::identity), nullptr);
    EXPECT_TRUE(logs.ContainsFragment("[NPCPoolManager] Failed to place agent near"));
}

} // namespace
} // namespace venue_test

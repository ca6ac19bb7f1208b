// A simulated evening with two staffed ticket desks (fixed seed, fixed frames): visitors spawn
// while there is room, each desk serves its head visitor delayManagerWork seconds after it reached
// slot 0, the cash stack is paid 0.75 s after the serve while three cash copies fly 1/17 s apart,
// the line moves up, and served visitors walk out and go back to the pool at the exit.

#include "tests/game/venue/VenueFixture.h"

#include "game/player/CarryTypes.h"
#include "game/player/CashGenerator.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectilePool.h"
#include "game/state/CashStack.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"

#include <map>
#include <vector>

namespace venue_test {
namespace {

class TwoCounterRun : public VenueFixture {
protected:
    void Build() {
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
        RegisterCarryTypes(); // the flying copies are made from registered components
        exit_ = &Exit(Vector3(12, 0, -12));
        pool_ = &Pool();
        deskA_ = &Counter("DeskA", Vector3(-4, 0, 8), 3);
        deskB_ = &Counter("DeskB", Vector3(4, 0, 8), 3);
        Manager<TicketsQueueManager>({deskA_, deskB_});
        for (QueueController* q : {deskA_, deskB_}) {
            q->managerAI = true; // staffed from the start
            // The desks' hand-on: the served visitor leaves the venue.
            q->OnWork.AddListener([this, q] {
                if (GameObject* v = q->RemoveClientsFromQueue()) exit_->ClientsExitFromCinemaAfterRestroom(v);
            });
            q->OnWorkSuccessful.AddListener([this, q] { serves_[q].push_back(engine::Time::time); });
            // Each desk pays into its own cash stack.
            GameObject& stack = GameObject::Create(q->gameObject().name() + "_Cash");
            stack.transform().SetPosition(q->GetFirstPositionInQueue() + Vector3(0, 0, 2));
            auto& generator = stack.AddComponent<CashGenerator>();
            generator.cashStack = &stack.AddComponent<CashStack>();
            generator.OnCashAdd.AddListener([this, q] { payments_[q].push_back(engine::Time::time); });
            q->cashTargetPos = &stack.transform();
        }
        CashFlights();
        spawner_ = &GameObject::Create("Spawner").AddComponent<ClientsCreator>();
        spawner_->clientStartPosition = &Point("Start", Vector3(0, 0, -8));
    }

    // The level's flying copies, with a pool of cash copies whose launches the run records.
    void CashFlights() {
        GameObject& tpl = GameObject::Create("CashCopy");
        tpl.SetActive(false);
        tpl.AddComponent<engine::Rigidbody>().useGravity = false;
        tpl.AddComponent<Projectile>().projectileType = ProjectileType::Cash;
        GameObject& go = GameObject::Create("ProjectilePool");
        go.SetActive(false);
        auto& flights = go.AddComponent<ProjectilePool>();
        flights.projectilePrefabs.push_back(
            {ProjectileType::Cash, engine::Ref<Projectile>(tpl.GetComponent<Projectile>()), 24});
        go.SetActive(true);
        for (const auto& copy : flights.projectilePools[ProjectileType::Cash])
            copies_.push_back({copy, false});
    }

    // One frame, noting every cash copy that took off in it and where it flies.
    void Frame() {
        engine_.Step(kFrame);
        for (auto& c : copies_) {
            const bool on = c.copy && c.copy->gameObject().activeSelf();
            if (on && !c.wasOn) launches_.push_back({engine::Time::time, c.copy->projectileTarget.get()});
            c.wasOn = on;
        }
    }
    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }

    struct Copy {
        engine::Ref<Projectile> copy;
        bool wasOn;
    };
    struct Launch {
        float time;
        const engine::Transform* target;
    };

    ClientsExitController* exit_ = nullptr;
    NPCPoolManagerSequencial* pool_ = nullptr;
    QueueController* deskA_ = nullptr;
    QueueController* deskB_ = nullptr;
    ClientsCreator* spawner_ = nullptr;
    std::map<const QueueController*, std::vector<float>> serves_, payments_;
    std::vector<Copy> copies_;
    std::vector<Launch> launches_;
};

TEST_F(TwoCounterRun, SpawningStopsWhileBothLinesAreFull) {
    Build();
    ASSERT_TRUE(
        Until([&] { return deskA_->clientsQueue.size() == 3 && deskB_->clientsQueue.size() == 3; }, 120));
    // Full lines: no attempt hands a visitor out until someone is served.
    deskA_->PlayerStopWork();
    deskB_->PlayerStopWork();
    const int active = ActiveClients(*pool_);
    EXPECT_EQ(active, 6);
    Until([] { return false; }, 120);
    EXPECT_EQ(ActiveClients(*pool_), active);
    EXPECT_EQ(spawner_->TrySpawn(), nullptr);
    // A served visitor frees a slot, and the next attempt fills it.
    GameObject* head = deskA_->GetClientByIndex(0);
    ASSERT_NE(head, nullptr);
    head->transform().SetPosition(deskA_->GetFirstPositionInQueue());
    ASSERT_EQ(deskA_->RemoveClientsFromQueue(), head);
    EXPECT_NE(spawner_->TrySpawn(), nullptr);
    EXPECT_EQ(deskA_->clientsQueue.size(), 3u);
}

TEST_F(TwoCounterRun, ServeThenPaymentAndThreeCashCopies) {
    Build();
    // The first head reaches its slot; its service takes delayManagerWork seconds from then.
    ASSERT_TRUE(Until([&] { return deskA_->IsFirstClientReady(); }, 600));
    const float ready = engine::Time::time;
    ASSERT_TRUE(Until([&] { return !serves_[deskA_].empty(); }, 600));
    const float served = serves_[deskA_].front();
    EXPECT_NEAR(served - ready, deskA_->delayManagerWork, 3 * kFrame);
    EXPECT_TRUE(payments_[deskA_].empty()); // not yet: the stack is paid later

    Until([] { return false; }, 60); // one more second
    ASSERT_FALSE(payments_[deskA_].empty());
    EXPECT_NEAR(payments_[deskA_].front() - served, 0.75f, kFrame + 1e-4f);

    std::vector<float> toA;
    for (const Launch& l : launches_)
        if (l.target == deskA_->cashTargetPos.get() && l.time >= served && l.time < served + 0.5f)
            toA.push_back(l.time - served);
    ASSERT_EQ(toA.size(), 3u);
    for (int n = 0; n < 3; ++n)
        EXPECT_NEAR(toA[n], static_cast<float>(n) / 17.0f, kFrame + 1e-4f) << "copy " << n;
}

TEST_F(TwoCounterRun, AHeadPushedOffItsSlotWalksBackAndIsServed) {
    Build();
    ASSERT_TRUE(Until([&] { return deskA_->IsFirstClientReady(); }, 600));
    GameObject* head = deskA_->GetClientByIndex(0);
    ASSERT_NE(head, nullptr);
    // Shoved a metre aside and left standing, as the player walking through the line does.
    auto* agent = head->GetComponent<engine::NavMeshAgent>();
    agent->Warp(deskA_->GetFirstPositionInQueue() + Vector3(1.0f, 0, 0));
    agent->SetIsStopped(true);
    agent->ResetPath();
    Frame();
    ASSERT_FALSE(deskA_->IsFirstClientReady());
    ASSERT_TRUE(Until([&] { return deskA_->IsFirstClientReady(); }, 60 * 5))
        << "the pushed head never came back";
    ASSERT_TRUE(Until([&] { return deskA_->GetClientByIndex(0) != head; }, 60 * 5));
}

TEST_F(TwoCounterRun, LineMovesUpAndServedVisitorsGoBackToThePool) {
    Build();
    ASSERT_TRUE(Until([&] { return deskA_->IsFirstClientReady(); }, 600));
    GameObject* second = deskA_->GetClientByIndex(1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Until([&] { return !serves_[deskA_].empty(); }, 600));

    // The former second visitor becomes the head and reaches slot 0.
    EXPECT_EQ(deskA_->GetPositionInQueue(second), 0);
    ASSERT_TRUE(Until([&] { return deskA_->IsFirstClientReady(); }, 600));
    EXPECT_EQ(deskA_->GetClientByIndex(0), second);

    // Served visitors walk out and the exit volume switches them off; the pool reuses them and
    // never grows past its cap.
    const auto servedCount = [&] { return serves_[deskA_].size() + serves_[deskB_].size(); };
    ASSERT_TRUE(Until([&] { return servedCount() >= 8; }, 60 * 60))
        << "served " << servedCount() << ", lines " << deskA_->clientsQueue.size() << "/"
        << deskB_->clientsQueue.size() << ", active " << ActiveClients(*pool_);
    ASSERT_TRUE(Until(
        [&] {
            for (const auto& c : pool_->pools[NPCType::Client])
                if (c && !c->activeSelf() &&
                    c->GetComponent<ClientAIController>()->curClientState == ClientState::WalkToExitWithTips)
                    return true;
            return false;
        },
        60 * 30));
    EXPECT_LE(static_cast<int>(pool_->pools[NPCType::Client].size()), pool_->maxPoolSize);
    // One desk serves at most once per service length.
    for (const QueueController* q : {deskA_, deskB_}) {
        const auto& t = serves_[q];
        for (size_t i = 1; i < t.size(); ++i)
            EXPECT_GE(t[i] - t[i - 1], q->delayManagerWork - kFrame) << "serve " << i;
    }
}

} // namespace
} // namespace venue_test

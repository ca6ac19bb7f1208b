// Which agents may sit out a crowd update: the parking decision against a plain all-pairs reading
// of its rules, over random layouts where movers are few (the movers look for those at rest) and
// where they are many (those at rest look for movers), with chains of bodies that push along.

#include "platform/nav/CrowdParking.h"
#include "platform/nav/CrowdSettings.h"
#include "tests/platform/nav/NavTestSupport.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using nav_test::NavFixture;

constexpr float kDt = 1.0f / 60.0f;

// The rules read pair by pair, with no grid and no choice of side.
std::vector<uint8_t> AllPairs(dtCrowd& crowd, const std::vector<int>& indices, float dt) {
    const size_t n = indices.size();
    std::vector<const dtCrowdAgent*> ag(n);
    float rMax = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        ag[i] = crowd.getAgent(indices[i]);
        rMax = std::max(rMax, ag[i]->params.radius);
    }
    auto still = [](const dtCrowdAgent& a) {
        return a.state == DT_CROWDAGENT_STATE_WALKING && a.targetState == DT_CROWDAGENT_TARGET_NONE &&
               dtVlenSqr(a.vel) == 0.0f && dtVlenSqr(a.nvel) == 0.0f && dtVlenSqr(a.dvel) == 0.0f;
    };
    auto nearWall = [](const dtCrowdAgent& a) {
        const float refresh = 0.9f * 0.25f * a.params.collisionQueryRange;
        if (dtVdist2DSqr(a.npos, a.boundary.getCenter()) > refresh * refresh) return true;
        for (int s = 0; s < a.boundary.getSegmentCount(); ++s) {
            const float* seg = a.boundary.getSegment(s);
            float t = 0.0f;
            if (dtDistancePtSegSqr2D(a.npos, seg, seg + 3, t) < 0.02f * 0.02f) return true;
        }
        return false;
    };
    std::vector<int> moves(n, 0); // 0: at rest; 1 + the push pass that reached it
    for (size_t i = 0; i < n; ++i) {
        if (!still(*ag[i])) moves[i] = 1;
    }
    for (size_t i = 0; i < n; ++i) {
        if (moves[i]) continue;
        bool m = nearWall(*ag[i]);
        for (size_t j = 0; j < n && !m; ++j) {
            const float room = ag[i]->params.radius + ag[j]->params.radius;
            m = j != i && dtVdist2DSqr(ag[i]->npos, ag[j]->npos) <= room * room;
        }
        for (size_t j = 0; j < n && !m; ++j) {
            const float range = ag[i]->params.collisionQueryRange;
            m = dtVlenSqr(ag[j]->vel) != 0.0f && dtVdist2DSqr(ag[j]->npos, ag[i]->npos) <= range * range;
        }
        if (m) moves[i] = 1;
    }
    for (int pass = 1; pass <= 4; ++pass) {
        std::vector<int> next = moves;
        for (size_t i = 0; i < n; ++i) {
            if (moves[i] != pass) continue;
            const float speed = std::max(dtVlen(ag[i]->vel), ag[i]->params.maxSpeed);
            const float travel = (speed + ag[i]->params.maxAcceleration * dt) * dt;
            const float push = 0.35f * 4.0f * (ag[i]->params.radius + rMax);
            const float reach = ag[i]->params.radius + rMax + travel + push;
            for (size_t j = 0; j < n; ++j) {
                if (!next[j] && dtVdist2DSqr(ag[i]->npos, ag[j]->npos) <= reach * reach) next[j] = pass + 1;
            }
        }
        moves.swap(next);
    }
    std::vector<uint8_t> parked(n);
    for (size_t i = 0; i < n; ++i)
        parked[i] = still(*ag[i]) && !moves[i] ? 1 : 0;
    return parked;
}

class CrowdParkingTest : public NavFixture {
protected:
    // A crowd on a 60 x 60 m floor whose agents have met their walls once, all standing.
    void Crowd(int count, std::mt19937& rng, float spread) {
        if (!crowd_) {
            Floor(nav_test::Vector3::zero, nav_test::Vector3(60, 0, 60));
            dtNavMesh* mesh = engine_.System<engine::NavigationSystem>().detourMesh();
            ASSERT_NE(mesh, nullptr);
            crowd_ = dtAllocCrowd();
            ASSERT_TRUE(crowd_->init(400, engine::CrowdSettings::kMaxAgentRadius, mesh));
            engine::CrowdSettings::Configure(*crowd_);
        }
        for (int index : indices_)
            crowd_->removeAgent(index);
        indices_.clear();
        std::uniform_real_distribution<float> place(-spread, spread), radius(0.25f, 0.6f);
        for (int i = 0; i < count; ++i) {
            const float pos[3] = {place(rng), 0.0f, place(rng)};
            const dtCrowdAgentParams params =
                engine::CrowdSettings::AgentParams(radius(rng), 1.8f, 1.5f, 8.0f, 50, 0, false);
            const int index = crowd_->addAgent(pos, &params);
            ASSERT_GE(index, 0);
            indices_.push_back(index);
        }
        MeetWallsStanding();
    }

    // One update so that every agent knows its walls, then all standing again (that update's
    // pushes may have set some moving).
    void MeetWallsStanding() {
        crowd_->update(kDt, nullptr);
        for (int index : indices_) {
            dtCrowdAgent* ag = crowd_->getEditableAgent(index);
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
        }
    }

    // Sets a walking velocity on about `share` of the agents west of `westOf` (x in m).
    void Movers(double share, float westOf, std::mt19937& rng) {
        std::bernoulli_distribution moving(share);
        std::uniform_real_distribution<float> v(-1.5f, 1.5f);
        for (int index : indices_) {
            dtCrowdAgent* ag = crowd_->getEditableAgent(index);
            if (!moving(rng) || ag->npos[0] >= westOf) continue;
            dtVset(ag->vel, v(rng), 0, v(rng));
            if (dtVlenSqr(ag->vel) == 0.0f) ag->vel[0] = 0.5f;
            dtVcopy(ag->dvel, ag->vel);
        }
    }

    // Places agents of radius 0.3 at `spots`, all standing, after one update to meet their walls.
    void CrowdAt(const std::vector<nav_test::Vector3>& spots) {
        std::mt19937 unused(1);
        Crowd(0, unused, 1.0f);
        for (const nav_test::Vector3& spot : spots) {
            const float pos[3] = {spot.x, spot.y, spot.z};
            const dtCrowdAgentParams params =
                engine::CrowdSettings::AgentParams(0.3f, 1.8f, 1.5f, 8.0f, 50, 0, false);
            indices_.push_back(crowd_->addAgent(pos, &params));
            ASSERT_GE(indices_.back(), 0);
        }
        MeetWallsStanding();
    }

    void Walk(size_t entry) {
        dtCrowdAgent* ag = crowd_->getEditableAgent(indices_[entry]);
        dtVset(ag->vel, 1.0f, 0, 0);
        dtVcopy(ag->dvel, ag->vel);
    }

    ~CrowdParkingTest() override { dtFreeCrowd(crowd_); }

    dtCrowd* crowd_ = nullptr;
    std::vector<int> indices_;
};

TEST_F(CrowdParkingTest, SameAnswerAsEveryPairOverRandomLayouts) {
    struct Case {
        std::string name;
        int agents;
        float spread; // half width of the square they stand in (m)
        double movers;
        float westOf;    // only agents west of this may walk (m)
        bool someParked; // the layouts leave some agents out of the update
    };
    const Case cases[] = {
        {"few walkers among a sparse crowd", 60, 25.0f, 0.1, 99.0f, true},
        {"few walkers among a dense crowd", 150, 8.0f, 0.05, 99.0f, false},
        {"mostly walkers, dense", 150, 8.0f, 0.8, 99.0f, false},
        {"mostly walkers, sparse", 80, 25.0f, 0.9, 99.0f, true},
        {"walkers fill the west, the east stands", 150, 25.0f, 1.0, 5.0f, true},
        {"half and half", 120, 12.0f, 0.5, 99.0f, true},
        {"nobody walks", 100, 15.0f, 0.0, 99.0f, true},
        {"everybody walks", 100, 15.0f, 1.0, 99.0f, false},
    };
    std::mt19937 rng(7);
    engine::CrowdParking parking;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int parkedSeen = 0;
        for (int round = 0; round < 12; ++round) {
            Crowd(c.agents, rng, c.spread);
            Movers(c.movers, c.westOf, rng);
            std::vector<uint8_t> parked;
            parking.Decide(*crowd_, indices_, kDt, parked);
            const std::vector<uint8_t> expected = AllPairs(*crowd_, indices_, kDt);
            ASSERT_EQ(parked, expected) << "round " << round;
            for (uint8_t p : parked)
                parkedSeen += p;
        }
        EXPECT_EQ(parkedSeen > 0, c.someParked);
    }
}

// A walker beside a standing line 1.3 m apart: the nearest body hears it, and the crowd's four
// push passes can carry a push four bodies further; the rest of the line sits out. The same with
// walkers far away, so that those at rest are the fewer side and look for movers themselves.
TEST_F(CrowdParkingTest, PushesReachFourBodiesDownALine) {
    for (const int farWalkers : {0, 30}) {
        SCOPED_TRACE(farWalkers ? "many walkers far off" : "one walker");
        std::vector<nav_test::Vector3> spots;
        for (int k = 0; k <= 12; ++k)
            spots.emplace_back(1.3f * static_cast<float>(k), 0.0f, 0.0f);
        for (int w = 0; w < farWalkers; ++w)
            spots.emplace_back(-15.0f + 1.0f * static_cast<float>(w), 0.0f, 20.0f);
        CrowdAt(spots);
        Walk(0);
        for (int w = 0; w < farWalkers; ++w)
            Walk(13 + static_cast<size_t>(w));
        engine::CrowdParking parking;
        std::vector<uint8_t> parked;
        parking.Decide(*crowd_, indices_, kDt, parked);
        for (int k = 0; k <= 12; ++k)
            EXPECT_EQ(parked[static_cast<size_t>(k)], k >= 6 ? 1 : 0) << "body " << k;
        EXPECT_EQ(parked, AllPairs(*crowd_, indices_, kDt));
    }
}

} // namespace

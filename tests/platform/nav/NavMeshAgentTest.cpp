// Agents walking the mesh: destinations, arrival, stopping, Move, Warp, outside moves, long frames.

#include "NavTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nav_test {
namespace {

using engine::NavigationSystem;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshPathStatus;

// Steps a live engine and checks where agents end up, how fast they go and what path they report.
// A typical test lays out its floor, spawns agents, gives them destinations, then advances time
// with Frames for a fixed count or RunUntil for a condition, and reads the agents back. Floors
// come before agents because an agent finds its place on the mesh that exists when it is used.
// AtRest is the usual arrival condition, and Flat compares places without height.
constexpr int kNonPlayer = 3;

// Tests the bare 2 x 2 m footprint, not the one widened by kClearance: x = 1.1, z = 0 is closer
// than the mesh allows yet still returns false. Height is ignored.
bool InsidePillar(const Vector3& p) {
    return std::fabs(p.x) < 1.0f && std::fabs(p.z) < 1.0f;
}

// Arrival needs a path that is still held, so an agent whose path was cleared does not count,
// however still it stands. Path status is not looked at: an agent resting at the end of a partial
// path counts too.
bool AtRest(const NavMeshAgent& agent) {
    return agent.hasPath() && !agent.pathPending() &&
           agent.remainingDistance() <= agent.stoppingDistance + 0.06f && agent.velocity() == Vector3::zero;
}

using NavAgentTest = NavFixture;

TEST_F(NavAgentTest, WalksAroundThePillarAndComesToRestAtTheDestination) {
    RoomWithPillar();
    NavMeshAgent& agent = Agent({-6, 0, 0});
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    // No frame has run since SetDestination, so these checks require the path to be ready as soon
    // as the call returns.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_NEAR(agent.destination().x, 6.0f, 1e-3f);
    const float initial = agent.remainingDistance();
    // The straight line from x = -6 to x = 6 is 12 m and runs through the pillar, so a correct
    // path has to be longer.
    EXPECT_GT(initial, 12.0f);

    float last = initial;
    bool turnedTowardsVelocity = false;
    // The limit of 600 frames is 10 seconds of game time. The loop can also end by running out,
    // which is why AtRest is asserted again after it.
    for (int frame = 0; frame < 600 && !AtRest(agent); ++frame) {
        Frames(1);
        const Vector3 p = agent.transform().position();
        ASSERT_FALSE(InsidePillar(p)) << "frame " << frame << " at " << p.x << ", " << p.z;
        EXPECT_EQ(p, agent.nextPosition());
        const float remaining = agent.remainingDistance();
        // Compared with the previous frame, not with the smallest value so far; 5 cm of growth per
        // frame is tolerated.
        EXPECT_LE(remaining, last + 0.05f) << "frame " << frame;
        last = remaining;
        const Vector3 v = agent.velocity();
        // Slow frames are skipped because the heading says little while the agent starts or
        // brakes. One fast frame facing within 10 degrees of its motion is enough, with both
        // directions flattened to the ground.
        if (v.magnitude() > 2.0f) {
            const Vector3 forward = agent.transform().forward();
            turnedTowardsVelocity |=
                Vector3::Angle(Vector3(forward.x, 0, forward.z), Vector3(v.x, 0, v.z)) < 10.0f;
        }
    }
    EXPECT_TRUE(AtRest(agent));
    EXPECT_TRUE(turnedTowardsVelocity);
    EXPECT_LT(Flat(agent.transform().position(), {6, 0, 0}), 0.1f);
    EXPECT_NEAR(agent.transform().position().y, 0.0f, kHeightSlack);
    // It stays there: hasPath holds and nothing drifts.
    const Vector3 rest = agent.transform().position();
    Frames(60);
    EXPECT_EQ(agent.transform().position(), rest);
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavAgentTest, StopsAtItsStoppingDistance) {
    RoomWithPillar();
    for (float stop : {0.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(stop);
        NavMeshAgent& agent = Agent({-6, 0, 5});
        agent.stoppingDistance = stop;
        ASSERT_TRUE(agent.SetDestination({6, 0, 5}));
        ASSERT_TRUE(RunUntil([&] { return AtRest(agent); }, 10.0f));
        const float left = Flat(agent.transform().position(), {6, 0, 5});
        // With stop = 1.5 the two limits demand a rest between 1.25 and 1.56 m from the
        // destination. With stop = 0 the lower limit is negative and holds by itself.
        EXPECT_LE(left, stop + 0.06f);
        EXPECT_GE(left, stop - 0.25f); // it brakes for the stopping point, not for the destination
        // Each round spawns at the same spot, so the old agent has to be gone, with a frame run
        // after the destroy, before the next one appears.
        engine::Object::Destroy(&agent.gameObject());
        Frames(1);
    }
}

TEST_F(NavAgentTest, PauseStopsEveryAgentAndResumeLetsThemArrive) {
    RoomWithPillar();
    std::vector<NavMeshAgent*> walkers;
    for (int i = 0; i < 3; ++i) {
        // The lanes lie at z = -4, 0 and 4, so the middle walker also has the pillar to get round.
        walkers.push_back(&Agent({-6, 0, -4.0f + 4.0f * static_cast<float>(i)}));
        ASSERT_TRUE(walkers.back()->SetDestination({6, 0, -4.0f + 4.0f * static_cast<float>(i)}));
    }
    NavMeshAgent& idle = Agent({5, 0, 8});
    idle.gameObject().SetActive(false);
    Frames(60);

    const std::vector<NavMeshAgent*> listed = NavigationSystem::Agents();
    // Comparing the vectors also fixes the order: agents are listed in the order they were
    // created.
    EXPECT_EQ(listed, walkers); // the inactive one is not listed
    for (NavMeshAgent* agent : listed)
        agent->SetIsStopped(true);
    Frames(30); // brake
    std::vector<Vector3> held;
    std::vector<float> remaining;
    for (NavMeshAgent* agent : walkers) {
        held.push_back(agent->transform().position());
        // Sampled after the half second of braking, so the two seconds that follow can demand no
        // movement at all.
        remaining.push_back(agent->remainingDistance());
        EXPECT_EQ(agent->velocity(), Vector3::zero);
    }
    Frames(120);
    for (size_t i = 0; i < walkers.size(); ++i) {
        EXPECT_EQ(walkers[i]->transform().position(), held[i]);
        EXPECT_TRUE(walkers[i]->hasPath());
        EXPECT_NEAR(walkers[i]->remainingDistance(), remaining[i], 1e-3f);
        // Shows the agents were halted on the way. Had they already arrived, standing still would
        // prove nothing about SetIsStopped.
        EXPECT_GT(remaining[i], 3.0f);
    }

    // No new destination is given: the walkers have to finish on the path they kept while stopped.
    for (NavMeshAgent* agent : NavigationSystem::Agents())
        agent->SetIsStopped(false);
    EXPECT_TRUE(RunUntil(
        [&] { return std::all_of(walkers.begin(), walkers.end(), [](auto* a) { return AtRest(*a); }); },
        10.0f));
}

TEST_F(NavAgentTest, MoveSlidesOverTheMeshButNeverLeavesIt) {
    RoomWithPillar();
    struct Case {
        const char* what;
        Vector3 start;
        Vector3 offset;
        Vector3 expected;
    };
    // The offsets overshoot on purpose: 8 + 5 would be x = 13 but the mesh ends at 9.7, and -3 +
    // 2.5 would be -0.5 but the pillar's clearance stops it at -1.3. A purely vertical offset has
    // no effect.
    const Case cases[] = {
        {"open floor", {4, 0, 4}, {1, 0, 0}, {5, 0, 4}},
        {"through the outer edge", {8, 0, 0}, {5, 0, 0}, {10 - kClearance, 0, 0}},
        {"into the pillar", {-3, 0, 0}, {2.5f, 0, 0}, {-1 - kClearance, 0, 0}},
        {"up into the air", {4, 0, 4}, {0, 3, 0}, {4, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent& agent = Agent(c.start);
        agent.Move(c.offset);
        // Read before any frame runs, so Move has to update the transform itself rather than leave
        // it to the next crowd step.
        const Vector3 p = agent.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 0.2f);
        EXPECT_NEAR(p.z, c.expected.z, 0.2f);
        EXPECT_NEAR(p.y, 0.0f, kHeightSlack);
        EXPECT_TRUE(OnMeshAt(p));
        Frames(10);
        EXPECT_LT(Flat(agent.transform().position(), p), 1e-3f); // the crowd keeps it where Move put it
        engine::Object::Destroy(&agent.gameObject());
        Frames(1);
    }
}

TEST_F(NavAgentTest, WarpPlacesOnTheMeshAndClearsThePath) {
    RoomWithPillar();
    NavMeshAgent& agent = Agent({-6, 0, 0});
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    Frames(30);

    // The target hangs half a metre above the floor; the height check below requires Warp to bring
    // it down onto the mesh.
    EXPECT_TRUE(agent.Warp({5, 0.5f, -5}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_LT(Flat(agent.transform().position(), {5, 0, -5}), 1e-3f);
    EXPECT_NEAR(agent.transform().position().y, 0.0f, kHeightSlack);
    Frames(30);
    EXPECT_LT(Flat(agent.transform().position(), {5, 0, -5}), 0.05f); // no path: it only brakes

    const Vector3 before = agent.transform().position();
    // x = 50 is 40 m past the floor's edge. A refused warp has to leave the agent where it was and
    // still on the mesh.
    EXPECT_FALSE(agent.Warp({50, 0, 0}));
    EXPECT_EQ(agent.transform().position(), before);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavAgentTest, LongFramesDoNotThrowAgentsOffTheMesh) {
    RoomWithPillar();
    engine::Time::maximumDeltaTime = 10.0f; // let 5-second frames through to the navigation step
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        // Starts run from z = -9 to 8.4 in steps of 0.6 m, closer than two agent radii, and each
        // destination has the opposite z. The crowd therefore starts squeezed and its routes cross
        // around the pillar.
        const float z = -9.0f + 0.6f * static_cast<float>(i);
        agents.push_back(&Agent({-8.5f, 0, z}));
        ASSERT_TRUE(agents.back()->SetDestination({8.5f, 0, -z}));
    }
    // The bound takes a frame to simulate at most kMaxSubSteps steps of kMaxStep each, however
    // long it lasts, walked at a speed of 3.5. A 5-second frame must not carry an agent 17.5 m.
    const float maxStepWalk = 3.5f * NavigationSystem::kMaxStep * NavigationSystem::kMaxSubSteps;
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<Vector3> before;
        for (auto* a : agents)
            before.push_back(a->transform().position());
        // Frames 0, 4, 8 and so on up to 36 are long, ten in all, with normal frames between them.
        engine_.Step(frame % 4 == 0 ? 5.0f : kFrame);
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vector3 p = agents[i]->transform().position();
            ASSERT_TRUE(agents[i]->isOnNavMesh()) << "agent " << i;
            ASSERT_TRUE(OnMeshAt(p)) << "agent " << i << " at " << p.x << ", " << p.z;
            ASSERT_FALSE(InsidePillar(p));
            ASSERT_LE(Flat(p, before[i]), maxStepWalk + 0.5f) << "agent " << i;
        }
    }
}

TEST_F(NavAgentTest, DisabledAgentLeavesTheCrowdAndKeepsItsPlace) {
    RoomWithPillar();
    NavMeshAgent& agent = Agent({-6, 0, 5});
    NavMeshAgent& other = Agent({6, 0, 5});
    ASSERT_TRUE(agent.SetDestination({6, 0, -5}));
    Frames(30);
    // Half a second into the walk the agent has a path to lose, so the hasPath check below means
    // something.
    agent.SetEnabled(false);
    const Vector3 where = agent.transform().position();
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(NavigationSystem::Agents(), std::vector<NavMeshAgent*>{&other});
    // Others walk through its place: a disabled agent is no obstacle and is not pushed.
    ASSERT_TRUE(other.SetDestination(where));
    Frames(240);
    EXPECT_EQ(agent.transform().position(), where);
    EXPECT_LT(Flat(other.transform().position(), where), 0.2f);

    // Clears the spot first, as the other agent has just walked onto it and would overlap the one
    // about to be enabled.
    other.Warp({6, 0, 5});
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    // Enabling puts the agent back on the mesh at its transform, but the path dropped on disabling
    // does not return.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(Flat(agent.transform().position(), where), 1e-3f);
}

TEST_F(NavAgentTest, FollowsOutsideMovesOfItsTransform) {
    RoomWithPillar();
    engine::LogCapture log;
    NavMeshAgent& agent = Agent({-6, 0, 5});
    ASSERT_TRUE(agent.SetDestination({6, 0, 5}));
    Frames(10);
    // Game code places the character elsewhere: the agent continues from there.
    agent.transform().SetPosition({3, 0, -5});
    Frames(1);
    EXPECT_TRUE(agent.hasPath());
    // The tolerance leaves room for the walking done in the same frame that picked up the new
    // position.
    EXPECT_LT(Flat(agent.nextPosition(), {3, 0, -5}), 0.2f);
    ASSERT_TRUE(RunUntil([&] { return AtRest(agent); }, 10.0f));
    EXPECT_LT(Flat(agent.transform().position(), {6, 0, 5}), 0.1f);

    // Off the mesh it is off the mesh (once warned), back on it is placed again.
    agent.transform().SetPosition({40, 0, 0});
    // Several frames pass off the mesh so that the count of 1 below shows the warning is not
    // repeated each frame.
    Frames(3);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(agent.transform().position(), Vector3(40, 0, 0));
    EXPECT_EQ(log.Count("NavMeshAgent 'Agent': no navigation mesh near (40.00, 0.00, 0.00)"), 1);
    agent.transform().SetPosition({2, 0, 2});
    Frames(1);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavAgentTest, AreaMaskKeepsTheAgentOffAnArea) {
    Floor(Vector3::zero, Vector3(20, 0, 20));
    // The strip covers x from -1 to 1 over the full depth of the room, so an agent barred from it
    // cannot reach the other side.
    Floor(Vector3::zero, Vector3(2, 0, 20), "NonPlayerWalkable");
    NavMeshAgent& walker = Agent({-5, 0, 2});
    walker.areaMask = AllBut(kNonPlayer);
    NavMeshAgent& staff = Agent({-5, 0, -2});

    ASSERT_TRUE(walker.SetDestination({5, 0, 2}));
    // SetDestination succeeds even though the goal is out of reach; only the status tells that the
    // path stops short.
    EXPECT_EQ(walker.pathStatus(), NavMeshPathStatus::Partial);
    ASSERT_TRUE(staff.SetDestination({5, 0, -2}));
    EXPECT_EQ(staff.pathStatus(), NavMeshPathStatus::Complete);
    ASSERT_TRUE(RunUntil([&] { return AtRest(walker) && AtRest(staff); }, 10.0f));
    // The strip begins at x = -1, so the walker has to wait right at its border: up to 0.1 m over
    // it, at most 0.5 m before it.
    EXPECT_LT(walker.transform().position().x, -0.9f);
    EXPECT_GT(walker.transform().position().x, -1.5f);
    EXPECT_LT(Flat(staff.transform().position(), {5, 0, -2}), 0.1f);

    // Opening the area to it later lets it cross.
    walker.areaMask = NavMesh::AllAreas;
    Frames(1);
    // The destination is given again because the earlier path ended at the strip.
    ASSERT_TRUE(walker.SetDestination({5, 0, 2}));
    EXPECT_EQ(walker.pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_TRUE(RunUntil([&] { return AtRest(walker); }, 10.0f));
    EXPECT_LT(Flat(walker.transform().position(), {5, 0, 2}), 0.1f);
}

TEST_F(NavAgentTest, BadDestinationsKeepTheCurrentPath) {
    RoomWithPillar();
    engine::LogCapture log;
    NavMeshAgent& agent = Agent({-6, 0, 5});
    ASSERT_TRUE(agent.SetDestination({6, 0, 5}));
    EXPECT_FALSE(agent.SetDestination({60, 0, 60}));
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    EXPECT_TRUE(log.Contains("NavMeshAgent 'Agent': SetDestination ignored a point that is not finite"));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.destination().x, 6.0f, 1e-3f);

    NavMeshAgent& away = Agent({40, 0, 0}, "Away");
    EXPECT_FALSE(away.isOnNavMesh());
    // The target lies on the mesh, so the refusal comes from where the agent stands.
    EXPECT_FALSE(away.SetDestination({0, 0, 5}));
    EXPECT_TRUE(log.Contains("NavMeshAgent 'Away': SetDestination needs an agent on the navigation mesh"));
}

TEST_F(NavAgentTest, AgentsPassingHeadOnKeepApart) {
    RoomWithPillar();
    NavMeshAgent& a = Agent({-6, 0, 6});
    NavMeshAgent& b = Agent({6, 0, 6});
    ASSERT_TRUE(a.SetDestination({6, 0, 6}));
    ASSERT_TRUE(b.SetDestination({-6, 0, 6}));
    float closest = 100.0f;
    const bool done = RunUntil(
        [&] {
            // RunUntil calls this after each frame, so the condition doubles as the sampler of the
            // smallest gap. The start value of 100 is well above the 12 m between the agents at
            // first.
            closest = std::min(closest, Flat(a.transform().position(), b.transform().position()));
            return AtRest(a) && AtRest(b);
        },
        15.0f);
    EXPECT_TRUE(done);
    EXPECT_GT(closest, 0.8f); // radii 0.5 + 0.5, a little squeeze allowed
}

TEST_F(NavAgentTest, AgentsSentToOnePointBothSettleInsteadOfCircling) {
    RoomWithPillar();
    NavMeshAgent& a = Agent({-6, 0, 5}, "A");
    NavMeshAgent& b = Agent({6, 0, -5}, "B");
    ASSERT_TRUE(a.SetDestination({4, 0, 4}));
    ASSERT_TRUE(b.SetDestination({4, 0, 4}));
    // AtRest would not do here: two bodies kept about a metre apart cannot both be within 0.06 m
    // of one point. RunUntil steps once before asking, so the standstill before the walk is not
    // taken for settling.
    auto settled = [&] { return a.velocity() == Vector3::zero && b.velocity() == Vector3::zero; };
    ASSERT_TRUE(RunUntil(settled, 8.0f));
    const Vector3 pa = a.transform().position(), pb = b.transform().position();
    Frames(120);
    EXPECT_EQ(a.transform().position(), pa);
    EXPECT_EQ(b.transform().position(), pb);
    for (const NavMeshAgent* agent : {&a, &b}) {
        EXPECT_TRUE(agent->hasPath());
        EXPECT_LT(Flat(agent->transform().position(), {4, 0, 4}), 1.5f);
    }
    EXPECT_GT(Flat(pa, pb), 0.8f);
}

// Agents standing still sit out most of the crowd's work until something near moves: a walker sent
// through a waiting line still finds it in its way and gets past without walking into anyone,
// while the far ends of the line stay exactly where they stood.
TEST_F(NavAgentTest, StandingLineStillMakesWayForAWalker) {
    RoomWithPillar();
    std::vector<NavMeshAgent*> line;
    for (int i = 0; i < 8; ++i) {
        // Spots run from x = -7 to 0.7. At 1.1 m apart, agents of radius 0.5 leave gaps of 0.1 m,
        // too narrow for the walker unless somebody gives way.
        const Vector3 spot(-7.0f + 1.1f * static_cast<float>(i), 0, -5);
        line.push_back(&Agent(spot, "Waiting"));
        // Each agent is sent to the spot it already stands on, because AtRest requires a path.
        ASSERT_TRUE(line.back()->SetDestination(spot));
    }
    auto lineAtRest = [&] {
        return std::all_of(line.begin(), line.end(), [](const NavMeshAgent* a) { return AtRest(*a); });
    };
    ASSERT_TRUE(RunUntil(lineAtRest, 3.0f));
    std::vector<Vector3> stood;
    for (const NavMeshAgent* a : line)
        stood.push_back(a->transform().position());

    NavMeshAgent& walker = Agent({-1.0f, 0, -9}, "Walker");
    ASSERT_TRUE(walker.SetDestination({-1.0f, 0, -1}));
    float closest = 100.0f;
    const bool done = RunUntil(
        [&] {
            for (const NavMeshAgent* a : line)
                closest = std::min(closest, Flat(walker.transform().position(), a->transform().position()));
            // The line has to be at rest as well, so agents pushed aside must return to their own
            // spots before this holds.
            return AtRest(walker) && lineAtRest();
        },
        20.0f);
    EXPECT_TRUE(done);
    EXPECT_GT(closest, 0.8f); // radii 0.5 + 0.5, a little squeeze allowed
    EXPECT_EQ(line.front()->transform().position(), stood.front());
    EXPECT_EQ(line.back()->transform().position(), stood.back());
}

TEST_F(NavAgentTest, CrowdGrowsBeyondItsFirstCapacity) {
    Floor(Vector3::zero, Vector3(30, 0, 30));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        // The 0.5 shift keeps each x away from zero. Without it column 5 would stand at x = 0 and
        // its mirrored destination would be its own place; with it, that column walks from 0.5 to
        // -0.5.
        const float x = -12.0f + 2.4f * static_cast<float>(i % 10) + 0.5f;
        const float z = -12.0f + 2.4f * static_cast<float>(i / 10);
        agents.push_back(&Agent({x, 0, z}));
        // Destinations are given while agents are still being added, so early ones already have
        // paths when the crowd has to grow.
        ASSERT_TRUE(agents.back()->SetDestination({-x, 0, z})) << i;
    }
    for (auto* a : agents) {
        EXPECT_TRUE(a->isOnNavMesh());
        EXPECT_TRUE(a->hasPath()); // carried over when the crowd grew
    }
    Frames(60);
    int moved = 0;
    for (size_t i = 0; i < agents.size(); ++i)
        moved += agents[i]->velocity().magnitude() > 0.5f ? 1 : 0;
    // Not all 100 are expected to be moving after one second: the inner columns have short trips
    // and may be done, and others may be held up by oncoming agents.
    EXPECT_GT(moved, 60);
}

} // namespace
} // namespace nav_test

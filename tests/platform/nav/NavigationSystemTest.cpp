// Navigation from level data and across level changes.

#include "NavTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/level/LevelLoader.h"

#include <string>
#include <unordered_map>

namespace nav_test {
namespace {

using engine::GameObject;
using engine::LevelLoader;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshHit;

using NavLevelTest = NavFixture;

// The agent comes first in the file: floors still wake before it, so it starts on the mesh.
constexpr const char* kLevel = R"({"objects": [
  {"id": "walker", "name": "Walker", "transform": {"position": [-6, 0, 0]},
   "components": [{"type": "NavMeshAgent", "fields": {"speed": 2.5, "radius": 0.3, "stoppingDistance": 0.5,
                   "areaMask": -9, "avoidancePriority": 20, "updateRotation": false}}]},
  {"id": "floor", "name": "Floor", "components": [{"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}}]},
  {"id": "strip", "name": "Strip", "transform": {"position": [0, 0, 8]},
   "components": [{"type": "NavMeshFloor", "fields": {"size": [20, 0, 4], "area": "NonPlayerWalkable"}}]},
  {"id": "pillar", "name": "Pillar", "transform": {"position": [0, 1.5, 0]},
   "components": [{"type": "NavMeshObstacle", "fields": {"size": [2, 3, 2]}}]},
  {"id": "ghost", "name": "Ghost", "transform": {"position": [4, 1, 0]},
   "components": [{"type": "NavMeshObstacle", "fields": {"size": [2, 2, 2], "carve": false}}]}
]})";

TEST_F(NavLevelTest, LevelDataDescribesFloorsObstaclesAndAgents) {
    std::string error;
    std::unordered_map<std::string, GameObject*> ids;
    ASSERT_TRUE(LevelLoader::LoadAdditive(kLevel, "levels/NavFixture.json", error, &ids)) << error;
    auto* agent = ids.at("walker")->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->speed, 2.5f);
    EXPECT_EQ(agent->areaMask, ~(1 << 3));
    EXPECT_EQ(agent->avoidancePriority, 20);
    EXPECT_FALSE(agent->updateRotation);

    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas)); // carved pillar
    EXPECT_TRUE(NavMesh::SamplePosition({4, 0, 0}, hit, 0.2f, NavMesh::AllAreas));  // carve false: walkable
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 8}, hit, 0.2f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);

    // Its mask keeps it off the strip: sent onto it, it stops at the strip's edge.
    ASSERT_TRUE(agent->SetDestination({-6, 0, 7.5f}));
    EXPECT_NEAR(agent->destination().z, 6.0f, 0.2f);
    const bool arrived = RunUntil(
        [&] {
            return agent->remainingDistance() <= agent->stoppingDistance + 0.06f &&
                   agent->velocity() == Vector3::zero;
        },
        10.0f);
    EXPECT_TRUE(arrived);
    EXPECT_LT(agent->transform().position().z, 6.1f);
    EXPECT_EQ(agent->transform().rotation(), engine::Quaternion::identity);
}

TEST_F(NavLevelTest, PersistentAgentReturnsToTheMeshOfTheNextLevel) {
    Floor(Vector3::zero, Vector3(20, 0, 20));
    NavMeshAgent& player = Agent({2, 0, 2}, "Player");
    engine::Object::DontDestroyOnLoad(player.gameObject());
    ASSERT_TRUE(player.SetDestination({6, 0, 6}));
    Frames(10);

    engine_.world().UnloadLevelObjects();
    engine_.NotifyLevelUnloaded();
    Frames(1);
    EXPECT_FALSE(player.isOnNavMesh());
    EXPECT_FALSE(player.hasPath());
    EXPECT_EQ(engine::NavigationSystem::Agents(), std::vector<NavMeshAgent*>{&player});

    // The next level's floor appears; the player stands on it from the next frame.
    engine::LogCapture log;
    Floor(Vector3(0, 0, 0), Vector3(40, 0, 40));
    Frames(1);
    EXPECT_TRUE(player.isOnNavMesh());
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 0);
    EXPECT_TRUE(player.SetDestination({-10, 0, 15}));
}

TEST_F(NavLevelTest, ExplicitBuildPicksUpMovedFloors) {
    GameObject& floor = Floor(Vector3::zero, Vector3(10, 0, 10));
    NavMeshAgent& agent = Agent({1, 0, 1});
    ASSERT_TRUE(agent.SetDestination({3, 0, 3}));
    floor.transform().SetPosition({1, 0, 0}); // moving a floor is not watched...
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5.5f, 0, 0}, hit, 0.1f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::Build()); // ...until the level asks for a build
    EXPECT_TRUE(NavMesh::SamplePosition({5.5f, 0, 0}, hit, 0.1f, NavMesh::AllAreas));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.hasPath()); // agents re-plan onto the new mesh
    EXPECT_TRUE(RunUntil(
        [&] { return agent.velocity() == Vector3::zero && agent.remainingDistance() < 0.06f; }, 5.0f));
}

} // namespace
} // namespace nav_test

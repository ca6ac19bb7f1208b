#pragma once
// The engine's navigation: keeps the level's floors, obstacles and agents, builds the mesh when
// they changed (lazily: at the first query, agent placement or frame after the change) and steps
// the crowd once per frame after Update. One per engine:
// `Engine::Current().System<NavigationSystem>()`; game code mostly uses NavMesh and NavMeshAgent.
//
// Frame step: agents not on the mesh yet are placed; agents whose Transform was moved from outside
// follow it; the crowd advances by the scaled frame time in steps of at most kMaxStep (a long
// frame never moves an agent more than kMaxStep * kMaxSubSteps seconds' walk); positions and
// rotations are written back.

#include "platform/core/Engine.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshBuilder.h"

#include <memory>
#include <vector>

class dtNavMesh;

namespace engine {

class NavCrowd;
class NavQuery;
class NavMeshAgent;
class NavMeshFloor;
class NavMeshObstacle;

class NavigationSystem : public EngineSystem {
public:
    static constexpr float kMaxStep = 0.1f;
    static constexpr int kMaxSubSteps = 4;
    static constexpr int kMaxAgents = 4096;

    NavigationSystem();
    ~NavigationSystem() override;

    // The current engine's system (created on first use); null when no engine runs.
    static NavigationSystem* Current();
    // The current engine's system when it exists already (for teardown paths).
    static NavigationSystem* Find();

    // Every agent that is active and enabled, in the order they were enabled (on the mesh or
    // not: check isOnNavMesh()). A copy, so agents may be enabled or disabled while walking it.
    static std::vector<NavMeshAgent*> Agents();

    // Build settings; a change rebuilds the mesh on next use.
    void SetBuildDef(const NavMeshBuildDef& def);
    const NavMeshBuildDef& buildDef() const { return def_; }

    // Rebuilds now (NavMesh::Build). Returns whether the mesh has walkable polygons. A failed
    // build logs an error and keeps the previous mesh.
    bool Build();
    // Builds when floors or obstacles changed since the last build.
    void EnsureBuilt();
    // Floors and obstacles do this when they change; the next use rebuilds.
    void MarkDirty() { dirty_ = true; }
    bool hasMesh() const { return mesh_ != nullptr; }
    // Number of builds that produced a mesh (tests and tools).
    int buildCount() const { return buildCount_; }

    // The built mesh and its queries (null without a mesh); brought up to date first.
    dtNavMesh* detourMesh();
    const NavQuery* query();

    void AfterUpdate() override;
    void OnLevelUnloaded() override;

    // ---- called by the components ----
    void AddFloor(NavMeshFloor& floor);
    void RemoveFloor(NavMeshFloor& floor);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void Move(NavMeshAgent& agent, const Vector3& offset);
    // The crowd of placed agents (null without a mesh).
    const NavCrowd* crowd() const { return crowd_.get(); }

private:
    bool Place(NavMeshAgent& agent, const Vector3& position);
    // Takes over a move of the agent's Transform made by other code since the last write.
    // Returns false when the agent is (now) off the mesh.
    bool FollowTransform(NavMeshAgent& agent);
    // Replaces the crowd (and the mesh, when `mesh` is given), carrying every placed agent over
    // with its position and destination.
    void ReplaceCrowd(int capacity, NavMeshPtr* mesh);
    void WriteBack(NavMeshAgent& agent, float dt);
    NavMeshBuildInput CollectInput() const;

    NavMeshBuildDef def_;
    NavMeshPtr mesh_;
    std::unique_ptr<NavQuery> query_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<NavMeshFloor*> floors_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<NavMeshAgent*> agents_;
    int crowdCapacity_ = 64;
    int buildCount_ = 0;
    bool dirty_ = false;
    bool building_ = false;
    bool warnedFull_ = false;
};

} // namespace engine

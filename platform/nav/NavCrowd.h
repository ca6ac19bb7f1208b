#pragma once
// The crowd of agents walking one built mesh (DetourCrowd), with the engine's rules on top:
// paths planned at once, braking before the destination, arrival within the stopping distance,
// stopped agents that keep their path, one crowd filter per distinct area mask. Internal to
// platform/nav; the navigation system owns it and recreates it when the mesh changes. Its writes
// into the crowd's agent fields go through CrowdAgentEdits, which says why each one is needed.

#include "platform/math/Vector3.h"
#include "platform/nav/CrowdParking.h"
#include "platform/nav/NavQuery.h"

#include <DetourCrowd.h>

#include <vector>

namespace engine {

class NavMeshAgent;

class NavCrowd {
public:
    // Closer than this to the path end counts as arrived even with a stopping distance of 0.
    static constexpr float kArriveTolerance = 0.05f;

    //  @param[in] capacity  Agents the crowd can hold. [Limit: >= 1]
    NavCrowd(dtNavMesh& mesh, NavQuery& query, int capacity);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool ok() const { return crowd_ != nullptr; }
    int capacity() const { return capacity_; }
    int count() const { return count_; }

    enum class Placement { Placed, OffMesh, Full };
    // Puts an agent on the mesh point nearest to `position` (within NavQuery's snap box).
    Placement Place(NavMeshAgent& agent, const Vector3& position);
    void Remove(NavMeshAgent& agent);

    bool SetDestination(NavMeshAgent& agent, const Vector3& target);
    void ResetPath(NavMeshAgent& agent);
    // Follows an outside change of the agent's position: a short move slides over the mesh and
    // keeps the path; a jump places the agent again and re-plans. Returns false (agent removed)
    // when the new point is off the mesh.
    bool Follow(NavMeshAgent& agent, const Vector3& position);
    // Slides the agent by `offset` over the mesh surface.
    void Move(NavMeshAgent& agent, const Vector3& offset);

    // One crowd step for the placed agents among `agents`. [Limit: dt > 0]
    void Step(float dt, const std::vector<NavMeshAgent*>& agents);

    Vector3 Position(const NavMeshAgent& agent) const;
    Vector3 Velocity(const NavMeshAgent& agent) const;
    Vector3 DesiredVelocity(const NavMeshAgent& agent) const;
    bool OnMesh(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;

    dtCrowd& detour() { return *crowd_; }

private:
    int SlotForMask(int mask);
    // Pushes the agent's fields (and the braking speed) to the crowd; `replan` re-plans the path
    // when the area mask changed.
    void SyncParams(NavMeshAgent& agent, bool replan);
    void UpdateArrival(NavMeshAgent& agent, float dt);
    void SettleVelocity(int index);

    dtCrowd* crowd_ = nullptr;
    NavQuery& query_;
    int capacity_ = 0;
    int count_ = 0;
    int slotMasks_[DT_CROWD_MAX_QUERY_FILTER_TYPE] = {};
    int slotCount_ = 0;
    int areaVersion_ = -1;
    bool warnedSlots_ = false;
    std::vector<dtPolyRef> pathBuffer_;
    // Agents at rest that nothing near disturbs sit out the crowd's update (see CrowdParking).
    CrowdParking parking_;
    std::vector<int> placed_;
    std::vector<uint8_t> parked_;
};

} // namespace engine

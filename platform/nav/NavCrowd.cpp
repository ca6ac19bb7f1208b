/*
 * Runs placed agents through a Detour crowd and keeps what the crowd does not track in each
 * agent's link: path flags, distance to the end, stall time. Place adds an agent, SetDestination
 * plans its path at once, and Step runs the frame: push parameters, park agents at rest, update
 * the crowd, then judge arrival. The braking limit pushed before an update relies on the
 * endDistance and endCorner that UpdateArrival measured after the previous one, where -1 means the
 * end was not measured. A negative crowdIndex marks an agent outside the crowd.
 */
#include "platform/nav/NavCrowd.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/CrowdAgentEdits.h"
#include "platform/nav/CrowdSettings.h"
#include "platform/nav/NavMeshAgent.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Search extents around a requested destination; SetDestination fails when they hold no polygon
// the agent's filter accepts.
const Vector3 kDestinationSnap(2.0f, 4.0f, 2.0f);
// Outside moves shorter than this slide over the mesh instead of re-placing the agent.
constexpr float kFollowSlide = 1.0f;
// Below this speed (m/s) a braking agent is at rest.
constexpr float kRestSpeed = 0.01f;
// Within this distance of its stopping point an agent no longer keeps away from neighbours.
constexpr float kSeparationEnd = 2.0f;
// An agent this close to its stopping point (plus a body width) that has not come nearer for
// kStallSeconds has arrived: a wall or neighbour holds it off the exact point.
constexpr float kStallReach = 0.5f;
constexpr float kStallSeconds = 0.3f;
// A settled agent pushed this much farther from its end walks back.
constexpr float kPushedOff = 0.5f;

// Length from the agent through its visible corners. The first corner is read unconditionally, so
// callers must make sure ncorners is at least 1.
float CornerLength(const dtCrowdAgent& ag) {
    float length = dtVdist(ag.npos, ag.cornerVerts);
    for (int i = 1; i < ag.ncorners; ++i)
        length += dtVdist(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
    return length;
}

} // namespace

// When allocation or init fails, crowd_ stays null and ok() returns false; the other methods use
// crowd_ without checking it.
NavCrowd::NavCrowd(dtNavMesh& mesh, NavQuery& query, int capacity)
    : query_(query), capacity_(std::max(1, capacity)) {
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(capacity_, CrowdSettings::kMaxAgentRadius, &mesh)) {
        // dtFreeCrowd accepts null, so this also covers a failed allocation, and the destructor
        // may run after either failure.
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    CrowdSettings::Configure(*crowd_);
    // Takes slot 0 for the all-areas mask before any agent can claim it, because SlotForMask falls
    // back to slot 0 when the slots run out.
    SlotForMask(NavMesh::AllAreas);
    areaVersion_ = NavMesh::areaTableVersion();
    pathBuffer_.resize(CrowdSettings::kMaxCorridor);
}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
}

// Finds or creates the crowd filter for an area mask. Slots are not released, so the limit counts
// distinct masks over the crowd's whole life, not those in use now.
int NavCrowd::SlotForMask(int mask) {
    for (int i = 0; i < slotCount_; ++i) {
        if (slotMasks_[i] == mask) return i;
    }
    if (slotCount_ < DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        slotMasks_[slotCount_] = mask;
        NavQuery::FillFilter(*crowd_->getEditableFilter(slotCount_), mask);
        return slotCount_++;
    }
    if (!warnedSlots_) {
        warnedSlots_ = true;
        Debug::LogWarning("NavMeshAgent: more than " + std::to_string(DT_CROWD_MAX_QUERY_FILTER_TYPE) +
                          " different area masks; further masks walk all areas");
    }
    return 0;
}

// Snaps with the agent's own area filter, so the nearest point lies on an area it may walk. The
// link changes only on success; after OffMesh or Full it is as before.
NavCrowd::Placement NavCrowd::Place(NavMeshAgent& agent, const Vector3& position) {
    NavMeshAgent::Link& link = agent.link_;
    const int slot = SlotForMask(agent.areaMask);
    Vector3 nearest;
    if (!query_.FindNearest(position, *crowd_->getFilter(slot), nearest)) return Placement::OffMesh;
    if (count_ >= capacity_) return Placement::Full;
    // Separation starts off; SyncParams turns it on once the agent is under way.
    const dtCrowdAgentParams params = CrowdSettings::AgentParams(
        agent.radius, agent.height, agent.speed, agent.acceleration, agent.avoidancePriority, slot, false);
    float p[3];
    ToDetour(nearest, p);
    const int index = crowd_->addAgent(p, &params);
    if (index < 0) return Placement::Full;
    // addAgent searches for a polygon itself and occupies a crowd slot even when it finds none,
    // leaving the agent in the invalid state. Removing it here gives the slot back.
    if (crowd_->getAgent(index)->state != DT_CROWDAGENT_STATE_WALKING) {
        crowd_->removeAgent(index);
        return Placement::OffMesh;
    }
    ++count_;
    link.crowdIndex = index;
    link.hasPath = false;
    link.arrived = false;
    link.endDistance = -1.0f;
    link.endCorner = -1.0f;
    link.status = NavMeshPathStatus::Invalid;
    link.tailValid = false;
    return Placement::Placed;
}

// Does nothing for an agent outside the crowd, so a second call cannot lower count_ twice.
void NavCrowd::Remove(NavMeshAgent& agent) {
    NavMeshAgent::Link& link = agent.link_;
    if (link.crowdIndex < 0) return;
    crowd_->removeAgent(link.crowdIndex);
    --count_;
    link.crowdIndex = -1;
    link.hasPath = false;
    link.arrived = false;
    link.endDistance = -1.0f;
    link.status = NavMeshPathStatus::Invalid;
}

bool NavCrowd::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    NavMeshAgent::Link& link = agent.link_;
    if (link.crowdIndex < 0 || !IsFinite(target)) return false;
    // Replan is false because a new path is planned below anyway; with true, a changed mask would
    // first plan to the old destination.
    SyncParams(agent, false); // plan with the agent's current area mask
    const dtCrowdAgent* ag = crowd_->getAgent(link.crowdIndex);
    const dtQueryFilter* filter = crowd_->getFilter(ag->params.queryFilterType);
    Vector3 end;
    const dtPolyRef endRef = query_.FindNearest(target, kDestinationSnap, *filter, end);
    const dtPolyRef startRef = ag->corridor.getFirstPoly();
    if (!endRef || !startRef) return false;

    float e[3];
    ToDetour(end, e);
    int count = 0;
    const dtStatus status = query_.detour().findPath(startRef, endRef, ag->npos, e, filter,
                                                     pathBuffer_.data(), &count, CrowdSettings::kMaxCorridor);
    // Up to here a failure returns with the agent's previous path still in force.
    if (dtStatusFailed(status) || count == 0) return false;
    const dtPolyRef last = pathBuffer_[static_cast<size_t>(count - 1)];
    // Three outcomes: the last polygon is the target's (complete), the buffer filled up first
    // (truncated), or the target cannot be reached (partial). A route of 400 polygons fills all
    // 255 entries and counts as truncated, so its status is still Complete.
    const bool reached = last == endRef;
    // A corridor too short for the whole path: the crowd extends it towards the real target
    // when the agent nears its end. Otherwise the end is the reachable point nearest the target.
    const bool truncated = !reached && dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    float pathEnd[3];
    dtVcopy(pathEnd, e);
    if (!reached) query_.detour().closestPointOnPoly(last, e, pathEnd, nullptr);

    // The path is handed to the crowd as a finished request, so the agent walks it this frame.
    CrowdAgentEdits::HandOverPath(*crowd_, link.crowdIndex, pathEnd, pathBuffer_.data(), count,
                                  !reached && !truncated, truncated ? endRef : last, truncated ? e : pathEnd);

    link.hasPath = true;
    link.arrived = false;
    // The crowd's corners belong to the old path until its next update, so RemainingDistance must
    // not use them before then.
    link.cornersStale = true;
    link.endDistance = -1.0f;
    link.endCorner = -1.0f;
    // Larger than any real distance, so the first measurement counts as progress and restarts the
    // stall timer.
    link.closest = 1e30f;
    link.stalled = 0.0f;
    link.tailValid = false;
    link.status = reached || truncated ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    // UpdateArrival measures only once the corridor ends on this polygon. For a truncated path
    // that is the real target's polygon, so the end of the first piece is not taken for arrival.
    link.pathEndRef = truncated ? endRef : last;
    // The destination keeps the snapped target even when the path is partial, so a later replan
    // tries for the real goal again.
    link.destination = end;
    link.pathEnd = truncated ? end : FromDetour(pathEnd);
    return true;
}

// Clears the target but not the velocity: the agent slows down in the following updates until
// UpdateArrival settles it.
void NavCrowd::ResetPath(NavMeshAgent& agent) {
    NavMeshAgent::Link& link = agent.link_;
    if (link.crowdIndex >= 0) crowd_->resetMoveTarget(link.crowdIndex);
    link.hasPath = false;
    link.arrived = false;
    link.endDistance = -1.0f;
    link.status = NavMeshPathStatus::Invalid;
}

void NavCrowd::Move(NavMeshAgent& agent, const Vector3& offset) {
    NavMeshAgent::Link& link = agent.link_;
    if (link.crowdIndex < 0 || !IsFinite(offset)) return;
    const dtCrowdAgent* ag = crowd_->getAgent(link.crowdIndex);
    const float target[3] = {ag->npos[0] + offset.x, ag->npos[1] + offset.y, ag->npos[2] + offset.z};
    CrowdAgentEdits::SlideTo(*crowd_, query_.detour(), link.crowdIndex, target);
    // The corners and the cached tail were measured from the old position.
    link.cornersStale = true;
    link.tailValid = false;
}

bool NavCrowd::Follow(NavMeshAgent& agent, const Vector3& position) {
    NavMeshAgent::Link& link = agent.link_;
    if (link.crowdIndex < 0) return false;
    const Vector3 current = Position(agent);
    if (Vector3::Distance(current, position) < kFollowSlide) {
        Move(agent, position - current);
        const Vector3 reached = Position(agent);
        // Compares flat distance only, since the mesh height may differ from the given one. A
        // slide that ends more than 5 cm away, for example at a mesh edge, falls through to a
        // fresh placement.
        const float dx = reached.x - position.x, dz = reached.z - position.z;
        if (dx * dx + dz * dz <= 0.05f * 0.05f) return true;
    }
    // Saved first, because Remove clears hasPath and the path must be planned again from the new
    // place.
    const bool hadPath = link.hasPath;
    const Vector3 destination = link.destination;
    Remove(agent);
    if (Place(agent, position) != Placement::Placed) return false;
    if (hadPath) SetDestination(agent, destination);
    return true;
}

// The agent must be in the crowd; SetDestination and Step check that before calling.
void NavCrowd::SyncParams(NavMeshAgent& agent, bool replan) {
    NavMeshAgent::Link& link = agent.link_;
    const dtCrowdAgent* ag = crowd_->getAgent(link.crowdIndex);
    const int slot = SlotForMask(agent.areaMask);
    const float speed = std::max(0.0f, agent.speed);
    const float accel = std::max(0.01f, agent.acceleration);
    const float radius = std::clamp(agent.radius, 0.01f, CrowdSettings::kMaxAgentRadius);
    const bool underWay = link.hasPath && !link.stopped && !link.arrived;
    float maxSpeed = speed;
    if (link.hasPath && link.stopped) {
        // A zero limit halts the agent while its corridor and target stay, so it can go on without
        // planning again.
        maxSpeed = 0.0f;
    } else if (underWay && link.endDistance >= 0.0f) {
        // Brake so that the agent comes to rest at the stopping distance. Planned at half the
        // acceleration: the crowd's velocity trails the limit by a step.
        const float left = std::max(0.0f, link.endDistance - std::max(0.0f, agent.stoppingDistance));
        // Braking from v takes v * v / (2a), which at half the acceleration gives v = sqrt(accel *
        // left). With acceleration 8 and 2 m left the limit is 4 m/s, with 0.5 m left it is 2 m/s.
        maxSpeed = std::min(speed, std::sqrt(accel * left));
        // The crowd itself slows agents within two radii of the end corner, in proportion to the
        // distance; undo most of that so the last centimetres do not take a second.
        if (link.endCorner >= 0.0f && link.endCorner < 2.0f * radius) {
            // With radius 0.5 and 0.25 m to the corner the crowd scales speed by 0.25, so a limit
            // of 1 m/s is raised to 4 and comes out as 1 again. The floor avoids dividing by zero,
            // and the cap of twice the speed bounds the boost.
            const float slowdown = std::max(link.endCorner / (2.0f * radius), 1e-3f);
            maxSpeed = std::min(maxSpeed / slowdown, 2.0f * speed);
        }
    }
    // A negative endDistance means the end is not in sight yet, so separation stays on. With a
    // stopping distance of 1 it goes off at 3 m.
    const bool separation =
        underWay && (link.endDistance < 0.0f || link.endDistance > kSeparationEnd + agent.stoppingDistance);
    if (agent.radius > CrowdSettings::kMaxAgentRadius && !link.warnedRadius) {
        link.warnedRadius = true;
        Debug::LogWarning("NavMeshAgent '" + agent.gameObject().name() + "': radius " +
                          std::to_string(agent.radius) + " is above the crowd's limit; using " +
                          std::to_string(CrowdSettings::kMaxAgentRadius));
    }
    const dtCrowdAgentParams want = CrowdSettings::AgentParams(radius, agent.height, maxSpeed, accel,
                                                               agent.avoidancePriority, slot, separation);
    const dtCrowdAgentParams& have = ag->params;
    // The fields not compared are constants or follow from the radius, so equality here means
    // nothing has changed.
    if (want.radius == have.radius && want.height == have.height && want.maxSpeed == have.maxSpeed &&
        want.maxAcceleration == have.maxAcceleration && want.separationWeight == have.separationWeight &&
        want.queryFilterType == have.queryFilterType && want.updateFlags == have.updateFlags) {
        return;
    }
    // Must be read before the update below, since `have` refers to the crowd's own copy, which
    // that call overwrites.
    const bool filterChanged = want.queryFilterType != have.queryFilterType;
    crowd_->updateAgentParameters(link.crowdIndex, &want);
    // A new area mask may forbid the current path.
    if (replan && filterChanged && link.hasPath) SetDestination(agent, link.destination);
}

// Clears the last trace of speed, since an agent counts as at rest for parking only with zero
// velocities.
void NavCrowd::SettleVelocity(int index) {
    if (dtVlenSqr(crowd_->getAgent(index)->vel) < kRestSpeed * kRestSpeed)
        CrowdAgentEdits::Stop(*crowd_, index, true);
}

// Runs after the crowd's update, when position and corners are fresh. Both distances start at -1,
// so an early return leaves them unknown and SyncParams does not brake.
void NavCrowd::UpdateArrival(NavMeshAgent& agent, float dt) {
    NavMeshAgent::Link& link = agent.link_;
    const dtCrowdAgent* ag = crowd_->getAgent(link.crowdIndex);
    const float stop = std::max(std::max(0.0f, agent.stoppingDistance), kArriveTolerance);
    link.endDistance = -1.0f;
    link.endCorner = -1.0f;
    if (!link.hasPath) {
        SettleVelocity(link.crowdIndex);
        return;
    }
    if (link.arrived) {
        link.endDistance = Vector3::Distance(FromDetour(ag->npos), link.pathEnd);
        // Pushed well off its spot by others: walk back.
        if (link.endDistance > link.settledAt + kPushedOff) {
            SetDestination(agent, link.destination);
        } else {
            SettleVelocity(link.crowdIndex);
        }
        return;
    }
    if (link.stopped) SettleVelocity(link.crowdIndex);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->corridor.getLastPoly() != link.pathEndRef)
        return;
    // No corners means nothing is left to steer around, so the straight distance to the corridor's
    // target is the rest of the way.
    if (ag->ncorners == 0) {
        link.endDistance = dtVdist(ag->npos, ag->corridor.getTarget());
        link.endCorner = dtVdist2D(ag->npos, ag->corridor.getTarget());
    } else if (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) {
        link.endDistance = CornerLength(*ag);
        link.endCorner = dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]);
    } else {
        // The last visible corner is only a turn, so the distance stays unknown and the stall
        // timer does not run.
        return;
    }
    // Only a gain of more than 1 cm over the best distance so far is progress; jitter against a
    // neighbour lets the timer run on.
    if (link.endDistance < link.closest - 0.01f) {
        link.closest = link.endDistance;
        link.stalled = 0.0f;
    } else {
        link.stalled += dt;
    }
    // With radius 0.4 and no stopping distance the reach is 0.05 + 0.5 + 0.8 = 1.35 m. Stopped
    // agents are left out, or a pause near the goal would end the trip.
    const bool stuck = !link.stopped && link.stalled >= kStallSeconds &&
                       link.endDistance <= stop + kStallReach + 2.0f * ag->params.radius;
    if (link.endDistance > stop && !stuck) return;
    // Arrived: what is left of the braking speed is small, so stand still at once.
    link.arrived = true;
    crowd_->resetMoveTarget(link.crowdIndex);
    CrowdAgentEdits::Stop(*crowd_, link.crowdIndex, false);
    link.settledAt = link.endDistance;
    const float stopAt = std::max(0.0f, agent.stoppingDistance);
    // Already within the stopping distance, so there is no step to take. Past this line
    // endDistance is above zero, which the division below needs.
    if (stopAt >= link.endDistance) return;
    // Close enough: step onto the stopping point, unless another agent stands there.
    const Vector3 from = FromDetour(ag->npos);
    // Held at 1.25 m with a stopping distance of 1, the factor is 1 - 0.8 = 0.2, so the spot lies
    // 0.25 m ahead.
    const Vector3 spot = Vector3::LerpUnclamped(from, link.pathEnd, 1.0f - stopAt / link.endDistance);
    for (int i = 0; i < ag->nneis; ++i) {
        const dtCrowdAgent* other = crowd_->getAgent(ag->neis[i].idx);
        // A tenth of overlap is tolerated: two agents of radius 0.5 need 0.9 m between centres.
        const float room = 0.9f * (ag->params.radius + other->params.radius);
        if (Vector3::Distance(FromDetour(other->npos), spot) < room) return;
    }
    float end[3];
    ToDetour(spot, end);
    CrowdAgentEdits::SlideTo(*crowd_, query_.detour(), link.crowdIndex, end);
    // The slide may end short of the spot, so the distance is measured again and becomes the base
    // for the walk-back check.
    link.endDistance = Vector3::Distance(FromDetour(ag->npos), link.pathEnd);
    link.settledAt = link.endDistance;
}

void NavCrowd::Step(float dt, const std::vector<NavMeshAgent*>& agents) {
    const bool filtersChanged = areaVersion_ != NavMesh::areaTableVersion();
    if (filtersChanged) {
        areaVersion_ = NavMesh::areaTableVersion();
        for (int i = 0; i < slotCount_; ++i)
            NavQuery::FillFilter(*crowd_->getEditableFilter(i), slotMasks_[i]);
    }
    placed_.clear();
    for (NavMeshAgent* agent : agents) {
        if (agent->link_.crowdIndex < 0) continue;
        // Comes before the parking decision because it may replan, and an agent that has just
        // received a target must not be judged by its old state.
        SyncParams(*agent, true);
        placed_.push_back(agent->link_.crowdIndex);
    }
    // A parked agent skips the update's check of its place against changed area costs.
    if (filtersChanged) {
        parked_.assign(placed_.size(), 0);
    } else {
        parking_.Decide(*crowd_, placed_, dt, parked_);
    }
    for (size_t i = 0; i < placed_.size(); ++i) {
        if (parked_[i]) CrowdAgentEdits::Park(*crowd_, placed_[i], true);
    }
    crowd_->update(dt, nullptr);
    // Parking lasts for this one update; the same flags undo it before arrival is judged.
    for (size_t i = 0; i < placed_.size(); ++i) {
        if (parked_[i]) CrowdAgentEdits::Park(*crowd_, placed_[i], false);
    }
    for (NavMeshAgent* agent : agents) {
        if (agent->link_.crowdIndex < 0) continue;
        // Cleared before UpdateArrival, which may call SetDestination and mark the corners stale
        // again.
        agent->link_.cornersStale = false;
        UpdateArrival(*agent, dt);
    }
}

Vector3 NavCrowd::Position(const NavMeshAgent& agent) const {
    if (agent.link_.crowdIndex < 0) return agent.transform().position();
    return FromDetour(crowd_->getAgent(agent.link_.crowdIndex)->npos);
}

Vector3 NavCrowd::Velocity(const NavMeshAgent& agent) const {
    if (agent.link_.crowdIndex < 0) return Vector3::zero;
    return FromDetour(crowd_->getAgent(agent.link_.crowdIndex)->vel);
}

Vector3 NavCrowd::DesiredVelocity(const NavMeshAgent& agent) const {
    if (agent.link_.crowdIndex < 0) return Vector3::zero;
    // nvel is the velocity after obstacle avoidance, not the raw steering velocity towards the
    // next corner.
    return FromDetour(crowd_->getAgent(agent.link_.crowdIndex)->nvel);
}

bool NavCrowd::OnMesh(const NavMeshAgent& agent) const {
    return agent.link_.crowdIndex >= 0 &&
           crowd_->getAgent(agent.link_.crowdIndex)->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavCrowd::PathPending(const NavMeshAgent& agent) const {
    if (agent.link_.crowdIndex < 0 || !agent.link_.hasPath) return false;
    const unsigned char state = crowd_->getAgent(agent.link_.crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Uses the distance from the last UpdateArrival if known, else visible corners plus a cached tail,
// else a full measurement along the corridor. Without a path the answer is 0.
float NavCrowd::RemainingDistance(const NavMeshAgent& agent) const {
    const NavMeshAgent::Link& link = agent.link_;
    if (link.crowdIndex < 0 || !link.hasPath) return 0.0f;
    const dtCrowdAgent* ag = crowd_->getAgent(link.crowdIndex);
    const Vector3 position = FromDetour(ag->npos);
    if (link.arrived) {
        const float left = Vector3::Distance(position, link.pathEnd);
        return left <= kArriveTolerance ? 0.0f : left;
    }
    if (!link.cornersStale && link.endDistance >= 0.0f) return link.endDistance;
    // The end is out of sight: corners in sight plus the rest of the path, measured again only
    // when the last corner in sight changes (at turns), since that takes a funnel pass.
    const bool corners = !link.cornersStale && ag->ncorners > 0;
    const Vector3 lastCorner = corners ? FromDetour(&ag->cornerVerts[(ag->ncorners - 1) * 3]) : position;
    // If the path measured 20 m with 6 m of it in visible corners, the tail is 14; when the
    // corners shrink to 4 m the answer is 18 without a new measurement.
    if (corners && link.tailValid && Approximately(lastCorner, link.tailFrom, 1e-3f))
        return CornerLength(*ag) + link.tail;

    const dtPathCorridor& corridor = ag->corridor;
    const Vector3 target = FromDetour(corridor.getTarget());
    float length = query_.StraightLength(FromDetour(corridor.getPos()), target, corridor.getPath(),
                                         corridor.getPathCount());
    // A negative length means the measurement failed; the straight line stands in and may be
    // shorter than the real way.
    if (length < 0.0f) length = Vector3::Distance(position, target);
    // A truncated corridor ends before the real goal, so the gap is added as a straight line,
    // again a low estimate.
    if (corridor.getLastPoly() != link.pathEndRef) length += Vector3::Distance(target, link.pathEnd);
    link.tailValid = corners;
    if (corners) {
        link.tail = std::max(0.0f, length - CornerLength(*ag));
        link.tailFrom = lastCorner;
    }
    return length;
}

} // namespace engine

/*
 * Owns the navigation mesh, its queries and its crowd, and runs them for the floors, obstacles and
 * agents that register here. Component changes only set dirty_; the next use goes through
 * EnsureBuilt to Build, and ReplaceCrowd swaps the result in and puts the agents back. The crowd
 * is built from the query and the mesh, and the query from the mesh, so they are released in that
 * order. Each agent's link_ holds its state here, and a crowdIndex below 0 means it is off the
 * mesh. The lists hold plain pointers, so components must remove themselves before they die.
 */
#include "platform/nav/NavigationSystem.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavQuery.h"
#include "platform/time/Time.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An outside move of the Transform smaller than this is float noise, not a move.
constexpr float kMovedEpsilon = 1e-3f;
// Cosine of the angle (half a degree) within which an agent counts as facing its velocity.
constexpr float kFacingCos = 0.99996f;

std::string PointText(const Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return text;
}

std::string AgentName(const NavMeshAgent& agent) {
    return "NavMeshAgent '" + agent.gameObject().name() + "'";
}

// Keeps the order of the remaining entries, which Agents() and the floor overlap rule depend on. A
// value that is not in the list changes nothing.
template <class T> void EraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

} // namespace

NavigationSystem::NavigationSystem() = default;

NavigationSystem::~NavigationSystem() {
    // Agents can outlive the system, so none may keep an index into a crowd that is about to go.
    for (NavMeshAgent* agent : agents_)
        agent->link_ = NavMeshAgent::Link{};
    crowd_.reset();
    query_.reset();
    mesh_.reset();
}

NavigationSystem* NavigationSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->System<NavigationSystem>() : nullptr;
}

NavigationSystem* NavigationSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<NavigationSystem>() : nullptr;
}

std::vector<NavMeshAgent*> NavigationSystem::Agents() {
    NavigationSystem* nav = Find();
    return nav ? nav->agents_ : std::vector<NavMeshAgent*>{};
}

void NavigationSystem::SetBuildDef(const NavMeshBuildDef& def) {
    def_ = def;
    dirty_ = true;
}

dtNavMesh* NavigationSystem::detourMesh() {
    EnsureBuilt();
    return mesh_.get();
}

const NavQuery* NavigationSystem::query() {
    EnsureBuilt();
    return query_.get();
}

void NavigationSystem::EnsureBuilt() {
    // building_ keeps a request made from within a build from starting a second one.
    if (dirty_ && !building_) Build();
}

NavMeshBuildInput NavigationSystem::CollectInput() const {
    NavMeshBuildInput input;
    input.floors.reserve(floors_.size());
    // Floors are passed on in the order they were enabled, as overlaps are settled by that order.
    for (const NavMeshFloor* floor : floors_)
        input.floors.push_back(floor->Box());
    for (const NavMeshObstacle* obstacle : obstacles_) {
        if (obstacle->carve) input.obstacles.push_back(obstacle->Box());
    }
    return input;
}

bool NavigationSystem::Build() {
    if (building_) return mesh_ != nullptr;
    building_ = true;
    // Cleared before the input is collected, so a change flagged during the build still causes
    // another one. It also means a failed build is not tried again until something changes.
    dirty_ = false;
    std::string error;
    NavMeshPtr built = NavMeshBuilder::Build(CollectInput(), def_, error);
    // Only an error keeps the old mesh. A null result without an error means nothing is walkable,
    // and the old mesh is then replaced by none.
    if (!error.empty()) {
        Debug::LogError("Navigation mesh build failed: " + error + "; the previous mesh stays");
    } else {
        // Counted first, because ReplaceCrowd moves the mesh out of `built`.
        if (built) ++buildCount_;
        ReplaceCrowd(crowdCapacity_, &built);
    }
    building_ = false;
    return mesh_ != nullptr;
}

void NavigationSystem::ReplaceCrowd(int capacity, NavMeshPtr* mesh) {
    struct Carried {
        NavMeshAgent* agent;
        Vector3 position;
        bool hadPath;
        Vector3 destination;
    };
    std::vector<Carried> carried;
    // Positions are read while the old crowd still exists. Clearing the index is what lets the
    // agents be placed again in the new one.
    for (NavMeshAgent* agent : agents_) {
        NavMeshAgent::Link& link = agent->link_;
        if (link.crowdIndex < 0) continue;
        carried.push_back({agent, crowd_->Position(*agent), link.hasPath, link.destination});
        link.crowdIndex = -1;
        link.hasPath = false;
        link.arrived = false;
    }
    crowd_.reset();
    // Without `mesh` only the crowd is replaced, as when it grows; mesh and query stay in use.
    if (mesh) {
        query_.reset();
        mesh_ = std::move(*mesh);
        if (mesh_) {
            query_ = std::make_unique<NavQuery>(*mesh_);
            if (!query_->ok()) {
                Debug::LogError("Navigation mesh: could not create its query (out of memory)");
                query_.reset();
                mesh_.reset();
            }
        }
    }
    crowdCapacity_ = capacity;
    // Without a mesh there is no crowd either, and the agents carried so far stay off the mesh
    // with their paths dropped.
    if (!mesh_) return;
    crowd_ = std::make_unique<NavCrowd>(*mesh_, *query_, capacity);
    if (!crowd_->ok()) {
        Debug::LogError("Navigation crowd: could not create it for " + std::to_string(capacity) +
                        " agents (out of memory)");
        crowd_.reset();
        return;
    }
    for (const Carried& c : carried) {
        // An agent whose old position has no place on the new mesh loses its path, even if a later
        // frame places it again.
        if (crowd_->Place(*c.agent, c.position) != NavCrowd::Placement::Placed) continue;
        if (c.hadPath) crowd_->SetDestination(*c.agent, c.destination);
    }
    // Agents that were not on the old mesh get their chance on the next frame.
}

bool NavigationSystem::Place(NavMeshAgent& agent, const Vector3& position) {
    NavMeshAgent::Link& link = agent.link_;
    // An agent that is already placed counts as success and is not moved, so callers need not
    // check first.
    if (!crowd_ || link.crowdIndex >= 0) return link.crowdIndex >= 0;
    NavCrowd::Placement placed = crowd_->Place(agent, position);
    if (placed == NavCrowd::Placement::Full) {
        // Capacity doubles from 64 up to 4096. At 4096 the next step would be 8192, over the
        // limit, so the error is logged instead, once per system.
        if (crowdCapacity_ * 2 <= kMaxAgents) {
            ReplaceCrowd(crowdCapacity_ * 2, nullptr);
            // Growing can fail and leave no crowd; `placed` then stays Full and the call returns
            // false.
            if (crowd_) placed = crowd_->Place(agent, position);
        } else if (!warnedFull_) {
            warnedFull_ = true;
            Debug::LogError("Navigation crowd is full (" + std::to_string(kMaxAgents) + " agents); " +
                            AgentName(agent) + " stays off the mesh");
        }
    }
    if (placed != NavCrowd::Placement::Placed) {
        // AfterUpdate retries every frame, so the warning is given once and allowed again only
        // after a successful placement.
        if (placed == NavCrowd::Placement::OffMesh && !link.warnedOffMesh) {
            link.warnedOffMesh = true;
            Debug::LogWarning(AgentName(agent) + ": no navigation mesh near " + PointText(position));
        }
        return false;
    }
    link.warnedOffMesh = false;
    if (agent.updatePosition) {
        agent.transform().SetPosition(crowd_->Position(agent));
        // Read back rather than copied from the crowd, so that any rounding in the Transform does
        // not later look like an outside move.
        link.lastWritten = agent.transform().position();
    }
    return true;
}

bool NavigationSystem::FollowTransform(NavMeshAgent& agent) {
    // The index is cleared wherever the crowd is dropped, so an index of 0 or more also means
    // crowd_ exists.
    if (agent.link_.crowdIndex < 0) return false;
    // With updatePosition off the Transform is not tied to the agent, so its moves are ignored.
    if (!agent.updatePosition) return true;
    const Vector3 now = agent.transform().position();
    // Compared with the last position written here: a shift of 0.0005 is ignored, one of 0.5 is
    // taken over.
    if (Vector3::Distance(now, agent.link_.lastWritten) <= kMovedEpsilon) return true;
    if (crowd_->Follow(agent, now)) {
        agent.link_.lastWritten = now;
        return true;
    }
    return Place(agent, now); // logs when the new point is off the mesh
}

void NavigationSystem::AddFloor(NavMeshFloor& floor) {
    if (std::find(floors_.begin(), floors_.end(), &floor) == floors_.end()) floors_.push_back(&floor);
    // Set even when the floor was already listed, so adding it again still asks for a rebuild.
    dirty_ = true;
}

void NavigationSystem::RemoveFloor(NavMeshFloor& floor) {
    EraseValue(floors_, &floor);
    dirty_ = true;
}

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.push_back(&obstacle);
    dirty_ = true;
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    EraseValue(obstacles_, &obstacle);
    dirty_ = true;
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    // The flag keeps an agent from being listed twice. It stays registered even if placing fails,
    // and AfterUpdate tries again.
    if (!agent.link_.registered) {
        agent.link_.registered = true;
        agents_.push_back(&agent);
    }
    EnsureBuilt();
    Place(agent, agent.transform().position());
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    if (crowd_) crowd_->Remove(agent);
    agent.link_.crowdIndex = -1;
    agent.link_.hasPath = false;
    agent.link_.arrived = false;
    if (agent.link_.registered) {
        agent.link_.registered = false;
        EraseValue(agents_, &agent);
    }
}

bool NavigationSystem::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    if (!agent.link_.registered) {
        Debug::LogWarning(AgentName(agent) + ": SetDestination needs an active and enabled agent");
        return false;
    }
    if (!IsFinite(target)) {
        Debug::LogWarning(AgentName(agent) + ": SetDestination ignored a point that is not finite");
        return false;
    }
    EnsureBuilt();
    // Place lets a destination be set before the first frame step, and FollowTransform makes the
    // path start from where other code has put the agent. Place fails without a crowd, which
    // protects the call below.
    if (!Place(agent, agent.transform().position()) || !FollowTransform(agent)) {
        Debug::LogWarning(AgentName(agent) + ": SetDestination needs an agent on the navigation mesh");
        return false;
    }
    return crowd_->SetDestination(agent, target);
}

void NavigationSystem::ResetPath(NavMeshAgent& agent) {
    if (crowd_) {
        crowd_->ResetPath(agent);
    } else {
        agent.link_.hasPath = false;
        agent.link_.arrived = false;
    }
}

bool NavigationSystem::Warp(NavMeshAgent& agent, const Vector3& position) {
    EnsureBuilt();
    if (!crowd_ || !IsFinite(position)) return false;
    dtQueryFilter filter;
    NavQuery::FillFilter(filter, agent.areaMask);
    Vector3 nearest;
    // Looked up before the agent leaves the crowd, so a warp with no mesh nearby changes nothing.
    if (!query_->FindNearest(position, filter, nearest)) return false;
    crowd_->Remove(agent);
    agent.link_.hasPath = false;
    agent.link_.arrived = false;
    // An agent that is not enabled only has its Transform moved; AddAgent places it from there
    // later.
    if (agent.link_.registered) return Place(agent, nearest);
    agent.transform().SetPosition(nearest);
    return true;
}

void NavigationSystem::Move(NavMeshAgent& agent, const Vector3& offset) {
    NavMeshAgent::Link& link = agent.link_;
    if (!crowd_ || link.crowdIndex < 0 || !FollowTransform(agent)) {
        // Shares its flag with Place, so an agent that was already reported as off the mesh is not
        // reported again here.
        if (!link.warnedOffMesh) {
            link.warnedOffMesh = true;
            Debug::LogWarning(AgentName(agent) + ": Move needs an agent on the navigation mesh");
        }
        return;
    }
    crowd_->Move(agent, offset);
    if (agent.updatePosition) {
        agent.transform().SetPosition(crowd_->Position(agent));
        // Without this the next FollowTransform would take the move just written for one made by
        // other code.
        link.lastWritten = agent.transform().position();
    }
}

void NavigationSystem::WriteBack(NavMeshAgent& agent, float dt) {
    Transform& transform = agent.transform();
    if (agent.updatePosition) {
        transform.SetPosition(crowd_->Position(agent));
        agent.link_.lastWritten = transform.position();
    }
    if (agent.updateRotation && dt > 0.0f) {
        const Vector3 v = crowd_->Velocity(agent);
        // Height is dropped so that walking up or down a slope does not tilt the agent.
        const Vector3 flat(v.x, 0.0f, v.z);
        // A squared length of 1e-4 is a speed of 0.01; below that the direction means little and
        // the agent keeps its facing.
        if (flat.sqrMagnitude() > 1e-4f) {
            const Quaternion rotation = transform.rotation();
            const Vector3 facing = rotation * Vector3::forward;
            // Already facing its way (the common case while walking): skip the trigonometry.
            if (Vector3::Dot(facing, flat.normalized()) < kFacingCos || Mathf::Abs(facing.y) > 1e-3f) {
                const Quaternion target = Quaternion::LookRotation(flat);
                // The turn per frame is limited to speed times frame time: 120 at 0.02 s allows
                // 2.4. A negative speed counts as 0.
                transform.SetRotation(
                    Quaternion::RotateTowards(rotation, target, Mathf::Max(0.0f, agent.angularSpeed) * dt));
            }
        }
    }
}

void NavigationSystem::AfterUpdate() {
    EnsureBuilt();
    if (!crowd_) return;
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& agent = *agents_[i];
        if (agent.link_.crowdIndex < 0) {
            Place(agent, agent.transform().position());
        } else {
            FollowTransform(agent);
        }
    }
    const float dt = Time::deltaTime;
    if (dt > 0.0f) {
        // A frame of 0.25 s gives 3 steps of about 0.083 s. A frame of 1 s would need 10, is held
        // to 4 steps of 0.1 s, and the other 0.6 s is dropped.
        const int steps = std::clamp(static_cast<int>(std::ceil(dt / kMaxStep)), 1, kMaxSubSteps);
        const float step =
            std::min(dt, kMaxStep * static_cast<float>(kMaxSubSteps)) / static_cast<float>(steps);
        for (int s = 0; s < steps; ++s)
            crowd_->Step(step, agents_);
    }
    // Also runs when time stands still, so agents placed or moved this frame still get their
    // position; only turning needs dt above 0.
    for (NavMeshAgent* agent : agents_) {
        if (agent->link_.crowdIndex >= 0) WriteBack(*agent, dt);
    }
}

void NavigationSystem::OnLevelUnloaded() {
    // Agents stay registered and the lists are kept, since components take themselves out when
    // disabled. Whatever remains is placed on the next mesh that gets built.
    for (NavMeshAgent* agent : agents_) {
        agent->link_.crowdIndex = -1;
        agent->link_.hasPath = false;
        agent->link_.arrived = false;
    }
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    dirty_ = true;
}

} // namespace engine

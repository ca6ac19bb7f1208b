/*
 * Passes an agent's commands and queries on to the navigation system and its crowd, with link_ as
 * the state they share. Enabling the agent registers it through AddAgent, and disabling or
 * destroying it calls RemoveAgent. Queries go through CrowdOf and ask the crowd; without one they
 * return a neutral value such as zero or false, or the Transform's position.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavigationSystem.h"

namespace engine {
namespace {

// The crowd holding an agent with this crowd index, or null when the agent is not on the mesh.
const NavCrowd* CrowdOf(int crowdIndex) {
    // Tested before the system lookup, so an agent off the mesh gets its fallback at once. The
    // crowd pointer can be null as well, which is why callers check the result.
    if (crowdIndex < 0) return nullptr;
    NavigationSystem* nav = NavigationSystem::Find();
    return nav ? nav->crowd() : nullptr;
}

} // namespace

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavigationSystem* nav = NavigationSystem::Current();
    return nav && nav->SetDestination(*this, target);
}

Vector3 NavMeshAgent::destination() const {
    return link_.hasPath ? link_.destination : nextPosition();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavigationSystem* nav = NavigationSystem::Current();
    return nav && nav->Warp(*this, position);
}

void NavMeshAgent::ResetPath() {
    if (NavigationSystem* nav = NavigationSystem::Find()) {
        nav->ResetPath(*this);
    } else {
        // With no system to ask, clearing the flag is enough: destination() and pathStatus() test
        // hasPath before they read the other path fields.
        link_.hasPath = false;
    }
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (NavigationSystem* nav = NavigationSystem::Current()) nav->Move(*this, offset);
}

Vector3 NavMeshAgent::velocity() const {
    const NavCrowd* crowd = CrowdOf(link_.crowdIndex);
    return crowd ? crowd->Velocity(*this) : Vector3::zero;
}

Vector3 NavMeshAgent::desiredVelocity() const {
    const NavCrowd* crowd = CrowdOf(link_.crowdIndex);
    return crowd ? crowd->DesiredVelocity(*this) : Vector3::zero;
}

bool NavMeshAgent::pathPending() const {
    const NavCrowd* crowd = CrowdOf(link_.crowdIndex);
    return crowd && crowd->PathPending(*this);
}

float NavMeshAgent::remainingDistance() const {
    const NavCrowd* crowd = CrowdOf(link_.crowdIndex);
    return crowd ? crowd->RemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavCrowd* crowd = CrowdOf(link_.crowdIndex);
    return crowd && crowd->OnMesh(*this);
}

Vector3 NavMeshAgent::nextPosition() const {
    const NavCrowd* crowd = CrowdOf(link_.crowdIndex);
    return crowd ? crowd->Position(*this) : transform().position();
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
    // The offset starts at the simulated position, which may differ from the Transform while
    // updatePosition is off. From x = 2, asking for x = 5 moves by 3.
    Move(position - nextPosition());
}

void NavMeshAgent::OnEnable() {
    if (NavigationSystem* nav = NavigationSystem::Current()) nav->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->RemoveAgent(*this);
}

void NavMeshAgent::OnDestroy() {
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->RemoveAgent(*this);
}

} // namespace engine

/*
 * Holds the stateless steps that take a visitor out of navigation and put it back. The distance
 * and agent tests tell when a visitor has arrived; Park and StandUp then form a pair around the
 * stay, one switching the agent off and the other switching it on again.
 */
#include "game/venue/PlaceSteps.h"

#include "game/venue/ClientAIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/present/Animator.h"

ClientAIController* PlaceSteps::VisitorOf(engine::Collider& other) {
    return other.GetComponentInParent<ClientAIController>();
}

float PlaceSteps::PathLeft(const ClientAIController& client) {
    const engine::NavMeshAgent* agent = client.Agent();
    return agent ? agent->remainingDistance() : 0.0f;
}

bool PlaceSteps::AgentRunning(const engine::NavMeshAgent* agent) {
    return agent && agent->enabledSelf() && !agent->isStopped();
}

bool PlaceSteps::StillWalks(const engine::NavMeshAgent* agent) {
    // A stopped, disabled or missing agent counts as arrived, so a loop waiting on this ends
    // instead of hanging.
    return AgentRunning(agent) && agent->remainingDistance() > agent->stoppingDistance;
}

void PlaceSteps::Park(ClientAIController& client) {
    client.isAgentStopped = true;
    if (engine::NavMeshAgent* agent = client.Agent()) {
        // Stop first, then disable; StandUp reverses the order, so the stop flag changes while the
        // agent is enabled both times.
        agent->SetIsStopped(true);
        agent->SetEnabled(false);
    }
}

void PlaceSteps::StandUp(ClientAIController& client, const engine::Transform& place, float height,
                         const char* sitKey) {
    if (engine::Animator* animator = client.GetAnimator()) animator->SetBool(sitKey, false);
    const engine::Vector3 at = place.position();
    // For a place at (2, 5, 7) and height 1 the visitor lands at (2, 1, 7), moved before its agent
    // is enabled again.
    client.transform().SetPosition(engine::Vector3(at.x, height, at.z));
    client.isAgentStopped = false;
    if (engine::NavMeshAgent* agent = client.Agent()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
}

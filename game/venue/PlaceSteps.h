#pragma once
// Steps the photobooth cabins and coffee chairs share: who a contact carries, whether that visitor
// still walks, and standing it up at the place when its stay ends.

#include "platform/math/Vector3.h"

namespace engine {
class Collider;
class NavMeshAgent;
class Transform;
} // namespace engine
class ClientAIController;

struct PlaceSteps {
    // The visitor brain on the contact's object or above it; null for anything else.
    static ClientAIController* VisitorOf(engine::Collider& other);
    // Path left to the visitor's destination; 0 without an agent.
    static float PathLeft(const ClientAIController& client);
    // Enabled and not stopped.
    static bool AgentRunning(const engine::NavMeshAgent* agent);
    // Running and its remaining path longer than its stopping distance.
    static bool StillWalks(const engine::NavMeshAgent* agent);
    // Stops and disables the visitor's agent (when it has one).
    static void Park(ClientAIController& client);
    // Clears the seated bool, puts the visitor at the place's x and z at `height`, and resumes and
    // enables its agent.
    static void StandUp(ClientAIController& client, const engine::Transform& place, float height,
                        const char* sitKey);
};

#pragma once
// A character that walks the navigation mesh. The navigation system moves every enabled agent
// after Update (through the crowd, so agents steer around each other) and writes its object's
// position (and, with updateRotation, turns it towards its velocity). Paths are planned at once:
// pathPending() is only true while the crowd re-plans on its own (after a long path).
//
// Moving the object's Transform from outside places the agent at the new point (on the mesh)
// and keeps its destination. A disabled agent leaves the crowd and stays where it is; it loses
// its path. Public fields may be changed at any time and apply on the next crowd step.
//
// Arrival: the agent brakes to stop at `stoppingDistance` from the end of its path, then stands
// (velocity exactly zero, hasPath() still true, remainingDistance() <= stoppingDistance). When a
// wall or another agent keeps it from the exact point it counts as arrived once it stops coming
// nearer (within half a metre plus a body width), and steps onto the point when that is free.
// Pushed half a metre off the place where it settled, it walks back.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMesh.h"

#include <cstdint>

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;               // top speed in m/s [Limit: >= 0]
    float angularSpeed = 120.0f;      // turn rate in degrees per second when updateRotation [Limit: >= 0]
    float acceleration = 8.0f;        // m/s^2, also used to brake before the destination [Limit: > 0]
    float radius = 0.5f;              // body radius for avoidance [Limit: 0 < radius <= 1.5]
    float height = 2.0f;              // body height [Limit: > 0]
    float stoppingDistance = 0.0f;    // the agent stops this far (along the path) before its destination
    int avoidancePriority = 50;       // [0, 99]: how much it keeps away from others while walking;
                                      // lower numbers keep their course, higher ones give way more
    int areaMask = NavMesh::AllAreas; // areas the agent may walk (bit per area index)
    bool updatePosition = true;       // write the simulated position to the Transform every frame
    bool updateRotation = true;       // turn the Transform towards the velocity

    // Plans a path to the mesh point nearest to `target` (within 2 m sideways and 4 m vertically)
    // and walks it. Returns false, keeping the current path, when the agent is not on the mesh,
    // the target is not finite or no mesh point is near it. An unreachable target gives a partial
    // path to the reachable point nearest to it (true, pathStatus() Partial).
    bool SetDestination(const Vector3& target);
    // The mesh point the agent is heading for (its own position when it has no path).
    Vector3 destination() const;

    // A stopped agent brakes (at `acceleration`) and waits, keeping its path and destination.
    bool isStopped() const { return link_.stopped; }
    void SetIsStopped(bool stopped) { link_.stopped = stopped; }

    // Places the agent on the mesh point nearest to `position` and clears its path. Returns false,
    // changing nothing, when no mesh point is near.
    bool Warp(const Vector3& position);
    // Forgets the path; the agent brakes and stands.
    void ResetPath();
    // Moves the agent by `offset` over the mesh surface: it slides along walls and edges and
    // never leaves the mesh. Keeps the path. Does nothing (with a warning) off the mesh.
    void Move(const Vector3& offset);

    Vector3 velocity() const;        // actual velocity, m/s (exactly zero once it has come to rest)
    Vector3 desiredVelocity() const; // velocity the steering wants this step
    bool hasPath() const { return link_.hasPath; }
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const { return link_.hasPath ? link_.status : NavMeshPathStatus::Invalid; }
    // Distance left along the path's corners to its end; 0 without a path.
    float remainingDistance() const;
    bool isOnNavMesh() const;

    // Simulated position; equals the Transform's position while updatePosition is on.
    Vector3 nextPosition() const;
    // Moves the simulated position towards `position` over the mesh surface (as Move).
    void SetNextPosition(const Vector3& position);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavCrowd;
    friend class NavigationSystem;

    // The navigation system's bookkeeping for this agent.
    struct Link {
        int crowdIndex = -1;     // slot in the crowd; -1 while not on the mesh
        bool registered = false; // listed in NavigationSystem::Agents()
        bool hasPath = false;
        bool stopped = false;
        bool arrived = false;      // within stopping distance: the crowd no longer steers it
        bool cornersStale = false; // the path changed since the last crowd step
        bool warnedOffMesh = false;
        bool warnedRadius = false;
        NavMeshPathStatus status = NavMeshPathStatus::Invalid;
        uint32_t pathEndRef = 0;   // polygon the path ends on
        Vector3 destination;       // mesh point asked for
        Vector3 pathEnd;           // where the path ends (differs from destination when partial)
        float endDistance = -1.0f; // distance to the path end after the last step; -1 when unknown
        float endCorner = -1.0f;   // flat distance to the end corner when it is in sight; -1 otherwise
        float closest = 1e30f;     // nearest it came to the path end, and for how long not nearer
        float stalled = 0.0f;
        float settledAt = 0.0f; // distance to the path end where it came to rest
        Vector3 lastWritten;    // Transform position the system wrote last
        // Path length beyond the last corner the crowd looks at, while that corner stays put.
        mutable float tail = 0.0f;
        mutable Vector3 tailFrom;
        mutable bool tailValid = false;
    };
    Link link_;
};

} // namespace engine

#pragma once
// A crowd walking past the venue: every 2 s (give or take 0.1) the generator makes a character
// from one of its templates at its own position and sends it to the destination. Each one is
// removed when it arrives, and no more than `maxAlive` walk at once, so the crowd never grows the
// level without end.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/present/Animator.h"

#include <vector>

class NPCMovement;

class CrowdGenerator : public engine::Behaviour {
public:
    static constexpr float kIntervalJitter = 0.1f;

    // ---- level data ----
    std::vector<engine::Ref<engine::GameObject>> npcPrefabs; // character templates
    engine::Ref<engine::Transform> destinationPoint;
    float spawnInterval = 2.0f;  // seconds of game time
    int maxAlive = 20;           // walkers at once [Limit: >= 1]; a due spawn waits for room
    float arriveDistance = 0.6f; // closer than this (on the ground) to the destination: removed

    // ---- state ----
    float timer = 0.0f;

    void Start() override;
    void Update() override;

    int AliveCount() const;
    // Creates one walker now (null without a usable template).
    engine::GameObject* Spawn();

private:
    void DrawTimer();
    std::vector<engine::Ref<NPCMovement>> alive_;
};

// The walk of a crowd character: the agent's speed (2.3 to 3.1 m/s) and the animator's "Speed"
// from the distance moved each frame.
class NPCMovement : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> curAnimator; // float "Speed"

    // ---- state ----
    engine::Vector3 pos;
    // Set by a crowd generator: the character is removed once this close to its destination.
    float removeWithin = 0.0f;

    void Start() override;
    void Update() override;
    void SetDestination(const engine::Vector3& position);

    bool HasDestination() const { return hasDestination_; }
    const engine::Vector3& Destination() const { return destination_; }

private:
    engine::NavMeshAgent* Agent();
    engine::Vector3 destination_;
    bool hasDestination_ = false;
};

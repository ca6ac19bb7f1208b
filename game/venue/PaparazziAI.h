#pragma once
// The brain of one paparazzo: walks to its stand point, turns to the celebrity and shoots while
// it stays, and leaves with it. It leaves whatever it is doing once the celebrity has gone, so
// that none stays in the venue (and out of its pool) for good.

#include "game/venue/IResettable.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

#include <cstdint>

class CelebrityAI;
namespace engine {
class Animator;
class NavMeshAgent;
} // namespace engine

enum class PaparazziState : int32_t { Idle = 0, WalkToRoom = 1, Stand = 2, WalkToExit = 3 };

class PaparazziAI : public engine::Behaviour, public IResettable {
public:
    static constexpr int kMinPriority = 10, kMaxPriority = 18;
    static constexpr float kWalkInDelay = 2.0f;
    static constexpr float kCheckInterval = 1.0f;

    // ---- level data ----
    engine::Ref<engine::Animator> curAnimator; // "Speed" and bool "Shoot"
    engine::Ref<engine::NavMeshAgent> curAgent;
    float speedMove = 3.0f; // without a celebrity to keep pace with

    // ---- state ----
    PaparazziState curPaparazziState = PaparazziState::Idle;
    engine::Vector3 pos, velocity;
    engine::Vector3 destinationCurrent;
    float destinationAngleCurrent = 0.0f;
    engine::Ref<CelebrityAI> myCelebrityAI; // found at start
    bool shooting = false;

    engine::NavMeshAgent* CurNavMeshAgent() const;
    void SetPaparazziState(PaparazziState state);
    void SetPaparazziDestination(const engine::Vector3& destination, float delay,
                                 float destinationRotationAngle);
    // The pool's reset: nothing to do.
    void Reset() override {}

    void Start() override;
    void Update() override;

private:
    void TakeParts();
    void SetShoot(bool on);
    void ApplyDestination();
    void WalkToExit();
    bool Walking() const;
    engine::Sequence WalkToRoom();
    engine::Sequence Stand();
    engine::Sequence DelayedDestination(float delay);
};

// The camera prop of the room: its bool "use" is on while a paparazzo (a volume tagged
// "Paparazzi") stands in its volume.
class PaparazziCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> myAnim;

    void Shoot();
    void StopShoot();
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

#pragma once
// The brain of a celebrity character: it walks to the signing seat, sits while the signing runs,
// and walks to the exit, sending the fans still queued out of the venue. The very first celebrity
// ever walks 1.5 times as fast and keeps the camera on it until two posters are signed.

#include "game/venue/CelebrityState.h"
#include "game/venue/IResettable.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

#include <string>

class CameraFocus;
namespace engine {
class Animator;
class Collider;
class NavMeshAgent;
} // namespace engine

// The walk measure shared by the celebrity and its paparazzi: the velocity since the last frame
// and the animator's "Speed" (when an animator is given); `pos` moves on to `now`.
void MeasureWalk(const engine::Vector3& now, engine::Vector3& pos, engine::Vector3& velocity,
                 engine::Animator* animator);

class CelebrityAI : public engine::Behaviour, public IResettable {
public:
    static constexpr const char* kFirstSpeedKey = "firstTimeCelSpeed";
    static constexpr float kFirstSpeedFactor = 1.5f;
    static constexpr float kFanHoldBackSeconds = 3.0f;
    static constexpr float kSeatDistance = 0.2f; // straight-line distance that counts as arrived
    static constexpr float kSeatTurnSeconds = 0.5f;
    static constexpr float kSeatHeight = 0.3f;
    static constexpr float kSendOffDelay = 3.0f;

    // ---- level data (the character template) ----
    engine::Ref<engine::Animator> curAnimator;
    engine::Ref<engine::NavMeshAgent> curAgent;
    engine::Ref<CameraFocus> myCameraFocus;
    float speedMove = 3.0f;
    std::string keyString = kFirstSpeedKey;

    // ---- state ----
    CelebrityState curCelebrityState = CelebrityState::Idle;
    engine::Ref<engine::Collider> curCollider; // taken at start; off while seated
    engine::Vector3 pos, velocity;
    engine::Vector3 destinationCurrent;
    float destinationAngleCurrent = 0.0f;
    // Fans may be spawned for this celebrity: set kFanHoldBackSeconds of game time after its
    // first run in the level, and never cleared again.
    bool ReadyToFan = false;
    // Handed over by the arrival: the animator parameters of sitting and signing.
    std::string WaitPose = "Sit", WorkPose = "Sign";

    engine::NavMeshAgent* CurNavMeshAgent() const;
    engine::Animator* GetAnimator() const;

    // Stores the state and runs its entry action: WalkToRoom walks to the seat, Sits starts the
    // seated sequence, WalkToExit leaves; Idle does nothing.
    void SetCelebrityState(CelebrityState state);
    // Records the target and the facing angle there (degrees about the vertical axis), then after
    // `delay` seconds of game time (at once for 0 or less) gives the agent its destination.
    void SetCelebrityDestination(const engine::Vector3& destination, float delay,
                                 float destinationRotationAngle);
    void ResetWorkPose();
    // The pool's reset: agent on and cleared, poses off, collider on, Idle, measures zero.
    void Reset() override;

    void Start() override;
    void Update() override;
    // A celebrity switched off has left: the arrival controller forgets it.
    void OnDisable() override;

private:
    void ReleaseFans() { ReadyToFan = true; }
    void TakeParts();
    void SetPoses(bool wait, bool work);
    void ApplyDestination();
    // The walk ends within kSeatDistance of the seat, or once the agent can get no nearer: it
    // stands at the end of its path, or has none (a seat off the mesh).
    bool AtWalkEnd() const;
    void WalkToExit();
    engine::Sequence WalkToRoom();
    engine::Sequence Sits();
    engine::Sequence Crowdfollows();
    engine::Sequence DelayedDestination(float delay);
};

#pragma once
// One runaway target: walks the navigation mesh between the group's points, flees when the player
// comes close, comes back when the player is far away, and is caught when its bar fills while the
// player stands inside the inner radius holding an event item.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string>

class GC_Pass_Manager;
class GC_TargetController;
class GC_TargetControllerUI;

namespace engine {
class Animator;
class Canvas;
class GameObject;
class NavMeshAgent;
class Transform;
} // namespace engine

class GC_TargetMove : public engine::Behaviour {
public:
    static constexpr float INTERVAL_TO_CHANGE = 1.6f;  // flee
    static constexpr float INTERVAL_TO_CHANGE2 = 8.0f; // roam
    static constexpr float INTERVAL_TO_CHANGE3 = 3.0f; // approach
    static constexpr float TOO_SAFE_DISTANCE = 13.0f;
    static constexpr float kDrainPerSecond = 1.7f;   // bar growth while caught at
    static constexpr float kRecoverPerSecond = 1.1f; // bar loss while the player is away

    // ---- level data ----
    bool _isLeader = false;
    engine::Ref<engine::GameObject> _controllerUIPrefab;
    int32_t _obstacleMask = 0; // layers that block the player's line of sight
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> agentTransform;
    engine::Ref<engine::Animator> curAnimator;
    float _agentSpeed = 3.0f;
    std::string IsThrowing = "isThrowing";
    std::string Speed = "Speed";

    // ---- state ----
    float _innerRadius = 2.3f;
    float _outerRadius = 4.0f;
    float _sqrInnerRadius = 2.3f * 2.3f;
    float _sqrOuterRadius = 16.0f;
    float safeDistance = 4.0f;
    float _sqrTooSafeDistance = TOO_SAFE_DISTANCE * TOO_SAFE_DISTANCE;
    float timeToChangeRanDest = 0.0f;  // flee
    float timeToChangeRanDest2 = 0.0f; // roam
    float timeToChangeRanDest3 = 0.0f; // approach
    engine::Ref<engine::Transform> _currentTargetPoint;
    bool _isInRange = false;
    int _walkableMask = -1;
    bool _started = false;
    engine::Ref<GC_TargetControllerUI> _controllerUI;

    engine::Event<GC_TargetMove*> OnCatched;
    engine::Event<GC_TargetMove*> OnInRange;
    engine::Event<GC_TargetMove*> OnOutRange;

    // Starts the runner for its group: speed, radii, bar under `canvas`, first destination and
    // the timers' random offsets (engine::Random).
    void Init(GC_TargetController* controller, GC_Pass_Manager* manager, engine::Canvas* canvas);
    void Update() override;
    // However the runner goes (its group removed with the season, say), its bar on the canvas goes too.
    void OnDestroy() override;

    // One frame's rules; Update runs them with the frame's time.
    void HandleDistance(float deltaTime);
    void RunAround(float deltaTime);
    // Releases nothing; asks the group for the next point (farthest from the player while in range).
    void SetNextDestination();
    // The runner is caught: the tutorial step, its bar and itself removed, the effect, haptic, sound.
    void Disappear();
    // Removes the bar and shows the disappear effect (the group's Destroy).
    void RemoveWithEffect();

    engine::Transform& Body();

private:
    bool HasArrived() const;
    void HeadFor(const engine::Vector3& point);
    bool SamplePoint(const engine::Vector3& near, float radius, engine::Vector3& found) const;

    engine::Ref<GC_TargetController> _controller;
    engine::Ref<GC_Pass_Manager> _manager;
};

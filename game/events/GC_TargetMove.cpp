/*
 * Drives one runner frame by frame: its distance to the player decides both how the catch bar
 * moves and where the runner goes. Init must run first, because Update does nothing until it sets
 * _started. Update then calls HandleDistance, which raises the range events, fills or drains the
 * bar and may end the runner, and after it RunAround, which picks a new destination when a timer
 * runs out or a walk ends. The line-of-sight result from HandleDistance is kept in _isInRange and
 * steers the choice of the next group point.
 */
#include "game/events/GC_TargetMove.h"

#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_TargetController.h"
#include "game/events/GC_TargetControllerUI.h"
#include "game/state/SoundManager.h"
#include "game/state/TutorialManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/present/Animator.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace {

float HorizontalSqr(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Whether `t` is `root` or lies below it.
bool IsWithin(const engine::Transform* t, const engine::Transform* root) {
    // Climbs the parents, so a hit on a collider below the player's transform still counts as the
    // player; a null start gives false.
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

} // namespace

// Distances, the bar and the effect all use this transform, so they follow the agent when it sits
// on a separate object.
engine::Transform& GC_TargetMove::Body() {
    return agentTransform ? *agentTransform : transform();
}

void GC_TargetMove::Init(GC_TargetController* controller, GC_Pass_Manager* manager, engine::Canvas* canvas) {
    _controller = engine::Ref<GC_TargetController>(controller);
    _manager = engine::Ref<GC_Pass_Manager>(manager);

    _walkableMask = engine::NavMesh::AllAreas;
    // An unknown area name gives a negative index, which must not be used as a shift count; the
    // mask then keeps all areas.
    if (const int area = engine::NavMesh::GetAreaFromName("NonPlayerWalkable"); area >= 0)
        _walkableMask &= ~(1 << area);
    if (engine::Animator* anim = curAnimator.get()) anim->SetBool(IsThrowing, true);

    // The manager's speed replaces the level value, which counts only when there is no manager.
    if (manager) _agentSpeed = manager->InterpolatedSpeed();
    if (engine::NavMeshAgent* nav = agent.get()) nav->speed = _agentSpeed;

    const GC_Data* data = manager ? manager->GCDataCurrent.get() : nullptr;
    if (data) {
        _innerRadius = data->interactionAreaRadius;
        _outerRadius = data->interactionAreaRadiusOuter;
    }
    // Squares are stored so that each frame can compare squared lengths without a root: a radius
    // of 2.3 becomes 5.29.
    _sqrInnerRadius = _innerRadius * _innerRadius;
    _sqrOuterRadius = _outerRadius * _outerRadius;
    safeDistance = _outerRadius;
    _sqrTooSafeDistance = TOO_SAFE_DISTANCE * TOO_SAFE_DISTANCE;

    const engine::GameObject* barTemplate = _controllerUIPrefab.get();
    if (barTemplate && canvas) {
        engine::GameObject* bar = engine::Instantiate(*barTemplate, &canvas->transform());
        if (bar) {
            bar->transform().SetAsFirstSibling(); // beneath the other screen elements
            _controllerUI = engine::Ref<GC_TargetControllerUI>(bar->GetComponent<GC_TargetControllerUI>());
        }
    }
    if (GC_TargetControllerUI* ui = _controllerUI.get())
        ui->Init(&Body(), data ? data->targetResultSliderMax : 7);
    else
        engine::Debug::LogWarning("[GC_TargetMove] " + gameObject().name() +
                                  " has no catch bar (template or canvas missing); it cannot be caught.");

    // No line of sight has been tested yet, so _isInRange is still false and the first point is a
    // random one.
    SetNextDestination();
    _started = true;
    // The offsets keep a group's runners from turning in the same frame. From zero, the first flee
    // choice comes after 1.3 to 1.8 seconds instead of 1.6.
    timeToChangeRanDest += engine::Random::Range(-0.2f, 0.3f);
    timeToChangeRanDest2 += engine::Random::Range(-1.0f, 1.0f);
}

void GC_TargetMove::Update() {
    if (!_started) return;
    const float dt = engine::Time::deltaTime;
    HandleDistance(dt);
    if (!_started) return; // caught this frame
    RunAround(dt);
    if (engine::Animator* anim = curAnimator.get()) {
        const engine::NavMeshAgent* nav = agent.get();
        const engine::Vector3 v = nav ? nav->velocity() : engine::Vector3::zero;
        anim->SetFloat(Speed, std::sqrt(v.x * v.x + v.z * v.z));
    }
}

// Uses the full distance including height, while RunAround measures on the ground plane, so the
// two can disagree when the player stands higher or lower.
void GC_TargetMove::HandleDistance(float deltaTime) {
    const GC_Pass_Manager* manager = _manager.get();
    const engine::Transform* player = manager ? manager->PlayerTransform() : nullptr;
    if (!player) return;
    const engine::Vector3 from = Body().position();
    const engine::Vector3 to = player->position();
    const float sqrDistance = (from - to).sqrMagnitude();
    const bool withinOuter = sqrDistance < _sqrOuterRadius;

    // Line of sight only decides the point choice. The nearest hit being the player itself means
    // nothing stands between.
    _isInRange = false;
    if (withinOuter) {
        engine::RaycastHit hit;
        const bool blocked =
            engine::Physics::Linecast(from, to, hit, _obstacleMask) && !IsWithin(hit.transform(), player);
        _isInRange = !blocked;
    }
    // One of these is raised every frame, not just on a change, so listeners must cope with
    // repeats.
    if (withinOuter)
        OnInRange.Invoke(this);
    else
        OnOutRange.Invoke(this);

    GC_TargetControllerUI* ui = _controllerUI.get();
    if (!ui || ui->_completed) return;
    // The bar also recovers between the inner and outer radius, where the runner still counts as
    // in range.
    if (sqrDistance >= _sqrInnerRadius) {
        ui->ChangeValue(-kRecoverPerSecond * deltaTime);
        return;
    }
    // Without enough items the bar holds its value: it neither grows nor recovers. The manager
    // cannot be null here, since the player came from it.
    if (!manager->IsEnoughItems()) return;
    // With a maximum of 7, an unbroken catch takes about 4.1 seconds (7 / 1.7).
    if (ui->ChangeValue(kDrainPerSecond * deltaTime)) {
        // Listeners see the runner leave the range before they see it caught, and both events come
        // before Disappear starts removing it.
        OnOutRange.Invoke(this);
        OnCatched.Invoke(this);
        Disappear();
        return;
    }
    // True in the first frame of each whole second: at time 12.01 with a 0.016 step, 0.01 is below
    // the step, so the pop plays about once a second.
    if (deltaTime > std::fmod(engine::Time::time, 1.0f)) ui->ShowHit();
}

bool GC_TargetMove::HasArrived() const {
    // A missing or pending path does not count as arrival, because the remaining distance means
    // nothing yet.
    const engine::NavMeshAgent* nav = agent.get();
    return nav && nav->enabled() && nav->isOnNavMesh() && nav->hasPath() && !nav->pathPending() &&
           nav->remainingDistance() <= nav->stoppingDistance + 0.1f;
}

void GC_TargetMove::HeadFor(const engine::Vector3& point) {
    if (engine::NavMeshAgent* nav = agent.get()) nav->SetDestination(point);
}

bool GC_TargetMove::SamplePoint(const engine::Vector3& near, float radius, engine::Vector3& found) const {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(near, hit, radius, _walkableMask)) return false;
    found = hit.position;
    return true;
}

// Splits the ground distance into three bands, each with its own timer: beyond 13 the runner
// approaches, beyond the outer radius it roams between group points, and nearer it darts about.
void GC_TargetMove::RunAround(float deltaTime) {
    const GC_Pass_Manager* manager = _manager.get();
    const engine::Transform* player = manager ? manager->PlayerTransform() : nullptr;
    if (!player) return;
    const engine::Vector3 own = Body().position();
    const engine::Vector3 target = player->position();
    const float sqrHorizontal = HorizontalSqr(own, target);

    if (sqrHorizontal > _sqrTooSafeDistance) {
        timeToChangeRanDest3 += deltaTime;
        if (timeToChangeRanDest3 < INTERVAL_TO_CHANGE3) return;
        timeToChangeRanDest3 = 0.0f;
        // Aims 3 units from the player on the runner's own side: player at x 0 and runner at x 20
        // gives x 3.
        const engine::Vector3 spot = target + (own - target).normalized() * 3.0f;
        engine::Vector3 found;
        if (SamplePoint(spot, 5.0f, found)) HeadFor(found);
        return;
    }
    timeToChangeRanDest3 = 0.0f;

    if (sqrHorizontal > _sqrOuterRadius) {
        timeToChangeRanDest2 += deltaTime;
        if (timeToChangeRanDest2 < INTERVAL_TO_CHANGE2 && !HasArrived()) return;
        timeToChangeRanDest2 = 0.0f;
        // The old point has to be freed here, as SetNextDestination releases nothing; a leader
        // still avoids it because it is passed as the previous point.
        if (GC_TargetController* group = _controller.get()) group->ReleasePoint(_currentTargetPoint.get());
        SetNextDestination();
        return;
    }

    timeToChangeRanDest += deltaTime;
    if (timeToChangeRanDest < INTERVAL_TO_CHANGE && !HasArrived()) return;
    timeToChangeRanDest = 0.0f;
    const engine::NavMeshAgent* nav = agent.get();
    if (!nav || !nav->isOnNavMesh()) return;
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    const float distance = engine::Random::Range(7.0f, 9.0f);
    // The direction is random, not straight away from the player: (0.6, -0.8) at distance 8 gives
    // an offset of 4.8 and -6.4.
    const engine::Vector3 spot = own + engine::Vector3(x, 0.0f, z).normalized() * distance;
    // A failed sample keeps the course.
    engine::Vector3 found;
    if (SamplePoint(spot, 9.0f, found)) HeadFor(found);
}

void GC_TargetMove::SetNextDestination() {
    GC_TargetController* group = _controller.get();
    if (!group) return;
    engine::Transform* point = nullptr;
    // When no point can be had, the runner keeps its present course and remembered point.
    if (!group->TryAcquirePoint(_currentTargetPoint.get(), _isInRange, point, _isLeader)) return;
    _currentTargetPoint = engine::Ref<engine::Transform>(point);
    HeadFor(point->position());
}

void GC_TargetMove::OnDestroy() {
    if (GC_TargetControllerUI* ui = _controllerUI.get()) engine::Object::Destroy(&ui->gameObject());
    _controllerUI = {};
}

void GC_TargetMove::RemoveWithEffect() {
    if (GC_TargetControllerUI* ui = _controllerUI.get()) engine::Object::Destroy(&ui->gameObject());
    // Clearing the reference keeps OnDestroy from destroying the same bar a second time.
    _controllerUI = {};
    if (const GC_TargetController* group = _controller.get()) group->ShowDisappearEffect(Body().position());
}

void GC_TargetMove::Disappear() {
    _started = false;
    if (TutorialManager* tutorial = TutorialManager::Instance.get()) tutorial->TriggerStep("gc_pass_tut_1");
    RemoveWithEffect();
    engine::Object::Destroy(&gameObject());
    GUIManager::Haptic();
    SoundManager::Play(&SoundManager::reward);
}

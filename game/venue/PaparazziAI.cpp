/*
 * Runs a paparazzo as a small state machine: SetPaparazziState records the state and starts its
 * work, and the coroutines lead on from walking in through standing and shooting to walking out.
 * Update runs beside them and cuts the visit short when the celebrity goes. Destinations reach the
 * agent through SetPaparazziDestination, and the agent is disabled while shooting, so WalkToExit
 * has to enable it again first. PaparazziCamera works separately and switches its animator flag
 * from trigger contacts.
 */
#include "game/venue/PaparazziAI.h"

#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/PaparazziAIController.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/present/Animator.h"
#include "platform/services/Random.h"

namespace {
// The celebrity now in the venue, or null.
engine::GameObject* PresentCelebrity() {
    const CelebrityAIController* arrivals = CelebrityAIController::instance.get();
    return arrivals ? arrivals->celebrityCurrent.get() : nullptr;
}
} // namespace

engine::NavMeshAgent* PaparazziAI::CurNavMeshAgent() const {
    return curAgent.get();
}

// Also called from SetPaparazziDestination, because a destination may be set before Start has run.
// References already filled are kept.
void PaparazziAI::TakeParts() {
    if (!curAgent) curAgent = GetComponent<engine::NavMeshAgent>();
    if (!curAnimator) curAnimator = GetComponent<engine::Animator>();
}

void PaparazziAI::Start() {
    TakeParts();
    if (curAgent) curAgent->avoidancePriority = engine::Random::Range(kMinPriority, kMaxPriority + 1);
    engine::GameObject* present = PresentCelebrity();
    CelebrityAI* celebrity =
        present ? present->GetComponent<CelebrityAI>() : engine::FindObjectOfType<CelebrityAI>();
    myCelebrityAI = celebrity;
    if (curAgent) {
        // Keeps the celebrity's pace if its agent can be read, else speedMove.
        const engine::NavMeshAgent* pace = celebrity ? celebrity->CurNavMeshAgent() : nullptr;
        curAgent->speed = pace ? pace->speed : speedMove;
    }
    pos = transform().position();
}

void PaparazziAI::Update() {
    MeasureWalk(transform().position(), pos, velocity, curAnimator.get());
    if (curPaparazziState != PaparazziState::WalkToRoom && curPaparazziState != PaparazziState::Stand) return;
    // One still on its way when the celebrity leaves or has gone goes with it.
    engine::GameObject* present = PresentCelebrity();
    const CelebrityAI* celebrity = present ? present->GetComponent<CelebrityAI>() : nullptr;
    const bool leaving = celebrity && celebrity->curCelebrityState == CelebrityState::WalkToExit;
    // While shooting, a leaving celebrity is left to Stand, which ends the pose after its own
    // pause; a celebrity gone altogether ends the visit at once.
    if (!present || (leaving && !shooting)) {
        // Stopped first, or a pending WalkToRoom would later set Stand and undo the exit.
        StopAllCoroutines();
        SetShoot(false);
        SetPaparazziState(PaparazziState::WalkToExit);
    }
}

void PaparazziAI::SetShoot(bool on) {
    shooting = on;
    if (curAnimator) curAnimator->SetBool("Shoot", on);
}

void PaparazziAI::SetPaparazziState(PaparazziState state) {
    curPaparazziState = state;
    // The state is recorded even on an inactive object, but its work is not started there.
    if (!gameObject().activeInHierarchy()) return;
    switch (state) {
    case PaparazziState::WalkToRoom:
        shooting = false;
        StartCoroutine(WalkToRoom());
        break;
    case PaparazziState::Stand:
        StartCoroutine(Stand());
        break;
    case PaparazziState::WalkToExit:
        WalkToExit();
        break;
    case PaparazziState::Idle:
        break;
    }
}

void PaparazziAI::SetPaparazziDestination(const engine::Vector3& destination, float delay,
                                          float destinationRotationAngle) {
    TakeParts();
    destinationCurrent = destination;
    destinationAngleCurrent = destinationRotationAngle;
    if (delay <= 0.0f || !gameObject().activeInHierarchy())
        ApplyDestination();
    else
        StartCoroutine(DelayedDestination(delay));
}

// Reads destinationCurrent after the wait, so a newer destination set meanwhile is the one
// applied.
engine::Sequence PaparazziAI::DelayedDestination(float delay) {
    co_await engine::Seconds(delay);
    ApplyDestination();
}

void PaparazziAI::ApplyDestination() {
    engine::NavMeshAgent* agent = curAgent.get();
    if (agent && agent->isActiveAndEnabled()) agent->SetDestination(destinationCurrent);
}

// An agent without a path counts as not walking, so WalkToRoom's opening delay gives the path time
// to appear; asking at once could pass for arrival.
bool PaparazziAI::Walking() const {
    const engine::NavMeshAgent* agent = curAgent.get();
    return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh() && agent->hasPath() &&
           agent->remainingDistance() > agent->stoppingDistance;
}

engine::Sequence PaparazziAI::WalkToRoom() {
    co_await engine::Seconds(kWalkInDelay);
    while (Walking())
        co_await engine::Seconds(kCheckInterval);
    SetPaparazziState(PaparazziState::Stand);
}

engine::Sequence PaparazziAI::Stand() {
    while (curAgent && curAgent->isActiveAndEnabled() &&
           curAgent->remainingDistance() > curAgent->stoppingDistance)
        co_await engine::Seconds(kCheckInterval);
    // Looked up after the wait, since the celebrity may have gone meanwhile.
    engine::GameObject* present = PresentCelebrity();
    if (!present) {
        SetShoot(false);
        SetPaparazziState(PaparazziState::WalkToExit);
        co_return;
    }
    const CelebrityAI* celebrity = present->GetComponent<CelebrityAI>();
    if (!celebrity) {
        co_await engine::Seconds(kCheckInterval);
        SetShoot(false);
        SetPaparazziState(PaparazziState::WalkToExit);
        co_return;
    }
    if (engine::NavMeshAgent* agent = curAgent.get()) {
        // Stopped while still enabled, then disabled. ApplyDestination ignores a disabled agent,
        // so the paparazzo holds its place until WalkToExit.
        agent->SetIsStopped(true);
        agent->SetEnabled(false);
    }
    engine::Vector3 target = present->transform().position();
    // Levelled to the paparazzo's own height so that it turns without tilting. Closer than 0.001
    // units there is no usable direction and the old rotation stays.
    target.y = transform().position().y;
    const engine::Vector3 look = target - transform().position();
    if (look.sqrMagnitude() > 1e-6f) transform().SetRotation(engine::Quaternion::LookRotation(look));
    SetShoot(true);
    // Polls once a second: a departure is noticed within about 1 s and the pose held 1 s more, so
    // the paparazzo walks off up to about 2 s after the celebrity does.
    for (;;) {
        co_await engine::Seconds(kCheckInterval);
        engine::GameObject* still = PresentCelebrity();
        const CelebrityAI* ai = still ? still->GetComponent<CelebrityAI>() : nullptr;
        if (!ai || ai->curCelebrityState == CelebrityState::WalkToExit) break;
    }
    co_await engine::Seconds(kCheckInterval);
    SetShoot(false);
    SetPaparazziState(PaparazziState::WalkToExit);
}

void PaparazziAI::WalkToExit() {
    if (engine::NavMeshAgent* agent = curAgent.get()) {
        // Enabled before the destination is set, as ApplyDestination would otherwise drop it.
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    const PaparazziAIController* controller = PaparazziAIController::instance.get();
    SetPaparazziDestination(controller ? controller->PaparazziExitPosition() : transform().position(), 0.0f,
                            0.0f);
}

void PaparazziCamera::Start() {
    // An animator assigned in the level is kept; if none is found either, Shoot and StopShoot do
    // nothing.
    if (!myAnim) myAnim = GetComponent<engine::Animator>();
}

void PaparazziCamera::Shoot() {
    if (myAnim) myAnim->SetBool("use", true);
}

void PaparazziCamera::StopShoot() {
    if (myAnim) myAnim->SetBool("use", false);
}

void PaparazziCamera::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Paparazzi")) Shoot();
}

void PaparazziCamera::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Paparazzi")) StopShoot();
}

/*
 * Runs a celebrity's visit as a chain of states switched by SetCelebrityState. WalkToRoom waits
 * for arrival, blends the character onto its seat and enters Sits, which waits for the room, the
 * item count and an empty receiver before showing the results. WalkToExit frees the agent, sends
 * it out and starts Crowdfollows, which sends the queued fans after it. For the walk to the room,
 * the destination must follow the state within the same frame. The room, work and player
 * controllers are reached through static instances that may be empty.
 */
#include "game/venue/CelebrityAI.h"

#include "game/player/CameraFocus.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerController.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityRoomController.h"
#include "game/venue/CelebrityWorkController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/QueueController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace {
constexpr float kArrivedSpeed = 0.01f; // m/s: an agent this slow at its path end stands
}

engine::NavMeshAgent* CelebrityAI::CurNavMeshAgent() const {
    return curAgent.get();
}

engine::Animator* CelebrityAI::GetAnimator() const {
    return curAnimator.get();
}

void CelebrityAI::TakeParts() {
    // Only empty references are filled, so parts already set are kept and Start and Reset can both
    // call this.
    if (!curAgent) curAgent = GetComponent<engine::NavMeshAgent>();
    if (!curAnimator) curAnimator = GetComponent<engine::Animator>();
    if (!myCameraFocus) myCameraFocus = GetComponent<CameraFocus>();
    if (!curCollider) curCollider = GetComponent<engine::Collider>();
}

void CelebrityAI::Start() {
    TakeParts();
    // A missing key means a first visit: the walk speed is scaled by kFirstSpeedFactor and the
    // camera follows. The key is written at once, so the next Start takes the normal branch.
    if (engine::PlayerPrefs::HasKey(keyString)) {
        if (curAgent) curAgent->speed = speedMove;
    } else {
        if (curAgent) curAgent->speed = kFirstSpeedFactor * speedMove;
        if (myCameraFocus) myCameraFocus->isTargeting = true;
        engine::PlayerPrefs::SetInt(keyString, 1);
    }
    // Gives the first Update a real starting point, so it does not measure a jump from an unset
    // position.
    pos = transform().position();
    ReadyToFan = false;
    Invoke(&CelebrityAI::ReleaseFans, kFanHoldBackSeconds);
}

void MeasureWalk(const engine::Vector3& now, engine::Vector3& pos, engine::Vector3& velocity,
                 engine::Animator* animator) {
    const float dt = engine::Time::deltaTime;
    // A paused frame (dt 0) keeps the last measure instead of dividing by zero.
    if (dt > 0.0f) velocity = (now - pos) / dt;
    // Updated in a paused frame too, so a move made during the pause is not counted as speed
    // afterwards.
    pos = now;
    if (animator) animator->SetFloat("Speed", velocity.magnitude());
}

void CelebrityAI::Update() {
    MeasureWalk(transform().position(), pos, velocity, curAnimator.get());
}

void CelebrityAI::OnDisable() {
    StopAllCoroutines();
    CelebrityAIController* controller = CelebrityAIController::instance.get();
    // Clears the entry only when it is this character, since another celebrity may already be the
    // current one.
    if (controller && controller->celebrityCurrent.get() == &gameObject()) controller->celebrityCurrent = {};
}

void CelebrityAI::SetPoses(bool wait, bool work) {
    engine::Animator* anim = curAnimator.get();
    if (!anim) return;
    if (!WaitPose.empty()) anim->SetBool(WaitPose, wait);
    anim->SetBool("Carry", false);
    if (!WorkPose.empty()) anim->SetBool(WorkPose, work);
}

void CelebrityAI::ResetWorkPose() {
    if (curAnimator && !WorkPose.empty()) curAnimator->SetBool(WorkPose, false);
}

void CelebrityAI::Reset() {
    TakeParts();
    if (engine::NavMeshAgent* agent = curAgent.get()) {
        // WalkToRoom leaves the agent disabled and stopped, so it is enabled first and then its
        // stop flag and old path are cleared.
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
        agent->ResetPath();
    }
    SetPoses(false, false);
    if (curAnimator) curAnimator->SetFloat("Speed", 0.0f);
    // The collider is switched off once the character sits, so a reused one needs it back.
    if (curCollider) curCollider->SetEnabled(true);
    curCelebrityState = CelebrityState::Idle;
    pos = velocity = destinationCurrent = engine::Vector3::zero;
    destinationAngleCurrent = 0.0f;
}

void CelebrityAI::SetCelebrityState(CelebrityState state) {
    // Recorded before the activity test, so a switched-off character still reports the new state
    // although no sequence starts.
    curCelebrityState = state;
    if (!gameObject().activeInHierarchy()) return; // sequences cannot run on a switched-off character
    switch (state) {
    case CelebrityState::WalkToRoom:
        StartCoroutine(WalkToRoom());
        break;
    case CelebrityState::Sits:
        StartCoroutine(Sits());
        break;
    case CelebrityState::WalkToExit:
        WalkToExit();
        break;
    case CelebrityState::Idle:
        break;
    }
}

void CelebrityAI::SetCelebrityDestination(const engine::Vector3& destination, float delay,
                                          float destinationRotationAngle) {
    // Stored before any delay, because WalkToRoom reads these fields from the next frame on to
    // judge arrival and place the seat.
    destinationCurrent = destination;
    destinationAngleCurrent = destinationRotationAngle;
    // A switched-off character cannot wait out a delay, so the call goes straight through;
    // ApplyDestination then skips an inactive agent and the stored values remain.
    if (delay <= 0.0f || !gameObject().activeInHierarchy())
        ApplyDestination();
    else
        StartCoroutine(DelayedDestination(delay));
}

engine::Sequence CelebrityAI::DelayedDestination(float delay) {
    co_await engine::Seconds(delay);
    // Reads the fields after the wait, so a newer destination given meanwhile is the one applied.
    ApplyDestination();
}

void CelebrityAI::ApplyDestination() {
    engine::NavMeshAgent* agent = curAgent.get();
    if (agent && agent->isActiveAndEnabled()) agent->SetDestination(destinationCurrent);
}

// Plain distance is tested first and needs no agent. A missing, disabled or pathless agent counts
// as arrived, since waiting for it might never end. Otherwise the remaining path must be short and
// the agent nearly still, so one that is still moving at the end of its path does not count yet.
bool CelebrityAI::AtWalkEnd() const {
    if ((transform().position() - destinationCurrent).magnitude() <= kSeatDistance) return true;
    const engine::NavMeshAgent* agent = curAgent.get();
    if (!agent || !agent->isActiveAndEnabled() || !agent->hasPath()) return true;
    // A path still being computed has no final length to judge.
    if (agent->pathPending()) return false;
    return agent->remainingDistance() <= agent->stoppingDistance + kSeatDistance &&
           agent->velocity().magnitude() <= kArrivedSpeed;
}

engine::Sequence CelebrityAI::WalkToRoom() {
    // The arrival gives the destination right after the state: look from the next frame on.
    co_await engine::NextFrame();
    while (!AtWalkEnd())
        co_await engine::NextFrame();
    if (engine::NavMeshAgent* agent = curAgent.get()) {
        // Warp and stop come while the agent is still enabled. It is disabled afterwards so that
        // it does not pull the transform back to the mesh during the blend below.
        if (agent->isActiveAndEnabled()) {
            agent->Warp(destinationCurrent);
            agent->SetIsStopped(true);
        }
        agent->SetEnabled(false);
    }
    engine::Transform& t = transform();
    const engine::Quaternion fromRotation = t.rotation();
    const engine::Quaternion toRotation = engine::Quaternion::Euler(0.0f, destinationAngleCurrent, 0.0f);
    const engine::Vector3 fromPosition = t.position();
    // Only x and z come from the destination; the height is the fixed seat height, which may lie
    // off the mesh.
    const engine::Vector3 seat(destinationCurrent.x, kSeatHeight, destinationCurrent.z);
    float elapsed = 0.0f;
    while (elapsed < kSeatTurnSeconds) {
        const float f = elapsed / kSeatTurnSeconds;
        t.SetRotation(engine::Quaternion::Slerp(fromRotation, toRotation, f));
        t.SetPosition(engine::Vector3::Lerp(fromPosition, seat, std::clamp(f, 0.0f, 1.0f)));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    // The last blended frame has f below 1, so the exact end pose is set here.
    t.SetRotation(toRotation);
    t.SetPosition(seat);
    if (curAnimator && !WaitPose.empty()) curAnimator->SetBool(WaitPose, true);
    if (curCollider) curCollider->SetEnabled(false);
    SetCelebrityState(CelebrityState::Sits);
}

engine::Sequence CelebrityAI::Sits() {
    CelebrityWorkController* work = CelebrityWorkController::instance.get();
    if (!work) {
        engine::Debug::LogWarning("[CelebrityAI] No CelebrityWorkController in the level; " +
                                  gameObject().name() + " sits without signing.");
        co_return;
    }
    work->InPlace = true;
    work->WaitPlayerInteraction();
    for (;;) {
        const CelebrityRoomController* room = CelebrityRoomController::instance.get();
        // A level without a room controller does not hold the visit up. The instance is read again
        // on each pass because it can change during the wait.
        if (!room || room->GetReady()) break;
        co_await engine::Seconds(1.0f);
    }
    // Polled every frame rather than every second, so the camera is released as soon as the second
    // item is counted.
    while (work->curItemsCount < 2)
        co_await engine::NextFrame();
    if (PlayerController* player = PlayerController::instance.get()) player->ExtendPostersTutorial();
    if (myCameraFocus) myCameraFocus->isTargeting = false;
    for (;;) {
        const CelebrityRoomController* room = CelebrityRoomController::instance.get();
        // With a room present only its receiver counts; the work controller's own is used when
        // there is no room. A missing receiver is treated as empty, so the results still appear.
        ItemReceiver* receiver = room ? room->itemPaperPosteReceiver.get() : work->itemReceiver.get();
        if (!receiver || receiver->isEmpty()) {
            work->ShowResultsWindow();
            // This sequence does not start the exit itself; that takes a SetCelebrityState call
            // with WalkToExit.
            co_return;
        }
        co_await engine::Seconds(1.0f);
    }
}

void CelebrityAI::WalkToExit() {
    if (CelebrityWorkController* work = CelebrityWorkController::instance.get()) work->InPlace = false;
    const CelebrityAIController* controller = CelebrityAIController::instance.get();
    if (CelebrityRoomController* room = CelebrityRoomController::instance.get()) {
        room->SetStatus(false);
        room->SetReady(false);
    }
    if (engine::NavMeshAgent* agent = curAgent.get()) {
        // Seating disabled the agent, and SetCelebrityDestination below has no effect on a
        // disabled one, so this must come first.
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    // Without a controller the exit is the current position, so the character stays where it is.
    const engine::Vector3 exit = controller ? controller->CelebrityExitPosition() : transform().position();
    SetCelebrityDestination(exit, 0.0f, 0.0f);
    SetPoses(false, false);
    if (curCollider) curCollider->SetEnabled(true);
    // A first visit that ends before two posters were signed must not leave the player locked.
    if (PlayerController* player = PlayerController::instance.get()) player->ExtendPostersTutorial();
    // Runs on this character, and OnDisable stops all its sequences, so it must stay active until
    // the fans have been sent off.
    StartCoroutine(Crowdfollows());
}

engine::Sequence CelebrityAI::Crowdfollows() {
    co_await engine::Seconds(kSendOffDelay);
    // The room's queue is preferred; the work controller's queue is used when the room is missing
    // or has none.
    const CelebrityRoomController* room = CelebrityRoomController::instance.get();
    QueueController* queue = room ? room->queueController.get() : nullptr;
    if (!queue)
        if (CelebrityWorkController* work = CelebrityWorkController::instance.get())
            queue = work->queueController.get();
    if (queue) {
        // The size is read on each pass because the queue can change during the frame between two
        // fans, and the index must stay inside it.
        for (size_t i = 0; i < queue->clientsQueue.size(); ++i) {
            if (engine::GameObject* fan = queue->clientsQueue[i].get()) {
                if (auto* ai = fan->GetComponent<ClientAIController>()) {
                    const CelebrityAIController* controller = CelebrityAIController::instance.get();
                    const engine::Vector3 exit =
                        controller ? controller->CelebrityExitPosition() : fan->transform().position();
                    ai->SetClientDestination(exit, 0.0f, 0.0f);
                    ai->SetClientState(ClientState::WalkToExit);
                }
            }
            // One entry per frame spreads the fans' path requests and lets them leave one after
            // another.
            co_await engine::NextFrame();
        }
        // Cleared only after the loop, which still reads the queue by index.
        queue->CleareQueue();
    }
    co_await engine::Seconds(kSendOffDelay);
    // Reached with or without a queue, so a level that has none still gets this last call.
    if (CelebrityWorkController* work = CelebrityWorkController::instance.get())
        work->ShowInteractAdvCelebrity();
}

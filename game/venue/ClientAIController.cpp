#include "game/venue/ClientAIController.h"

#include "game/venue/ClientsExitController.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"

engine::NavMeshAgent* ClientAIController::Agent() const { return GetComponent<engine::NavMeshAgent>(); }

void ClientAIController::Start() {
    if (!started_) {
        started_ = true;
        speedMove += engine::Random::Range(-0.2f, 0.2f);
    }
    if (auto* agent = Agent()) agent->speed = speedMove;
    pos = transform().position();
}

void ClientAIController::Update() {
    const engine::Vector3 now = transform().position();
    const float dt = engine::Time::deltaTime;
    // A paused frame (dt 0) keeps the last measure instead of dividing by zero.
    if (dt > 0.0f) velocity = (now - pos) / dt;
    pos = now;
}

void ClientAIController::SetClientState(ClientState state) {
    curClientState = state;
    SetHandleState();
    TriggerChangeState(state);
}

void ClientAIController::TriggerChangeState(ClientState) {}

bool ClientAIController::TakeQueueSlot(QueuesManager* manager, bool turnOnArrival) {
    if (!manager) return false;
    const auto slot = manager->GetFreePositionInQueues(&gameObject());
    if (!slot) return false;
    SetClientDestination(slot->position, 0.0f, slot->eulerAngles.y);
    if (turnOnArrival && gameObject().activeInHierarchy()) StartCoroutine(ArrivalSequence());
    return true;
}

void ClientAIController::SetHandleState() {
    switch (curClientState) {
    case ClientState::WalkToTickets:
        if (!TakeQueueSlot(TicketsQueueManager::instance.get(), true)) GoToExit();
        break;
    case ClientState::WalkToBar:
        if (!TakeQueueSlot(BarQueueManager::instance.get(), true)) GoToExit();
        break;
    case ClientState::ToBar_Outdoor:
        if (!TakeQueueSlot(OutdoorBarQueueManager::instance.get(), true)) GoToExit();
        break;
    case ClientState::WalkToRestroomQueue:
        if (!TakeQueueSlot(RestroomQueueManager::instance.get(), false)) GoToExit();
        break;
    case ClientState::WalkToCelebrityQueue:
        if (TakeQueueSlot(CelebrityQueueManager::instance.get(), false)) {
            if (gameObject().activeInHierarchy()) StartCoroutine(WaitAndTurn(1.0f));
        } else {
            GoToExit();
        }
        break;
    case ClientState::WalkToPhotoboothsQueue:
        if (!TakeQueueSlot(PhotoboothsQueueManager::instance.get(), false)) GoToExit();
        break;
    case ClientState::WalkToCoffeeQueue:
        if (!TakeQueueSlot(CoffeeQueueManager::instance.get(), false)) GoToExit();
        break;
    case ClientState::WalkToExitWithTips:
    case ClientState::WalkToExit:
        if (auto* agent = Agent()) {
            agent->SetEnabled(true);
            agent->SetIsStopped(false);
        }
        isAgentStopped = false;
        if (curClientState == ClientState::WalkToExit && gameObject().activeInHierarchy()) StartCoroutine(HideClient());
        break;
    case ClientState::ToTickets_Outdoor:
        if (gameObject().activeInHierarchy()) StartCoroutine(ArrivalSequence());
        break;
    case ClientState::WalkToCinemaHall:
        // Halls hand out seats once they exist; until then the visitor walks to its recorded seat.
        SetClientDestination(CurSitPosition, 0.0f, destinationAngleCurrent);
        break;
    default: break; // waiting states, and places that do not exist yet
    }
}

void ClientAIController::GoToExit() {
    ClientsExitController* exit = ClientsExitController::instance.get();
    if (exit && exit->clientExitPosition) {
        exit->ClientsExitFromCelebrity(&gameObject());
        return;
    }
    // No exit in the level: never keep a visitor that has nowhere to go.
    if (NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get())
        pool->ReturnObjectToPool(&gameObject());
    else
        gameObject().SetActive(false);
}

void ClientAIController::SetClientDestination(const engine::Vector3& destination, float delay, float angle) {
    destinationCurrent = destination;
    destinationAngleCurrent = angle;
    if (gameObject().activeInHierarchy()) StartCoroutine(DestinationSequence(destination, delay));
}

void ClientAIController::RebuildInQueue(const engine::Vector3& destination, float delay, float angle) {
    SetClientDestination(destination, delay, angle);
    if (gameObject().activeInHierarchy()) StartCoroutine(WaitAndTurn(1.0f));
}

bool ClientAIController::ReadyToNextStateInQueue(const engine::Vector3& firstPositionInQueue) const {
    const engine::Vector3 p = transform().position();
    const float dx = p.x - firstPositionInQueue.x;
    const float dz = p.z - firstPositionInQueue.z;
    return dx * dx + dz * dz < kReadyDistance * kReadyDistance;
}

void ClientAIController::RotateTo() {
    if (gameObject().activeInHierarchy()) StartCoroutine(RotateToAngle(destinationAngleCurrent, 20.0f));
}

bool ClientAIController::HasArrived() const {
    const engine::NavMeshAgent* agent = Agent();
    return !agent || !agent->hasPath() || agent->remainingDistance() <= agent->stoppingDistance;
}

engine::Sequence ClientAIController::DestinationSequence(engine::Vector3 destination, float delay) {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) co_return;
    agent->SetEnabled(true);
    agent->SetIsStopped(false);
    isAgentStopped = false;
    if (delay > 0.0f) co_await engine::Seconds(delay);
    agent = Agent();
    if (!agent) co_return;
    agent->SetEnabled(true);
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(transform().position(), hit, 1.0f, engine::NavMesh::AllAreas)) {
        agent->Warp(hit.position);
        agent->SetDestination(destination);
        co_return;
    }
    // Off the mesh: leave the line and the venue rather than stand here for good.
    if (QueueController* queue = QueueCur.get(); queue && queue->GetPositionInQueue(&gameObject()) >= 0)
        queue->RemoveClientFromQueue(&gameObject());
    else if (NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get())
        pool->ReturnObjectToPool(&gameObject());
    else
        gameObject().SetActive(false);
}

engine::Sequence ClientAIController::ArrivalSequence() {
    co_await engine::Seconds(0.5f);
    co_await engine::Until(this, &ClientAIController::HasArrived);
    co_await RotateToAngle(destinationAngleCurrent, 1.0f);
}

engine::Sequence ClientAIController::WaitAndTurn(float seconds) {
    co_await engine::Seconds(seconds);
    co_await engine::Until(this, &ClientAIController::HasArrived);
    co_await RotateToAngle(destinationAngleCurrent, seconds);
}

engine::Sequence ClientAIController::RotateToAngle(float targetYaw, float speed) {
    for (;;) {
        engine::NavMeshAgent* agent = Agent();
        if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh() ||
            agent->remainingDistance() > agent->stoppingDistance)
            co_return;
        engine::Vector3 e = transform().eulerAngles();
        const float delta = engine::Mathf::DeltaAngle(e.y, targetYaw);
        if (std::fabs(delta) < 0.01f) {
            e.y = targetYaw;
            transform().SetEulerAngles(e);
            co_return;
        }
        e.y += delta * engine::Mathf::Clamp01(engine::Time::deltaTime * speed);
        transform().SetEulerAngles(e);
        co_await engine::NextFrame();
    }
}

engine::Sequence ClientAIController::HideClient() {
    // The off-screen test needs the gameplay camera, which visitors do not see yet: exit volumes
    // take them back meanwhile.
    co_await engine::Seconds(0.2f);
}

void ClientAIController::Reset() {
    isAgentStopped = false;
    if (auto* agent = Agent(); agent && agent->isActiveAndEnabled()) {
        agent->SetIsStopped(true);
        isAgentStopped = true;
        if (agent->isOnNavMesh()) agent->ResetPath();
    }
    pos = transform().position();
    velocity = engine::Vector3::zero;
    if (npcType != NPCType::Client) return; // VIP and car spawners set the state themselves
    if (CelebrityQueueManager* celeb = CelebrityQueueManager::instance.get(); celeb && celeb->CheckFreeSlotInQueues()) {
        SetClientState(ClientState::WalkToCelebrityQueue);
        if (auto* agent = Agent()) agent->speed = 1.1f * speedMove;
    } else if (CoffeeQueueManager* coffee = CoffeeQueueManager::instance.get(); coffee && coffee->CheckFreeSlotInQueues()) {
        SetClientState(ClientState::WalkToCoffeeQueue);
    } else {
        SetClientState(ClientState::WalkToTickets);
    }
}

void ClientAIController::SetQueueController(QueueController* queue) { QueueCur = queue; }

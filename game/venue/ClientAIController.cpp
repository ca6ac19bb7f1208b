/*
 * Drives one pooled visitor through the venue. SetClientState stores a state, SetHandleState
 * starts what that state needs, and coroutines then walk, turn or seat the visitor over the
 * following frames. Most walks go through SetClientDestination, which keeps the target and yaw in
 * destinationCurrent and destinationAngleCurrent for the later turning and sitting steps. A
 * refused queue place leads to GoToExit, so the visitor is not left without a goal. Sitting
 * switches the agent and the body collider off, and standing up or leaving switches them on again.
 * Reset prepares a reused object and gives plain clients their first state.
 */
#include "game/venue/ClientAIController.h"

#include "game/events/DailyEventTracker.h"
#include "game/player/CameraControl.h"
#include "game/player/CarryObject.h"
#include "game/player/PlayerController.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SceneData.h"
#include "game/state/ScenesController.h"
#include "game/ui/CinemaSketch.h"
#include "game/venue/BarFreeAreaController.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityWorkController.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsManager.h"
#include "game/venue/ClientEmotionsUI.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/RestroomController.h"
#include "game/venue/TransferSteps.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"

// Looked up on every call and may be null, so callers test the result, and coroutines ask again
// after a wait.
engine::NavMeshAgent* ClientAIController::Agent() const {
    return GetComponent<engine::NavMeshAgent>();
}

namespace {
// Depth first, with the parent itself tested before its children, so the first match in hierarchy
// order wins. Null when the name is nowhere below.
engine::Transform* FindDeepChild(engine::Transform& parent, const std::string& name) {
    if (parent.gameObject().name() == name) return &parent;
    for (engine::Transform* child : parent.children())
        if (engine::Transform* found = FindDeepChild(*child, name)) return found;
    return nullptr;
}

bool IsDrink(ProjectileType type) {
    switch (type) {
    case ProjectileType::Coffee:
    case ProjectileType::Coffee2:
    case ProjectileType::Coffee3:
    case ProjectileType::Coconut:
    case ProjectileType::Coconut2:
    case ProjectileType::Coconut3:
        return true;
    default:
        return false;
    }
}
} // namespace

engine::Animator* ClientAIController::GetAnimator() const {
    return animator.get();
}

void ClientAIController::Awake() {
    if (auto* anim = GetComponentInChildren<engine::Animator>(true))
        animator = engine::Ref<engine::Animator>(anim);
    // Kept because EnterExitWalk shrinks the radius of car clients; Reset puts this value back for
    // the next life.
    if (auto* agent = Agent()) startAgentRadius = agent->radius;
    InitCarryObjects();
    // A list filled in the level data is left alone; the search by name is the fallback.
    if (glassesObjects.empty()) AssignGlassesObjects();
}

void ClientAIController::Start() {
    // The guard adds the random offset once per object. Adding it again would let a reused
    // visitor's speed drift further from its base value.
    if (!started_) {
        started_ = true;
        speedMove += engine::Random::Range(-kSpeedJitter, kSpeedJitter);
    }
    if (auto* agent = Agent()) agent->speed = speedMove;
    player = PlayerController::instance;
    cameraControl = CameraControl::instance;
    EnableCarryObject(ProjectileType::None);
    if (auto* body = GetComponent<engine::Collider>()) curCollider = engine::Ref<engine::Collider>(body);
    if (npcType == NPCType::ClientCar) {
        for (auto* box : GetComponents<engine::BoxCollider>()) {
            // The body collider found above may itself be a box. Skipping it makes myBoxCollider
            // the car client's additional box, which EnterExitWalk turns off and Reset turns on.
            if (static_cast<engine::Collider*>(box) == curCollider.get()) continue;
            myBoxCollider = engine::Ref<engine::BoxCollider>(box);
            break;
        }
    }
    // Gives Update a starting point, so the first measured velocity is not the distance from some
    // older position.
    pos = transform().position();
    // Once per pooled object: its mood link (rebuilt cinemas only) lives over all its lives.
    if (!GetComponent<ClientEmotions>())
        if (ClientEmotionsManager* moods = ClientEmotionsManager::instance.get())
            moods->AddEmotionsStatus(this);
}

void ClientAIController::Update() {
    const engine::Vector3 now = transform().position();
    const float dt = engine::Time::deltaTime;
    // A paused frame (dt 0) keeps the last measure instead of dividing by zero.
    if (dt > 0.0f) velocity = (now - pos) / dt;
    pos = now;
    if (engine::Animator* anim = animator.get(); anim && anim->isActiveAndEnabled())
        anim->SetFloat("Speed", velocity.magnitude());
    TryTeleportOutOfView();
}

bool ClientAIController::IsOutOfView(const engine::Vector3& worldPosition, engine::Vector3* viewport) {
    CameraControl* control = CameraControl::instance.get();
    engine::Camera* camera = control ? control->brainCamera.get() : nullptr;
    // Without a camera everything counts as visible, so neither the teleport nor HideClient takes
    // effect, and `viewport` is left unwritten.
    if (!camera) return false;
    const engine::Vector3 v = camera->WorldToViewportPoint(worldPosition);
    if (viewport) *viewport = v;
    // Viewport coordinates run from 0 to 1 across the screen, and a negative z lies behind the
    // camera. A point at (0.5, 0.5, -2) is therefore out of view although its x and y look
    // central.
    return v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f || v.z < 0.0f;
}

// Shortens the walk to the celebrity queue by a jump the player cannot see: both the visitor and
// the teleport point must be off screen in the same frame. Any failed condition leaves
// isTeleported false, so Update tries again next frame.
void ClientAIController::TryTeleportOutOfView() {
    if (curClientState != ClientState::WalkToCelebrityQueue || isTeleported) return;
    CelebrityWorkController* work = CelebrityWorkController::instance.get();
    engine::Transform* point = work ? work->teleportTransform.get() : nullptr;
    if (!point) return;
    isTeleportOutOfView = IsOutOfView(point->position(), &teleportViewportPosition);
    isCurrentOutOfView = IsOutOfView(transform().position(), &currentViewportPosition);
    if (!isTeleportOutOfView || !isCurrentOutOfView) return;
    engine::NavMeshAgent* agent = Agent();
    if (!agent || !agent->isActiveAndEnabled()) return;
    agent->Warp(point->position());
    // The jump abandons the path walked so far, so the same target and yaw are requested again
    // from the new place.
    SetClientDestination(destinationCurrent, 0.0f, destinationAngleCurrent);
    isTeleported = true;
}

void ClientAIController::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& go = other.gameObject();
    if (go.CompareTag("Player")) {
        PlayerController* p = engine::CachedOr(player);
        // A player moving at kPushSpeed or slower causes neither the reaction nor progress in the
        // daily task.
        if (!p || p->curMoveSpeed() <= kPushSpeed) return;
        if (animator) animator->SetTrigger("hit");
        if (DailyEventTracker* tracker = DailyEventTracker::instance.get())
            tracker->IncrementTask(DailyTaskType::PushedClients, 1);
    } else if (go.CompareTag("LoudPeople")) {
        if (animator) animator->SetTrigger("hit");
    } else if (go.CompareTag("Door")) {
        // Other states may pass a door freely, WalkToExitWithTips included; HideClient then still
        // decides by visibility whether the visitor goes.
        if (curClientState == ClientState::WalkToExit && gameObject().activeInHierarchy())
            StartCoroutine(HideClient());
    }
}

// ---- carrying and glasses ----

void ClientAIController::SetAnimBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

// Sets the animation flags from the item type and remembers the type. None clears both flags
// whatever `status` says, a drink moves both together, and any other item drives Carry alone.
// Coffee2 with true gives Carry and Drink true.
void ClientAIController::SetCarryState(ProjectileType type, bool status) {
    carryType = type;
    if (type == ProjectileType::None) {
        SetAnimBool("Carry", false);
        SetAnimBool("Drink", false);
    } else if (IsDrink(type)) {
        SetAnimBool("Carry", status);
        SetAnimBool("Drink", status);
    } else {
        SetAnimBool("Carry", status);
        SetAnimBool("Drink", false);
    }
    EnableCarryObject(type);
}

// Sets both flags as given and, unlike the two-argument form, leaves carryType untouched. Callers
// that want the type cleared too must assign it themselves, as EnterExitWalk does.
void ClientAIController::SetCarryState(ProjectileType type, bool carryStatus, bool drinkStatus) {
    SetAnimBool("Carry", carryStatus);
    SetAnimBool("Drink", drinkStatus);
    EnableCarryObject(type);
}

void ClientAIController::EnableCarryObject(ProjectileType type) {
    // Each visual is shown exactly when its type matches, so switching from one item to another
    // needs no separate hiding step.
    for (const auto& visual : carryObjects)
        if (CarryObject* c = visual.get()) c->gameObject().SetActive(c->type == type);
}

void ClientAIController::InitCarryObjects() {
    carryObjects.clear();
    // Inactive children are included, because EnableCarryObject keeps the visuals not in use
    // switched off and they would otherwise be missed when the list is rebuilt.
    for (CarryObject* c : GetComponentsInChildren<CarryObject>(true))
        carryObjects.emplace_back(c);
}

void ClientAIController::SetGlassesType(GlassesType type) {
    glassesType = type;
    switch (type) {
    case GlassesType::Romantic:
        SetGlassesRomantic();
        break;
    case GlassesType::Horror:
        SetGlassesHorror();
        break;
    case GlassesType::Action3D:
        SetGlassesAction3D();
        break;
    case GlassesType::ActionVR:
        SetGlassesActionVR();
        break;
    default:
        SetGlassesNone();
        break;
    }
}

void ClientAIController::EnableGlassesObject(int index) {
    // An index that matches no entry, such as -1, hides every pair.
    for (size_t i = 0; i < glassesObjects.size(); ++i)
        if (engine::GameObject* g = glassesObjects[i].get()) g->SetActive(static_cast<int>(i) == index);
}

void ClientAIController::AssignGlassesObjects() {
    glassesObjects.clear();
    engine::Transform* root = FindDeepChild(transform(), "GLASSES");
    glassesObject =
        root ? engine::Ref<engine::GameObject>(&root->gameObject()) : engine::Ref<engine::GameObject>();
    if (!root) return;
    // Child order under the GLASSES node becomes the index that EnableGlassesObject expects, so
    // reordering those children changes which pair is shown.
    for (engine::Transform* child : root->children())
        glassesObjects.emplace_back(&child->gameObject());
}

bool ClientAIController::IsSitting() const {
    // The animator's flag decides when there is an animator; seated_ stands in for models without
    // one, so both must be changed together.
    return animator ? animator->GetBool("Sit") : seated_;
}

// The state is stored first because SetHandleState reads it from the field. Handling may itself
// change the state, for example to WalkToExit when the coffee tables refuse the visitor. The inner
// call then completes first, and the outer one still triggers the mood display with its own
// `state`.
void ClientAIController::SetClientState(ClientState state) {
    curClientState = state;
    SetHandleState();
    TriggerChangeState(state);
}

void ClientAIController::TriggerChangeState(ClientState state) {
    // Full mood again shortly after each move on; not for the show or the way out with tips.
    if (state == ClientState::InCinemaWatching || state == ClientState::WalkToExitWithTips) return;
    if (ClientEmotions* link = GetComponent<ClientEmotions>(); link && link->emotionsUI)
        link->emotionsUI->ShowHappinessInTime();
}

// Asks the manager for a free place and starts the walk there. False, for a missing manager or no
// free place, means nothing was started and the caller must send the visitor elsewhere.
bool ClientAIController::TakeQueueSlot(QueuesManager* manager, bool turnOnArrival) {
    if (!manager) return false;
    const auto slot = manager->GetFreePositionInQueues(&gameObject());
    if (!slot) return false;
    SetClientDestination(slot->position, 0.0f, slot->eulerAngles.y);
    if (turnOnArrival && gameObject().activeInHierarchy()) StartCoroutine(ArrivalSequence());
    return true;
}

// Undoes what SeatSequence did before the walk begins: the agent is enabled again, the sitting
// flags are cleared and the body collider returns. It suits visitors that come from a seat as well
// as those already standing.
void ClientAIController::StandUpAndWalkTo(const QueueSlot& slot) {
    if (auto* agent = Agent()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    isAgentStopped = false;
    SetAnimBool("Sit", false);
    SetAnimBool("Carry", false);
    seated_ = false;
    if (curCollider) curCollider->SetEnabled(true);
    SetClientDestination(slot.position, 0.0f, slot.eulerAngles.y);
    SetCarryState(ProjectileType::None, false, false);
}

void ClientAIController::SetHandleState() {
    switch (curClientState) {
    case ClientState::WalkToTickets:
        // Having no place in line is treated as a reason to leave, not to wait; the other queue
        // states follow the same rule.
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
    case ClientState::WalkToCelebrityQueue: {
        CelebrityQueueManager* celeb = CelebrityQueueManager::instance.get();
        const auto slot = celeb ? celeb->GetFreePositionInQueues(&gameObject()) : std::nullopt;
        if (!slot) {
            GoToExit();
            break;
        }
        // Fans may come straight from a seat, so this state stands them up, while the ticket and
        // bar states merely walk.
        StandUpAndWalkTo(*slot);
        if (gameObject().activeInHierarchy()) StartCoroutine(WaitAndTurn(kQueueTurnWait));
        break;
    }
    case ClientState::WalkToPhotoboothsQueue:
    case ClientState::WalkToCoffeeQueue: {
        // Both lines are handled alike and differ just in the manager. The casts give the two
        // branches one common pointer type.
        QueuesManager* manager = curClientState == ClientState::WalkToCoffeeQueue
                                     ? static_cast<QueuesManager*>(CoffeeQueueManager::instance.get())
                                     : static_cast<QueuesManager*>(PhotoboothsQueueManager::instance.get());
        const auto slot = manager ? manager->GetFreePositionInQueues(&gameObject()) : std::nullopt;
        // Cleared before the slot test, since the three-argument SetCarryState used on both ways
        // out does not touch carryType.
        carryType = ProjectileType::None;
        if (!slot) {
            SetCarryState(ProjectileType::None, false, false);
            GoToExit();
            break;
        }
        StandUpAndWalkTo(*slot);
        break;
    }
    case ClientState::WalkToExitWithTips:
    case ClientState::WalkToExit:
        // This prepares the body for leaving but sets no destination; whoever requests an exit
        // state supplies the walk.
        EnterExitWalk();
        // The check for disappearing starts at once, so a visitor that begins its exit off screen
        // is gone after the short delay without walking to a door.
        if (curClientState == ClientState::WalkToExit && gameObject().activeInHierarchy())
            StartCoroutine(HideClient());
        break;
    case ClientState::ToTickets_Outdoor:
        if (gameObject().activeInHierarchy()) StartCoroutine(OutdoorTicketsSequence());
        break;
    case ClientState::WalkToCinemaHall:
        if (gameObject().activeInHierarchy()) StartCoroutine(SeatSequence());
        break;
    case ClientState::WalkToBarFreeArea:
        EnterBarFreeArea();
        break;
    case ClientState::WalkToRestroom: {
        RestroomController* restroom = RestroomController::instance.get();
        // A refused visitor would get the zero position as its seat and stand there for good.
        if (!restroom || !restroom->AddClients(&gameObject())) {
            TransferSteps::SendOutWithTips(*this);
            break;
        }
        curPositionInQueue = restroom->GetClientSeatPosition(&gameObject());
        SetClientDestination(curPositionInQueue, 0.0f, 0.0f);
        break;
    }
    case ClientState::WalkToPhotobooths:
    case ClientState::WalkToCoffeeTable: {
        PhotoboothsController* point =
            curClientState == ClientState::WalkToCoffeeTable
                ? static_cast<PhotoboothsController*>(CoffeeController::instance.get())
                : PhotoboothsController::instance.get();
        // The visitor must be accepted before its seat is asked for, because the position is
        // looked up by the visitor's object.
        if (point && point->AddClients(&gameObject())) {
            curPositionInQueue = point->GetClientSeatPosition(&gameObject());
            SetClientDestination(curPositionInQueue, 0.0f, 0.0f);
            break;
        }
        CelebrityAIController* celebrity = CelebrityAIController::instance.get();
        if (celebrity && celebrity->celebrityExitPosition) {
            // The destination is given before the state, since entering WalkToExit does not choose
            // one.
            SetClientDestination(celebrity->CelebrityExitPosition(), 0.0f, 0.0f);
            SetClientState(ClientState::WalkToExit);
        } else {
            GoToExit();
        }
        break;
    }
    default:
        break; // waiting states, and places that do not exist yet
    }
}

// Sends the visitor to a standing place near the bar. The agent is told directly, so
// destinationCurrent and destinationAngleCurrent keep their earlier values during this walk.
void ClientAIController::EnterBarFreeArea() {
    BarFreeAreaController* area = BarFreeAreaController::instance.get();
    if (!area) {
        engine::Debug::LogWarning(gameObject().name() +
                                  ": no bar standing area in the level; it leaves with tips.");
        TransferSteps::SendOutWithTips(*this);
        return;
    }
    curPositionInQueue = area->GetFreePositionInArea();
    // The zero position means no spot was found: it stays where it stands, listed, until a seat.
    if (curPositionInQueue.sqrMagnitude() >= 1e-10f) {
        if (engine::NavMeshAgent* agent = Agent(); agent && agent->isOnNavMesh())
            agent->SetDestination(curPositionInQueue);
    }
    if (!area->AddClientsToArea(&gameObject())) TransferSteps::SendOutWithTips(*this);
}

// Makes the visitor able to walk again from any earlier state, seated or hugging, with empty
// hands. Car clients also get a smaller agent radius and lose their additional box; Reset restores
// both.
void ClientAIController::EnterExitWalk() {
    if (auto* agent = Agent()) {
        agent->SetEnabled(true);
        if (npcType == NPCType::ClientCar) agent->radius = smallAgentRadius;
        agent->SetIsStopped(false);
    }
    if (npcType == NPCType::ClientCar && myBoxCollider) myBoxCollider->SetEnabled(false);
    isAgentStopped = false;
    SetAnimBool("Sit", false);
    SetAnimBool("Carry", false);
    SetAnimBool("isHug", false);
    seated_ = false;
    if (curCollider) curCollider->SetEnabled(true);
    SetCarryState(ProjectileType::None, false, false);
    carryType = ProjectileType::None;
}

// The way out for a visitor that was refused a place. With an exit in the level the exit
// controller takes over; without one the visitor goes back to the pool, or is switched off when
// there is no pool either.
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

// The target and yaw are recorded even for an inactive object, but the walk itself starts just for
// an active one. An inactive visitor therefore does not set off by itself when it is enabled
// later.
void ClientAIController::SetClientDestination(const engine::Vector3& destination, float delay, float angle) {
    destinationCurrent = destination;
    destinationAngleCurrent = angle;
    if (gameObject().activeInHierarchy()) StartCoroutine(DestinationSequence(destination, delay));
}

// Moves the visitor to a new place in its line and turns it to the given yaw once it stands there.
void ClientAIController::RebuildInQueue(const engine::Vector3& destination, float delay, float angle) {
    SetClientDestination(destination, delay, angle);
    if (gameObject().activeInHierarchy()) StartCoroutine(WaitAndTurn(kQueueTurnWait));
}

bool ClientAIController::ReadyToNextStateInQueue(const engine::Vector3& firstPositionInQueue) const {
    const engine::Vector3 p = transform().position();
    const float dx = p.x - firstPositionInQueue.x;
    const float dz = p.z - firstPositionInQueue.z;
    // Height is ignored and squares are compared, which avoids a root. Offsets of 0.3 in x and 0.4
    // in z give 0.25, so the visitor is ready if kReadyDistance is above 0.5.
    return dx * dx + dz * dz < kReadyDistance * kReadyDistance;
}

void ClientAIController::RotateTo() {
    if (gameObject().activeInHierarchy())
        StartCoroutine(RotateToAngle(destinationAngleCurrent, kFaceTurnSpeed));
}

// A missing agent or path counts as arrived, so waiting coroutines cannot hang on it. The same
// answer comes while a new path is still being computed, which is why the sequences wait a moment
// before they ask.
bool ClientAIController::HasArrived() const {
    const engine::NavMeshAgent* agent = Agent();
    return !agent || !agent->hasPath() || agent->remainingDistance() <= agent->stoppingDistance;
}

// The target is taken by value because the coroutine outlives the caller's reference. The agent is
// looked up again after the delay, as it may have gone in the meantime.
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
    // The visitor is first placed on the nearest mesh point within kMeshSnapRadius, because an
    // agent that is not on the mesh cannot accept a destination.
    if (engine::NavMesh::SamplePosition(transform().position(), hit, kMeshSnapRadius,
                                        engine::NavMesh::AllAreas)) {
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
    co_await engine::Seconds(kArrivalWait);
    co_await engine::Until(this, &ClientAIController::HasArrived);
    // The yaw is read after the walk, so a slot reassigned on the way is faced correctly.
    co_await RotateToAngle(destinationAngleCurrent, kArrivalTurnSpeed);
}

bool ClientAIController::IsAgentReady() const {
    const engine::NavMeshAgent* agent = Agent();
    return agent && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

engine::Sequence ClientAIController::OutdoorTicketsSequence() {
    // The car spawner sets the slot just before; the wait lets the drive begin.
    co_await engine::Seconds(kCarStartWait);
    // Together with the wait above, the start is held back for twice kCarStartWait.
    co_await engine::Seconds(kCarStartWait);
    if (engine::NavMeshAgent* agent = Agent()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
    isAgentStopped = false;
    // Readiness must come first: HasArrived would look finished for an agent that has no path yet.
    co_await engine::Until(this, &ClientAIController::IsAgentReady);
    co_await engine::Until(this, &ClientAIController::HasArrived);
    const engine::NavMeshAgent* agent = Agent();
    if (agent && !agent->pathPending()) co_await RotateToAngle(destinationAngleCurrent, kArrivalTurnSpeed);
}

// `seconds` is both the wait and the turning speed, so a longer wait also gives a quicker turn.
engine::Sequence ClientAIController::WaitAndTurn(float seconds) {
    co_await engine::Seconds(seconds);
    co_await engine::Until(this, &ClientAIController::HasArrived);
    co_await RotateToAngle(destinationAngleCurrent, seconds);
}

// Turns on the spot, closing a share of the remaining angle each frame. It ends without finishing
// as soon as the agent is unusable or has distance left to walk, so a new walk is not disturbed by
// an old turn.
engine::Sequence ClientAIController::RotateToAngle(float targetYaw, float speed) {
    for (;;) {
        engine::NavMeshAgent* agent = Agent();
        if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh() ||
            agent->remainingDistance() > agent->stoppingDistance)
            co_return;
        engine::Vector3 e = transform().eulerAngles();
        // The signed shorter way round: from 350 to 10 degrees it is +20, not -340.
        const float delta = engine::Mathf::DeltaAngle(e.y, targetYaw);
        // Steps shrink as the angle closes and would not quite reach it, so the last bit is
        // snapped to the exact yaw.
        if (std::fabs(delta) < kTurnDoneDegrees) {
            e.y = targetYaw;
            transform().SetEulerAngles(e);
            co_return;
        }
        // With 90 degrees left, a frame of 0.02 s and speed 5, the share is 0.1 and the step is 9
        // degrees. The clamp keeps a long frame from turning past the target.
        e.y += delta * engine::Mathf::Clamp01(engine::Time::deltaTime * speed);
        transform().SetEulerAngles(e);
        co_await engine::NextFrame();
    }
}

// Unlike HasArrived, a path still being computed counts as walking here, so the visitor does not
// sit down before it has set off. An agent that is disabled or off the mesh counts as done.
bool ClientAIController::IsWalkingToSeat() const {
    const engine::NavMeshAgent* agent = Agent();
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return false;
    return agent->pathPending() || (agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance);
}

// Walks to the seat, slides into the sitting pose and ends in InCinemaWait. CurSitPosition and the
// yaw are read one frame after the start, so values stored later in the starting frame still
// count.
engine::Sequence ClientAIController::SeatSequence() {
    co_await engine::NextFrame();
    const engine::Vector3 d = CurSitPosition - destinationCurrent;
    if (d.sqrMagnitude() >= 1e-10f) SetClientDestination(CurSitPosition, 0.0f, destinationAngleCurrent);
    while (IsWalkingToSeat())
        co_await engine::NextFrame();
    // The state may have changed during the walk, for instance to an exit; sitting down then would
    // disable the agent that the new state needs.
    if (curClientState != ClientState::WalkToCinemaHall) co_return;

    if (engine::NavMeshAgent* agent = Agent()) {
        // The agent is placed exactly at the seat and then disabled, because an enabled one would
        // keep pulling the transform back to the mesh during the slide below.
        agent->Warp(destinationCurrent);
        agent->SetIsStopped(true);
        agent->SetEnabled(false);
    }
    isAgentStopped = true;
    const engine::Quaternion fromRotation = transform().rotation();
    const engine::Vector3 fromPosition = transform().position();
    const engine::Quaternion toRotation = engine::Quaternion::Euler(0.0f, destinationAngleCurrent, 0.0f);
    // Car clients stay at height 0; the others are raised to kSitHeight, whatever height the
    // destination has.
    const float height = npcType == NPCType::ClientCar ? 0.0f : kSitHeight;
    const engine::Vector3 toPosition(destinationCurrent.x, height, destinationCurrent.z);
    float elapsed = 0.0f;
    while (elapsed < kSitSeconds) {
        elapsed += engine::Time::deltaTime;
        const float t = engine::Mathf::Clamp01(elapsed / kSitSeconds);
        transform().SetRotation(engine::Quaternion::Slerp(fromRotation, toRotation, t));
        transform().SetPosition(engine::Vector3::Lerp(fromPosition, toPosition, t));
        co_await engine::NextFrame();
    }
    // Sets the exact end pose, so the result does not depend on how the last frame's step fell.
    transform().SetRotation(toRotation);
    transform().SetPosition(toPosition);

    const int sitIndex = SitIndex();
    if (animator) {
        animator->SetInteger("SitIndex", sitIndex);
        animator->SetBool("Sit", true);
    }
    seated_ = true;
    // Stays off while seated; StandUpAndWalkTo, EnterExitWalk and Reset switch it back on.
    if (curCollider) curCollider->SetEnabled(false);
    SetClientState(ClientState::InCinemaWait);
}

int ClientAIController::SitIndex() const {
    if (npcType == NPCType::ClientVIP) {
        const ScenesController* scenes = ScenesController::instance.get();
        const SceneData* scene = scenes ? scenes->GetCurrentSceneData() : nullptr;
        // A rebuild gives the cinema another save suffix than its name.
        if (scene && scene->vipSitIndex >= 0 && SaveLoadSystem::GetSceneID() == scene->sceneName)
            return scene->vipSitIndex;
    }
    return engine::Random::Range(0, 2);
}

// Takes a leaving visitor out of the venue once it cannot be seen. It looks a single time after
// the delay and does not keep watching.
engine::Sequence ClientAIController::HideClient() {
    co_await engine::Seconds(kHideCheckDelay);
    // On screen: stays; a door volume or the exit volume asks again.
    if (!IsOutOfView(transform().position())) co_return;
    isTeleported = false;
    if (NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get())
        pool->ReturnObjectToPool(&gameObject());
    else
        gameObject().SetActive(false);
}

// Clears what the previous life left behind, then starts the new one. The order matters: the old
// path is dropped before a state is chosen, since dropping it later could cancel the new walk.
void ClientAIController::Reset() {
    InitCarryObjects();
    if (animator) {
        animator->SetFloat("Speed", 0.0f);
        animator->SetBool("Sit", false);
        animator->SetBool("Carry", false);
        animator->SetBool("Drink", false);
    }
    seated_ = false;
    if (auto* agent = Agent()) agent->radius = startAgentRadius;
    if (myBoxCollider) myBoxCollider->SetEnabled(true);
    isTeleported = false;
    isAgentStopped = false;
    if (auto* agent = Agent(); agent && agent->isActiveAndEnabled()) {
        agent->SetIsStopped(true);
        // The flag is true only if the agent was really stopped; a disabled or missing agent
        // leaves it false.
        isAgentStopped = true;
        if (agent->isOnNavMesh()) agent->ResetPath();
    }
    // The object may have been moved since its last frame. Without this, the jump would show up as
    // a burst of speed in the next Update.
    pos = transform().position();
    velocity = engine::Vector3::zero;
    if (npcType == NPCType::Client) { // VIP and car spawners set the state themselves
        if (CelebrityQueueManager* celeb = CelebrityQueueManager::instance.get();
            celeb && celeb->CheckFreeSlotInQueues()) {
            SetClientState(ClientState::WalkToCelebrityQueue);
            if (auto* agent = Agent()) agent->speed = kCelebrityFanSpeed * speedMove;
        } else if (CoffeeQueueManager* coffee = CoffeeQueueManager::instance.get();
                   coffee && coffee->CheckFreeSlotInQueues()) {
            SetClientState(ClientState::WalkToCoffeeQueue);
        } else {
            SetClientState(ClientState::WalkToTickets);
        }
    }
    if (curCollider) curCollider->SetEnabled(true);
    carryType = ProjectileType::None;
    EnableCarryObject(ProjectileType::None);
    glassesType = GlassesType::None;
    SetGlassesNone();
}

void ClientAIController::SetQueueController(QueueController* queue) {
    // DestinationSequence uses this link to take the visitor out of its line when it has fallen
    // off the mesh.
    QueueCur = queue;
}

void ClientAIController::OnEnable() {
    // Paired with OnDisable, so membership follows the active state and a visitor switched off or
    // pooled is taken out again.
    CinemaSketch::Join(*this);
}

void ClientAIController::OnDisable() {
    CinemaSketch::Leave(*this);
}

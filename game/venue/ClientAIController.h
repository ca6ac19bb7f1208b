#pragma once
// The brain of every pooled visitor: its state, its walk on the navigation mesh, the turn towards
// its slot and its way out. Whoever moves a visitor on does it by giving it a new ClientState;
// the entry action of the state picks the place (a queue slot, a seat, the exit) and walks there.

#include "game/venue/ClientState.h"
#include "game/venue/IResettable.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/time/Sequence.h"

namespace engine {
class NavMeshAgent;
}
class QueueController;

class ClientAIController : public engine::Behaviour, public IResettable {
public:
    // ---- level data (the character template) ----
    NPCType npcType = NPCType::Client;
    float speedMove = 1.5f; // walking speed; a per-object offset in [-0.2, 0.2] is added at start

    // ---- state ----
    bool isAgentStopped = false;
    ClientState curClientState = ClientState::Idle;
    engine::Vector3 pos;      // position at the previous measured frame
    engine::Vector3 velocity; // measured from pos, units per second
    engine::Vector3 destinationCurrent;
    float destinationAngleCurrent = 0.0f; // yaw in degrees
    engine::Vector3 CurSitPosition;       // recorded by the hall that hands out the seat
    engine::Ref<QueueController> QueueCur; // the counter that last accepted the visitor; never cleared

    // Stores the state, runs its entry action, then the mood hook.
    void SetClientState(ClientState state);
    // Runs the entry action of curClientState.
    void SetHandleState();
    // Mood widget hook; visitors have no mood link yet, so nothing happens.
    void TriggerChangeState(ClientState state);

    // Stores the destination and yaw; when the object is active starts the walk there.
    //  @param delay  game seconds before the walk starts (<= 0: at once)
    //  @param angle  yaw in degrees to turn to on arrival (used by the callers' turn sequences)
    void SetClientDestination(const engine::Vector3& destination, float delay, float angle);
    // SetClientDestination, then turns to the yaw once one second has passed and it has arrived.
    void RebuildInQueue(const engine::Vector3& destination, float delay, float angle);
    // True when the horizontal (XZ) distance to `firstPositionInQueue` is strictly below 0.2. The
    // one rule for a head visitor being ready and being served.
    bool ReadyToNextStateInQueue(const engine::Vector3& firstPositionInQueue) const;
    void SetQueueController(QueueController* queue);
    // Turns to destinationAngleCurrent at speed 20 (when the object is active).
    void RotateTo();

    engine::NavMeshAgent* Agent() const;
    float DestinationAngleCurrent() const { return destinationAngleCurrent; }

    // Called by the pool at each hand-out; an ordinary visitor then picks its first queue.
    void Reset() override;

    void Start() override;
    void Update() override;

    static constexpr float kReadyDistance = 0.2f;

private:
    // Sends the visitor to the level's exit (WalkToExit); with no exit in the level it goes back
    // to its pool at once. Used whenever no place or next state is found.
    void GoToExit();
    // Takes a slot of the queue group; false when the group gave none.
    bool TakeQueueSlot(class QueuesManager* manager, bool turnOnArrival);
    bool HasArrived() const;
    engine::Sequence DestinationSequence(engine::Vector3 destination, float delay);
    engine::Sequence ArrivalSequence();
    engine::Sequence WaitAndTurn(float seconds);
    engine::Sequence RotateToAngle(float targetYaw, float speed);
    engine::Sequence HideClient();

    bool started_ = false;
};

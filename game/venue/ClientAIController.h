#pragma once
// The brain of every pooled visitor: its state, its walk on the navigation mesh, the turn towards
// its slot and its way out. Whoever moves a visitor on does it by giving it a new ClientState;
// the entry action of the state picks the place (a queue slot, a seat, the exit) and walks there.
// It also sits down in its hall seat, shows what it carries and the glasses of the show, reacts
// to being bumped, and vanishes once it leaves the gameplay camera's view.

#include "game/player/ProjectileType.h"
#include "game/venue/ClientState.h"
#include "game/venue/IResettable.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/time/Sequence.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class NavMeshAgent;
} // namespace engine
class CameraControl;
class CarryObject;
class PlayerController;
class QueueController;
class QueuesManager;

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
    float destinationAngleCurrent = 0.0f;  // yaw in degrees
    engine::Vector3 CurSitPosition;        // recorded by the hall that hands out the seat
    engine::Ref<QueueController> QueueCur; // the counter that last accepted the visitor; never cleared
    float startAgentRadius = 0.0f;         // the agent's radius when the brain was created
    float smallAgentRadius = 0.3f;         // a car visitor's radius on its way out
    ProjectileType carryType = ProjectileType::None;
    std::vector<engine::Ref<CarryObject>> carryObjects; // product visuals among the descendants
    GlassesType glassesType = GlassesType::None;
    std::vector<engine::Ref<engine::GameObject>> glassesObjects; // children of "GLASSES", in order
    engine::Vector3 curPositionInQueue; // spot taken at a bar area, restroom, cabin or table
    engine::Vector3 teleportViewportPosition, currentViewportPosition;
    bool isTeleportOutOfView = false, isCurrentOutOfView = false;
    bool isTeleported = false;                     // the off-screen jump happens once per life
    engine::Ref<engine::GameObject> glassesObject; // the descendant named "GLASSES"
    engine::Ref<engine::Animator> animator;    // "Speed", "Sit", "Carry", "hit", "Drink", "SitIndex", "isHug"
    engine::Ref<engine::Collider> curCollider; // the body volume; off while seated
    engine::Ref<engine::BoxCollider> myBoxCollider; // car visitors' second volume; off on the way out
    engine::Ref<PlayerController> player;
    engine::Ref<CameraControl> cameraControl;

    static constexpr int kNoGlasses = 999;
    static constexpr float kSitHeight = 0.3f;

    // ---- tuning ----
    static constexpr float kSpeedJitter = 0.2f;       // each visitor's walk speed varies by up to this
    static constexpr float kCelebrityFanSpeed = 1.1f; // fans hurry to a celebrity at this factor
    static constexpr float kPushSpeed = 1.0f;         // the player pushes a visitor when moving faster
    static constexpr float kQueueTurnWait =
        1.0f; // seconds before a visitor in a line turns; also its turn speed
    static constexpr float kFaceTurnSpeed = 20.0f;   // the quick turn to face the destination
    static constexpr float kArrivalWait = 0.5f;      // seconds before watching for the arrival
    static constexpr float kArrivalTurnSpeed = 1.0f; // the turn after arriving
    static constexpr float kCarStartWait = 0.5f;     // twice, before a car drives to its ticket slot
    static constexpr float kMeshSnapRadius = 1.0f;   // how far a visitor is put back onto the mesh
    static constexpr float kSitSeconds = 0.5f;       // the move and turn into a seat
    static constexpr float kHideCheckDelay = 0.2f;   // seconds before a leaving visitor may vanish
    static constexpr float kTurnDoneDegrees = 0.01f; // a turn this close to its yaw snaps

    // Stores the state, runs its entry action, then the mood hook.
    void SetClientState(ClientState state);
    // Runs the entry action of curClientState.
    void SetHandleState();
    // Mood hook: restarts the mood widget's happiness display (rebuilt cinemas).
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

    // What the visitor holds: drinks (coffee, coconut) set "Carry" and "Drink" to `status`, None
    // clears both, anything else sets "Carry" only; then shows the visual of that type.
    void SetCarryState(ProjectileType type, bool status);
    void SetCarryState(ProjectileType type, bool carryStatus, bool drinkStatus);
    // Shows exactly the carry visuals of `type`.
    void EnableCarryObject(ProjectileType type);
    // Collects the CarryObject markers among the descendants, inactive ones included.
    void InitCarryObjects();
    // Stores the type and shows its glasses (None: no glasses).
    void SetGlassesType(GlassesType type);
    void SetGlassesNone() { EnableGlassesObject(kNoGlasses); }
    void SetGlassesRomantic() { EnableGlassesObject(0); }
    void SetGlassesHorror() { EnableGlassesObject(1); }
    void SetGlassesAction3D() { EnableGlassesObject(2); }
    void SetGlassesActionVR() { EnableGlassesObject(3); }
    // Glasses object `index` on, every other off; an index past the list shows none.
    void EnableGlassesObject(int index);
    // Finds "GLASSES" depth first (this object first) and lists its children in order.
    void AssignGlassesObjects();
    // The animator's "Sit"; without an animator, whether the seat sequence has seated it.
    bool IsSitting() const;
    // Off screen in the gameplay camera: viewport x or y outside 0..1, or behind the camera.
    // False when the level has no gameplay camera.
    static bool IsOutOfView(const engine::Vector3& worldPosition, engine::Vector3* viewport = nullptr);

    engine::NavMeshAgent* Agent() const;
    engine::Animator* GetAnimator() const;
    float DestinationAngleCurrent() const { return destinationAngleCurrent; }

    // Called by the pool at each hand-out; an ordinary visitor then picks its first queue.
    void Reset() override;

    // The level view's sketch draws it while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static constexpr float kReadyDistance = 0.2f;

    // Sends the visitor to the level's exit (WalkToExit); with no exit in the level it goes back
    // to its pool at once. Used whenever no place or next state is found.
    void GoToExit();
    // Takes a slot of the queue group; false when the group gave none.
    bool TakeQueueSlot(QueuesManager* manager, bool turnOnArrival);

private:
    // Leaves the seat or spot and walks to a queue slot with empty hands.
    void StandUpAndWalkTo(const struct QueueSlot& slot);
    bool HasArrived() const;
    bool IsWalkingToSeat() const;
    bool IsAgentReady() const;
    engine::Sequence OutdoorTicketsSequence();
    void SetAnimBool(const char* name, bool value);
    void EnterExitWalk();
    void EnterBarFreeArea();
    void TryTeleportOutOfView();
    engine::Sequence SeatSequence();
    engine::Sequence DestinationSequence(engine::Vector3 destination, float delay);
    engine::Sequence ArrivalSequence();
    engine::Sequence WaitAndTurn(float seconds);
    engine::Sequence RotateToAngle(float targetYaw, float speed);
    engine::Sequence HideClient();
    // The seated pose: the cinema's VIP pose for a VIP visitor where its data sets one, else 0 or 1.
    int SitIndex() const;

    bool started_ = false;
    bool seated_ = false; // mirrors "Sit" for visitors without an animator
};

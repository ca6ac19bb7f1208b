#pragma once
// The player's avatar: turns the joystick's two axes into a walk over the navigation mesh, seen
// from the gameplay camera, snapping every physics step to the nearest mesh point the player may
// use (every area but "NonPlayerWalkable"); turns the body towards the walk, measures the real
// velocity for the animator, and holds the movement lock, the appear effect and the guide line.
//
// isMoving() is the game's one test of a walking player: carrying, building zones, booster and
// skin pads act only while it is false. It follows the stick, not the avatar: a deflection too
// small to move (squared length below 0.01) still counts as walking.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/present/ParticleSystem.h"

#include <cstdint>
#include <string>

class CameraControl;
class CharacterReferences;
class Character_UI;
class DrawAndStopInputs;
class PlayerStats;

class PlayerController : public engine::Behaviour {
public:
    // The last one created in the level wins.
    static inline engine::Ref<PlayerController> instance;

    // The radius around the wanted point in which a mesh point is looked for.
    static constexpr float kSnapDistance = 0.3f;
    // Squared stick deflection below which a step does not move (a dead zone of 0.1).
    static constexpr float kDeadZoneSqr = 0.01f;

    // ---- level data ----
    engine::Ref<CharacterReferences> myCharRef;
    engine::Ref<engine::Animator> myAnim;
    engine::Ref<engine::NavMeshAgent> myAgent; // follows the lock; never steered
    engine::Ref<engine::Collider> myCollider;  // a trigger volume while locked
    engine::Ref<engine::GameObject> playerCircle;
    engine::Ref<engine::Transform> myTransform; // followed by the camera, measured for the velocity
    engine::Ref<engine::Transform> body;        // the visible body, turned towards the walk
    engine::Ref<engine::Transform> goProCamAxis;
    float moveSpeed = 4.1f;      // units per second; written by the stats
    float bodyRotSpeed = 720.0f; // degrees per second
    engine::Ref<engine::Camera> myCamera;
    std::string moveHorzAxis = "Horizontal";
    std::string moveVertAxis = "Vertical";
    engine::Ref<CameraControl> cameraControl;
    engine::Ref<Character_UI> playerUI;
    engine::Ref<engine::Transform> playerHead;
    engine::Ref<PlayerStats> playerStats;
    engine::Ref<engine::GameObject> goProCamera;
    engine::Ref<engine::ParticleSystem> appearFX;
    engine::Ref<engine::ParticleSystem> monobikeSmoke;
    std::string keyString = "disablePlayer1";
    std::string keyString2 = "disablePlayer2";
    engine::EventSlot OnExtendedPostersTutorial;
    engine::Ref<DrawAndStopInputs> playerTutorialPath;

    // ---- state ----
    bool isValid = false; // the last step found a mesh point
    float moveHor = 0.0f;
    float moveVer = 0.0f;
    engine::Vector3 moveDirection; // not normalized: its length follows the stick
    engine::Vector3 forward;
    engine::Vector3 right;
    engine::Vector3 pos;      // myTransform's position at the previous physics step
    engine::Vector3 velocity; // measured, units per second
    int _Speed = 0;
    engine::Quaternion bodyRotTarget;
    bool canMove = false;
    engine::Ref<CharacterReferences> charRefs;
    int walkableMask = -1;

    bool isMoving() const { return moveDirection.sqrMagnitude() >= 1e-10f; }
    float curMoveSpeed() const { return velocity.magnitude(); }

    // One step along `inputValue` (a ground-plane direction whose length is the deflection):
    // nothing while locked or inside the dead zone; else the avatar goes to the mesh point nearest
    // to where the step leads, within kSnapDistance, or stays put (isValid false) when none is near.
    void MoveCharacter(const engine::Vector3& inputValue);

    // true: shows and plays the appear effect, "Star_3", "Star_4" or "Star_5" on layer 1 and
    // "Pose" on layer 0; false: hides the effect and plays "idle".
    void ShowAppearFX(bool status);
    // The close-up camera pivot takes the body's rotation.
    void RotateGoProCamera();
    // Locks the player (collider a trigger, agent off) and switches the task bar to its extended
    // tutorial text.
    void DisableMove();
    // Unlocks the player; the task bar panels stay as they are (the tutorial's end switches them).
    void EnableMove();
    // Once per installation (key "disablePlayer1"): raises OnExtendedPostersTutorial and unlocks.
    void ExtendPostersTutorial();
    // Shows the guide line towards `target` (null clears the target but still shows the holder).
    void ActivateTutorialPath(engine::Transform* target);
    void DeactivateTutorialPath();

    // The area mask of every area but `area` (a navigation area index); a missing area (negative
    // index) leaves every area walkable.
    static int MaskWithout(int area);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void UpdateCameraAxes();
    void TurnBody(float dt);
};

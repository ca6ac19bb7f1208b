/*
 * Walks the player over the navigation mesh by stick input, relative to the camera. Each physics
 * step reads the axes, turns them into a world direction, moves the player, measures the velocity
 * actually reached for the animator and then turns the body. canMove gates moving and turning but
 * not the measuring. The remaining methods lock and unlock the player, show the appearance effect
 * and drive the tutorial's guide line.
 */
#include "game/player/PlayerController.h"

#include "game/player/CameraControl.h"
#include "game/player/CharacterReferences.h"
#include "game/player/DrawAndStopInputs.h"
#include "game/player/PlayerStats.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/Character_UI.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMesh.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"

#include <algorithm>

using engine::Quaternion;
using engine::Vector3;

// Builds an area mask with one bit cleared: area 3 gives every bit except 8. A negative index
// means the area was not found, so nothing is excluded. The remainder by 32 keeps the shift within
// the width of the integer.
int PlayerController::MaskWithout(int area) {
    if (area < 0) return engine::NavMesh::AllAreas;
    return static_cast<int>(~(1u << (static_cast<unsigned>(area) % 32u)));
}

void PlayerController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    const int area = engine::NavMesh::GetAreaFromName("NonPlayerWalkable");
    if (area < 0) {
        engine::Debug::LogWarning(
            "PlayerController: no navigation area \"NonPlayerWalkable\"; the player may walk every area");
    }
    walkableMask = MaskWithout(area);
    if (goProCamera) goProCamera->SetActive(false);
}

void PlayerController::Start() {
    canMove = true;
    _Speed = engine::Animator::StringToHash("Speed");
    if (!cameraControl) {
        cameraControl = CameraControl::instance
                            ? CameraControl::instance
                            : engine::Ref<CameraControl>(engine::FindObjectOfType<CameraControl>());
    }
    if (CameraControl* rig = cameraControl.get()) {
        // The rig's camera takes precedence over one assigned beforehand, which stays only if the
        // rig has none.
        if (rig->brainCamera) myCamera = rig->brainCamera;
        if (myTransform) {
            auto& targets = rig->cameraTargets;
            // The search keeps the player from being listed twice among the camera's targets.
            if (std::find(targets.begin(), targets.end(), myTransform) == targets.end())
                targets.push_back(myTransform);
        }
    }
    if (!myCamera) {
        engine::Debug::LogWarning(
            "PlayerController: no gameplay camera; the stick steers along the world axes");
    }
    charRefs = CharacterReferences::instance;
    // Gives the first velocity measurement a real starting point; otherwise the distance from the
    // default position would count as one step's movement.
    if (myTransform) pos = myTransform->position();
}

void PlayerController::UpdateCameraAxes() {
    if (engine::Camera* camera = myCamera.get()) {
        const engine::Transform& view = camera->transform();
        Vector3 f = view.forward();
        Vector3 r = view.right();
        // Flattened before normalising, so a camera that looks down steeply still gives
        // full-length ground axes and its pitch does not slow the player.
        f.y = 0.0f;
        r.y = 0.0f;
        forward = f.normalized();
        right = r.normalized();
    } else {
        forward = Vector3::forward;
        right = Vector3::right;
    }
}

void PlayerController::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    moveHor = engine::Input::GetAxisRaw(moveHorzAxis);
    moveVer = engine::Input::GetAxisRaw(moveVertAxis);
    UpdateCameraAxes();
    // Not normalised, so half a deflection moves the player at half speed.
    moveDirection = forward * moveVer + right * moveHor;
    MoveCharacter(moveDirection);

    if (myTransform && dt > 0.0f) {
        const Vector3 now = myTransform->position();
        // Measured from the change in position rather than from the input, so a player pushing
        // against an edge without moving shows a speed of zero.
        velocity = (now - pos) / dt;
        pos = now;
    }
    // Also while locked, so an avatar moved by other means animates.
    if (myAnim) myAnim->SetFloat(_Speed, velocity.magnitude());

    // TurnBody divides by the length of moveDirection, so it must not be called while that is
    // zero.
    if (canMove && isMoving()) TurnBody(dt);
}

void PlayerController::MoveCharacter(const Vector3& inputValue) {
    if (!canMove || inputValue.sqrMagnitude() < kDeadZoneSqr) return;
    // A full deflection at a moveSpeed of 5 asks for 0.1 units in a step of 0.02 seconds.
    const Vector3 wanted = transform().position() + inputValue * (engine::Time::fixedDeltaTime * moveSpeed);
    engine::NavMeshHit hit;
    // The wanted point is snapped to the nearest walkable spot, which lets the player slide along
    // edges. If there is none within kSnapDistance, the player stays put for this step.
    isValid = engine::NavMesh::SamplePosition(wanted, hit, kSnapDistance, walkableMask);
    if (isValid) transform().SetPosition(hit.position);
}

void PlayerController::TurnBody(float dt) {
    if (!body) return;
    // Tiny deflections still give a heading: look along the unit direction.
    const Vector3 look = moveDirection / moveDirection.magnitude();
    const Vector3 euler = Quaternion::LookRotation(look).eulerAngles();
    // The pitch is dropped, so the body stays upright.
    bodyRotTarget = Quaternion::Euler(0.0f, euler.y, euler.z);
    const Quaternion current = body->rotation();
    // A quaternion and its negative describe the same rotation, hence the absolute value. Once the
    // two nearly match, the target is set exactly; otherwise the turn is limited by bodyRotSpeed,
    // for example 6 degrees per 0.02-second step at 300 degrees per second.
    if (engine::Mathf::Abs(Quaternion::Dot(current, bodyRotTarget)) > 1.0f - 1e-6f) {
        body->SetRotation(bodyRotTarget);
    } else {
        body->SetRotation(Quaternion::RotateTowards(current, bodyRotTarget, bodyRotSpeed * dt));
    }
    RotateGoProCamera();
}

void PlayerController::RotateGoProCamera() {
    // The camera axis copies the body's heading, so it turns at the same limited rate.
    if (goProCamAxis && body) goProCamAxis->SetRotation(body->rotation());
}

void PlayerController::ShowAppearFX(bool status) {
    if (status) {
        if (appearFX) {
            appearFX->gameObject().SetActive(true);
            appearFX->Play();
        }
        if (myAnim) {
            myAnim->Play("Star_" + std::to_string(engine::Random::Range(3, 6)), 1);
            myAnim->Play("Pose", 0);
        }
    } else {
        if (appearFX) appearFX->gameObject().SetActive(false);
        if (myAnim) myAnim->Play("idle");
    }
}

void PlayerController::DisableMove() {
    // Stops MoveCharacter and TurnBody, while FixedUpdate keeps running and still updates the
    // animator's speed.
    canMove = false;
    if (myCollider) myCollider->isTrigger = true;
    if (myAgent) myAgent->SetEnabled(false);
    // While the player stands locked the task bar shows the tutorial's extended text instead.
    if (TaskUIManager* tasks = TaskUIManager::instance.get()) {
        if (tasks->currentTaskHolder) tasks->currentTaskHolder->SetActive(false);
        if (tasks->extendedTuroialTextHolder) tasks->extendedTuroialTextHolder->SetActive(true);
    }
}

// Reverses the lock, the trigger and the agent state set by DisableMove; the task bar's holders
// are not switched back here.
void PlayerController::EnableMove() {
    canMove = true;
    if (myCollider) myCollider->isTrigger = false;
    if (myAgent) myAgent->SetEnabled(true);
}

void PlayerController::ExtendPostersTutorial() {
    // The stored key makes this a one-time step, also across sessions.
    if (engine::PlayerPrefs::HasKey(keyString)) return;
    OnExtendedPostersTutorial.Invoke();
    // Comes after the event, so the player ends up free to move even if a listener has locked the
    // controls.
    EnableMove();
    engine::PlayerPrefs::SetInt(keyString, 1);
}

void PlayerController::ActivateTutorialPath(engine::Transform* target) {
    DrawAndStopInputs* holder = playerTutorialPath.get();
    if (!holder) {
        engine::Debug::LogWarning("PlayerController: no guide-line holder for the tutorial path");
        return;
    }
    holder->gameObject().SetActive(true);
    holder->destinationTransform = engine::Ref<engine::Transform>(target);
}

void PlayerController::DeactivateTutorialPath() {
    DrawAndStopInputs* holder = playerTutorialPath.get();
    if (!holder) return;
    // Cleared before hiding, so the holder does not keep an old target for its next activation.
    holder->destinationTransform.Reset();
    holder->gameObject().SetActive(false);
}

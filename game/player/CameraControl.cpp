/*
 * Eases the rig toward the first entry of `cameraTargets` on each fixed step; a show works by
 * swapping that list. ShowSequence replaces the target, waits, then puts the player back, and
 * starts SmoothTimeBlend coroutines that write the `smoothTime` FixedUpdate reads. All running
 * sequences share the list, `smoothTime` and `hasFinished`, so the latest write wins.
 */
#include "game/player/CameraControl.h"

#include "game/player/PlayerController.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

using engine::Vector3;

void CameraControl::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
}

void CameraControl::Start() {
    smoothTime = hardSmoothTime;
    if (playerCamera) playerCamera->SetActive(true);
}

engine::Transform& CameraControl::Rig() const {
    return myTransform ? *myTransform : transform();
}

engine::Transform* CameraControl::FirstTarget() const {
    return cameraTargets.empty() ? nullptr : cameraTargets.front().get();
}

Vector3 CameraControl::GetCenterPoint() const {
    const engine::Transform* first = FirstTarget();
    return first ? first->position() : Rig().position();
}

void CameraControl::FixedUpdate() {
    const engine::Transform* first = FirstTarget();
    // Without a live first target the rig stays where it is; later entries are not tried.
    if (!first) return;
    Vector3 goal = first->position();
    goal.y = 0.0f; // the view height comes from the camera under the rig
    engine::Transform& rig = Rig();
    rig.SetPosition(Vector3::SmoothDamp(rig.position(), goal, velocity, smoothTime, engine::Mathf::Infinity,
                                        engine::Time::fixedDeltaTime));
}

void CameraControl::AddAndRemoveFromCamera(engine::Transform* target, float delayStart, float delayEnd) {
    // If there is no player controller now, the show ends with an empty target list.
    engine::Ref<engine::Transform> player;
    if (PlayerController* controller = PlayerController::instance.get()) player = controller->myTransform;
    StartCoroutine(ShowSequence(engine::Ref<engine::Transform>(target), player, delayStart, delayEnd));
}

engine::Sequence CameraControl::ShowSequence(engine::Ref<engine::Transform> target,
                                             engine::Ref<engine::Transform> player, float delayStart,
                                             float delayEnd) {
    hasFinished = false;
    smoothTime = smooothSmoothTime;
    co_await engine::Seconds(delayStart);

    // Resolved only after the wait, since the target may be destroyed during it.
    engine::Transform* shown = target.get();
    const engine::Transform* first = FirstTarget();
    // A distance of exactly 2 is skipped; with nothing followed, any live target is shown.
    const bool far =
        shown && (!first || Vector3::Distance(shown->position(), first->position()) > kMinShowDistance);
    if (far) {
        cameraTargets.clear();
        cameraTargets.push_back(target);
        ChangeFOV(fovTransitionDuration, smooothSmoothTime);
        co_await engine::Seconds(delayEnd);
    }

    // Runs for skipped shows too, so the list is always reset.
    cameraTargets.clear();
    if (player) cameraTargets.push_back(player);
    ChangeFOV(fovTransitionDuration, hardSmoothTime);
    hasFinished = true;
}

void CameraControl::ChangeFOV(float duration, float targetSmoothTime) {
    StartCoroutine(SmoothTimeBlend(duration, targetSmoothTime));
}

engine::Sequence CameraControl::SmoothTimeBlend(float duration, float goal) {
    const float start = smoothTime;
    float t = 0.0f;
    while (t < duration) {
        // Going from 0.01 to 0.29 over 0.55 s, the value at 0.275 s is 0.15.
        smoothTime = start + engine::Mathf::Clamp01(t / duration) * (goal - start);
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // Lands exactly on the goal, and at once when the duration is zero.
    smoothTime = goal;
}

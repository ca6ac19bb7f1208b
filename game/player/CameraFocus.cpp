/*
 * Runs each camera visit as a coroutine: Start leads through RestartFocus and DelayedFocus to
 * FocusOnObject, which starts FocusSequence only if RigFollowsPlayer agrees, while FocusAnyway
 * skips that check. FocusSequence replaces the rig's target list with this object, waits, then
 * puts the player's transform back. With the default times a first-run visit takes the camera
 * after 0.1 + 0.5 = 0.6 s and can release it at 3.6 s.
 */
#include "game/player/CameraFocus.h"

#include "game/player/CameraControl.h"
#include "game/player/PlayerController.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

void CameraFocus::Start() {
    if (!cameraControl) cameraControl = CameraControl::instance;
    if (!player) player = PlayerController::instance;
    if (!notOnStart) RestartFocus();
}

void CameraFocus::RestartFocus() {
    if (engine::PlayerPrefs::HasKey(key) && !isCreative) return;
    StartCoroutine(DelayedFocus());
    engine::PlayerPrefs::SetInt(key, 1);
}

engine::Sequence CameraFocus::DelayedFocus() {
    co_await engine::Seconds(kFocusDelay);
    FocusOnObject();
}

// Compares only the front target, so once another focus has put its own transform there the answer
// is false.
bool CameraFocus::RigFollowsPlayer() const {
    const CameraControl* rig = cameraControl.get();
    const PlayerController* controller = player.get();
    if (!rig || !controller || rig->cameraTargets.empty()) return false;
    const engine::Transform* first = rig->cameraTargets.front().get();
    return first && first == controller->myTransform.get();
}

void CameraFocus::FocusOnObject() {
    if (RigFollowsPlayer()) StartCoroutine(FocusSequence(0.5f));
}

void CameraFocus::FocusAnyway() {
    StartCoroutine(FocusSequence(0.0f));
}

engine::Sequence CameraFocus::FocusSequence(float delay) {
    if (CameraControl* rig = cameraControl.get()) rig->smoothTime = smoothTime;
    co_await engine::Seconds(delay);
    // The rig is looked up again after each wait, because the reference may have become empty
    // meanwhile.
    if (CameraControl* rig = cameraControl.get()) {
        rig->cameraTargets.clear();
        rig->cameraTargets.emplace_back(&transform());
        rig->ChangeFOV(fovTransitionDuration, smoothTime);
    }
    co_await engine::Seconds(showTime);
    // Read only after showTime has passed, so isTargeting can lengthen the stay but not shorten
    // it.
    while (isTargeting)
        co_await engine::NextFrame();
    if (CameraControl* rig = cameraControl.get()) {
        rig->cameraTargets.clear();
        if (PlayerController* controller = player.get()) {
            if (controller->myTransform) rig->cameraTargets.push_back(controller->myTransform);
        }
        rig->ChangeFOV(fovTransitionDuration, rig->hardSmoothTime);
    }
}

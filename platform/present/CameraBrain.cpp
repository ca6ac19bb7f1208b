/*
 * Moves the camera on its own object after the rig's winning virtual camera. Each Step asks the
 * rig for the winner, decides on a change whether to cut or glide, then writes either the winner's
 * pose or a mix of it with the start pose in from_. The rig updates the virtual cameras before it
 * calls Step, so the target is this frame's pose.
 */
#include "platform/present/CameraBrain.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/present/Camera.h"
#include "platform/present/CameraRigSystem.h"
#include "platform/present/VirtualCamera.h"

namespace engine {

float CameraBrain::blendProgress() const {
    // The duration test guards the division below.
    if (!blending_ || blendDuration_ <= 0.0f) return 1.0f;
    return Mathf::Clamp01(blendElapsed_ / blendDuration_);
}

CameraBrain::Pose CameraBrain::CurrentPose() const {
    Pose pose;
    pose.position = transform().position();
    pose.rotation = transform().rotation();
    // Without a Camera on the object the field of view stays at Pose's default of 60.
    if (const Camera* camera = GetComponent<Camera>()) pose.fieldOfView = camera->fieldOfView;
    return pose;
}

void CameraBrain::Apply(const Pose& pose) {
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::Step(float deltaTime) {
    CameraRigSystem* rig = CameraRigSystem::Current();
    VirtualCamera* winner = rig ? rig->HighestPriority() : nullptr;
    if (winner != active_.get()) {
        active_ = Ref<VirtualCamera>(winner);
        // active_ is emptied but hadWinner_ stays set, so a virtual camera that goes live later is
        // glided to, not cut to.
        if (!winner) {
            blending_ = false;
        } else if (!hadWinner_ || blendStyle == CameraBlendStyle::Cut || !(blendTime > 0.0f)) {
            blending_ = false;
        } else {
            // From wherever the camera is now, mid-glide included.
            from_ = CurrentPose();
            blending_ = true;
            blendElapsed_ = 0.0f;
            // A copy, so changing blendTime during a glide affects only the next one.
            blendDuration_ = blendTime;
            deltaTime = 0.0f; // the glide starts from this frame's pose
        }
        if (winner) hadWinner_ = true;
    }
    if (!winner) return;

    Pose target;
    // Read again on each step, so the glide ends on the winner's present pose even if it has moved
    // meanwhile.
    target.position = winner->TargetPosition();
    target.rotation = winner->TargetRotation();
    target.fieldOfView = winner->fieldOfView;
    if (!blending_) {
        Apply(target);
        return;
    }
    // A negative deltaTime does not run the glide backwards.
    blendElapsed_ += deltaTime > 0.0f ? deltaTime : 0.0f;
    const float t = Mathf::Clamp01(blendElapsed_ / blendDuration_);
    // After 0.5 s of a 2 s glide t is 0.25, and Linear mixes in a quarter of the target; the eased
    // style passes t through SmoothStep, which is slow at both ends.
    const float w = blendStyle == CameraBlendStyle::Linear ? t : Mathf::SmoothStep(0.0f, 1.0f, t);
    Pose pose;
    pose.position = Vector3::Lerp(from_.position, target.position, w);
    pose.rotation = Quaternion::Slerp(from_.rotation, target.rotation, w);
    pose.fieldOfView = Mathf::Lerp(from_.fieldOfView, target.fieldOfView, w);
    Apply(pose);
    // The pose just applied was already the full target, so the switch to direct following shows
    // no jump.
    if (t >= 1.0f) blending_ = false;
}

void CameraBrain::OnEnable() {
    if (CameraRigSystem* rig = CameraRigSystem::Current()) rig->Add(*this);
}

void CameraBrain::OnDisable() {
    if (CameraRigSystem* rig = CameraRigSystem::Existing()) rig->Remove(*this);
    // active_ is kept: after re-enabling, the same winner is followed at once, while a different
    // one starts a glide.
    blending_ = false;
}

} // namespace engine

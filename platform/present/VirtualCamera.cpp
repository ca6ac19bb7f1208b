/*
 * Works out the pose a virtual camera offers from its follow and look-at targets, and joins or
 * leaves the rig as it is enabled or disabled. UpdatePose writes that pose to the camera's own
 * transform.
 */
#include "platform/present/VirtualCamera.h"

#include "platform/present/CameraRigSystem.h"

namespace engine {

void VirtualCamera::MoveToTopOfPrioritySubqueue() {
    if (CameraRigSystem* rig = CameraRigSystem::Current()) activation_ = rig->NextActivation();
}

Vector3 VirtualCamera::TargetPosition() const {
    if (const Transform* target = follow.get()) return target->position() + offset;
    return transform().position();
}

Quaternion VirtualCamera::TargetRotation() const {
    if (const Transform* target = lookAt.get()) {
        // Aims from where the camera will stand, not from where its object is now. Following and
        // looking at one target with offset (0, 0, -10) gives (0, 0, 10).
        const Vector3 towards = target->position() - TargetPosition();
        // Standing on the target: keep the current heading.
        if (towards.sqrMagnitude() > 1e-10f) return Quaternion::LookRotation(towards, Vector3::up);
    }
    return transform().rotation();
}

void VirtualCamera::UpdatePose() {
    if (!follow && !lookAt) return;
    const Vector3 position = TargetPosition();
    const Quaternion rotation = TargetRotation();
    transform().SetPositionAndRotation(position, rotation);
}

void VirtualCamera::OnEnable() {
    if (CameraRigSystem* rig = CameraRigSystem::Current()) rig->Add(*this);
}

void VirtualCamera::OnDisable() {
    if (CameraRigSystem* rig = CameraRigSystem::Existing()) rig->Remove(*this);
}

} // namespace engine

#pragma once
// A virtual camera of the camera rig: a pose the real camera may take. While it is live (active
// and enabled) it places its own object every frame after LateUpdate: at `follow`'s position plus
// `offset` when it follows something, turned towards `lookAt` when it looks at something;
// otherwise it keeps the pose its object has. The live virtual camera of highest priority drives
// every CameraBrain (see there).

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace engine {

class VirtualCamera : public Behaviour {
public:
    // ---- level data ----
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 offset{0.0f, 0.0f, -10.0f}; // from the follow target, in world axes
    float fieldOfView = 60.0f;          // lens: vertical degrees given to the real camera
    // Kept for the tools that configure the rig's follow and aim stages; the pose above is taken
    // without damping or framing.
    Vector3 damping{1.0f, 1.0f, 1.0f};
    float screenX = 0.5f;
    float screenY = 0.5f;
    float deadZoneWidth = 0.0f;
    float deadZoneHeight = 0.0f;
    float softZoneWidth = 0.8f;
    float softZoneHeight = 0.8f;

    bool isLive() const { return isActiveAndEnabled(); }
    // Wins over the other live virtual cameras of the same priority from now on.
    void MoveToTopOfPrioritySubqueue();
    // The pose it would give the camera now (follow and look-at applied).
    Vector3 TargetPosition() const;
    Quaternion TargetRotation() const;
    // Places its own object at the target pose (the rig calls this every frame).
    void UpdatePose();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRigSystem;
    uint64_t activation_ = 0;
};

} // namespace engine

#pragma once
// Sits on the real camera's object and gives it the pose and lens of the winning virtual camera
// (the live one of highest priority) every frame after LateUpdate. When the winner changes, the
// camera glides from where it is to the new winner over `blendTime` (the new camera keeps moving
// meanwhile); a change in the middle of a glide starts a new one from the pose reached. The first
// winner the brain ever sees is taken at once. With no live virtual camera the brain leaves the
// camera alone, so gameplay code may move the camera object itself.

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class VirtualCamera;

enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, Linear = 2 };

class CameraBrain : public Behaviour {
public:
    // ---- level data ----
    CameraBlendStyle blendStyle = CameraBlendStyle::EaseInOut;
    float blendTime = 2.0f;       // seconds; 0 or less cuts
    bool ignoreTimeScale = false; // glide on real time instead of game time

    bool IsBlending() const { return blending_; }
    // Share of the current glide done, in [0, 1] (1 when not gliding).
    float blendProgress() const;
    // The virtual camera that drives the camera now; empty when none is live.
    Ref<VirtualCamera> ActiveVirtualCamera() const { return active_; }

    // One update of `deltaTime` seconds (the rig calls this after LateUpdate).
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 60.0f;
    };
    Pose CurrentPose() const;
    void Apply(const Pose& pose);

    Ref<VirtualCamera> active_;
    bool hadWinner_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    Pose from_;
};

} // namespace engine

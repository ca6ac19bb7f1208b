#pragma once
// The gameplay camera rig: glides over the ground plane after its first target (normally the
// player) with a critically damped follow whose smoothing time is itself blended: hard while it
// follows the player, soft while it shows something else. AddAndRemoveFromCamera shows another
// object for a while and comes back; overlapping shows are not cancelled, they all run to their
// end and the one that returns last decides the follow.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/present/Camera.h"

#include <vector>

class CameraControl : public engine::Behaviour {
public:
    // The first rig created in the level (one destroyed with an earlier level counts as none).
    static inline engine::Ref<CameraControl> instance;

    // A show target within this distance of what the rig follows is skipped.
    static constexpr float kMinShowDistance = 2.0f;

    // ---- level data ----
    bool hasFinished = true;                                   // false while a show runs
    std::vector<engine::Ref<engine::Transform>> cameraTargets; // only the first one is followed
    float hardSmoothTime = 0.01f;
    float smooothSmoothTime = 0.29f;
    float smoothTime = 0.0f;
    engine::Vector3 velocity;                     // smoothing state
    engine::Ref<engine::Camera> brainCamera;      // the rendering camera
    engine::Ref<engine::GameObject> playerCamera; // switched on at the first run
    engine::Ref<engine::Transform> myTransform;   // the rig's node (its own when unset)
    float fovTransitionDuration = 0.55f;

    // Shows `target`: at once the smoothing goes soft and hasFinished false; after `delayStart`
    // seconds of game time (at least one frame) the rig follows the target for `delayEnd` seconds
    // unless it lies within kMinShowDistance of the first target; then it follows the player of
    // the moment of the call again, blending back to the hard smoothing, and hasFinished is true.
    //  @param[in] target      Node to show; null (or destroyed) skips the show.
    //  @param[in] delayStart  Seconds before the show. [Limit: >= 0]
    //  @param[in] delayEnd    Seconds the target stays shown. [Limit: >= 0]
    void AddAndRemoveFromCamera(engine::Transform* target, float delayStart, float delayEnd);
    // Blends smoothTime from its current value to `targetSmoothTime` over `duration` seconds of
    // game time, one write per frame (the lens is not touched). Overlapping blends interleave.
    void ChangeFOV(float duration, float targetSmoothTime);
    // The position of the first target; the rig's own when it has none.
    engine::Vector3 GetCenterPoint() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Transform& Rig() const;
    engine::Transform* FirstTarget() const;
    engine::Sequence ShowSequence(engine::Ref<engine::Transform> target,
                                  engine::Ref<engine::Transform> player, float delayStart, float delayEnd);
    engine::Sequence SmoothTimeBlend(float duration, float goal);
};

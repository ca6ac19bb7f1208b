#pragma once
// Pulls the gameplay camera to its own object for a while and gives it back to the player: once
// per stored key when the level starts (every time when creative), or when the level data asks.

#include "platform/core/Component.h"

#include <string>

class CameraControl;
class PlayerController;

class CameraFocus : public engine::Behaviour {
public:
    static constexpr float kFocusDelay = 0.1f; // seconds after the first run before the camera moves

    // ---- level data ----
    engine::Ref<CameraControl> cameraControl;
    engine::Ref<PlayerController> player;
    float showTime = 3.0f; // seconds the camera stays
    float fovTransitionDuration = 0.55f;
    std::string key;          // preference key of the one-time focus
    bool isCreative = false;  // focus every time
    bool notOnStart = false;  // no focus when the object first runs
    float smoothTime = 0.29f; // the rig's smoothing time during this focus
    bool isTargeting = false; // while true the camera stays after showTime

    // Takes the rig and the player; focuses unless notOnStart.
    void Start() override;
    // When `key` is not stored, or creative: focus (FocusOnObject) 0.1 s later and store key = 1.
    void RestartFocus();
    // Focus after 0.5 s, only while the rig follows the player.
    void FocusOnObject();
    // Focus now, whatever the rig follows.
    void FocusAnyway();

private:
    engine::Sequence DelayedFocus();
    engine::Sequence FocusSequence(float delay);
    bool RigFollowsPlayer() const;
};

#pragma once
// Video player (the shop's pack previews) as a state model: preparing takes `prepareSeconds` of
// real time, then `prepareCompleted` is raised; playing runs for `clipLength` seconds of game time
// and raises `loopPointReached` at the end, then starts over when `isLooping`, else stops.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/present/PresentationSystem.h"

#include <string>

namespace engine {

class VideoPlayer : public Behaviour, public TimedPresentation {
public:
    // ---- level data ----
    std::string clip;            // name of the video; empty means none
    float clipLength = 0.0f;     // seconds; negative counts as 0
    float prepareSeconds = 0.1f; // real seconds that preparing takes (0 or less: next frame)
    bool isLooping = false;
    bool playOnAwake = false; // plays (preparing first) when it first runs and when re-enabled
    EventSlot prepareCompleted;
    EventSlot started; // raised when playback begins
    EventSlot loopPointReached;

    // Starts preparing `clip`. Without a clip, or on an inactive object or a disabled player, logs
    // a warning and does nothing. Preparing an already prepared clip does nothing.
    void Prepare();
    // Plays the prepared clip from where it is; prepares first when needed and plays once prepared.
    void Play();
    void Pause();
    // Stops, rewinds and drops the prepared state.
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPreparing() const { return preparing_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void TickPresentation(float deltaTime, float unscaledDeltaTime) override;

private:
    bool CanUse(const char* what) const;
    void BeginPlayback();

    bool preparing_ = false;
    bool prepared_ = false;
    bool playPending_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float prepareElapsed_ = 0.0f;
    float time_ = 0.0f;
    int frameOfChange_ = -1; // that frame's tick does not count
    bool ranStart_ = false;
};

} // namespace engine

#pragma once
// Timeline player (cut-scenes) as a state model: it plays for `duration` seconds and then, with
// the default wrap mode, stops by itself and raises `stopped`. Deactivating its object (or
// disabling it) stops it too. The tracks themselves are the window's business.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/present/PresentationSystem.h"

namespace engine {

enum class DirectorState { Stopped = 0, Playing = 1, Paused = 2 };
enum class DirectorUpdateMode { GameTime = 0, UnscaledGameTime = 1, Manual = 2 };
// What happens at the end: None stops, Hold stays playing at the last moment, Loop starts over.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };

class PlayableDirector : public Behaviour, public TimedPresentation {
public:
    // ---- level data ----
    float duration = 0.0f; // seconds; negative counts as 0
    bool playOnAwake = true;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    EventSlot played;  // raised by Play
    EventSlot paused;  // raised by Pause
    EventSlot stopped; // raised whenever it stops: at the end, by Stop, or when disabled

    // From the start; resumes instead when paused. Playing again while playing starts over. Does
    // nothing on an inactive object or a disabled player (a warning is logged).
    void Play();
    void Pause();
    void Resume();
    // Back to the start and stopped; raises `stopped` when it was playing or paused.
    void Stop();
    // Moves the clock; clamped to [0, duration].
    void SetTime(float seconds);
    // Advances a Manual-mode timeline by `seconds` (other modes advance on their own).
    void Evaluate(float seconds);

    DirectorState state() const { return state_; }
    bool isPlaying() const { return state_ == DirectorState::Playing; }
    float time() const { return time_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void TickPresentation(float deltaTime, float unscaledDeltaTime) override;

private:
    void Advance(float seconds);
    void StartPlaying();

    DirectorState state_ = DirectorState::Stopped;
    float time_ = 0.0f;
    int playFrame_ = -1;
    bool ranStart_ = false;
};

} // namespace engine

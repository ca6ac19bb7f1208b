/*
 * Runs a clock through the stopped, playing and paused states and raises an event on each
 * transition. Enabling registers the player with PresentationSystem, whose tick leads to Advance,
 * where the wrap mode decides what happens at the end; in Manual mode Evaluate takes the place of
 * the tick. State and clock are updated before an event is raised, so a listener sees the new
 * state and may call back into the player.
 */
#include "platform/present/PlayableDirector.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

#include <cmath>

namespace engine {

void PlayableDirector::StartPlaying() {
    time_ = 0.0f;
    state_ = DirectorState::Playing;
    // The tick skips this frame, so time from before the start is not counted.
    playFrame_ = Time::frameCount;
    played.Invoke();
}

void PlayableDirector::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("PlayableDirector on '" + gameObject().name() +
                          "': cannot play while disabled or on an inactive object");
        return;
    }
    // Must come before StartPlaying, which would set the clock back to zero.
    if (state_ == DirectorState::Paused) {
        Resume();
        return;
    }
    StartPlaying();
}

void PlayableDirector::Pause() {
    if (state_ != DirectorState::Playing) return;
    state_ = DirectorState::Paused;
    paused.Invoke();
}

void PlayableDirector::Resume() {
    if (state_ != DirectorState::Paused) return;
    state_ = DirectorState::Playing;
    playFrame_ = Time::frameCount;
    played.Invoke();
}

void PlayableDirector::Stop() {
    if (state_ == DirectorState::Stopped) return;
    state_ = DirectorState::Stopped;
    time_ = 0.0f;
    stopped.Invoke();
}

void PlayableDirector::SetTime(float seconds) {
    // NaN has no place in the range and would spoil every later comparison of the clock.
    if (std::isnan(seconds)) return;
    time_ = Mathf::Clamp(seconds, 0.0f, Mathf::Max(0.0f, duration));
}

void PlayableDirector::Evaluate(float seconds) {
    if (timeUpdateMode == DirectorUpdateMode::Manual && state_ == DirectorState::Playing && seconds > 0.0f) {
        Advance(seconds);
    }
}

// With a duration of 5 and the clock at 4.5, a step of 1.2 reaches 5.7: Loop continues at 0.7,
// Hold stays at 5 and None stops at 0. A zero duration ends on the first step.
void PlayableDirector::Advance(float seconds) {
    const float length = Mathf::Max(0.0f, duration);
    time_ += seconds;
    if (time_ < length) return;
    switch (extrapolationMode) {
    case DirectorWrapMode::Loop:
        // fmod with a zero length would give NaN.
        time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
        break;
    case DirectorWrapMode::Hold:
        time_ = length;
        break;
    case DirectorWrapMode::None:
        // Nothing touches the clock after this call, so a `stopped` listener may start the player
        // again.
        Stop();
        break;
    }
}

void PlayableDirector::OnEnable() {
    PresentationSystem::Register(*this, *this);
    // The first enabling leaves playing to Start; later ones start here.
    if (ranStart_ && playOnAwake) StartPlaying();
}

void PlayableDirector::Start() {
    ranStart_ = true;
    // A Play called between enabling and Start is left running instead of being restarted with a
    // second `played`.
    if (playOnAwake && state_ == DirectorState::Stopped) StartPlaying();
}

void PlayableDirector::OnDisable() {
    PresentationSystem::Unregister(*this);
    Stop();
}

void PlayableDirector::TickPresentation(float deltaTime, float unscaledDeltaTime) {
    if (state_ != DirectorState::Playing || playFrame_ == Time::frameCount) return;
    if (timeUpdateMode == DirectorUpdateMode::Manual) return;
    Advance(timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDeltaTime : deltaTime);
}

} // namespace engine

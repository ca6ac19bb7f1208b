/*
 * Runs the player as a small state machine driven by calls and by the per-frame tick. Play on an
 * unprepared clip sets playPending_ and starts preparing; the tick that finishes preparing then
 * calls BeginPlayback. Registration with PresentationSystem lasts from OnEnable to OnDisable, so
 * the clock advances just while enabled.
 */
#include "platform/present/VideoPlayer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

#include <cmath>

namespace engine {

bool VideoPlayer::CanUse(const char* what) const {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(std::string("VideoPlayer on '") + gameObject().name() + "': cannot " + what +
                          " while disabled or on an inactive object");
        return false;
    }
    if (clip.empty()) {
        Debug::LogWarning(std::string("VideoPlayer on '") + gameObject().name() + "': no clip to " + what);
        return false;
    }
    return true;
}

void VideoPlayer::Prepare() {
    if (!CanUse("prepare")) return;
    if (prepared_ || preparing_) return;
    preparing_ = true;
    prepareElapsed_ = 0.0f;
    frameOfChange_ = Time::frameCount;
}

void VideoPlayer::BeginPlayback() {
    // A clip that ran to its end plays again from the start.
    if (time_ >= Mathf::Max(0.0f, clipLength)) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    playPending_ = false;
    frameOfChange_ = Time::frameCount;
    // Raised last, so a listener sees isPlaying() as true and can call Pause or Stop without its
    // change being overwritten.
    started.Invoke();
}

void VideoPlayer::Play() {
    if (!CanUse("play")) return;
    if (playing_) return;
    if (prepared_) {
        BeginPlayback();
        return;
    }
    playPending_ = true;
    Prepare();
}

// Keeps time_ and prepared_, so the next Play resumes from here and raises started again.
void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    preparing_ = prepared_ = playPending_ = playing_ = paused_ = false;
    time_ = 0.0f;
    prepareElapsed_ = 0.0f;
}

void VideoPlayer::OnEnable() {
    PresentationSystem::Register(*this, *this);
    // Before Start has run this is skipped, and Start does the first automatic play itself.
    if (ranStart_ && playOnAwake && !clip.empty()) Play();
}

void VideoPlayer::Start() {
    ranStart_ = true;
    if (playOnAwake && !clip.empty() && !playing_ && !playPending_) Play();
}

void VideoPlayer::OnDisable() {
    PresentationSystem::Unregister(*this);
    Stop();
}

void VideoPlayer::TickPresentation(float deltaTime, float unscaledDeltaTime) {
    if (frameOfChange_ == Time::frameCount) return;
    if (preparing_) {
        prepareElapsed_ += unscaledDeltaTime;
        // The small tolerance keeps rounding in the summed deltas from costing an extra frame.
        if (prepareElapsed_ + 1e-6f >= prepareSeconds) {
            preparing_ = false;
            prepared_ = true;
            prepareCompleted.Invoke();
            // A listener may have stopped or disabled us.
            if (playPending_ && prepared_ && isActiveAndEnabled()) BeginPlayback();
        }
        return;
    }
    if (!playing_) return;
    const float length = Mathf::Max(0.0f, clipLength);
    time_ += deltaTime;
    if (time_ < length) return;
    if (isLooping) {
        // Keeps the overshoot: at length 2, a time of 2.5 becomes 0.5. One long step over several
        // loops still raises the event once.
        time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
    } else {
        playing_ = false;
        // Resting exactly at the end is what makes BeginPlayback rewind on the next Play.
        time_ = length;
    }
    loopPointReached.Invoke();
}

} // namespace engine

/*
 * Keeps the playback clock of one main clip and of a list of one-shots. Play and PlayOneShot first
 * pass CanPlay, then note the current frame; TickPresentation later advances both clocks by the
 * same step and ends or wraps what has run out. Ticks depend on the registration with
 * PresentationSystem, made in OnEnable and dropped in OnDisable.
 */
#include "platform/present/AudioSource.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/present/AudioListener.h"
#include "platform/time/Time.h"

#include <cmath>

namespace engine {

// `what` is the verb phrase put into the warning. The enabled state is tested first, so a disabled
// source without a clip reports only that it is disabled.
bool AudioSource::CanPlay(const char* what, const AudioClip* candidate) const {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(std::string("AudioSource on '") + gameObject().name() + "': cannot " + what +
                          " while the source is disabled or its object inactive");
        return false;
    }
    if (!candidate) {
        Debug::LogWarning(std::string("AudioSource on '") + gameObject().name() + "': no clip to " + what);
        return false;
    }
    return true;
}

// Restarts the main clip even in the middle of playing and lifts a pause, but leaves the one-shots
// alone. It checks nothing, so callers make sure there is a clip.
void AudioSource::PlayNow() {
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    playFrame_ = Time::frameCount;
}

void AudioSource::Play() {
    if (!CanPlay("play", clip.get())) return;
    PlayNow();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Pausing a stopped source does nothing, so paused_ is only ever true together with playing_.
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot, float volumeScale) {
    if (!CanPlay("play a one-shot", shot.get())) return;
    // The shot keeps its own clock and clip reference, so the same clip can be in the list several
    // times and a later change of `clip` does not touch it.
    oneShots_.push_back(OneShot{shot, volumeScale, 0.0f, Time::frameCount});
}

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->length : 0.0f;
    // NaN keeps the old position; without a clip the length is 0 and any other value rewinds. On a
    // 3 s clip, SetTime(5) gives 3, and the next tick that counts ends or wraps it.
    time_ = std::isnan(seconds) ? time_ : Mathf::Clamp(seconds, 0.0f, length);
}

float AudioSource::effectiveVolume() const {
    return mute ? 0.0f : Mathf::Clamp01(volume) * AudioListener::volume();
}

void AudioSource::OnEnable() {
    PresentationSystem::Register(*this, *this);
    // The first enabling plays from Start, so code that adds the source can still set the fields.
    if (ranStart_ && playOnAwake && clip) PlayNow();
}

void AudioSource::Start() {
    ranStart_ = true;
    // The playing_ test keeps a Play made between enabling and Start from being rewound.
    if (playOnAwake && clip && !playing_) PlayNow();
}

void AudioSource::OnDisable() {
    PresentationSystem::Unregister(*this);
    Stop();
}

void AudioSource::TickPresentation(float deltaTime, float /*unscaledDeltaTime*/) {
    if (AudioListener::pause()) return;
    const float step = deltaTime * (pitch > 0.0f ? pitch : 0.0f);
    // The start frame is skipped because its deltaTime covers time from before the clip was
    // started.
    if (playing_ && !paused_ && playFrame_ != Time::frameCount) {
        const AudioClip* current = clip.get();
        const float length = current ? current->length : 0.0f;
        time_ += step;
        if (!current) {
            // The clip asset went away: nothing left to play.
            playing_ = false;
            time_ = 0.0f;
        } else if (time_ >= length) {
            if (loop && length > 0.0f) {
                // Keeps the overshoot so loops stay in time: on a 2 s clip, 1.9 plus a step of 0.3
                // gives 2.2 and wraps to 0.2. A step longer than the whole clip wraps as well.
                time_ = std::fmod(time_, length);
            } else if (!loop) {
                playing_ = false;
                time_ = 0.0f;
            } else {
                // A looping clip of length 0 stays at 0 and counts as playing; fmod by 0 would
                // give NaN.
                time_ = 0.0f;
            }
        }
    }
    // One-shots ignore paused_ and `loop`: Pause holds only the main clip.
    for (OneShot& shot : oneShots_) {
        if (shot.startFrame != Time::frameCount) shot.time += step;
    }
    // Removal waits until after the start frame, so even a shot of length 0 can be seen in
    // oneShots() for that frame.
    std::erase_if(oneShots_, [](const OneShot& shot) {
        return !shot.clip || (shot.startFrame != Time::frameCount && shot.time >= shot.clip->length);
    });
}

} // namespace engine

#pragma once
// A sound player as a state model: which clip plays, how far it is, at what volume and pitch. The
// window may play the named clip; headless runs only keep the clock.
//
// The clock runs on game time times `pitch`: a clip of length L played at pitch p stops L / p
// seconds after Play unless `loop`. Nothing advances while AudioListener::pause is set. One-shots
// play beside the main clip and do not count for isPlaying.

#include "platform/core/Component.h"
#include "platform/present/AudioClip.h"
#include "platform/present/PresentationSystem.h"

#include <vector>

namespace engine {

class AudioSource : public Behaviour, public TimedPresentation {
public:
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;   // seconds played
        int startFrame = -1; // that frame's tick does not count
    };

    // ---- level data ----
    Ref<AudioClip> clip;
    float volume = 1.0f; // 0..1 (used clamped)
    float pitch = 1.0f;  // speed of playback; 0 or less holds the clock
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true; // plays `clip` when it first runs and again each time it is enabled

    // Plays `clip` from the start. Without a clip, or on an inactive object or a disabled source,
    // logs a warning and plays nothing.
    void Play();
    void Stop();    // main clip stopped and rewound; one-shots end too
    void Pause();   // main clip holds its place
    void UnPause(); // a paused clip plays on
    // Plays `clip` once beside the main clip at volume * volumeScale. A missing clip, or an inactive
    // object or disabled source, logs a warning and plays nothing.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Position in the main clip, in seconds of the clip.
    float time() const { return time_; }
    // Moves within the main clip; clamped to [0, length].
    void SetTime(float seconds);
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // What a listener hears of the main clip: 0 when muted, else volume times the master volume.
    float effectiveVolume() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void TickPresentation(float deltaTime, float unscaledDeltaTime) override;

private:
    bool CanPlay(const char* what, const AudioClip* candidate) const;
    void PlayNow();

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int playFrame_ = -1; // frame of the last Play: that frame's tick does not count
    std::vector<OneShot> oneShots_;
    bool ranStart_ = false;
};

} // namespace engine

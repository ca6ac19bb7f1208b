#pragma once
// The global audio settings of the running engine: master volume and pause. They live with the
// engine (a new engine starts at volume 1, not paused); without a running engine reads give those
// values and writes are ignored with a warning.

namespace engine {

class AudioListener {
public:
    // Master volume in [0, 1].
    static float volume();
    // Clamped to [0, 1]; NaN is reported and leaves the volume as it was.
    static void SetVolume(float volume);
    // While paused, no audio source advances (their clips neither run out nor loop).
    static bool pause();
    static void SetPause(bool paused);
};

} // namespace engine

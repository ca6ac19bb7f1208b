/*
 * Corrects a clip's length on load, so that playback code never divides by or compares with a
 * negative or NaN length.
 */
#include "platform/present/AudioClip.h"

#include "platform/core/Debug.h"

namespace engine {

void AudioClip::OnLoaded() {
    // The negated test also catches NaN, for which `length < 0` would be false.
    if (!(length >= 0.0f)) {
        Debug::LogWarning("AudioClip '" + name() + "': length " + std::to_string(length) +
                          " is not valid; using 0");
        length = 0.0f;
    }
}

} // namespace engine

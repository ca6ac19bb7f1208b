#pragma once
// Plays what the level's audio sources play, through SDL2 audio and SDL2_mixer: after each engine
// frame it looks at every active source and starts, stops and sets the volume of a mixer channel
// to match (a looping source loops its channel). Clips map to files through the sound bank; a clip
// with no entry, or a file that does not decode, plays nothing and is warned about once. Volume is
// the source's effective volume (its mute and the master volume, which the game's sound setting
// and its pause set); a disabled source (the music setting) is silent. Pitch is not applied.
//
// Only the desktop window opens it: headless runs never touch an audio device.

#include "platform/core/Object.h"
#include "platform/window/SoundBank.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

struct Mix_Chunk;

namespace engine {

class AudioSource;
class AudioClip;

class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer(); // closes
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the audio device. Returns false, with a warning logged and the game silent, when no
    // device answers. `bank` must outlive the player.
    bool Open(const SoundBank& bank);
    void Close();
    bool isOpen() const { return open_; }

    // Follows the sources of the running engine; does nothing while closed.
    void Update();

    // Clips started since Open (one-shots included) and their names, for tests.
    int started() const { return started_; }
    const std::string& lastStarted() const { return lastStarted_; }
    // Channels sounding now.
    int playing() const;

private:
    struct Track {
        Ref<AudioSource> source;
        bool wasPlaying = false;
        float lastTime = 0.0f;
        const AudioClip* clip = nullptr;
        int channel = -1;
        float volume = -1.0f;
        int shotFrame = -1; // newest one-shot frame seen and how many of that frame started
        int shotsOfFrame = 0;
    };
    Mix_Chunk* ChunkFor(const AudioClip* clip);
    int Start(const AudioClip* clip, bool loop, float volume);
    void Follow(AudioSource& source, Track& track);

    const SoundBank* bank_ = nullptr;
    bool open_ = false;
    bool audioStarted_ = false;
    int frame_ = -1; // engine frame of the last update
    int started_ = 0;
    std::string lastStarted_;
    std::unordered_map<const AudioSource*, Track> tracks_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_; // null: could not load
    std::unordered_set<std::string> warned_;
};

} // namespace engine

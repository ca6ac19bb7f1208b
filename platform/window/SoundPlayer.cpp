/*
 * Mirrors the engine's audio sources onto SDL_mixer channels by polling. Once per engine frame
 * Update drops the tracks of vanished sources and hands every remaining source to Follow, which
 * compares it with what its Track remembered and starts, stops or adjusts a channel. Start gets
 * its sound from ChunkFor, which loads each clip on first use and caches it by name. Open must
 * succeed before any of this has an effect, and Close frees the chunks and forgets the tracks.
 */
#include "platform/window/SoundPlayer.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "platform/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

namespace {

constexpr int kChannels = 16;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

SoundPlayer::~SoundPlayer() {
    Close();
}

bool SoundPlayer::Open(const SoundBank& bank) {
    if (open_) return true;
    bank_ = &bank;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning(std::string("Window: no sound (") + SDL_GetError() + ")");
            return false;
        }
        // Remembers that the audio subsystem was started here, so that Close shuts down only what
        // this player started.
        audioStarted_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Window: no sound (") + Mix_GetError() + ")");
        Mix_Quit();
        if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    // Update waits for the next frame number before it looks at any source.
    frame_ = Time::frameCount;
    return true;
}

void SoundPlayer::Close() {
    if (!open_) return;
    // Channels stop before their chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    tracks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    open_ = false;
}

int SoundPlayer::playing() const {
    return open_ ? Mix_Playing(-1) : 0;
}

Mix_Chunk* SoundPlayer::ChunkFor(const AudioClip* clip) {
    if (!clip) return nullptr;
    const std::string& name = clip->name();
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::string* file = bank_ ? bank_->Find(name) : nullptr;
    if (!file) {
        if (warned_.insert(name).second)
            Debug::LogWarning("Window: clip '" + name + "' has no sound in sounds.json; it plays nothing");
    } else {
        chunk = Mix_LoadWAV(file->c_str());
        if (!chunk && warned_.insert(name).second)
            Debug::LogWarning("Window: clip '" + name + "': cannot play '" + *file + "' (" + Mix_GetError() +
                              ")");
    }
    // A null is cached as well, so a missing or undecodable file is not tried again at every
    // start.
    chunks_.emplace(name, chunk);
    return chunk;
}

int SoundPlayer::Start(const AudioClip* clip, bool loop, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    // The first -1 picks any free channel; the loop count is -1 for endless and 0 for playing
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1; // every channel busy: this one is dropped
    // A channel keeps its volume from the sound before, so each start must set it.
    Mix_Volume(channel, MixerVolume(volume));
    ++started_;
    lastStarted_ = clip->name();
    return channel;
}

void SoundPlayer::Follow(AudioSource& source, Track& track) {
    const bool playing = source.isPlaying() && source.isActiveAndEnabled();
    const AudioClip* clip = source.clip.get();
    const float volume = source.effectiveVolume();
    // A clip counts as restarted when it was silent before, when the clip changed, or when its
    // time jumped back. The small tolerance absorbs rounding: after 1.5, a time of 1.49995 is no
    // restart but 0.02 is.
    const bool restarted =
        playing && (!track.wasPlaying || clip != track.clip || source.time() + 1e-4f < track.lastTime);
    // The mixer reuses a channel once its sound ends, so the number alone proves nothing; the
    // chunk on it must also be this track's. This has to run before track.clip is overwritten
    // below.
    const bool ours = track.channel >= 0 && Mix_Playing(track.channel) &&
                      Mix_GetChunk(track.channel) == ChunkFor(track.clip);
    // Halting before the new start also frees a channel for it.
    if ((restarted || !playing) && ours) Mix_HaltChannel(track.channel);
    if (restarted) {
        track.channel = Start(clip, source.loop, volume);
        track.volume = volume;
    } else if (playing && ours && volume != track.volume) {
        Mix_Volume(track.channel, MixerVolume(volume));
        track.volume = volume;
    }
    if (!playing) track.channel = -1;
    track.wasPlaying = playing;
    track.clip = clip;
    track.lastTime = source.time();
    // One-shots started since the last look: those of a newer frame, and those of the newest frame
    // seen beyond the ones already started (they are kept in the order they were played).
    int newest = track.shotFrame, ofNewest = 0;
    // With frame 10 and 2 shots remembered, shots of frames 10, 10, 10, 11 start the third and the
    // fourth, and the track then holds frame 11 with 1 shot.
    for (const AudioSource::OneShot& shot : source.oneShots()) {
        if (shot.startFrame < track.shotFrame) continue;
        if (shot.startFrame > newest) {
            newest = shot.startFrame;
            ofNewest = 0;
        }
        if (shot.startFrame == newest) ++ofNewest;
        const bool seen = shot.startFrame == track.shotFrame && ofNewest <= track.shotsOfFrame;
        // The channel is not kept, so later volume changes do not reach a one-shot.
        if (!seen) Start(shot.clip.get(), false, volume * shot.volumeScale);
    }
    if (newest > track.shotFrame || ofNewest > track.shotsOfFrame) {
        track.shotFrame = newest;
        track.shotsOfFrame = ofNewest;
    }
}

void SoundPlayer::Update() {
    if (!open_) return;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    if (Time::frameCount == frame_) return; // this frame was looked at already
    // Must run before the loop below: tracks are keyed by address, and a new source placed at a
    // dead one's address would otherwise inherit its old track.
    std::erase_if(tracks_, [](const auto& entry) {
        if (entry.second.source) return false;
        if (entry.second.channel >= 0) Mix_HaltChannel(entry.second.channel);
        return true;
    });
    // Sources of this class only (the world lists components by class), inactive ones too: a
    // source going inactive stops its clip.
    static const uint32_t kSourceClass = ConcreteTypeIndex(typeid(AudioSource));
    for (Component* c : engine->world().componentIndex().Of(kSourceClass)) {
        if (c->gameObject().destroyRequested()) continue;
        auto& source = static_cast<AudioSource&>(*c);
        auto [it, fresh] = tracks_.try_emplace(&source);
        if (fresh) it->second.source = Ref<AudioSource>(source);
        Follow(source, it->second);
    }
    frame_ = Time::frameCount;
}

} // namespace engine

#pragma once
// The level's sound effects: callers pass the candidate clips of one effect and the manager plays
// one of them, chosen at random, at a slightly random pitch, on one of four effect sources (one
// clip per source: a new effect cuts the one before). It also starts a random music track.

#include "platform/core/Component.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"

#include <cstdint>
#include <vector>

class SoundManager : public engine::Behaviour {
public:
    using Clips = std::vector<engine::Ref<engine::AudioClip>>;

    // The first manager created in the level stays.
    static inline engine::Ref<SoundManager> instance;

    // ---- level data ----
    engine::Ref<engine::AudioSource> efxSource;
    engine::Ref<engine::AudioSource> efxSource2;
    engine::Ref<engine::AudioSource> playerEfxSource; // the player's own actions
    engine::Ref<engine::AudioSource> playerEfxSource2;
    engine::Ref<engine::AudioSource> musicSource;
    Clips musicSound; // candidate music tracks
    Clips buttonClick, cashPick, cashSpend, dropItem, newPlace, bonus, upgrade, reward, fail;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

    // ---- state: the last choices ----
    int32_t randomIndex = 0;
    float randomPitch = 1.0f;

    void Awake() override;
    // musicSource plays a uniformly chosen track of musicSound.
    void Start() override;

    // One uniformly chosen clip of `clips` at a pitch uniform in [lowPitchRange, highPitchRange],
    // from the start, on that source. An empty list plays nothing; a missing source plays nothing
    // and logs a warning.
    void RandomizeSfx(const Clips& clips);        // efxSource
    void RandomizeSfx2(const Clips& clips);       // efxSource2
    void RandomizePlayerSfx(const Clips& clips);  // playerEfxSource
    void RandomizePlayerSfx2(const Clips& clips); // playerEfxSource2

    // RandomizeSfx (or RandomizeSfx2 when `second`) of one clip list on the level's manager;
    // nothing without one. For screens that play a click or a reward: Play(&SoundManager::bonus).
    static void Play(Clips SoundManager::*clips, bool second = false);

private:
    void PlayRandom(const engine::Ref<engine::AudioSource>& source, const char* sourceName,
                    const Clips& clips);
};

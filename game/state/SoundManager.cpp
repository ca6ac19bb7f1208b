/*
 * Plays randomly chosen clips on a fixed set of audio sources. Awake publishes the instance that
 * the static Play looks up, and Start picks the music. The four Randomize methods differ only in
 * the source they hand to PlayRandom, which draws clip and pitch and starts the source.
 */
#include "game/state/SoundManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/services/Random.h"

#include <string>

void SoundManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
}

void SoundManager::Start() {
    engine::AudioSource* music = musicSource.get();
    if (!music || musicSound.empty()) {
        // An empty track list returns silently; only tracks without a source are reported.
        if (!music && !musicSound.empty()) {
            engine::Debug::LogWarning("SoundManager '" + gameObject().name() +
                                      "' has music but no musicSource");
        }
        return;
    }
    music->clip =
        musicSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(musicSound.size())))];
    music->Play();
}

// The member pointer is resolved against the live instance, so a caller can name a list without
// holding a manager.
void SoundManager::Play(Clips SoundManager::*clips, bool second) {
    SoundManager* sound = instance.get();
    if (!sound) return;
    if (second)
        sound->RandomizeSfx2(sound->*clips);
    else
        sound->RandomizeSfx(sound->*clips);
}

void SoundManager::RandomizeSfx(const Clips& clips) {
    PlayRandom(efxSource, "efxSource", clips);
}

void SoundManager::RandomizeSfx2(const Clips& clips) {
    PlayRandom(efxSource2, "efxSource2", clips);
}

void SoundManager::RandomizePlayerSfx(const Clips& clips) {
    PlayRandom(playerEfxSource, "playerEfxSource", clips);
}

void SoundManager::RandomizePlayerSfx2(const Clips& clips) {
    PlayRandom(playerEfxSource2, "playerEfxSource2", clips);
}

void SoundManager::PlayRandom(const engine::Ref<engine::AudioSource>& source, const char* sourceName,
                              const Clips& clips) {
    if (clips.empty()) return;
    engine::AudioSource* target = source.get();
    if (!target) {
        engine::Debug::LogWarning("SoundManager '" + gameObject().name() + "' has no " + sourceName +
                                  "; effect not played");
        return;
    }
    // The index has to stay below size(): three clips allow 0, 1 or 2. The empty check above means
    // there is at least one clip to draw.
    randomIndex = engine::Random::Range(0, static_cast<int>(clips.size()));
    randomPitch = engine::Random::Range(lowPitchRange, highPitchRange);
    target->pitch = randomPitch;
    target->clip = clips[static_cast<size_t>(randomIndex)];
    target->Play();
}

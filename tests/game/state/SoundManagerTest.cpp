/*
 * Checks how SoundManager picks clips and pitches and which of its audio sources plays them. The
 * fixture registers the types, loads a few clips and builds a level from JSON text with one
 * manager and five child sources, then steps one frame so the manager has its first run. Tests
 * call the Randomize methods and read back the source's clip, pitch and playing state. The asset
 * database is static, so it is emptied before and after each test.
 */
#include "game/state/SoundManager.h"
#include "game/state/EconomyTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/present/PresentationTypes.h"
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_map>

namespace {

// A level with a sound manager, its five sources and a few clips, built from level data.
class Sounds : public ::testing::Test {
protected:
    // Types have to be registered before assets or levels that use them are read, and the clips
    // have to exist before the level refers to them.
    void SetUp() override {
        engine::RegisterPlatformTypes();
        engine::RegisterPresentationTypes();
        RegisterEconomyTypes();
        engine::AssetDatabase::Clear();
        for (const char* clip : {"click", "pick1", "pick2", "pick3", "song1", "song2"}) {
            engine::AssetDatabase::LoadFromText(std::string(R"({"type": "AudioClip", "name": ")") + clip +
                                                    R"(", "fields": {"length": 2.0}})",
                                                "test");
        }
        // A fixed seed makes the random clips and pitches the same on each run, so a failure can
        // be repeated.
        engine::Random::Seed(7);
        manager = Load("sounds");
    }
    void TearDown() override { engine::AssetDatabase::Clear(); }

    // Builds the same level under a given id and adds it to the running world. Child ids are
    // derived from that id, so a second call with another id does not clash with the first; the
    // manager finds its sources by paths such as sounds/Efx.
    SoundManager* Load(const std::string& id) {
        // With playOnAwake off, a source that is playing was started by the manager.
        const std::string source = R"({"type": "AudioSource", "fields": {"playOnAwake": false}})";
        const std::string level = R"({"objects": [
          {"id": ")" + id + R"(", "name": "Sounds", "components": [{"type": "SoundManager", "fields": {
             "efxSource": {"$ref": ")" +
                                  id + R"(/Efx"}, "efxSource2": {"$ref": ")" + id + R"(/Efx2"},
             "playerEfxSource": {"$ref": ")" +
                                  id + R"(/Player"}, "playerEfxSource2": {"$ref": ")" + id + R"(/Player2"},
             "musicSource": {"$ref": ")" +
                                  id + R"(/Music"},
             "musicSound": [{"$asset": "song1"}, {"$asset": "song2"}],
             "buttonClick": [{"$asset": "click"}],
             "cashPick": [{"$asset": "pick1"}, {"$asset": "pick2"}, {"$asset": "pick3"}]}}]},
          {"id": ")" + id + R"(_efx", "name": "Efx", "parent": ")" +
                                  id + R"(", "components": [)" + source + R"(]},
          {"id": ")" + id + R"(_efx2", "name": "Efx2", "parent": ")" +
                                  id + R"(", "components": [)" + source + R"(]},
          {"id": ")" + id + R"(_player", "name": "Player", "parent": ")" +
                                  id + R"(", "components": [)" + source + R"(]},
          {"id": ")" + id + R"(_player2", "name": "Player2", "parent": ")" +
                                  id + R"(", "components": [)" + source + R"(]},
          {"id": ")" + id + R"(_music", "name": "Music", "parent": ")" +
                                  id + R"(", "components": [)" + source + R"(]}]})";
        std::string error;
        std::unordered_map<std::string, engine::GameObject*> ids;
        EXPECT_TRUE(engine::LevelLoader::LoadAdditive(level, "fixture", error, &ids)) << error;
        // The manager's first run happens here, which is also when the music starts.
        engine.Step(1 / 60.f);
        // Null if the level did not load or has no such id, so callers should check before using
        // it.
        return ids.count(id) ? ids.at(id)->GetComponent<SoundManager>() : nullptr;
    }

    engine::Engine engine;
    // Not owned: the component belongs to the engine's world and is valid only as long as its
    // object lives.
    SoundManager* manager = nullptr;
};

} // namespace

TEST_F(Sounds, SingleClipAlwaysPlaysAtAPitchWithinTheRange) {
    ASSERT_NE(manager, nullptr);
    // The pitch is drawn anew on each call, so many rounds are needed to test its range; with one
    // candidate the index must stay 0 throughout.
    for (int i = 0; i < 100; ++i) {
        manager->RandomizeSfx(manager->buttonClick);
        ASSERT_EQ(manager->efxSource->clip.get(), manager->buttonClick[0].get());
        EXPECT_TRUE(manager->efxSource->isPlaying());
        EXPECT_EQ(manager->randomIndex, 0);
        EXPECT_GE(manager->efxSource->pitch, 0.95f);
        EXPECT_LE(manager->efxSource->pitch, 1.05f);
        EXPECT_EQ(manager->efxSource->pitch, manager->randomPitch);
    }
}

TEST_F(Sounds, ChoosesAmongTheCandidatesAndRemembersTheChoice) {
    std::set<std::string> played;
    // With an even choice, a given clip is missed in all 60 draws with a chance of (2/3)^60, about
    // 3 in 100 billion, so the set should hold all three.
    for (int i = 0; i < 60; ++i) {
        manager->RandomizePlayerSfx(manager->cashPick);
        const engine::AudioClip* clip = manager->playerEfxSource->clip.get();
        EXPECT_EQ(clip, manager->cashPick[static_cast<size_t>(manager->randomIndex)].get());
        played.insert(clip->name());
    }
    EXPECT_EQ(played, (std::set<std::string>{"pick1", "pick2", "pick3"}));
}

TEST_F(Sounds, OneSourcePlaysOneEffectAtATime) {
    manager->RandomizeSfx(manager->buttonClick);
    manager->RandomizeSfx(manager->cashPick);
    EXPECT_NE(manager->efxSource->clip->name(), "click") << "the second effect on a source cuts the first";
    EXPECT_TRUE(manager->efxSource->isPlaying());

    // Three calls go to three different sources, so none cuts another off. The first player source
    // is left unused and must stay silent.
    manager->RandomizeSfx(manager->buttonClick);
    manager->RandomizeSfx2(manager->cashPick);
    manager->RandomizePlayerSfx2(manager->buttonClick);
    EXPECT_EQ(manager->efxSource->clip->name(), "click");
    EXPECT_TRUE(manager->efxSource->isPlaying());
    EXPECT_TRUE(manager->efxSource2->isPlaying());
    EXPECT_TRUE(manager->playerEfxSource2->isPlaying());
    EXPECT_FALSE(manager->playerEfxSource->isPlaying());
}

TEST_F(Sounds, MusicStartsWithOneOfTheTracks) {
    // No test call starts the music; it has been playing since the frame that Load stepped.
    const engine::AudioSource& music = *manager->musicSource;
    EXPECT_TRUE(music.isPlaying());
    ASSERT_NE(music.clip.get(), nullptr);
    EXPECT_TRUE(music.clip->name() == "song1" || music.clip->name() == "song2");
}

TEST_F(Sounds, EmptyListOrMissingSourcePlaysNothing) {
    manager->RandomizeSfx({});
    EXPECT_FALSE(manager->efxSource->isPlaying());
    // Clears the reference to imitate a level that did not assign this source; the call has to log
    // the missing field and return.
    manager->efxSource2 = {};
    engine::LogCapture log;
    manager->RandomizeSfx2(manager->buttonClick);
    EXPECT_TRUE(log.ContainsFragment("no efxSource2"));
}

TEST_F(Sounds, SecondManagerOfTheLevelDoesNotTakeThePlace) {
    // The second manager is still created as a component, but the static instance must keep
    // pointing to the first.
    SoundManager* second = Load("moreSounds");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SoundManager::instance.get(), manager);
}

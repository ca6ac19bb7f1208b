// The window's sound: sources play their clips through the mixer (on SDL's silent "dummy" audio
// driver, so tests make no noise), unknown clips play nothing and warn once, and a window opened
// without sound leaves the audio device alone.

#include "platform/window/SoundPlayer.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/services/Files.h"
#include "platform/window/SoundBank.h"
#include "platform/window/Window.h"
#include "tests/platform/support/ScopedEnv.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class WindowSound : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const std::string data = engine::Files::FindDataPath(std::nullopt);
        ASSERT_TRUE(bank_.Load(data + "/sounds.json", data, error)) << error;
        known_.SetName("AudioClip_Bonus");
        known_.length = 1.0f;
        unknown_.SetName("AudioClip_NoSuchClip");
        unknown_.length = 1.0f;
    }
    engine::AudioSource& Source(const std::string& name, engine::AudioClip& clip) {
        auto& source = engine::GameObject::Create(name).AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        source.clip = engine::Ref<engine::AudioClip>(clip);
        return source;
    }
    int Warnings(const engine::LogCapture& log, const std::string& fragment) const {
        int count = 0;
        for (const engine::LogEntry& e : log.Entries())
            if (e.type == engine::LogType::Warning && e.text.find(fragment) != std::string::npos) ++count;
        return count;
    }

    engine::Engine engine_;
    engine::SoundBank bank_;
    engine::AudioClip known_, unknown_;
};

TEST_F(WindowSound, SourcesPlayTheirMappedClipsAndUnknownClipsPlayNothing) {
    enginetest::ScopedEnv silent("SDL_AUDIODRIVER", "dummy");
    engine::SoundPlayer player;
    if (!player.Open(bank_)) GTEST_SKIP() << "SDL's dummy audio driver did not open";
    engine::AudioSource& effect = Source("Effect", known_);
    engine::AudioSource& odd = Source("Odd", unknown_);
    engine::AudioSource& music = Source("Music", known_);
    music.loop = true;
    engine_.Step();
    engine::LogCapture log;

    struct Step {
        const char* name;
        engine::AudioSource* play; // played before the frame; null: none
        bool oneShot;
        int started; // clips started since the player opened
    };
    const Step steps[] = {
        {"a mapped clip starts", &effect, false, 1},
        {"nothing new: nothing starts", nullptr, false, 1},
        {"the same source again restarts it", &effect, false, 2},
        {"a one-shot beside the main clip", &effect, true, 3},
        {"an unknown clip plays nothing", &odd, false, 3},
        {"and again nothing, without a second warning", &odd, false, 3},
        {"a looping source", &music, false, 4},
    };
    for (const Step& s : steps) {
        if (s.play && s.oneShot)
            s.play->PlayOneShot(engine::Ref<engine::AudioClip>(known_));
        else if (s.play)
            s.play->Play();
        engine_.Step();
        player.Update();
        player.Update(); // a second look in the same frame changes nothing
        EXPECT_EQ(player.started(), s.started) << s.name;
    }
    EXPECT_EQ(player.lastStarted(), "AudioClip_Bonus");
    EXPECT_EQ(Warnings(log, "clip 'AudioClip_NoSuchClip' has no sound"), 1);
    EXPECT_GE(player.playing(), 1); // the loop sounds on

    // The music switch disables its source: the loop stops.
    music.SetEnabled(false);
    engine_.Step();
    player.Update();
    effect.Stop();
    engine_.Step();
    player.Update();
    EXPECT_EQ(player.started(), 4);
    player.Close();
    EXPECT_FALSE(player.isOpen());
}

TEST(WindowSoundDevice, AWindowWithoutSoundOpensNoAudioDevice) {
    if (!engine::Window::DisplayAvailable()) GTEST_SKIP() << "no display";
    engine::Engine engine;
    engine::Window window;
    engine::WindowDef def;
    def.width = 320;
    def.height = 200;
    def.vsync = false;
    ASSERT_FALSE(def.sound); // only the game's own window asks for sound
    ASSERT_TRUE(window.Open(def));
    window.Draw();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(window.stats().soundsStarted, 0);
    window.Close();
}

} // namespace

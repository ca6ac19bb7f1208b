// Audio sources over game time and the global listener settings.

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

// Checks how long a source stays audible as game time advances, and how the global listener
// settings act on it. Tests build a clip and a source through the helpers, start playback by hand,
// then step the engine, since playback position moves only when frames run. Time::timeScale and
// AudioListener are global, so tests that change them affect whatever runs afterwards. The last
// test avoids the fixture because it has to decide itself when an engine exists.
class AudioTest : public ::testing::Test {
protected:
    AudioClip& Clip(float length) {
        // Clips are held by unique_ptr so that a reference returned earlier stays valid when the
        // vector grows.
        clips_.push_back(std::make_unique<AudioClip>());
        clips_.back()->SetName("clip");
        clips_.back()->length = length;
        return *clips_.back();
    }
    AudioSource& Source(AudioClip* clip) {
        AudioSource& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
        // Off by default here, so a source stays silent until the test calls Play.
        s.playOnAwake = false;
        s.clip = clip;
        return s;
    }
    // Frames of 1/60 s until `source` stops playing (at most `limit`).
    int FramesUntilSilent(const AudioSource& source, int limit = 1000) {
        // The count starts at 1 because the check follows the step: a source that stops during the
        // first step reports 1. Reaching the limit gives -1, which falls outside the expected
        // ranges and fails the caller.
        for (int frames = 1; frames <= limit; ++frames) {
            engine.Step(1.0f / 60.0f);
            if (!source.isPlaying()) return frames;
        }
        return -1;
    }

    Engine engine;
    std::vector<std::unique_ptr<AudioClip>> clips_;
};

TEST_F(AudioTest, AClipPlaysForItsLengthOverPitch) {
    struct Case {
        float length, pitch, timeScale;
        int frames;
    };
    // Expected frames are length / pitch / timeScale * 60; for example 1.5 / 0.5 = 3 s, which is
    // 180 frames.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 60},
        {1.0f, 2.0f, 1.0f, 30},
        {1.5f, 0.5f, 1.0f, 180},
        {1.0f, 1.0f, 2.0f, 30}, // game time runs twice as fast
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + " pitch " + std::to_string(c.pitch));
        Time::timeScale = c.timeScale;
        AudioSource& s = Source(&Clip(c.length));
        s.pitch = c.pitch;
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        // One frame of slack absorbs rounding in the summed 1/60 s steps.
        EXPECT_NEAR(FramesUntilSilent(s), c.frames, 1);
        EXPECT_EQ(s.time(), 0.0f);
    }
    Time::timeScale = 1.0f;
}

TEST_F(AudioTest, LoopingPausedAndListenerPausedSourcesKeepPlaying) {
    AudioSource& looping = Source(&Clip(0.5f));
    looping.loop = true;
    looping.Play();
    AudioSource& paused = Source(&Clip(0.5f));
    paused.Play();
    // Stops the second source while it is still inside its 0.5 s clip, so there is a position to
    // keep.
    engine.RunFrames(6); // 0.1 s
    paused.Pause();
    engine.RunFrames(120);
    EXPECT_TRUE(looping.isPlaying());
    // After 126 frames, 2.1 s have passed; the position has wrapped four times and stays below the
    // clip length.
    EXPECT_LT(looping.time(), 0.5f);
    EXPECT_FALSE(paused.isPlaying());
    EXPECT_TRUE(paused.isPaused());
    paused.UnPause();
    EXPECT_NEAR(paused.time(), 0.1f, 1e-4f);

    AudioListener::SetPause(true);
    engine.RunFrames(120);
    // A listener pause freezes the position but leaves isPlaying true, unlike the source's own
    // Pause above.
    EXPECT_TRUE(paused.isPlaying());
    EXPECT_NEAR(paused.time(), 0.1f, 1e-4f);
    AudioListener::SetPause(false);
    // 0.5 - 0.1 leaves 0.4 s of the clip, or 24 frames.
    EXPECT_NEAR(FramesUntilSilent(paused), 24, 1);
}

TEST_F(AudioTest, OneShotsPlayBesideTheMainClip) {
    AudioClip& click = Clip(0.2f);
    // One-shots bring their own clip, so the source needs none and isPlaying, which covers the
    // main clip, stays false.
    AudioSource& s = Source(nullptr);
    s.PlayOneShot(&click, 0.5f);
    s.PlayOneShot(&click);
    ASSERT_EQ(s.oneShots().size(), 2u);
    EXPECT_EQ(s.oneShots()[0].volumeScale, 0.5f);
    EXPECT_FALSE(s.isPlaying());
    // 11 frames are 0.183 s, just short of the 0.2 s clip; two more make 0.217 s and both entries
    // are dropped.
    engine.RunFrames(11);
    EXPECT_EQ(s.oneShots().size(), 2u);
    engine.RunFrames(2);
    EXPECT_TRUE(s.oneShots().empty());
}

TEST_F(AudioTest, PlayWithoutAClipOrOnAnInactiveObjectIsReported) {
    AudioSource& noClip = Source(nullptr);
    AudioSource& inactive = Source(&Clip(1.0f));
    inactive.gameObject().SetActive(false);
    LogCapture log;
    noClip.Play();
    noClip.PlayOneShot(nullptr);
    inactive.Play();
    EXPECT_EQ(log.CountOfType(LogType::Warning), 3);
    EXPECT_TRUE(log.Contains("AudioSource on 'Speaker': no clip to play"));
    EXPECT_FALSE(noClip.isPlaying());
    EXPECT_FALSE(inactive.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeAndDeactivation) {
    AudioSource& s = GameObject::Create("Music").AddComponent<AudioSource>();
    s.clip = &Clip(10.0f);
    s.loop = true;
    // playOnAwake is left at its default, and the first step is what starts the source.
    engine.Step();
    EXPECT_TRUE(s.isPlaying());
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    // Reactivation restarts the clip from 0 at once, with no step in between.
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioTest, GlobalVolumeIsClampedAndScalesEverySource) {
    struct Case {
        float set, expected;
    };
    const Case cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // Returns to a known volume first, so a row cannot inherit the result of the one before
        // it.
        AudioListener::SetVolume(1.0f);
        AudioListener::SetVolume(c.set);
        EXPECT_EQ(AudioListener::volume(), c.expected);
    }
    AudioSource& s = Source(nullptr);
    s.volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    // Source and listener volumes multiply: 0.5 * 0.5 = 0.25, exact in binary, so plain equality
    // works.
    EXPECT_EQ(s.effectiveVolume(), 0.25f);
    s.mute = true;
    EXPECT_EQ(s.effectiveVolume(), 0.0f);
}

TEST(AudioListenerLifetime, EachEngineStartsAtFullVolume) {
    {
        // The inner scope destroys this engine before the calls below, which need a moment with no
        // engine alive.
        Engine first;
        AudioListener::SetVolume(0.0f);
        AudioListener::SetPause(true);
    }
    LogCapture log;
    AudioListener::SetVolume(0.3f); // no engine: ignored
    EXPECT_EQ(log.CountOfType(LogType::Warning), 1);
    Engine second;
    // Neither the first engine's 0 nor the ignored 0.3 carries over.
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

} // namespace

// Timeline players: how long they play, when they stop and what they raise.

#include "platform/present/PlayableDirector.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks how long a director plays, what ends it and how often it raises its stopped event.
// Directors made by the helper report into one shared counter, so a test that reuses it has to
// reset it first. Time moves through engine steps, or through Evaluate in manual mode, while Play,
// Pause and Stop act at once.
class PlayableDirectorTest : public ::testing::Test {
protected:
    // One test slows or freezes global time, which would stall the others.
    void TearDown() override { Time::timeScale = 1.0f; }
    PlayableDirector& Make(float duration) {
        PlayableDirector& d = GameObject::Create("Cutscene").AddComponent<PlayableDirector>();
        d.playOnAwake = false;
        d.duration = duration;
        d.stopped.AddListener([this] { ++stops; });
        return d;
    }

    int stops = 0; // outlives the engine, whose shutdown stops what still plays
    Engine engine;
};

TEST_F(PlayableDirectorTest, PlaysForItsDurationAndRaisesStoppedOnce) {
    struct Case {
        const char* what;
        DirectorUpdateMode mode;
        float timeScale;
        int frames; // at 60 a second
    };
    // Half speed doubles the frames: 2 s / 0.5 * 60 = 240. The unscaled row ignores a time scale
    // of 0 and still takes 120.
    const Case cases[] = {
        {"game time", DirectorUpdateMode::GameTime, 1.0f, 120},
        {"game time at half speed", DirectorUpdateMode::GameTime, 0.5f, 240},
        {"unscaled while the game is paused", DirectorUpdateMode::UnscaledGameTime, 0.0f, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stops = 0;
        Time::timeScale = c.timeScale;
        PlayableDirector& d = Make(2.0f);
        d.timeUpdateMode = c.mode;
        d.Play();
        EXPECT_EQ(d.state(), DirectorState::Playing);
        // Two frames before the end, then one past it, which allows for rounding in the summed
        // steps.
        engine.RunFrames(c.frames - 2);
        EXPECT_TRUE(d.isPlaying());
        EXPECT_EQ(stops, 0);
        engine.RunFrames(3);
        EXPECT_EQ(d.state(), DirectorState::Stopped);
        EXPECT_EQ(d.time(), 0.0f);
        // Half a second more shows that the event is not raised again after the end.
        engine.RunFrames(30);
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(PlayableDirectorTest, StopPauseAndRestart) {
    PlayableDirector& d = Make(1.0f);
    d.Play();
    engine.RunFrames(30);
    d.Pause();
    EXPECT_EQ(d.state(), DirectorState::Paused);
    engine.RunFrames(120);
    // 30 frames make 0.5 s; the 120 paused frames add nothing.
    EXPECT_NEAR(d.time(), 0.5f, 1e-3f);
    d.Play(); // resumes
    EXPECT_NEAR(d.time(), 0.5f, 1e-3f);
    engine.RunFrames(15);
    d.Play(); // playing again while playing starts over
    EXPECT_EQ(d.time(), 0.0f);
    d.Stop();
    d.Stop();
    // The restart raised no event and the second Stop found nothing to stop, so only the first
    // Stop counts.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(d.state(), DirectorState::Stopped);
}

TEST_F(PlayableDirectorTest, DeactivatingTheObjectStopsIt) {
    PlayableDirector& d = Make(5.0f);
    d.Play();
    engine.Step();
    d.gameObject().SetActive(false);
    EXPECT_EQ(d.state(), DirectorState::Stopped);
    EXPECT_EQ(stops, 1);
    d.Play(); // reported, nothing plays
    EXPECT_EQ(d.state(), DirectorState::Stopped);
}

TEST_F(PlayableDirectorTest, WrapModesAtTheEnd) {
    PlayableDirector& hold = Make(0.5f);
    hold.extrapolationMode = DirectorWrapMode::Hold;
    PlayableDirector& loop = Make(0.5f);
    loop.extrapolationMode = DirectorWrapMode::Loop;
    hold.Play();
    loop.Play();
    engine.RunFrames(45); // 0.75 s
    EXPECT_TRUE(hold.isPlaying());
    // Hold clamps exactly to the duration and keeps playing, while Loop wraps to 0.75 - 0.5 =
    // 0.25. Neither raises stopped.
    EXPECT_EQ(hold.time(), 0.5f);
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_NEAR(loop.time(), 0.25f, 1e-3f);
    EXPECT_EQ(stops, 0);
}

TEST_F(PlayableDirectorTest, PlayOnAwakeAndManualMode) {
    // Made without the helper, so it has no listener and cannot add to the count checked at the
    // end.
    PlayableDirector& awake = GameObject::Create("Intro").AddComponent<PlayableDirector>();
    awake.duration = 1.0f;
    engine.Step();
    EXPECT_TRUE(awake.isPlaying());

    PlayableDirector& manual = Make(1.0f);
    manual.timeUpdateMode = DirectorUpdateMode::Manual;
    manual.Play();
    // Two seconds of frames must not move a manual director, although its duration is 1 s.
    engine.RunFrames(120);
    EXPECT_TRUE(manual.isPlaying());
    manual.Evaluate(0.4f);
    EXPECT_NEAR(manual.time(), 0.4f, 1e-6f);
    // Evaluate adds to the current time: 0.4 + 0.6 reaches the 1 s duration and ends playback.
    manual.Evaluate(0.6f);
    EXPECT_FALSE(manual.isPlaying());
    EXPECT_EQ(stops, 1);
}

} // namespace

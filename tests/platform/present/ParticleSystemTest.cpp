// Particle systems: the play state over game time, children, emission counts.

#include "platform/present/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks when particle systems play, pause and stop, how these calls reach child systems, and how
// the particle count behaves. Playback time advances with scaled game time during engine steps,
// whereas Play, Stop and Emit take effect at once and are checked without stepping. The count can
// be tested on a system that was never played.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem& Make(bool playOnAwake, GameObject* parent = nullptr) {
        GameObject& go = GameObject::Create("FX", parent ? &parent->transform() : nullptr);
        ParticleSystem& ps = go.AddComponent<ParticleSystem>();
        // Set before any step, because playOnAwake takes effect at the first one.
        ps.playOnAwake = playOnAwake;
        return ps;
    }

    Engine engine;
};

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsAfterItsDurationOfGameTime) {
    struct Case {
        const char* what;
        float timeScale;
        int framesToStop; // at 60 frames a second
    };
    const Case cases[] = {
        {"normal speed", 1.0f, 60},
        {"double speed", 2.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::timeScale = c.timeScale;
        ParticleSystem& ps = Make(false);
        ps.loop = false;
        ps.duration = 1.0f;
        ps.Play();
        EXPECT_TRUE(ps.isPlaying());
        // Two frames short of the end, then three more: the stop must fall between frames 58 and
        // 61 at normal speed, or 28 and 31 at double speed.
        engine.RunFrames(c.framesToStop - 2);
        EXPECT_TRUE(ps.isPlaying());
        engine.RunFrames(3);
        EXPECT_TRUE(ps.isStopped());
        EXPECT_EQ(ps.time(), 0.0f);
    }
    // The last row leaves the global scale at 2, which would speed up later tests.
    Time::timeScale = 1.0f;
}

TEST_F(ParticleSystemTest, LoopingAndPausedSystemsKeepTheirState) {
    ParticleSystem& looping = Make(false);
    looping.loop = true;
    looping.duration = 0.5f;
    looping.Play();
    ParticleSystem& paused = Make(false);
    paused.loop = false;
    paused.duration = 0.5f;
    paused.Play();
    // 15 frames are 0.25 s, half of the duration, which is the position the pause must keep.
    engine.RunFrames(15);
    paused.Pause();
    engine.RunFrames(120);
    EXPECT_TRUE(looping.isPlaying());
    // 135 frames are 2.25 s, so the 0.5 s loop has wrapped four times.
    EXPECT_LT(looping.time(), 0.5f);
    EXPECT_TRUE(paused.isPaused());
    paused.Play(); // resumes where it was
    EXPECT_NEAR(paused.time(), 0.25f, 1e-3f);
    // 15 frames remain after resuming; 20 leave a margin.
    engine.RunFrames(20);
    EXPECT_TRUE(paused.isStopped());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAtTheFirstRunAndAgainOnReactivation) {
    ParticleSystem& ps = Make(true);
    EXPECT_TRUE(ps.isStopped());
    engine.Step();
    EXPECT_TRUE(ps.isPlaying());
    ps.gameObject().SetActive(false);
    EXPECT_TRUE(ps.isStopped());
    ps.Play(); // an inactive system cannot play
    EXPECT_TRUE(ps.isStopped());
    ps.gameObject().SetActive(true);
    // Unlike the first start, which waited for a step, reactivation plays immediately.
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ChildrenFollowUnlessAskedNotTo) {
    ParticleSystem& root = Make(false);
    ParticleSystem& child = Make(false, &root.gameObject());
    ParticleSystem& hidden = Make(false, &root.gameObject());
    // Hidden before the parent plays, so that Play has to pass over it.
    hidden.gameObject().SetActive(false);

    root.Play();
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(hidden.isStopped());
    root.Stop(false);
    EXPECT_TRUE(root.isStopped());
    EXPECT_TRUE(child.isPlaying());
    // The root has already stopped, yet the call must still reach the child that was left playing.
    root.Stop();
    EXPECT_TRUE(child.isStopped());
}

TEST_F(ParticleSystemTest, EmitCountsUpToTheCapAndClearEmpties) {
    ParticleSystem& ps = Make(false);
    ps.maxParticles = 10;
    ps.Emit(4);
    // Zero and negative counts change nothing, so the total stays 4.
    ps.Emit(0);
    ps.Emit(-3);
    EXPECT_EQ(ps.particleCount(), 4);
    // 4 + 20 exceeds the cap and is cut to 10 rather than refused.
    ps.Emit(20);
    EXPECT_EQ(ps.particleCount(), 10);
    // Stopping and clearing are separate: with the second argument false the particles stay.
    ps.Stop(true, false);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Stop(true, true);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Emit(2);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
}

} // namespace

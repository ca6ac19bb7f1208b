// Video players: preparing on real time, playing to the loop point.

#include "platform/present/VideoPlayer.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Engine, counters and listeners live in the fixture, so a test makes players with Make and moves
// time on with engine.RunFrames. The figures below imply frames of 1/60 s, since 150 of them stand
// for 2.5 s.
class VideoPlayerTest : public ::testing::Test {
protected:
    // timeScale is static: the zero set by the paused test would otherwise carry over into the
    // next one.
    void TearDown() override { Time::timeScale = 1.0f; }
    // Players made in one test add to the same two counters, because the listeners capture the
    // fixture and not the player.
    VideoPlayer& Make(float length) {
        VideoPlayer& v = GameObject::Create("Preview").AddComponent<VideoPlayer>();
        v.clip = "gems_pack";
        v.clipLength = length;
        v.prepareCompleted.AddListener([this] { ++prepared; });
        v.loopPointReached.AddListener([this] { ++loopPoints; });
        return v;
    }

    int prepared = 0;
    int loopPoints = 0;
    Engine engine;
};

TEST_F(VideoPlayerTest, PrepareTakesItsRealTimeEvenWhileTheGameIsPaused) {
    VideoPlayer& v = Make(1.0f);
    v.prepareSeconds = 0.1f;
    Time::timeScale = 0.0f;
    v.Prepare();
    EXPECT_TRUE(v.isPreparing());
    // Five frames are about 0.083 s, short of the 0.1 s needed; two more bring it to about 0.117
    // s.
    engine.RunFrames(5);
    EXPECT_FALSE(v.isPrepared());
    engine.RunFrames(2);
    EXPECT_TRUE(v.isPrepared());
    EXPECT_EQ(prepared, 1);
    v.Prepare(); // already prepared
    engine.RunFrames(10);
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, PlayPreparesFirstAndReachesTheLoopPoint) {
    struct Case {
        const char* what;
        bool looping;
        int loopPointsAfter; // after 2.5 s of play of a 1 s clip
        bool playingAfter;
    };
    const Case cases[] = {{"once", false, 1, false}, {"looping", true, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The looping case has to stay last: its player is still running at the end and would add
        // to the shared count.
        prepared = loopPoints = 0;
        VideoPlayer& v = Make(1.0f);
        v.isLooping = c.looping;
        v.Play();
        EXPECT_FALSE(v.isPlaying());
        engine.RunFrames(7); // 0.1 s of preparing, then playback
        EXPECT_EQ(prepared, 1);
        EXPECT_TRUE(v.isPlaying());
        engine.RunFrames(150);
        EXPECT_EQ(loopPoints, c.loopPointsAfter);
        EXPECT_EQ(v.isPlaying(), c.playingAfter);
    }
}

TEST_F(VideoPlayerTest, StopDropsThePreparedClipAndAMissingClipIsReported) {
    VideoPlayer& v = Make(1.0f);
    v.Play();
    // Twenty frames are about 0.33 s, past preparing but before the 1 s end, so Stop meets a
    // player in mid-clip.
    engine.RunFrames(20);
    v.Stop();
    EXPECT_FALSE(v.isPlaying());
    EXPECT_FALSE(v.isPrepared());
    EXPECT_EQ(v.time(), 0.0f);

    VideoPlayer& empty = Make(1.0f);
    empty.clip.clear();
    LogCapture log;
    empty.Play();
    EXPECT_TRUE(log.Contains("VideoPlayer on 'Preview': no clip to play"));
    engine.RunFrames(20);
    EXPECT_EQ(prepared, 1); // only the first player ever prepared
}

} // namespace

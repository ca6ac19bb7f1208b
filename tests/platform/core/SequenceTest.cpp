/*
 * Tests sequences (coroutines that wait on time, frames or conditions) and delayed calls, both
 * started on a behaviour. A test starts one of the runner's sequences or an Invoke, advances the
 * engine by a known number of frames, and then reads the counters the runner kept. Because a
 * sequence advances to its next wait and stops there, the step counter tells which wait it has
 * passed. Time::timeScale is switched between 0 and 1 to tell game time from real time.
 */
#include "tests/platform/core/Recorder.h"

#include "platform/time/Sequence.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Runs the sequence a test picks and records how far it got.
class Runner : public Behaviour {
public:
    int step = 0;
    // Starts at -1, as does the frame below, because 0 is a valid time and would look like a real
    // resume.
    float resumedAt = -1.0f;
    int resumedFrame = -1;
    bool flag = false;
    int calls = 0;
    int* tally = nullptr; // counts calls outside the component, so they stay visible after it is gone

    Sequence WaitGame(float s) {
        co_await Seconds(s);
        step = 1;
        resumedAt = Time::time;
    }
    Sequence WaitReal(float s) {
        co_await RealSeconds(s);
        step = 1;
        resumedAt = Time::realtimeSinceStartup;
    }
    Sequence WaitFrame() {
        step = 1;
        co_await NextFrame();
        step = 2;
        resumedFrame = Time::frameCount;
    }
    // A member function rather than the bare field, since Until is given an object and a pointer
    // to a member to call.
    bool Flag() const { return flag; }
    Sequence WaitFlag() {
        co_await Until(this, &Runner::Flag);
        step = 1;
    }
    Sequence Inner(int n) {
        for (int i = 0; i < n; ++i)
            co_await NextFrame();
        step += 10;
    }
    // With n = 2 the inner sequence adds 10 when it ends and this one then adds 1, so a finished
    // run leaves step at 11.
    Sequence Outer() {
        co_await Inner(2);
        step += 1;
    }
    // Has no end of its own, so it stops counting only when something outside stops it.
    Sequence Forever() {
        while (true) {
            ++step;
            co_await NextFrame();
        }
    }
    void Tick() {
        ++calls;
        if (tally) ++*tally;
    }
};

class Sequences : public ::testing::Test {
protected:
    void SetUp() override { enginetest::RegisterTestTypes(); }
    Engine engine;
    // Members are built in declaration order, so this must stay below `engine`: the object is
    // created once the engine exists.
    Runner& runner = GameObject::Create("runner").AddComponent<Runner>();
};

TEST_F(Sequences, GameTimeWaitHoldsWhileTimeScaleIsZero) {
    runner.StartCoroutine(runner.WaitGame(0.5f));
    Time::timeScale = 0.0f;
    engine.RunFrames(120);
    EXPECT_EQ(runner.step, 0);
    Time::timeScale = 1.0f;
    // At 1/60 s a frame, 29 frames make about 0.483 s, just short of the wait, and two more make
    // about 0.517 s. The 120 frames spent at scale zero must add nothing. Testing either side of
    // frame 30 leaves room for rounding in the summed float time.
    engine.RunFrames(29);
    EXPECT_EQ(runner.step, 0);
    engine.RunFrames(2);
    EXPECT_EQ(runner.step, 1);
    EXPECT_NEAR(runner.resumedAt, 0.5f, 1.0f / 60.0f + 1e-4f);
}

TEST_F(Sequences, RealTimeWaitRunsDuringAPause) {
    runner.StartCoroutine(runner.WaitReal(0.5f));
    Time::timeScale = 0.0f;
    // 31 frames are about 0.517 s of real time, enough for the 0.5 s wait although game time stays
    // at exactly 0.
    engine.RunFrames(31);
    EXPECT_EQ(runner.step, 1);
    EXPECT_EQ(Time::time, 0.0f);
}

TEST_F(Sequences, FrameWaitResumesOnTheNextFrame) {
    engine.Step(1 / 60.f);
    int startFrame = Time::frameCount;
    runner.StartCoroutine(runner.WaitFrame());
    EXPECT_EQ(runner.step, 1) << "runs at once up to its first wait";
    engine.Step(1 / 60.f);
    EXPECT_EQ(runner.step, 2);
    EXPECT_EQ(runner.resumedFrame, startFrame + 1);
}

TEST_F(Sequences, UntilIsTestedEachFrame) {
    runner.StartCoroutine(runner.WaitFlag());
    engine.RunFrames(5);
    EXPECT_EQ(runner.step, 0);
    // The condition is looked at again when a frame runs, so setting the flag needs one more step
    // before the sequence goes on.
    runner.flag = true;
    engine.Step(1 / 60.f);
    EXPECT_EQ(runner.step, 1);
}

TEST_F(Sequences, NestedSequenceRunsToItsEndBeforeTheCallerGoesOn) {
    runner.StartCoroutine(runner.Outer());
    // The first frame takes Inner from its first wait to its second. The next frame ends Inner,
    // and Outer goes on within that same frame, which gives 10 + 1 = 11.
    engine.Step(1 / 60.f);
    EXPECT_EQ(runner.step, 0);
    engine.Step(1 / 60.f);
    EXPECT_EQ(runner.step, 11);
}

TEST_F(Sequences, StopWithTheirObject) {
    struct Case {
        const char* name;
        void (*stop)(Runner&, SequenceId);
    };
    const Case cases[] = {
        {"deactivate", [](Runner& r, SequenceId) { r.gameObject().SetActive(false); }},
        {"destroy", [](Runner& r, SequenceId) { Object::Destroy(&r.gameObject()); }},
        {"StopCoroutine", [](Runner& r, SequenceId id) { r.StopCoroutine(id); }},
        {"StopAllCoroutines", [](Runner& r, SequenceId) { r.StopAllCoroutines(); }},
    };
    // Every way of stopping is run on its own object, so a case cannot inherit a stopped state
    // from the one before.
    for (const Case& c : cases) {
        Runner& r = GameObject::Create(c.name).AddComponent<Runner>();
        SequenceId id = r.StartCoroutine(r.Forever());
        engine.RunFrames(3);
        // Forever counts once when started and once in each of the three frames, so this is 4.
        int before = r.step;
        // After the destroy case `r` may no longer be used, so the checks below go through a Ref,
        // which tests false once its object is gone.
        Ref<Runner> ref(r);
        c.stop(r, id);
        engine.RunFrames(3);
        if (ref) {
            EXPECT_EQ(ref->step, before) << c.name;
            // Activating again matters for the first case: the sequence that ended with
            // deactivation must not resume with the object.
            ref->gameObject().SetActive(true);
            engine.RunFrames(2);
            EXPECT_EQ(ref->step, before) << c.name << ": a stopped sequence does not come back";
        }
    }
    // Covers the destroyed object as well, whose counters can no longer be read.
    EXPECT_EQ(engine.world().runningSequenceCount(), 0);
}

TEST_F(Sequences, StartingOnAnInactiveObjectIsRefused) {
    LogCapture log;
    runner.gameObject().SetActive(false);
    // The returned id tests false when the start is refused.
    EXPECT_FALSE(runner.StartCoroutine(runner.Forever()));
    EXPECT_TRUE(log.ContainsFragment("is inactive"));
}

TEST_F(Sequences, DelayedCallFiresWhileTheObjectIsInactive) {
    runner.Invoke(&Runner::Tick, 0.25f);
    runner.gameObject().SetActive(false);
    // 14 frames are about 0.233 s, before the 0.25 s delay, and two more reach about 0.267 s.
    // Unlike a sequence, the pending call outlives deactivation.
    engine.RunFrames(14);
    EXPECT_EQ(runner.calls, 0);
    EXPECT_TRUE(runner.IsInvoking(&Runner::Tick));
    engine.RunFrames(2);
    EXPECT_EQ(runner.calls, 1);
    EXPECT_FALSE(runner.IsInvoking(&Runner::Tick));
}

TEST_F(Sequences, DelayedCallsRunOnGameTimeAndCanBeCancelled) {
    runner.Invoke(&Runner::Tick, 0.1f);
    Time::timeScale = 0.0f;
    engine.RunFrames(30);
    EXPECT_EQ(runner.calls, 0);
    Time::timeScale = 1.0f;
    // The call is still pending here, because no game time passed during the 30 frames at scale
    // zero. The 30 frames that follow make 0.5 s, well past the delay, so a call left in place
    // would show.
    runner.CancelInvoke(&Runner::Tick);
    engine.RunFrames(30);
    EXPECT_EQ(runner.calls, 0);

    runner.InvokeRepeating(&Runner::Tick, 0.0f, 0.1f);
    engine.RunFrames(60); // one second
    // A call every 0.1 s from time 0 gives about 10, and the tolerance of 1 covers a call that
    // falls on either edge of the second.
    EXPECT_NEAR(runner.calls, 10, 1);
}

TEST_F(Sequences, DelayedCallEndsWithItsComponent) {
    int destroyedCalls = 0, aliveCalls = 0;
    Runner& alive = GameObject::Create("alive").AddComponent<Runner>();
    runner.tally = &destroyedCalls;
    alive.tally = &aliveCalls;
    runner.Invoke(&Runner::Tick, 0.1f);
    alive.Invoke(&Runner::Tick, 0.1f);
    // Destroyed while the 0.1 s call is pending. The second runner has the same delay and shows
    // that the 30 frames were long enough for it to fire.
    Object::Destroy(&runner.gameObject());
    engine.RunFrames(30);
    EXPECT_EQ(destroyedCalls, 0) << "a call reached a destroyed component";
    EXPECT_EQ(aliveCalls, 1) << "the same delay fired for the component still there";
}

} // namespace

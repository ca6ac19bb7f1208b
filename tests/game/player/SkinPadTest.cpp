// The skins window's pad: the player standing still on it opens the window once the timer
// exceeds loadTime, walking pauses the timer, and a second opening needs leaving the pad first.

#include "tests/game/player/SkinFixture.h"

#include "platform/input/InputInjector.h"
#include "platform/ui/Image.h"

using engine::InputInjector;
using engine::Vector3;
using skintest::SkinWorld;

namespace {

class SkinPad : public ::testing::Test {
protected:
    void TearDown() override { InputInjector::ClearAxes(); }

    static SkinTrigger& Pad(SkinWorld& w) { return w.Get<SkinTrigger>("pad"); }
    static bool Open(SkinWorld& w) { return w.Object("panel").activeSelf(); }
    static bool Ring(SkinWorld& w) { return w.player().playerCircle->activeSelf(); }
    static void StandOnPad(SkinWorld& w) {
        w.player().transform().SetPosition(Vector3(0, 0, 3));
        w.engine.Step(); // the contact starts
    }
    static void LeavePad(SkinWorld& w) {
        w.player().transform().SetPosition(Vector3(0, 0, -3));
        w.engine.Step();
    }
    // Steps until the pad's timer reaches `seconds` exactly (a sixteenth per step); false if not.
    static bool FillTo(SkinWorld& w, float seconds) {
        for (int i = 0; i < 40 && Pad(w).loadTimer < seconds; ++i)
            w.engine.Step();
        return Pad(w).loadTimer == seconds;
    }
};

} // namespace

TEST_F(SkinPad, StandingExactlyLoadTimeDoesNotOpenTheNextStepDoes) {
    SkinWorld w;
    w.avatar().Load();
    StandOnPad(w);
    ASSERT_TRUE(FillTo(w, 0.5f));
    EXPECT_FALSE(Open(w));
    EXPECT_FLOAT_EQ(w.Get<engine::Image>("fill").fillAmount(), 1.0f);
    EXPECT_FALSE(Ring(w)) << "the ground ring is hidden while the pad fills";
    w.engine.Step();
    EXPECT_TRUE(Open(w));
    EXPECT_TRUE(Pad(w).panelWasShown);
    EXPECT_EQ(Pad(w).loadTimer, 0.0f);
    EXPECT_TRUE(w.player().goProCamera->activeSelf());
}

TEST_F(SkinPad, MovingPausesTheTimer) {
    SkinWorld w;
    StandOnPad(w);
    ASSERT_TRUE(FillTo(w, 0.25f));
    // A deflection inside the dead zone: the player stays on the pad but counts as walking.
    InputInjector::SetAxis("Vertical", 0.05f);
    w.engine.RunFrames(20);
    EXPECT_EQ(Pad(w).loadTimer, 0.25f);
    EXPECT_FALSE(Open(w));
    InputInjector::SetAxis("Vertical", 0.0f);
    w.engine.RunFrames(5);
    EXPECT_TRUE(Open(w)) << "the timer goes on from where it stood";
}

TEST_F(SkinPad, ASecondOpeningOnlyAfterLeaving) {
    SkinWorld w;
    StandOnPad(w);
    w.engine.RunFrames(10);
    ASSERT_TRUE(Open(w));
    w.window()._CloseSkinSelector();
    w.engine.RunFrames(30);
    EXPECT_FALSE(Open(w)) << "still on the pad: not again";
    EXPECT_EQ(Pad(w).loadTimer, 0.0f);

    LeavePad(w);
    EXPECT_TRUE(Ring(w));
    EXPECT_FALSE(Pad(w).panelWasShown);
    EXPECT_EQ(w.Get<engine::Image>("fill").fillAmount(), 0.0f);

    StandOnPad(w);
    w.engine.RunFrames(10);
    EXPECT_TRUE(Open(w));
}

TEST_F(SkinPad, LeavingMidwayEmptiesTheFillAndDisablingClearsTheTimer) {
    SkinWorld w;
    StandOnPad(w);
    ASSERT_TRUE(FillTo(w, 0.25f));
    LeavePad(w);
    EXPECT_EQ(Pad(w).loadTimer, 0.0f);
    EXPECT_TRUE(Ring(w));
    StandOnPad(w);
    ASSERT_TRUE(FillTo(w, 0.25f));
    Pad(w).SetEnabled(false);
    EXPECT_EQ(Pad(w).loadTimer, 0.0f);
    EXPECT_FALSE(Pad(w).panelWasShown);
}

// Keys, axes, mouse and touches as the game reads them frame by frame.

#include "platform/input/Input.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"
#include "platform/input/InputTypes.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/level/TypeRegistry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// The three answers are kept apart because they do not follow from one another: after a tap inside
// one frame, down and up are both true while held is false.
struct KeyFrame {
    bool held, down, up;
};

KeyFrame Read(KeyCode key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}

// Each test gets a new engine, and with it an input state with nothing pressed.
class InputTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(InputTest, KeyDownAndUpLastOneFrameHeldInBetween) {
    InputInjector::PressKey(KeyCode::W);
    EXPECT_FALSE(Input::GetKey(KeyCode::W)); // takes effect with the next frame
    // For each row `before` injects its events, one frame runs, and the key is read. Rows build on
    // one another, so the key stays held from the first until the release in the fourth.
    const struct {
        void (*before)();
        KeyFrame expected;
    } frames[] = {
        {[] {}, {true, true, false}},
        {[] {}, {true, false, false}},
        {[] { InputInjector::PressKey(KeyCode::W); }, {true, false, false}}, // pressing a held key again
        {[] { InputInjector::ReleaseKey(KeyCode::W); }, {false, false, true}},
        {[] {}, {false, false, false}},
        {[] { InputInjector::TapKey(KeyCode::W); }, {false, true, true}}, // down and up within one frame
        {[] {}, {false, false, false}},
    };
    int frame = 0;
    for (const auto& f : frames) {
        SCOPED_TRACE(frame++);
        f.before();
        engine.Step();
        const KeyFrame got = Read(KeyCode::W);
        EXPECT_EQ(got.held, f.expected.held);
        EXPECT_EQ(got.down, f.expected.down);
        EXPECT_EQ(got.up, f.expected.up);
    }
}

TEST_F(InputTest, MouseButtonsAreKeysToo) {
    InputInjector::PressMouseButton(2);
    engine.Step();
    // Button 2 and KeyCode::Mouse2 are one state seen through two calls, so it counts for
    // anyKeyDown as well.
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse2));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetMouseButton(0));
    // An index with no pressed button behind it reads as false.
    EXPECT_FALSE(Input::GetMouseButton(7));
    InputInjector::ReleaseMouseButton(2);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(2));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, KeyAxesRawAndSmoothed) {
    InputInjector::PressKey(KeyCode::D);
    InputInjector::PressKey(KeyCode::UpArrow);
    engine.Step(0.1f);
    // The raw axis jumps to its target at once, while the smoothed one moves towards it at 3 units
    // a second, here 3 * 0.1 = 0.3.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f); // 3 units a second
    // Another 0.3 s would add 0.9 and give 1.2, but the value stops at the target of 1.
    engine.Step(0.3f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Reversing snaps through zero; both directions held cancel out.
    InputInjector::PressKey(KeyCode::LeftArrow);
    // Both changes take effect in the same frame. The smoothed value drops from 1 to 0 first and
    // then moves 0.3 the other way. Without the snap it would still be at 0.7.
    InputInjector::ReleaseKey(KeyCode::D);
    engine.Step(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
    // D and LeftArrow are now held together, so the target is 0 and the value climbs back from
    // -0.3 by 0.3.
    InputInjector::PressKey(KeyCode::D);
    engine.Step(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5f);

    // Let go: the smoothed value falls back at the same rate.
    InputInjector::ReleaseKey(KeyCode::UpArrow);
    engine.Step(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    // The vertical axis had reached 1 while UpArrow was held, and 0.1 s after the release it has
    // lost 0.3. It does not snap, since letting go is not a reversal.
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.7f, 1e-5f);
}

TEST_F(InputTest, InjectedAxesWinOverJoystickWhichWinsOverKeys) {
    InputInjector::PressKey(KeyCode::A);
    engine.Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // Takes effect without a frame in between, and the smoothed axis returns the stick's value as
    // it is.
    VirtualJoystick::SetInput({0.6f, 0.0f});
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.6f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.6f);
    InputInjector::SetAxis("Horizontal", 0.25f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.25f);
    // With both overrides gone, the A key, held all along, decides the axis again.
    InputInjector::ClearAxis("Horizontal");
    VirtualJoystick::Release();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);

    InputInjector::SetAxis("Fire1", 1.0f); // any name may be injected
    EXPECT_EQ(Input::GetAxis("Fire1"), 1.0f);
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    // The repeated read is deliberate: it must return 0 again without adding a second log line.
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(log.Count("Input axis 'Jump' is not set up"), 1); // reported once
}

TEST_F(InputTest, MouseMovementAndScrollPerFrame) {
    InputInjector::SetMousePosition({100, 100}); // where the pointer starts: no movement
    engine.Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // 30 right and 20 down from (100, 100). The mouse axes scale movement by 0.1, giving 3 and -2.
    InputInjector::SetMousePosition({130, 80});
    InputInjector::Scroll(1.0f);
    InputInjector::Scroll(2.0f);
    engine.Step();
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), -2.0f, 1e-5f);
    // Two scrolls within a frame add up to 3. The axis scales that by 0.1, while mouseScrollDelta
    // reports the unscaled sum.
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.3f, 1e-5f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 80, 0));
    // Nothing is injected before this frame, so movement and scroll fall back to zero instead of
    // repeating.
    engine.Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, TouchPhasesFrameByFrame) {
    // One frame of the touch script: what is injected before it, and the full list of touches
    // expected after it, in order.
    struct Step {
        void (*before)();
        std::vector<Touch> expected;
    };
    const Step steps[] = {
        {[] {
             InputInjector::BeginTouch(7, {10, 20});
         },
         {{7, {10, 20}, {0, 0}, TouchPhase::Began}}},
        {[] {}, {{7, {10, 20}, {0, 0}, TouchPhase::Stationary}}},
        {[] {
             // Moves within a frame are merged. The last position counts, and the delta runs from
             // the previous frame's position: (18, 26) - (10, 20) = (8, 6).
             InputInjector::MoveTouch(7, {15, 20});
             InputInjector::MoveTouch(7, {18, 26});
             InputInjector::BeginTouch(8, {500, 500});
         },
         {{7, {18, 26}, {8, 6}, TouchPhase::Moved}, {8, {500, 500}, {0, 0}, TouchPhase::Began}}},
        {[] {
             // An ended or cancelled touch is still listed for one frame with its last position
             // and no movement, and is gone in the next.
             InputInjector::EndTouch(7);
             InputInjector::CancelTouch(8);
         },
         {{7, {18, 26}, {0, 0}, TouchPhase::Ended}, {8, {500, 500}, {0, 0}, TouchPhase::Canceled}}},
        {[] {}, {}},
        // A tap inside one frame still shows Began, then Ended.
        {[] {
             InputInjector::BeginTouch(1, {5, 5});
             // The end arrives in the same frame as the start and is held back by one frame, so a
             // reader that looks once a frame sees both phases.
             InputInjector::EndTouch(1);
         },
         {{1, {5, 5}, {0, 0}, TouchPhase::Began}}},
        {[] {}, {{1, {5, 5}, {0, 0}, TouchPhase::Ended}}},
        {[] {}, {}},
    };
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(frame++);
        s.before();
        engine.Step();
        // Stops the test on a wrong count, since the loop below uses the same index for the
        // expected list.
        ASSERT_EQ(Input::touchCount(), static_cast<int>(s.expected.size()));
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            EXPECT_EQ(t.fingerId, s.expected[i].fingerId);
            EXPECT_EQ(t.position, s.expected[i].position);
            EXPECT_EQ(t.deltaPosition, s.expected[i].deltaPosition);
            EXPECT_EQ(t.phase, s.expected[i].phase);
        }
    }
}

TEST_F(InputTest, WrongTouchCallsAndIndexesAreReported) {
    LogCapture log;
    // Finger 3 was not down, so moving and ending it bring one warning each. The third comes from
    // the second BeginTouch for finger 4, which is ignored, so the touch stays at (0, 0).
    InputInjector::MoveTouch(3, {1, 1});
    InputInjector::EndTouch(3);
    InputInjector::BeginTouch(4, {0, 0});
    InputInjector::BeginTouch(4, {9, 9});
    engine.Step();
    EXPECT_EQ(log.CountOfType(LogType::Warning), 3);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0));
    // An index past the end is logged and yields a default touch with finger id 0. That is also a
    // valid finger id, so a caller has to compare with touchCount instead.
    const Touch none = Input::GetTouch(1);
    EXPECT_EQ(none.fingerId, 0);
    EXPECT_TRUE(log.Contains("Input.GetTouch: index 1 is out of bounds (1 touches)"));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
    InputInjector::PressKey(KeyCode::LeftShift);
    InputInjector::BeginTouch(0, {1, 1});
    InputInjector::SetAxis("Vertical", 1.0f);
    VirtualJoystick::SetInput({1, 0});
    engine.Step();
    // Works like real releases: the next frame reports the key as up and the touch as Canceled, so
    // code that tracks either gets its closing event.
    InputInjector::ReleaseAll();
    engine.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FALSE(VirtualJoystick::isHeld());
}

TEST_F(InputTest, PointerOverUIIsAFlagTheUILayerSets) {
    EXPECT_FALSE(Input::IsPointerOverUI());
    Input::SetPointerOverUI(true);
    EXPECT_TRUE(Input::IsPointerOverUI(0));
    // The flag is not a per-frame event. It holds across frames until it is set again.
    engine.Step();
    EXPECT_TRUE(Input::IsPointerOverUI());
}

TEST(InputLifetime, EachEngineStartsWithNothingPressedAndNoEngineReadsNeutral) {
    {
        // The inner scope ends this engine with Space still pressed, before the reads that follow.
        Engine first;
        InputInjector::PressKey(KeyCode::Space);
        first.Step();
        EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    }
    // With no engine alive, reads give neutral values: no key held and no touches.
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
    Engine second;
    // A frame has to run, because injected presses take effect with a frame and a leftover one
    // would show only now.
    second.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(InputTypes, KeyNamesAreRegistered) {
    // Fills the registry that FindEnum searches, so it has to come first.
    RegisterInputTypes();
    const EnumInfo* keys = TypeRegistry::FindEnum("KeyCode");
    ASSERT_NE(keys, nullptr);
    struct Case {
        const char* name;
        KeyCode key;
    };
    const Case cases[] = {{"Alpha0", KeyCode::Alpha0}, {"Z", KeyCode::Z},
                          {"F12", KeyCode::F12},       {"Escape", KeyCode::Escape},
                          {"Mouse1", KeyCode::Mouse1}, {"LeftShift", KeyCode::LeftShift}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Find returns a pointer that is null for an unknown name, so it is checked before it is
        // read.
        const int32_t* value = keys->Find(c.name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, static_cast<int32_t>(c.key));
    }
}

} // namespace

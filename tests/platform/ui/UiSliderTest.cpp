// Sliders keep their value in range (rounded with wholeNumbers) and report each actual change
// once, whether code or the pointer moves them.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace engine;
using uitest::RectJson;
using uitest::UiCounter;

namespace {

// A 400 x 40 slider at the centre of the screen (440..840 across) whose fill area spans it; its
// onValueChanged passes the value to the counter.
std::string SliderJson(const std::string& sliderFields) {
    // The caller's members are pasted between two others, so they must not be empty or end in a
    // comma. The dynamic call hands the event's own value to _TakeFloat, which lets tests see what
    // was reported. The fill has a zero sizeDelta, so its size comes from its anchors alone, and
    // these the slider moves.
    return uitest::CanvasJson() + "," +
           RectJson(
               "slider", "canvas", R"("sizeDelta": [400, 40])",
               R"({"type": "Image"}, {"type": "Slider", "fields": {"fillRect": {"$ref": "fill"}, )" +
                   sliderFields +
                   R"(, "onValueChanged": [{"target": "counter", "component": "UiCounter", "method": "_TakeFloat", "dynamic": true}]}})") +
           "," +
           RectJson("area", "slider", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])") +
           "," + RectJson("fill", "area", R"("sizeDelta": [0, 0])", R"({"type": "Image"})") + "," +
           R"({"id": "counter", "components": [{"type": "UiCounter"}]})";
}

// The setters a step can call. Each may change the value: directly, by moving a limit past it or
// by rounding it.
enum class Op { Set, SetSilently, SetMax, SetMin, SetWhole };

struct Step {
    Op op;
    // Read according to op: a value, a limit or, for SetWhole, a flag where anything but 0 means
    // on.
    float arg;
    float value; // expected afterwards
    // False is checked as well: neither the wired call nor the listener may run in that step.
    bool raised; // expected event
};

struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    // All steps act on one slider, so each starts from the value the previous one left. Reordering
    // them changes what is expected.
    std::vector<Step> steps;
    friend void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }
};

class UiSlider : public uitest::UiTest {};

class UiSliderValue : public uitest::UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(UiSliderValue, ClampsRoundsAndReportsChanges) {
    const SliderCase& c = GetParam();
    // to_string writes floats with six decimals, such as 10.000000, which is valid JSON.
    Load(SliderJson(R"("minValue": )" + std::to_string(c.min) + R"(, "maxValue": )" + std::to_string(c.max) +
                    R"(, "wholeNumbers": )" + (c.whole ? "true" : "false")));
    Slider& slider = Get<Slider>("slider");
    UiCounter& counter = Get<UiCounter>("counter");
    // A running total and not a count per step, so an event raised twice or left out shows up at
    // the step that caused it.
    size_t events = 0;
    int listened = 0;
    // Added after loading, so it hears only the steps. The wired counter is there from the start,
    // and comparing it with the same total also shows that loading raised nothing.
    slider.onValueChanged.AddListener([&](float) { ++listened; });
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        switch (s.op) {
        case Op::Set:
            slider.SetValue(s.arg);
            break;
        case Op::SetSilently:
            slider.SetValueWithoutNotify(s.arg);
            break;
        case Op::SetMax:
            slider.SetMaxValue(s.arg);
            break;
        case Op::SetMin:
            slider.SetMinValue(s.arg);
            break;
        case Op::SetWhole:
            slider.SetWholeNumbers(s.arg != 0.0f);
            break;
        }
        EXPECT_FLOAT_EQ(slider.value(), s.value) << "step " << i;
        if (s.raised) {
            ++events;
            // An ASSERT, because back() on an empty vector is undefined.
            ASSERT_EQ(counter.floats.size(), events) << "step " << i;
            EXPECT_FLOAT_EQ(counter.floats.back(), s.value)
                << "the wired call gets the new value, step " << i;
        }
        // Outside the if so that quiet steps are checked too, where the total has not moved.
        EXPECT_EQ(counter.floats.size(), events) << "step " << i;
        EXPECT_EQ(listened, static_cast<int>(events)) << "step " << i;
    }
}

// What counts is the value after clamping and rounding. At 10, setting 15 gives 10 again and
// raises nothing; at 2, setting 2.5 rounds to the even 2 and is quiet, while 3.5 goes to 4. A
// limit acts once: SetMax 5 pulls 8 down to 5, and raising it to 20 does not bring the 8 back.
// SetMin 6 then lifts 5 to 6 and reports it. A silent set stores the value, so setting the same
// 0.5 again is no change.
INSTANTIATE_TEST_SUITE_P(Ui, UiSliderValue,
                         ::testing::Values(SliderCase{"Clamps",
                                                      0,
                                                      10,
                                                      false,
                                                      {{Op::Set, 5, 5, true},
                                                       {Op::Set, 5, 5, false},
                                                       {Op::Set, 12, 10, true},
                                                       {Op::Set, 15, 10, false},
                                                       {Op::Set, -3, 0, true},
                                                       {Op::Set, 2.25f, 2.25f, true}}},
                                           SliderCase{"WholeNumbersRoundHalvesToEven",
                                                      0,
                                                      10,
                                                      true,
                                                      {{Op::Set, 2.4f, 2, true},
                                                       {Op::Set, 2.5f, 2, false},
                                                       {Op::Set, 3.5f, 4, true},
                                                       {Op::Set, 2.6f, 3, true},
                                                       {Op::Set, 10.4f, 10, true}}},
                                           SliderCase{"WithoutNotifyChangesQuietly",
                                                      0,
                                                      1,
                                                      false,
                                                      {{Op::SetSilently, 0.5f, 0.5f, false},
                                                       {Op::Set, 0.5f, 0.5f, false},
                                                       {Op::Set, 0.75f, 0.75f, true}}},
                                           SliderCase{"RangeChangesReclamp",
                                                      0,
                                                      10,
                                                      false,
                                                      {{Op::Set, 8, 8, true},
                                                       {Op::SetMax, 5, 5, true},
                                                       {Op::SetMax, 20, 5, false},
                                                       {Op::SetMin, 6, 6, true}}},
                                           SliderCase{"TurningOnWholeNumbersRounds",
                                                      1,
                                                      5,
                                                      false,
                                                      {{Op::Set, 3.7f, 3.7f, true},
                                                       {Op::SetWhole, 1, 4, true},
                                                       {Op::Set, 4.2f, 4, false}}}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UiSlider, LevelValueIsBroughtIntoRangeQuietly) {
    // The value breaks both rules at once: 7.6 is not whole and lies above the maximum, and it
    // ends at 5.
    Load(SliderJson(R"("minValue": 1, "maxValue": 5, "wholeNumbers": true, "value": 7.6)"));
    Slider& slider = Get<Slider>("slider");
    EXPECT_FLOAT_EQ(slider.value(), 5.0f);
    EXPECT_TRUE(Get<UiCounter>("counter").floats.empty());
    // (5 - 1) / (5 - 1) = 1: the position within the range, not the value over the maximum.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
}

TEST_F(UiSlider, RefusesNotANumber) {
    Load(SliderJson(R"("minValue": 0, "maxValue": 1, "value": 0.5)"));
    Slider& slider = Get<Slider>("slider");
    // Created after Load so that the warning counted below can only come from SetValue.
    LogCapture log;
    // NaN fails ordered comparisons and differs even from itself, so it could slip through a clamp
    // and look like a change every time. The old value has to stay.
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_EQ(log.CountOfType(LogType::Warning), 1);
    EXPECT_TRUE(Get<UiCounter>("counter").floats.empty());
}

TEST_F(UiSlider, FollowsThePointerAndShowsTheFill) {
    Load(SliderJson(R"("minValue": 0, "maxValue": 8, "wholeNumbers": true, "value": 0)"));
    // Lays the slider out before pointer positions are turned into values.
    engine.Step();
    Slider& slider = Get<Slider>("slider");
    EventSystem& es = EventSystem::Of();

    // (540 - 440) / 400 = 0.25, times 8 is 2. The press alone sets the value, before any movement.
    es.PointerDown(Vector2(540, 360)); // a quarter along
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    es.PointerMove(Vector2(541, 360)); // sliders drag at once, without the click threshold
    // 300 of 400 pixels is 0.75, which gives 6. The move before it, to 541, works out at 2.02,
    // rounds to 2 and raises nothing.
    es.PointerMove(Vector2(740, 360));
    EXPECT_FLOAT_EQ(slider.value(), 6.0f);
    es.PointerMove(Vector2(2000, 360)); // past the end
    es.PointerUp(Vector2(2000, 360));
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
    // Exactly three reports: the one-pixel move and the release add none.
    EXPECT_EQ(Get<UiCounter>("counter").floats, (std::vector<float>{2, 6, 8}));

    slider.SetValue(4);
    // The fill's rectangle is read only after a frame has run. 4 of 8 is half of 400, so it covers
    // 440..640.
    engine.Step();
    EXPECT_TRUE(uitest::RectNear(Rt("fill").ScreenRect(), Rect(440, 340, 200, 40)))
        << "half the slider is filled";

    slider.interactable = false;
    // If accepted, this click would give 360 / 400 * 8 = 7.2, rounded to 7, so an unchanged 4
    // shows that it was ignored.
    es.Click(Vector2(800, 360));
    EXPECT_FLOAT_EQ(slider.value(), 4.0f) << "a slider that is not interactable ignores the pointer";
}

TEST_F(UiSlider, FilledImageShowsTheValueAsItsFill) {
    Load(SliderJson(R"("minValue": 0, "maxValue": 10, "value": 0)"));
    Image& fill = Get<Image>("fill");
    // Set before the value changes, because the slider picks between moving the anchors and
    // setting fillAmount by the image's type.
    fill.type = Image::Type::Filled;
    Get<Slider>("slider").SetValue(3);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.3f);
    // The level gives the fill no anchors, so the slider itself must have set this one to the full
    // (1, 1) and not to 0.3 across.
    EXPECT_EQ(Rt("fill").anchorMax, Vector2::one) << "a filled image keeps its full rectangle";
}

} // namespace

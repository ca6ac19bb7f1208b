// The frame's layout pass skips canvases none of whose inputs changed, and the draw order kept
// between frames follows every change of the hierarchy. What a skipped pass leaves must be what a
// full pass would: each case checks that a forced rebuild moves nothing.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateSystem.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

#include <functional>

using namespace engine;
using uitest::CountingRow;
using uitest::RectJson;

namespace {

// A group whose fields the pass cannot read: its canvas is laid out every frame.
class OpaqueRow : public CountingRow {
public:
    bool AppendLayoutInputs(LayoutFingerprint&) const override { return false; }
};

class UiLayoutPass : public uitest::UiTest {
protected:
    // A row of a fixed box, a label that sizes itself, and a box sized by its layout element.
    template <class Row> Row& LoadRow() {
        Load(uitest::CanvasJson() + "," + RectJson("row", "canvas", R"("sizeDelta": [600, 100])") + "," +
             RectJson("box", "row", R"("sizeDelta": [50, 40])") + "," +
             RectJson("label", "row", "",
                      R"({"type": "Text", "fields": {"text": "Hello", "fontSize": 20}},
                         {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}})") +
             "," +
             RectJson("sized", "row", "", R"({"type": "LayoutElement", "fields": {"preferredWidth": 70}})"));
        Row& row = Obj("row").AddComponent<Row>();
        row.spacing = 10;
        row.childControlWidth = true;
        row.childControlHeight = false;
        row.childForceExpandWidth = false;
        return row;
    }
    // Screen rectangles of the row's children.
    std::vector<Rect> Places() { return ScreenRects({"row", "box", "label", "sized"}); }
    // A full pass over the canvas moves nothing.
    void ExpectSettled() { ExpectFullPassMovesNothing({"row", "box", "label", "sized"}); }
};

TEST_F(UiLayoutPass, AnUnchangedCanvasIsNotLaidOutAgainAndEachInputBringsItBack) {
    CountingRow& row = LoadRow<CountingRow>();
    for (int i = 0; i < 3; ++i)
        engine.Step();
    const int settled = row.passes;
    for (int i = 0; i < 3; ++i)
        engine.Step();
    EXPECT_EQ(row.passes, settled) << "nothing changed";
    ExpectSettled();

    // One after another on the same screen; each moves something.
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a label's text", [&] { Get<Text>("label").text = "Hello there"; }},
        {"a label's font size", [&] { Get<Text>("label").fontSize = 30; }},
        {"a child's height", [&] { Rt("box").sizeDelta = Vector2(50, 60); }},
        {"a layout element", [&] { Get<LayoutElement>("sized").preferredWidth = 120; }},
        {"the group's spacing", [&] { row.spacing = 25; }},
        {"the fitter's mode",
         [&] { Get<ContentSizeFitter>("label").horizontalFit = ContentSizeFitter::FitMode::MinSize; }},
        {"the screen", [&] { Screen::width = 1000; }},
        {"a new child", [&] { RectTransform::Create("late", &Rt("row")).SetAsFirstSibling(); }},
        {"a child switched off", [&] { Rt("row").Find("late")->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Rect> before = Places();
        const int passes = row.passes;
        c.change();
        engine.Step();
        EXPECT_GT(row.passes, passes);
        // A fitted label under a group takes a second pass to settle; the next frame gives it.
        engine.Step();
        EXPECT_NE(Places(), before);
        ExpectSettled();
    }
    // Switched off, the group places nothing; what it left stays a full pass's result.
    row.SetEnabled(false);
    engine.Step();
    ExpectSettled();
}

TEST_F(UiLayoutPass, AChangeAnywhereInTheInputsBringsThePassBack) {
    CountingRow& row = LoadRow<CountingRow>();
    for (int i = 0; i < 3; ++i)
        engine.Step();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The label's text is "Hello": its last byte sits in a padded word.
    const Case cases[] = {
        {"a text's last byte, edited in place", [&] { Get<Text>("label").text.back() = 'p'; }},
        {"a text's first byte, edited in place", [&] { Get<Text>("label").text.front() = 'J'; }},
        {"the last input of the last rectangle", [&] { Get<LayoutElement>("sized").flexibleHeight = 1; }},
        {"a rectangle's scale", [&] { Rt("row").SetLocalScale(Vector3(1, 1, 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int passes = row.passes;
        c.change();
        engine.Step();
        EXPECT_GT(row.passes, passes);
        engine.Step();
        const int settled = row.passes;
        engine.Step();
        EXPECT_EQ(row.passes, settled) << "settles again";
    }
}

TEST_F(UiLayoutPass, AGroupThatCannotListItsInputsIsLaidOutEveryFrame) {
    OpaqueRow& row = LoadRow<OpaqueRow>();
    engine.Step();
    const int passes = row.passes;
    engine.Step();
    engine.Step();
    EXPECT_EQ(row.passes, passes + 2);
}

TEST_F(UiLayoutPass, AMoveThroughTheTransformReachesTheRectangleAtTheNextFrame) {
    Load(uitest::CanvasJson() + "," +
         RectJson("icon", "canvas", R"("sizeDelta": [20, 20])", R"({"type": "Image"})"));
    for (int i = 0; i < 3; ++i)
        engine.Step();
    Rt("icon").SetPosition(Vector3(100, 200, 0));
    engine.Step();
    EXPECT_TRUE(uitest::RectNear(Rt("icon").ScreenRect(), Rect(90, 190, 20, 20)));
    EXPECT_EQ(Rt("icon").anchoredPosition, Vector2(100 - 640, 200 - 360));
}

TEST_F(UiLayoutPass, TheKeptDrawOrderFollowsComponentsAndObjectsThatComeAndGo) {
    Load(uitest::CanvasJson("left") + "," + RectJson("a", "left", "", R"({"type": "Image"})") + "," +
         RectJson("b", "left", "", R"({"type": "Image"})") + "," + uitest::CanvasJson("right", 1));
    const auto order = [] {
        std::vector<std::string> names;
        for (const UiDrawItem& item : UiDrawList::Collect().items)
            names.push_back(item.object->name());
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b"}));
    Obj("right").AddComponent<Image>();
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b", "right"}));
    Object::Destroy(Obj("a").GetComponent<Image>());
    engine.Step();
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "right"}));
    Obj("b").transform().SetParent(&Obj("right").transform(), false);
    EXPECT_EQ(order(), (std::vector<std::string>{"right", "b"}));
    RectTransform::Create("c", &Rt("left")).gameObject().AddComponent<Image>();
    EXPECT_EQ(order(), (std::vector<std::string>{"c", "right", "b"}));
    Object::Destroy(&Obj("right"));
    engine.Step();
    EXPECT_EQ(order(), (std::vector<std::string>{"c"}));
}

} // namespace

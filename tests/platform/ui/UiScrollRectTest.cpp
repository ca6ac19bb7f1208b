// Scroll views: the normalized position maps to where the content sits in the viewport, drags
// move the content, and what is scrolled out of the masked viewport is neither drawn nor clicked.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDrawList.h"

using namespace engine;
using uitest::RectJson;

namespace {

// A 200 x 200 view at the centre (540..740, 260..460) over a 600 px tall content pinned to its
// top; a button sits in the content's first 100 px.
class UiScroll : public uitest::UiTest {
protected:
    // Hides the base Load and adds the scene. The argument is pasted in after a comma as the last
    // members of the ScrollRect, so it must hold at least one member and no trailing comma.
    void Load(const std::string& scrollFields) {
        // The base class has to be named here; a plain Load would call this method again without
        // end.
        UiTest::Load(
            uitest::CanvasJson() + "," +
            RectJson("view", "canvas", R"("sizeDelta": [200, 200])",
                     R"({"type": "Image"}, {"type": "Mask", "fields": {"showMaskGraphic": false}},
                                 {"type": "ScrollRect", "fields": {"content": {"$ref": "content"}, "horizontal": false, )" +
                         scrollFields + "}}") +
            "," +
            RectJson(
                "content", "view",
                R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 600])") +
            "," +
            RectJson(
                "button", "content",
                R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 100])",
                R"({"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "counter", "component": "UiCounter", "method": "_Ok"}]}})") +
            "," + R"({"id": "counter", "components": [{"type": "UiCounter"}]})");
        // A frame runs before the test body, so each test starts with a view that has been laid
        // out.
        engine.Step();
    }
    ScrollRect& scroll() { return Get<ScrollRect>("view"); }
    // 0 with the content at its top, growing as it moves up, to 600 - 200 = 400 when the bottom is
    // reached.
    float contentY() { return Rt("content").anchoredPosition.y; }
};

TEST_F(UiScroll, NormalizedPositionPlacesTheContent) {
    Load(R"("movementType": "Clamped")");
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 1.0f) << "pinned to the top";
    // The position to set, the one read back and the content's y. The first two differ when the
    // input is out of range.
    struct Row {
        float set, normalized, y;
    };
    // y is (1 - position) * 400, so 0.25 gives 300. 1.5 and -2 are clamped to 1 and 0.
    for (Row r :
         {Row{0, 0, 400}, Row{0.5f, 0.5f, 200}, Row{0.25f, 0.25f, 300}, Row{1.5f, 1, 0}, Row{-2, 0, 400}}) {
        scroll().SetVerticalNormalizedPosition(r.set);
        EXPECT_NEAR(contentY(), r.y, 0.01f) << r.set;
        EXPECT_NEAR(scroll().verticalNormalizedPosition(), r.normalized, 1e-4f) << r.set;
    }
    // There is no horizontal room to scroll, so the 0.3 has no effect and x reads back as 0.
    scroll().SetNormalizedPosition(Vector2(0.3f, 0.75f));
    EXPECT_NEAR(contentY(), 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(scroll().normalizedPosition().x, 0.0f) << "content as wide as the view";
}

TEST_F(UiScroll, DragMovesTheContentWithinBounds) {
    // Without inertia the content moves only with the pointer, which keeps the expected positions
    // exact.
    Load(R"("movementType": "Clamped", "inertia": false)");
    EventSystem& es = EventSystem::Of();
    es.PointerDown(Vector2(640, 410)); // on the button
    // Eleven pixels are enough to pass the drag threshold. Movement counts from this point and not
    // from the press, so going on to 521 scrolls by 100, which is 1 - 100 / 400 = 0.75.
    es.PointerMove(Vector2(640, 421)); // the drag starts here
    es.PointerMove(Vector2(640, 521));
    EXPECT_NEAR(contentY(), 100.0f, 0.01f) << "the content follows the pointer up";
    EXPECT_NEAR(scroll().verticalNormalizedPosition(), 0.75f, 1e-4f);
    es.PointerMove(Vector2(640, 2000));
    EXPECT_NEAR(contentY(), 400.0f, 0.01f) << "never past the bottom";
    es.PointerUp(Vector2(640, 2000));
    EXPECT_FALSE(scroll().isDragging());
    EXPECT_EQ(Get<uitest::UiCounter>("counter").ok, 0) << "a drag that starts on a button is no click";
}

TEST_F(UiScroll, ElasticContentSpringsBack) {
    Load(R"("movementType": "Elastic", "inertia": false)");
    EventSystem& es = EventSystem::Of();
    es.PointerDown(Vector2(640, 400));
    es.PointerMove(Vector2(640, 389));
    // Elastic content may leave its bounds while held, but by less than the 100 pixels pulled; the
    // two checks below only bracket the value.
    es.PointerMove(Vector2(640, 289)); // pulled 100 px down past the top
    EXPECT_LT(contentY(), 0.0f);
    EXPECT_GT(contentY(), -100.0f) << "the edge gives less than the pull";
    es.PointerUp(Vector2(640, 289));
    // The return takes place over frames after the release, so the final check allows half a
    // pixel.
    engine.RunFrames(120);
    EXPECT_NEAR(contentY(), 0.0f, 0.5f);
}

TEST_F(UiScroll, ScrolledOutButtonIsNeitherClickedNorDrawn) {
    Load(R"("movementType": "Clamped")");
    EventSystem& es = EventSystem::Of();
    es.Click(Vector2(640, 410));
    EXPECT_EQ(Get<uitest::UiCounter>("counter").ok, 1);

    // Scrolled by 150 px the button's 100 px lie above the view, where it is still on screen.
    scroll().SetVerticalNormalizedPosition(0.625f);
    engine.Step();
    EXPECT_TRUE(uitest::RectNear(Rt("button").ScreenRect(), Rect(540, 510, 200, 100)));
    // Inside the button's own rectangle but outside the mask, so the count must stay at 1.
    es.Click(Vector2(640, 550));
    EXPECT_EQ(Get<uitest::UiCounter>("counter").ok, 1);

    UiDrawList list = UiDrawList::Collect();
    // Stops here if the count is wrong, because the next lines index the first item. The button is
    // still collected; its clip, the view's rectangle, is what keeps it from showing.
    ASSERT_EQ(list.items.size(), 1u) << "the mask's own image is hidden";
    EXPECT_EQ(list.items[0].object.get(), &Obj("button"));
    ASSERT_TRUE(list.items[0].clipped);
    EXPECT_TRUE(uitest::RectNear(list.items[0].clip, Rect(540, 260, 200, 200)));
}

TEST_F(UiScroll, ValueChangedReportsMoves) {
    Load(R"("movementType": "Clamped")");
    std::vector<Vector2> seen;
    scroll().onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
    // An idle frame must report nothing, so the list holds only what the later move causes.
    engine.Step();
    EXPECT_TRUE(seen.empty());
    scroll().SetVerticalNormalizedPosition(0.5f);
    engine.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].y, 0.5f, 1e-4f);
    // The position has not changed since the last report, so another frame must not repeat it.
    engine.Step();
    EXPECT_EQ(seen.size(), 1u);
}

} // namespace

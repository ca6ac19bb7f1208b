// Rectangles that only move (a marker following something on screen) are synced without laying
// their canvas out again. What that leaves must be what a full pass would: every case checks
// the places it expects and that a forced rebuild moves nothing. The frame's pointer refresh
// reads the layout the last pass left; pointer calls from code lay changed canvases out first.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

#include <functional>

using namespace engine;
using uitest::CountingRow;
using uitest::RectJson;

namespace {

// The screen is 1280 x 720, the canvas's centre (640, 360).
//   marker 40 x 40 centred at (240, 560), freely placed; its tip 10 x 10 30 px above it
//   row 600 x 100 at the centre (340..940, 310..410), a counting row placing a (50 x 40) and
//     b (60 x 40) from its top-left corner, 10 px apart: a 340..390, b 400..460, both 370..410
//   label: a text sized by its fitter, 250 px below the centre
class UiFreeMove : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load(uitest::CanvasJson() + "," +
             RectJson("marker", "canvas", R"("sizeDelta": [40, 40], "anchoredPosition": [-400, 200])",
                      R"({"type": "Image"})") +
             "," +
             RectJson("tip", "marker", R"("sizeDelta": [10, 10], "anchoredPosition": [0, 30])",
                      R"({"type": "Image"})") +
             "," + RectJson("row", "canvas", R"("sizeDelta": [600, 100])") + "," +
             RectJson("a", "row", R"("sizeDelta": [50, 40])", R"({"type": "Image"})") + "," +
             RectJson("b", "row", R"("sizeDelta": [60, 40])", R"({"type": "Image"})") + "," +
             RectJson("label", "canvas", R"("anchoredPosition": [0, -250])",
                      R"({"type": "Text", "fields": {"text": "Hi", "fontSize": 20}},
                         {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}})"));
        row = &Obj("row").AddComponent<CountingRow>();
        row->spacing = 10;
        row->childControlWidth = false;
        row->childControlHeight = false;
        row->childForceExpandWidth = false;
        row->childForceExpandHeight = false;
        for (int i = 0; i < 3; ++i)
            engine.Step();
    }
    Vector2 Centre(const char* id) { return Rt(id).ScreenRect().center(); }
    std::vector<Rect> Places() { return ScreenRects({"marker", "tip", "row", "a", "b", "label"}); }
    // A full pass over the canvas moves nothing.
    void ExpectSettled() { ExpectFullPassMovesNothing({"marker", "tip", "row", "a", "b", "label"}); }

    CountingRow* row = nullptr;
};

TEST_F(UiFreeMove, WhatAMoveLeavesIsWhatAFullPassWouldPlace) {
    struct Case {
        const char* name;
        std::function<void()> change;
        Vector2 marker; // expected centres
        Vector2 a;
        Vector2 b;
        Vector2 markerSize;
        float label = 640; // the label's centre along x
    };
    const Case cases[] = {
        {"the marker by its anchored position",
         [&] { Rt("marker").anchoredPosition = Vector2(100, 100); },
         {740, 460},
         {365, 390},
         {430, 390},
         {40, 40}},
        {"the marker through its Transform",
         [&] { Rt("marker").SetLocalPosition(Vector3(-100, 0, 0)); },
         {540, 360},
         {365, 390},
         {430, 390},
         {40, 40}},
        {"the marker while a text elsewhere grows",
         [&] {
             Rt("marker").anchoredPosition = Vector2(0, 200);
             Get<Text>("label").text = "Hello there, a longer line";
         },
         {640, 560},
         {365, 390},
         {430, 390},
         {40, 40}},
        {"the marker while its size changes",
         [&] {
             Rt("marker").SetLocalPosition(Vector3(200, 0, 0));
             Rt("marker").sizeDelta = Vector2(80, 20);
         },
         {840, 360},
         {365, 390},
         {430, 390},
         {80, 20}},
        {"a child of the row by its anchored position: the row puts it back",
         [&] { Rt("a").anchoredPosition += Vector2(300, -50); },
         {840, 360},
         {365, 390},
         {430, 390},
         {80, 20}},
        {"a child of the row through its Transform: the row puts it back",
         [&] { Rt("b").SetLocalPosition(Vector3(0, -200, 0)); },
         {840, 360},
         {365, 390},
         {430, 390},
         {80, 20}},
        {"a child of the row while it grows, and the marker",
         [&] {
             Rt("a").sizeDelta = Vector2(150, 40);
             Rt("marker").anchoredPosition = Vector2(-200, -200);
         },
         {440, 160},
         {415, 390},
         {530, 390},
         {80, 20}},
        {"the fitted label moved and sized by hand: its fitter sizes it again",
         [&] {
             Rt("label").anchoredPosition = Vector2(100, -250);
             Rt("label").sizeDelta = Vector2(5, 5);
         },
         {440, 160},
         {415, 390},
         {530, 390},
         {80, 20},
         740},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        engine.Step();
        engine.Step();
        EXPECT_EQ(Centre("marker"), c.marker);
        EXPECT_EQ(Centre("tip"), c.marker + Vector2(0, 30)) << "the tip hangs below the marker";
        EXPECT_EQ(Centre("a"), c.a);
        EXPECT_EQ(Centre("b"), c.b);
        EXPECT_EQ(Rt("marker").ScreenRect().size(), c.markerSize);
        EXPECT_EQ(Rt("label").sizeDelta, Get<Text>("label").PreferredSize());
        EXPECT_EQ(Centre("label").x, c.label);
        ExpectSettled();
    }
}

TEST_F(UiFreeMove, AMarkerMovedEveryFrameFollowsWithoutLayingTheCanvasOut) {
    const int passes = row->passes;
    for (int i = 1; i <= 5; ++i) {
        Rt("marker").SetLocalPosition(Vector3(10.0f * i, 0, 0));
        engine.Step();
        EXPECT_EQ(Rt("marker").anchoredPosition, Vector2(10.0f * i, 0)) << i;
    }
    EXPECT_EQ(row->passes, passes);

    // A pass for another change that also took a move in is settled: the moves after it stay cheap.
    Get<Text>("label").color = Color(1, 0, 0, 1);
    Rt("marker").SetLocalPosition(Vector3(0, 100, 0));
    engine.Step();
    EXPECT_EQ(row->passes, passes + 1);
    for (int i = 1; i <= 3; ++i) {
        Rt("marker").anchoredPosition = Vector2(0, 100.0f + i);
        engine.Step();
    }
    EXPECT_EQ(row->passes, passes + 1);
    EXPECT_EQ(Centre("marker"), Vector2(640, 463));
    ExpectSettled();
}

TEST_F(UiFreeMove, AChildOfAMovedMarkerKeepsItsPlaceWhenReparentedAfterwards) {
    Rt("marker").anchoredPosition = Vector2(300, -100);
    engine.Step();
    // Taken out keeping its world pose: it stays where the moved marker held it.
    Rt("tip").SetParent(&Rt("canvas"), true);
    engine.Step();
    EXPECT_EQ(Centre("tip"), Vector2(940, 290));
    EXPECT_EQ(Rt("tip").anchoredPosition, Vector2(300, -70));
}

TEST_F(UiFreeMove, TheFramesPointerRefreshSeesWhatTheLastPassPlaced) {
    // Resting where b goes once a grows: nothing there yet.
    EventSystem::Of().PointerMove(Vector2(530, 390));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    Rt("a").sizeDelta = Vector2(150, 40);
    engine.Step();
    engine.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    // The marker moves away from under a resting pointer.
    EventSystem::Of().PointerMove(Centre("marker"));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Rt("marker").anchoredPosition = Vector2(600, -300);
    engine.Step();
    engine.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiFreeMove, AButtonAddedToARowTakesAClickInTheSameFrame) {
    int clicks = 0;
    RectTransform& late = RectTransform::Create("late", &Rt("row"));
    late.sizeDelta = Vector2(100, 40);
    late.gameObject().AddComponent<Image>();
    late.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    // The row puts it after b (470..570); unlaid it would sit at the row's centre.
    EventSystem::Of().Click(Vector2(520, 390));
    EXPECT_EQ(clicks, 1);
    EventSystem::Of().Click(Vector2(640, 360));
    EXPECT_EQ(clicks, 1);
}

} // namespace

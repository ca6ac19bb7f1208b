// Screen rectangles follow the anchors, pivots, sizes and scales up the chain to the canvas,
// which covers the screen (1280 x 720 here).

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/core/Debug.h"
#include "platform/level/Instantiate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

using namespace engine;
using uitest::RectJson;

namespace {

// One element placed directly under the canvas, so its parent rectangle is the full 1280 x 720 and
// each expected value can be worked out by hand.
struct AnchorCase {
    const char* name;
    // JSON members of the RectTransform. Those left out keep their defaults, which put anchors and
    // pivot at the centre, as the Centre case shows.
    const char* fields;
    Rect expected;
    friend void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }
};

class UiRectAnchors : public uitest::UiTest, public ::testing::WithParamInterface<AnchorCase> {};

// The test steps no frame after loading, so ScreenRect has to be right without waiting for one.
TEST_P(UiRectAnchors, ScreenRect) {
    Load(uitest::CanvasJson() + "," + RectJson("e", "canvas", GetParam().fields));
    EXPECT_TRUE(uitest::RectNear(Rt("e").ScreenRect(), GetParam().expected));
}

// The size is the anchor span times the parent's size plus sizeDelta; the pivot sits at the same
// fraction between the anchors, moved by anchoredPosition. StretchOffCentre: 1280 - 100 = 1180
// wide, centred on 640 - 50 = 590, so the left edge is at 0. TopRightCorner: the pivot is at (1280
// - 10, 720 - 10) = (1270, 710), and taking off 100 x 50 gives (1170, 660).
INSTANTIATE_TEST_SUITE_P(
    Ui, UiRectAnchors,
    ::testing::Values(
        AnchorCase{"Centre", R"("sizeDelta": [200, 100])", Rect(540, 310, 200, 100)},
        AnchorCase{"CentreMoved", R"("sizeDelta": [200, 100], "anchoredPosition": [100, -50])",
                   Rect(640, 260, 200, 100)},
        AnchorCase{"CentreLowerLeftPivot", R"("sizeDelta": [200, 100], "pivot": [0, 0])",
                   Rect(640, 360, 200, 100)},
        AnchorCase{"StretchWithMargins",
                   R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40])",
                   Rect(10, 20, 1260, 680)},
        AnchorCase{
            "StretchOffCentre",
            R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, 0], "anchoredPosition": [-50, 0])",
            Rect(0, 0, 1180, 720)},
        AnchorCase{
            "TopRightCorner",
            R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [100, 50], "anchoredPosition": [-10, -10])",
            Rect(1170, 660, 100, 50)},
        AnchorCase{
            "BottomLeftCorner",
            R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [50, 50], "anchoredPosition": [5, 5])",
            Rect(5, 5, 50, 50)},
        AnchorCase{"TopBar",
                   R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 100])",
                   Rect(0, 620, 1280, 100)},
        AnchorCase{"MiddleThird",
                   R"("anchorMin": [0.25, 0.25], "anchorMax": [0.75, 0.75], "sizeDelta": [0, 0])",
                   Rect(320, 180, 640, 360)}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

class UiRect : public uitest::UiTest {};

TEST_F(UiRect, ParentChainAndScaleApply) {
    // A 400 x 200 panel in the lower-left corner, scaled by 2 about its own lower-left pivot; its
    // child fills its right half.
    Load(
        uitest::CanvasJson() + "," +
        RectJson(
            "panel", "canvas",
            R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [400, 200], "anchoredPosition": [10, 20])") +
        "," +
        RectJson("half", "panel", R"("anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])"));
    // The scale works about the pivot, so the lower-left corner stays at (10, 20) while 400 x 200
    // grows to 800 x 400.
    Rt("panel").SetLocalScale(Vector3(2, 2, 1));
    EXPECT_TRUE(uitest::RectNear(Rt("panel").ScreenRect(), Rect(10, 20, 800, 400)));
    // The right half begins 200 units into the panel, which is 400 pixels on screen: 10 + 400 =
    // 410.
    EXPECT_TRUE(uitest::RectNear(Rt("half").ScreenRect(), Rect(410, 20, 400, 400)));
    // rect() is measured from the element's own pivot, here its centre, so 200 x 200 starts at
    // (-100, -100).
    EXPECT_TRUE(uitest::RectNear(Rt("half").rect(), Rect(-100, -100, 200, 200)))
        << "the local rectangle is unscaled";
    Vector3 corners[4];
    // Fills all four entries, so the array must have room for them. The order runs clockwise from
    // the lower left: lower left, upper left, upper right, lower right.
    Rt("half").GetWorldCorners(corners);
    EXPECT_TRUE(Approximately(corners[0], Vector3(410, 20, 0)));
    EXPECT_TRUE(Approximately(corners[1], Vector3(410, 420, 0)));
    EXPECT_TRUE(Approximately(corners[2], Vector3(810, 420, 0)));
    EXPECT_TRUE(Approximately(corners[3], Vector3(810, 20, 0)));
}

TEST_F(UiRect, ScreenPointsInATurnedRectangle) {
    Load(uitest::CanvasJson() + "," + RectJson("e", "canvas", R"("sizeDelta": [200, 20])"));
    RectTransform& e = Rt("e");
    e.SetLocalEulerAngles(Vector3(0, 0, 90)); // now 20 wide and 200 tall about the centre
    // 90 above the centre is within the turned length of 100 but would be far outside the unturned
    // half height of 10. The next point, 80 to the right, is the reverse, so a test that ignored
    // the rotation would fail both.
    EXPECT_TRUE(e.ContainsScreenPoint(Vector2(640, 450)));
    EXPECT_FALSE(e.ContainsScreenPoint(Vector2(720, 360)));
    // ScreenRect gives the upright box around the turned element.
    EXPECT_TRUE(uitest::RectNear(e.ScreenRect(), Rect(630, 260, 20, 200)));
    Vector2 local;
    // An ASSERT, because local is only worth reading after a successful conversion. After the turn
    // the local x axis points up the screen, so 90 pixels up becomes (90, 0).
    ASSERT_TRUE(e.ScreenPointToLocalPoint(Vector2(640, 450), local));
    EXPECT_TRUE(Approximately(local, Vector2(90, 0), 1e-3f));
    // A zero scale has no inverse, so no local point exists. The conversion must report failure,
    // and even the centre no longer counts as inside.
    e.SetLocalScale(Vector3::zero);
    EXPECT_FALSE(e.ScreenPointToLocalPoint(Vector2(640, 450), local));
    EXPECT_FALSE(e.ContainsScreenPoint(Vector2(640, 360)));
}

TEST_F(UiRect, OffsetsMoveOneCornerOnly) {
    // The pivot is off centre on purpose: changing an offset alters both size and
    // anchoredPosition, and the split between them depends on the pivot.
    Load(uitest::CanvasJson() + "," +
         RectJson("e", "canvas",
                  R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "pivot": [0.25, 0.75])"));
    RectTransform& e = Rt("e");
    e.SetOffsetMin(Vector2(10, 20));
    e.SetOffsetMax(Vector2(-30, -40));
    // Read only after both setters have run, so a SetOffsetMax that disturbed the lower-left
    // corner would show here.
    EXPECT_TRUE(Approximately(e.offsetMin(), Vector2(10, 20)));
    EXPECT_TRUE(Approximately(e.offsetMax(), Vector2(-30, -40)));
    // The margins come off the canvas: 1280 - 10 - 30 = 1240 and 720 - 20 - 40 = 660.
    EXPECT_TRUE(uitest::RectNear(e.ScreenRect(), Rect(10, 20, 1240, 660)));
}

TEST_F(UiRect, TransformMovesAreFoldedIntoTheAnchoredPosition) {
    Load(uitest::CanvasJson() + "," + RectJson("panel", "canvas", R"("sizeDelta": [400, 400])") + "," +
         RectJson("e", "panel",
                  R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 100])"));
    RectTransform& e = Rt("e");
    // The panel covers 440..840 by 160..560 and the element hangs from its top-left corner, so its
    // lower edge is at 560 - 100 = 460.
    EXPECT_TRUE(uitest::RectNear(e.ScreenRect(), Rect(440, 460, 100, 100)));

    e.SetPosition(Vector3(700, 300, 0)); // world = screen: the pivot goes there
    EXPECT_TRUE(uitest::RectNear(e.ScreenRect(), Rect(700, 200, 100, 100)));
    // Measured from the anchor at the panel's top left (440, 560): 700 - 440 = 260 and 300 - 560 =
    // -260.
    EXPECT_TRUE(Approximately(e.anchoredPosition, Vector2(260, -260)));

    // Re-parented keeping its place on screen.
    e.SetParent(&Rt("canvas"), true);
    EXPECT_TRUE(uitest::RectNear(e.ScreenRect(), Rect(700, 200, 100, 100)));
    // The anchors are kept but now refer to the canvas, whose top left is (0, 720). Holding the
    // pivot at (700, 300) therefore needs (700, -420).
    EXPECT_TRUE(Approximately(e.anchoredPosition, Vector2(700, -420)));
}

TEST_F(UiRect, AnchoredElementsFollowAResizedScreen) {
    Load(
        uitest::CanvasJson() + "," +
        RectJson(
            "badge", "canvas",
            R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [100, 50], "anchoredPosition": [-10, -10])"));
    engine.Step();
    // Everything below depends on the new size, so the test stops if it is refused.
    ASSERT_TRUE(Screen::SetResolution(720, 1280));
    engine.Step();
    // 720 - 10 - 100 = 610 and 1280 - 10 - 50 = 1220: the margins to the top-right corner are
    // unchanged.
    EXPECT_TRUE(uitest::RectNear(Rt("badge").ScreenRect(), Rect(610, 1220, 100, 50)));
    EXPECT_TRUE(Approximately(Rt("badge").position(), Vector3(710, 1270, 0)))
        << "the Transform is synced by the frame";
}

TEST_F(UiRect, ScalerFitsTheReferenceResolution) {
    Load(R"({"id": "canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"},
           {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360]}}]},)" +
         RectJson("e", "canvas", R"("sizeDelta": [100, 50])"));
    // Width and height agree on the factor here, 1280 / 640 and 720 / 360, so the match setting
    // plays no part yet.
    EXPECT_FLOAT_EQ(Get<Canvas>("canvas").scaleFactor, 2.0f);
    // The canvas measures itself in reference units about its centre; its children are laid out in
    // these units and doubled on screen.
    EXPECT_TRUE(uitest::RectNear(Rt("canvas").rect(), Rect(-320, -180, 640, 360)));
    EXPECT_TRUE(uitest::RectNear(Rt("e").ScreenRect(), Rect(540, 310, 200, 100)));

    // Match the height on a screen twice as wide: the height decides.
    CanvasScaler& scaler = Get<CanvasScaler>("canvas");
    scaler.matchWidthOrHeight = 1.0f;
    // The axes now disagree: 2560 / 640 = 4 by width, 720 / 360 = 2 by height. Matching 1 takes
    // the height's factor and matching 0 the width's.
    ASSERT_TRUE(Screen::SetResolution(2560, 720));
    engine.Step();
    EXPECT_FLOAT_EQ(Get<Canvas>("canvas").scaleFactor, 2.0f);
    scaler.matchWidthOrHeight = 0.0f;
    engine.Step();
    EXPECT_FLOAT_EQ(Get<Canvas>("canvas").scaleFactor, 4.0f);
}

TEST_F(UiRect, CopiesKeepTheirAnchoringUnderANewParent) {
    Load(uitest::CanvasJson() + "," +
         RectJson("left", "canvas",
                  R"("anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [300, 0])") +
         "," +
         RectJson("right", "canvas",
                  R"("anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [300, 0])") +
         "," + RectJson("icon", "left", R"("sizeDelta": [40, 40])"));
    engine.Step();
    // The copy keeps its anchors and anchoredPosition rather than its place on screen, unlike
    // SetParent with true above.
    GameObject* copy = Instantiate(Obj("icon"), &Rt("right"));
    ASSERT_NE(copy, nullptr);
    // The cast is unchecked. It holds because the copied object has a RectTransform.
    auto& rt = static_cast<RectTransform&>(copy->transform());
    // The right panel covers 980..1280 with its centre at 1130, so an icon 40 wide starts at 1110.
    EXPECT_TRUE(uitest::RectNear(rt.ScreenRect(), Rect(1110, 340, 40, 40))) << "centred in its new parent";
}

TEST_F(UiRect, CanvasNeedsARectTransform) {
    // Must exist before Load, since the message is logged while the level loads.
    LogCapture log;
    Load(R"({"id": "canvas", "components": [{"type": "Canvas"}]})");
    EXPECT_TRUE(log.ContainsFragment("Canvas on 'canvas' needs a RectTransform"));
}

} // namespace

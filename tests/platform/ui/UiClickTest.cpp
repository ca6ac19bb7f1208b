// Clicks go through the hit test: what is on top at the point takes the press, and the click
// reaches the nearest handler above it that is active, if the press and release both land there.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

#include <functional>

using namespace engine;
using uitest::RectJson;
using uitest::UiCounter;

namespace {

// The screen is 1280 x 720, its centre (640, 360).
//   panel 600 x 400 at the centre (340..940, 160..560): image + button -> counter._Panel
//     ok 200 x 80 at the centre (540..740, 320..400): image + button -> counter._Ok
//   cover 300 x 200 at the centre, above the panel (inactive)
//   overlay: a second canvas at sortingOrder 1, listed first, with a 300 x 200 image (inactive)
std::string ButtonJson(const std::string& method) {
    // Gives two components joined by a comma, without brackets, to go into a component list.
    // `method` is pasted in as it stands, so it must need no JSON escaping.
    return R"({"type": "Image"}, {"type": "Button", "fields": {"onClick": [)"
           R"({"target": "counter", "component": "UiCounter", "method": ")" +
           method + R"("}]}})";
}

std::string ScreenJson() {
    // The order of the entries matters. The cover follows the panel below the same canvas, so as
    // the later sibling it draws over the panel and its button. The overlay comes first, so only
    // its sorting order can put it on top, not its place in the list.
    return uitest::CanvasJson("overlay", 1) + "," +
           RectJson("overlayImage", "overlay", R"("sizeDelta": [300, 200])", R"({"type": "Image"})") + "," +
           uitest::CanvasJson("canvas", 0) + "," +
           RectJson("panel", "canvas", R"("sizeDelta": [600, 400])", ButtonJson("_Panel")) + "," +
           RectJson("ok", "panel", R"("sizeDelta": [200, 80])", ButtonJson("_Ok")) + "," +
           RectJson("cover", "canvas", R"("sizeDelta": [300, 200])", R"({"type": "Image"})", false) + "," +
           R"({"id": "counter", "components": [{"type": "UiCounter"}]})";
}

class UiClick : public uitest::UiTest {
protected:
    // Each test starts one frame after the overlay is switched off, with the button on top at the
    // centre of the screen and the panel behind it.
    void SetUp() override {
        UiTest::SetUp();
        Load(ScreenJson());
        Obj("overlay").SetActive(false);
        engine.Step();
    }
    UiCounter& counter() { return Get<UiCounter>("counter"); }
    EventSystem& events() { return EventSystem::Of(); }
};

TEST_F(UiClick, ClickRunsTheWiredCallAndCodeListenersOnce) {
    int listened = 0;
    // This listener joins the call wired in the level's JSON; one click has to run both.
    Get<Button>("ok").onClick.AddListener([&] { ++listened; });

    events().Click(Vector2(640, 360));
    EXPECT_EQ(counter().ok, 1);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(counter().panel, 0) << "the click stops at the first handler";

    events().Click(Vector2(400, 200)); // on the panel, off the button
    events().Click(Vector2(100, 100)); // on nothing
    EXPECT_EQ(counter().ok, 1);
    EXPECT_EQ(counter().panel, 1);

    // Only listeners added in code are dropped, so the next click raises the counter to 2 and
    // leaves `listened` at 1.
    Get<Button>("ok").onClick.RemoveAllListeners();
    events().Click(Vector2(640, 360));
    EXPECT_EQ(listened, 1) << "code listeners are gone";
    EXPECT_EQ(counter().ok, 2) << "the level's wiring stays";
}

// One change to the loaded screen, with the clicks the button and the panel must then have
// counted. The test framework finds PrintTo by its signature and prints the name in place of raw
// bytes.
struct BlockCase {
    const char* name;
    std::function<void(uitest::UiTest&)> setup;
    int ok;
    int panel;
    friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }
};

class UiClickBlocked : public UiClick, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(UiClickBlocked, ClickAtTheButtonCentre) {
    GetParam().setup(*this);
    // The frame lets the canvases take up the change before the click is routed.
    engine.Step();
    EventSystem::Of().Click(Vector2(640, 360));
    // The rows know three outcomes: 1, 0 when the button runs, 0, 1 when the click gets through to
    // the panel, and 0, 0 when something swallows it or nothing can be hit.
    EXPECT_EQ(Get<UiCounter>("counter").ok, GetParam().ok);
    EXPECT_EQ(Get<UiCounter>("counter").panel, GetParam().panel);
}

// Returning the new group by reference lets a row set a field on it in the same expression.
CanvasGroup& AddGroup(GameObject& go) {
    return go.AddComponent<CanvasGroup>();
}

// A button that is not interactable still takes the click and drops it, giving 0, 0, whereas a
// disabled Button component lets it climb to the panel, giving 0, 1. The row names become test
// names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiClickBlocked,
    ::testing::Values(
        BlockCase{"Plain", [](uitest::UiTest&) {}, 1, 0},
        BlockCase{"ButtonNotInteractableSwallowsTheClick",
                  [](uitest::UiTest& t) { t.Get<Button>("ok").interactable = false; }, 0, 0},
        BlockCase{"GroupNotInteractable",
                  [](uitest::UiTest& t) { AddGroup(t.Obj("panel")).interactable = false; }, 0, 0},
        BlockCase{"GroupNotInteractableButIgnoredBelow",
                  [](uitest::UiTest& t) {
                      // The panel's group shuts the button too, until the button's own group cuts
                      // it off from the groups above.
                      AddGroup(t.Obj("panel")).interactable = false;
                      AddGroup(t.Obj("ok")).ignoreParentGroups = true;
                  },
                  1, 0},
        BlockCase{"GroupLetsRaycastsThrough",
                  [](uitest::UiTest& t) { AddGroup(t.Obj("ok")).blocksRaycasts = false; }, 0, 1},
        BlockCase{"DisabledGroupHasNoEffect",
                  [](uitest::UiTest& t) {
                      // Were it enabled, this group would send the click to the panel as in the
                      // row before; disabled, it must leave the result at 1, 0.
                      CanvasGroup& g = AddGroup(t.Obj("ok"));
                      g.blocksRaycasts = false;
                      g.SetEnabled(false);
                  },
                  1, 0},
        BlockCase{"CoveringImageOnTop", [](uitest::UiTest& t) { t.Obj("cover").SetActive(true); }, 0, 0},
        BlockCase{"CoverThatIsNoRaycastTarget",
                  [](uitest::UiTest& t) {
                      // The cover is still drawn over the button, but the hit test passes through
                      // it.
                      t.Obj("cover").SetActive(true);
                      t.Get<Image>("cover").raycastTarget = false;
                  },
                  1, 0},
        BlockCase{"CoverMovedBelowThePanel",
                  [](uitest::UiTest& t) {
                      // Index 0 puts the cover before the panel among the canvas's children, so it
                      // is drawn first and lies underneath.
                      t.Obj("cover").SetActive(true);
                      t.Obj("cover").transform().SetSiblingIndex(0);
                  },
                  1, 0},
        BlockCase{"CoverWithItsImageDisabled",
                  [](uitest::UiTest& t) {
                      // An active object with no enabled graphic offers nothing to hit.
                      t.Obj("cover").SetActive(true);
                      t.Get<Image>("cover").SetEnabled(false);
                  },
                  1, 0},
        BlockCase{"OverlayCanvasSortsAbove", [](uitest::UiTest& t) { t.Obj("overlay").SetActive(true); }, 0,
                  0},
        BlockCase{"OverlayCanvasSortsBelow",
                  [](uitest::UiTest& t) {
                      // At -1 the overlay sorts below the main canvas at 0, so the button is on
                      // top again.
                      t.Obj("overlay").SetActive(true);
                      t.Get<Canvas>("overlay").sortingOrder = -1;
                  },
                  1, 0},
        BlockCase{"ButtonObjectInactive", [](uitest::UiTest& t) { t.Obj("ok").SetActive(false); }, 0, 1},
        BlockCase{"ButtonImageDisabled", [](uitest::UiTest& t) { t.Get<Image>("ok").SetEnabled(false); }, 0,
                  1},
        BlockCase{"ButtonComponentDisabledPassesUp",
                  [](uitest::UiTest& t) { t.Get<Button>("ok").SetEnabled(false); }, 0, 1},
        BlockCase{"CanvasWithoutRaycaster",
                  [](uitest::UiTest& t) { t.Get<GraphicRaycaster>("canvas").SetEnabled(false); }, 0, 0}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// A pointer path in screen pixels, from press through moves to release, and the clicks it must
// leave on each counter.
struct GestureCase {
    const char* name;
    Vector2 down;
    std::vector<Vector2> moves;
    Vector2 up;
    int ok;
    int panel;
    friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

class UiClickGesture : public UiClick, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(UiClickGesture, PressMoveRelease) {
    const GestureCase& c = GetParam();
    EventSystem& es = EventSystem::Of();
    // No frame is stepped between these events, so the routing has to work from the events alone.
    es.PointerDown(c.down);
    for (const Vector2& m : c.moves)
        es.PointerMove(m);
    es.PointerUp(c.up);
    EXPECT_EQ(counter().ok, c.ok);
    EXPECT_EQ(counter().panel, c.panel);
}

// A release 10 pixels from the press still clicks, while a move of 25 does not. Once the pointer
// has strayed too far, coming back does not help: the wander row ends exactly where it began and
// still gives 0, 0. The last two rows cross the button's right edge at 740, from 735 to 745 or
// back. That is 10 pixels, within the threshold, so it is the change of handler that stops the
// click there.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiClickGesture,
    ::testing::Values(
        GestureCase{"SmallWobbleStillClicks", {640, 360}, {{645, 362}, {648, 360}}, {650, 360}, 1, 0},
        GestureCase{"ExactlyTheThresholdClicks", {640, 360}, {}, {650, 360}, 1, 0},
        GestureCase{"DragBeyondTheThresholdIsNoClick", {600, 360}, {{625, 360}}, {640, 360}, 0, 0},
        GestureCase{"WanderAwayAndBackIsNoClick", {640, 360}, {{700, 360}}, {640, 360}, 0, 0},
        GestureCase{"ReleasedOnAnotherHandler", {735, 360}, {}, {745, 360}, 0, 0},
        GestureCase{"PressedOnAnotherHandler", {745, 360}, {}, {735, 360}, 0, 0}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

TEST_F(UiClick, RaycastListsHitsTopmostFirst) {
    Obj("cover").SetActive(true);
    std::vector<RaycastResult> hits = events().RaycastAll(Vector2(640, 360));
    // Asserted, because the lines below index into the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.get(), &Obj("cover"));
    EXPECT_EQ(hits[1].gameObject.get(), &Obj("ok"));
    EXPECT_EQ(hits[2].gameObject.get(), &Obj("panel"));
    // The corner is on the screen but no image reaches it.
    EXPECT_TRUE(events().RaycastAll(Vector2(1279, 719)).empty());
    EXPECT_TRUE(events().RaycastAll(Vector2(940, 360)).empty()) << "the right edge is outside";
}

TEST_F(UiClick, PointerOverUiFollowsThePointerAndTheScreen) {
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // The answer changes with the move itself, before any frame is stepped.
    events().PointerMove(Vector2(640, 360));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(Input::IsPointerOverUI()) << "the input layer hears it too";
    events().PointerMove(Vector2(100, 100));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EXPECT_FALSE(Input::IsPointerOverUI());

    // The pointer rests while a window opens under it: the next frame knows.
    events().PointerMove(Vector2(640, 360));
    Obj("panel").SetActive(false);
    engine.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(UiClick, ButtonShowsItsStateOnItsImage) {
    Button& ok = Get<Button>("ok");
    Image& image = Get<Image>("ok");
    EXPECT_EQ(ok.targetGraphic.get(), &image) << "the image on the button's object by default";
    // Holding the press across a frame lets the image take on the pressed colour; the release
    // comes only after the check.
    events().PointerDown(Vector2(640, 360));
    engine.Step();
    EXPECT_EQ(image.tint(), ok.colors.pressedColor);
    events().PointerUp(Vector2(640, 360));
    // The button's own `interactable` stays as it was. The group above it is enough to make its
    // state Disabled and to change its colour.
    AddGroup(Obj("panel")).interactable = false;
    engine.Step();
    EXPECT_EQ(ok.currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image.tint(), ok.colors.disabledColor);
}

// A handler that switches its own window off during the click does not upset the routing.
class Closer : public Behaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    // Sits on the button, so the parent it switches off is the panel, while the click is still
    // being handed to the handlers of that object.
    void OnPointerClick(PointerEventData&) override {
        ++clicks;
        gameObject().transform().parent()->gameObject().SetActive(false);
    }
};

TEST_F(UiClick, HandlerMayCloseItsWindow) {
    // The button's object now has two click handlers, the Button and this one. Closing the panel
    // from one must not keep the click from the other.
    Closer& closer = Obj("ok").AddComponent<Closer>();
    events().Click(Vector2(640, 360));
    EXPECT_EQ(closer.clicks, 1);
    EXPECT_EQ(counter().ok, 1) << "both handlers on the object got the click";
    EXPECT_FALSE(Obj("panel").activeSelf());
    // With the panel off, the button below it is gone from the hit test too, so the count stays at
    // 1.
    events().Click(Vector2(640, 360));
    EXPECT_EQ(closer.clicks, 1);
}

} // namespace

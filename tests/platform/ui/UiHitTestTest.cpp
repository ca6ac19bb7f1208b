// The pointer's hit test walks the canvases from the top and stops at the first hit. It must name
// the same graphic as the last hittable entry of the full draw order, whatever the layers, masks
// and groups do: each case checks its own point and then the whole screen against the draw order.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

#include <functional>
#include <ostream>

using namespace engine;
using uitest::RectJson;

namespace {

// The screen is 1280 x 720, its centre (640, 360). Rectangles are anchored at their parent's centre.
//   back (order 0, raycaster)
//     wide 600 x 400 at the centre (340..940, 160..560)
//     masker 200 x 200 at (-200, 0) with a RectMask2D (340..540, 260..460)
//       spill 600 x 50, wider than its mask (140..740, 335..385)
//     quiet 200 x 200 at (200, 0), a group that blocks no raycasts (740..940, 260..460)
//       loud 100 x 100, a group that ignores its parents (790..890, 310..410)
//     nested 100 x 100 at (0, 150), a canvas sorting on its own at 5 (590..690, 460..560)
//       popup 100 x 100
//     cover 100 x 100 at (0, 150), a later sibling over nested
//     untargeted 100 x 100 at (0, -150), raycastTarget off (590..690, 160..260)
//   front (order 1, no raycaster): deaf 100 x 100 at (-200, -150) (340..440, 160..260)
//   tie (order 0, raycaster, listed after back): tied 100 x 100 at (200, -150) (790..890, 160..260)
std::string Image(const std::string& extra = "") {
    return R"({"type": "Image")" + (extra.empty() ? "" : R"(, "fields": {)" + extra + "}") + "}";
}

std::string ScreenJson() {
    const std::string box = R"("sizeDelta": [100, 100], "anchoredPosition": )";
    return uitest::CanvasJson("back", 0) + "," +
           RectJson("wide", "back", R"("sizeDelta": [600, 400])", Image()) + "," +
           RectJson("masker", "back", R"("sizeDelta": [200, 200], "anchoredPosition": [-200, 0])",
                    Image() + R"(, {"type": "RectMask2D"})") +
           "," + RectJson("spill", "masker", R"("sizeDelta": [600, 50])", Image()) + "," +
           RectJson("quiet", "back", R"("sizeDelta": [200, 200], "anchoredPosition": [200, 0])",
                    Image() + R"(, {"type": "CanvasGroup", "fields": {"blocksRaycasts": false}})") +
           "," +
           RectJson("loud", "quiet", R"("sizeDelta": [100, 100])",
                    Image() + R"(, {"type": "CanvasGroup", "fields": {"ignoreParentGroups": true}})") +
           "," +
           RectJson("nested", "back", box + "[0, 150]",
                    R"({"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 5}})") +
           "," + RectJson("popup", "nested", R"("sizeDelta": [100, 100])", Image()) + "," +
           RectJson("cover", "back", box + "[0, 150]", Image()) + "," +
           RectJson("untargeted", "back", box + "[0, -150]", Image(R"("raycastTarget": false)")) + "," +
           uitest::CanvasJson("front", 1, false) + "," +
           RectJson("deaf", "front", box + "[-200, -150]", Image()) + "," + uitest::CanvasJson("tie", 0) +
           "," + RectJson("tied", "tie", box + "[200, -150]", Image());
}

class UiHitTest;

struct HitCase {
    const char* name;
    std::function<void(UiHitTest&)> change;
    Vector2 point;
    const char* top; // "" for nothing
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class UiHitTest : public uitest::UiTest, public ::testing::WithParamInterface<HitCase> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load(ScreenJson());
        engine.Step();
    }

public:
    // The top of the full draw order at the point, as the hit test must find it.
    static const Graphic* DrawOrderTop(const Vector2& point) {
        const std::vector<UiGraphicEntry>& entries = CanvasUpdateSystem::Of().GraphicsInDrawOrder();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (RaycastHits(*it, point)) return it->graphic;
        }
        return nullptr;
    }
    static const Graphic* HitTop(const Vector2& point) {
        UiGraphicEntry hit;
        return CanvasUpdateSystem::Of().TopHit(point, hit) ? hit.graphic : nullptr;
    }
    static std::string NameOf(const Graphic* g) { return g ? g->gameObject().name() : ""; }
};

TEST_P(UiHitTest, FindsTheTopOfTheDrawOrder) {
    const HitCase& c = GetParam();
    if (c.change) c.change(*this);
    engine.Step();
    EXPECT_EQ(NameOf(HitTop(c.point)), c.top);
    EXPECT_EQ(NameOf(DrawOrderTop(c.point)), c.top) << "the fixture's own expectation";
    for (float y = 5; y < 720; y += 40) {
        for (float x = 5; x < 1280; x += 40) {
            const Vector2 p(x, y);
            ASSERT_EQ(NameOf(HitTop(p)), NameOf(DrawOrderTop(p))) << "at (" << x << ", " << y << ")";
        }
    }
}

void SetCanvas(UiHitTest& t, const std::string& id, const std::function<void(Canvas&)>& fn) {
    fn(t.Get<Canvas>(id));
}

INSTANTIATE_TEST_SUITE_P(
    Ui, UiHitTest,
    ::testing::Values(
        HitCase{"AChildOverItsParent", nullptr, {500, 360}, "spill"},
        HitCase{"AMaskClipsWhatIsBelowIt", nullptr, {700, 360}, "wide"},
        HitCase{"AGroupThatBlocksNothingLetsThePointerThrough", nullptr, {760, 280}, "wide"},
        HitCase{"AGroupThatIgnoresItsParentsBlocksAgain", nullptr, {840, 360}, "loud"},
        HitCase{"ANestedCanvasSortingOnItsOwnIsOverLaterSiblings", nullptr, {640, 510}, "popup"},
        HitCase{"ANestedCanvasWithoutItsOwnSortingStaysInItsLayer",
                [](UiHitTest& t) { SetCanvas(t, "nested", [](Canvas& c) { c.overrideSorting = false; }); },
                {640, 510},
                "cover"},
        HitCase{"ANestedCanvasSortingBelowItsParentLayer",
                [](UiHitTest& t) {
                    SetCanvas(t, "nested", [](Canvas& c) { c.sortingOrder = -1; });
                    t.Obj("cover").SetActive(false);
                },
                {640, 510},
                "wide"},
        HitCase{"ASwitchedOffNestedCanvasHidesItsGraphics",
                [](UiHitTest& t) {
                    SetCanvas(t, "nested", [](Canvas& c) { c.SetEnabled(false); });
                    t.Obj("cover").SetActive(false);
                },
                {640, 510},
                "wide"},
        HitCase{"ARaycastTargetOffIsNoHit", nullptr, {640, 210}, "wide"},
        HitCase{"ACanvasWithoutARaycasterIsNoHit", nullptr, {420, 210}, "wide"},
        HitCase{"TheLaterCanvasOfEqualOrderIsOnTop", nullptr, {840, 210}, "tied"},
        HitCase{"AHigherOrderPutsACanvasOnTop",
                [](UiHitTest& t) { SetCanvas(t, "back", [](Canvas& c) { c.sortingOrder = 2; }); },
                {840, 210},
                "wide"},
        HitCase{"ADisabledGraphicIsNoHit",
                [](UiHitTest& t) { t.Get<engine::Image>("spill").SetEnabled(false); },
                {500, 360},
                "masker"},
        HitCase{"AnObjectSwitchedOffTakesItsChildren",
                [](UiHitTest& t) { t.Obj("masker").SetActive(false); },
                {500, 360},
                "wide"},
        HitCase{"NothingUnderThePoint", nullptr, {50, 50}, ""}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

} // namespace

// A canvas's kept lists are built again after a change of its hierarchy by copying the subtrees
// that did not change, and its layout reads the kept active rectangles while no object was
// switched on or off. Whatever changed, what the frame then holds must be what a fresh build
// gives: the draw order of a new system over the same canvases, and a layout that a full pass
// does not move.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdateSystem.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <functional>
#include <string>

using namespace engine;
using uitest::RectJson;

namespace {

std::string Describe(const UiGraphicEntry& e) {
    return e.graphic->gameObject().name() + " (order " + std::to_string(e.sortingOrder) + ", alpha " +
           std::to_string(e.alpha) + (e.clipped ? ", clipped)" : ")");
}

bool Same(const UiGraphicEntry& a, const UiGraphicEntry& b) {
    return a.graphic == b.graphic && a.canvas == b.canvas && a.sortingOrder == b.sortingOrder &&
           a.alpha == b.alpha && a.blocksRaycasts == b.blocksRaycasts && a.raycastable == b.raycastable &&
           a.visible == b.visible && a.clipped == b.clipped && a.clip == b.clip;
}

// canvas (raycaster)
//   row: a horizontal group placing a, b, c
//     a (50 x 40)  > a1 > a11
//     b (60 x 40, a group at half alpha) > b1
//     c (70 x 40)
//   side: a mask 200 x 200 > s1
// other (order 1) > o1
const char* kImage = R"({"type": "Image"})";

class UiCanvasCache : public uitest::UiTest {
protected:
    void LoadScreen() {
        const std::string box = R"("sizeDelta": [)";
        Load(uitest::CanvasJson() + "," + RectJson("row", "canvas", R"("sizeDelta": [600, 100])", kImage) +
             "," + RectJson("a", "row", box + "50, 40]", kImage) + "," + RectJson("a1", "a", "", kImage) +
             "," + RectJson("a11", "a1", "", kImage) + "," +
             RectJson("b", "row", box + "60, 40]",
                      std::string(kImage) + R"(, {"type": "CanvasGroup", "fields": {"alpha": 0.5}})") +
             "," + RectJson("b1", "b", "", kImage) + "," + RectJson("c", "row", box + "70, 40]", kImage) +
             "," +
             RectJson("side", "canvas", R"("sizeDelta": [200, 200], "anchoredPosition": [300, 0])",
                      std::string(kImage) + R"(, {"type": "RectMask2D"})") +
             "," + RectJson("s1", "side", box + "400, 50]", kImage) + "," + uitest::CanvasJson("other", 1) +
             "," + RectJson("o1", "other", "", kImage));
        auto& row = Obj("row").AddComponent<HorizontalLayoutGroup>();
        row.spacing = 10;
        row.childControlWidth = false;
        row.childControlHeight = false;
        row.childForceExpandWidth = false;
    }
    // A new subtree of two imaged rectangles below `parent` at sibling `index`.
    void AddPair(const std::string& name, Transform& parent, int index) {
        RectTransform& top = RectTransform::Create(name, &parent);
        top.sizeDelta = Vector2(30, 40);
        top.gameObject().AddComponent<Image>();
        RectTransform::Create(name + "1", &top).gameObject().AddComponent<Image>();
        top.SetSiblingIndex(index);
    }
    GameObject& Named(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        if (!go) ADD_FAILURE() << "no active object " << name;
        return go ? *go : Obj("canvas");
    }
    // The running system's draw order, entry for entry, against a fresh system's over the same
    // canvases; and the layout as a full pass leaves it.
    void ExpectAsFresh() {
        CanvasUpdateSystem& running = CanvasUpdateSystem::Of();
        const std::vector<UiGraphicEntry> kept = running.GraphicsInDrawOrder();
        CanvasUpdateSystem fresh;
        for (Canvas* c : running.rootCanvases())
            fresh.Register(*c);
        const std::vector<UiGraphicEntry>& built = fresh.GraphicsInDrawOrder();
        ASSERT_EQ(kept.size(), built.size());
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(Same(kept[i], built[i]))
                << "at " << i << ": " << Describe(kept[i]) << " against " << Describe(built[i]);
        ExpectFullPassMovesNothing({"row", "b", "c"}); // "a" is destroyed on the way
    }
};

TEST_F(UiCanvasCache, AfterEveryChangeTheKeptListsAreWhatAFreshBuildGives) {
    LoadScreen();
    engine.Step();
    ExpectAsFresh();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // One after another, each on what the last one left.
    const Case cases[] = {
        {"a subtree joins first", [&] { AddPair("n", Rt("row"), 0); }},
        {"a subtree joins between two", [&] { AddPair("m", Rt("row"), 2); }},
        {"a subtree joins last", [&] { AddPair("z", Rt("row"), 99); }},
        {"a group joins deep", [&] { Obj("a11").AddComponent<CanvasGroup>().alpha = 0.25f; }},
        {"a graphic goes deep",
         [&] {
             Object::Destroy(Obj("b1").GetComponent<Image>());
             engine.Step();
         }},
        {"a subtree is destroyed",
         [&] {
             Object::Destroy(&Obj("a"));
             engine.Step();
         }},
        {"a subtree moves under the mask", [&] { Obj("b").transform().SetParent(&Rt("side"), false); }},
        {"a subtree moves to the other canvas", [&] { Obj("c").transform().SetParent(&Rt("other"), false); }},
        {"and comes back first",
         [&] {
             Obj("c").transform().SetParent(&Rt("row"), false);
             Obj("c").transform().SetAsFirstSibling();
         }},
        {"siblings reorder", [&] { Rt("side").SetAsFirstSibling(); }},
        {"a subtree switched off", [&] { Named("m").SetActive(false); }},
        {"a deep one switched off", [&] { Named("n1").SetActive(false); }},
        {"both back on",
         [&] {
             Rt("row").Find("m")->gameObject().SetActive(true);
             Rt("row").Find("n/n1")->gameObject().SetActive(true);
         }},
        {"switched off and on in one frame",
         [&] {
             Named("z").SetActive(false);
             Rt("row").Find("z")->gameObject().SetActive(true);
         }},
        {"a canvas of its own joins deep",
         [&] {
             Canvas& nested = Obj("s1").AddComponent<Canvas>();
             nested.overrideSorting = true;
             nested.sortingOrder = 3;
         }},
        {"a new subtree with a moved one inside",
         [&] {
             AddPair("p", Rt("side"), 0);
             Obj("s1").transform().SetParent(Rt("side").Find("p"), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        engine.Step();
        ExpectAsFresh();
    }
}

// Switched off inside a group, a rectangle leaves the row; switched on, it takes its place back.
// Neither changes the hierarchy, so only the own flags tell the kept active rectangles are stale.
TEST_F(UiCanvasCache, AFlagFlippedInsideAGroupMovesItsSiblings) {
    LoadScreen();
    for (int i = 0; i < 3; ++i)
        engine.Step(); // settled: from here only a change brings a pass back
    const float cAt = Rt("c").ScreenRect().x;
    Obj("b").SetActive(false);
    engine.Step();
    EXPECT_FLOAT_EQ(Rt("c").ScreenRect().x, cAt - 70.0f) << "b's 60 and the spacing of 10";
    ExpectAsFresh();
    Obj("b").SetActive(true);
    engine.Step();
    EXPECT_FLOAT_EQ(Rt("c").ScreenRect().x, cAt);
    ExpectAsFresh();
}

// A selectable keeps the groups above it, and a canvas the canvases above it, while the hierarchy
// holds; the switches on them are read as they stand. Each case tells what the answer must now be.
TEST_F(UiCanvasCache, KeptGroupsAndCanvasesAboveAnswerAsAFreshWalk) {
    Load(uitest::CanvasJson("outer") + "," + RectJson("panel", "outer", "") + "," +
         RectJson("inner", "panel", "", R"({"type": "Canvas"})") + "," +
         RectJson("button", "inner", "", std::string(kImage) + R"(, {"type": "Button"})") + "," +
         RectJson("elsewhere", "outer", ""));
    engine.Step();
    Button& button = Get<Button>("button");
    Canvas& inner = Get<Canvas>("inner");
    CanvasGroup* group = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
        bool interactable;
        bool innerIsRoot;
    };
    const Case cases[] = {
        {"as loaded", [] {}, true, false},
        {"a shut group joins above",
         [&] {
             group = &Obj("panel").AddComponent<CanvasGroup>();
             group->interactable = false;
         },
         false, false},
        {"it opens", [&] { group->interactable = true; }, true, false},
        {"it shuts again", [&] { group->interactable = false; }, false, false},
        {"it is switched off", [&] { group->SetEnabled(false); }, true, false},
        {"back on", [&] { group->SetEnabled(true); }, false, false},
        {"a group between that ignores its parents",
         [&] { Obj("inner").AddComponent<CanvasGroup>().ignoreParentGroups = true; }, true, false},
        {"it goes, in the same frame", [&] { Object::Destroy(Obj("inner").GetComponent<CanvasGroup>()); },
         false, false},
        {"the outer canvas switched off", [&] { Get<Canvas>("outer").SetEnabled(false); }, false, true},
        {"and on", [&] { Get<Canvas>("outer").SetEnabled(true); }, false, false},
        {"the inner canvas moves out from below the group",
         [&] { Obj("inner").transform().SetParent(&Rt("elsewhere"), false); }, true, false},
        {"and out of the outer canvas", [&] { Obj("inner").transform().SetParent(nullptr, false); }, true,
         true},
        {"back below the group", [&] { Obj("inner").transform().SetParent(&Rt("panel"), false); }, false,
         false},
        {"the outer canvas destroyed, in the same frame", [&] { Object::Destroy(&Get<Canvas>("outer")); },
         false, true},
        {"a canvas joins on the object above it", [&] { Obj("panel").AddComponent<Canvas>(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(button.IsInteractable(), c.interactable);
        EXPECT_EQ(button.IsInteractable(), CanvasGroup::AllowsInteraction(Obj("button")));
        EXPECT_EQ(inner.isRootCanvas(), c.innerIsRoot);
        engine.Step();
        EXPECT_EQ(button.IsInteractable(), c.interactable) << "after a frame";
        const std::vector<Canvas*> roots = CanvasUpdateSystem::Of().rootCanvases();
        EXPECT_EQ(std::find(roots.begin(), roots.end(), &inner) != roots.end(), c.innerIsRoot);
    }
}

} // namespace

// The draw list is what the window paints: canvas layers by sorting order, then the hierarchy
// depth first, with canvas-group alpha and selectable tints applied.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawList.h"

using namespace engine;
using uitest::RectJson;

namespace {

// Both helpers read the same collected list that the window paints. Nothing is cached here, so a
// test can change a component and see the effect at its next Collect().
class UiDraw : public uitest::UiTest {
protected:
    // Collects afresh on every call. Names come out in paint order, back to front, so the last
    // name is painted on top.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const UiDrawItem& item : UiDrawList::Collect().items)
            names.push_back(item.object->name());
        return names;
    }
    // Matches by object address, not by name, and gives the object's first item, or null when it
    // is not drawn. The pointer reaches into the caller's list, so it must not be used after that
    // list is reassigned or destroyed.
    const UiDrawItem* ItemOf(const UiDrawList& list, const std::string& id) {
        for (const UiDrawItem& item : list.items) {
            if (item.object.get() == &Obj(id)) return &item;
        }
        return nullptr;
    }
};

TEST_F(UiDraw, LayersThenHierarchyThenSiblings) {
    Load(
        uitest::CanvasJson("top", 5) + "," + RectJson("t1", "top", "", R"({"type": "Image"})") + "," +
        uitest::CanvasJson("bottom", 0) + "," + RectJson("a", "bottom", "", R"({"type": "Image"})") + "," +
        RectJson("a1", "a", "", R"({"type": "Image"})") + "," +
        RectJson("b", "bottom", "", R"({"type": "Image"})") + "," +
        RectJson(
            "layer", "a", "",
            R"({"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 9}}, {"type": "Image"})") +
        "," + RectJson("nested", "b", "", R"({"type": "Canvas"}, {"type": "Image"})"));
    // Layer 0 comes first: a, its child a1, then b and its child. The canvas on "nested" does not
    // override sorting, so it keeps its place under b. "top" follows at 5, and "layer" comes last
    // at 9 although it is a child of a.
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "a1", "b", "nested", "t1", "layer"}));

    // Moving b to the front of its siblings takes "nested" along with it, and -1 puts "top" below
    // the 0 of "bottom".
    Obj("b").transform().SetSiblingIndex(0);
    Get<Canvas>("top").sortingOrder = -1;
    EXPECT_EQ(Order(), (std::vector<std::string>{"t1", "b", "nested", "a", "a1", "layer"}));

    // Only the Canvas component is switched off. The Image on the same object stays enabled, yet
    // it must vanish from the list.
    Get<Canvas>("nested").SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"t1", "b", "a", "a1", "layer"}))
        << "a switched-off canvas hides its part";
}

TEST_F(UiDraw, GroupAlphaMultipliesAndAlphaZeroIsLeftOut) {
    Load(
        uitest::CanvasJson() + "," +
        RectJson("outer", "canvas", "", R"({"type": "CanvasGroup", "fields": {"alpha": 0.5}})") + "," +
        RectJson(
            "inner", "outer", "",
            R"({"type": "CanvasGroup", "fields": {"alpha": 0.5}}, {"type": "Image", "fields": {"color": [1, 0, 0, 0.8]}})") +
        "," +
        RectJson(
            "free", "outer", "",
            R"({"type": "CanvasGroup", "fields": {"alpha": 0.9, "ignoreParentGroups": true}}, {"type": "Image"})"));
    UiDrawList list = UiDrawList::Collect();
    ASSERT_NE(ItemOf(list, "inner"), nullptr);
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. "free" ignores the
    // outer group, so its own 0.9 is all that counts.
    EXPECT_TRUE(Approximately(ItemOf(list, "inner")->color, Color(1, 0, 0, 0.2f)));
    ASSERT_NE(ItemOf(list, "free"), nullptr);
    EXPECT_NEAR(ItemOf(list, "free")->color.a, 0.9f, 1e-5f);
    // The groups' product alone, 0.5 * 0.5, without the image's 0.8.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(Obj("inner")), 0.25f);

    // A zero anywhere up the chain makes the product zero, so "inner" gets no item at all. "free"
    // does not take part in that chain and stays.
    Get<CanvasGroup>("outer").alpha = 0.0f;
    list = UiDrawList::Collect();
    EXPECT_EQ(ItemOf(list, "inner"), nullptr);
    EXPECT_NE(ItemOf(list, "free"), nullptr);
}

TEST_F(UiDraw, ItemsCarryWhatTheRendererNeeds) {
    Load(
        uitest::CanvasJson() + "," +
        RectJson(
            "bar", "canvas", R"("sizeDelta": [300, 20], "anchoredPosition": [0, 100])",
            R"({"type": "Image", "fields": {"sprite": "bar_fill", "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1.5}})") +
        "," +
        RectJson(
            "label", "canvas", R"("sizeDelta": [300, 40])",
            R"({"type": "Text", "fields": {"text": "<color=#00FF00>12</color>/20", "fontSize": 24, "alignment": "MiddleCenter"}},
                           {"type": "CanvasGroup", "fields": {"alpha": 0.5}})") +
        "," + RectJson("empty", "canvas", "", R"({"type": "Text"})"));
    // Replaces the 1.5 from the level, so the item must carry the value set at run time.
    Get<Image>("bar").SetFillAmount(0.4f);
    UiDrawList list = UiDrawList::Collect();
    // An assertion that stops the test, because the items are indexed right below.
    ASSERT_EQ(list.items.size(), 2u) << "an empty label draws nothing";
    const UiDrawItem& bar = list.items[0];
    EXPECT_EQ(bar.kind, UiDrawKind::Image);
    // The canvas centre (640, 360) moved up by 100 gives the centre (640, 460); taking off half of
    // 300 x 20 leaves the corner (490, 450).
    EXPECT_TRUE(uitest::RectNear(bar.rect, Rect(490, 450, 300, 20)));
    EXPECT_EQ(bar.sprite, "bar_fill");
    EXPECT_EQ(bar.imageType, Image::Type::Filled);
    EXPECT_EQ(bar.fillMethod, Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.4f);
    const UiDrawItem& label = list.items[1];
    EXPECT_EQ(label.kind, UiDrawKind::Text);
    EXPECT_EQ(label.alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(label.fontSize, 24.0f);
    // The colour tag splits the text in two and is itself not part of either run. The tag gives
    // green without an alpha, so the run's 0.5 comes from the group.
    ASSERT_EQ(label.runs.size(), 2u);
    EXPECT_EQ(label.runs[0].text, "12");
    EXPECT_TRUE(Approximately(label.runs[0].color, Color(0, 1, 0, 0.5f))) << "group alpha reaches the runs";
    EXPECT_EQ(label.runs[1].text, "/20");
}

TEST_F(UiDraw, LevelFillAmountIsClamped) {
    Load(uitest::CanvasJson() + "," +
         RectJson("bar", "canvas", "", R"({"type": "Image", "fields": {"fillAmount": 1.5}})"));
    // Out-of-range values are clamped on both ways in: 1.5 read from the level becomes 1, and -2
    // through the setter below becomes 0.
    EXPECT_FLOAT_EQ(Get<Image>("bar").fillAmount(), 1.0f);
    Get<Image>("bar").SetFillAmount(-2.0f);
    EXPECT_FLOAT_EQ(Get<Image>("bar").fillAmount(), 0.0f);
}

TEST_F(UiDraw, DisabledButtonIsDrawnInItsDisabledTint) {
    Load(uitest::CanvasJson() + "," +
         RectJson("b", "canvas", "",
                  R"({"type": "Image"}, {"type": "Button", "fields": {"interactable": false}})"));
    UiDrawList list = UiDrawList::Collect();
    ASSERT_EQ(list.items.size(), 1u);
    // The image sets no colour of its own, so the item's colour is the tint itself.
    EXPECT_TRUE(Approximately(list.items[0].color, Get<Button>("b").colors.disabledColor));
}

TEST_F(UiDraw, TogglesInAGroupAreExclusive) {
    // A template for one toggle. Each placeholder occurs once and is four characters long, which
    // is what the replace calls in make rely on.
    std::string toggle =
        R"({"type": "Image"}, {"type": "Toggle", "fields": {"group": {"$ref": "group"}, "graphic": {"$ref": "%ID%Check"}, "isOn": %ON%,
        "onValueChanged": [{"target": "counter", "component": "UiCounter", "method": "_TakeBool", "dynamic": true}]}})";
    // Builds a toggle and its checkmark as a child named id + "Check", the name the toggle's
    // graphic reference points to. The position is counted from the group's centre, so x = 200
    // lands at 840 on screen.
    auto make = [&](const std::string& id, float x, bool on) {
        std::string c = toggle;
        c.replace(c.find("%ID%"), 4, id);
        c.replace(c.find("%ON%"), 4, on ? "true" : "false");
        return RectJson(id, "group", R"("anchoredPosition": [)" + std::to_string(x) + ", 0]", c) + "," +
               RectJson(id + "Check", id, R"("sizeDelta": [20, 20])", R"({"type": "Image"})");
    };
    Load(uitest::CanvasJson() + "," +
         RectJson("group", "canvas", R"("sizeDelta": [600, 200])", R"({"type": "ToggleGroup"})") + "," +
         make("music", -200, true) + "," + make("sound", 200, false) + "," +
         R"({"id": "counter", "components": [{"type": "UiCounter"}]})");
    engine.Step();
    EventSystem& es = EventSystem::Of();
    uitest::UiCounter& counter = Get<uitest::UiCounter>("counter");

    es.Click(Vector2(840, 360)); // sound
    EXPECT_TRUE(Get<Toggle>("sound").isOn());
    EXPECT_FALSE(Get<Toggle>("music").isOn());
    // Exactly two entries also show that loading "music" as on reported nothing to the counter.
    EXPECT_EQ(counter.bools, (std::vector<bool>{false, true})) << "the old one goes off first";

    es.Click(Vector2(840, 360)); // sound again: the last one on stays on
    EXPECT_TRUE(Get<Toggle>("sound").isOn());
    // The refused switch-off raises no event either, so listeners hear only of real changes.
    EXPECT_EQ(counter.bools.size(), 2u);

    UiDrawList list = UiDrawList::Collect();
    EXPECT_EQ(ItemOf(list, "musicCheck"), nullptr) << "the checkmark of an off toggle is hidden";
    EXPECT_NE(ItemOf(list, "soundCheck"), nullptr);
}

} // namespace

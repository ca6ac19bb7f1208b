// Layout groups place their active children inside their rectangle; the engine lays screens out
// every frame, so a step is all it takes.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/ui/LayoutRebuilder.h"

#include <map>

using namespace engine;
using uitest::RectJson;

namespace {

// A row of a case's scene. The sizes end up in the object's sizeDelta, which only matters on an
// axis the group does not control. The grid cases pass 1 x 1 to show that cellSize replaces it.
struct Child {
    const char* id;
    float w, h;
    const char* components = ""; // extra components, JSON
    // An inactive child must take up neither room nor spacing. In
    // RowSkipsInactiveAndIgnoredChildren, "off" is 70 wide, yet "b" starts at 440 + 50 = 490,
    // right after "a".
    bool active = true;
};

// A scene and the layout it should produce. The group's own rectangle is the same in each case
// until a ContentSizeFitter changes it: in the last case the height becomes 8 + 30 + 4 + 50 + 12 =
// 104 about the centre at 360, so the group runs from 308 to 412.
struct LayoutCase {
    const char* name;
    const char* group; // the group's components, JSON
    // The order here is the sibling order, and so the order in which the group places the
    // children, unless reverseArrangement turns it round.
    std::vector<Child> children;
    // Keyed by object id, so a case can also check the group itself or leave children out. An id
    // that is not listed goes unchecked, such as "b" in GridFlexibleFitsTheWidth. A Rect is x, y,
    // width, height with y measured upwards from the lower edge.
    std::map<std::string, Rect> expected; // screen rectangles after a frame
    // GoogleTest finds this friend by argument-dependent lookup and prints the case name in
    // failures instead of the raw bytes of the struct.
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

// The group is 400 x 300 at the centre of the screen: 440..840 across, 210..510 up.
class UiLayout : public uitest::UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// Free space is shared out after the preferred sizes. In ColumnSharesFreeHeight "a" prefers 50 and
// "b" nothing, so 250 of the 300 are left and each gets 125: 175 for "a", 125 for "b". With
// childForceExpandHeight off, only flexibleHeight earns a share: "b" in ColumnFlexibleTakesTheRest
// gets 300 - 40 - 10 = 250.
TEST_P(UiLayout, PlacesChildren) {
    const LayoutCase& c = GetParam();
    std::string json =
        uitest::CanvasJson() + "," + RectJson("group", "canvas", R"("sizeDelta": [400, 300])", c.group);
    // Each child is appended after its predecessor with the group as parent, which keeps the order
    // of the case's list.
    for (const Child& child : c.children) {
        json += "," +
                RectJson(child.id, "group",
                         R"("sizeDelta": [)" + std::to_string(child.w) + ", " + std::to_string(child.h) + "]",
                         child.components, child.active);
    }
    Load(json);
    engine.Step();
    // The id is streamed into the failure, since one case checks several rectangles and the case
    // name alone would not tell which is off.
    for (const auto& [id, rect] : c.expected)
        EXPECT_TRUE(uitest::RectNear(Rt(id).ScreenRect(), rect)) << id;
}

// Positions count from the group's top left. In RowWithPaddingAndSpacing "a" is at x 440 + 10 =
// 450 and y 510 - 5 - 40 = 465; "b" at x 450 + 50 + 10 = 510. A centred block splits the slack:
// the two-column grid is 210 x 105, so it starts at 440 + 95 = 535 and its top is 510 - 97.5 =
// 412.5. Three cells of 120 with gaps of 10 need 380 of 400, so the fourth wraps. The lambda's
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiLayout,
    ::testing::Values(
        LayoutCase{
            "RowWithPaddingAndSpacing",
            R"({"type": "HorizontalLayoutGroup", "fields": {"padding": {"left": 10, "right": 10, "top": 5, "bottom": 5},
                       "spacing": 10, "childControlWidth": false, "childControlHeight": false,
                       "childForceExpandWidth": false, "childForceExpandHeight": false}})",
            {{"a", 50, 40}, {"b", 60, 30}},
            {{"a", Rect(450, 465, 50, 40)}, {"b", Rect(510, 475, 60, 30)}}},
        LayoutCase{
            "RowCentred",
            R"({"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "MiddleCenter",
                       "childControlWidth": false, "childControlHeight": false,
                       "childForceExpandWidth": false, "childForceExpandHeight": false}})",
            {{"a", 50, 40}, {"b", 60, 30}},
            {{"a", Rect(580, 340, 50, 40)}, {"b", Rect(640, 345, 60, 30)}}},
        LayoutCase{"RowLowerRight",
                   R"({"type": "HorizontalLayoutGroup", "fields": {"childAlignment": "LowerRight",
                       "childControlWidth": false, "childControlHeight": false,
                       "childForceExpandWidth": false, "childForceExpandHeight": false}})",
                   {{"a", 50, 40}, {"b", 60, 30}},
                   {{"a", Rect(730, 210, 50, 40)}, {"b", Rect(780, 210, 60, 30)}}},
        LayoutCase{
            "RowSkipsInactiveAndIgnoredChildren",
            R"({"type": "HorizontalLayoutGroup", "fields": {"childControlWidth": false, "childControlHeight": false,
                       "childForceExpandWidth": false, "childForceExpandHeight": false}})",
            {{"a", 50, 40},
             {"off", 70, 40, "", false},
             {"free", 30, 30, R"({"type": "LayoutElement", "fields": {"ignoreLayout": true}})"},
             {"b", 60, 30}},
            {{"a", Rect(440, 470, 50, 40)}, {"b", Rect(490, 480, 60, 30)}, {"free", Rect(625, 345, 30, 30)}}},
        LayoutCase{
            "RowReversed",
            R"({"type": "HorizontalLayoutGroup", "fields": {"reverseArrangement": true, "childControlWidth": false,
                       "childControlHeight": false, "childForceExpandWidth": false, "childForceExpandHeight": false}})",
            {{"a", 50, 40}, {"b", 60, 30}},
            {{"b", Rect(440, 480, 60, 30)}, {"a", Rect(500, 470, 50, 40)}}},
        LayoutCase{
            "ColumnStretchesWidths",
            R"({"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
                       "spacing": 5, "childControlWidth": true, "childForceExpandWidth": true,
                       "childControlHeight": false, "childForceExpandHeight": false}})",
            {{"a", 50, 40}, {"b", 60, 60}},
            {{"a", Rect(450, 460, 380, 40)}, {"b", Rect(450, 395, 380, 60)}}},
        LayoutCase{
            "ColumnSharesFreeHeight",
            R"({"type": "VerticalLayoutGroup", "fields": {"childControlWidth": false, "childForceExpandWidth": false,
                       "childControlHeight": true, "childForceExpandHeight": true}})",
            {{"a", 100, 10, R"({"type": "LayoutElement", "fields": {"preferredHeight": 50}})"},
             {"b", 100, 10}},
            {{"a", Rect(440, 335, 100, 175)}, {"b", Rect(440, 210, 100, 125)}}},
        LayoutCase{"ColumnFlexibleTakesTheRest",
                   R"({"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childControlWidth": false,
                       "childForceExpandWidth": false, "childControlHeight": true, "childForceExpandHeight": false}})",
                   {{"a", 100, 10, R"({"type": "LayoutElement", "fields": {"preferredHeight": 40}})"},
                    {"b", 100, 10,
                     R"({"type": "LayoutElement", "fields": {"minHeight": 20, "flexibleHeight": 1}})"}},
                   {{"a", Rect(440, 470, 100, 40)}, {"b", Rect(440, 210, 100, 250)}}},
        LayoutCase{
            "GridFixedColumns",
            R"({"type": "GridLayoutGroup", "fields": {"cellSize": [100, 50], "spacing": [10, 5],
                       "constraint": "FixedColumnCount", "constraintCount": 2}})",
            {{"a", 1, 1}, {"b", 1, 1}, {"c", 1, 1}},
            {{"a", Rect(440, 460, 100, 50)}, {"b", Rect(550, 460, 100, 50)}, {"c", Rect(440, 405, 100, 50)}}},
        LayoutCase{"GridFixedColumnsCentred",
                   R"({"type": "GridLayoutGroup", "fields": {"cellSize": [100, 50], "spacing": [10, 5],
                       "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "MiddleCenter"}})",
                   {{"a", 1, 1}, {"b", 1, 1}, {"c", 1, 1}},
                   {{"a", Rect(535, 362.5f, 100, 50)},
                    {"b", Rect(645, 362.5f, 100, 50)},
                    {"c", Rect(535, 307.5f, 100, 50)}}},
        LayoutCase{
            "GridFlexibleFitsTheWidth",
            R"({"type": "GridLayoutGroup", "fields": {"cellSize": [120, 40], "spacing": [10, 0]}})",
            {{"a", 1, 1}, {"b", 1, 1}, {"c", 1, 1}, {"d", 1, 1}},
            {{"a", Rect(440, 470, 120, 40)}, {"c", Rect(700, 470, 120, 40)}, {"d", Rect(440, 430, 120, 40)}}},
        LayoutCase{
            "GridFixedRowsColumnFirstFromLowerRight",
            R"({"type": "GridLayoutGroup", "fields": {"cellSize": [100, 100], "constraint": "FixedRowCount",
                       "constraintCount": 2, "startAxis": "Vertical", "startCorner": "LowerRight"}})",
            {{"a", 1, 1}, {"b", 1, 1}, {"c", 1, 1}},
            {{"a", Rect(540, 310, 100, 100)},
             {"b", Rect(540, 410, 100, 100)},
             {"c", Rect(440, 310, 100, 100)}}},
        LayoutCase{
            "FitterSizesTheGroupToItsRows",
            R"({"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 0, "right": 0, "top": 8, "bottom": 12},
                       "spacing": 4, "childControlWidth": false, "childControlHeight": false,
                       "childForceExpandWidth": false, "childForceExpandHeight": false}},
                      {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})",
            {{"a", 100, 30}, {"b", 100, 50}},
            {{"group", Rect(440, 308, 400, 104)},
             {"a", Rect(440, 374, 100, 30)},
             {"b", Rect(440, 320, 100, 50)}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// A fixture without a parameter, for a test that changes its scene between layouts and so does not
// fit the table.
class UiLayoutRebuild : public uitest::UiTest {};

TEST_F(UiLayoutRebuild, ForcedRebuildPlacesAChildAddedThisFrame) {
    // The width settings are left at their defaults, under which the group stretches its children
    // to 400 and overrides the sizeDelta width of 10. Heights are not controlled, so they stay as
    // given.
    Load(
        uitest::CanvasJson() + "," +
        RectJson(
            "group", "canvas", R"("sizeDelta": [400, 300])",
            R"({"type": "VerticalLayoutGroup", "fields": {"childControlHeight": false, "childForceExpandHeight": false}})") +
        "," + RectJson("a", "group", R"("sizeDelta": [10, 100])"));
    // Lays out "a" alone first, at 410..510, so that "b" joins a group that has already been laid
    // out.
    engine.Step();
    RectTransform& rt = RectTransform::Create("b", &Obj("group").transform());
    // The height has to be set before the rebuild, because the group reads it and does not choose
    // it.
    rt.sizeDelta = Vector2(10, 50);
    // No frame runs between creating "b" and the checks, so its place can only come from this
    // call.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt("group"));
    // "b" goes below "a": 510 - 100 - 50 = 360.
    EXPECT_TRUE(uitest::RectNear(rt.ScreenRect(), Rect(440, 360, 400, 50)));
    // The pivot is in the middle of the rectangle, so the position is 360 + 25 = 385.
    EXPECT_FLOAT_EQ(rt.position().y, 385.0f) << "the Transform follows at once";

    // Nothing asks for a rebuild here. The next frame has to leave "a" out by itself and move "b"
    // to the top, at 510 - 50 = 460.
    Obj("a").SetActive(false);
    engine.Step();
    EXPECT_TRUE(uitest::RectNear(rt.ScreenRect(), Rect(440, 460, 400, 50)))
        << "the frame's layout closes the gap";
}

} // namespace

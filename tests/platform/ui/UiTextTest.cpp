// Labels: the markup styles runs for the renderer and disappears from the plain text.

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// One expected run. The defaults repeat the base style that the test passes to the parser (size
// 20, neither bold nor italic), so a row spells out only what its markup changes. The fields are
// positional: a row that changes the size must give both flags first, as in {"x", "#FFFFFF",
// false, false, 30}.
struct RunSpec {
    const char* text;
    const char* colour; // "#RRGGBB"; the base colour is white
    bool bold = false;
    bool italic = false;
    float size = 20.0f;
};

// One row of the table. The name becomes the suffix of the generated test's name, so it must be
// unique and hold only letters, digits and underscores.
struct RichCase {
    const char* name;
    const char* markup;
    const char* plain;
    std::vector<RunSpec> runs;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }
};

class UiRichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(UiRichText, RunsAndPlainText) {
    const RichCase& c = GetParam();
    TextStyle base;
    base.size = 20.0f;
    std::vector<TextRun> runs = ParseRichText(c.markup, base);
    EXPECT_EQ(StripRichText(c.markup), c.plain);
    // Stops here on a different count, because the loop indexes both lists with the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        Color colour;
        ASSERT_TRUE(Color::TryParseHtmlString(c.runs[i].colour, colour));
        EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
        EXPECT_TRUE(Approximately(runs[i].color, colour)) << i;
        EXPECT_EQ(runs[i].bold, c.runs[i].bold) << i;
        EXPECT_EQ(runs[i].italic, c.runs[i].italic) << i;
        EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size) << i;
    }
}

// The relative size is taken from the base: 50% of 20 gives 10. A closing tag is dropped even when
// its opening tag was rejected, so the bad colour leaves "<color=blurple>x" without its
// "</color>", while both halves of an unknown tag such as "<u>" stay. Nested colours work as a
// stack: after the inner "</color>" the text is red again, not white.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiRichText,
    ::testing::Values(
        RichCase{"Plain", "Cinema 7", "Cinema 7", {{"Cinema 7", "#FFFFFF"}}}, RichCase{"Empty", "", "", {}},
        RichCase{"Colour",
                 "<color=#FF0000>Sold out</color> today",
                 "Sold out today",
                 {{"Sold out", "#FF0000"}, {" today", "#FFFFFF"}}},
        RichCase{"ColourNameQuotedAndShort",
                 "<color=\"green\">a</color><#0000FF>b</color>c",
                 "abc",
                 {{"a", "#008000"}, {"b", "#0000FF"}, {"c", "#FFFFFF"}}},
        RichCase{"NestedColours",
                 "<color=red>x <color=#00FF00>y</color> z</color>",
                 "x y z",
                 {{"x ", "#FF0000"}, {"y", "#00FF00"}, {" z", "#FF0000"}}},
        RichCase{"BoldAndItalic",
                 "<b>big <i>deal</i></b>!",
                 "big deal!",
                 {{"big ", "#FFFFFF", true}, {"deal", "#FFFFFF", true, true}, {"!", "#FFFFFF"}}},
        RichCase{"Sizes",
                 "<size=30>x</size><SIZE=50%>y</SIZE><size=12px>z</size>",
                 "xyz",
                 {{"x", "#FFFFFF", false, false, 30},
                  {"y", "#FFFFFF", false, false, 10},
                  {"z", "#FFFFFF", false, false, 12}}},
        RichCase{"UnclosedRunsToTheEnd", "<b>open", "open", {{"open", "#FFFFFF", true}}},
        RichCase{"StrayClosingIsDropped", "</b>x</color>", "x", {{"x", "#FFFFFF"}}},
        RichCase{"UnknownTagStaysText", "<u>x</u>", "<u>x</u>", {{"<u>x</u>", "#FFFFFF"}}},
        RichCase{"BadColourStaysText",
                 "<color=blurple>x</color>",
                 "<color=blurple>x",
                 {{"<color=blurple>x", "#FFFFFF"}}},
        RichCase{"LoneBracketsStayText",
                 "1 < 2 > 0 <b>3</b>",
                 "1 < 2 > 0 3",
                 {{"1 < 2 > 0 ", "#FFFFFF"}, {"3", "#FFFFFF", true}}},
        RichCase{"LineBreaksKept", "a\n<b>b</b>", "a\nb", {{"a\n", "#FFFFFF"}, {"b", "#FFFFFF", true}}}),
    [](const ::testing::TestParamInfo<RichCase>& info) { return std::string(info.param.name); });

class UiLabel : public uitest::UiTest {};

// The first label mixes its own style with markup: "+5" is bold from the tag and italic from the
// label, and " gems" keeps only the label's style. The second label turns the parser off, so the
// tags stay in its single run.
TEST_F(UiLabel, LabelStyleIsTheBaseOfItsRunsAndMarkupIsTextWithRichTextOff) {
    Load(
        uitest::CanvasJson() + "," +
        uitest::RectJson(
            "a", "canvas", "",
            R"({"type": "Text", "fields": {"text": "<b>+5</b> gems", "color": "#FFFF00", "fontStyle": "Italic"}})") +
        "," +
        uitest::RectJson("b", "canvas", "",
                         R"({"type": "Text", "fields": {"text": "<b>x</b>", "richText": false}})"));
    Text* a = Obj("a").GetComponent<Text>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->PlainText(), "+5 gems");
    std::vector<TextRun> runs = a->Runs();
    // Guards the two index reads below.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold && runs[0].italic) << "the label's own style is the base";
    EXPECT_EQ(runs[1].color, Color(1, 1, 0, 1));

    Text& b = Get<Text>("b");
    EXPECT_EQ(b.PlainText(), "<b>x</b>") << "markup is text when rich text is off";
    ASSERT_EQ(b.Runs().size(), 1u);
}

} // namespace

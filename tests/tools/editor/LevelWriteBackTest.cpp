// Every aid that changes a level, run through a level file: the written file loads, reads back
// what the aid did, and differs from its input only where the aid changed something (plain
// objects in their own entries, template objects through overrides of their instance).

#include "game/player/BuildingZone.h"
#include "tests/tools/editor/EditorFixture.h"
#include "tools/editor/LevelDocument.h"
#include "tools/editor/ZoneTools.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {

using DevelopmentUtils::LevelDocument;
using DevelopmentUtils::ZoneTool;
using editortest::EditorTest;
using nlohmann::json;

// The order of the entries matters, since the expected paths name them by index: plain is 2, hall
// 5 and note 6. In plain the zone is component 1, after the collider. "Other" is a zone outside
// the holder and "Note" a child without a zone, so a tool that reaches too far shows up as an
// extra path.
const char* kLevel = R"({"objects": [
  {"id": "other", "name": "Other", "components": [{"type": "BuildingZone", "fields": {"totalPrice": 5}}]},
  {"id": "zones", "name": "Zones"},
  {"id": "plain", "name": "Plain", "parent": "zones", "components": [{"type": "BoxCollider"}, {"type": "BuildingZone", "fields": {"totalPrice": 100}}]},
  {"id": "plainBadge", "name": "DomCredsHolder", "parent": "plain"},
  {"id": "plainAmount", "name": "DomCredsAmount", "parent": "plainBadge", "components": [{"type": "Text"}]},
  {"id": "hall", "template": "ToolZone", "parent": "zones", "overrides": [{"type": "BuildingZone", "fields": {"isSideTask": true}}]},
  {"id": "note", "name": "Note", "parent": "zones"}
]})";

// Compares the parsed documents as a JSON Patch and keeps only operation and path, as in "replace
// /objects/2/name". Layout and key order of the files play no part, and the new values are left to
// the tests' own checks. A member that is added with content of its own appears once, under its
// own path.
std::set<std::string> ChangedPaths(const json& before, const json& after) {
    std::set<std::string> out;
    for (const json& op : json::diff(before, after))
        out.insert(op["op"].get<std::string>() + " " + op["path"].get<std::string>());
    return out;
}

class WriteBack : public EditorTest {
protected:
    // Runs `tool` on "zones" of the fixture file, saves to out.json, returns the changed paths.
    std::set<std::string> Run(ZoneTool tool, const DevelopmentUtils::ZoneToolSettings& settings) {
        // The file name matters: the price exporter builds the name of its output from it. Writing
        // the file anew lets a test call Run several times, each time from the untouched level.
        const std::string in = Write("Level_9.json", kLevel);
        LevelDocument document;
        std::string error;
        EXPECT_TRUE(document.Load(in, error)) << error;
        engine::GameObject* holder = document.Find("Zones", error);
        EXPECT_NE(holder, nullptr) << error;
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so the null holder is turned away here before it is dereferenced below.
        if (!holder) return {};
        DevelopmentUtils::ZoneToolRun run;
        EXPECT_TRUE(DevelopmentUtils::RunZoneTool(tool, document, *holder, settings, run, error)) << error;
        out = (dir / "out.json").string();
        EXPECT_TRUE(document.Save(out, error)) << error;
        // Loaded into a member, because the tests look at these objects after Run has returned and
        // its document is gone.
        EXPECT_TRUE(engine::LevelLoader::BuildFromFile(out, again, error)) << error;
        return ChangedPaths(json::parse(kLevel), json::parse(Read(out)));
    }
    // The id must belong to an object with a BuildingZone: an unknown id throws, and a missing
    // component would be dereferenced as null.
    BuildingZone& Again(const std::string& id) const {
        return *again.ids.at(id)->GetComponent<BuildingZone>();
    }

    std::string out;
    engine::LoadedObjects again;
};

TEST_F(WriteBack, RenamingWritesOnlyTheNames) {
    DevelopmentUtils::ZoneToolSettings settings;
    // Names go to the children in order: plain, hall, note. Hall's is an "add" because its entry
    // had no name of its own, only the template's. Note is written too although the list repeats
    // its name, as the written names carry a prefix.
    settings.nameList = "Popcorn\nBar\nNote";
    EXPECT_EQ(
        Run(ZoneTool::Rename, settings),
        (std::set<std::string>{"replace /objects/2/name", "add /objects/5/name", "replace /objects/6/name"}));
    EXPECT_EQ(again.ids.at("plain")->name(), "[Building Zone] Popcorn");
    EXPECT_EQ(again.ids.at("hall")->name(), "[Building Zone] Bar");

    settings = {};
    // Blank lines use up no child: Bar goes to plain and Screen to hall, so nothing is left for
    // the note.
    settings.filePath = Write("names.txt", "\nBar\n\nScreen\n");
    EXPECT_EQ(Run(ZoneTool::NameAssigner, settings),
              (std::set<std::string>{"replace /objects/2/name", "add /objects/5/name"}));
    EXPECT_EQ(again.ids.at("hall")->name(), "[Building Zone] Screen");
}

TEST_F(WriteBack, GrowthCurveWritesThePricesItChanged) {
    DevelopmentUtils::ZoneToolSettings settings;
    settings.firstPrice = 100.0f; // the first zone keeps its price
    settings.finalPrice = 2000.0f;
    settings.exponent = 1.0f;
    // Plain comes out at its old 100 and is not written. Hall, as the second and last zone, gets
    // 2000, and 70 percent of that is 1400. The price joins the override that already holds
    // isSideTask instead of starting a second one.
    EXPECT_EQ(Run(ZoneTool::GrowthCurve, settings),
              (std::set<std::string>{"add /objects/5/overrides/0/fields/totalPrice"}));
    EXPECT_EQ(Again("hall").totalPrice, 1400) << "a side task at 70 percent";
    EXPECT_TRUE(Again("hall").isSideTask) << "the instance's own override stays";
    EXPECT_EQ(Again("plain").totalPrice, 100);
}

TEST_F(WriteBack, BadgeWiringWritesReferencesByIdAndPath) {
    // Plain objects are written in their own component, while hall's fields go into its override,
    // since its objects come from the template.
    EXPECT_EQ(Run(ZoneTool::ModifyBadges, {}),
              (std::set<std::string>{"add /objects/2/components/1/fields/dominCredsHolder",
                                     "add /objects/2/components/1/fields/dominCredsText",
                                     "add /objects/5/overrides/0/fields/dominCredsHolder",
                                     "add /objects/5/overrides/0/fields/dominCredsText"}));
    // A plain object is referred to by its id. One from a template has no id in this file, so its
    // reference is the instance's id followed by the path of names below it.
    const json written = json::parse(Read(out));
    EXPECT_EQ(written["objects"][2]["components"][1]["fields"]["dominCredsHolder"],
              json({{"$ref", "plainBadge"}}));
    EXPECT_EQ(written["objects"][5]["overrides"][0]["fields"]["dominCredsText"],
              json({{"$ref", "hall/DomCredsHolder/DomCredsAmount"}}));
    // The reloaded level must resolve both forms. For hall the pointers are compared, so the
    // reference has to lead to this instance's own badge.
    ASSERT_NE(Again("plain").dominCredsText.get(), nullptr);
    EXPECT_EQ(Again("plain").dominCredsText->gameObject().name(), "DomCredsAmount");
    EXPECT_EQ(Again("hall").dominCredsHolder.get(),
              &again.ids.at("hall")->transform().Find("DomCredsHolder")->gameObject());
}

TEST_F(WriteBack, LabelWiringReachesTemplateLabelsThroughOverrides) {
    // Plain has no child called Unlocked, Locked or Label, so only its name list changes. The last
    // path ends in "-", which in JSON Patch means appended to the array.
    EXPECT_EQ(Run(ZoneTool::FindLabels, {}),
              (std::set<std::string>{
                  "add /objects/2/components/1/fields/names", "add /objects/5/overrides/0/fields/unlockedUI",
                  "add /objects/5/overrides/0/fields/lockedUI", "add /objects/5/overrides/0/fields/names",
                  "add /objects/5/overrides/0/fields/localizedStringNumber", "add /objects/5/overrides/-"}));
    // The Localize component sits on a child of the instance, so it needs an override entry of its
    // own with a path. Entry 0 has no path and keeps the fields of the zone at the root.
    const json written = json::parse(Read(out));
    EXPECT_EQ(
        written["objects"][5]["overrides"][1],
        json::parse(R"({"path": "Label/Name_BZ", "type": "Localize", "fields": {"localizationKey": ""}})"));
    // The number is taken from the template's localizationKey, "42".
    EXPECT_EQ(Again("hall").localizedStringNumber, 42);
    ASSERT_EQ(Again("hall").names.size(), 1u);
    EXPECT_EQ(Again("hall").names[0]->gameObject().name(), "Name_BZ");
    EXPECT_EQ(Again("plain").names.size(), 1u) << "an empty list gets its first entry";
}

TEST_F(WriteBack, ExportAndRefusalsLeaveTheLevelAsItWas) {
    DevelopmentUtils::ZoneToolSettings settings;
    settings.exportFolder = dir.string();
    settings.addPrices = true;
    // The export goes into a file of its own, so the saved level equals its input. Other and Note
    // are absent from the list, and hall appears with the template's price of 700 and without its
    // "[Building Zone]" prefix.
    EXPECT_TRUE(Run(ZoneTool::PriceExporter, settings).empty());
    EXPECT_EQ(Read((dir / "BuildingZonesDetailsLevel_9.txt").string()), "Plain\t100\t0\nHall\t700\t0\n");

    settings = {};
    settings.nameList = "";
    // The refusal is reported in the log and not as an error: Run still expects the tool to return
    // true and the level to be saved.
    EXPECT_TRUE(Run(ZoneTool::Rename, settings).empty());
    EXPECT_TRUE(log.Contains("Name list is empty. Please provide a list of names."));
}

TEST_F(WriteBack, HolderComponentGivesTheFieldsAndKeepsItsResult) {
    const std::string in = Write("Level_9.json", R"({"objects": [
      {"id": "zones", "name": "Zones", "components": [{"type": "RenameChildren", "fields": {"nameList": "Own", "buildingZoneTag": "[Z]"}},
        {"type": "GrowthCurveBuildingZoneCalculator", "fields": {"firstPrice": 10, "finalPrice": 20, "exponent": 1, "buildingZones": [{"$ref": "b"}, {"$ref": "a"}]}}]},
      {"id": "a", "parent": "zones", "components": [{"type": "BuildingZone"}]},
      {"id": "b", "parent": "zones", "components": [{"type": "BuildingZone"}]}]})");
    LevelDocument document;
    std::string error;
    ASSERT_TRUE(document.Load(in, error)) << error;
    // Found here by its id, where Run uses the name "Zones".
    engine::GameObject* holder = document.Find("zones", error);
    ASSERT_NE(holder, nullptr);
    DevelopmentUtils::ZoneToolSettings settings;
    // Both options are set to values that would show in the result if they won over the components
    // on the holder.
    settings.nameList = "Option";
    settings.firstPrice = 999.0f;
    DevelopmentUtils::ZoneToolRun run;
    // The same run goes through both tools, so the notes of the two ignored options add up to 2.
    ASSERT_TRUE(RunZoneTool(ZoneTool::Rename, document, *holder, settings, run, error)) << error;
    ASSERT_TRUE(RunZoneTool(ZoneTool::GrowthCurve, document, *holder, settings, run, error)) << error;
    EXPECT_EQ(run.notes.size(), 2u) << "each ignored option is noted";
    ASSERT_TRUE(document.Save(in, error)) << error;
    const json written = json::parse(Read(in));
    // The single name goes to the first child, a, with the component's own tag in front.
    EXPECT_EQ(written["objects"][1]["name"], "[Z] Own");
    // The component lists b before a, so b is the first zone and gets 10, and a the last and gets
    // 20, although a comes first in the file. Neither zone had a "fields" object before; saving
    // creates it.
    EXPECT_EQ(written["objects"][2]["components"][0]["fields"]["totalPrice"], 10)
        << "the level's own row order";
    EXPECT_EQ(written["objects"][1]["components"][0]["fields"]["totalPrice"], 20);
    // The calculated factor is stored in the calculator component on the holder, beside its
    // inputs.
    EXPECT_EQ(written["objects"][0]["components"][1]["fields"]["growthFactor"], 1.0);
}

TEST_F(WriteBack, AHolderMustBeNamedUniquely) {
    const std::string in =
        Write("Level_9.json", R"({"objects": [{"id": "a", "name": "Twin"}, {"id": "b", "name": "Twin"}]})");
    LevelDocument document;
    std::string error;
    ASSERT_TRUE(document.Load(in, error)) << error;
    // A name shared by two objects is refused instead of settling on the first, so a tool cannot
    // change the wrong holder.
    EXPECT_EQ(document.Find("Twin", error), nullptr);
    EXPECT_NE(error.find("more than one"), std::string::npos);
    EXPECT_NE(document.Find("b", error), nullptr) << "an id is always unique";
    EXPECT_FALSE(document.Load((dir / "missing.json").string(), error));
    // This text is well-formed JSON, so it has to be refused for its content and not by the
    // parser.
    EXPECT_FALSE(document.Load(Write("bad.json", "{\"objects\": [ {\"id\": 3} ]}"), error));
}

} // namespace

// The zone aids on small fixture levels: the deep search's order, the growth curve (its worked
// examples, side tasks, rows it refuses, the running game), the price export's lines and file
// names, names from a file and from a list, and the badge and label wiring with and without the
// children they search.

#include "game/player/BuildingZone.h"
#include "game/ui/LocalizeBase.h"
#include "platform/ui/Text.h"
#include "tests/tools/editor/EditorFixture.h"
#include "tools/editor/BuildingZoneNameAssigner.h"
#include "tools/editor/BuildingZonePriceExporter.h"
#include "tools/editor/EditorText.h"
#include "tools/editor/FindChildrenInEditor.h"
#include "tools/editor/GrowthCurveBuildingZoneCalculator.h"
#include "tools/editor/ModifyBuildingZones.h"
#include "tools/editor/RenameChildren.h"
#include "tools/editor/TransformExtensions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using editortest::EditorTest;
using editortest::Row;

// The index counts all children, not only zones, and both the child and its BuildingZone must
// exist because the result is dereferenced unchecked.
BuildingZone& ZoneAt(engine::GameObject& holder, int i) {
    return *holder.transform().GetChild(i).gameObject().GetComponent<BuildingZone>();
}

TEST_F(EditorTest, DeepSearchTakesAChildBeforeItsDescendantsAndEarlierSiblingsFirst) {
    // Both repeated names exist once deep under "a" and once directly under the root. A
    // level-by-level search would return "b" and "c"; the expected hits "a1" and "a2" show that
    // the whole branch of "a" is searched before its later siblings.
    engine::GameObject& root = Build(R"({"objects": [{"id": "zones"},
      {"id": "a", "parent": "zones"}, {"id": "a1", "name": "Deep", "parent": "a"}, {"id": "a2", "name": "Twice", "parent": "a1"},
      {"id": "b", "name": "Deep", "parent": "zones"}, {"id": "c", "name": "Twice", "parent": "zones"}]})");
    struct Case {
        const char* name;
        const char* wanted; // id of the hit, "" for none
    };
    for (const Case c : {Case{"Deep", "a1"}, Case{"Twice", "a2"}, Case{"a", "a"}, Case{"Nowhere", ""}}) {
        SCOPED_TRACE(c.name);
        engine::Transform* hit = TransformExtensions::FindDeepChild(root.transform(), c.name);
        // Hits are compared by object through their ids, since names repeat in this tree and could
        // not tell the right hit from the wrong one.
        engine::GameObject* expected = *c.wanted ? built.ids.at(c.wanted) : nullptr;
        EXPECT_EQ(hit ? &hit->gameObject() : nullptr, expected);
        // ModifyBuildingZones offers the same search under its own name, and the two must agree on
        // every case, including the miss.
        EXPECT_EQ(ModifyBuildingZones::FindDeepChild(root.transform(), c.name), hit);
    }
    EXPECT_EQ(TransformExtensions::FindDeepChild(root.transform(), "zones"), nullptr)
        << "the parent itself is not searched";
}

TEST_F(EditorTest, GrowthCurveMeetsItsWorkedExamples) {
    engine::GameObject& holder = Build(Row(11));
    auto& curve = holder.AddComponent<GrowthCurveBuildingZoneCalculator>();
    // The place in this list is the position on the curve, counted from 0, so the zones go in as
    // child order has them.
    for (int i = 0; i < 11; ++i)
        curve.buildingZones.emplace_back(&ZoneAt(holder, i));
    ASSERT_TRUE(curve.ApplyPrices());
    // The expected values fit price = 40 * (1 + growth * position^3). With 50000 at position 10,
    // growth is (50000 / 40 - 1) / 1000 = 1.249, and position 1 gives 40 * 2.249 = 89.96.
    EXPECT_NEAR(curve.growthFactor, 1.249f, 1e-5f);
    EXPECT_NEAR(curve.CalculatePrice(1), 89.96f, 1e-3f);
    struct Case {
        int position;
        int32_t price;
    };
    // Stored prices are whole tens, while CalculatePrice above returns the unrounded value: 89.96
    // is stored as 90. Position 5 comes to 40 * (1 + 1.249 * 125) = 6285, exactly between two
    // tens, and 6280 is the expected side.
    for (const Case c : {Case{0, 40}, Case{1, 90}, Case{5, 6280}, Case{10, 50000}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(ZoneAt(holder, c.position).totalPrice, c.price);
    }
    EXPECT_TRUE(log.Contains("Prices applied successfully!"));
}

TEST_F(EditorTest, GrowthCurveSideTasksCostSeventyPercent) {
    // One side task sits in the middle of the row and one at its start, where the price is lowest
    // and rounding weighs most.
    for (const int side : {5, 0}) {
        SCOPED_TRACE(side);
        engine::GameObject& holder = Build(Row(11, side));
        auto& curve = holder.AddComponent<GrowthCurveBuildingZoneCalculator>();
        for (int i = 0; i < 11; ++i)
            curve.buildingZones.emplace_back(&ZoneAt(holder, i));
        ASSERT_TRUE(curve.ApplyPrices());
        // At position 5, 70% of 6285 is 4399.5, stored as 4400. At position 0, 70% of 40 is 28,
        // stored as 30, so the reduced price is rounded to tens as well.
        EXPECT_EQ(ZoneAt(holder, side).totalPrice, side == 5 ? 4400 : 30);
    }
}

TEST_F(EditorTest, GrowthCurveRefusesRowsWithoutAStepAndTheRunningGame) {
    struct Case {
        const char* name;
        int zones;
        bool playing;
        const char* line;
    };
    // With one zone the first and last position coincide, so there is no distance to spread the
    // growth over. The running game is tried with three zones, a row that would otherwise be
    // accepted, so that only the play state can be the reason for the refusal.
    for (const Case c :
         {Case{"no zones", 0, false, "No BuildingZones assigned!"},
          Case{"one zone", 1, false, "A growth curve needs at least two BuildingZones; nothing changed."},
          Case{"running game", 3, true, "This operation is intended for Edit mode!"}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        engine::GameObject& holder = Build(Row(c.zones));
        auto& curve = holder.AddComponent<GrowthCurveBuildingZoneCalculator>();
        for (int i = 0; i < c.zones; ++i)
            curve.buildingZones.emplace_back(&ZoneAt(holder, i));
        // This flag is static and shared by whatever runs later, so it is set just around the
        // call. The check in between is an EXPECT, which lets the test carry on after a failure
        // and reach the reset; an ASSERT there would leave the flag on.
        engine::Application::isPlaying = c.playing;
        EXPECT_FALSE(curve.ApplyPrices());
        engine::Application::isPlaying = false;
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(log.Contains("Prices applied successfully!"));
        // A refusal must come before any result is stored: the factor keeps its initial 0 and the
        // zones keep the 100 they had when the row was built.
        EXPECT_EQ(curve.growthFactor, 0.0f);
        for (int i = 0; i < c.zones; ++i)
            EXPECT_EQ(ZoneAt(holder, i).totalPrice, 100);
    }
}

TEST_F(EditorTest, PriceExportWritesOneLinePerZoneInChildOrder) {
    // "Note" has no BuildingZone and stands between the two zones, so the export has to pass over
    // it without ending or leaving an empty line. The second zone sets no dominCredsAmount, which
    // shows up as 0 in its line.
    engine::GameObject& holder = Build(R"({"objects": [{"id": "zones"},
      {"id": "a", "name": "[Building Zone] Popcorn", "parent": "zones", "components": [{"type": "BuildingZone", "fields": {"totalPrice": 1500, "dominCredsAmount": 3}}]},
      {"id": "note", "name": "Note", "parent": "zones"},
      {"id": "b", "name": "  Bar [Building Zone]  ", "parent": "zones", "components": [{"type": "BuildingZone", "fields": {"totalPrice": 16777217}}]}]})");
    auto& exporter = holder.AddComponent<BuildingZonePriceExporter>();
    exporter.sceneName = "Level_1";
    exporter.exportFolder = dir.string();
    struct Case {
        bool prices;
        const char* text;
    };
    // The price 16777217 is 2^24 + 1, the first whole number a float cannot hold. It is printed as
    // 16777216, which pins down that prices pass through a float on their way to the text.
    for (const Case c : {Case{true, "Popcorn\t1500\t3\nBar\t16777216\t0\n"}, Case{false, "Popcorn\nBar\n"}}) {
        SCOPED_TRACE(c.prices);
        log.Clear();
        exporter.addPrices = c.prices;
        exporter.CollectChildrenAndExport();
        const std::string path = (dir / "BuildingZonesDetailsLevel_1.txt").string();
        EXPECT_EQ(exporter.exportedPath, path);
        EXPECT_EQ(Read(path), c.text);
        EXPECT_TRUE(log.Contains("BuildingZone details exported to: " + path));
        // All three children are collected but only two are zones. The same counts after the
        // second pass show that both lists start afresh on each export.
        EXPECT_EQ(exporter.childObjects.size(), 3u);
        EXPECT_EQ(exporter.buildingZones.size(), 2u);
    }
}

TEST_F(EditorTest, PriceExportNamesItsFileAfterTheCleanedLevel) {
    engine::GameObject& holder = Build(Row(0));
    auto& exporter = holder.AddComponent<BuildingZonePriceExporter>();
    struct Case {
        const char* level;
        const char* file;
    };
    // Unlike the task export, this file name has no underscore between its prefix and the level
    // name. The characters that get replaced follow the same pattern.
    for (const Case c : {Case{"Level_1", "BuildingZonesDetailsLevel_1.txt"},
                         Case{"../up/a:b*c?\"d<e>|f\\g", "BuildingZonesDetails.._up_a_b_c__d_e__f_g.txt"},
                         Case{"Tab\there", "BuildingZonesDetailsTab_here.txt"}}) {
        exporter.sceneName = c.level;
        EXPECT_EQ(exporter.GetFileName(), c.file);
    }
    exporter.exportFolder = dir.string();
    // The holder has no children, so the export stops with a message. The empty folder afterwards
    // also shows that asking for the file name creates nothing.
    exporter.CollectChildrenAndExport();
    EXPECT_TRUE(log.Contains("No BuildingZone components found in children!"));
    EXPECT_TRUE(exporter.exportedPath.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(EditorTest, GeneralNumbersPrintTheShortestDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that read back as the same float. Near 123456792 floats lie 8
    // apart, so eight digits and a zero, 123456790, are enough to identify it. The switch to an
    // exponent falls between 0.0001 and 1E-05 at the small end, and 1E+15 already has one;
    // exponents are written with a capital E, a sign and at least two digits.
    for (const Case c : {Case{1500.0f, "1500"}, Case{89.96f, "89.96"}, Case{0.5f, "0.5"},
                         Case{0.0001f, "0.0001"}, Case{1e-5f, "1E-05"}, Case{1e15f, "1E+15"},
                         Case{123456792.0f, "123456790"}, Case{-3.0f, "-3"}, Case{0.0f, "0"}})
        EXPECT_EQ(editortext::GeneralFloat(c.value), c.text);
}

TEST_F(EditorTest, NamesFromAFileSkipBlankLinesAndStopAtTheLastChild) {
    engine::GameObject& holder = Build(Row(3));
    auto& assigner = holder.AddComponent<BuildingZoneNameAssigner>();
    // After dropping the blank and space-only lines, four names remain for three children:
    // Popcorn, Bar, Hall and Extra. The mixed line ends check that no carriage return stays in a
    // name, and the spaces around Bar that names are trimmed.
    assigner.filePath = Write("names.txt", "Popcorn\r\n\r\n   \n  Bar  \nHall\nExtra\n");
    assigner.RenameChildObjects();
    EXPECT_EQ(ChildName(holder, 0), "[Building Zone] Popcorn");
    EXPECT_EQ(ChildName(holder, 1), "[Building Zone] Bar") << "blank lines skip no child";
    EXPECT_EQ(ChildName(holder, 2), "[Building Zone] Hall");
    EXPECT_TRUE(log.Contains("More lines in the file than child objects available."));

    // The same holder is used again, so its children already carry tagged names. The new name
    // replaces the old one whole, and the tag does not pile up.
    assigner.filePath = Write("short.txt", "Only\n");
    assigner.RenameChildObjects();
    EXPECT_EQ(ChildName(holder, 0), "[Building Zone] Only");
    EXPECT_EQ(ChildName(holder, 1), "[Building Zone] Bar") << "children past the lines keep their names";

    // A missing file must leave the names from the previous run in place, not clear them.
    assigner.filePath = (dir / "missing.txt").string();
    assigner.RenameChildObjects();
    EXPECT_TRUE(log.Contains("File not found: " + assigner.filePath));
    EXPECT_EQ(ChildName(holder, 0), "[Building Zone] Only");
}

TEST_F(EditorTest, NamesFromAListKeepBlankEntriesAndWarnAboutExtras) {
    struct Case {
        const char* name;
        const char* list;
        const char* names[3];
        bool warned;
    };
    // A line of spaces counts as an entry here and uses up a child, which ends up with the bare
    // tag; the file-based assigner skips such a line. Truly empty lines take no child: in "fewer"
    // the two at the start are passed over and A goes to the first child, while z1 and z2 keep the
    // names they were built with.
    for (const Case c : {Case{"blank entry",
                              "Popcorn\r\n   \nHall",
                              {"[Building Zone] Popcorn", "[Building Zone] ", "[Building Zone] Hall"},
                              false},
                         Case{"too many",
                              "A\nB\nC\nD",
                              {"[Building Zone] A", "[Building Zone] B", "[Building Zone] C"},
                              true},
                         Case{"fewer", "\n\nA\n", {"[Building Zone] A", "z1", "z2"}, false}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        engine::GameObject& holder = Build(Row(3));
        auto& rename = holder.AddComponent<RenameChildren>();
        rename.nameList = c.list;
        rename.RenameChildObjects();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ChildName(holder, i), c.names[i]);
        // Comparing with the flag checks both directions: the warning has to appear for four names
        // on three children and stay away in the other cases.
        EXPECT_EQ(log.Contains("There are more names in the list than there are child objects to rename."),
                  c.warned);
        // Success is logged in every case, even beside the warning, because extra names do not
        // undo the renames already made.
        EXPECT_TRUE(log.Contains("Direct child objects renamed successfully."));
    }
    engine::GameObject& holder = Build(Row(1));
    auto& rename = holder.AddComponent<RenameChildren>();
    // The list is left unset and only the tag is changed, so a rename that ran anyway would show
    // up in the child's name.
    rename.buildingZoneTag = "[Zone]";
    rename.RenameChildObjects();
    EXPECT_TRUE(log.Contains("Name list is empty. Please provide a list of names."));
    EXPECT_EQ(ChildName(holder, 0), "z0");
}

TEST_F(EditorTest, BadgeWiringFindsTheBadgeBelowEachZone) {
    engine::GameObject& holder = Build(R"({"objects": [{"id": "zones"},
      {"id": "full", "template": "ToolZone", "parent": "zones"},
      {"id": "bare", "name": "Bare", "parent": "zones", "components": [{"type": "BuildingZone"}]},
      {"id": "stale", "name": "Stale", "parent": "bare"}]})");
    BuildingZone& bare = ZoneAt(holder, 1);
    // The zone starts out pointing at a real object that is not a badge. A wiring that only wrote
    // on success would leave this reference standing, and the null check further down would catch
    // it.
    bare.dominCredsHolder = engine::Ref<engine::GameObject>(built.ids.at("stale"));
    auto& modify = holder.AddComponent<ModifyBuildingZones>();
    modify.CollectChildrenAndExport();
    const BuildingZone& full = ZoneAt(holder, 0);
    // These are ASSERTs because the lines after them dereference the references.
    ASSERT_NE(full.dominCredsHolder.get(), nullptr);
    EXPECT_EQ(full.dominCredsHolder->name(), "DomCredsHolder");
    ASSERT_NE(full.dominCredsText.get(), nullptr);
    EXPECT_EQ(full.dominCredsText->gameObject().name(), "DomCredsAmount");
    EXPECT_EQ(bare.dominCredsHolder.get(), nullptr) << "a missing badge clears the reference";
    EXPECT_TRUE(log.Contains("Assigned references for [Building Zone] Hall: DomCredsHolder = DomCredsHolder, "
                             "DomCredsText = DomCredsAmount"));
    EXPECT_TRUE(log.Contains("Assigned references for Bare: DomCredsHolder = null, DomCredsText = null"));

    engine::GameObject& empty = Build(Row(0));
    empty.AddComponent<ModifyBuildingZones>().CollectChildrenAndExport();
    EXPECT_TRUE(log.Contains("No BuildingZone components found in children!"));
}

TEST_F(EditorTest, LabelWiringTakesFacesAndTheNameKey) {
    // Three kinds of zone: one with the template's label as it is, one whose label key is
    // overridden with a word, and one without a label or faces but with a number already set.
    engine::GameObject& holder = Build(R"({"objects": [{"id": "zones"},
      {"id": "full", "template": "ToolZone", "parent": "zones"},
      {"id": "words", "template": "ToolZone", "parent": "zones", "overrides": [{"path": "Label/Name_BZ", "type": "Localize", "fields": {"localizationKey": "zone_hall"}}]},
      {"id": "bare", "name": "Bare", "parent": "zones", "components": [{"type": "BuildingZone", "fields": {"localizedStringNumber": 7}}]}]})");
    BuildingZone& full = ZoneAt(holder, 0);
    BuildingZone& words = ZoneAt(holder, 1);
    BuildingZone& bare = ZoneAt(holder, 2);
    full.names.clear(); // the template lists none: the label must become the first entry
    // Two empty entries show that wiring fills the first slot in place and neither grows the list
    // nor touches the second.
    words.names = {engine::Ref<engine::Text>(), engine::Ref<engine::Text>()};
    // The bare zone is given another zone's label, a valid but wrong reference, so that clearing
    // it can be told apart from leaving it alone.
    bare.names = {engine::Ref<engine::Text>(
        built.ids.at("full")->transform().Find("Label/Name_BZ")->gameObject().GetComponent<engine::Text>())};
    auto& finder = holder.AddComponent<FindChildrenInEditor>();
    // The empty reference stands in the middle on purpose: it has to be skipped, and the two zones
    // after it still have to be wired.
    finder.gameObjects = {engine::Ref<engine::GameObject>(built.ids.at("full")),
                          engine::Ref<engine::GameObject>(),
                          engine::Ref<engine::GameObject>(built.ids.at("words")),
                          engine::Ref<engine::GameObject>(built.ids.at("bare"))};
    finder.OnValidate();

    const engine::Transform& fullT = full.transform();
    EXPECT_EQ(full.unlockedUI.get(), &fullT.Find("Unlocked")->gameObject());
    EXPECT_EQ(full.lockedUI.get(), &fullT.Find("Locked")->gameObject());
    ASSERT_EQ(full.names.size(), 1u);
    EXPECT_EQ(full.names[0].get(), fullT.Find("Label/Name_BZ")->gameObject().GetComponent<engine::Text>());
    EXPECT_EQ(full.localizedStringNumber, 42);
    // The key is emptied once it has been handled. The zone with the word key below loses its key
    // in the same way, although no number came from it.
    EXPECT_EQ(fullT.Find("Label/Name_BZ")->gameObject().GetComponent<LocalizeBase>()->localizationKey, "");

    ASSERT_EQ(words.names.size(), 2u);
    EXPECT_NE(words.names[0].get(), nullptr);
    EXPECT_EQ(words.names[1].get(), nullptr) << "only the first entry is wired";
    EXPECT_EQ(words.localizedStringNumber, 0) << "a key that is no number leaves the number";
    EXPECT_EQ(
        words.transform().Find("Label/Name_BZ")->gameObject().GetComponent<LocalizeBase>()->localizationKey,
        "");

    EXPECT_EQ(bare.unlockedUI.get(), nullptr);
    EXPECT_EQ(bare.lockedUI.get(), nullptr);
    ASSERT_EQ(bare.names.size(), 1u);
    EXPECT_EQ(bare.names[0].get(), nullptr) << "no label found: the entry is cleared";
    // With no label there is no key to read, so the number set in the level survives.
    EXPECT_EQ(bare.localizedStringNumber, 7);
}

} // namespace

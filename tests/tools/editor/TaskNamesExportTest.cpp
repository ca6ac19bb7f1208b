// The task names export on a task holder: one line per task in child order, the zone column, no
// file without tasks, the cleaned level name, and a failed write that keeps the old file.

#include "tests/game/state/FileSizeLimit.h"
#include "tests/tools/editor/EditorFixture.h"

#include "tools/editor/TaskNamesExport.h"

using editortest::EditorTest;

namespace {

// A holder whose children are named tasks, some building a named zone.
std::string Holder(const std::vector<std::pair<std::string, std::string>>& tasks) {
    // The level is assembled as JSON text: task i gets the id "t0", "t1" and so on, and the object
    // list opened here stays open until the return adds "]}". Names go in unescaped, so a case
    // with a quote or backslash in its name would break the JSON.
    std::string text = R"({"objects": [{"id": "holder"})";
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string id = "t" + std::to_string(i);
        const auto& [task, zone] = tasks[i];
        std::string fields = "{}";
        if (!zone.empty()) {
            // The zone object has no parent, so it sits beside the holder and does not count among
            // its children. Its id is the task's id with a "z" in front, "zt0" for the first task,
            // which is what the reference in the task's fields points to.
            text += R"(, {"id": "z)" + id + R"(", "name": ")" + zone +
                    R"(", "components": [{"type": "BuildingZone"}]})";
            fields = R"({"buildingZone": {"$ref": "z)" + id + R"("}})";
        }
        text += R"(, {"id": ")" + id + R"(", "name": ")" + task +
                R"(", "parent": "holder", "components": [{"type": "TaskScript", "fields": )" + fields + "}]}";
    }
    return text + "]}";
}

} // namespace

TEST_F(EditorTest, TaskExportWritesEachTaskAndItsZoneInChildOrder) {
    struct Case {
        const char* task;
        const char* zone;
        const char* line;     // without the zone column
        const char* zoneLine; // with it
    };
    // In these rows "Task" goes wherever it stands, and the rest is trimmed: "  TaskTask Hall Task
    // " leaves "Hall". The match is case-sensitive, so "task lower stays" is untouched. Zone names
    // lose the "[Building Zone]" tag on either side. A task without a zone keeps its tab, and one
    // whose name cleans away to nothing still gets its own line.
    const Case cases[] = {
        {"Task 12 Build Bar", "", "12 Build Bar", "12 Build Bar\t"},
        {"BarTask", "[Building Zone] Popcorn Bar", "Bar", "Bar\tPopcorn Bar"},
        {"  TaskTask Hall Task ", "  Hall 2 [Building Zone]", "Hall", "Hall\tHall 2"},
        {"task lower stays", "Zone_Desk", "task lower stays", "task lower stays\tZone_Desk"},
        {"Task", "[Building Zone]", "", "\t"},
    };
    std::vector<std::pair<std::string, std::string>> tasks;
    for (const Case& c : cases)
        tasks.emplace_back(c.task, c.zone);
    engine::GameObject& holder = Build(Holder(tasks), "holder");
    auto& exporter = holder.AddComponent<TaskNamesExport>();
    exporter.sceneName = "Level_1";
    exporter.exportFolder = dir.string();
    const std::string path = (dir / "TasksDetails_Level_1.txt").string();
    // Both passes run on the same exporter and the same path, so the second also proves that an
    // export replaces the earlier text instead of adding to it.
    for (const bool zones : {false, true}) {
        SCOPED_TRACE(zones);
        // Without this the second pass could succeed on the message left by the first.
        log.Clear();
        exporter.addBZs = zones;
        exporter.CollectChildrenAndExport();
        std::string expected;
        for (const Case& c : cases)
            expected += std::string(zones ? c.zoneLine : c.line) + "\n";
        EXPECT_EQ(Read(path), expected);
        EXPECT_EQ(exporter.exportedPath, path);
        EXPECT_TRUE(log.Contains("Task names exported to: " + path));
        // The count must hold after the second pass too: the task list is rebuilt on each export,
        // not appended to.
        EXPECT_EQ(exporter.tasks.size(), std::size(cases));
    }
}

TEST_F(EditorTest, TaskExportWithoutTasksWritesNoFile) {
    // Three near misses: "a" is named like a task but has no TaskScript, "b" has a different
    // component, and "deep" has a TaskScript but is a grandchild. Only the first two are direct
    // children, hence 2 in childObjects and nothing in tasks.
    engine::GameObject& holder = Build(R"({"objects": [{"id": "holder"},
      {"id": "a", "name": "Task 1", "parent": "holder"},
      {"id": "b", "name": "Zone", "parent": "holder", "components": [{"type": "BuildingZone"}]},
      {"id": "deep", "name": "Task 2", "parent": "a", "components": [{"type": "TaskScript"}]}]})",
                                       "holder");
    auto& exporter = holder.AddComponent<TaskNamesExport>();
    exporter.sceneName = "Level_1";
    exporter.exportFolder = dir.string();
    exporter.CollectChildrenAndExport();
    EXPECT_EQ(exporter.childObjects.size(), 2u);
    EXPECT_TRUE(exporter.tasks.empty());
    EXPECT_TRUE(exporter.exportedPath.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(EditorTest, TaskExportNamesItsFileAfterTheCleanedLevel) {
    engine::GameObject& holder = Build(Holder({}), "holder");
    auto& exporter = holder.AddComponent<TaskNamesExport>();
    struct Case {
        const char* level;
        const char* file;
    };
    // Each forbidden character becomes one underscore, so neighbours give two: ?" turns into "__".
    // Dots and spaces stay, while the tab and the 0x7f control character are replaced. An empty
    // level name still yields a usable file name.
    for (const Case c :
         {Case{"Level_1", "TasksDetails_Level_1.txt"}, Case{"Festival 2", "TasksDetails_Festival 2.txt"},
          Case{"../up/a:b*c?\"d<e>|f\\g", "TasksDetails_.._up_a_b_c__d_e__f_g.txt"},
          Case{"Tab\there\x7f", "TasksDetails_Tab_here_.txt"}, Case{"", "TasksDetails_.txt"}}) {
        SCOPED_TRACE(c.level);
        exporter.sceneName = c.level;
        EXPECT_EQ(exporter.GetFileName(), c.file);
    }
}

TEST_F(EditorTest, TaskExportThatCannotWriteSaysSoAndKeepsTheOldFile) {
    // Cleaned, this name leaves 31 characters, far above the 8 given to the limit below, so the
    // write has to fail partway.
    engine::GameObject& holder = Build(Holder({{"Task A long enough to pass the limit", ""}}), "holder");
    auto& exporter = holder.AddComponent<TaskNamesExport>();
    exporter.sceneName = "Level_1";
    exporter.exportFolder = dir.string();
    const std::string path = Write("TasksDetails_Level_1.txt", "old\n");
    {
        // The old file is written before the limit starts, and the block ends the limit's lifetime
        // before the checks read the folder.
        gametest::FileSizeLimit full(8);
        exporter.CollectChildrenAndExport();
    }
    EXPECT_TRUE(log.Contains("Task names could not be written to: " + path + "; the previous file is kept"));
    EXPECT_FALSE(log.ContainsFragment("Task names exported to"));
    EXPECT_TRUE(exporter.exportedPath.empty());
    EXPECT_EQ(Read(path), "old\n");
    // A single entry in the folder means the failed attempt left no partial or temporary file
    // beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
}

/*
 * Collects the tasks among the direct children, turns each into one line of text and writes the
 * lines as a single file. CollectChildrenAndExport fills the lists, ExportToFile builds the text
 * with Line and the name with GetFileName, and exportedPath tells the caller afterwards where the
 * file went.
 */
#include "tools/editor/TaskNamesExport.h"

#include "game/player/BuildingZone.h"
#include "game/state/TaskScript.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/SceneManager.h"
#include "platform/services/Files.h"
#include "tools/editor/EditorText.h"

#include <filesystem>

namespace {

// Removes the part wherever it stands, even inside a word: "Task Shop" gives "Shop", but "Tasks 2"
// gives "s 2". The part must not be empty, or the loop would never end.
std::string Without(std::string name, const std::string& part) {
    for (size_t at = name.find(part); at != std::string::npos; at = name.find(part, at))
        name.erase(at, part.size());
    return editortext::Trim(name);
}

} // namespace

void TaskNamesExport::CollectChildrenAndExport() {
    childObjects.clear();
    tasks.clear();
    // Reset before the search, so a run that finds no task does not show the path of an earlier
    // one.
    exportedPath.clear();
    for (engine::Transform* child : transform().children()) {
        childObjects.emplace_back(&child->gameObject());
        if (TaskScript* task = child->gameObject().GetComponent<TaskScript>()) tasks.emplace_back(task);
    }
    if (!tasks.empty()) ExportToFile();
}

std::string TaskNamesExport::Line(const TaskScript& task) const {
    const std::string name = Without(task.gameObject().name(), "Task");
    if (!addBZs) return name;
    const BuildingZone* zone = task.buildingZone.get();
    // The tab is written even without a zone, so the lines keep two columns.
    return name + "\t" + (zone ? Without(zone->gameObject().name(), "[Building Zone]") : std::string());
}

bool TaskNamesExport::ExportToFile() {
    std::string text;
    for (const engine::Ref<TaskScript>& ref : tasks)
        if (const TaskScript* task = ref.get()) text += Line(*task) + "\n";
    const std::string folder = exportFolder.empty() ? engine::Files::DataPath() : exportFolder;
    const std::string path = (std::filesystem::path(folder) / GetFileName()).string();
    if (!engine::Files::WriteText(path, text)) {
        engine::Debug::LogError("Task names could not be written to: " + path +
                                "; the previous file is kept");
        return false;
    }
    // Set only once the text is written.
    exportedPath = path;
    engine::Debug::Log("Task names exported to: " + path);
    return true;
}

std::string TaskNamesExport::GetFileName() const {
    // The name is cleaned because a level name may hold characters such as "/" or ":"; "Level 1/2"
    // gives "TasksDetails_Level 1_2.txt".
    const std::string name = sceneName.empty() ? engine::SceneManager::GetActiveScene().name : sceneName;
    return "TasksDetails_" + editortext::FileNameSafe(name) + ".txt";
}

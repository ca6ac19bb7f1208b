#pragma once
// Level-authoring aid on a level's task holder: writes the names of the tasks among the direct
// children of its object (with addBZs also the building zone each builds) to
// "TasksDetails_<level name>.txt", one task a line.

#include "platform/core/Component.h"

#include <string>
#include <vector>

class TaskScript;

class TaskNamesExport : public engine::Behaviour {
public:
    // ---- level data ----
    bool addBZs = false; // a tab and the zone's name after each task
    std::vector<engine::Ref<engine::GameObject>> childObjects;
    std::vector<engine::Ref<TaskScript>> tasks;

    // ---- tool settings (not level data) ----
    std::string sceneName;    // empty: the active level's name
    std::string exportFolder; // empty: the data folder

    // Collects the direct children and their tasks anew; ExportToFile when there is a task, else
    // nothing is written.
    void CollectChildrenAndExport();
    // Writes the file whole through a temporary file, replacing an older one, and logs "Task
    // names exported to: <path>". False with an error naming the path when it cannot be written;
    // the older file then stays.
    bool ExportToFile();
    // "TasksDetails_" + the level name with every character not allowed in file names replaced
    // by "_" + ".txt".
    std::string GetFileName() const;
    // One task's line: the object's name without "Task", trimmed; with addBZs a tab and the
    // zone's name without "[Building Zone]", trimmed (empty without a zone).
    std::string Line(const TaskScript& task) const;
    // Set by the last export: the path written, empty when nothing was.
    std::string exportedPath;
};

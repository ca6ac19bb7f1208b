/*
 * Pairs the lines of a text file with the object's direct children by position and renames the
 * children in order.
 */
#include "tools/editor/BuildingZoneNameAssigner.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Files.h"
#include "tools/editor/EditorText.h"

void BuildingZoneNameAssigner::RenameChildObjects() {
    std::string text;
    if (!engine::Files::Exists(filePath) || !engine::Files::ReadText(filePath, text)) {
        engine::Debug::LogError("File not found: " + filePath);
        return;
    }
    const std::vector<engine::Transform*> children = transform().children();
    size_t next = 0;
    for (const std::string& line : editortext::Lines(text)) {
        const std::string name = editortext::Trim(line);
        // A blank line uses up no child: "Bar", "" and "Spa" name the first and second child.
        // Names given before the file outruns the children are kept.
        if (name.empty()) continue;
        if (next >= children.size()) {
            engine::Debug::LogWarning("More lines in the file than child objects available.");
            return;
        }
        children[next++]->gameObject().SetName("[Building Zone] " + name);
    }
}

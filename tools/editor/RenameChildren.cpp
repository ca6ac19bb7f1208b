/*
 * Splits the typed list into names and gives them to the direct children in order, with the tag in
 * front. Names and children are paired by position alone: surplus names bring a warning, and
 * surplus children keep their names.
 */
#include "tools/editor/RenameChildren.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tools/editor/EditorText.h"

#include <algorithm>
#include <vector>

void RenameChildren::RenameChildObjects() {
    if (nameList.empty()) {
        engine::Debug::LogError("Name list is empty. Please provide a list of names.");
        return;
    }
    std::vector<std::string> names;
    size_t start = 0;
    // Runs one step past the end so that a last name without a line break is also taken.
    // "A\r\n\nB" gives "A" and "B", as the pieces between the breaks are empty.
    for (size_t i = 0; i <= nameList.size(); ++i) {
        if (i < nameList.size() && nameList[i] != '\n' && nameList[i] != '\r') continue;
        // A line of blanks is not empty and uses up a child, which is then named with the tag and
        // a blank.
        if (i > start) names.push_back(nameList.substr(start, i - start));
        start = i + 1;
    }
    const std::vector<engine::Transform*> children = transform().children();
    if (names.size() > children.size())
        engine::Debug::LogWarning("There are more names in the list than there are child objects to rename.");
    const size_t count = std::min(names.size(), children.size());
    for (size_t i = 0; i < count; ++i)
        children[i]->gameObject().SetName(buildingZoneTag + " " + editortext::Trim(names[i]));
    engine::Debug::Log("Direct child objects renamed successfully.");
}

#pragma once
// Level-authoring aid: names the direct children of its object from a list typed in the
// editor, one name a line, as "<buildingZoneTag> <name>".

#include "platform/core/Component.h"

#include <string>

class RenameChildren : public engine::Behaviour {
public:
    std::string nameList;
    std::string buildingZoneTag = "[Building Zone]";

    // An empty list: the error "Name list is empty. Please provide a list of names." and nothing
    // changes. Otherwise the list splits at line feeds and carriage returns (empty entries
    // dropped, blank ones kept); child i takes the tag, a blank and the trimmed name i.
    void RenameChildObjects();
};

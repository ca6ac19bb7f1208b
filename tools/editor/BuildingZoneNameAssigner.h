#pragma once
// Level-authoring aid: names the direct children of its object from a text file, one name a
// line, as "[Building Zone] <name>". Run from the editor tools, never by the game.

#include "platform/core/Component.h"

#include <string>

class BuildingZoneNameAssigner : public engine::Behaviour {
public:
    // The names file; a setting of the designer's machine.
    std::string filePath = "Assets/_Project/Data/BuildingZonesDetails.txt";

    // Missing file: the error "File not found: <path>" and nothing changes. Otherwise each
    // trimmed non-empty line names the next child in child order; lines past the last child end
    // the naming with a warning; children past the lines keep their names.
    void RenameChildObjects();
};

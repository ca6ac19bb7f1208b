#pragma once
// Developer export: copies the known keys of the preference store into an indented JSON file of
// `keys` and `values` (each value as text), so a player's saved state can be inspected or passed
// on. It only reads the store. Started by SaveLoadSystem::GatherAllData from the debug menu.

#include <string>

class FullPlayerPrefsExporter {
public:
    static constexpr const char* kFileName = "PlayerPrefsBackup.json";

    // Exports to "PlayerPrefsBackup.json" in the persistent-data folder.
    static bool ExportAllPrefsToJson();
    // Exports to `fullPath`, replacing the file through a temporary one. False, with an error
    // naming the path, when it cannot be written; the previous file then stays as it was.
    static bool ExportAllPrefsToJson(const std::string& fullPath);
};

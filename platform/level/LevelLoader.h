#pragma once
// Builds objects from level data (levels and templates share the format; docs/level-data.md).
// Nothing is created in the world: the caller adopts the result, so a file with an error leaves
// the running level untouched.

#include "platform/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct LoadedObjects {
    // Every object, depth first over the hierarchy in file order (the order hooks run in).
    std::vector<std::unique_ptr<GameObject>> objects;
    // Objects by their id in the file.
    std::unordered_map<std::string, GameObject*> ids;
    // Root objects in file order.
    std::vector<GameObject*> roots;
};

class LevelLoader {
public:
    // Deepest parent chain a file may build, template copies included (docs/level-data.md).
    static constexpr int kMaxHierarchyDepth = 256;

    // Returns false with one message naming file, object, component and field on the first error;
    // every exception of the JSON library becomes such a message too.
    static bool Build(const nlohmann::json& document, const std::string& file, LoadedObjects& out,
                      std::string& error);
    static bool BuildFromText(std::string_view text, const std::string& file, LoadedObjects& out,
                              std::string& error);
    static bool BuildFromFile(const std::string& path, LoadedObjects& out, std::string& error);
    // Builds objects and adds them to the running world beside what is there (they wake at once).
    // `ids` (optional) receives the objects by id. Nothing is added when the text has an error.
    static bool LoadAdditive(std::string_view text, const std::string& file, std::string& error,
                             std::unordered_map<std::string, GameObject*>* ids = nullptr);
};

} // namespace engine

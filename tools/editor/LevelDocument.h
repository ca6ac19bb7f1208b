#pragma once
// A level file opened for the editor tools: its objects are built (not added to any world) so
// the authoring components can run on them, and what a tool changes is written back into the
// file's own data, entry by entry, so that the file differs only there. Objects of templates are
// reached through overrides of the instance that holds them.
//
// Save checks its work: the new text must load, and every written name and field must read back
// as the tool left it; otherwise nothing is written and the reason is returned.

#include "platform/level/LevelLoader.h"

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Component;
class Object;
} // namespace engine

namespace DevelopmentUtils {

class LevelDocument {
public:
    // Reads and builds the level at `path`; false with one message when it cannot.
    bool Load(const std::string& path, std::string& error);
    // The level's name: the file name without ".json".
    const std::string& levelName() const { return levelName_; }

    // The object with id `idOrName`, else the one object of that name; null with a message when
    // there is none, or when the name is not unique.
    engine::GameObject* Find(const std::string& idOrName, std::string& error) const;

    // Records a changed object name (the tool has already changed the live object).
    bool WriteName(const engine::GameObject& object, std::string& error);
    // Writes `value` (level-data form) as `field` of `component` and records the live value for
    // Save's check. The tool has already changed the live component.
    bool WriteField(const engine::Component& component, const std::string& field, const nlohmann::json& value,
                    std::string& error);
    // The level-data reference to an object or component of this level ({"$ref": "id"} or
    // {"$ref": "id/Child/Path"}); null for none. False with a message when it cannot be named.
    bool RefTo(const engine::Object* target, nlohmann::json& out, std::string& error) const;
    // How many names and fields were written.
    size_t edits() const { return edits_.size(); }

    // The level data as it now stands.
    const nlohmann::ordered_json& data() const { return doc_; }
    // Checks the data (see above) and writes it to `path` (two-space indents).
    bool Save(const std::string& path, std::string& error) const;

private:
    struct Edit {
        size_t object = 0;  // index in depth-first order
        int component = -1; // index on the object; -1 for a name
        std::string field;
        nlohmann::json value; // the field's value as the registry shows it, or the name
    };
    // The entry that holds `object` and the path of names from it (empty for its own entry).
    bool Locate(const engine::GameObject& object, size_t& entry, std::string& path, std::string& error) const;
    // Index in depth-first order; npos for an object of another level.
    size_t IndexOf(const engine::GameObject& object) const;
    static bool FieldValue(const engine::Component& component, const std::string& field, nlohmann::json& out);

    nlohmann::ordered_json doc_;
    std::string file_;
    std::string levelName_;
    engine::LoadedObjects built_;
    std::vector<std::string> names_; // names as built, by depth-first index
    std::vector<size_t> components_; // component counts as built (tools may add their own)
    std::unordered_map<const engine::GameObject*, size_t> index_; // depth-first index
    std::unordered_map<const engine::GameObject*, size_t> entry_; // entry of "objects" of an object
    std::vector<Edit> edits_;
};

} // namespace DevelopmentUtils

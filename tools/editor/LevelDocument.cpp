/*
 * Keeps two views of one level: the file's JSON in its own key order, and the objects built from
 * the same text. A tool finds an object, changes it live, then calls WriteName or WriteField,
 * which locate the matching JSON entry, change it there and note the live result. Save builds the
 * changed text a second time and compares it with those notes before it writes. Objects are
 * matched between the two builds by their index, so the maps filled in Load must describe the
 * level before a tool touches it.
 */
#include "tools/editor/LevelDocument.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/services/Files.h"

#include <algorithm>
#include <filesystem>

namespace DevelopmentUtils {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Goes through text because the two JSON types keep their keys differently: json sorts them,
// ordered_json keeps the order in which they were added.
ordered_json Ordered(const json& value) {
    return ordered_json::parse(value.dump());
}

// Whether an override of type `info` (matched as the loader does) reaches `component`: it is the
// first component of the object of that type or of one derived from it.
bool FirstOfType(const engine::Component& component, const engine::TypeInfo& info) {
    // The first match decides. With two components of the same type the second gives false, and so
    // does a component that stands behind one of a derived type. Components unknown to the
    // registry are passed over.
    for (const auto& c : component.gameObject().components()) {
        const engine::TypeInfo* ci = engine::TypeRegistry::TypeOf(*c);
        if (!ci) continue;
        if (ci == &info || std::find(ci->bases.begin(), ci->bases.end(), info.name) != ci->bases.end())
            return c.get() == &component;
    }
    return false;
}

int ComponentIndex(const engine::Component& component) {
    const auto& list = component.gameObject().components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &component) return static_cast<int>(i);
    return -1;
}

} // namespace

bool LevelDocument::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!engine::Files::Exists(path) || !engine::Files::ReadText(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    try {
        // Parsed apart from the build because Save writes this tree back, with the parts no tool
        // touched in their old order.
        doc_ = ordered_json::parse(text);
    } catch (const json::exception& e) {
        error = path + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    if (!engine::LevelLoader::BuildFromText(text, path, built_, error)) return false;
    file_ = path;
    levelName_ = std::filesystem::path(path).stem().string();
    names_.clear();
    components_.clear();
    index_.clear();
    entry_.clear();
    // Names and component counts are copied now because tools change both on the live objects,
    // while paths and component positions in the file refer to the state as built.
    for (size_t i = 0; i < built_.objects.size(); ++i) {
        names_.push_back(built_.objects[i]->name());
        components_.push_back(built_.objects[i]->components().size());
        index_[built_.objects[i].get()] = i;
    }
    const ordered_json& objects = doc_["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        const auto it = built_.ids.find(objects[i]["id"].get<std::string>());
        // Only the object that carries an entry's id is mapped. Objects that a template adds below
        // it get no entry of their own; Locate climbs from them to the mapped one.
        if (it != built_.ids.end()) entry_[it->second] = i;
    }
    return true;
}

engine::GameObject* LevelDocument::Find(const std::string& idOrName, std::string& error) const {
    // An id wins over a name, even if another object bears the same text as its name.
    if (const auto it = built_.ids.find(idOrName); it != built_.ids.end()) return it->second;
    engine::GameObject* found = nullptr;
    for (const auto& object : built_.objects) {
        if (object->name() != idOrName) continue;
        // The search goes on after the first hit so that a second object of that name is noticed
        // instead of the first being taken silently.
        if (found) {
            error = "more than one object is named '" + idOrName + "'; name it by its id";
            return nullptr;
        }
        found = object.get();
    }
    if (!found) error = "no object has the id or name '" + idOrName + "'";
    return found;
}

size_t LevelDocument::IndexOf(const engine::GameObject& object) const {
    const auto it = index_.find(&object);
    return it == index_.end() ? std::string::npos : it->second;
}

bool LevelDocument::Locate(const engine::GameObject& object, size_t& entry, std::string& path,
                           std::string& error) const {
    path.clear();
    if (IndexOf(object) == std::string::npos) {
        error = "object '" + object.name() + "' is not part of " + levelName_;
        return false;
    }
    // Climbs from the object towards the root and puts names in front until it meets an object
    // with an entry. For "Name_BZ" below "Locked" in an instance with the id "shop", the path
    // grows from "Name_BZ" to "Locked/Name_BZ", and the entry is that of "shop". An object with
    // its own entry returns at once with an empty path.
    for (const engine::GameObject* o = &object; o;) {
        if (const auto it = entry_.find(o); it != entry_.end()) {
            entry = it->second;
            return true;
        }
        // Template objects are found by the names they had when the level was built.
        const std::string& name = names_[IndexOf(*o)];
        path = path.empty() ? name : name + "/" + path;
        const engine::Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    error = "object '" + object.name() + "' belongs to no entry of the level";
    return false;
}

bool LevelDocument::RefTo(const engine::Object* target, json& out, std::string& error) const {
    out = json();
    // No target is a valid result: out stays a JSON null, which can be written to clear a
    // reference.
    if (!target) return true;
    const auto* object = dynamic_cast<const engine::GameObject*>(target);
    if (const auto* component = dynamic_cast<const engine::Component*>(target)) {
        object = &component->gameObject();
        const engine::TypeInfo* info = engine::TypeRegistry::TypeOf(*component);
        // The reference names an object and no component, so a second component of the same type
        // could not be told from the first.
        if (!info || !FirstOfType(*component, *info)) {
            error = "a " + component->typeName() + " of '" + object->name() +
                    "' is not the first of its kind there";
            return false;
        }
    }
    if (!object) {
        error = "only objects and components of the level can be referenced";
        return false;
    }
    size_t entry = 0;
    std::string path;
    if (!Locate(*object, entry, path, error)) return false;
    const std::string id = doc_["objects"][entry]["id"].get<std::string>();
    // An object with its own entry is named by the bare id, such as "shop"; one inside a template
    // gets the path as well, such as "shop/Locked/Name_BZ".
    out = json{{"$ref", path.empty() ? id : id + "/" + path}};
    return true;
}

// WriteField and Save both read values through here, so the two sides of the check have the same
// form. The const is cast away because self takes a plain pointer.
bool LevelDocument::FieldValue(const engine::Component& component, const std::string& field, json& out) {
    const engine::TypeInfo* info = engine::TypeRegistry::TypeOf(component);
    const engine::FieldInfo* f = info ? info->FindField(field) : nullptr;
    if (!f) return false;
    out = f->toJson(info->self(const_cast<engine::Component*>(&component)));
    return true;
}

// The live object must already bear the new name, since both the JSON and the note for Save are
// taken from it.
bool LevelDocument::WriteName(const engine::GameObject& object, std::string& error) {
    size_t entry = 0;
    std::string path;
    if (!Locate(object, entry, path, error)) return false;
    ordered_json& def = doc_["objects"][entry];
    if (path.empty()) {
        def["name"] = object.name();
        // A rename of the root among the overrides comes later and would win.
        if (def.contains("overrides") && def["overrides"].is_array())
            for (ordered_json& o : def["overrides"])
                if (o.is_object() && !o.contains("path") && o.contains("name")) o["name"] = object.name();
    } else {
        // The path uses the names as built, so it still fits after the object or a parent was
        // renamed live. If the entry has no overrides yet, push_back turns the new null value into
        // an array.
        def["overrides"].push_back(ordered_json{{"path", path}, {"name", object.name()}});
    }
    edits_.push_back(Edit{IndexOf(object), -1, {}, object.name()});
    return true;
}

// Has two places to write to: the entry's own component list, or an override for a component that
// comes from a template. The live value is read first, so an unknown field fails before the JSON
// is changed.
bool LevelDocument::WriteField(const engine::Component& component, const std::string& field,
                               const json& value, std::string& error) {
    const engine::GameObject& object = component.gameObject();
    const engine::TypeInfo* info = engine::TypeRegistry::TypeOf(component);
    json live;
    if (!info || !FieldValue(component, field, live)) {
        error = "'" + object.name() + "' has no field '" + field + "' on a " + component.typeName();
        return false;
    }
    size_t entry = 0;
    std::string path;
    if (!Locate(object, entry, path, error)) return false;
    ordered_json& def = doc_["objects"][entry];
    const int index = ComponentIndex(component);
    if (path.empty() && def.contains("components") && def["components"].is_array()) {
        const int listed = static_cast<int>(def["components"].size());
        // The components listed in the entry are the last ones of the object as built. With 5
        // built and 2 listed, first is 3: index 3 is listed component 0, index 4 is listed
        // component 1, and indexes 0 to 2 came from the template and need an override.
        const int first = static_cast<int>(components_[IndexOf(object)]) - listed;
        if (index >= first) {
            def["components"][static_cast<size_t>(index - first)]["fields"][field] = Ordered(value);
            // Notes the live value and not the given one, because the level-data form, of a
            // reference for example, may differ from what the registry shows.
            edits_.push_back(Edit{IndexOf(object), index, field, live});
            return true;
        }
    }
    // A component of a template: an override of the instance reaches it.
    if (!FirstOfType(component, *info)) {
        error = "the " + info->name + " of '" + object.name() + "' cannot be reached by an override";
        return false;
    }
    ordered_json* target = nullptr;
    if (def.contains("overrides") && def["overrides"].is_array()) {
        // The loop runs to the end, so among several overrides with this path and type the last is
        // used. An override without a path counts as one for the instance's own object.
        for (ordered_json& o : def["overrides"]) {
            const std::string oPath =
                o.contains("path") && o["path"].is_string() ? o["path"].get<std::string>() : "";
            if (oPath == path && o.value("type", std::string()) == info->name) target = &o;
        }
    }
    if (!target) {
        ordered_json o = ordered_json::object();
        // The path is left out for the instance's own object, the same form the search above reads
        // as an empty path.
        if (!path.empty()) o["path"] = path;
        o["type"] = info->name;
        def["overrides"].push_back(std::move(o));
        // Points at the element inside the array; the local one has been moved from.
        target = &def["overrides"].back();
    }
    (*target)["fields"][field] = Ordered(value);
    edits_.push_back(Edit{IndexOf(object), index, field, live});
    return true;
}

bool LevelDocument::Save(const std::string& path, std::string& error) const {
    std::string text;
    try {
        // dump throws when a string is not valid UTF-8; that becomes an error message like the
        // other failures here.
        text = doc_.dump(2) + "\n";
    } catch (const json::exception& e) {
        error = "the level cannot be written (" + std::string(e.what()) + ")";
        return false;
    }
    engine::LoadedObjects again;
    std::string problem;
    if (!engine::LevelLoader::BuildFromText(text, path, again, problem)) {
        error = "the changed level would not load: " + problem;
        return false;
    }
    // The notes address objects by index, so the comparison below makes sense only if both builds
    // have the same number of objects.
    if (again.objects.size() != built_.objects.size()) {
        error = "the changed level builds another number of objects";
        return false;
    }
    for (const Edit& edit : edits_) {
        const engine::GameObject& object = *again.objects[edit.object];
        // A component index of -1 marks a changed name, which has no field to read.
        if (edit.component < 0) {
            if (object.name() != edit.value.get<std::string>()) {
                error = "the changed level names '" + object.name() + "' instead of '" +
                        edit.value.get<std::string>() + "'";
                return false;
            }
            continue;
        }
        const auto& components = object.components();
        json value;
        // The bounds check must stay first: a component the tool added live but the text does not
        // produce would otherwise be read past the end of the list.
        if (static_cast<size_t>(edit.component) >= components.size() ||
            !FieldValue(*components[static_cast<size_t>(edit.component)], edit.field, value) ||
            value != edit.value) {
            error =
                "the changed level does not read back field '" + edit.field + "' of '" + object.name() + "'";
            return false;
        }
    }
    // Reached only after the rebuild and the comparisons have passed, so a failed check leaves the
    // file at the path as it was.
    if (!engine::Files::WriteText(path, text)) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

} // namespace DevelopmentUtils

#include "platform/level/LevelLoader.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/level/Instantiate.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/level/TypeRegistry.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>
#include <unordered_set>

namespace engine {
namespace {

using nlohmann::json;

// Builds the "file: object 'id' (name), component T, field 'f': problem" message.
struct Where {
    std::string file;
    std::string object;
    std::string component;
    std::string field;
    std::string Say(const std::string& problem) const {
        std::string s = file + ":";
        if (!object.empty()) s += " object " + object;
        if (!component.empty()) s += ", component " + component;
        if (!field.empty()) s += ", field '" + field + "'";
        return s + ": " + problem;
    }
};

struct Entry {
    const json* def = nullptr;
    std::string id;
    GameObject* object = nullptr;
    std::string parentId;
    std::string label; // "'id' (name)" for messages
};

bool ReadVector(const json& v, float* out, int n, std::string& error) { return detail::ParseFloats(v, out, n, error); }

bool ApplyPose(Transform& t, const json& def, std::string& error, std::string& field) {
    if (!def.is_object()) return (error = "expected an object"), false;
    for (auto it = def.begin(); it != def.end(); ++it) {
        const std::string& key = it.key();
        float f[3];
        if (key == "position") {
            field = "transform.position";
            if (!ReadVector(it.value(), f, 3, error)) return false;
            t.SetLocalPosition(Vector3(f[0], f[1], f[2]));
        } else if (key == "rotation") {
            field = "transform.rotation";
            if (!ReadVector(it.value(), f, 3, error)) return false;
            t.SetLocalRotation(Quaternion::Euler(f[0], f[1], f[2]));
        } else if (key == "scale") {
            field = "transform.scale";
            if (!ReadVector(it.value(), f, 3, error)) return false;
            t.SetLocalScale(Vector3(f[0], f[1], f[2]));
        } else if (key != "type" && key != "fields") {
            field = "transform." + key;
            return (error = "unknown transform entry"), false;
        }
    }
    return true;
}

bool SetFields(Object& target, const TypeInfo& info, const json& fields, const LoadContext& ctx, Where& where,
               std::string& error) {
    if (!fields.is_object()) return (error = where.Say("\"fields\" must be an object")), false;
    void* self = info.self(&target);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        where.field = it.key();
        const FieldInfo* field = info.FindField(it.key());
        if (!field) return (error = where.Say("unknown field of " + info.name)), false;
        std::string problem;
        if (!field->fromJson(self, it.value(), ctx, problem)) return (error = where.Say(problem)), false;
    }
    where.field.clear();
    return true;
}

bool CheckKeys(const json& def, std::initializer_list<const char*> allowed, Where& where, std::string& error) {
    for (auto it = def.begin(); it != def.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) return (error = where.Say("unknown entry \"" + it.key() + "\"")), false;
    }
    return true;
}

// Adds the components a definition lists (no fields yet).
bool CreateComponents(GameObject& go, const json& list, Where& where, std::vector<std::pair<Component*, const json*>>& out,
                      std::string& error) {
    if (!list.is_array()) return (error = where.Say("\"components\" must be a list")), false;
    for (const json& c : list) {
        where.component.clear();
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            return (error = where.Say("every component needs a \"type\" text")), false;
        }
        where.component = c["type"].get<std::string>();
        if (!CheckKeys(c, {"type", "enabled", "fields"}, where, error)) return false;
        std::string problem;
        std::unique_ptr<Component> component = TypeRegistry::CreateComponent(where.component, problem);
        if (!component) return (error = where.Say(problem)), false;
        if (dynamic_cast<Transform*>(component.get())) {
            return (error = where.Say("a transform type belongs in \"transform\", not in \"components\"")), false;
        }
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean()) return (error = where.Say("\"enabled\" must be true or false")), false;
            auto* b = dynamic_cast<Behaviour*>(component.get());
            if (!b) return (error = where.Say("only behaviours have an \"enabled\" flag")), false;
            b->SetEnabled(c["enabled"].get<bool>());
        }
        Component& added = go.AddComponent(std::move(component));
        out.emplace_back(&added, &c);
    }
    where.component.clear();
    return true;
}

void OrderDepthFirst(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) OrderDepthFirst(child->gameObject(), out);
}

} // namespace

bool LevelLoader::Build(const json& document, const std::string& file, LoadedObjects& out, std::string& error) {
    out = LoadedObjects{};
    Where where{file, {}, {}, {}};
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        error = where.Say("expected an object with an \"objects\" list");
        return false;
    }
    std::vector<std::unique_ptr<GameObject>> owned;
    std::vector<Entry> entries;
    std::unordered_map<std::string, GameObject*> ids;
    // Components waiting for their fields, with the definition that lists them.
    std::vector<std::tuple<Component*, const json*, std::string>> withFields;
    std::vector<std::pair<const json*, Entry*>> overrides;

    // Phase 1: create every object and component, so that references may point anywhere.
    const json& objects = document["objects"];
    entries.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        const json& def = objects[i];
        where = Where{file, "#" + std::to_string(i), {}, {}};
        if (!def.is_object()) return (error = where.Say("an object definition must be an object")), false;
        Entry e;
        e.def = &def;
        if (!def.contains("id") || !def["id"].is_string() || def["id"].get<std::string>().empty()) {
            return (error = where.Say("every object needs an \"id\" text")), false;
        }
        e.id = def["id"].get<std::string>();
        where.object = "'" + e.id + "'";
        if (e.id.find('/') != std::string::npos) return (error = where.Say("an id may not contain '/'")), false;
        if (ids.count(e.id)) return (error = where.Say("the id is used twice")), false;
        if (!CheckKeys(def, {"id", "name", "tag", "layer", "active", "parent", "transform", "components", "template", "overrides"},
                       where, error)) {
            return false;
        }

        GameObject* go = nullptr;
        if (def.contains("template")) {
            if (!def["template"].is_string()) return (error = where.Say("\"template\" must be a text")), false;
            std::string problem;
            GameObject* source = TemplateLibrary::Get(def["template"].get<std::string>(), problem);
            if (!source) return (error = where.Say(problem)), false;
            RefRemap remap;
            go = detail::CloneHierarchy(*source, owned, remap);
        } else {
            owned.push_back(World::CreateDetached(e.id));
            go = owned.back().get();
        }
        e.object = go;
        if (def.contains("name")) {
            if (!def["name"].is_string()) return (error = where.Say("\"name\" must be a text")), false;
            go->SetName(def["name"].get<std::string>());
        } else if (!def.contains("template")) {
            go->SetName(e.id);
        }
        where.object = "'" + e.id + "' (" + go->name() + ")";
        e.label = where.object;
        if (def.contains("tag")) {
            if (!def["tag"].is_string()) return (error = where.Say("\"tag\" must be a text")), false;
            go->SetTag(def["tag"].get<std::string>());
        }
        if (def.contains("layer")) {
            if (!def["layer"].is_number_integer() || def["layer"].get<int>() < 0 || def["layer"].get<int>() > 31) {
                return (error = where.Say("\"layer\" must be a whole number from 0 to 31")), false;
            }
            go->SetLayer(def["layer"].get<int>());
        }
        if (def.contains("active")) {
            if (!def["active"].is_boolean()) return (error = where.Say("\"active\" must be true or false")), false;
            go->SetActive(def["active"].get<bool>());
        }
        if (def.contains("parent")) {
            if (!def["parent"].is_string()) return (error = where.Say("\"parent\" must be an object id")), false;
            e.parentId = def["parent"].get<std::string>();
        }
        if (def.contains("transform")) {
            const json& t = def["transform"];
            if (t.is_object() && t.contains("type")) {
                where.component = t["type"].is_string() ? t["type"].get<std::string>() : "?";
                std::string problem;
                std::unique_ptr<Component> replacement = TypeRegistry::CreateComponent(where.component, problem);
                if (!replacement) return (error = where.Say(problem)), false;
                if (!dynamic_cast<Transform*>(replacement.get())) {
                    return (error = where.Say("the transform type must be a kind of Transform")), false;
                }
                go->ReplaceTransform(std::move(replacement));
                if (t.contains("fields")) withFields.emplace_back(&go->transform(), &t, e.label);
                where.component.clear();
            }
            std::string field, problem;
            if (!ApplyPose(go->transform(), t, problem, field)) {
                where.field = field;
                return (error = where.Say(problem)), false;
            }
        }
        if (def.contains("components")) {
            std::vector<std::pair<Component*, const json*>> created;
            if (!CreateComponents(*go, def["components"], where, created, error)) return false;
            for (auto& [c, cdef] : created) {
                if (cdef->contains("fields")) withFields.emplace_back(c, cdef, e.label);
            }
        }
        ids[e.id] = go;
        entries.push_back(std::move(e));
    }

    // Phase 2: hierarchy.
    for (Entry& e : entries) {
        if (e.parentId.empty()) continue;
        where = Where{file, e.label, {}, "parent"};
        auto it = ids.find(e.parentId);
        if (it == ids.end()) return (error = where.Say("no object has the id '" + e.parentId + "'")), false;
        if (it->second->transform().IsChildOf(e.object->transform())) {
            return (error = where.Say("the parent chain loops")), false;
        }
        e.object->transform().SetParent(&it->second->transform(), false);
    }

    LoadContext ctx;
    ctx.file = file;
    ctx.findObject = [&ids](std::string_view ref) -> GameObject* {
        size_t slash = ref.find('/');
        auto it = ids.find(std::string(ref.substr(0, slash)));
        if (it == ids.end()) return nullptr;
        if (slash == std::string_view::npos) return it->second;
        Transform* child = it->second->transform().Find(ref.substr(slash + 1));
        return child ? &child->gameObject() : nullptr;
    };

    // Phase 3: field values (references resolve now that every object exists).
    for (auto& [component, def, label] : withFields) {
        where = Where{file, label, component->typeName(), {}};
        const TypeInfo* info = TypeRegistry::TypeOf(*component);
        if (!info) return (error = where.Say("type is not registered")), false;
        if (!SetFields(*component, *info, (*def)["fields"], ctx, where, error)) return false;
    }
    // Template overrides: [{"path": "Child/Sub" (optional), "name": "New" (optional), "type": "T",
    // "enabled": b, "fields": {...}}]; an override that only renames needs no type.
    for (Entry& e : entries) {
        if (!e.def->contains("overrides")) continue;
        where = Where{file, e.label, {}, {}};
        const json& list = (*e.def)["overrides"];
        if (!list.is_array()) return (error = where.Say("\"overrides\" must be a list")), false;
        for (const json& o : list) {
            where.component.clear();
            const bool renames = o.is_object() && o.contains("name");
            if (!o.is_object() || (!renames && !o.contains("type")) || (o.contains("type") && !o["type"].is_string())) {
                return (error = where.Say("every override needs a \"type\" text")), false;
            }
            if (!CheckKeys(o, {"path", "name", "type", "enabled", "fields"}, where, error)) return false;
            GameObject* target = e.object;
            if (o.contains("path")) {
                Transform* child = o["path"].is_string() ? e.object->transform().Find(o["path"].get<std::string>()) : nullptr;
                if (!child) return (error = where.Say("no child at the override's \"path\"")), false;
                target = &child->gameObject();
            }
            if (renames) {
                // Copies of one template need their own names where names form save keys.
                if (!o["name"].is_string()) return (error = where.Say("\"name\" must be a text")), false;
                target->SetName(o["name"].get<std::string>());
                if (!o.contains("type")) continue;
            }
            where.component = o["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::Find(where.component);
            if (!info) return (error = where.Say("unknown component type")), false;
            Component* component = nullptr;
            for (const auto& c : target->components()) {
                const TypeInfo* ci = TypeRegistry::TypeOf(*c);
                if (ci && (ci == info || std::find(ci->bases.begin(), ci->bases.end(), info->name) != ci->bases.end())) {
                    component = c.get();
                    break;
                }
            }
            if (!component) return (error = where.Say("the template object has no such component")), false;
            if (o.contains("enabled")) {
                auto* b = dynamic_cast<Behaviour*>(component);
                if (!b || !o["enabled"].is_boolean()) return (error = where.Say("\"enabled\" must be true or false on a behaviour")), false;
                b->SetEnabled(o["enabled"].get<bool>());
            }
            if (o.contains("fields")) {
                const TypeInfo* exact = TypeRegistry::TypeOf(*component);
                if (!SetFields(*component, *exact, o["fields"], ctx, where, error)) return false;
            }
        }
    }

    // Depth-first order from the roots, in file order.
    std::unordered_set<GameObject*> seen;
    std::vector<GameObject*> order;
    for (const auto& go : owned) {
        if (go->transform().parent() == nullptr) {
            out.roots.push_back(go.get());
            OrderDepthFirst(*go, order);
        }
    }
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> byPtr;
    for (auto& go : owned) byPtr[go.get()] = std::move(go);
    for (GameObject* go : order) out.objects.push_back(std::move(byPtr[go]));
    out.ids = std::move(ids);
    return true;
}

bool LevelLoader::BuildFromText(std::string_view text, const std::string& file, LoadedObjects& out, std::string& error) {
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // The library's message carries the line and column of the fault.
        error = file + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    return Build(document, file, out, error);
}

bool LevelLoader::BuildFromFile(const std::string& path, LoadedObjects& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return BuildFromText(buffer.str(), path, out, error);
}

bool LevelLoader::LoadAdditive(std::string_view text, const std::string& file, std::string& error,
                               std::unordered_map<std::string, GameObject*>* ids) {
    LoadedObjects loaded;
    if (!BuildFromText(text, file, loaded, error)) return false;
    if (ids) *ids = loaded.ids;
    Engine::Current().world().Adopt(std::move(loaded.objects));
    return true;
}

} // namespace engine

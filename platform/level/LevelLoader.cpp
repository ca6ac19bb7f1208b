/*
 * Turns a JSON description into engine objects. The text is parsed into a document, and a Builder
 * takes it through creation, linking, field values, overrides and ordering. These phases share the
 * owned objects, the id table and a list of components awaiting fields, so each relies on the ones
 * before it. The first problem ends the build with a message naming the place. Objects stay
 * detached until LoadAdditive hands them to the current engine's world, which happens only after a
 * complete build.
 */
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
    // Empty parts are left out. File a.json, object 'door' (Door), component Hinge and field speed
    // give "a.json: object 'door' (Door), component Hinge, field 'speed': " followed by the
    // problem.
    std::string Say(const std::string& problem) const {
        std::string s = file + ":";
        if (!object.empty()) s += " object " + object;
        if (!component.empty()) s += ", component " + component;
        if (!field.empty()) s += ", field '" + field + "'";
        return s + ": " + problem;
    }
};

// Pairs one definition with the object made from it. `def` points into the caller's document,
// which must stay alive and unchanged during the build; `object` is owned by the builder's
// `owned_` and is the root of the copy when a template is used.
struct Entry {
    const json* def = nullptr;
    std::string id;
    GameObject* object = nullptr;
    // Empty means the object is a root.
    std::string parentId;
    std::string label; // "'id' (name)" for messages
};

bool ReadVector(const json& v, float* out, int n, std::string& error) {
    return detail::ParseFloats(v, out, n, error);
}

// Entries that are absent leave the pose alone, so a template copy keeps the parts its definition
// does not mention. `field` tells the caller which entry was being read when a failure occurs.
bool ApplyPose(Transform& t, const json& def, std::string& error, std::string& field) {
    // The comma operator stores the message first and then yields false as the result; the helpers
    // below use the same form.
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

// `info` must describe the target's actual type, because `info.self` produces the untyped pointer
// that the field functions work on. The JSON library iterates keys in sorted order, not as
// written, so a field cannot count on another one being set first. On failure `where.field` keeps
// the name of the field at fault.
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

// Makes a misspelt key an error instead of letting it be ignored. `def` must already be known to
// be an object, since key() throws on the elements of a list.
bool CheckKeys(const json& def, std::initializer_list<const char*> allowed, Where& where,
               std::string& error) {
    for (auto it = def.begin(); it != def.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed)
            ok = ok || it.key() == a;
        if (!ok) return (error = where.Say("unknown entry \"" + it.key() + "\"")), false;
    }
    return true;
}

// Adds the components a definition lists (no fields yet).
bool CreateComponents(GameObject& go, const json& list, Where& where,
                      std::vector<std::pair<Component*, const json*>>& out, std::string& error) {
    if (!list.is_array()) return (error = where.Say("\"components\" must be a list")), false;
    for (const json& c : list) {
        where.component.clear();
        // Presence is tested before indexing because operator[] on a const json has undefined
        // behaviour for a missing key.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            return (error = where.Say("every component needs a \"type\" text")), false;
        }
        where.component = c["type"].get<std::string>();
        if (!CheckKeys(c, {"type", "enabled", "fields"}, where, error)) return false;
        std::string problem;
        std::unique_ptr<Component> component = TypeRegistry::CreateComponent(where.component, problem);
        if (!component) return (error = where.Say(problem)), false;
        // Transform kinds go through ReadTransform, which replaces the object's transform instead
        // of adding a component. The rejected one is still held by the unique_ptr and is destroyed
        // on return.
        if (dynamic_cast<Transform*>(component.get())) {
            return (error = where.Say("a transform type belongs in \"transform\", not in \"components\"")),
                   false;
        }
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean())
                return (error = where.Say("\"enabled\" must be true or false")), false;
            auto* b = dynamic_cast<Behaviour*>(component.get());
            if (!b) return (error = where.Say("only behaviours have an \"enabled\" flag")), false;
            b->SetEnabled(c["enabled"].get<bool>());
        }
        // `component` is empty after the move, so the returned reference is used from here on. The
        // address of the list element is stored, not a copy of it.
        Component& added = go.AddComponent(std::move(component));
        out.emplace_back(&added, &c);
    }
    where.component.clear();
    return true;
}

// Builds one file's objects in the phases below; the first error stops it and names the place.
class Builder {
public:
    // Keeps references to both strings, so they must outlive the builder. A builder serves one Run
    // only, as the last phase moves its results out.
    Builder(const std::string& file, std::string& error) : file_(file), error_(error) {}

    bool Run(const json& document, LoadedObjects& out) {
        Where where{file_, {}, {}, {}};
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
            return Fail(where, "expected an object with an \"objects\" list");
        }
        // && evaluates left to right and stops at the first false, which fixes the phase order.
        // References such as "door/Handle" need the linked hierarchy, overrides must come after
        // the ordinary fields to win over them, and ordering comes last because it empties the
        // builder.
        return CreateObjects(document["objects"]) && LinkHierarchy() && SetFieldValues() &&
               ApplyOverrides() && OrderObjects(out);
    }

private:
    bool Fail(const Where& where, const std::string& problem) {
        error_ = where.Say(problem);
        return false;
    }

    // Phase 1: create every object and component, so that references may point anywhere.
    bool CreateObjects(const json& objects) {
        entries_.reserve(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            if (!CreateObject(objects[i], i)) return false;
        }
        return true;
    }

    bool CreateObject(const json& def, size_t index) {
        // Until the id is known, messages name the object by its zero-based place in the list: the
        // third one is "#2".
        Where where{file_, "#" + std::to_string(index), {}, {}};
        if (!def.is_object()) return Fail(where, "an object definition must be an object");
        Entry e;
        e.def = &def;
        if (!def.contains("id") || !def["id"].is_string() || def["id"].get<std::string>().empty()) {
            return Fail(where, "every object needs an \"id\" text");
        }
        e.id = def["id"].get<std::string>();
        where.object = "'" + e.id + "'";
        // The slash separates an id from a child path in references, so an id containing one could
        // not be looked up.
        if (e.id.find('/') != std::string::npos) return Fail(where, "an id may not contain '/'");
        if (ids_.count(e.id)) return Fail(where, "the id is used twice");
        if (!CheckKeys(def,
                       {"id", "name", "tag", "layer", "active", "parent", "transform", "components",
                        "template", "overrides"},
                       where, error_)) {
            return false;
        }

        GameObject* go = nullptr;
        if (def.contains("template")) {
            if (!def["template"].is_string()) return Fail(where, "\"template\" must be a text");
            std::string problem;
            GameObject* source = TemplateLibrary::Get(def["template"].get<std::string>(), problem);
            if (!source) return Fail(where, problem);
            // Needed only while cloning. CloneHierarchy appends the whole copied subtree to
            // `owned_`: a template of four objects adds four there but a single entry and a single
            // id, both for its root.
            RefRemap remap;
            go = detail::CloneHierarchy(*source, owned_, remap);
        } else {
            owned_.push_back(World::CreateDetached(e.id));
            go = owned_.back().get();
        }
        e.object = go;
        // A given name wins. Without one, a template copy keeps the name it was cloned with and a
        // plain object is named after its id.
        if (def.contains("name")) {
            if (!def["name"].is_string()) return Fail(where, "\"name\" must be a text");
            go->SetName(def["name"].get<std::string>());
        } else if (!def.contains("template")) {
            go->SetName(e.id);
        }
        where.object = "'" + e.id + "' (" + go->name() + ")";
        // Set before ReadTransform, which stores the label with queued fields. A later rename by
        // an override does not change it.
        e.label = where.object;
        if (!ReadHeader(def, *go, e, where) || !ReadTransform(def, *go, e, where)) return false;
        if (def.contains("components")) {
            std::vector<std::pair<Component*, const json*>> created;
            if (!CreateComponents(*go, def["components"], where, created, error_)) return false;
            // Only components that list fields are queued; their values may refer to objects
            // further down the file, so they wait for phase 3.
            for (auto& [c, cdef] : created) {
                if (cdef->contains("fields")) withFields_.emplace_back(c, cdef, e.label);
            }
        }
        // The id must be read before the next line moves `e` away.
        ids_[e.id] = go;
        entries_.push_back(std::move(e));
        return true;
    }

    // Tag, layer, active flag and the parent's id.
    bool ReadHeader(const json& def, GameObject& go, Entry& e, Where& where) {
        if (def.contains("tag")) {
            if (!def["tag"].is_string()) return Fail(where, "\"tag\" must be a text");
            go.SetTag(def["tag"].get<std::string>());
        }
        if (def.contains("layer")) {
            const json& layer = def["layer"];
            // Compared as 64-bit before narrowing to int, so 4294967296 is refused instead of
            // possibly wrapping to 0. A value written as 2.0 is refused too, since the parser
            // stores it as a floating-point number.
            if (!layer.is_number_integer() || layer.get<int64_t>() < 0 || layer.get<int64_t>() > 31) {
                return Fail(where, "\"layer\" must be a whole number from 0 to 31");
            }
            go.SetLayer(layer.get<int>());
        }
        if (def.contains("active")) {
            if (!def["active"].is_boolean()) return Fail(where, "\"active\" must be true or false");
            go.SetActive(def["active"].get<bool>());
        }
        if (def.contains("parent")) {
            if (!def["parent"].is_string()) return Fail(where, "\"parent\" must be an object id");
            // Only noted here, because the parent may be defined later in the file; CheckDepths
            // reports an id that does not exist.
            e.parentId = def["parent"].get<std::string>();
        }
        return true;
    }

    // The pose, and a Transform subtype with its own fields.
    bool ReadTransform(const json& def, GameObject& go, const Entry& e, Where& where) {
        if (!def.contains("transform")) return true;
        const json& t = def["transform"];
        // A value that is not an object skips this block and is reported by ApplyPose.
        if (t.is_object() && t.contains("type")) {
            where.component = t["type"].is_string() ? t["type"].get<std::string>() : "?";
            std::string problem;
            std::unique_ptr<Component> replacement = TypeRegistry::CreateComponent(where.component, problem);
            if (!replacement) return Fail(where, problem);
            if (!dynamic_cast<Transform*>(replacement.get())) {
                return Fail(where, "the transform type must be a kind of Transform");
            }
            // The swap comes before the pose is applied and before the address is queued, so both
            // concern the transform the object ends up with.
            go.ReplaceTransform(std::move(replacement));
            if (t.contains("fields")) withFields_.emplace_back(&go.transform(), &t, e.label);
            where.component.clear();
        }
        std::string field, problem;
        if (!ApplyPose(go.transform(), t, problem, field)) {
            where.field = field;
            return Fail(where, problem);
        }
        return true;
    }

    // Phase 2: hierarchy. Depths are checked from the parent ids before anything is linked, so a
    // long chain costs no more than its length and an absurd one is refused early.
    bool LinkHierarchy() {
        if (!CheckDepths()) return false;
        for (Entry& e : entries_) {
            if (e.parentId.empty()) continue;
            // at() cannot miss, since CheckDepths has found every parent id. Local poses are kept,
            // so positions in the file are relative to the parent.
            e.object->transform().SetParent(&ids_.at(e.parentId)->transform(), false);
        }
        return true;
    }

    // Walks from each entry towards its root until it meets a known depth, then assigns depths on
    // the way back. With c under b under a, starting at c gives the path c, b, a and the depths a
    // = 1, b = 2, c = 3. A later d under c stops at c with base 3 and gets 4. No entry is put on a
    // path twice, which keeps the walking linear.
    bool CheckDepths() {
        // The keys are views into the id strings of `entries_`, which must not change while this
        // map is in use.
        std::unordered_map<std::string_view, const Entry*> byId;
        for (const Entry& e : entries_)
            byId.emplace(e.id, &e);
        std::unordered_map<const Entry*, int> depth; // 1 for a root
        // Entries of the current walk. Meeting one again means a loop, including an object that
        // names itself as parent. The way back erases them, so each walk starts with an empty set.
        std::unordered_set<const Entry*> onPath;
        const int limit = LevelLoader::kMaxHierarchyDepth;
        for (const Entry& start : entries_) {
            std::vector<const Entry*> path;
            int base = 0;
            for (const Entry* e = &start; e;) {
                if (auto known = depth.find(e); known != depth.end()) {
                    base = known->second;
                    break;
                }
                if (!onPath.insert(e).second)
                    return Fail(Where{file_, e->label, {}, "parent"}, "the parent chain loops");
                path.push_back(e);
                // Bounds the walk over entries not yet measured. A short path that joins a deep
                // known chain passes here and is caught below, where `base` is included.
                if (static_cast<int>(path.size()) > limit) {
                    return Fail(Where{file_, start.label, {}, "parent"},
                                "the hierarchy is deeper than " + std::to_string(limit) + " levels");
                }
                if (e->parentId.empty()) break;
                auto parent = byId.find(e->parentId);
                if (parent == byId.end()) {
                    return Fail(Where{file_, e->label, {}, "parent"},
                                "no object has the id '" + e->parentId + "'");
                }
                e = parent->second;
            }
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                depth[*it] = ++base;
                onPath.erase(*it);
                // A template copy brings the depth of its own hierarchy.
                if (base + SubtreeHeight((*it)->object->transform()) - 1 > limit) {
                    return Fail(Where{file_, (*it)->label, {}, "parent"},
                                "the hierarchy is deeper than " + std::to_string(limit) + " levels");
                }
            }
        }
        return true;
    }

    // Levels of the subtree below `root`, `root` included (1 for a leaf).
    static int SubtreeHeight(const Transform& root) {
        int height = 0;
        // An explicit stack of nodes and their levels replaces recursion, so a deep template does
        // not use up the call stack.
        std::vector<std::pair<const Transform*, int>> stack{{&root, 1}};
        while (!stack.empty()) {
            auto [t, d] = stack.back();
            stack.pop_back();
            height = std::max(height, d);
            for (const Transform* child : t->children())
                stack.emplace_back(child, d + 1);
        }
        return height;
    }

    // Phase 3: field values (references resolve now that every object exists).
    bool SetFieldValues() {
        // The context also serves the overrides, so it has to be filled even when no component is
        // waiting for fields.
        context_.file = file_;
        context_.findObject = [this](std::string_view ref) -> GameObject* {
            // Splits at the first slash only: "door/Handle/Knob" looks up the id "door" and then
            // searches below it for "Handle/Knob". Without a slash, substr takes the whole text
            // and the object itself is returned. An unknown id or child gives null.
            size_t slash = ref.find('/');
            auto it = ids_.find(std::string(ref.substr(0, slash)));
            if (it == ids_.end()) return nullptr;
            if (slash == std::string_view::npos) return it->second;
            Transform* child = it->second->transform().Find(ref.substr(slash + 1));
            return child ? &child->gameObject() : nullptr;
        };
        for (auto& [component, def, label] : withFields_) {
            Where where{file_, label, component->typeName(), {}};
            const TypeInfo* info = TypeRegistry::TypeOf(*component);
            if (!info) return Fail(where, "type is not registered");
            // Indexing is fine without a check, because only definitions that contain "fields"
            // were queued.
            if (!SetFields(*component, *info, (*def)["fields"], context_, where, error_)) return false;
        }
        return true;
    }

    // Phase 4: template overrides: [{"path": "Child/Sub" (optional), "name": "New" (optional),
    // "type": "T", "enabled": b, "fields": {...}}]; an override that only renames needs no type.
    bool ApplyOverrides() {
        for (Entry& e : entries_) {
            if (!e.def->contains("overrides")) continue;
            Where where{file_, e.label, {}, {}};
            const json& list = (*e.def)["overrides"];
            if (!list.is_array()) return Fail(where, "\"overrides\" must be a list");
            for (const json& o : list) {
                where.component.clear();
                if (!ApplyOverride(e, o, where)) return false;
            }
        }
        return true;
    }

    bool ApplyOverride(Entry& e, const json& o, Where& where) {
        // A rename may stand alone, so {"name": "A"} passes the test below, while {"path": "X"}
        // fails for lack of a type and {"name": "A", "type": 5} fails because the type is not a
        // text.
        const bool renames = o.is_object() && o.contains("name");
        if (!o.is_object() || (!renames && !o.contains("type")) ||
            (o.contains("type") && !o["type"].is_string())) {
            return Fail(where, "every override needs a \"type\" text");
        }
        if (!CheckKeys(o, {"path", "name", "type", "enabled", "fields"}, where, error_)) return false;
        GameObject* target = e.object;
        if (o.contains("path")) {
            // A path that is not a text also yields null, so both cases share one message. The
            // search sees the linked hierarchy, including children that the file attached in phase
            // 2.
            Transform* child =
                o["path"].is_string() ? e.object->transform().Find(o["path"].get<std::string>()) : nullptr;
            if (!child) return Fail(where, "no child at the override's \"path\"");
            target = &child->gameObject();
        }
        if (renames) {
            // Copies of one template need their own names where names form save keys.
            if (!o["name"].is_string()) return Fail(where, "\"name\" must be a text");
            target->SetName(o["name"].get<std::string>());
            if (!o.contains("type")) return true;
        }
        where.component = o["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(where.component);
        if (!info) return Fail(where, "unknown component type");
        Component* component = nullptr;
        // Accepts the named type itself or a type that lists it among its bases. The first match
        // in component order wins, so of two components of the same type the earlier one is
        // changed.
        for (const auto& c : target->components()) {
            const TypeInfo* ci = TypeRegistry::TypeOf(*c);
            if (ci && (ci == info ||
                       std::find(ci->bases.begin(), ci->bases.end(), info->name) != ci->bases.end())) {
                component = c.get();
                break;
            }
        }
        if (!component) return Fail(where, "the template object has no such component");
        if (o.contains("enabled")) {
            auto* b = dynamic_cast<Behaviour*>(component);
            if (!b || !o["enabled"].is_boolean())
                return Fail(where, "\"enabled\" must be true or false on a behaviour");
            b->SetEnabled(o["enabled"].get<bool>());
        }
        if (o.contains("fields")) {
            // The override may have named a base type. Looking up the component's own type makes
            // the fields of the derived type settable as well, and keeps `self` matched to the
            // real object. It cannot be null, as the search above already found it.
            const TypeInfo* exact = TypeRegistry::TypeOf(*component);
            if (!SetFields(*component, *exact, o["fields"], context_, where, error_)) return false;
        }
        return true;
    }

    // Phase 5: depth-first order from the roots, in file order (the order hooks run in).
    bool OrderObjects(LoadedObjects& out) {
        std::vector<GameObject*> order;
        order.reserve(owned_.size());
        for (const auto& go : owned_) {
            // Anything with a parent is reached through its root instead. The hierarchy has no
            // loops, so every owned object enters `order` exactly once.
            if (go->transform().parent() != nullptr) continue;
            out.roots.push_back(go.get());
            // Iterative, children pushed last-first so they come out in their order.
            std::vector<GameObject*> stack{go.get()};
            while (!stack.empty()) {
                // For a root a with children b and c, where b has a child d, the stack holds c and
                // b after a, then c and d after b, giving the order a, b, d, c.
                GameObject* next = stack.back();
                stack.pop_back();
                order.push_back(next);
                const auto& children = next->transform().children();
                for (auto it = children.rbegin(); it != children.rend(); ++it)
                    stack.push_back(&(*it)->gameObject());
            }
        }
        // `order` holds bare pointers and `owned_` is sorted differently, so ownership is looked
        // up by address. The moves leave `owned_` full of empty pointers, which is why nothing may
        // use it afterwards.
        std::unordered_map<GameObject*, std::unique_ptr<GameObject>> byPtr;
        for (auto& go : owned_)
            byPtr[go.get()] = std::move(go);
        for (GameObject* go : order)
            out.objects.push_back(std::move(byPtr[go]));
        out.ids = std::move(ids_);
        return true;
    }

    const std::string& file_;
    std::string& error_;
    // Sole owner of everything built until OrderObjects. The raw pointers in the other members
    // refer to these objects, and when a phase fails they are all destroyed with the builder.
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<Entry> entries_;
    // Holds ids from the file only; the children of a template copy are reached by path from its
    // root.
    std::unordered_map<std::string, GameObject*> ids_;
    // Components waiting for their fields, with the definition that lists them.
    std::vector<std::tuple<Component*, const json*, std::string>> withFields_;
    LoadContext context_;
};

} // namespace

bool LevelLoader::Build(const json& document, const std::string& file, LoadedObjects& out,
                        std::string& error) {
    // Cleared at the start, and again after an exception, so a failed build never hands back a
    // partial result. Phases that return false have not touched `out`, since only the last one
    // writes to it.
    out = LoadedObjects{};
    // json::exception derives from std::exception, so its handler has to come first to be chosen.
    try {
        return Builder(file, error).Run(document, out);
    } catch (const json::exception& e) {
        // A value the checks above let through (a number out of range for its kind, say).
        error = file + ": bad value (" + e.what() + ")";
    } catch (const std::exception& e) {
        error = file + ": cannot be built (" + e.what() + ")";
    }
    out = LoadedObjects{};
    return false;
}

bool LevelLoader::BuildFromText(std::string_view text, const std::string& file, LoadedObjects& out,
                                std::string& error) {
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // The library's message carries the line and column of the fault; a number beyond the
        // range of double comes here too (out_of_range), as does any other exception of the parser.
        error = file + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    // `document` has to live until Build returns, because the builder's entries point into it.
    return Build(document, file, out, error);
}

bool LevelLoader::BuildFromFile(const std::string& path, LoadedObjects& out, std::string& error) {
    // Binary mode passes the bytes on without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream buffer;
    // An empty file leaves the buffer empty, and the parser then reports it as invalid JSON.
    buffer << in.rdbuf();
    return BuildFromText(buffer.str(), path, out, error);
}

bool LevelLoader::LoadAdditive(std::string_view text, const std::string& file, std::string& error,
                               std::unordered_map<std::string, GameObject*>* ids) {
    LoadedObjects loaded;
    if (!BuildFromText(text, file, loaded, error)) return false;
    // Copied before Adopt, so the caller's map is already complete while the world takes over the
    // objects. Its pointers stay valid through the move, which changes the owner and not the
    // addresses.
    if (ids) *ids = loaded.ids;
    Engine::Current().world().Adopt(std::move(loaded.objects));
    return true;
}

} // namespace engine

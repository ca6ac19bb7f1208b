/*
 * Holds the table of registered types and enums, found by name for level data or by C++ type for
 * live objects. Add hands back a new entry for its caller to fill in, and later lookups return
 * pointers to that same entry. The first Add also hooks the world, so that components receive
 * their registered name and execution order. The detail functions turn JSON and text into values
 * and return false on input they refuse.
 */
#include "platform/level/TypeRegistry.h"

#include "platform/core/World.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/TemplateLibrary.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::deque<TypeInfo> types; // deque: pointers stay valid as types are added
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::deque<EnumInfo> enums;
    std::unordered_map<std::string, EnumInfo*> enumByName;
    std::unordered_map<std::type_index, EnumInfo*> enumByType;
};

// Built on the first call, so types can be registered from static initialisers in whatever order
// those run.
Registry& Reg() {
    static Registry registry;
    return registry;
}

// Returns a view into the caller's text, which must outlive it. The casts matter because isspace
// is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

} // namespace

const char* FieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Bool:
        return "bool";
    case FieldKind::Int:
        return "int";
    case FieldKind::Int64:
        return "int64";
    case FieldKind::Float:
        return "float";
    case FieldKind::Double:
        return "double";
    case FieldKind::String:
        return "string";
    case FieldKind::Enum:
        return "enum";
    case FieldKind::Vector2:
        return "Vector2";
    case FieldKind::Vector3:
        return "Vector3";
    case FieldKind::Vector4:
        return "Vector4";
    case FieldKind::Quaternion:
        return "Quaternion";
    case FieldKind::Color:
        return "Color";
    case FieldKind::Ref:
        return "reference";
    case FieldKind::Record:
        return "record";
    case FieldKind::List:
        return "list";
    case FieldKind::Event:
        return "event";
    }
    // Reached just for a value outside the enum, since the cases above cover its members.
    return "?";
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const MethodInfo& m : methods) {
        if (m.name == method) return &m;
    }
    return nullptr;
}

// Returns a pointer so that an unknown name (null) differs from a name whose value is 0.
const int32_t* EnumInfo::Find(std::string_view valueName) const {
    for (const auto& [n, v] : values) {
        if (n == valueName) return &v;
    }
    return nullptr;
}

// When two names share a value, the one registered first is returned.
const std::string* EnumInfo::NameOf(int32_t value) const {
    for (const auto& [n, v] : values) {
        if (v == value) return &n;
    }
    return nullptr;
}

// Returns null when the name is taken and leaves the first registration untouched, so the caller
// must test the result before adding fields.
TypeInfo* TypeRegistry::Add(const std::string& name, TypeCategory category, std::type_index type) {
    Registry& r = Reg();
    if (r.byName.count(name)) return nullptr;
    r.types.emplace_back();
    TypeInfo& info = r.types.back();
    info.name = name;
    info.category = category;
    info.type = type;
    r.byName[name] = &info;
    // Unlike the name map, this keeps an existing entry: a C++ type registered under a second name
    // is still found by type under its first.
    r.byType.emplace(type, &info);
    // The world asks the registry for names and execution orders; hooked once, at the first type.
    if (r.types.size() == 1) {
        World::SetComponentDescriber([](engine::Component& c) {
            // typeid on a reference gives the object's most derived class. A component whose own
            // class is not registered is left as it is.
            if (const TypeInfo* i = TypeRegistry::Find(std::type_index(typeid(c)))) {
                TypeRegistry::Describe(c, *i);
            }
        });
    }
    return &info;
}

// Safe to repeat on the same component: a type name already set is kept, and the order is simply
// written again.
void TypeRegistry::Describe(engine::Component& component, const TypeInfo& info) {
    if (component.typeName_.empty()) component.typeName_ = info.name;
    component.executionOrder_ = info.executionOrder;
}

void TypeRegistry::AddEnum(const std::string& name, std::type_index type,
                           std::initializer_list<std::pair<const char*, int32_t>> values) {
    Registry& r = Reg();
    // A repeated name is ignored as a whole; its values are not merged into the first
    // registration.
    if (r.enumByName.count(name)) return;
    r.enums.emplace_back();
    EnumInfo& info = r.enums.back();
    info.name = name;
    for (const auto& [n, v] : values)
        info.values.emplace_back(n, v);
    r.enumByName[name] = &info;
    r.enumByType.emplace(type, &info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    // The map is keyed by std::string without mixed-type lookup, so the view is copied into a
    // string first.
    auto it = Reg().byName.find(std::string(name));
    return it == Reg().byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto it = Reg().byType.find(type);
    return it == Reg().byType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) {
    auto it = Reg().enumByName.find(std::string(name));
    return it == Reg().enumByName.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    auto it = Reg().enumByType.find(type);
    return it == Reg().enumByType.end() ? nullptr : it->second;
}

// Looks up the exact run-time class, so an object of an unregistered subclass gives null even when
// its base is registered.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) {
    return Find(std::type_index(typeid(object)));
}

// Lists types in registration order. The pointers refer to the registry's own entries, not to
// copies.
std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo& t : Reg().types)
        out.push_back(&t);
    return out;
}

std::unique_ptr<engine::Component> TypeRegistry::CreateComponent(std::string_view name, std::string& error) {
    const TypeInfo* info = Find(name);
    if (!info) {
        error = "unknown component type '" + std::string(name) + "'";
        return nullptr;
    }
    // Refuses records, assets and plain objects, and also component types registered without a
    // factory, where calling the empty function would throw.
    if (info->category != TypeCategory::Component || !info->createComponent) {
        error = "'" + std::string(name) + "' is not a component type that can be created";
        return nullptr;
    }
    std::unique_ptr<engine::Component> c = info->createComponent();
    // Sets name and order at once, so they can be read before the component is in a world.
    Describe(*c, *info);
    return c;
}

namespace detail {

// Falls back in steps: the registered name, then "GameObject" in case that type is not registered
// yet, then the raw name from typeid, whose form depends on the compiler.
std::string TypeDisplayName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Find(type)) return info->name;
    if (type == std::type_index(typeid(GameObject))) return "GameObject";
    return type.name();
}

const EnumInfo* FindEnum(std::type_index type) {
    return TypeRegistry::FindEnum(type);
}

// Null also when the type is registered but is not a record.
const TypeInfo* FindRecord(std::type_index type) {
    const TypeInfo* info = TypeRegistry::Find(type);
    return info && info->category == TypeCategory::Record ? info : nullptr;
}

bool ResolveRefJson(const nlohmann::json& value, const LoadContext& ctx, GameObject*& object, Asset*& asset,
                    std::string& error) {
    // Both results are cleared first, so after a success exactly one of them is set and after a
    // failure neither is.
    object = nullptr;
    asset = nullptr;
    // Exactly one key is allowed, so {"$ref": "a", "$asset": "b"} is refused. JSON null fails here
    // too; a caller that accepts null must deal with it before this call.
    if (!value.is_object() || value.size() != 1) {
        error = "expected {\"$ref\": id}, {\"$asset\": name}, {\"$template\": name} or null";
        return false;
    }
    auto it = value.begin();
    if (!it.value().is_string()) {
        error = "the " + it.key() + " reference must be a text";
        return false;
    }
    std::string target = it.value().get<std::string>();
    if (it.key() == "$ref") {
        // Without a resolver in the context, the id is reported as unknown instead of an empty
        // function being called.
        object = ctx.findObject ? ctx.findObject(target) : nullptr;
        if (!object) error = "no object has the id '" + target + "'";
        return object != nullptr;
    }
    if (it.key() == "$asset") {
        asset = AssetDatabase::Find(target);
        if (!asset) error = "no asset is named '" + target + "'";
        return asset != nullptr;
    }
    if (it.key() == "$template") {
        // Get writes its own message into `error`, so none is added here.
        object = TemplateLibrary::Get(target, error);
        return object != nullptr;
    }
    error = "unknown reference kind \"" + it.key() + "\"";
    return false;
}

std::string RefDisplay(const Object* object) {
    return object ? object->name() : std::string();
}

bool ParseBoolText(std::string_view text, bool& out) {
    if (text.empty()) return false;
    // Other non-empty texts store false and still count as parsed, "0" and "yes" alike. The text
    // is not trimmed, so " true" gives false.
    out = text == "1" || text == "True" || text == "TRUE" || text == "true";
    return true;
}

bool ParseIntText(std::string_view text, int64_t& out) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign, so "+12" is cut to "12" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" passes, "12px" stops at the "p" and fails. Overflow
    // arrives through `ec`. `out` is written after this test, so a failure leaves it alone.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool ParseFloatText(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", so the isfinite test is what keeps them out. "1e3"
    // passes and gives 1000.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Writes elements as it goes: with [1, 2, "x"] the first two are stored before the failure. A
// caller that must keep its old value on error has to pass a temporary array.
bool ParseFloats(const nlohmann::json& value, float* out, int count, std::string& error) {
    if (!value.is_array() || value.size() != static_cast<size_t>(count)) {
        error = "expected a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!value[i].is_number()) {
            error = "expected a list of " + std::to_string(count) + " numbers";
            return false;
        }
        const double d = value[i].get<double>();
        // Checked before the cast because converting an out-of-range double to float is undefined:
        // 1e39 fits a double but exceeds the float limit of about 3.4e38. Written as a negated
        // comparison so that NaN fails as well.
        if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) {
            error = "a number of the list is out of range";
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

} // namespace detail
} // namespace engine

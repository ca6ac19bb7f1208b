#pragma once
// What the type registry knows of a registered type: its factory, fields and bindable methods.
// The level loader, remote-configuration overrides, the inspector and the state export read it.

#include "platform/level/Value.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Asset;
class Component;
class GameObject;
class Object;

enum class FieldKind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Ref,
    Record,
    List,
    Event
};
const char* FieldKindName(FieldKind kind);

// Resolves the ids of the file being loaded ("id" or "id/Child/Path").
struct LoadContext {
    std::string file;
    std::function<GameObject*(std::string_view id)> findObject;
};

// Maps the objects of a cloned hierarchy to their copies (Instantiate).
struct RefRemap {
    std::unordered_map<uint64_t, Object*> map;
    static uint64_t Key(Handle h) { return (uint64_t(h.index) << 32) | h.generation; }
    // The copy of `h`, or null when `h` lies outside the cloned hierarchy.
    Object* Find(Handle h) const {
        auto it = map.find(Key(h));
        return it == map.end() ? nullptr : it->second;
    }
};

// Accessors take a pointer to the registered type itself (see TypeInfo::self).
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::string typeName; // enum, record or referenced type; element type for lists
    // Sets the field from level data; on a bad value returns false with `error` and leaves it as it was.
    std::function<bool(void* self, const nlohmann::json& value, const LoadContext& ctx, std::string& error)>
        fromJson;
    std::function<nlohmann::json(const void* self)> toJson;
    // Sets the field from a remote text; false (field unchanged) when empty or unparsable, or when
    // the kind cannot be set from text. Null for such kinds.
    std::function<bool(void* self, std::string_view text)> fromText;
    // Copies the field for Instantiate; references into the cloned hierarchy point to the copies.
    std::function<void(void* dst, const void* src, const RefRemap& remap)> copy;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::string argType; // enum or object type name
    std::function<void(void* self, const MethodArg& arg)> invoke;
};

enum class TypeCategory { Component, Asset, Record, Object };

struct TypeInfo {
    std::string name;
    TypeCategory category = TypeCategory::Component;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<Asset>()> createAsset;
    // From the object (component or asset) to the pointer the accessors take.
    std::function<void*(Object*)> self;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    int executionOrder = 0;
    std::vector<std::string> bases; // registered base types whose fields and methods this one has

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int32_t>> values;
    const int32_t* Find(std::string_view valueName) const;
    const std::string* NameOf(int32_t value) const;
};

} // namespace engine

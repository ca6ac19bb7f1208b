/*
 * Maps a C++ field type, at compile time, to a FieldKind and to static functions that read, write
 * and rewire it. Lists and records hand their parts to the traits of the element or field type, so
 * nested types work without code of their own. A failed read returns false with a reason, and each
 * outer level puts its position in front of it. Except for event slots, Remap is called on an
 * already copied value and exchanges references to copied objects. FromText exists only for the
 * simple types: bool, numbers, strings and enums.
 */
#pragma once
// How each C++ field type is read from level data, written out, set from a remote text and
// copied by Instantiate. Supported: bool, int32, int64, float, double, std::string, registered
// enums, Vector2/3/4, Quaternion (Euler degrees in data), Color, Ref<T>, registered records,
// std::vector of any of these, and event slots.

#include "platform/core/GameObject.h"
#include "platform/level/Asset.h"
#include "platform/level/EventSlot.h"
#include "platform/level/TypeInfo.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

namespace detail {
// These two tests keep Ref and std::vector out of the record specialisation at the end, which
// would otherwise match them as well and make the choice ambiguous.
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
// The registered name of a type, or its compiler name.
std::string TypeDisplayName(std::type_index type);
// Like FindRecord, gives null for a type that was not registered; the callers below check for it.
const EnumInfo* FindEnum(std::type_index type);
const TypeInfo* FindRecord(std::type_index type);
// Resolves {"$ref": id}, {"$asset": name} or {"$template": name}; exactly one of the outputs is set.
bool ResolveRefJson(const nlohmann::json& value, const LoadContext& ctx, GameObject*& object, Asset*& asset,
                    std::string& error);
std::string RefDisplay(const Object* object);
bool ParseBoolText(std::string_view text, bool& out);
bool ParseIntText(std::string_view text, int64_t& out);
bool ParseFloatText(std::string_view text, double& out);
bool ParseFloats(const nlohmann::json& value, float* out, int count, std::string& error);
bool EventSlotFromJson(EventSlotBase& slot, const nlohmann::json& value, const LoadContext& ctx,
                       std::string& error);
nlohmann::json EventSlotToJson(const EventSlotBase& slot);
void EventSlotCopy(EventSlotBase& dst, const EventSlotBase& src, const RefRemap& remap);
} // namespace detail

// Left without a body, so a field of an unsupported type fails to compile instead of failing at
// load. `Enable` gives the specialisations below a place for their conditions.
template <class T, class Enable = void>
struct FieldTraits; // unsupported field type: register it or change the field

// Only true and false are accepted from JSON; the numbers 0 and 1 are refused.
template <> struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    // Empty because the kind already says everything. Enums, references, lists and records return
    // a name here.
    static std::string TypeName() { return {}; }
    static bool FromJson(bool& out, const nlohmann::json& v, const LoadContext&, std::string& error) {
        if (!v.is_boolean()) return (error = "expected true or false"), false;
        out = v.get<bool>();
        return true;
    }
    static nlohmann::json ToJson(const bool& v) { return v; }
    static bool FromText(bool& out, std::string_view text) { return detail::ParseBoolText(text, out); }
    // Does nothing, but has to exist because the list traits call Remap for their element type.
    static void Remap(bool&, const RefRemap&) {}
};

// Matches these two types only. Other integer types, such as short or unsigned, have no traits and
// do not compile as fields.
template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_same_v<I, int32_t> || std::is_same_v<I, int64_t>>> {
    static constexpr FieldKind kind = std::is_same_v<I, int32_t> ? FieldKind::Int : FieldKind::Int64;
    static std::string TypeName() { return {}; }
    static bool FromJson(I& out, const nlohmann::json& v, const LoadContext&, std::string& error) {
        // The JSON number 3.0 is stored as floating point and refused, even though its value is
        // whole.
        if (!v.is_number_integer()) return (error = "expected a whole number"), false;
        // Unsigned and signed numbers are compared in their own type, so a value above the int64
        // range cannot turn negative before the check. For int32_t, 2147483648 is refused and
        // -2147483648 is still accepted.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(std::numeric_limits<I>::max())
                                   : (v.get<int64_t>() < int64_t(std::numeric_limits<I>::min()) ||
                                      v.get<int64_t>() > int64_t(std::numeric_limits<I>::max()))) {
            return (error = "number out of range"), false;
        }
        out = static_cast<I>(v.get<int64_t>());
        return true;
    }
    static nlohmann::json ToJson(const I& v) { return v; }
    // Parses in 64 bits and then checks the range of the field, so a text too large for int32_t is
    // refused and not cut off. `out` changes only on success.
    static bool FromText(I& out, std::string_view text) {
        int64_t parsed = 0;
        if (!detail::ParseIntText(text, parsed)) return false;
        if (parsed < int64_t(std::numeric_limits<I>::min()) ||
            parsed > int64_t(std::numeric_limits<I>::max()))
            return false;
        out = static_cast<I>(parsed);
        return true;
    }
    static void Remap(I&, const RefRemap&) {}
};

template <class F> struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr FieldKind kind = std::is_same_v<F, float> ? FieldKind::Float : FieldKind::Double;
    static std::string TypeName() { return {}; }
    static bool FromJson(F& out, const nlohmann::json& v, const LoadContext&, std::string& error) {
        // Whole numbers are accepted too: 5 is read as 5.0.
        if (!v.is_number()) return (error = "expected a number"), false;
        const double d = v.get<double>();
        // Converting a double beyond the float's range is undefined, so it is refused here.
        if (!(std::fabs(d) <= double(std::numeric_limits<F>::max())))
            return (error = "the number is out of range"), false;
        out = static_cast<F>(d);
        return true;
    }
    static nlohmann::json ToJson(const F& v) { return v; }
    // Applies the same limit as FromJson: "1e39" is refused for a float, whose largest value is
    // about 3.4e38, but fits a double.
    static bool FromText(F& out, std::string_view text) {
        double parsed = 0;
        if (!detail::ParseFloatText(text, parsed) ||
            !(std::fabs(parsed) <= double(std::numeric_limits<F>::max())))
            return false;
        out = static_cast<F>(parsed);
        return true;
    }
    static void Remap(F&, const RefRemap&) {}
};

template <> struct FieldTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string TypeName() { return {}; }
    static bool FromJson(std::string& out, const nlohmann::json& v, const LoadContext&, std::string& error) {
        if (!v.is_string()) return (error = "expected a text"), false;
        out = v.get<std::string>();
        return true;
    }
    static nlohmann::json ToJson(const std::string& v) { return v; }
    static bool FromText(std::string& out, std::string_view text) {
        // An empty text counts as a failure, so a string cannot be blanked this way; FromJson does
        // accept "".
        if (text.empty()) return false;
        out = std::string(text);
        return true;
    }
    static void Remap(std::string&, const RefRemap&) {}
};

// Values travel by name, so the numbers behind the names can change without touching the data. The
// enum must be registered before its fields are read.
template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    // Looked up on every call and not cached, so it also works when the enum is registered after
    // an earlier call.
    static const EnumInfo* Info() { return detail::FindEnum(std::type_index(typeid(E))); }
    static std::string TypeName() { return Info() ? Info()->name : std::string("?"); }
    static bool FromJson(E& out, const nlohmann::json& v, const LoadContext&, std::string& error) {
        const EnumInfo* info = Info();
        if (!info) return (error = "enum type is not registered"), false;
        if (!v.is_string()) return (error = "expected a value name of " + info->name), false;
        // JSON takes names only; a number is accepted by FromText alone.
        const int32_t* number = info->Find(v.get<std::string>());
        if (!number) return (error = "'" + v.get<std::string>() + "' is not a value of " + info->name), false;
        out = static_cast<E>(*number);
        return true;
    }
    static nlohmann::json ToJson(const E& v) {
        const EnumInfo* info = Info();
        const std::string* name = info ? info->NameOf(static_cast<int32_t>(v)) : nullptr;
        // A value without a name, or of an unregistered enum, is written as its number so that it
        // still shows.
        return name ? nlohmann::json(*name) : nlohmann::json(static_cast<int32_t>(v));
    }
    // A value name, or a number that names a value of the enum.
    static bool FromText(E& out, std::string_view text) {
        const EnumInfo* info = Info();
        if (!info || text.empty()) return false;
        // Names go first; the text is tried as a number only when no name matches.
        if (const int32_t* number = info->Find(text)) {
            out = static_cast<E>(*number);
            return true;
        }
        int64_t parsed = 0;
        // Checked before the cast to 32 bits: 4294967296 would otherwise wrap to 0 and pass as the
        // value named for 0.
        if (!detail::ParseIntText(text, parsed) || parsed < INT32_MIN || parsed > INT32_MAX) return false;
        // With values named for 0 to 2, "2" is accepted and "7" refused, so `out` never gets a
        // number without a name here.
        if (!info->NameOf(static_cast<int32_t>(parsed))) return false;
        out = static_cast<E>(parsed);
        return true;
    }
    static void Remap(E&, const RefRemap&) {}
};

// Shared reading for types built from N plain floats. A specialisation adds its kind and ToJson,
// and defines Make to build the value.
template <class V, int N> struct FloatsTraits {
    static std::string TypeName() { return {}; }
    static bool FromJson(V& out, const nlohmann::json& v, const LoadContext&, std::string& error) {
        // Read into a local array first, so a bad list leaves `out` unchanged.
        float f[N];
        if (!detail::ParseFloats(v, f, N, error)) return false;
        out = Make(f);
        return true;
    }
    // Has no general body; a new type based on this needs its own Make, as the ones below have.
    static V Make(const float* f);
    static void Remap(V&, const RefRemap&) {}
};

template <> struct FieldTraits<Vector2> : FloatsTraits<Vector2, 2> {
    static constexpr FieldKind kind = FieldKind::Vector2;
    static nlohmann::json ToJson(const Vector2& v) { return {v.x, v.y}; }
};
// A full specialisation is an ordinary function, so it needs `inline` to be defined in a header
// that several sources include.
template <> inline Vector2 FloatsTraits<Vector2, 2>::Make(const float* f) {
    return Vector2(f[0], f[1]);
}

template <> struct FieldTraits<Vector3> : FloatsTraits<Vector3, 3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
    static nlohmann::json ToJson(const Vector3& v) { return {v.x, v.y, v.z}; }
};
template <> inline Vector3 FloatsTraits<Vector3, 3>::Make(const float* f) {
    return Vector3(f[0], f[1], f[2]);
}

template <> struct FieldTraits<Vector4> : FloatsTraits<Vector4, 4> {
    static constexpr FieldKind kind = FieldKind::Vector4;
    static nlohmann::json ToJson(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};
template <> inline Vector4 FloatsTraits<Vector4, 4>::Make(const float* f) {
    return Vector4(f[0], f[1], f[2], f[3]);
}

// Quaternions are written as Euler angles in degrees.
template <> struct FieldTraits<Quaternion> : FloatsTraits<Quaternion, 3> {
    static constexpr FieldKind kind = FieldKind::Quaternion;
    // The angles are worked out from the rotation, so they may differ from the ones read while
    // meaning the same rotation.
    static nlohmann::json ToJson(const Quaternion& q) {
        Vector3 e = q.eulerAngles();
        return {e.x, e.y, e.z};
    }
};
template <> inline Quaternion FloatsTraits<Quaternion, 3>::Make(const float* f) {
    return Quaternion::Euler(f[0], f[1], f[2]);
}

// Colours: [r, g, b], [r, g, b, a] (0..1) or an HTML text such as "#FF8800".
template <> struct FieldTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static std::string TypeName() { return {}; }
    static bool FromJson(Color& out, const nlohmann::json& v, const LoadContext&, std::string& error) {
        if (v.is_string()) {
            // Parsed into a local, so `out` keeps its colour when the text is not valid.
            Color c;
            if (!Color::TryParseHtmlString(v.get<std::string>(), c))
                return (error = "not a colour text"), false;
            out = c;
            return true;
        }
        // Alpha starts at 1, so [1, 0.5, 0] becomes an opaque colour.
        float f[4] = {0, 0, 0, 1};
        // Only a list of exactly three takes the short form. Every other value goes to the
        // four-number reader, which supplies the error text.
        if (v.is_array() && v.size() == 3) {
            if (!detail::ParseFloats(v, f, 3, error)) return false;
        } else if (!detail::ParseFloats(v, f, 4, error)) {
            return false;
        }
        out = Color{f[0], f[1], f[2], f[3]};
        return true;
    }
    // Writes four numbers even if the colour was read from three or from a text.
    static nlohmann::json ToJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static void Remap(Color&, const RefRemap&) {}
};

// A reference to an object, a component or an asset, checked against T when it is read, so wrong
// wiring fails at load with the names of both sides.
template <class T> struct FieldTraits<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::Ref;
    static std::string TypeName() { return detail::TypeDisplayName(std::type_index(typeid(T))); }
    static bool FromJson(Ref<T>& out, const nlohmann::json& v, const LoadContext& ctx, std::string& error) {
        // JSON null clears the reference and is not an error.
        if (v.is_null()) {
            out = Ref<T>();
            return true;
        }
        GameObject* object = nullptr;
        Asset* asset = nullptr;
        if (!detail::ResolveRefJson(v, ctx, object, asset, error)) return false;
        T* target = nullptr;
        // GameObject and Object take the object itself, and Object can hold an asset as well. An
        // asset given for a GameObject reference leaves `target` null and is refused below.
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
            if (object)
                target = object;
            else if constexpr (std::is_same_v<T, Object>)
                target = asset;
        } else {
            // For other types an asset must itself be a T, while an object stands for its
            // component of type T. The data therefore names the object, not the component.
            if (asset)
                target = dynamic_cast<T*>(asset);
            else if (object)
                target = object->GetComponent<T>();
        }
        if (!target) {
            // Relies on ResolveRefJson setting exactly one output: when `object` is null, `asset`
            // is used without a check.
            error = (object ? "object '" + object->name() + "'" : "asset '" + asset->name() + "'") +
                    " is not and has no " + detail::TypeDisplayName(std::type_index(typeid(T)));
            return false;
        }
        out = Ref<T>(target);
        return true;
    }
    static nlohmann::json ToJson(const Ref<T>& v) {
        // Writes a text for display, not the {"$ref": id} form that FromJson reads.
        return v ? nlohmann::json(detail::RefDisplay(dynamic_cast<const Object*>(v.get())))
                 : nlohmann::json();
    }
    // After a copy the reference still points at the original. If that was copied too, the
    // reference moves to its copy; a target outside the copied set stays shared.
    static void Remap(Ref<T>& ref, const RefRemap& remap) {
        T* current = ref.get();
        if (!current) return;
        // T may be an interface that does not derive from Object, so the handle is reached through
        // a cast at run time.
        const Object* base = dynamic_cast<const Object*>(current);
        if (!base) return;
        if (Object* copy = remap.Find(base->handle())) {
            // When T derives from Object, the copy has the type of its original and a static cast
            // is enough. An interface needs the dynamic cast of the other branch.
            if constexpr (std::is_base_of_v<Object, T>) {
                ref = Ref<T>(static_cast<T*>(copy));
            } else {
                ref = Ref<T>(dynamic_cast<T*>(copy));
            }
        }
    }
};

template <class E> struct FieldTraits<std::vector<E>> {
    static constexpr FieldKind kind = FieldKind::List;
    // Names the kind of the elements, since the field's own kind only says that it is a list.
    static std::string TypeName() { return FieldKindName(FieldTraits<E>::kind); }
    static bool FromJson(std::vector<E>& out, const nlohmann::json& v, const LoadContext& ctx,
                         std::string& error) {
        if (!v.is_array()) return (error = "expected a list"), false;
        // The new list replaces the old one and is not appended: two elements in the data leave
        // two, whatever was there. Building it aside keeps `out` unchanged when an element fails.
        std::vector<E> parsed(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            E element{}; // through a local: std::vector<bool> has no element references
            if (!FieldTraits<E>::FromJson(element, v[i], ctx, error)) {
                // Nested lists collect their positions from the outside in, for example "element
                // 2: element 0: expected a number".
                error = "element " + std::to_string(i) + ": " + error;
                return false;
            }
            parsed[i] = std::move(element);
        }
        out = std::move(parsed);
        return true;
    }
    static nlohmann::json ToJson(const std::vector<E>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const E& e : v)
            out.push_back(FieldTraits<E>::ToJson(e));
        return out;
    }
    static void Remap(std::vector<E>& v, const RefRemap& remap) {
        // The elements of std::vector<bool> cannot bind to a bool&, and they hold no references
        // anyway.
        if constexpr (!std::is_same_v<E, bool>)
            for (E& e : v)
                FieldTraits<E>::Remap(e, remap);
    }
};

// Registered plain structs (lists of records in level data and assets).
template <class R> struct RecordTraits {
    static constexpr FieldKind kind = FieldKind::Record;
    // Null when the struct was not registered. FromJson then reports an error, while ToJson gives
    // an empty object and Remap does nothing.
    static const TypeInfo* Info() { return detail::FindRecord(std::type_index(typeid(R))); }
    static std::string TypeName() { return Info() ? Info()->name : std::string("?"); }
    static bool FromJson(R& out, const nlohmann::json& v, const LoadContext& ctx, std::string& error) {
        const TypeInfo* info = Info();
        if (!info) return (error = "record type is not registered"), false;
        if (!v.is_object()) return (error = "expected an object with the fields of " + info->name), false;
        // Starts from the present values, so fields missing in the data keep them. In a list each
        // element starts as E{}, so missing fields get the defaults of the struct. It also keeps
        // `out` unchanged when a later field fails.
        R parsed = out;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const FieldInfo* field = info->FindField(it.key());
            if (!field) return (error = "unknown field '" + it.key() + "' of " + info->name), false;
            // Each field reader finds its member from the address of the record, so it must get
            // `parsed` and not `out`.
            if (!field->fromJson(&parsed, it.value(), ctx, error)) {
                error = "field '" + it.key() + "': " + error;
                return false;
            }
        }
        out = std::move(parsed);
        return true;
    }
    static nlohmann::json ToJson(const R& r) {
        nlohmann::json out = nlohmann::json::object();
        if (const TypeInfo* info = Info()) {
            for (const FieldInfo& f : info->fields)
                out[f.name] = f.toJson(&r);
        }
        return out;
    }
    static void Remap(R& r, const RefRemap& remap) {
        if (const TypeInfo* info = Info()) {
            // Every field is copied back onto the record through its own copy function, which
            // applies `remap`. The source has to be a separate object: a copy that empties its
            // destination first, as EventSlotCopy does, would lose the calls if both were the
            // same.
            R copy = r;
            for (const FieldInfo& f : info->fields)
                f.copy(&r, &copy, remap);
        }
    }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_class_v<T> && std::is_base_of_v<EventSlotBase, T>>> {
    // Covers EventSlot and every EventSlotOf<A> through their common base, so only the wired calls
    // are handled here.
    static constexpr FieldKind kind = FieldKind::Event;
    static std::string TypeName() { return {}; }
    static bool FromJson(T& out, const nlohmann::json& v, const LoadContext& ctx, std::string& error) {
        return detail::EventSlotFromJson(out, v, ctx, error);
    }
    static nlohmann::json ToJson(const T& v) { return detail::EventSlotToJson(v); }
    // Rewiring happens in Copy, which rebuilds the whole list of calls from the source slot.
    static void Remap(T&, const RefRemap&) {}
    // Replaces the wired calls of `dst` only. Listeners added by code are neither copied nor
    // removed.
    static void Copy(T& dst, const T& src, const RefRemap& remap) { detail::EventSlotCopy(dst, src, remap); }
};

// Anything else of class type is taken as a registered record.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<EventSlotBase, T> &&
                                       !detail::IsRef<T>::value && !detail::IsVector<T>::value &&
                                       !std::is_same_v<T, std::string> && !std::is_same_v<T, Vector2> &&
                                       !std::is_same_v<T, Vector3> && !std::is_same_v<T, Vector4> &&
                                       !std::is_same_v<T, Quaternion> && !std::is_same_v<T, Color>>>
    : RecordTraits<T> {};

} // namespace engine

#pragma once
// The own text form of any value, the one that formatting places into a text when it is given no
// display rule: texts as they are (absent: empty), "True"/"False", numbers in the invariant
// culture (floats shortest round-trip), enum values by their registered name (else the number),
// a class's own ToString() when it has one, an engine object as "name (Type)", anything else its
// full type name. Full type names join scopes with "." ("TessalyUtilities.CoreUtils"), the way
// the library's name shortening expects.

#include "lib/core/MaybeText.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace TessalyUtilities {

namespace detail {
template <class T> struct IsRef : std::false_type {};
template <class U> struct IsRef<engine::Ref<U>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};
template <class T> struct IsSmartPtr : std::false_type {};
template <class U> struct IsSmartPtr<std::shared_ptr<U>> : std::true_type {};
template <class U, class D> struct IsSmartPtr<std::unique_ptr<U, D>> : std::true_type {};
template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
} // namespace detail

class TextForm {
public:
    TextForm() = delete;

    // "Outer.Inner.Name" of a type (scopes joined by "."); template arguments kept as written.
    static std::string TypeFullName(const std::type_info& type);
    // The registered name of an enum value, else its decimal number.
    static std::string EnumText(std::type_index enumType, int64_t value);
    // Shortest text that reads back as the same value: "0.1", "1E+20", "NaN", "-Infinity".
    static std::string Shortest(double value);
    static std::string Shortest(float value);
    // A 16-bit code unit as UTF-8.
    static std::string OfUnit(char16_t unit);

    template <class T> static std::string Of(const T& value) {
        using D = std::remove_cvref_t<T>;
        if constexpr (IsTextLike<D>) {
            return std::string(MaybeText(value).view());
        } else if constexpr (std::is_same_v<D, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<D, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_same_v<D, char16_t>) {
            return OfUnit(value);
        } else if constexpr (std::is_enum_v<D>) {
            return EnumText(typeid(D), static_cast<int64_t>(value));
        } else if constexpr (std::is_integral_v<D>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<D>) {
            if constexpr (std::is_same_v<D, float>) {
                return Shortest(value);
            } else {
                return Shortest(static_cast<double>(value));
            }
        } else if constexpr (std::is_pointer_v<D>) {
            if constexpr (std::is_void_v<std::remove_cv_t<std::remove_pointer_t<D>>>) {
                return value ? "System.Object" : "";
            } else {
                return value ? Of(*value) : std::string();
            }
        } else if constexpr (detail::IsRef<D>::value || detail::IsSmartPtr<D>::value) {
            return value ? Of(*value) : std::string();
        } else if constexpr (detail::IsOptional<D>::value) {
            return value ? Of(*value) : std::string();
        } else if constexpr (detail::HasToString<D>) {
            return value.ToString();
        } else if constexpr (std::is_base_of_v<engine::Object, D>) {
            return value.name() + " (" + TypeFullName(typeid(value)) + ")";
        } else {
            return TypeFullName(typeid(value));
        }
    }
};

} // namespace TessalyUtilities

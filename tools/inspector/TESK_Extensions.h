#pragma once
// Display texts of objects, for the inspector's labels and the library's formatting. They only
// turn objects into texts: every function accepts an absent or destroyed object, answers with a
// fixed text and writes nothing to the log.
//
// What counts as absent: a null pointer, an empty engine::Ref (also once its object was
// destroyed), an empty smart pointer or optional, an absent MaybeText.

#include "lib/core/CoreUtils.h"
#include "lib/core/TextForm.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "tools/inspector/ITESK.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Glavinor {

class TESK_Extensions {
public:
    TESK_Extensions() = delete;

    // "NULL" for an absent object; a text is itself; an engine object "NULL" once destroyed, else
    // ToTeskStringUObj; an enum value its name; a number its invariant text (numbers are not
    // names, so they are not shortened); any other object its display name (IGotDisplayName) when
    // not empty, else its name (IGotName) when not empty, else its own text form shortened by
    // SimplifyTypeName.
    template <class T> static std::string ToTeskString(const T& obj);

    // An absent engine object gives "NULL UObj <short class name>" (the class it is held as);
    // else its display name or name as above; else a component "<short class name> on <object
    // name>"; else the object's name.
    template <class T> static std::string ToTeskStringUObj(const T* obj);
    template <class T> static std::string ToTeskStringUObj(const engine::Ref<T>& obj) {
        return ToTeskStringUObj(obj.get());
    }

    // SimplifyTypeName of the type's full name ("Glavinor.TESK_Extensions" -> "TESK_Extensions");
    // "null type" for an absent type.
    static std::string ToTeskStringType(const std::type_info* type);

    // Caption with the list's count: absent list "<txt> is NULL"; none "NO <txt>"; two or more
    // "<txt> [<count>]"; one: "<txt> [1]" when entered, "<txt> one Null Element" when it is absent
    // or destroyed, else "<txt>: <its display text>".
    template <class T>
    static std::string AddCount(std::string_view txt, const std::vector<T>* list, bool entered = false);
    template <class T>
    static std::string AddCount(std::string_view txt, const std::vector<T>& list, bool entered = false) {
        return AddCount(txt, &list, entered);
    }
    // "<txt> null" when absent; else "<txt> [<count>]" above 1, "<txt> |" at 1, "<txt> " at 0 or less.
    static std::string AddCount(std::string_view txt, const IGotCount* counted);
    // The text followed by " [<count>]" when `obj` is a present IGotCount; otherwise the text.
    template <class T> static std::string TryAddCount(std::string_view txt, const T& obj);

    // Sum of the elements' own counts; absent or destroyed elements, and elements that are not
    // IGotCount, add nothing.
    template <class T> static int CountForInspector(const std::vector<T>& list);
    // The first present element whose NameForTESK equals `name` (SameAs). Lists of pointers or
    // references give that element (empty for none); lists of values a pointer into the list.
    template <class T>
    static auto GetByIGotName(const std::vector<T>& list, TessalyUtilities::MaybeText name);

    // The interface `I` of an object held in any of the forms above; null when absent, destroyed
    // or not an `I`.
    template <class I, class T> static const I* As(const T& obj);

private:
    template <class T> static bool IsAbsent(const T& obj);
    // Display text of a live engine object (display name, name, "<Type> on <object>", name).
    static std::string UObjText(const engine::Object& obj);
    // Display name, then name, of an object that may offer either; empty when neither gives one.
    static std::string OwnName(const IGotDisplayName* display, const IGotName* named);
};

// ---- template bodies ----

namespace detail {
template <class T> struct IsRef : std::false_type {};
template <class U> struct IsRef<engine::Ref<U>> : std::true_type {};
template <class T> struct IsNullable : std::false_type {};
template <class U> struct IsNullable<std::optional<U>> : std::true_type {};
template <class U> struct IsNullable<std::shared_ptr<U>> : std::true_type {};
template <class U, class D> struct IsNullable<std::unique_ptr<U, D>> : std::true_type {};
} // namespace detail

template <class I, class T> const I* TESK_Extensions::As(const T& obj) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<D>) {
        if (!obj) return nullptr;
        return As<I>(*obj);
    } else if constexpr (detail::IsRef<D>::value) {
        auto* p = obj.get();
        return p ? As<I>(*p) : nullptr;
    } else if constexpr (detail::IsNullable<D>::value) {
        return obj ? As<I>(*obj) : nullptr;
    } else if constexpr (std::is_base_of_v<I, D>) {
        return &obj;
    } else if constexpr (std::is_polymorphic_v<D>) {
        return dynamic_cast<const I*>(&obj);
    } else {
        return nullptr;
    }
}

template <class T> std::string TESK_Extensions::ToTeskString(const T& obj) {
    using D = std::remove_cvref_t<T>;
    if constexpr (TessalyUtilities::IsTextLike<D>) {
        const TessalyUtilities::MaybeText text(obj);
        return text.present() ? std::string(text.view()) : "NULL";
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_cv_t<std::remove_pointer_t<D>>;
        if (!obj) return "NULL";
        if constexpr (std::is_void_v<P>) {
            return "Object";
        } else if constexpr (std::is_base_of_v<engine::Object, P>) {
            return UObjText(*obj);
        } else {
            return ToTeskString(*obj);
        }
    } else if constexpr (detail::IsRef<D>::value) {
        auto* p = obj.get();
        if (!p) return "NULL";
        return ToTeskString(p);
    } else if constexpr (detail::IsNullable<D>::value) {
        if (!obj) return "NULL";
        return ToTeskString(*obj);
    } else if constexpr (std::is_enum_v<D> || std::is_arithmetic_v<D>) {
        return TessalyUtilities::TextForm::Of(obj);
    } else if constexpr (std::is_base_of_v<engine::Object, D>) {
        return UObjText(obj);
    } else {
        if constexpr (std::is_polymorphic_v<D>) {
            // An interface held by reference may still be an engine object.
            if (const auto* engineObject = dynamic_cast<const engine::Object*>(&obj))
                return UObjText(*engineObject);
        }
        std::string own = OwnName(As<IGotDisplayName>(obj), As<IGotName>(obj));
        if (!own.empty()) return own;
        return TessalyUtilities::CoreUtils::SimplifyTypeName(TessalyUtilities::TextForm::Of(obj));
    }
}

template <class T> std::string TESK_Extensions::ToTeskStringUObj(const T* obj) {
    if (!obj) return "NULL UObj " + ToTeskStringType(&typeid(T));
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        return UObjText(*obj);
    } else {
        const auto* engineObject = dynamic_cast<const engine::Object*>(obj);
        return engineObject ? UObjText(*engineObject) : ToTeskString(*obj);
    }
}

template <class T>
std::string TESK_Extensions::AddCount(std::string_view txt, const std::vector<T>* list, bool entered) {
    std::string out(txt);
    if (!list) return out + " is NULL";
    if (list->size() >= 2) return out + " [" + std::to_string(list->size()) + "]";
    if (list->empty()) return "NO " + out;
    if (entered) return out + " [1]";
    if (IsAbsent(list->front())) return out + " one Null Element";
    return out + ": " + ToTeskString(list->front());
}

template <class T> bool TESK_Extensions::IsAbsent(const T& obj) {
    using D = std::remove_cvref_t<T>;
    if constexpr (TessalyUtilities::IsTextLike<D>) {
        return !TessalyUtilities::MaybeText(obj).present();
    } else if constexpr (std::is_pointer_v<D> || detail::IsRef<D>::value || detail::IsNullable<D>::value) {
        return !obj;
    } else {
        return false;
    }
}

template <class T> std::string TESK_Extensions::TryAddCount(std::string_view txt, const T& obj) {
    const IGotCount* counted = As<IGotCount>(obj);
    if (!counted) return std::string(txt);
    return std::string(txt) + " [" + std::to_string(counted->CountForInspector()) + "]";
}

template <class T> int TESK_Extensions::CountForInspector(const std::vector<T>& list) {
    int sum = 0;
    for (const T& element : list) {
        if (const IGotCount* counted = As<IGotCount>(element)) sum += counted->CountForInspector();
    }
    return sum;
}

template <class T>
auto TESK_Extensions::GetByIGotName(const std::vector<T>& list, TessalyUtilities::MaybeText name) {
    constexpr bool handle = std::is_pointer_v<T> || detail::IsRef<T>::value;
    const T* found = nullptr;
    for (const T& element : list) {
        const IGotName* named = As<IGotName>(element);
        if (named && TessalyUtilities::CoreUtils::SameAs(named->NameForTESK(), name)) {
            found = &element;
            break;
        }
    }
    if constexpr (handle) {
        return found ? *found : T{};
    } else {
        return found;
    }
}

} // namespace Glavinor

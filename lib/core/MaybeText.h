#pragma once
// A text that may be absent, viewed without copying, for the library's functions that tell an
// absent text from the empty one. Built from std::string, std::string_view, a C string (null is
// absent), std::optional<std::string>, a string pointer (null is absent) or std::nullopt.
// Only a parameter type: it views its source, so never keep one beyond the call.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace TessalyUtilities {

class MaybeText {
public:
    MaybeText() = default; // absent
    MaybeText(std::nullopt_t) {}
    MaybeText(const char* text)
        : view_(text ? std::string_view(text) : std::string_view()), present_(text != nullptr) {}
    MaybeText(std::string_view text) : view_(text), present_(true) {}
    MaybeText(const std::string& text) : view_(text), present_(true) {}
    MaybeText(const std::string* text)
        : view_(text ? std::string_view(*text) : std::string_view()), present_(text != nullptr) {}
    MaybeText(const std::optional<std::string>& text)
        : view_(text ? std::string_view(*text) : std::string_view()), present_(text.has_value()) {}

    bool present() const { return present_; }
    // The text; empty when absent.
    std::string_view view() const { return view_; }
    std::optional<std::string> ToOptional() const {
        return present_ ? std::optional<std::string>(std::string(view_)) : std::nullopt;
    }

private:
    std::string_view view_;
    bool present_ = false;
};

// The kinds that the library treats as texts (rather than as objects to be turned into texts).
template <class T>
inline constexpr bool IsTextLike =
    std::is_same_v<std::decay_t<T>, std::string> || std::is_same_v<std::decay_t<T>, std::string_view> ||
    std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*> ||
    std::is_same_v<std::decay_t<T>, std::optional<std::string>> ||
    std::is_same_v<std::decay_t<T>, std::nullopt_t> || std::is_same_v<std::decay_t<T>, MaybeText> ||
    std::is_same_v<std::decay_t<T>, const std::string*> || std::is_same_v<std::decay_t<T>, std::string*>;

} // namespace TessalyUtilities

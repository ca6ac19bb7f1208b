#pragma once
// Composite formatting: "{0}", "{1,-8}", "{2:N2}" placeholders replaced by arguments in order,
// "{{" and "}}" for literal braces. An alignment pads with blanks to that many 16-bit code units
// (negative: on the right). A format may use fewer arguments than given and one several times.
// Formatting fails on a brace that opens or closes nothing, a placeholder without a number, an
// argument number that was not given, or a number specifier the argument cannot take.

#include "lib/core/MaybeText.h"
#include "lib/core/NumberFormat.h"
#include "lib/core/TextForm.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace TessalyUtilities {

// One argument: absent, a text, or a number that honours the placeholder's format specifier.
// Anything else is placed by its own text form (TextForm), which ignores the specifier.
class FormatArg {
public:
    FormatArg() = default; // absent: placed as an empty text

    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<T>, FormatArg>>>
    FormatArg(const T& value) {
        using D = std::remove_cvref_t<T>;
        if constexpr (IsTextLike<D>) {
            const MaybeText text(value);
            if (text.present()) SetText(std::string(text.view()));
        } else if constexpr (std::is_arithmetic_v<D> && !std::is_same_v<D, bool> &&
                             !std::is_same_v<D, char> && !std::is_same_v<D, char16_t>) {
            kind_ = Kind::Number;
            number_ = NumberFormat::Number::Of(value);
        } else {
            SetText(TextForm::Of(value));
        }
    }

    static FormatArg Text(std::string text) {
        FormatArg arg;
        arg.SetText(std::move(text));
        return arg;
    }

    bool absent() const { return kind_ == Kind::Absent; }
    // Appends the argument under `specifier` (may be empty). False when the specifier does not fit a number.
    bool TryAppend(std::string_view specifier, std::string& out) const;

private:
    enum class Kind { Absent, Text, Number };
    void SetText(std::string text) {
        kind_ = Kind::Text;
        text_ = std::move(text);
    }
    Kind kind_ = Kind::Absent;
    std::string text_;
    NumberFormat::Number number_;
};

class CompositeFormat {
public:
    CompositeFormat() = delete;

    // Formats `format` with `count` arguments into `out`. Returns false on any failure (then
    // `out` is unspecified); never throws, never logs.
    static bool TryFormat(std::string_view format, const FormatArg* args, size_t count, std::string& out);
};

} // namespace TessalyUtilities

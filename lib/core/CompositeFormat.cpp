/*
 * Expands a format text in one pass from left to right, copying literal bytes and replacing each
 * placeholder with its argument. TryFormat reads the number, alignment and specifier, has
 * FormatArg::TryAppend render the argument into a separate piece, then pads and appends that
 * piece. The first error ends the pass with false, leaving in `out` whatever was built so far.
 */
#include "lib/core/CompositeFormat.h"

#include "lib/core/Utf16.h"

namespace TessalyUtilities {

namespace {

// Placeholder limits, so a mistyped number cannot ask for a huge padding.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxAlignment = 1000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool FormatArg::TryAppend(std::string_view specifier, std::string& out) const {
    switch (kind_) {
    // Adds nothing but still succeeds, so an alignment pads it: "{0,3}" gives three blanks.
    case Kind::Absent:
        return true;
    case Kind::Text:
        out += text_;
        return true;
    case Kind::Number: {
        std::string text;
        if (!NumberFormat::TryFormat(number_, specifier, text)) return false;
        out += text;
        return true;
    }
    }
    return false;
}

bool CompositeFormat::TryFormat(std::string_view format, const FormatArg* args, size_t count,
                                std::string& out) {
    out.clear();
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        // Placeholders consume their own closing brace below, so one met here must be doubled:
        // "{{{0}}}" with "a" gives "{a}".
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return false;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:specifier]}
        ++i;
        if (i >= n || !IsDigit(format[i])) return false;
        int index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + (format[i] - '0');
            // Tested after every digit, so at most 999999 is ever multiplied by ten and the int
            // cannot overflow.
            if (index >= kMaxIndex) return false;
            ++i;
        }
        while (i < n && format[i] == ' ')
            ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) return false;
            while (i < n && IsDigit(format[i])) {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment >= kMaxAlignment) return false;
                ++i;
            }
            if (left) alignment = -alignment;
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string_view specifier;
        if (i < n && format[i] == ':') {
            const size_t start = ++i;
            // The specifier ends at the first closing brace, so it cannot contain one, doubled or
            // not.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') return false;
                ++i;
            }
            specifier = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') return false;
        ++i;
        // Must precede the use of args[index]; with a count of 0 the array is never read, so
        // `args` may be null.
        if (static_cast<size_t>(index) >= count) return false;
        std::string piece;
        if (!args[index].TryAppend(specifier, piece)) return false;
        // "{0,-5}" with "abc" gives width 5, units 3 and two blanks on the right. A piece already
        // that wide is kept whole, never cut.
        const int width = alignment < 0 ? -alignment : alignment;
        const int units = Utf16::Length(piece);
        if (units < width) {
            const std::string pad(static_cast<size_t>(width - units), ' ');
            piece = alignment < 0 ? piece + pad : pad + piece;
        }
        out += piece;
    }
    return true;
}

} // namespace TessalyUtilities

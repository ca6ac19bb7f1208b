/*
 * Gives floating values, enum values, types and single UTF-16 units their text, for TextForm::Of
 * to choose by type. Both Shortest overloads share ShortestText, which handles the special values
 * and the layout and takes its digits from ShortestDigits. They differ only in the type, which
 * decides the digits, and in where exponents begin.
 */
#include "lib/core/TextForm.h"

#include "lib/core/Utf16.h"
#include "platform/level/TypeRegistry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>

namespace TessalyUtilities {

namespace {

// Shortest digits of a finite value in scientific form: "12345" and decimal exponent 4 for 1.2345e4.
template <class F> void ShortestDigits(F value, std::string& digits, int& exponent) {
    char buf[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same F. Widening
    // a float first would expose more digits than it needs.
    auto result = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(result.ptr - buf));
    // The caller writes the sign.
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    const size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    digits.clear();
    for (char c : mantissa) {
        if (c != '.') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

// Fixed notation up to an exponent of `scientificFrom` - 1, scientific from there or below -5;
// exponents written "E+XX" with at least two digits, as the invariant culture does.
template <class F> std::string ShortestText(F value, int scientificFrom) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string out = std::signbit(value) ? "-" : "";
    // Keeps the sign of negative zero, giving "-0".
    if (value == 0) return out + "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(value, digits, exponent);
    // For a double 1E+15 is the first large value in this form; at the small end 0.00001 stays
    // fixed and 0.000001 becomes "1E-06".
    if (exponent >= scientificFrom || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent < 0) {
        // Exponent -3 puts two zeros after the point: 0.00123.
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    // Digits that end before the decimal point are padded: "12" with exponent 3 is "1200".
    // Otherwise the point falls inside: "12345" with exponent 2 is "123.45".
    if (digits.size() <= intDigits) {
        out += digits + std::string(intDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
    return out;
}

} // namespace

std::string TextForm::TypeFullName(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc and belongs to this function. It is copied into `name`
    // before being freed; on failure the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string TextForm::EnumText(std::type_index enumType, int64_t value) {
    if (const engine::EnumInfo* info = engine::TypeRegistry::FindEnum(enumType)) {
        // Checked before narrowing, since 4294967296 would otherwise shrink to 0 and take that
        // value's name.
        if (value >= INT32_MIN && value <= INT32_MAX) {
            if (const std::string* name = info->NameOf(static_cast<int32_t>(value))) return *name;
        }
    }
    return std::to_string(value);
}

std::string TextForm::Shortest(double value) {
    return ShortestText(value, 15);
}

std::string TextForm::Shortest(float value) {
    return ShortestText(value, 7);
}

std::string TextForm::OfUnit(char16_t unit) {
    return Utf16::ToUtf8(std::u16string_view(&unit, 1));
}

} // namespace TessalyUtilities

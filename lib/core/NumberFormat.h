#pragma once
// Numbers written with a format specifier, as composite formatting places them ("{0:N2}"), in
// the invariant culture ("." decimal point, "," group separator, "¤" currency sign).
//
// Standard specifiers: C, D, E, F, G, N, P, R, X (either case) with an optional precision of
// 0..99; D and X take integers only. Custom specifiers: "0" and "#" digit places, ".", "," (groups,
// or a scale of 1000 right before the point), "%", literals in quotes or after "\", and up to three
// ";" sections (positive, negative, zero). Fractions round half away from zero on the exact value.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace TessalyUtilities {

class NumberFormat {
public:
    NumberFormat() = delete;

    struct Number {
        enum class Kind { Signed, Unsigned, Single, Double };
        Kind kind = Kind::Signed;
        int64_t i = 0;
        uint64_t u = 0;
        double d = 0.0;
        int bits = 32; // width of an integer kind, for X of negative values

        template <class T> static Number Of(T value) {
            static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
            Number n;
            if constexpr (std::is_floating_point_v<T>) {
                n.kind = std::is_same_v<T, float> ? Kind::Single : Kind::Double;
                n.d = static_cast<double>(value);
            } else if constexpr (std::is_signed_v<T>) {
                n.kind = Kind::Signed;
                n.i = static_cast<int64_t>(value);
                n.bits = static_cast<int>(sizeof(T) * 8);
            } else {
                n.kind = Kind::Unsigned;
                n.u = static_cast<uint64_t>(value);
                n.bits = static_cast<int>(sizeof(T) * 8);
            }
            return n;
        }
    };

    // Writes `number` by `specifier` (empty: its own text form) into `out`. Returns false, leaving `out`
    // unspecified, for a specifier the number cannot take: an unknown standard letter, D or X on a
    // fraction, a precision above 99, exponent notation in a custom specifier.
    static bool TryFormat(const Number& number, std::string_view specifier, std::string& out);
};

} // namespace TessalyUtilities

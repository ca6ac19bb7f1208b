/*
 * Writes a number as text under a format specifier. TryFormat sorts the specifier: an empty one
 * goes to General, a letter with at most two digits to Standard, and other patterns to Custom.
 * These work on a Decimal, the exact decimal digits of the value, so scaling and rounding happen
 * on digits and not in binary arithmetic; the exception is a floating value without precision,
 * which takes its shortest text from TextForm. A Decimal must be scaled first, then rounded, and
 * only then read out, because the readers merely cut or pad. NaN and the infinities have to be
 * handled before a Decimal is built.
 */
#include "lib/core/NumberFormat.h"

#include "lib/core/TextForm.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace TessalyUtilities {

namespace {

// value = 0.digits x 10^point; digits hold no leading or trailing zeros (empty for zero).
struct Decimal {
    // Kept apart from the digits, so it stays set when rounding leaves zero.
    bool negative = false;
    std::string digits;
    // 123.45 is "12345" with point 3; 0.005 is "5" with point -2.
    int point = 0;

    // Each leading zero removed moves the point down by one, so "005" with point 1 becomes "5"
    // with point -1, still 0.05. Trailing zeros carry no value. IsZero relies on zero ending up
    // with no digits.
    void Normalize() {
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0')
            ++lead;
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty()) point = 0;
    }
    bool IsZero() const { return digits.empty(); }

    // Keeps the first `keep` digits, rounding half away from zero.
    void RoundDigits(int keep) {
        // The last kept place lies more than one position above the first digit, so the value is
        // below half of it: 0.004 to one decimal has keep -1 and becomes 0.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        if (static_cast<size_t>(keep) >= digits.size()) return;
        // The first dropped digit alone decides, since the digits are exact and 5 or more means at
        // least half.
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<size_t>(i)];
                    break;
                }
            }
            // The carry ran past the front: 9.96 cut to two digits goes from "99" to "00", then
            // "100" with point 2, which is 10. With keep 0 the same step turns 0.005 into 0.01.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        Normalize();
    }
    // `point` digits stand before the decimal point, so 12.345 to two decimals keeps 2 + 2 digits.
    // For small values the sum may be negative.
    void RoundDecimals(int decimals) { RoundDigits(point + decimals); }

    // Positions outside the stored digits read as zero. This restores the zeros that Normalize
    // dropped: "12" with point 4 reads as 1200, and 0.05 has the fraction "05".
    char DigitAt(int index) const {
        return index >= 0 && static_cast<size_t>(index) < digits.size() ? digits[static_cast<size_t>(index)]
                                                                        : '0';
    }
    std::string IntegerPart() const {
        if (point <= 0) return "0";
        std::string out;
        for (int i = 0; i < point; ++i)
            out += DigitAt(i);
        return out;
    }
    std::string FractionPart(int decimals) const {
        std::string out;
        for (int k = 0; k < decimals; ++k)
            out += DigitAt(point + k);
        return out;
    }
};

// Needs a finite value; the callers sort out NaN and the infinities first.
Decimal FromNumber(const NumberFormat::Number& n) {
    Decimal d;
    using Kind = NumberFormat::Number::Kind;
    if (n.kind == Kind::Signed) {
        d.negative = n.i < 0;
        // Negating as unsigned also works for the lowest int64, whose magnitude does not fit in
        // int64_t.
        const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(n.i) : static_cast<uint64_t>(n.i);
        d.digits = std::to_string(magnitude);
    } else if (n.kind == Kind::Unsigned) {
        d.digits = std::to_string(n.u);
    } else {
        d.negative = std::signbit(n.d);
        // Every finite double has a finite decimal expansion of at most 1074 fraction digits.
        std::vector<char> buf(1500);
        // At most 309 integer digits, the point and 1080 decimals fit the buffer, so nothing is
        // rounded or cut here.
        const int len = std::snprintf(buf.data(), buf.size(), "%.1080f", std::fabs(n.d));
        std::string text(buf.data(), static_cast<size_t>(len > 0 ? len : 0));
        const size_t dot = text.find('.');
        d.digits = text.substr(0, dot) + (dot == std::string::npos ? "" : text.substr(dot + 1));
        d.point = static_cast<int>(dot == std::string::npos ? text.size() : dot);
        d.Normalize();
        return d;
    }
    d.point = static_cast<int>(d.digits.size());
    d.Normalize();
    return d;
}

std::string Group(const std::string& integer) {
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        out += integer[i];
        // A comma follows a digit when the count still to come is a multiple of three: in
        // "1234567" six are left after the 1.
        const size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Writes no sign and does not round, so `d` must already be rounded to `decimals`.
std::string Fixed(const Decimal& d, int decimals, bool grouped) {
    std::string integer = d.IntegerPart();
    std::string out = grouped ? Group(integer) : integer;
    if (decimals > 0) out += "." + d.FractionPart(decimals);
    return out;
}

// The sign is written for positive exponents too: 5 with two digits gives "+05".
std::string Exponent(int value, int minDigits) {
    std::string digits = std::to_string(std::abs(value));
    while (static_cast<int>(digits.size()) < minDigits)
        digits.insert(digits.begin(), '0');
    return (value < 0 ? "-" : "+") + digits;
}

bool IsInteger(const NumberFormat::Number& n) {
    return n.kind == NumberFormat::Number::Kind::Signed || n.kind == NumberFormat::Number::Kind::Unsigned;
}

// General notation with `precision` significant digits (0: the shortest text of the value).
std::string General(const NumberFormat::Number& n, int precision, char e) {
    using Kind = NumberFormat::Number::Kind;
    // Integers pass through here and keep all their digits.
    if (precision == 0) {
        if (n.kind == Kind::Single) return TextForm::Shortest(static_cast<float>(n.d));
        if (n.kind == Kind::Double) return TextForm::Shortest(n.d);
    }
    Decimal d = FromNumber(n);
    if (precision > 0) d.RoundDigits(precision);
    const std::string sign = d.negative ? "-" : "";
    if (d.IsZero()) return sign + "0";
    const int exponent = d.point - 1;
    // A 64-bit integer has at most 20 digits, so without a precision it stays out of exponent
    // notation.
    const int limit =
        precision > 0 ? precision : (n.kind == Kind::Signed || n.kind == Kind::Unsigned ? 20 : 15);
    // 1234 to two digits has exponent 3, not below the limit 2, and becomes "1.2E+03"; to four
    // digits it stays "1234". At the small end 0.0001 is still fixed and 0.00001 is not.
    if (exponent > -5 && exponent < limit) {
        const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
        return sign + Fixed(d, decimals, false);
    }
    std::string out = sign + d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + e + Exponent(exponent, 2);
}

bool Standard(const NumberFormat::Number& n, char letter, int precision, std::string& out) {
    const bool hasPrecision = precision >= 0;
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    Decimal d = FromNumber(n);
    // Taken before rounding, so -0.001 as F2 gives "-0.00".
    const std::string sign = d.negative ? "-" : "";
    switch (upper) {
    case 'D': {
        if (!IsInteger(n)) return false;
        // Precision is a minimum digit count that leaves out the sign: -5 as D3 is "-005".
        std::string digits = d.IsZero() ? "0" : d.IntegerPart();
        while (hasPrecision && static_cast<int>(digits.size()) < precision)
            digits.insert(digits.begin(), '0');
        out = sign + digits;
        return true;
    }
    case 'X': {
        if (!IsInteger(n)) return false;
        uint64_t bits = n.kind == NumberFormat::Number::Kind::Signed ? static_cast<uint64_t>(n.i) : n.u;
        // Sign extension filled all 64 bits, so they are cut to the width of the source type: a
        // 32-bit -1 gives FFFFFFFF. A shift by 64 would be undefined, hence the test.
        if (n.bits < 64) bits &= (uint64_t(1) << n.bits) - 1;
        const char* alphabet = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string digits;
        // Runs at least once so that zero gives "0".
        do {
            digits.insert(digits.begin(), alphabet[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        while (hasPrecision && static_cast<int>(digits.size()) < precision)
            digits.insert(digits.begin(), '0');
        out = digits;
        return true;
    }
    case 'F':
    case 'N': {
        const int decimals = hasPrecision ? precision : 2;
        d.RoundDecimals(decimals);
        out = sign + Fixed(d, decimals, upper == 'N');
        return true;
    }
    case 'P': {
        const int decimals = hasPrecision ? precision : 2;
        // Moving the point multiplies by 100 without error. Zero must keep point 0, or its integer
        // part would read "00".
        if (!d.IsZero()) d.point += 2;
        d.RoundDecimals(decimals);
        out = sign + Fixed(d, decimals, true) + " %";
        return true;
    }
    case 'C': {
        const int decimals = hasPrecision ? precision : 2;
        d.RoundDecimals(decimals);
        const std::string body = "\xC2\xA4" + Fixed(d, decimals, true);
        // Parentheses replace the minus sign: -1234.5 becomes "(¤1,234.50)".
        out = d.negative ? "(" + body + ")" : body;
        return true;
    }
    case 'E': {
        const int decimals = hasPrecision ? precision : 6;
        // One digit stands before the point, so one more than the decimals is kept: 12345 as E2 is
        // "1.23E+004".
        d.RoundDigits(decimals + 1);
        const int exponent = d.IsZero() ? 0 : d.point - 1;
        std::string mantissa(1, d.DigitAt(0));
        if (decimals > 0) {
            mantissa += '.';
            for (int k = 1; k <= decimals; ++k)
                mantissa += d.DigitAt(k);
        }
        out = sign + mantissa + (letter == 'E' ? 'E' : 'e') + Exponent(exponent, 3);
        return true;
    }
    case 'G':
        // G0 acts like a plain G.
        out = General(n, hasPrecision ? precision : 0, letter == 'G' ? 'E' : 'e');
        return true;
    case 'R':
        // A precision given with R has no effect.
        out = General(n, 0, 'E');
        return true;
    default:
        return false;
    }
}

// One section of a custom specifier, split into its parts.
struct Section {
    std::string pattern; // with quotes and escapes already turned into literal markers
    // Runs parallel to `pattern`, one flag per byte; a set flag means the byte is copied as it is,
    // even if it is "0" or "#".
    std::vector<bool> literal;
};

// Returns at least one section, possibly empty. A ";" inside quotes or after a backslash does not
// split.
std::vector<Section> SplitSections(std::string_view specifier) {
    std::vector<Section> sections(1);
    for (size_t i = 0; i < specifier.size(); ++i) {
        const char c = specifier[i];
        if (c == '\\' && i + 1 < specifier.size()) {
            sections.back().pattern += specifier[++i];
            sections.back().literal.push_back(true);
        } else if (c == '\'' || c == '"') {
            size_t j = i + 1;
            for (; j < specifier.size() && specifier[j] != c; ++j) {
                sections.back().pattern += specifier[j];
                sections.back().literal.push_back(true);
            }
            // Skips the closing quote; an unclosed quote runs to the end of the specifier.
            i = j;
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back().pattern += c;
            sections.back().literal.push_back(false);
        }
    }
    return sections;
}

// Works in two passes over one section: the first counts places, commas and percent signs, then
// the value is scaled and rounded, and the second writes its digits into the places.
bool Custom(const NumberFormat::Number& n, std::string_view specifier, std::string& out) {
    // True for the infinities as well as NaN.
    const bool nan = !IsInteger(n) && !std::isfinite(n.d);
    if (nan) {
        out = std::isnan(n.d) ? "NaN" : (n.d < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    Decimal value = FromNumber(n);
    std::vector<Section> sections = SplitSections(specifier);
    size_t use = 0;
    // An empty section falls back to the first. The choice uses the unrounded value, so -0.001
    // under "0.0;(0.0)" gives "(0.0)".
    if (value.negative && !value.IsZero() && sections.size() >= 2 && !sections[1].pattern.empty()) use = 1;
    if (value.IsZero() && sections.size() >= 3 && !sections[2].pattern.empty()) use = 2;
    const Section& s = sections[use];

    int intPlaces = 0, fracPlaces = 0, firstZero = -1, lastFracZero = 0, percent = 0, scale = 0;
    bool pointSeen = false, grouping = false;
    int pendingCommas = 0;
    for (size_t i = 0; i < s.pattern.size(); ++i) {
        if (s.literal[i]) continue;
        const char c = s.pattern[i];
        if (c == '0' || c == '#') {
            if (pointSeen) {
                ++fracPlaces;
                if (c == '0') lastFracZero = fracPlaces;
            } else {
                // Commas between two digit places ask for grouping; clearing the count keeps them
                // from scaling too.
                if (pendingCommas > 0 && intPlaces > 0) grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = intPlaces;
                ++intPlaces;
            }
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            // Each comma right before the point divides by 1000: 1234567 under "0,,.0" gives
            // "1.2".
            scale += pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && !pointSeen) {
            ++pendingCommas;
        } else if (c == '%') {
            ++percent;
        } else if ((c == 'E' || c == 'e') && i + 1 < s.pattern.size() && !s.literal[i + 1] &&
                   (s.pattern[i + 1] == '0' || s.pattern[i + 1] == '+' || s.pattern[i + 1] == '-')) {
            return false;
        }
    }
    if (!pointSeen) scale += pendingCommas;
    if (!value.IsZero()) value.point += 2 * percent - 3 * scale;
    value.RoundDecimals(fracPlaces);

    // Values below 1 have no integer digits unless a "0" place pads them, so 0.5 under "#.##" is
    // ".5".
    std::string integer = value.point > 0 ? value.IntegerPart() : "";
    // Places from the first "0" rightwards are mandatory: "#00#" needs three digits.
    const int minInt = firstZero >= 0 ? intPlaces - firstZero : 0;
    while (static_cast<int>(integer.size()) < minInt)
        integer.insert(integer.begin(), '0');
    std::string fraction = value.FractionPart(fracPlaces);
    // Zeros past the last "0" place are optional, so 1.5 under "0.0##" stays "1.5".
    while (static_cast<int>(fraction.size()) > lastFracZero && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    const int length = static_cast<int>(integer.size());
    auto emitDigit = [&](int fromRight) {
        out += integer[static_cast<size_t>(length - 1 - fromRight)];
        if (grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
    };
    out.clear();
    // A negative section supplies its own sign marks, and a value rounded to zero loses its minus.
    if (value.negative && !value.IsZero() && use == 0) out += '-';
    int intSeen = 0, fracSeen = 0;
    bool inFraction = false;
    for (size_t i = 0; i < s.pattern.size(); ++i) {
        const char c = s.pattern[i];
        if (s.literal[i]) {
            out += c;
        } else if ((c == '0' || c == '#') && !inFraction) {
            const int fromRight = intPlaces - 1 - intSeen;
            // The first place also takes the digits that have no place of their own, so 12345
            // under "0" is written in full.
            if (intSeen == 0) {
                for (int r = length - 1; r > fromRight; --r)
                    emitDigit(r);
            }
            if (fromRight < length) emitDigit(fromRight);
            ++intSeen;
        } else if (c == '0' || c == '#') {
            if (fracSeen < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(fracSeen)];
            ++fracSeen;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            // Without integer places the point takes over that task: 12.5 under ".00" gives
            // "12.50".
            if (intPlaces == 0) {
                for (int r = length - 1; r >= 0; --r)
                    emitDigit(r);
            }
            // Under "0.#" the value 3 has no fraction left and is written without a point.
            if (!fraction.empty()) out += '.';
        } else if (c == '.' || c == ',') {
            // markers only
        } else {
            out += c;
        }
    }
    return true; // a specifier without digit places writes only its literals
}

} // namespace

bool NumberFormat::TryFormat(const Number& number, std::string_view specifier, std::string& out) {
    if (specifier.empty()) {
        out = General(number, 0, 'E');
        return true;
    }
    // "N2" is standard, while "N2x" or "#,##0" is a custom pattern.
    const bool standard =
        std::isalpha(static_cast<unsigned char>(specifier[0])) && specifier.size() <= 3 && [&] {
            for (size_t i = 1; i < specifier.size(); ++i) {
                if (!std::isdigit(static_cast<unsigned char>(specifier[i]))) return false;
            }
            return true;
        }();
    if (!standard) {
        // A letter followed by more than two digits is still a standard specifier: too precise.
        if (std::isalpha(static_cast<unsigned char>(specifier[0])) && specifier.size() > 3 &&
            specifier.find_first_not_of("0123456789", 1) == std::string_view::npos) {
            return false;
        }
        return Custom(number, specifier, out);
    }
    if (!IsInteger(number) && !std::isfinite(number.d)) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(specifier[0])));
        // Standard is not reached for these values, so its refusals are repeated here:
        // integer-only letters and unknown ones.
        if (upper == 'D' || upper == 'X' || std::string_view("CEFGNPR").find(upper) == std::string_view::npos)
            return false;
        out = std::isnan(number.d) ? "NaN" : (number.d < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    // The test above left one or two digits, so stoi cannot throw; -1 means no precision was
    // given.
    const int precision = specifier.size() > 1 ? std::stoi(std::string(specifier.substr(1))) : -1;
    return Standard(number, specifier[0], precision, out);
}

} // namespace TessalyUtilities

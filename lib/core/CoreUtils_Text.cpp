/*
 * Compares, shortens, rounds and parses small values, most of them text. The similarity searches
 * run every candidate through the edit distance and share its sentinel for "no match", so the two
 * must change together. The text helpers copy their result and return the input unchanged when
 * there is nothing to cut. Lengths and indexes that matter to callers are counted in UTF-16 code
 * units, although the texts themselves are UTF-8. No state is kept between calls.
 */
#include "lib/core/CoreUtils.h"

#include "lib/core/Utf16.h"
#include "platform/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TessalyUtilities {

namespace {

// Doubles as the result for an absent text and as the starting best of the searches. Since they
// need a strictly smaller distance, absent entries are skipped, and so are texts 999 or more edits
// away.
constexpr int kNoDistance = 999;

} // namespace

int CoreUtils::LevenshteinDistance(MaybeText s, MaybeText t) {
    if (!s.present() || !t.present()) {
        // "True" in the log marks the absent side.
        engine::Debug::Log(std::string("Compared string is null: ") + (s.present() ? "False" : "True") + " " +
                           (t.present() ? "False" : "True"));
        return kNoDistance;
    }
    if (s.view() == t.view()) return 0;
    const std::u16string a = Utf16::ToUtf16(s.view());
    const std::u16string b = Utf16::ToUtf16(t.view());
    const size_t n = a.size(), m = b.size();
    if (n == 0) return static_cast<int>(m);
    if (m == 0) return static_cast<int>(n);
    // Two rows of the (n + 1) x (m + 1) table are enough.
    std::vector<int> previous(m + 1), current(m + 1);
    // Row 0: building j units of b from an empty text takes j insertions.
    for (size_t j = 0; j <= m; ++j)
        previous[j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        current[0] = static_cast<int>(i);
        for (size_t j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // The three ways to arrive here: drop a unit of a, insert a unit of b, or
            // match/replace. "cat" to "cut" costs 0 + 1 + 0 = 1.
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
        }
        // The finished row becomes `previous`, which is why the result is read from there after
        // the last pass.
        std::swap(previous, current);
    }
    return previous[m];
}

// Returns the index of the closest entry, the earliest one on a tie. An empty list, an absent `s`
// or only absent entries give -1.
int CoreUtils::FindMostSimilarFrom(MaybeText s, const std::vector<std::optional<std::string>>& t) {
    int result = -1, best = kNoDistance;
    for (size_t i = 0; i < t.size(); ++i) {
        const int distance = LevenshteinDistance(s, t[i]);
        if (distance < best) {
            best = distance;
            result = static_cast<int>(i);
        }
    }
    return result;
}

int CoreUtils::FindMostSimilarFrom(MaybeText s, const std::vector<std::string>& t) {
    int result = -1, best = kNoDistance;
    for (size_t i = 0; i < t.size(); ++i) {
        const int distance = LevenshteinDistance(s, t[i]);
        if (distance < best) {
            best = distance;
            result = static_cast<int>(i);
        }
    }
    return result;
}

// Cuts after the last "." or "+", whichever comes later: "Game.Map+Tile" becomes "Tile". A tail
// under four units is too short to stand alone, so "Game.Map" stays whole.
std::string CoreUtils::SimplifyTypeName(std::string_view name) {
    const size_t dot = name.rfind('.');
    const size_t plus = name.rfind('+');
    size_t at = std::string_view::npos;
    if (dot != std::string_view::npos) at = dot;
    if (plus != std::string_view::npos && (at == std::string_view::npos || plus > at)) at = plus;
    if (at == std::string_view::npos || Utf16::Length(name.substr(at + 1)) < 4) return std::string(name);
    return std::string(name.substr(at + 1));
}

std::string CoreUtils::SimplifyDirectory(std::string_view name) {
    const size_t slash = name.rfind('/');
    // A trailing slash would leave an empty name, so "Art/" is returned whole.
    if (slash == std::string_view::npos || slash + 1 == name.size()) return std::string(name);
    return std::string(name.substr(slash + 1));
}

std::string CoreUtils::RemoveAssetsPart(std::string_view s) {
    constexpr std::string_view word = "Assets";
    const size_t at = s.find(word);
    if (at == std::string_view::npos) return std::string(s);
    // With at most one unit before the word, the tail is kept: "/Assets/Art" gives "/Art".
    // Otherwise the head is kept and the rest dropped: "C:/Game/Assets/Art" gives "C:/Game/".
    if (Utf16::Length(s.substr(0, at)) <= 1) return std::string(s.substr(at + word.size()));
    return std::string(s.substr(0, at));
}

std::string CoreUtils::RemoveFirst(std::string_view name, int index) {
    const std::u16string units = Utf16::ToUtf16(name);
    // An index equal to the length is allowed and gives an empty text.
    if (index < 0 || static_cast<size_t>(index) > units.size()) {
        engine::Debug::LogError("RemoveFirst: index " + std::to_string(index) + " is outside a text of " +
                                std::to_string(units.size()) + " code units; the text is left as it was");
        return std::string(name);
    }
    return Utf16::ToUtf8(std::u16string_view(units).substr(static_cast<size_t>(index)));
}

std::string CoreUtils::ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                             std::string_view replace) {
    // rfind of an empty text matches at the end, which would append `replace`; the guard returns
    // the source instead.
    const size_t at = find.empty() ? std::string_view::npos : source.rfind(find);
    if (at == std::string_view::npos) return std::string(source);
    std::string out(source.substr(0, at));
    out += replace;
    out += source.substr(at + find.size());
    return out;
}

float CoreUtils::RoundTo(float val, int digits) {
    if (digits < 0 || digits > 15) {
        engine::Debug::LogError("RoundTo: " + std::to_string(digits) +
                                " digits is outside 0..15; the value is left as it was");
        return val;
    }
    // NaN and infinity fail the magnitude test below and come back unchanged.
    double value = val;
    // Beyond 1e16 a double has no fraction left to round.
    if (std::fabs(value) < 1e16) {
        const double power = std::pow(10.0, digits);
        // In the default rounding mode ties go to the even neighbour: 0.125 to 2 digits is 12.5,
        // then 12, then 0.12.
        value = std::nearbyint(value * power) / power;
    }
    return static_cast<float>(value);
}

float CoreUtils::RoundTo6Dec(float val) {
    const float v = val * 1000000.0f;
    float whole;
    if (v >= 0) {
        const double floorV = std::floor(static_cast<double>(v));
        // Exact ties go to the even whole number: 2.5 gives 2 and 3.5 gives 4. The negative branch
        // mirrors this with ceil.
        if (static_cast<double>(v) - floorV == 0.5) {
            whole = static_cast<float>(std::fmod(floorV, 2.0) == 0.0 ? floorV : floorV + 1.0);
        } else {
            whole = std::floor(v + 0.5f);
        }
    } else {
        const double ceilV = std::ceil(static_cast<double>(v));
        if (static_cast<double>(v) - ceilV == -0.5) {
            whole = static_cast<float>(std::fmod(ceilV, 2.0) == 0.0 ? ceilV : ceilV - 1.0);
        } else {
            whole = std::ceil(v - 0.5f);
        }
    }
    return whole * 0.000001f;
}

int CoreUtils::ToIntFromTextSafe(MaybeText text, int defaultReturn) {
    if (!text.present()) return defaultReturn;
    std::string_view s = text.view();
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && white(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && white(s.back()))
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return defaultReturn;
    // The negative range reaches one further, so "-2147483648" parses while "2147483648" gives the
    // default. Widening before the negation avoids overflow.
    const int64_t limit =
        negative ? -int64_t(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return defaultReturn;
        value = value * 10 + (c - '0');
        // Checked after each digit, so `value` stays far below the int64 range however long the
        // text is.
        if (value > limit) return defaultReturn;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace TessalyUtilities

#pragma once
// The utility library's text and number functions. Each takes the value it works on first.
//
// Texts are UTF-8; lengths, indexes and positions count 16-bit code units (lib/core/Utf16.h), and
// comparisons and searches are ordinal unless a function says otherwise. Where an absent text
// differs from the empty one the parameter is a MaybeText (std::optional<std::string>, a null C
// string or a null string pointer are absent); a std::string_view parameter needs a present text.
//
// Nothing here throws. Caller errors (an index outside the text, a digit count outside 0..15) get
// an error line in the engine log and return the input unchanged.

#include "lib/core/CompositeFormat.h"
#include "lib/core/MaybeText.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Glavinor {
class TESK_Extensions; // display texts of objects, used by the object forms of F
}

namespace TessalyUtilities {

// Options of the pattern searches.
enum class RegexOptions : uint32_t {
    None = 0,
    IgnoreCase = 1,
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasOption(RegexOptions set, RegexOptions option) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(option)) != 0;
}

namespace detail {
// Names X only once T is known, so X may be completed after this header.
template <class X, class T> struct Later { using type = X; };
} // namespace detail

class CoreUtils {
public:
    CoreUtils() = delete;

    // Begins every failure text of F.
    static constexpr std::string_view BadFormat = "!Bad format: ";

    // ---- the null-or-empty test (the game calls these) ----
    // True for a missing (nullopt) or empty text. No other effect; a text of blanks is not empty.
    static bool IsNullOrEmpty(const std::optional<std::string>& text);
    // True for a null pointer or an empty text. No other effect.
    static bool IsNullOrEmpty(const std::string* text);

    // ---- safe formatting: never fails, never logs; a failure returns its failure text ----
    // Texts, handed over unchanged. Failure: BadFormat + format + " " + obj (one text),
    // + " " + obj1 + " " + obj2 (two texts), BadFormat + format (three texts). An absent piece
    // counts as empty; an absent format always fails.
    static std::string F(MaybeText format, MaybeText obj);
    static std::string F(MaybeText format, MaybeText obj1, MaybeText obj2);
    static std::string F(MaybeText format, MaybeText obj1, MaybeText obj2, MaybeText obj3);
    // Objects of any other kind, handed over as their display texts (ToTeskString). Failure:
    // BadFormat + format + " " + display text (one object), BadFormat + format (two, three).
    template <class T, class = std::enable_if_t<!IsTextLike<T>>>
    static std::string F(MaybeText format, const T& obj1) {
        using Tesk = typename detail::Later<Glavinor::TESK_Extensions, T>::type;
        const std::string a = Tesk::ToTeskString(obj1);
        return FormatTexts(format, {a}, " " + a);
    }
    template <class A, class B, class = std::enable_if_t<!(IsTextLike<A> && IsTextLike<B>)>>
    static std::string F(MaybeText format, const A& obj1, const B& obj2) {
        using Tesk = typename detail::Later<Glavinor::TESK_Extensions, A>::type;
        return FormatTexts(format, {Tesk::ToTeskString(obj1), Tesk::ToTeskString(obj2)}, "");
    }
    template <class A, class B, class C,
              class = std::enable_if_t<!(IsTextLike<A> && IsTextLike<B> && IsTextLike<C>)>>
    static std::string F(MaybeText format, const A& obj1, const B& obj2, const C& obj3) {
        using Tesk = typename detail::Later<Glavinor::TESK_Extensions, A>::type;
        return FormatTexts(
            format, {Tesk::ToTeskString(obj1), Tesk::ToTeskString(obj2), Tesk::ToTeskString(obj3)}, "");
    }
    // An array of arguments, each by its own text form; numbers honour the placeholder's format
    // specifier ("{0:N2}"). Failure: BadFormat + format.
    static std::string F(MaybeText format, const std::vector<FormatArg>& objs);
    // A type, handed over as its short name (ToTeskStringType). Failure: BadFormat + format + " "
    // + the type's full name, or + " null type" for an absent type, which always fails.
    static std::string F(MaybeText format, const std::type_info* type);

    // ---- comparison and matching ----
    // Absent equals only absent; otherwise ordinal equality.
    static bool SameAs(MaybeText s, MaybeText other);
    // Whether the regular-expression pattern `text` (Perl-compatible dialect, matched over the
    // UTF-8 bytes; ignore case folds ASCII letters) matches somewhere in `biggerText`. A text that
    // is not a valid pattern matches nothing, and so does a search that passes its match or depth
    // limit; the first time a given bad or runaway pattern is seen a warning is logged (a search
    // field redrawn every frame does not flood the log).
    static bool IsSubstringOf(std::string_view text, std::string_view biggerText,
                              RegexOptions opt = RegexOptions::IgnoreCase);
    // IsSubstringOf(sub, big) always ignoring case.
    static bool IsIncludedIn(std::string_view sub, std::string_view big);
    // Every blank-separated word of `search` found in `name` (empty words match anything). An
    // empty search is true; a search of one word always ignores case, whatever `opt` says.
    static bool AreSubstringsOf(std::string_view search, std::string_view name,
                                RegexOptions opt = RegexOptions::IgnoreCase);
    // Edit distance in code units, case-sensitive. An absent text logs
    // "Compared string is null: <s absent> <t absent>" ("True"/"False") and gives 999.
    static int LevenshteinDistance(MaybeText s, MaybeText t);
    // Index of the element nearest to `s` by edit distance (the first of equals), -1 when none is
    // nearer than 999 (an empty array, or only absent elements).
    static int FindMostSimilarFrom(MaybeText s, const std::vector<std::optional<std::string>>& t);
    static int FindMostSimilarFrom(MaybeText s, const std::vector<std::string>& t);

    // ---- edits: each returns a new text ----
    // What follows the later of the last "." and the last "+", when at least four code units
    // follow it; otherwise `name` unchanged ("TessalyUtilities.CoreUtils" -> "CoreUtils",
    // "Foo.Bar" stays).
    static std::string SimplifyTypeName(std::string_view name);
    // What follows the last "/"; unchanged without one or when the text ends in it.
    static std::string SimplifyDirectory(std::string_view name);
    // First "Assets" at code unit p: p 0 or 1 gives what follows the word, p >= 2 what precedes
    // it; unchanged when the word does not occur.
    static std::string RemoveAssetsPart(std::string_view s);
    // Drops the first `index` code units; `index` in 0..length (else an error line, unchanged).
    static std::string RemoveFirst(std::string_view name, int index);
    // The last ordinal occurrence of `find` replaced; unchanged when it (or `find`) is empty.
    static std::string ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                             std::string_view replace);

    // ---- numbers and small conversions ----
    // `val` in double precision rounded to `digits` (0..15) places, ties to even, back to float.
    static float RoundTo(float val, int digits);
    // The six-decimal rounding of the Cfg writer: (val x 1e6 in float) to a whole number with
    // ties to even, times the float nearest to 1e-6.
    static float RoundTo6Dec(float val);
    // A decimal 32-bit integer text ([white][sign]digits[white]); `defaultReturn` for anything else.
    static int ToIntFromTextSafe(MaybeText text, int defaultReturn);
    // The unit's value minus that of "0" (48), unchecked: '7' -> 7, 'A' -> 17, ' ' -> -16.
    static int CharToInt(char16_t c) { return static_cast<int>(c) - 48; }
    // "Success" or "Failed".
    static std::string ToSuccessString(bool value) { return value ? "Success" : "Failed"; }

private:
    // Formats texts; on failure returns BadFormat + format + failTail.
    static std::string FormatTexts(MaybeText format, std::initializer_list<std::string_view> texts,
                                   std::string_view failTail);
};

} // namespace TessalyUtilities

// The display texts build on these functions and these functions' object forms on the display
// texts; including either header gives both.
#include "tools/inspector/TESK_Extensions.h"

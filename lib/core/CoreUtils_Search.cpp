#include "lib/core/CoreUtils.h"

#include "platform/core/Debug.h"

#include <regex>

namespace TessalyUtilities {

namespace {

// The inspector asks the same pattern over and over (every element, every frame): keep the last
// one compiled, and remember the last bad one so its warning is written once.
struct PatternCache {
    std::string pattern;
    RegexOptions options = RegexOptions::None;
    bool filled = false;
    bool valid = false;
    std::regex regex;
    std::string lastReported;
};

PatternCache& Cache() {
    static PatternCache cache;
    return cache;
}

const std::regex* Compile(std::string_view pattern, RegexOptions opt) {
    PatternCache& cache = Cache();
    if (cache.filled && cache.options == opt && cache.pattern == pattern)
        return cache.valid ? &cache.regex : nullptr;
    cache.pattern.assign(pattern);
    cache.options = opt;
    cache.filled = true;
    auto flags = std::regex::ECMAScript;
    if (HasOption(opt, RegexOptions::IgnoreCase)) flags |= std::regex::icase;
    try {
        cache.regex = std::regex(cache.pattern, flags);
        cache.valid = true;
    } catch (const std::regex_error&) {
        cache.valid = false;
        if (cache.lastReported != cache.pattern) {
            cache.lastReported = cache.pattern;
            engine::Debug::LogWarning("Search pattern \"" + cache.pattern +
                                      "\" is not a valid regular expression; it matches nothing");
        }
    }
    return cache.valid ? &cache.regex : nullptr;
}

} // namespace

bool CoreUtils::IsSubstringOf(std::string_view text, std::string_view biggerText, RegexOptions opt) {
    const std::regex* regex = Compile(text, opt);
    if (!regex) return false;
    try {
        return std::regex_search(biggerText.begin(), biggerText.end(), *regex);
    } catch (const std::regex_error&) {
        return false; // too complex to match: no match rather than a failure
    }
}

bool CoreUtils::IsIncludedIn(std::string_view sub, std::string_view big) {
    return IsSubstringOf(sub, big, RegexOptions::IgnoreCase);
}

bool CoreUtils::AreSubstringsOf(std::string_view search, std::string_view name, RegexOptions opt) {
    if (search.empty()) return true;
    if (search.find(' ') == std::string_view::npos)
        return IsSubstringOf(search, name, RegexOptions::IgnoreCase);
    size_t start = 0;
    while (true) {
        const size_t blank = search.find(' ', start);
        const std::string_view word =
            search.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
        if (!word.empty() && !IsSubstringOf(word, name, opt)) return false;
        if (blank == std::string_view::npos) return true;
        start = blank + 1;
    }
}

} // namespace TessalyUtilities

#include "lib/core/CoreUtils.h"

#include "platform/core/Debug.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace TessalyUtilities {

namespace {

// Bounds on one search, so a pattern that backtracks without end (or deeper than memory allows)
// stops and counts as no match instead of hanging or crashing the frame.
constexpr uint32_t kMatchLimit = 200000;
constexpr uint32_t kDepthLimit = 5000;

struct CodeFree {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct DataFree {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct ContextFree {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

// The inspector asks the same pattern over and over (every element, every frame): keep the last
// one compiled, and remember the last bad and the last runaway one so each warning is written once.
struct PatternCache {
    std::string pattern;
    RegexOptions options = RegexOptions::None;
    bool filled = false;
    std::unique_ptr<pcre2_code, CodeFree> code;
    std::unique_ptr<pcre2_match_data, DataFree> data;
    std::unique_ptr<pcre2_match_context, ContextFree> context;
    std::string lastReported;
    std::string lastRunaway;
};

PatternCache& Cache() {
    static PatternCache cache;
    return cache;
}

// The compiled pattern of the cache, or null when `pattern` is not valid.
PatternCache* Compile(std::string_view pattern, RegexOptions opt) {
    PatternCache& cache = Cache();
    if (cache.filled && cache.options == opt && cache.pattern == pattern)
        return cache.code ? &cache : nullptr;
    cache.pattern.assign(pattern);
    cache.options = opt;
    cache.filled = true;
    cache.code.reset();
    cache.data.reset();
    // Bytes, not UTF-8 code points: a text with broken UTF-8 is still searched; ignoring case folds
    // the ASCII letters.
    uint32_t flags = 0;
    if (HasOption(opt, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    cache.code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(cache.pattern.data()), cache.pattern.size(),
                                   flags, &errorCode, &errorOffset, nullptr));
    if (cache.code) cache.data.reset(pcre2_match_data_create_from_pattern(cache.code.get(), nullptr));
    if (!cache.context) {
        cache.context.reset(pcre2_match_context_create(nullptr));
        if (cache.context) {
            pcre2_set_match_limit(cache.context.get(), kMatchLimit);
            pcre2_set_depth_limit(cache.context.get(), kDepthLimit);
        }
    }
    if (!cache.code || !cache.data || !cache.context) {
        cache.code.reset();
        if (cache.lastReported != cache.pattern) {
            cache.lastReported = cache.pattern;
            engine::Debug::LogWarning("Search pattern \"" + cache.pattern +
                                      "\" is not a valid regular expression; it matches nothing");
        }
        return nullptr;
    }
    return &cache;
}

} // namespace

bool CoreUtils::IsSubstringOf(std::string_view text, std::string_view biggerText, RegexOptions opt) {
    PatternCache* cache = Compile(text, opt);
    if (!cache) return false;
    const int rc = pcre2_match(cache->code.get(), reinterpret_cast<PCRE2_SPTR>(biggerText.data()),
                               biggerText.size(), 0, 0, cache->data.get(), cache->context.get());
    if (rc >= 0) return true;
    if (rc != PCRE2_ERROR_NOMATCH && cache->lastRunaway != cache->pattern) {
        // Match or depth limit, or out of memory: no match rather than a stalled frame.
        cache->lastRunaway = cache->pattern;
        PCRE2_UCHAR message[160];
        pcre2_get_error_message(rc, message, sizeof message);
        engine::Debug::LogWarning("Search pattern \"" + cache->pattern + "\" gave up (" +
                                  reinterpret_cast<const char*>(message) + "); it counts as no match");
    }
    return false;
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
